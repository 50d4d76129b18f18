// Symbol table: 27 buckets of entries kept in byte order of name, each with
// an ordered index beside it so that insertion stays logarithmic when a
// source defines many thousands of names, and one hash index over all of
// them for the far more frequent look-ups.
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "PROTO.h"
#include "TEXTOUT.h"

namespace {

// Per bucket: name -> entry, in the same byte order as the bucket's list.
std::map<std::string, symbolEntry*> bucketIndex[27];

// Every entry by its name; the keys are views of the entries' own names.
std::unordered_map<std::string_view, symbolEntry*> byName;

void emptyTable() {
    byName.clear();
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
        std::string_view name(sym, strnlen(sym, SIGCHARS));
        auto found = byName.find(name);
        if (found != byName.end()) {
            if (create)
                raiseError(errorPtr, E_MULTIPLE_DEFS);
            return found->second;
        }
        if (!create) {
            raiseError(errorPtr, E_UNDEFINED);
            return nullptr;
        }
        std::string key(name);
        int b = hash(key.c_str());
        std::map<std::string, symbolEntry*>& index = bucketIndex[b];
        auto it = index.lower_bound(key);
        symbolEntry* e = new symbolEntry();
        e->value = 0;
        e->flags = 0;
        std::memcpy(e->name, key.c_str(), key.size() + 1);
        try {
            byName.emplace(std::string_view(e->name, key.size()), e);
        } catch (...) {
            delete e;
            throw;
        }
        try {
            e->next = it == index.end() ? nullptr : it->second;
            auto placed = index.emplace_hint(it, key, e);
            if (placed == index.begin())
                htable[b] = e;
            else
                std::prev(placed)->second->next = e;
        } catch (...) {
            byName.erase(std::string_view(e->name, key.size()));
            delete e;
            throw;
        }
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
