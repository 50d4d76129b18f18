// Operand parser: one operand of a machine instruction into an opDescriptor.
// The forms are tried in a fixed order and the first that matches decides.
#include <cstring>

#include "PROTO.h"

namespace {

// Characters that may follow a register name or an operand.
bool isTerminator(char c) {
    return c == ',' || c == '/' || c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r' ||
           c == '\0' || c == '{';
}

bool isRegDigit(char c) {
    return c >= '0' && c <= '7';
}

// An address register name (A0-A7 or SP) at p: the position after it, or null.
char* addrReg(char* p, char* reg) {
    if (p[0] == 'A' && isRegDigit(p[1])) {
        *reg = static_cast<char>(p[1] - '0');
        return p + 2;
    }
    if (p[0] == 'S' && p[1] == 'P') {
        *reg = 7;
        return p + 2;
    }
    return nullptr;
}

// An index register name (D0-D7, A0-A7) at p.
bool isIndexReg(const char* p) {
    return (p[0] == 'D' || p[0] == 'A') && isRegDigit(p[1]);
}

// The index register at p, its optional .W/.L and the closing parenthesis.
// Returns the position after the parenthesis, or null (0x401).
char* indexTail(char* p, opDescriptor* d, int* errorPtr) {
    d->index = static_cast<char>(p[1] - '0' + (p[0] == 'A' ? 8 : 0));
    p += 2;
    if (*p == '.') {
        if (p[1] == 'W')
            d->size = 2;
        else if (p[1] == 'L')
            d->size = 4;
        else {
            raiseError(errorPtr, E_SYNTAX);
            return nullptr;
        }
        p += 2;
    } else {
        d->size = 2;
    }
    if (*p != ')') {
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    }
    return p + 1;
}

// Removes the blanks between the parenthesis at open and its match, moving the
// rest of the text up. False when the parenthesis is not closed on the line.
bool compactParens(char* open) {
    int depth = 0;
    char* close = nullptr;
    for (char* s = open; *s != '\0' && *s != '\n'; s++) {
        if (*s == '(')
            depth++;
        else if (*s == ')' && --depth == 0) {
            close = s;
            break;
        }
    }
    if (close == nullptr)
        return false;
    char* w = open + 1;
    for (char* s = open + 1; s <= close; s++)
        if (*s != ' ' && *s != '\t')
            *w++ = *s;
    if (w <= close)
        std::memmove(w, close + 1, std::strlen(close + 1) + 1);
    return true;
}

// At p: An or SP then ")" (d16(An)), or then "," and an index register
// (d8(An,Xn)). Sets matched when either form is there.
char* anDispForms(char* p, opDescriptor* d, int* errorPtr, bool* matched) {
    char reg;
    char* q = addrReg(p, &reg);
    *matched = false;
    if (q == nullptr)
        return p;
    if (q[0] == ')') {
        *matched = true;
        d->mode = AnIndDisp;
        d->reg = reg;
        return q + 1;
    }
    if (q[0] == ',' && isIndexReg(q + 1)) {
        *matched = true;
        d->mode = AnIndIndex;
        d->reg = reg;
        return indexTail(q + 1, d, errorPtr);
    }
    return p;
}

// At p: "PC)" (d16(PC)) or "PC," and an index register (d8(PC,Xn)).
char* pcDispForms(char* p, opDescriptor* d, int* errorPtr, bool* matched) {
    *matched = false;
    if (p[0] != 'P' || p[1] != 'C')
        return p;
    d->noDisp = false;
    if (p[2] == ')') {
        *matched = true;
        d->mode = PCDisp;
        return p + 3;
    }
    if (p[2] == ',' && isIndexReg(p + 3)) {
        *matched = true;
        d->mode = PCIndex;
        return indexTail(p + 3, d, errorPtr);
    }
    return p;
}

// Evaluates the displacement after "(" when the first comma that follows is
// followed by what isAt accepts; evaluated tells whether it was.
char* displacementBefore(char* p, bool (*isAt)(const char*), opDescriptor* d, int* errorPtr,
                         bool* evaluated) {
    *evaluated = false;
    char* comma = std::strchr(p + 1, ',');
    if (comma == nullptr || !isAt(comma + 1))
        return p;
    *evaluated = true;
    return eval(p + 1, &d->data, &d->backRef, errorPtr);
}

bool anAt(const char* p) {
    return (p[0] == 'A' && isRegDigit(p[1])) || (p[0] == 'S' && p[1] == 'P');
}

bool pcAt(const char* p) {
    return p[0] == 'P' && p[1] == 'C';
}

// Tries one family of "(" forms with a register after the displacement (An
// or PC, told by isAt and forms). True when the operand is settled: *end is
// its end, or null on an error. Else a displacement read before a form that
// did not match leaves p after it, for the next family.
bool displacedForms(char*& p, bool (*isAt)(const char*),
                    char* (*forms)(char*, opDescriptor*, int*, bool*), opDescriptor* d,
                    int* errorPtr, char** end) {
    if (p[0] != '(')
        return false;
    bool evaluated;
    bool matched;
    char* q = displacementBefore(p, isAt, d, errorPtr, &evaluated);
    if (evaluated) {
        if (q == nullptr || *errorPtr >= 0x400) {
            *end = nullptr;
            return true;
        }
        if (q[0] == ',') {
            *end = forms(q + 1, d, errorPtr, &matched);
            if (matched)
                return true;
        }
        p = q;
    } else {
        *end = forms(p + 1, d, errorPtr, &matched);
        if (matched) {
            d->data = 0;
            d->backRef = true;
            d->noDisp = true;
            return true;
        }
    }
    return false;
}

struct specialReg {
    const char* name;
    int mode;
};

// Control registers recognised as operands, tried in this order.
const specialReg specialRegs[] = {
    {"SR", SRDirect}, {"CCR", CCRDirect}, {"USP", USPDirect},
    {"SFC", SFCDirect}, {"DFC", DFCDirect}, {"VBR", VBRDirect},
};

char* parse(char* p, opDescriptor* d, int* errorPtr) {
    d->size = 0;

    // 1. Blanks inside a leading parenthesis do not count.
    char* open = p[0] == '(' ? p : (p[0] != '\0' && p[1] == '(') ? p + 1 : nullptr;
    if (open != nullptr && !compactParens(open)) {
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    }

    // 2. Immediate.
    if (p[0] == '#') {
        char* q = eval(p + 1, &d->data, &d->backRef, errorPtr);
        if (q == nullptr || *errorPtr >= 0x400)
            return nullptr;
        if (!isTerminator(*q) && *q != '.') {
            raiseError(errorPtr, E_SYNTAX);
            return nullptr;
        }
        d->mode = Immediate;
        if (q[0] == '.' && q[1] == 'L') {
            d->size = 4;
            q += 2;
        }
        return q;
    }

    // 3, 4. Data and address registers.
    if ((p[0] == 'D' || p[0] == 'A') && isRegDigit(p[1]) && isTerminator(p[2])) {
        d->mode = p[0] == 'D' ? DnDirect : AnDirect;
        d->reg = static_cast<char>(p[1] - '0');
        return p + 2;
    }
    if (p[0] == 'S' && p[1] == 'P' && isTerminator(p[2])) {
        d->mode = AnDirect;
        d->reg = 7;
        return p + 2;
    }

    // 5. (An), (An)+ and (An,Xn).
    if (p[0] == '(') {
        char reg;
        char* q = addrReg(p + 1, &reg);
        if (q != nullptr) {
            if (q[0] == ')' && isTerminator(q[1])) {
                d->mode = AnInd;
                d->reg = reg;
                return q + 1;
            }
            if (q[0] == ')' && q[1] == '+') {
                d->mode = AnIndPost;
                d->reg = reg;
                return q + 2;
            }
            if (q[0] == ',' && isIndexReg(q + 1)) {
                d->mode = AnIndIndex;
                d->reg = reg;
                d->data = 0;
                d->backRef = true;
                return indexTail(q + 1, d, errorPtr);
            }
        }
    }

    // (PC) and (PC,Xn) without a displacement: the displacement is 0, so the
    // operand addresses its own extension word. Taken before the displaced
    // forms, which would read "PC)" as a name when an address register
    // follows, as in (PC),A0.
    if (p[0] == '(') {
        bool matched;
        char* q = pcDispForms(p + 1, d, errorPtr, &matched);
        if (matched) {
            d->data = 0;
            d->backRef = true;
            d->noDisp = true;
            return q;
        }
    }

    // 6. -(An).
    if (p[0] == '-' && p[1] == '(') {
        char reg;
        char* q = addrReg(p + 2, &reg);
        if (q != nullptr && q[0] == ')') {
            d->mode = AnIndPre;
            d->reg = reg;
            return q + 1;
        }
    }

    char* end;
    // 7. (d,An) and (d,An,Xn).
    if (displacedForms(p, anAt, anDispForms, d, errorPtr, &end))
        return end;

    // 8. (d,PC) and (d,PC,Xn).
    if (displacedForms(p, pcAt, pcDispForms, d, errorPtr, &end))
        return end;

    // 9. Control registers.
    for (const specialReg& sr : specialRegs) {
        size_t n = std::strlen(sr.name);
        if (std::strncmp(p, sr.name, n) == 0 && isTerminator(p[n])) {
            d->mode = sr.mode;
            return p + n;
        }
    }

    // 10. An expression: d(An), d(An,Xn), d(PC), d(PC,Xn) or an absolute address.
    char* q = eval(p, &d->data, &d->backRef, errorPtr);
    if (q == nullptr || *errorPtr >= 0x400)
        return nullptr;
    if (q[0] == '(') {
        bool matched;
        char* r = anDispForms(q + 1, d, errorPtr, &matched);
        if (matched)
            return r;
        r = pcDispForms(q + 1, d, errorPtr, &matched);
        if (matched)
            return r;
    }
    if (*errorPtr != W_INCOMPLETE && !isTerminator(*q) && *q != '.') {
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    }
    if (q[0] == '.' && q[1] == 'L') {
        d->mode = AbsLong;
        return q + 2;
    }
    if (q[0] == '.' && q[1] == 'W') {
        d->mode = AbsShort;
        d->data = static_cast<int16_t>(static_cast<uint16_t>(d->data));
        raiseError(errorPtr, W_FORCING_SHORT);
        return q + 2;
    }
    d->mode = (d->backRef && d->data >= -32768 && d->data <= 32767) ? AbsShort : AbsLong;
    return q;
}

}  // namespace

char* opParse(char* p, opDescriptor* d, int* errorPtr) {
    try {
        return parse(p, d, errorPtr);
    } catch (...) {
        exceptionOnLine("opParse", errorPtr);
        return nullptr;
    }
}
