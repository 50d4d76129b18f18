// Instruction look-up: the operation word and its size suffix, found in the
// instruction table or, failing that, as a macro name.
#include <cstring>

#include "PROTO.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

const instruction* findRow(const char* word) {
    int low = 0;
    int high = tableSize - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        int cmp = std::strcmp(word, instTable[middle].mnemonic);
        if (cmp == 0)
            return &instTable[middle];
        if (cmp > 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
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
