// MOVEM and register lists: the list reader, the MOVEM instruction in both
// directions, and the REG directive that names a list.
#include <cctype>

#include "CODEGEN.h"
#include "DIRECTIV.h"
#include "PROTO.h"

namespace {

// Destinations of MOVEM registers-to-memory.
constexpr int STORE_MODES = AnInd | AnIndPre | AnIndDisp | AnIndIndex | AbsShort | AbsLong;
// Sources of MOVEM memory-to-registers.
constexpr int LOAD_MODES = AnInd | AnIndPost | AnIndDisp | AnIndIndex | AbsShort | AbsLong | PCDisp | PCIndex;

// Register number 0-15 (D0-D7, A0-A7) of "Dn" or "An" at p, or -1.
int registerAt(const char* p) {
    // p[1] is read only once p[0] is a letter D or A, so an empty string is no danger. Address
    // registers follow the data registers: "A3" gives 8 + 3 = 11. Lower-case letters are not
    // matched.
    if ((p[0] == 'D' || p[0] == 'A') && p[1] >= '0' && p[1] <= '7')
        return (p[0] == 'A' ? 8 : 0) + (p[1] - '0');
    return -1;
}

// Ends a register in a list. A "-" is allowed only after the first register
// of a range.
bool endsRegister(char c, bool dashAllowed) {
    return c == ',' || c == '/' || c == '{' || endsField(c) || (dashAllowed && c == '-');
}

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '$';
}

// The mask bit-reversed: the order the processor expects for -(An).
uint16_t reversed(uint16_t mask) {
    // Bit i moves to bit 15 - i, so D0 ends up in the top bit: D0-D1, mask 0x0003, becomes 0xC000.
    uint16_t r = 0;
    for (int i = 0; i < 16; i++)
        if (mask & (1u << i))
            r = static_cast<uint16_t>(r | (0x8000u >> i));
    return r;
}

// Code is put out in pass 2 only, but the location advances in both passes, so that labels after
// the instruction get the same address in each.
void writeWord(int32_t word) {
    if (pass2)
        output(word & 0xFFFF, 2);
    advanceLoc(2);
}

}  // namespace

// Reads a register list, or the name of one, at p into a mask with bit n for register n. Returns
// the position after it, or null on a syntax error. A name that is no usable list still returns a
// position with an error raised, so callers must check the code as well as the pointer.
char* evalList(char* p, unsigned short* listPtr, int* errorPtr) {
    try {
        // Registers are tried before names, so a symbol called D1 can't be used here, while "D1X"
        // fails the end test and is read as a name.
        if (registerAt(p) >= 0 && endsRegister(p[2], true)) {
            unsigned mask = 0;
            for (;;) {
                int first = registerAt(p);
                if (first < 0 || !endsRegister(p[2], true)) {
                    raiseError(errorPtr, E_SYNTAX);
                    return nullptr;
                }
                p += 2;
                int last = first;
                // p stands on the dash: the second register is at p[1] and p[2], and p[3] must end
                // it. Another dash there is refused, so "D0-D2-D4" is a syntax error.
                if (*p == '-') {
                    last = registerAt(p + 1);
                    if (last < 0 || !endsRegister(p[3], false)) {
                        raiseError(errorPtr, E_SYNTAX);
                        return nullptr;
                    }
                    p += 3;
                }
                // A range may be written in either order and may run from data into address
                // registers: D6-A1 and A1-D6 both set bits 6 to 9, mask 0x03C0.
                int low = first < last ? first : last;
                int high = first < last ? last : first;
                for (int r = low; r <= high; r++)
                    mask |= 1u << r;
                if (*p != '/')
                    break;
                p++;
            }
            *listPtr = static_cast<unsigned short>(mask);
            return p;
        }
        if (std::isalpha(static_cast<unsigned char>(*p)) || *p == '.') {
            char name[SIGCHARS + 1];
            int n = 0;
            // Characters beyond SIGCHARS are passed over but not kept, so p still reaches the end
            // of a long name.
            for (; nameChar(*p); p++)
                if (n < SIGCHARS)
                    name[n++] = *p;
            name[n] = '\0';
            if (!(*p == ',' || endsField(*p))) {
                raiseError(errorPtr, E_SYNTAX);
                return nullptr;
            }
            symbolEntry* sym = lookup(name, 0, errorPtr);
            // In pass 2 a list name must already have been defined further up; a forward reference
            // is an error even though pass 1 recorded its value.
            if (sym == nullptr) {
                *listPtr = 0;
            } else if (pass2 && !(sym->flags & SYM_PASS2)) {
                raiseError(errorPtr, E_REG_LIST_UNDEF);
                *listPtr = 0;
            } else if (sym->flags & SYM_REG) {
                *listPtr = static_cast<unsigned short>(sym->value);
            } else {
                raiseError(errorPtr, E_NOT_REG_LIST);
                *listPtr = 0x1234;
            }
            return p;
        }
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    } catch (...) {
        exceptionOnLine("evalList", errorPtr);
        return nullptr;
    }
}

int movem(int size, char* label, char* op, int* errorPtr) {
    try {
        // Alignment comes before the label is defined, so the label names the instruction's own
        // address; the listing's location field is rewritten when the location moved.
        if (alignLocation() && pass2 && listFlag)
            listLoc();
        int opcode = 0x4880;
        if (size == SZ_LONG)
            opcode = 0x48C0;
        else if (size != SZ_NONE && size != SZ_WORD)
            raiseError(errorPtr, E_INV_SIZE_CODE);
        defineLabel(label, loc, errorPtr);

        // Registers to memory.
        unsigned short mask = 0;
        // The operand is first tried as a register list, with errors kept in a local code: failing
        // here may only mean that it is a memory source, as in "(A0)+,D0-D3", which is parsed
        // again below.
        int listCode = 0;
        char* p = evalList(op, &mask, &listCode);
        if (p != nullptr && listCode == 0) {
            p = skipSpace(p);
            if (*p != ',') {
                raiseError(errorPtr, E_COMMA_EXPECTED);
                return 0;
            }
            opDescriptor dest{};
            int destCode = 0;
            char* r = opParse(skipSpace(p + 1), &dest, &destCode);
            raiseError(errorPtr, destCode);
            if (r != nullptr && destCode < 0x300) {
                if (!endsField(*r)) {
                    raiseError(errorPtr, E_SYNTAX);
                    return 0;
                }
                if (!(dest.mode & STORE_MODES)) {
                    raiseError(errorPtr, E_INV_ADDR_MODE);
                    return 0;
                }
                writeWord(opcode | effAddr(&dest));
                // The mask word goes out before the address's extension words, the order the
                // processor reads them in.
                writeWord(dest.mode == AnIndPre ? reversed(mask) : mask);
                extWords(&dest, size, errorPtr);
                return 0;
            }
        }

        // Memory to registers.
        opDescriptor source{};
        int sourceCode = 0;
        p = opParse(op, &source, &sourceCode);
        raiseError(errorPtr, sourceCode);
        if (p == nullptr || sourceCode >= 0x300)
            return 0;
        p = skipSpace(p);
        if (*p != ',') {
            raiseError(errorPtr, E_COMMA_EXPECTED);
            return 0;
        }
        p = skipSpace(p + 1);
        if (!(source.mode & LOAD_MODES)) {
            raiseError(errorPtr, E_INV_ADDR_MODE);
            return 0;
        }
        listCode = 0;
        p = evalList(p, &mask, &listCode);
        // This test must stay ahead of the next one: evalList raises a code whenever it returns
        // null, and p is dereferenced below.
        if (listCode != 0) {
            raiseError(errorPtr, listCode);
            return 0;
        }
        if (!endsField(*p)) {
            raiseError(errorPtr, E_SYNTAX);
            return 0;
        }
        // 0x400 is the direction bit, turning 0x4880 into 0x4C80 for a load. The mask is never
        // reversed here, since -(An) is not a load mode.
        writeWord(opcode | 0x400 | effAddr(&source));
        writeWord(mask);
        extWords(&source, size, errorPtr);
    } catch (...) {
        exceptionOnLine("movem", errorPtr);
    }
    return 0;
}

// Stores the list's mask as the label's value: D0-D3/A0 gives 0x010F. The operand may itself be
// the name of an earlier list.
int reg(int size, char* label, char* op, int* errorPtr) {
    try {
        if (size != SZ_NONE)
            raiseError(errorPtr, E_INV_SIZE_CODE);
        if (*op == '\0') {
            raiseError(errorPtr, E_SYNTAX);
            return 0;
        }
        unsigned short mask = 0;
        evalList(op, &mask, errorPtr);
        if (*errorPtr >= 0x400)
            return 0;
        if (label[0] == '\0') {
            raiseError(errorPtr, E_LABEL_REQUIRED);
            return 0;
        }
        // A separate code shows whether the definition itself failed, apart from lesser errors
        // already raised for the line.
        int own = 0;
        symbolEntry* e = define(label, mask, pass2, true, &own);
        raiseError(errorPtr, own);
        // Without this flag evalList would refuse the symbol as not being a register list.
        if (own < 0x300 && e != nullptr)
            e->flags |= SYM_REG;
    } catch (...) {
        exceptionOnLine("reg", errorPtr);
    }
    return 0;
}
