// Symbol table: 27 buckets of entries kept in byte order of name, each with
// an ordered index beside it so that insertion stays logarithmic when a
// source defines many thousands of names, and one hash index over all of
// them for the far more frequent look-ups.
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "PROTO.h"
#include "TEXTOUT.h"

namespace {

// Per bucket: name -> entry, in the same byte order as the bucket's list.
std::map<std::string, symbolEntry*> bucketIndex[27];

// Every entry by its name: open addressing over a power of two of slots,
// at most half of them used. A slot keeps the name's hash beside the entry,
// so that a probe reads an entry only when the hashes agree.
struct Slot {
    uint32_t hash;
    symbolEntry* entry;   // null: a free slot
};
constexpr size_t FIRST_SLOTS = 1024;
std::vector<Slot> slots;
size_t slotsUsed = 0;

uint32_t nameHash(const char* name, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; i++)
        h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
    return h ^ (h >> 16);
}

// The slot holding the name (length characters), or the free slot where it
// would go.
Slot& slotOf(const char* name, size_t length, uint32_t h) {
    size_t mask = slots.size() - 1;
    for (size_t at = h & mask;; at = (at + 1) & mask) {
        Slot& slot = slots[at];
        if (slot.entry == nullptr)
            return slot;
        if (slot.hash == h && std::memcmp(slot.entry->name, name, length) == 0 && slot.entry->name[length] == '\0')
            return slot;
    }
}

void resetSlots() {
    std::vector<Slot>(FIRST_SLOTS, Slot{0, nullptr}).swap(slots);
    slotsUsed = 0;
}

// Doubles the slots once half of them are used.
void makeRoom() {
    if (2 * (slotsUsed + 1) <= slots.size())
        return;
    std::vector<Slot> old(2 * slots.size(), Slot{0, nullptr});
    old.swap(slots);
    size_t mask = slots.size() - 1;
    for (const Slot& s : old) {
        if (s.entry == nullptr)
            continue;
        size_t at = s.hash & mask;
        while (slots[at].entry != nullptr)
            at = (at + 1) & mask;
        slots[at] = s;
    }
}

void emptyTable() {
    resetSlots();
    for (int b = 0; b < 27; b++) {
        symbolEntry* e = htable[b];
        while (e != nullptr) {
            symbolEntry* next = e->next;
            delete e;
            e = next;
        }
        htable[b] = nullptr;
        bucketIndex[b].clear();
    }
}

}  // namespace

int hash(const char* symbol) {
    char c = symbol[0];
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    return 26;
}

symbolEntry* lookup(const char* sym, int create, int* errorPtr) {
    try {
        if (!symbolInit) {
            emptyTable();
            symbolInit = true;
        }
        size_t length = strnlen(sym, SIGCHARS);
        uint32_t h = nameHash(sym, length);
        Slot* slot = &slotOf(sym, length, h);
        if (slot->entry != nullptr) {
            if (create)
                raiseError(errorPtr, E_MULTIPLE_DEFS);
            return slot->entry;
        }
        if (!create) {
            raiseError(errorPtr, E_UNDEFINED);
            return nullptr;
        }
        makeRoom();
        slot = &slotOf(sym, length, h);
        std::string key(sym, length);
        int b = hash(key.c_str());
        std::map<std::string, symbolEntry*>& index = bucketIndex[b];
        auto it = index.lower_bound(key);
        symbolEntry* e = new symbolEntry();
        e->value = 0;
        e->flags = 0;
        std::memcpy(e->name, key.c_str(), length + 1);
        try {
            e->next = it == index.end() ? nullptr : it->second;
            auto placed = index.emplace_hint(it, key, e);
            if (placed == index.begin())
                htable[b] = e;
            else
                std::prev(placed)->second->next = e;
        } catch (...) {
            delete e;
            throw;
        }
        *slot = Slot{h, e};
        slotsUsed++;
        return e;
    } catch (...) {
        exceptionOnLine("lookup", errorPtr);
        return nullptr;
    }
}

symbolEntry* define(const char* sym, int32_t value, bool pass2, bool check, int* errorPtr) {
    if (!pass2) {
        symbolEntry* e = lookup(sym, 1, errorPtr);
        if (*errorPtr > 0x2FF || e == nullptr)
            return e;
        e->value = value;
        e->flags = 0;
        return e;
    }
    symbolEntry* e = lookup(sym, 0, errorPtr);
    if (*errorPtr > 0x2FF || e == nullptr)
        return e;
    if (check && e->value != value)
        raiseError(errorPtr, (e->flags & SYM_PASS2) ? E_MULTIPLE_DEFS : E_PHASE_ERROR);
    e->flags |= SYM_PASS2;
    if (e->flags & SYM_SET)
        e->value = value;
    return e;
}

void clearSymbols() {
    emptyTable();
    symbolInit = false;
}

int optCRE() {
    if (listFile == nullptr)
        return 0;
    listText("\n\nSYMBOL TABLE INFORMATION\n");
    listText("Symbol-name         Value\n");
    listText("-------------------------\n");
    // One row: the name padded to 18 columns, two blanks, the value in hex.
    char row[SIGCHARS + 32];
    for (int b = 0; b < 27; b++)
        for (symbolEntry* e = htable[b]; e != nullptr; e = e->next) {
            size_t n = strnlen(e->name, SIGCHARS);
            std::memcpy(row, e->name, n);
            char* p = row + n;
            for (; n < 18; n++)
                *p++ = ' ';
            *p++ = ' ';
            *p++ = ' ';
            uint32_t value = static_cast<uint32_t>(e->value);
            p = putHex(p, value, hexLength(value));
            *p++ = '\n';
            listWrite(row, static_cast<size_t>(p - row));
        }
    return 0;
}
