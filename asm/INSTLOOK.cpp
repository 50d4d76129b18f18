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

// The rows by a hash of their mnemonic, so that a look-up costs one
// comparison: open addressing over a power of two slots, at most a third
// full, built from the table at first use.
class RowIndex {
public:
    RowIndex() {
        size_t slots = 16;
        while (slots < 3 * static_cast<size_t>(tableSize))
            slots *= 2;
        mask_ = slots - 1;
        slots_.assign(slots, -1);
        for (int row = 0; row < tableSize; row++) {
            size_t at = hashOf(instTable[row].mnemonic) & mask_;
            while (slots_[at] >= 0)
                at = (at + 1) & mask_;
            slots_[at] = row;
        }
    }
    const instruction* find(const char* word) const {
        for (size_t at = hashOf(word) & mask_; slots_[at] >= 0; at = (at + 1) & mask_) {
            const instruction* row = &instTable[slots_[at]];
            if (std::strcmp(word, row->mnemonic) == 0)
                return row;
        }
        return nullptr;
    }

private:
    static size_t hashOf(const char* word) {
        uint32_t h = 2166136261u;
        for (; *word != '\0'; ++word)
            h = (h ^ static_cast<unsigned char>(*word)) * 16777619u;
        return h ^ (h >> 15);
    }
    std::vector<int> slots_;   // row of each slot, -1 for a free one
    size_t mask_ = 0;
};

const instruction* findRow(const char* word) {
    static const RowIndex index;
    return index.find(word);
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

        const instruction* row = findRow(word);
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
