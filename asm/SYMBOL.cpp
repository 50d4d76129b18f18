// Symbol table: 27 buckets of entries kept in byte order of name, each with
// an ordered index beside it so that insertion stays logarithmic when a
// source defines many thousands of names, and one hash index over all of
// them for the far more frequent look-ups.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <memory_resource>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "PROTO.h"
#include "TEXTOUT.h"

namespace {

// The entries, in blocks that never move, in the order they were made: the
// second pass meets names in much the same order, so its look-ups read
// neighbouring memory.
constexpr size_t BLOCK_SHIFT = 12;
constexpr size_t BLOCK_ENTRIES = size_t{1} << BLOCK_SHIFT;
std::vector<std::unique_ptr<symbolEntry[]>> blocks;
size_t entriesMade = 0;

symbolEntry& entryAt(uint32_t number) {
    return blocks[number >> BLOCK_SHIFT][number & (BLOCK_ENTRIES - 1)];
}

symbolEntry* newEntry() {
    if (entriesMade == blocks.size() * BLOCK_ENTRIES)
        blocks.emplace_back(new symbolEntry[BLOCK_ENTRIES]());
    symbolEntry* e = &entryAt(static_cast<uint32_t>(entriesMade));
    entriesMade++;
    return e;
}

// Per bucket: name -> entry, in the same byte order as the bucket's list;
// the keys are views of the entries' own names. Their nodes come from one
// arena that is released whole when the table is emptied, and the indexes
// are then made anew over the old ones without running their destructors:
// those would only hand each node back to the arena, and visiting a few
// hundred thousand nodes one by one cost more than building them.
//
// A key holds the name's first eight bytes as a big-endian number beside
// the view, so that most comparisons settle without reading the name.
struct IndexKey {
    uint64_t head;           // the first eight bytes, zero after the name's end
    std::string_view name;
};

IndexKey indexKey(const char* name, size_t length) {
    uint64_t head = 0;
    for (size_t i = 0; i < 8; i++)
        head = (head << 8) | (i < length ? static_cast<unsigned char>(name[i]) : 0u);
    return IndexKey{head, std::string_view(name, length)};
}

// Byte order of the names: the heads first, the whole names on a tie.
struct KeyOrder {
    bool operator()(const IndexKey& a, const IndexKey& b) const {
        if (a.head != b.head)
            return a.head < b.head;
        return a.name < b.name;
    }
};

using BucketIndex = std::pmr::map<IndexKey, symbolEntry*, KeyOrder>;
std::pmr::monotonic_buffer_resource indexArena;
alignas(BucketIndex) unsigned char indexStorage[27][sizeof(BucketIndex)];

BucketIndex& bucketIndex(int b) {
    return *std::launder(reinterpret_cast<BucketIndex*>(indexStorage[b]));
}

// Every entry by its name: open addressing over a power of two of slots,
// at most half of them used. A slot keeps the name's hash beside the
// entry's number, so that a probe reads an entry only when the hashes agree.
struct Slot {
    uint32_t hash;
    uint32_t entry;   // the entry's number plus one; 0: a free slot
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
        if (slot.entry == 0)
            return slot;
        if (slot.hash == h) {
            const char* other = entryAt(slot.entry - 1).name;
            if (std::memcmp(other, name, length) == 0 && other[length] == '\0')
                return slot;
        }
    }
}

// Doubles the slots once half of them are used.
void makeRoom() {
    if (2 * (slotsUsed + 1) <= slots.size())
        return;
    std::vector<Slot> old(2 * slots.size(), Slot{0, 0});
    old.swap(slots);
    size_t mask = slots.size() - 1;
    for (const Slot& s : old) {
        if (s.entry == 0)
            continue;
        size_t at = s.hash & mask;
        while (slots[at].entry != 0)
            at = (at + 1) & mask;
        slots[at] = s;
    }
}

void emptyTable() {
    std::vector<Slot>(FIRST_SLOTS, Slot{0, 0}).swap(slots);
    slotsUsed = 0;
    for (symbolEntry*& head : htable)
        head = nullptr;
    indexArena.release();
    for (unsigned char* storage : indexStorage)
        new (storage) BucketIndex(&indexArena);
    blocks.clear();
    entriesMade = 0;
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
        if (slot->entry != 0) {
            if (create)
                raiseError(errorPtr, E_MULTIPLE_DEFS);
            return &entryAt(slot->entry - 1);
        }
        if (!create) {
            raiseError(errorPtr, E_UNDEFINED);
            return nullptr;
        }
        makeRoom();
        slot = &slotOf(sym, length, h);
        if (entriesMade >= UINT32_MAX)
            throw std::length_error("symbol table full");
        int b = hash(sym);
        BucketIndex& index = bucketIndex(b);
        auto it = index.lower_bound(indexKey(sym, length));
        symbolEntry* e = newEntry();
        e->value = 0;
        e->flags = 0;
        std::memcpy(e->name, sym, length);
        e->name[length] = '\0';
        e->next = it == index.end() ? nullptr : it->second;
        auto placed = index.emplace_hint(it, indexKey(e->name, length), e);
        if (placed == index.begin())
            htable[b] = e;
        else
            std::prev(placed)->second->next = e;
        *slot = Slot{h, static_cast<uint32_t>(entriesMade)};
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
