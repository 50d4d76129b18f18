// Instruction look-up: the operation word and its size suffix, found in the
// instruction table or, failing that, as a macro name.
#include <cstdint>
#include <cstring>
#include <vector>

#include "PROTO.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// The rows by their mnemonic, so that a look-up reads one slot: a mnemonic
// of up to eight characters is packed into a 64-bit key (zero bytes after
// it), hashed into open addressing over a power of two of slots at most a
// third full. Longer mnemonics, if the table ever has any, are compared in
// full. Built from the table at first use.
class RowIndex {
public:
    RowIndex() {
        size_t slots = 16;
        while (slots < 3 * static_cast<size_t>(tableSize))
            slots *= 2;
        mask_ = slots - 1;
        slots_.assign(slots, Slot{0, -1});
        for (int row = 0; row < tableSize; row++) {
            const char* mnemonic = instTable[row].mnemonic;
            size_t length = std::strlen(mnemonic);
            if (length > KEY_CHARS) {
                longRows_.push_back(row);
                continue;
            }
            uint64_t key = keyOf(mnemonic, length);
            size_t at = hashOf(key) & mask_;
            while (slots_[at].row >= 0)
                at = (at + 1) & mask_;
            slots_[at] = Slot{key, row};
        }
    }
    const instruction* find(const char* word, size_t length) const {
        if (length > KEY_CHARS) {
            for (int row : longRows_)
                if (std::strcmp(word, instTable[row].mnemonic) == 0)
                    return &instTable[row];
            return nullptr;
        }
        uint64_t key = keyOf(word, length);
        for (size_t at = hashOf(key) & mask_; slots_[at].row >= 0; at = (at + 1) & mask_)
            if (slots_[at].key == key)
                return &instTable[slots_[at].row];
        return nullptr;
    }

private:
    static constexpr size_t KEY_CHARS = 8;
    struct Slot {
        uint64_t key;
        int row;   // -1: a free slot
    };
    static uint64_t keyOf(const char* word, size_t length) {
        uint64_t key = 0;
        for (size_t i = 0; i < length; i++)
            key |= uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
        return key;
    }
    static size_t hashOf(uint64_t key) {
        key *= 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(key >> 40);
    }
    std::vector<Slot> slots_;
    std::vector<int> longRows_;   // rows whose mnemonic has no key
    size_t mask_ = 0;
};

const instruction* findRow(const char* word, size_t length) {
    static const RowIndex index;
    return index.find(word, length);
}

}  // namespace

char* instLookup(char* p, const instruction** instPtrPtr, char* sizePtr, int* errorPtr) {
    try {
        char word[SIGCHARS + 1];
        int n = 0;
        if (*p != '\0')
            word[n++] = *p++;
        while (isWordChar(*p)) {
            if (n < SIGCHARS)
                word[n++] = *p;
            p++;
        }
        word[n] = '\0';

        char size = SZ_NONE;
        if (*p == '.') {
            if (p[1] == '\0') {
                raiseError(errorPtr, E_INV_SIZE_CODE);
                p++;
            } else {
                if (p[2] != '\0' && !isBlank(p[2])) {
                    raiseError(errorPtr, E_SYNTAX);
                    return nullptr;
                }
                switch (p[1]) {
                case 'B': size = SZ_BYTE; break;
                case 'W': size = SZ_WORD; break;
                case 'L': size = SZ_LONG; break;
                case 'S': size = SZ_SHORT; break;
                default:
                    if (isBlank(p[1]))
                        size = SZ_WORD;
                    else
                        raiseError(errorPtr, E_INV_SIZE_CODE);
                }
                p += 2;
            }
        } else if (*p != '\0' && !isBlank(*p)) {
            raiseError(errorPtr, E_SYNTAX);
            return nullptr;
        }

        const instruction* row = findRow(word, static_cast<size_t>(n));
        if (row != nullptr) {
            if (row->flavorCount > 0 && row->flavorPtr[0].exec == bitField && !BITflag) {
                raiseError(errorPtr, E_INV_OPCODE);
                return nullptr;
            }
            *instPtrPtr = row;
            *sizePtr = size;
            return p;
        }

        symbolEntry* sym = lookup(word, 0, errorPtr);
        if (*errorPtr <= 0x2FF && sym != nullptr && (sym->flags & SYM_MACRO)) {
            *instPtrPtr = &asmMac;
            *sizePtr = size;
            macroFP = sym->value;
            if (pass2 && !(sym->flags & SYM_PASS2))
                raiseError(errorPtr, W_FORWARD_MACRO);
            return p;
        }
        raiseError(errorPtr, E_INV_OPCODE);
        return nullptr;
    } catch (...) {
        exceptionOnLine("instLookup", errorPtr);
        return nullptr;
    }
}
