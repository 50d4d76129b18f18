// Macros: definitions copied into the temporary file in pass 1, and calls
// that read a body back, substitute the arguments and hand each line to the
// line engine.
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "ASSEMBLE.h"
#include "DIRECTIV.h"
#include "PROTO.h"

namespace {

constexpr int MAX_MACRO_NEST = 256;   // expansions running at once
// Expansions begun in one pass, and bytes of stored bodies: far beyond any
// real program, but a macro that calls itself twice doubles its work with
// every level, and the nesting limit bounds only the depth. Every line read
// from the source may call a macro of its own, beyond the fixed number.
constexpr long MAX_EXPANSIONS = 100000;
constexpr long MAX_STORED_BODIES = 16L << 20;
constexpr int MAX_ARGUMENTS = 35;     // \1-\9 and \A-\Z
constexpr int ARGUMENT_CHARS = MACARGLEN - 1;
constexpr int LINE_CHARS = MAXLINE - 1;

// One running expansion. It lives on the heap, so deep nesting costs the
// host stack only the line engine's own frames.
struct Expansion {
    char args[MAXMACARGS][MACARGLEN] = {};   // [0] size letter, [1-9] \1-\9, [10-35] \A-\Z
    char callText[MAXLINE] = {};             // an upper-cased continuation line of the call
    char bodyLine[MAXLINE] = {};             // a body line as stored
    char capLine[MAXLINE] = {};              // the body line upper-cased
    char expanded[MAXLINE] = {};             // the body line with its arguments
    char callLine[MAXLINE] = {};             // the call's own text, given back to the engine
    int narg = 0;                            // NARG
    int unique = -1;                         // \@ number, taken at its first use
    long fp = 0;                             // next body line in the temporary file
    int includeLevel = 0;                    // INCLUDE depth when the body began
};

Expansion* running = nullptr;   // the innermost expansion reading its body
bool readTooLong = false;       // readInput's last source line lost code to its length
bool nestOverflow = false;      // the nesting limit was hit: the running expansions end

bool atLineEnd(char c) {
    return c == '\0' || c == '\n' || c == '\r';
}

bool sameWord(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// Reads the next line of the current input: the body of the innermost
// running expansion, unless an INCLUDE file was opened since it began; else
// the file being read. Only the source's own lines advance the line number:
// an included file's messages carry the INCLUDE line's.
// The operation field of a line is the word; a comment line has none.
bool operationIs(char* text, const char* word) {
    char* first = skipSpace(text);
    if (*first == '*' || *first == ';')
        return false;
    char* fields[MAXTOKENS];
    char fieldText[TOKENCHARS];
    tokenize(text, " \t\n", fields, fieldText);
    return sameWord(fields[1], word);
}

// A stored body holds one ENDM, its last line. When a definition or a
// continued call met inside the expansion takes that line, the expansion
// ends with it, instead of running on into the body stored next. A line
// that continues a call's arguments is judged as one when it is too long.
bool readInput(char* buf, bool continued = false) {
    readTooLong = false;
    if (running != nullptr && running->includeLevel == includeLevel()) {
        if (tmpFile == nullptr || std::fseek(tmpFile, running->fp, SEEK_SET) != 0 ||
            readSourceLine(buf, MAXLINE, tmpFile) == nullptr)
            return false;
        running->fp = std::ftell(tmpFile);
        if (operationIs(buf, "ENDM"))
            endmFlag = true;
        return true;
    }
    if (inFile == nullptr || readSourceLine(buf, MAXLINE, inFile, continued) == nullptr)
        return false;
    if (includeLevel() == 0)
        lineNum++;
    readTooLong = lineTooLong;
    lineTooLong = false;
    return true;
}

// Counts and sends the code a line has so far, and clears it: the line
// engine reports only what the rest of the line raises.
void reportSoFar(int* errorPtr) {
    reportLineCode(*errorPtr);
    *errorPtr = 0;
}

// The nesting level, listing marker, argument table and body reader of one
// expansion, restored however the call ends.
class NestScope {
public:
    NestScope() : arguments_(arguments), running_(running) {
        std::memcpy(ident_, lineIdent, sizeof ident_);
        macroNestLevel++;
        std::memset(lineIdent, 'm', static_cast<size_t>(macroNestLevel));
        lineIdent[macroNestLevel] = '\0';
    }
    ~NestScope() {
        macroNestLevel--;
        std::memcpy(lineIdent, ident_, sizeof ident_);
        arguments = arguments_;
        running = running_;
        if (macroNestLevel == 0)
            nestOverflow = false;
    }
    NestScope(const NestScope&) = delete;
    NestScope& operator=(const NestScope&) = delete;

private:
    char ident_[sizeof lineIdent];
    char (*arguments_)[MACARGLEN];
    Expansion* running_;
};

// Continues an argument list that ended with a comma on the next line, which
// must begin with "&". Returns the position of the next argument, or null
// when the call stops.
char* continueCall(Expansion& x, int* errorPtr) {
    if (pass2) {
        reportSoFar(errorPtr);
        if (listFlag && !skipList)
            listLine(line, lineIdent);
    }
    if (!readInput(line, true) || endmFlag) {
        raiseError(errorPtr, E_INVALID_ARG);
        return nullptr;
    }
    if (pass2 && listFlag)
        listLoc();
    // Like any other line, one that lost code is not used: the call stops.
    if (readTooLong) {
        raiseError(errorPtr, E_LINE_TOO_LONG);
        return nullptr;
    }
    if (line[0] != '&') {
        raiseError(errorPtr, E_INVALID_ARG);
        return nullptr;
    }
    strcap(x.callText, line);
    char* p = x.callText + 1;
    while (*p == ' ' || *p == '\t')
        p++;
    if (atLineEnd(*p)) {
        raiseError(errorPtr, E_SYNTAX);
        return nullptr;
    }
    return p;
}

// Reads the call's arguments. Returns false when the call stops.
bool readArguments(Expansion& x, char* p, int* errorPtr) {
    x.narg = 0;
    if (atLineEnd(*p))
        return true;
    x.narg = 1;
    for (;;) {
        char* arg = x.args[x.narg];
        int length = 0;
        bool bracket = false;
        for (; *p != '\0'; p++) {
            char c = *p;
            if (c == '\n' || c == '\r') {
                if (!bracket)
                    break;
                continue;
            }
            if (!bracket && (c == ',' || c == ' ' || c == '\t'))
                break;
            if (c == '<' && !bracket) {
                bracket = true;
                continue;
            }
            if (c == '>' && bracket) {
                bracket = false;
                continue;
            }
            if (!bracket && c == '\'' && p[1] == '\'') {
                p++;
                continue;
            }
            if (length < ARGUMENT_CHARS)
                arg[length++] = c;
        }
        arg[length] = '\0';
        if (*p != ',')
            return true;   // a blank or the end: the rest is comment
        p++;
        if (atLineEnd(*p)) {
            p = continueCall(x, errorPtr);
            if (p == nullptr)
                return false;
        } else {
            while (*p == ' ' || *p == '\t')
                p++;
            if (atLineEnd(*p)) {
                raiseError(errorPtr, E_SYNTAX);
                return false;
            }
        }
        if (++x.narg > MAX_ARGUMENTS) {
            raiseError(errorPtr, E_TOO_MANY_ARGS);
            return false;
        }
    }
}

// Appends text to the expanded line, cutting it at the line's size.
struct LineWriter {
    char* out;
    int length = 0;
    bool cut = false;
    void put(char c) {
        if (length < LINE_CHARS)
            out[length++] = c;
        else
            cut = true;
    }
    void put(const char* s) {
        for (; *s != '\0'; s++)
            put(*s);
    }
};

bool isNarg(const char* p) {
    return std::toupper(static_cast<unsigned char>(p[0])) == 'N' &&
           std::toupper(static_cast<unsigned char>(p[1])) == 'A' &&
           std::toupper(static_cast<unsigned char>(p[2])) == 'R' &&
           std::toupper(static_cast<unsigned char>(p[3])) == 'G' && !std::isalnum(static_cast<unsigned char>(p[4]));
}

// Builds the expanded text of one upper-cased body line into out.
void substitute(Expansion& x, const char* p, char* out, int* errorPtr) {
    LineWriter w{out};
    while (*p == ' ' || *p == '\t')
        w.put(*p++);
    if (*p == '*' || skipCond) {
        w.put(p);
    } else {
        while (*p != '\0') {
            if (*p == '\\') {
                char n = p[1];
                if (n == '@') {
                    if (x.unique < 0)
                        x.unique = labelNum++;
                    w.put('_');
                    w.put(std::to_string(x.unique).c_str());
                    p += 2;
                } else if (n >= '0' && n <= '9') {
                    w.put(x.args[n - '0']);
                    p += 2;
                } else if (n >= 'A' && n <= 'Z') {
                    w.put(x.args[10 + (n - 'A')]);
                    p += 2;
                } else if (std::isalpha(static_cast<unsigned char>(n))) {
                    raiseError(errorPtr, E_INVALID_ARG);
                    p += 2;
                } else {
                    raiseError(errorPtr, E_SYNTAX);
                    p++;
                }
            } else if (isNarg(p)) {
                w.put(std::to_string(x.narg).c_str());
                p += 4;
            } else {
                w.put(*p++);
            }
        }
    }
    out[w.length] = '\0';
    if (w.cut)
        raiseError(errorPtr, E_INVALID_ARG);   // the expanded line does not fit a source line
}

}  // namespace

namespace {

// Appends one body line to the temporary file. A line that a NUL byte or
// its length cut short lost its line end: it gets one, so that it does not
// swallow the next line (an ENDM above all).
void storeBodyLine(const char* text) {
    if (std::fseek(tmpFile, 0, SEEK_END) != 0)
        return;
    std::fputs(text, tmpFile);
    size_t n = std::strlen(text);
    if (n == 0 || text[n - 1] != '\n')
        std::fputc('\n', tmpFile);
}

// A call's argument list that ends with a comma goes on on the next line.
bool endsWithComma(const char* text) {
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        n--;
    return n > 0 && text[n - 1] == ',';
}

// The definition is being read from the body of a running expansion.
bool readingStoredBody() {
    return running != nullptr && running->includeLevel == includeLevel();
}

}  // namespace

// The operand field of MACRO is not read.
int macro(int size, char* label, char*, int* errorPtr) {
    if (size != SZ_NONE)
        raiseError(errorPtr, E_INV_SIZE_CODE);
    long bodyAt = 0;
    if (!pass2 && tmpFile != nullptr && std::fseek(tmpFile, 0, SEEK_END) == 0)
        bodyAt = std::ftell(tmpFile);
    if (!pass2 && bodyAt > MAX_STORED_BODIES) {
        raiseError(errorPtr, E_MACRO_BODIES_TOO_LARGE);
        stopAssembly(E_MACRO_BODIES_TOO_LARGE);
        return 0;
    }

    // A macro without a name could never be called; its body is still
    // taken, so that it is not assembled as ordinary lines.
    bool named = label[0] != '\0';
    if (!named) {
        raiseError(errorPtr, E_LABEL_REQUIRED);
    } else if (!pass2) {
        int own = 0;
        symbolEntry* e = define(label, static_cast<int32_t>(bodyAt), false, true, &own);
        if (own > 0x2FF || e == nullptr) {
            raiseError(errorPtr, own == E_EXCEPTION ? E_EXCEPTION : E_MULTIPLE_DEFS);
            return 0;
        }
        e->flags |= SYM_MACRO;
    } else {
        int own = 0;
        symbolEntry* e = lookup(label, 0, &own);
        if (e == nullptr || !(e->flags & SYM_MACRO) || (e->flags & SYM_PASS2)) {
            raiseError(errorPtr, e == nullptr ? own : E_MULTIPLE_DEFS);
            return 0;
        }
        e->flags |= SYM_PASS2;
    }
    bool store = !pass2 && named && tmpFile != nullptr;
    if (pass2 && listFlag)
        listLine(line, empty);

    bool continued = false;   // the body line before ended a call's line with a comma
    for (;;) {
        // A definition met inside an expansion reads the stored bodies: never
        // what it appends itself, which would feed it for ever.
        bool more = !(store && readingStoredBody() && running->fp >= bodyAt) && readInput(line, continued);
        continued = more && endsWithComma(line);
        // A body line too long is reported on its own line.
        if (more && readTooLong && pass2)
            reportLineCode(E_LINE_TOO_LONG);
        // Comment lines are body text, whatever words they hold.
        if (!more || operationIs(line, "MACRO")) {
            // A body without its ENDM is closed in store, so that calling it
            // never runs on into the body stored after it.
            if (store)
                storeBodyLine("\tENDM\n");
            raiseError(errorPtr, E_NO_ENDM);
            return 0;
        }
        bool endm = operationIs(line, "ENDM");
        if (store && readTooLong && !endm) {
            // Reported already; stored as a comment, so that no call assembles what is left of it.
            char stored[MAXLINE] = "*";
            size_t n = strnlen(line, MAXLINE - 2);
            std::memcpy(stored + 1, line, n);
            stored[n + 1] = '\0';
            storeBodyLine(stored);
        } else if (store) {
            storeBodyLine(line);
        }
        if (endm)
            return 0;   // the line engine lists this line for the directive
        if (pass2 && listFlag)
            listLine(line, empty);
    }
}

int asmMacro(int size, char* label, char* arg, int* errorPtr) {
    long bodyAt = macroFP;
    if (macroNestLevel >= MAX_MACRO_NEST) {
        raiseError(errorPtr, E_MACRO_NEST);
        nestOverflow = true;
        return 0;
    }
    if (++macroExpansions > MAX_EXPANSIONS + sourceLinesRead) {
        raiseError(errorPtr, E_TOO_MANY_EXPANSIONS);
        stopAssembly(E_TOO_MANY_EXPANSIONS);
        return 0;
    }
    try {
        NestScope scope;
        std::unique_ptr<Expansion> x(new Expansion());
        x->args[0][0] = size == SZ_BYTE ? 'B' : size == SZ_LONG ? 'L' : 'W';
        defineCallLabel(label, errorPtr);
        if (!readArguments(*x, arg, errorPtr))
            return 0;
        if (pass2 && listFlag && !skipList) {
            listLoc();
            listLine(line, lineIdent);
        }
        copyLine(x->callLine, line);

        arguments = x->args;
        x->fp = bodyAt;
        x->includeLevel = includeLevel();
        running = x.get();
        while (tmpFile != nullptr && std::fseek(tmpFile, x->fp, SEEK_SET) == 0 &&
               readSourceLine(x->bodyLine, MAXLINE, tmpFile) != nullptr) {
            x->fp = std::ftell(tmpFile);
            macroFP = static_cast<int32_t>(x->fp);
            strcap(x->capLine, x->bodyLine);
            int code = 0;
            skipList = false;
            printCond = false;
            continuation = false;
            substitute(*x, x->capLine, x->expanded, &code);
            copyLine(line, x->expanded);
            if (!MEXflag)
                skipList = true;
            assemble(line, &code);
            if (endmFlag || nestOverflow || assemblyStopped())
                break;
        }
        // The call line is already listed; what its last body line left in
        // the line state must not change how the engine treats it.
        endmFlag = false;
        skipList = true;
        printCond = false;
        continuation = false;
        copyLine(line, x->callLine);
    } catch (...) {
        exceptionOnLine("asmMacro", errorPtr);
    }
    return 0;
}
