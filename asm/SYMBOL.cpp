// Symbol table: 27 buckets of entries kept in byte order of name, each with
// an ordered index beside it so that look-up and insertion stay logarithmic
// when a source defines many thousands of names.
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include "PROTO.h"

namespace {

// Per bucket: name -> entry, in the same byte order as the bucket's list.
std::map<std::string, symbolEntry*> bucketIndex[27];

// The significant part of a name: its first 33 characters.
std::string significant(const char* sym) {
    size_t n = 0;
    while (n < SIGCHARS && sym[n] != '\0')
        n++;
    return std::string(sym, n);
}

void emptyTable() {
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
        std::string name = significant(sym);
        int b = hash(name.c_str());
        std::map<std::string, symbolEntry*>& index = bucketIndex[b];
        auto it = index.lower_bound(name);
        if (it != index.end() && it->first == name) {
            if (create)
                raiseError(errorPtr, E_MULTIPLE_DEFS);
            return it->second;
        }
        if (!create) {
            raiseError(errorPtr, E_UNDEFINED);
            return nullptr;
        }
        symbolEntry* e = new symbolEntry();
        e->value = 0;
        e->flags = 0;
        std::memcpy(e->name, name.c_str(), name.size() + 1);
        try {
            e->next = it == index.end() ? nullptr : it->second;
            auto placed = index.emplace_hint(it, name, e);
            if (placed == index.begin())
                htable[b] = e;
            else
                std::prev(placed)->second->next = e;
        } catch (...) {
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
    std::fputs("\n\nSYMBOL TABLE INFORMATION\n", listFile);
    std::fputs("Symbol-name         Value\n", listFile);
    std::fputs("-------------------------\n", listFile);
    for (int b = 0; b < 27; b++)
        for (symbolEntry* e = htable[b]; e != nullptr; e = e->next)
            std::fprintf(listFile, "%-18s  %X\n", e->name, static_cast<unsigned>(e->value));
    return 0;
}
