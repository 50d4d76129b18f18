// Expression evaluator: 32-bit values that wrap, four precedence levels
// (shifts tightest, then bitwise, then multiplicative, then additive), and the
// known-now flag that keeps both passes choosing the same lengths.
#include <cstdint>
#include <cstring>

#include "PROTO.h"

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of c as a digit of base, or -1.
int digitValue(char c, int base) {
    // Starting at -1 lets a character that is no digit pass the final test unchanged, as -1 is
    // below the base; a digit too large for the base, such as '8' in base 8, becomes -1 there.
    int v = -1;
    if (isDigit(c))
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < base ? v : -1;
}

// Characters that may end an expression.
bool endsExpression(char c) {
    // The '(' lets a displacement such as 8(A0) stop before its register.
    return c == ',' || c == '(' || c == ')' || c == '\0' || c == ' ' || c == '\t' || c == '\n' ||
           c == '\r' || c == '.' || c == '{' || c == ':' || c == '}';
}

// Sums are done unsigned, where overflow is well defined, and only the result is turned signed:
// 0xFFFFFFFF becomes -1.
int32_t wrap(uint32_t v) {
    return static_cast<int32_t>(v);
}

// The code an undefined name gets in pass 2: generated structured-statement
// labels (".hex") name the statement whose closer never came.
int undefinedCode(const char* name) {
    if (name[0] != '.' || name[1] == '\0')
        return E_UNDEFINED;
    uint32_t n = 0;
    for (const char* s = name + 1; *s != '\0'; s++) {
        int d = digitValue(*s, 16);
        if (d < 0)
            return E_UNDEFINED;
        n = (n << 4) | static_cast<uint32_t>(d);
    }
    // The top hex digit alone tells the statement kind: .1000000A has 1 there and gives
    // E_ENDW_EXPECTED. These cases must agree with the starting values of the stcLabel counters.
    switch (n >> 28) {
    case 0: return E_ENDI_EXPECTED;
    case 1: return E_ENDW_EXPECTED;
    case 2: return E_ENDF_EXPECTED;
    case 3: return E_REPEAT_EXPECTED;
    default: return E_UNDEFINED;
    }
}

// Needs at least one digit and stops at the first character that is none in this base. The 64-bit
// step makes overflow visible; it only warns and keeps the low 32 bits, so 4294967296 gives 0.
char* readNumber(char* p, int base, int32_t* numberPtr, int* errorPtr) {
    if (digitValue(*p, base) < 0) {
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    }
    uint32_t value = 0;
    for (int d; (d = digitValue(*p, base)) >= 0; p++) {
        uint64_t next = static_cast<uint64_t>(value) * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (next > 0xFFFFFFFFu)
            raiseError(errorPtr, W_NUMBER_TOO_BIG);
        value = static_cast<uint32_t>(next);
    }
    *numberPtr = wrap(value);
    return p;
}

// The caller has already seen one hex digit, so there is no empty case. Above 0x0FFFFFFF the next
// shift pushes the top digit out: $123456789 warns and gives 0x23456789.
char* readHex(char* p, int32_t* numberPtr, int* errorPtr) {
    uint32_t value = 0;
    for (int d; (d = digitValue(*p, 16)) >= 0; p++) {
        if (value > 0x0FFFFFFFu)
            raiseError(errorPtr, W_NUMBER_TOO_BIG);
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    *numberPtr = wrap(value);
    return p;
}

// p is at the opening quote.
char* readCharConstant(char* p, int32_t* numberPtr, int* errorPtr) {
    p++;
    uint32_t value = 0;
    int count = 0;
    for (;;) {
        if (*p == '\0' || *p == '\n') {
            // Not closed on this line.
            raiseError(errorPtr, E_SYNTAX);
            return nullptr;
        }
        unsigned char c;
        if (*p == '\'') {
            // Two quotes in a row stand for one quote character; a single one closes the constant.
            if (p[1] != '\'') {
                p++;
                break;
            }
            c = '\'';
            p += 2;
        } else {
            c = static_cast<unsigned char>(*p);
            p++;
        }
        // Characters enter from the right, so 'AB' gives 0x4142. Past four, the earliest are
        // shifted out and the last four remain.
        value = (value << 8) | c;
        count++;
    }
    if (count == 0) {
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    }
    // Three characters move up to leave a zero low byte: 'ABC' gives 0x41424300. One or two stay
    // right-aligned.
    if (count == 3)
        value <<= 8;
    else if (count > 4)
        raiseError(errorPtr, W_ASCII_TOO_LONG);
    *numberPtr = wrap(value);
    return p;
}

// The first character is stored untested because evalNumber has checked it. Characters beyond
// SIGCHARS are consumed but not kept, so long names that agree up to there look up the same
// symbol.
char* readName(char* p, int32_t* numberPtr, bool* refPtr, int* errorPtr) {
    char name[SIGCHARS + 1];
    int n = 0;
    name[n++] = *p++;
    while (isLetter(*p) || isDigit(*p) || *p == '_' || *p == '$') {
        if (n < SIGCHARS)
            name[n++] = *p;
        p++;
    }
    name[n] = '\0';

    int code = 0;
    symbolEntry* sym = lookup(name, 0, &code);
    if (sym != nullptr) {
        if (sym->flags & SYM_REG) {
            *numberPtr = 0;
            raiseError(errorPtr, E_REG_LIST_SYMBOL);
        } else {
            *numberPtr = sym->value;
            // A symbol not yet marked in pass 2 is defined further down. Pass 1 could not know it
            // at this point either, so it counts as unknown in both passes.
            if (pass2 && !(sym->flags & SYM_PASS2))
                *refPtr = false;
        }
        return p;
    }
    if (code == E_EXCEPTION) {
        raiseError(errorPtr, E_EXCEPTION);
        return nullptr;
    }
    *numberPtr = 0;
    *refPtr = false;
    // Pass 1 carries on with 0 and a warning, since the definition may still follow; in pass 2 the
    // name is an error.
    raiseError(errorPtr, pass2 ? undefinedCode(name) : W_INCOMPLETE);
    return p;
}

}  // namespace

// A higher number binds tighter; 0 means no operator, which makes eval finish the expression.
int precedence(char op) {
    switch (op) {
    case '+':
    case '-':
        return 1;
    case '*':
    case '/':
    case '\\':
        return 2;
    case '&':
    case '|':
    case '!':
    case '^':
        return 3;
    case '<':
    case '>':
        return 4;
    default:
        return 0;
    }
}

// Returns 0, or an error code with *result left untouched.
int doOp(int32_t val1, int32_t val2, char op, int32_t* result) {
    uint32_t u1 = static_cast<uint32_t>(val1);
    uint32_t u2 = static_cast<uint32_t>(val2);
    switch (op) {
    case '+': *result = wrap(u1 + u2); return 0;
    case '-': *result = wrap(u1 - u2); return 0;
    case '*': *result = wrap(u1 * u2); return 0;
    // INT32_MIN / -1 does not fit in 32 bits and is undefined in C++, so it is answered without
    // dividing; the remainder below does the same with 0.
    case '/':
        if (val2 == 0)
            return E_DIV_BY_ZERO;
        *result = (val1 == INT32_MIN && val2 == -1) ? INT32_MIN : val1 / val2;
        return 0;
    case '\\':
        if (val2 == 0)
            return E_DIV_BY_ZERO;
        *result = (val1 == INT32_MIN && val2 == -1) ? 0 : val1 % val2;
        return 0;
    case '&': *result = wrap(u1 & u2); return 0;
    case '|':
    case '!': *result = wrap(u1 | u2); return 0;
    case '^': *result = wrap(u1 ^ u2); return 0;
    // Only the low five bits of the count are used, so shifting by 33 shifts by 1. The right shift
    // fills with zeros: -1 >> 28 gives 15.
    case '<': *result = wrap(u1 << (u2 & 31)); return 0;
    case '>': *result = wrap(u1 >> (u2 & 31)); return 0;
    default: return E_INV_OPERATOR;
    }
}

// Reads one operand and returns the place after it, or nullptr when parsing cannot go on. *refPtr
// is cleared for an unknown value but not set, so the caller must start it at true.
char* evalNumber(char* p, int32_t* numberPtr, bool* refPtr, int* errorPtr) {
    try {
        char c = *p;
        // An operand is due here, so '*' is the location counter; eval meets the multiplication
        // sign only after an operand. **2 is therefore loc times 2.
        if (c == '*') {
            *numberPtr = loc;
            return p + 1;
        }
        // The recursion takes just the next operand, so a sign binds tighter than the operators:
        // -1<<4 is -16.
        if (c == '-' || c == '~') {
            int32_t n;
            p = evalNumber(p + 1, &n, refPtr, errorPtr);
            if (p == nullptr)
                return nullptr;
            uint32_t u = static_cast<uint32_t>(n);
            *numberPtr = wrap(c == '-' ? 0u - u : ~u);
            return p;
        }
        if (c == '(') {
            // A separate code is needed because raiseError keeps an earlier code of the same or a
            // higher class, which would hide what happened inside these parentheses.
            int inner = 0;
            bool ref = true;
            p = eval(p + 1, numberPtr, &ref, &inner);
            raiseError(errorPtr, inner);
            if (p == nullptr || inner > 0x400)
                return nullptr;
            if (*p != ')') {
                raiseError(errorPtr, E_SYNTAX);
                return nullptr;
            }
            if (!ref)
                *refPtr = false;
            return p + 1;
        }
        if (c == '$' && digitValue(p[1], 16) >= 0)
            return readHex(p + 1, numberPtr, errorPtr);
        if (c == '%')
            return readNumber(p + 1, 2, numberPtr, errorPtr);
        if (c == '@')
            return readNumber(p + 1, 8, numberPtr, errorPtr);
        if (isDigit(c))
            return readNumber(p, 10, numberPtr, errorPtr);
        if (c == '\'')
            return readCharConstant(p, numberPtr, errorPtr);
        if (isLetter(c) || c == '.' || c == '_')
            return readName(p, numberPtr, refPtr, errorPtr);
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    } catch (...) {
        exceptionOnLine("evalNumber", errorPtr);
        return nullptr;
    }
}

// Operands and operators wait on two stacks until an operator of equal or lower precedence, or the
// end, follows. 1+2*3&1 gives 3&1=1, 2*1=2, 1+2=3. When nullptr is returned, *valuePtr and *refPtr
// are not set.
char* eval(char* p, int32_t* valuePtr, bool* refPtr, int* errorPtr) {
    try {
        // Operators wait only in strictly rising precedence: at most four
        // operators and five values are ever pending.
        int32_t valStack[5];
        char opStack[4];
        int valPtr = 0;
        int opPtr = 0;
        bool known = true;
        bool evaluate = true;

        for (;;) {
            int32_t value = 0;
            bool ref = true;
            int code = 0;
            p = evalNumber(p, &value, &ref, &code);
            raiseError(errorPtr, code);
            if (p == nullptr)
                return nullptr;
            // This test must precede the 0x400 one: an undefined structured label can carry a code
            // above 0x400, yet parsing should continue without computing. A pass-1 forward
            // reference has only a warning and is pushed as 0.
            if (!ref && code > 0x300) {
                evaluate = false;
                known = false;
            } else if (code > 0x400) {
                return nullptr;
            } else {
                if (evaluate)
                    valStack[valPtr++] = value;
                known = known && ref;
            }

            // Shifts are written doubled. Stepping to the second character lets precedence and
            // doOp work with a single one.
            if (*p == '<' || *p == '>') {
                if (p[1] != *p) {
                    raiseError(errorPtr, E_SYNTAX);
                    return nullptr;
                }
                p++;
            }
            int prec = precedence(*p);

            // Equal precedence also reduces, which groups from the left: 10-3-2 is 5. At the end
            // prec is 0, so the pending operators all run and one value remains.
            while (opPtr > 0 && evaluate && precedence(opStack[opPtr - 1]) >= prec) {
                int32_t right = valStack[--valPtr];
                int32_t left = valStack[--valPtr];
                char op = opStack[--opPtr];
                int32_t result;
                int fault = doOp(left, right, op, &result);
                if (fault != 0) {
                    // In pass 1 a zero divisor may be a forward reference standing in as 0, so it
                    // only warns.
                    raiseError(errorPtr, pass2 ? fault : W_INCOMPLETE);
                    evaluate = false;
                    known = false;
                } else {
                    valStack[valPtr++] = result;
                }
            }

            if (prec > 0) {
                // Once evaluate is false nothing more is pushed; the rest is read for its syntax
                // and the result is 0.
                if (evaluate)
                    opStack[opPtr++] = *p;
                p++;
                continue;
            }
            if (!endsExpression(*p)) {
                raiseError(errorPtr, E_SYNTAX);
                return nullptr;
            }
            *valuePtr = evaluate ? valStack[valPtr - 1] : 0;
            *refPtr = known;
            return p;
        }
    } catch (...) {
        exceptionOnLine("eval", errorPtr);
        return nullptr;
    }
}
