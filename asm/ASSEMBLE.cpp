// Assembly driver and line engine: the two passes over a source file, and
// the per-line work of tokenizing, conditional assembly, labels, operand
// forms and the hand-off to builders and directive handlers.
#include "ASSEMBLE.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CODEGEN.h"
#include "DIRECTIV.h"
#include "PROTO.h"

namespace {

// The temporary file actually created (the caller's name, or a free name
// beside it when a file of that name already exists).
std::string tempPath;

// A read of the source failed in one of the passes (rewinding clears the
// stream's own error mark).
bool sourceReadFailed = false;

// Bounds of the files one assembly writes. A full 16 MiB image takes about
// 40 MiB of S-records and a few listing lines. The sizes are looked at after
// every 256 lines, or sooner once the location has moved by 64 KiB (a line
// writes S-records in step with it), so that a bound may be passed by a few
// hundred lines or by one line's block of code. A listing grows with its
// source, at 5 to 12 bytes per source byte in real programs, and with the
// lines a pass assembles, at 40 to 80 bytes per listed line: its bound is
// 32 bytes per source byte, or 32 MiB and 64 bytes for each of the lines
// that every source line lets a pass assemble (see the line bound below),
// whichever is larger, so that sources of a million lines, and sources
// whose lines expand many times over, still list with their expansions.
constexpr long MAX_LISTING_BYTES = 32L << 20;
constexpr long LISTING_BYTES_PER_SOURCE_BYTE = 32;
constexpr long LISTING_BYTES_PER_LINE = 64;
constexpr long MAX_SREC_BYTES = 128L << 20;
constexpr int CHECK_LINES = 256;
constexpr uint32_t CHECK_MOVE = 0x10000;

long listingBound = MAX_LISTING_BYTES;   // the listing bound of this assembly
long sourceSize = 0;                     // bytes of the source file being assembled

// Lines one pass may assemble, counting those of macro expansions, INCLUDE
// files and structured statements: a macro calling itself twice on each of
// 100 lines reaches the expansion bound only after ten million. The bound is
// a million lines and 32 more for every line read from the source and the
// files it includes, so that sources of millions of lines, and programs that
// expand each of their lines many times over, still assemble, whatever the
// length of their lines.
constexpr long MIN_LINE_BOUND = 1000000;
constexpr long LINES_PER_SOURCE_LINE = 32;

// The listing bound for a source of this many bytes and lines (those of
// the files it includes counted too).
long listingBoundFor(long sourceBytes, long sourceLines) {
    constexpr long perSourceLine = LISTING_BYTES_PER_LINE * LINES_PER_SOURCE_LINE;
    if (sourceBytes > LONG_MAX / LISTING_BYTES_PER_SOURCE_BYTE ||
        sourceLines > (LONG_MAX - MAX_LISTING_BYTES) / perSourceLine)
        return LONG_MAX;
    return std::max(sourceBytes * LISTING_BYTES_PER_SOURCE_BYTE, MAX_LISTING_BYTES + sourceLines * perSourceLine);
}

// The size of an open file, left at its start; 0 when it cannot be told.
long fileBytes(FILE* f) {
    long size = 0;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    std::rewind(f);
    return size < 0 ? 0 : size;
}

int stopCode = 0;              // the code of the bound that stopped the assembly, or 0
int stopLine = 0;              // the source line on which it was reached
long stopAt = 0;               // the lines assembled in the pass by then
long linesAssembled = 0;       // lines that went through the line engine in this pass
int pass1Code = 0;             // the bound that stopped pass 1, or 0
int pass1Line = 0;             // its source line
long pass1StopAt = 0;          // its count of lines: pass 2 stops after as many
unsigned boundsReported = 0;   // one bit per bound code reported in pass 2
int linesUnchecked = 0;        // pass-2 lines since the file sizes were last looked at
int32_t locAtCheck = 0;        // the location then

unsigned boundBit(int code) {
    return code >= E_TOO_MANY_EXPANSIONS && code <= E_TOO_MANY_LINES ? 1u << (code - E_TOO_MANY_EXPANSIONS) : 0;
}

// Stops the assembly, with an error on this line, once an output file has
// grown past its bound.
void checkOutputBounds() {
    uint32_t moved = static_cast<uint32_t>(loc) - static_cast<uint32_t>(locAtCheck);
    moved = std::min(moved, 0u - moved);
    if (++linesUnchecked < CHECK_LINES && moved < CHECK_MOVE)
        return;
    linesUnchecked = 0;
    locAtCheck = loc;
    int code = 0;
    if (listFile != nullptr && std::ftell(listFile) > listingBound)
        code = E_LISTING_TOO_LARGE;
    else if (objFile != nullptr && std::ftell(objFile) > MAX_SREC_BYTES)
        code = E_SREC_TOO_LARGE;
    if (code == 0 || stopCode != 0)
        return;
    stopAssembly(code);
    reportLineCode(code);
}

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Ends a label or an operation word: white space or the end of the text.
bool endsWord(char c) {
    return c == '\0' || isWhite(c);
}

// A delimiter set of tokenize as bits, held in registers: one test per
// character. Bytes from 128 up are looked for in the string itself.
class Delimiters {
public:
    explicit Delimiters(const char* delim) : text_(delim) {
        for (const char* d = delim; *d != '\0'; ++d) {
            unsigned char c = static_cast<unsigned char>(*d);
            if (c < 64)
                below64_ |= uint64_t{1} << c;
            else if (c < 128)
                below128_ |= uint64_t{1} << (c - 64);
            else
                high_ = true;
        }
    }
    bool has(char ch) const {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 64)
            return ((below64_ >> c) & 1) != 0;
        if (c < 128)
            return ((below128_ >> (c - 64)) & 1) != 0;
        return high_ && std::strchr(text_, ch) != nullptr;
    }

private:
    const char* text_;
    uint64_t below64_ = 0;
    uint64_t below128_ = 0;
    bool high_ = false;
};

const char* skipBlanks(const char* p) {
    while (isWhite(*p))
        p++;
    return p;
}

// The token that begins at p, by tokenize's rules: "''" makes an empty token
// that runs to the next delimiter; otherwise a dot that is a delimiter
// opens the token, and the token runs to the next delimiter outside
// parentheses. Returns where the token stops; *text is where its text
// begins, *length how long that text is.
const char* scanToken(const char* p, const Delimiters& delim, const char** text, size_t* length) {
    *text = p;
    if (p[0] == '\'' && p[1] == '\'') {
        while (*p != '\0' && !delim.has(*p))
            p++;
        *length = 0;
        return p;
    }
    const char* start = p;
    if (*p == '.' && delim.has('.'))
        p++;
    int depth = 0;
    for (; *p != '\0'; p++) {
        if (*p == '(')
            depth++;
        else if (*p == ')')
            depth--;
        else if (depth <= 0 && delim.has(*p))
            break;
    }
    *length = static_cast<size_t>(p - start);
    return p;
}

// The delimiters of the line engine's tokens.
const char LINE_DELIMITERS[] = ", \t\n";

// The operation word of a line as tokenize would make it token[1], copied
// into word (of size bytes) when it fits, else made empty.
void operationWord(const char* line, char* word, size_t size) {
    const Delimiters delim(LINE_DELIMITERS);
    const char* p = line;
    const char* text = line;
    size_t length = 0;
    if (!isWhite(*p) && *p != '\0') {
        // A label comes first.
        p = scanToken(p, delim, &text, &length);
        if (delim.has(*p) && *p != '.')
            p++;
    }
    p = skipBlanks(p);
    length = 0;
    if (*p != '\0')
        scanToken(p, delim, &text, &length);
    if (length >= size)
        length = 0;
    std::memcpy(word, text, length);
    word[length] = '\0';
}

bool labelChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '$';
    return std::isalnum(u);
}

// ASCII letters are folded here; only other bytes need the C library.
int foldCase(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    return std::toupper(u);
}

bool sameIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (foldCase(*a) != foldCase(*b))
            return false;
    return *a == *b;
}

// Creates the temporary file without replacing a file that already exists.
FILE* createTemp(const char* name) {
    std::string candidate = name;
    for (int n = 1; n <= 100; ++n) {
        FILE* f = std::fopen(candidate.c_str(), "w+x");
        if (f != nullptr) {
            tempPath = candidate;
            return f;
        }
        if (errno != EEXIST)
            return nullptr;
        candidate = std::string(name) + "." + std::to_string(n);
    }
    return nullptr;
}

// Sends a failure of the driver itself to the message list and counts it, so
// that the caller never takes a broken assembly for a clean one.
void reportFailure(const char* text) {
    std::snprintf(buffer, sizeof buffer, "%s", text);
    errorCount++;
    printError(nullptr, E_EXCEPTION, 0);
}

// Creates an output file that its flag asks for; a failure clears the flag
// for the rest of the assembly and is remembered.
void openOutput(const std::string& name, int (*init)(char*), bool& flag, bool& failed) {
    if (!flag)
        return;
    std::vector<char> text(name.begin(), name.end());
    text.push_back('\0');
    if (init(text.data()) != 0) {
        flag = false;
        failed = true;
    }
}

void closeFile(FILE*& f) {
    if (f != nullptr)
        std::fclose(f);
    f = nullptr;
}

// Conditional-assembly directives: the result tells whether the block is
// assembled. An expression that cannot be evaluated (an undefined name, a
// division by zero, bad syntax) has its error raised on the line and counts
// as 0, the value pass 1 gives an undefined name, so that both passes decide
// the block alike; a name defined further down is no error.
enum CondKind { C_NONE, C_IFARG, C_IFC, C_IFNC, C_IFEQ, C_IFNE, C_IFLT, C_IFLE, C_IFGT, C_IFGE };

// Keywords of the conditional directives, in the order they are compared.
struct condRow {
    const char* word;
    CondKind kind;
};
const condRow condWords[] = {
    {"IFARG", C_IFARG}, {"IFC", C_IFC}, {"IFNC", C_IFNC}, {"IFEQ", C_IFEQ}, {"IFNE", C_IFNE},
    {"IFLT", C_IFLT},   {"IFLE", C_IFLE}, {"IFGT", C_IFGT}, {"IFGE", C_IFGE},
};

bool evalCondition(CondKind kind, int* errorPtr) {
    if (kind == C_IFC)
        return sameIgnoringCase(token[2], token[3]);
    if (kind == C_IFNC) {
        if (token[3][0] == '\0') {
            raiseError(errorPtr, E_INVALID_ARG);
            return true;
        }
        return !sameIgnoringCase(token[2], token[3]);
    }
    if (token[2][0] == '\0') {
        raiseError(errorPtr, E_INVALID_ARG);
        return true;
    }
    int32_t value = 0;
    bool known = false;
    int code = 0;
    eval(token[2], &value, &known, &code);
    if (kind == C_IFARG) {
        if (code >= 0x300 || value < 1 || value > 35) {
            raiseError(errorPtr, E_INVALID_ARG);
            return true;
        }
        return arguments != nullptr && arguments[value][0] != '\0';
    }
    if (code >= ERROR_CLASS)
        raiseError(errorPtr, code);
    if (code >= 0x300)
        value = 0;
    switch (kind) {
    case C_IFEQ: return value == 0;
    case C_IFNE: return value != 0;
    case C_IFLT: return value < 0;
    case C_IFLE: return value <= 0;
    case C_IFGT: return value > 0;
    default: return value >= 0;
    }
}

// What an operation word is to the engine itself.
enum EngineWord { W_OTHER, W_ENDM, W_COND, W_ENDC };

// The ENDM, MEXIT, IFxx and ENDC words that the engine handles itself, told
// from the operation word alone; kind is set for a conditional directive.
EngineWord engineWord(const char* op, CondKind* kind) {
    switch (foldCase(op[0])) {
    case 'E':
        if (sameIgnoringCase(op, "ENDM"))
            return W_ENDM;
        return sameIgnoringCase(op, "ENDC") ? W_ENDC : W_OTHER;
    case 'M':
        return sameIgnoringCase(op, "MEXIT") && !skipCond && macroNestLevel > 0 ? W_ENDM : W_OTHER;
    case 'I':
        *kind = C_NONE;
        for (const condRow& row : condWords)
            if (sameIgnoringCase(op, row.word)) {
                *kind = row.kind;
                break;
            }
        if (*kind == C_IFARG && macroNestLevel <= 0)
            *kind = C_NONE;
        return *kind != C_NONE ? W_COND : W_OTHER;
    default:
        return W_OTHER;
    }
}

// An engine line ends what lone labels before it wait for.
void endLoneLabels();

// Carries out an engine word on the tokenized line.
void engineKeyword(EngineWord word, CondKind kind, int* errorPtr) {
    endLoneLabels();
    if (token[0][0] != '\0')
        raiseError(errorPtr, E_LABEL_NOT_ALLOWED);
    if (word == W_ENDM) {
        nestLevel = 0;
        endmFlag = true;
    } else if (word == W_ENDC) {
        if (nestLevel > 0)
            nestLevel--;
        if (nestLevel == 0)
            skipCond = false;
        else
            printCond = false;
    } else if (skipCond) {
        nestLevel++;
    } else {
        if (!evalCondition(kind, errorPtr)) {
            skipCond = true;
            nestLevel++;
        }
        printCond = true;
    }
}

// Rows of the bit-field instructions take a specification in braces after
// the operand that carries the field.
bool isBitFieldRow(const flavor* f) {
    return f->exec == bitField;
}

}  // namespace

void stopAssembly(int code) {
    if (stopCode != 0)
        return;
    stopCode = code;
    stopLine = lineNum;
    stopAt = linesAssembled;
}

bool assemblyStopped() {
    return stopCode != 0;
}

void reportLineCode(int code) {
    boundsReported |= boundBit(code);
    if (code > 0x200)
        errorCount++;
    else if (code > 0x100)
        warningCount++;
    printError(listFlag ? listFile : nullptr, code, lineNum);
}

namespace {

// What follows an operation word: operands, nothing (the rest of the line is
// comment), a structured statement's words up to a ";", or a macro call's
// arguments, which angle brackets group.
enum OperandKind { K_OPERANDS, K_NONE, K_STATEMENT, K_CALL };

OperandKind operandKind(const char* word) {
    for (int i = 0; i < tableSize; i++) {
        const instruction& row = instTable[i];
        if (std::strcmp(row.mnemonic, word) != 0)
            continue;
        if (!row.parseFlag)
            return row.exec == asmStructure ? K_STATEMENT : K_OPERANDS;
        return row.flavorCount > 0 && row.flavorPtr[0].source == 0 ? K_NONE : K_OPERANDS;
    }
    return K_CALL;
}

// Finds where the code of a line ends, by the fields the line engine reads:
// label, operation word, operand field. What comes after it is blanks or
// comment. Fed one character at a time, so that a line longer than its
// buffer is judged without being kept whole. Operand text may hold blanks
// inside quotes and brackets and around commas; where the field's end is in
// doubt, the text counts as code. A line that continues a macro call's
// arguments holds them after its "&".
class CodeEnd {
public:
    explicit CodeEnd(bool continued) : continued_(continued) {}
    void feed(char c);
    long end() const { return end_; }   // characters up to the last of code

private:
    enum State { START, LABEL, BEFORE_OP, OP, BEFORE_OPERAND, OPERAND, AFTER_OPERAND, STATEMENT, COMMENT };
    void code() { end_ = at_ + 1; }
    void operandChar(char c);

    bool continued_;
    State state_ = START;
    long at_ = 0;           // index of the character being fed
    long end_ = 0;
    char word_[SIGCHARS + 1] = {};   // the operation word, upper-cased, without its size
    int wordLength_ = 0;
    bool wordSized_ = false;         // a "." has ended the word
    OperandKind kind_ = K_OPERANDS;
    bool quoted_ = false;
    int depth_ = 0;                  // open parentheses and braces
    bool angle_ = false;             // inside a macro argument's angle brackets
    bool afterComma_ = false;        // the last operand character was a comma
};

void CodeEnd::operandChar(char c) {
    code();
    if (quoted_) {
        quoted_ = c != '\'';
        return;
    }
    afterComma_ = c == ',';
    if (c == '\'' && !angle_)
        quoted_ = true;
    else if (c == '(' || c == '{')
        depth_++;
    else if ((c == ')' || c == '}') && depth_ > 0)
        depth_--;
    else if (c == '<' && kind_ == K_CALL)
        angle_ = true;
    else if (c == '>')
        angle_ = false;
}

void CodeEnd::feed(char c) {
    bool white = isWhite(c);
    switch (state_) {
    case START:
        if (continued_ && c == '&') {
            code();
            kind_ = K_CALL;
            state_ = BEFORE_OPERAND;
        } else if (white)
            state_ = BEFORE_OP;
        else if (c == '*' || c == ';')
            state_ = COMMENT;
        else {
            code();
            state_ = c == ':' ? BEFORE_OP : LABEL;
        }
        break;
    case LABEL:
        if (white) {
            state_ = BEFORE_OP;
        } else {
            code();
            if (c == ':')
                state_ = BEFORE_OP;
        }
        break;
    case BEFORE_OP:
        if (white)
            break;
        if (c == '*' || c == ';') {
            state_ = COMMENT;
            break;
        }
        state_ = OP;
        wordLength_ = 0;
        wordSized_ = false;
        [[fallthrough]];
    case OP:
        if (white) {
            word_[wordLength_] = '\0';
            kind_ = operandKind(word_);
            state_ = kind_ == K_NONE ? COMMENT : kind_ == K_STATEMENT ? STATEMENT : BEFORE_OPERAND;
            break;
        }
        code();
        if (c == ':' && !wordSized_) {
            state_ = BEFORE_OP;   // an indented label
        } else if (c == '.') {
            wordSized_ = true;
        } else if (!wordSized_ && wordLength_ < SIGCHARS) {
            word_[wordLength_++] = static_cast<char>(foldCase(c));
        }
        break;
    case BEFORE_OPERAND:
        if (white)
            break;
        if (c == ';')
            state_ = COMMENT;
        else {
            state_ = OPERAND;
            operandChar(c);
        }
        break;
    case OPERAND:
        if (white && !quoted_ && !angle_ && depth_ == 0)
            state_ = AFTER_OPERAND;
        else
            operandChar(c);
        break;
    case AFTER_OPERAND:
        if (white)
            break;
        if (afterComma_ || c == ',' || c == '{') {
            state_ = OPERAND;
            operandChar(c);
        } else {
            state_ = COMMENT;
        }
        break;
    case STATEMENT:
        if (c == ';' && !quoted_) {
            state_ = COMMENT;
        } else if (!white || quoted_) {
            code();
            if (c == '\'')
                quoted_ = !quoted_;
        }
        break;
    case COMMENT:
        break;
    }
    at_++;
}

}  // namespace

char* readSourceLine(char* buf, int size, FILE* file, bool continued) {
    int n = 0;
    bool cut = false;
    CodeEnd codeEnd(continued);   // fed only when the line is cut
    int c;
    while ((c = getc_unlocked(file)) != EOF) {
        if (c == '\n' || c == '\r') {
            if (c == '\r') {
                int next = getc_unlocked(file);
                if (next != '\n' && next != EOF)
                    std::ungetc(next, file);
            }
            if (n < size - 1)
                buf[n++] = '\n';
            break;
        }
        if (n < size - 1) {
            buf[n++] = static_cast<char>(c);
            continue;
        }
        if (!cut) {
            cut = true;
            for (int i = 0; i < n; i++)
                codeEnd.feed(buf[i]);
        }
        codeEnd.feed(static_cast<char>(c));
    }
    if (c == EOF && n == 0 && !cut) {
        lineTooLong = false;
        return nullptr;
    }
    buf[n] = '\0';
    // Only what the line engine keeps as code counts: a cut that takes
    // blanks or comment alone loses nothing.
    lineTooLong = cut && codeEnd.end() > n;
    if (file != tmpFile)
        sourceLinesRead++;
    return buf;
}

void skipByteOrderMark(FILE* file) {
    int c = getc_unlocked(file);
    if (c == EOF)
        return;
    if (c != 0xEF) {
        std::ungetc(c, file);
        return;
    }
    if (getc_unlocked(file) != 0xBB || getc_unlocked(file) != 0xBF)
        std::rewind(file);
}

std::string outputName(const std::string& source, const char* ext) {
    size_t slash = source.find_last_of("/\\");
    size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    size_t fileLength = source.size() - fileStart;
    if (fileLength == 0)
        return std::string();
    std::string name = source + ext;
    if (fileLength > 4 && source[source.size() - 4] == '.')
        name = source.substr(0, source.size() - 4) + ext;
    // A source named like its own output (x.S68) is never read back as its
    // program nor written over: that output goes beside it.
    std::error_code ec;
    if (name == source || std::filesystem::equivalent(name, source, ec))
        name = source + ext;
    return name;
}

int assembleFile(char* fileName, char* tempName, std::string workName) {
    bool listFailed = false;
    bool objFailed = false;
    try {
        tempPath.clear();
        tmpFile = createTemp(tempName);
        if (tmpFile == nullptr) {
            errorCount = 0;
            warningCount = 0;
            reportFailure("ERROR: Unable to create temp file\n");
            return 0x400;
        }
        inFile = std::fopen(fileName, "r");
        if (inFile == nullptr) {
            closeFile(tmpFile);
            std::remove(tempPath.c_str());
            errorCount = 0;
            warningCount = 0;
            reportFailure("ERROR: Unable to open source file\n");
            return 0x400;
        }
        setSourceFolder(fileName);
        sourceSize = fileBytes(inFile);
        listingBound = listingBoundFor(sourceSize, 0);
        // The names every reader of the outputs derives too; one naming the
        // source file itself would destroy it: it is written beside it.
        std::string listName = outputName(workName, ".L68");
        std::string objName = outputName(workName, ".S68");
        std::error_code ec;
        if (listName == fileName || std::filesystem::equivalent(listName, fileName, ec))
            listName = workName + ".L68";
        if (objName == fileName || std::filesystem::equivalent(objName, fileName, ec))
            objName = workName + ".S68";
        openOutput(listName, initList, listFlag, listFailed);
        openOutput(objName, initObj, objFlag, objFailed);

        sourceReadFailed = false;
        processFile();

        bool readFailed = sourceReadFailed || std::ferror(inFile) != 0;
        closeFile(inFile);
        closeFile(tmpFile);
        if (listFailed)
            reportFailure("ERROR: Unable to create listing file\n");
        if (objFailed)
            reportFailure("ERROR: Unable to create S-Record file\n");
        if (readFailed)
            reportFailure("ERROR: Unable to read source file\n");
        bool writeFailed = false;
        if (listFlag && finishList() != 0)
            writeFailed = true;
        if (objFlag && assemblyStopped()) {
            // Half a program must not load as if it were the whole one.
            closeFile(objFile);
            std::remove(objName.c_str());
        } else if (objFlag && finishObj() != 0) {
            writeFailed = true;
        }
        if (writeFailed)
            reportFailure("ERROR: Unable to write the listing or S-Record file\n");
        clearSymbols();
        std::remove(tempPath.c_str());
        return (listFailed || objFailed || readFailed || writeFailed) ? 0x400 : 0;
    } catch (...) {
        closeFile(inFile);
        closeFile(tmpFile);
        closeFile(listFile);
        closeFile(objFile);
        try {
            clearSymbols();
            if (!tempPath.empty())
                std::remove(tempPath.c_str());
        } catch (...) {
        }
        exceptionReport("assembleFile");
        return 0;
    }
}

int processFile() {
    try {
        showEqual = false;
        pass2 = false;
        macroNestLevel = 0;
        startAddress = 0;
        stopCode = 0;
        pass1Code = 0;
        pass1StopAt = 0;
        boundsReported = 0;
        resetSentMessages();
        for (pass = 0; pass < 2; pass++) {
            labelNum = 0;
            macroExpansions = 0;
            linesAssembled = 0;
            linesUnchecked = 0;
            locAtCheck = 0;
            stcLabelI = 0;
            stcLabelW = 0x10000000;
            stcLabelF = 0x20000000;
            stcLabelR = 0x30000000;
            stcLabelD = 0x40000000;
            loc = 0;
            for (int32_t& s : sectionLoc)
                s = 0;
            sectI = 0;
            offsetMode = false;
            lineNum = 1;
            lineNumL68 = 1;
            endFlag = false;
            warningCount = 0;
            errorCount = 0;
            skipCond = false;
            nestLevel = 0;
            stcStack.clear();
            dbStack.clear();
            lineIdent[0] = '\0';
            sourceLinesRead = 0;
            skipByteOrderMark(inFile);

            while (!endFlag && !assemblyStopped() && readSourceLine(line, MAXLINE, inFile) != nullptr) {
                int code = 0;
                continuation = false;
                endmFlag = false;
                skipList = false;
                printCond = false;
                assemble(line, &code);
                lineNum++;
            }
            if (std::ferror(inFile))
                sourceReadFailed = true;
            if (pass == 0) {
                // The listing, written in pass 2, may take what all the lines read allow.
                listingBound = listingBoundFor(sourceSize, sourceLinesRead);
                pass2 = true;
                pass1Code = stopCode;
                pass1Line = stopLine;
                pass1StopAt = stopCode != 0 ? stopAt : 0;
                stopCode = 0;
            } else if (pass1Code != 0 && !(boundsReported & boundBit(pass1Code))) {
                lineNum = pass1Line;
                stopAssembly(pass1Code);
                reportLineCode(pass1Code);
            } else if (!endFlag && !assemblyStopped()) {
                warningCount++;
                printError(listFlag ? listFile : nullptr, W_END_MISSING, lineNum);
            }
            std::rewind(inFile);
        }
    } catch (...) {
        exceptionReport("processFile");
    }
    return 0;
}

int assemble(char* text, int* errorPtr) {
    if (assemblyStopped())
        return 0;
    // Pass 2 goes no further than pass 1 went; it reports pass 1's bound at
    // its end unless it met that bound on a line of its own.
    if (++linesAssembled > pass1StopAt && pass1StopAt != 0 && pass2) {
        stopAssembly(pass1Code);
        return 0;
    }
    if (linesAssembled > MIN_LINE_BOUND + LINES_PER_SOURCE_LINE * sourceLinesRead) {
        stopAssembly(E_TOO_MANY_LINES);
        if (pass2)
            reportLineCode(E_TOO_MANY_LINES);
        return 0;
    }
    // Only the line just read can be too long; the lines this one makes are not.
    bool tooLong = lineTooLong;
    lineTooLong = false;
    try {
        if (pass2 && listFlag)
            listLoc();

        char capLine[MAXLINE];
        copyLine(capLine, text);
        strcap(capLine, capLine);
        char* first = skipSpace(capLine);
        if (*first == '*' || *first == ';') {
            // Lines of an expansion that is not listed stay out of the listing.
            if (pass2 && listFlag && !skipList)
                listLine(text, lineIdent);
            return 0;
        }

        // The operation word tells an engine word (none is longer than
        // five characters); only those lines are split into tokens.
        char op[8];
        operationWord(capLine, op, sizeof op);
        CondKind kind = C_NONE;
        EngineWord word = engineWord(op, &kind);
        if (tooLong && !skipCond) {
            raiseError(errorPtr, E_LINE_TOO_LONG);
        } else if (word != W_OTHER) {
            tokenize(capLine, LINE_DELIMITERS, token, tokens);
            engineKeyword(word, kind, errorPtr);
        } else if (!skipCond) {
            createCode(capLine, errorPtr);
        }

        if (pass2) {
            int code = *errorPtr;
            reportLineCode(code);
            if (listFlag && !((skipCond || skipList) && !printCond && code <= 0x100)) {
                if (printCond)
                    listCond(skipCond);
                listLine(text, lineIdent);
            }
            checkOutputBounds();
        }
    } catch (...) {
        exceptionOnLine("assemble", errorPtr);
    }
    return 0;
}

namespace {

// A label that stood alone on its line at an odd location, in pass 1. Code or
// word data that comes next (only blank and comment lines between) moves it to
// the even address it is placed at; any other line leaves it.
struct LoneLabel {
    std::string name;
    int32_t at;   // the location it was defined with
    int depth;    // the createCode nesting of its line, 1 for a line of the source
};
std::vector<LoneLabel> loneLabels;   // lone labels waiting for the next line
int codeDepth = 0;                   // createCode calls running (macro calls and INCLUDE nest lines)

// Forgets the lone labels of lines at depth or deeper.
void dropLoneLabels(int depth) {
    while (!loneLabels.empty() && loneLabels.back().depth >= depth)
        loneLabels.pop_back();
}

void endLoneLabels() {
    dropLoneLabels(codeDepth + 1);
}

// Defines a label that stands alone. In pass 2 one that pass 1 moved up to
// the code after it takes that address now, so that its line lists it and
// the passes agree.
void defineLoneLabel(const char* label, int* errorPtr) {
    if (pass2 && (loc & 1)) {
        int code = 0;
        symbolEntry* e = lookup(label, 0, &code);
        if (e != nullptr && code == 0 && (e->flags & SYM_ALIGNED) && !(e->flags & SYM_PASS2) &&
            static_cast<uint32_t>(e->value) == static_cast<uint32_t>(loc) + 1) {
            advanceLoc(1);
            if (listFlag)
                listLoc();
        }
    }
    int32_t at = loc;
    define(label, at, pass2, true, errorPtr);
    if (!pass2 && (at & 1) && *errorPtr < 0x300)
        loneLabels.push_back({label, at, codeDepth + 1});
}

// Counts the createCode calls running.
struct CodeDepth {
    CodeDepth() { codeDepth++; }
    ~CodeDepth() {
        dropLoneLabels(codeDepth);
        codeDepth--;
    }
    CodeDepth(const CodeDepth&) = delete;
    CodeDepth& operator=(const CodeDepth&) = delete;
};

}  // namespace

void defineCallLabel(const char* label, int* errorPtr) {
    // The lines that wait for the call's line wait for its expansion's first.
    for (LoneLabel& l : loneLabels)
        if (l.depth == codeDepth)
            l.depth = codeDepth + 1;
    if (label[0] != '\0')
        defineLoneLabel(label, errorPtr);
}

bool alignLocation() {
    bool raised = (loc & 1) != 0;
    if (raised)
        advanceLoc(1);
    if (raised && !pass2) {
        for (const LoneLabel& l : loneLabels) {
            if (l.depth != codeDepth || static_cast<uint32_t>(l.at) + 1 != static_cast<uint32_t>(loc))
                continue;
            int code = 0;
            symbolEntry* e = lookup(l.name.c_str(), 0, &code);
            if (e != nullptr && code == 0 && e->value == l.at && !(e->flags & (SYM_SET | SYM_REG | SYM_MACRO))) {
                e->value = loc;
                e->flags |= SYM_ALIGNED;
            }
        }
    }
    dropLoneLabels(codeDepth);
    return raised;
}

int createCode(char* capLine, int* errorPtr) {
    char* p = skipSpace(capLine);
    if (*p == '\0' || *p == '*' || *p == ';')
        return 0;

    // Label field.
    char label[SIGCHARS + 1];
    int length = 0;
    char* q = p;
    do {
        if (length < SIGCHARS)
            label[length++] = *q;
        q++;
    } while (labelChar(*q));
    label[length] = '\0';
    bool hasLabel = false;
    if (*q == ':') {
        hasLabel = true;
        q++;
    } else if (p == capLine && endsWord(*q)) {
        hasLabel = true;
    }
    if (hasLabel) {
        p = skipSpace(q);
        if (*p == '\0' || *p == '*' || *p == ';') {
            defineLoneLabel(label, errorPtr);
            return 0;
        }
    } else {
        label[0] = '\0';
    }
    // From here on the line ends what lone labels before it wait for.
    CodeDepth depth;

    // Operation word.
    const instruction* inst = nullptr;
    char size = 0;
    p = instLookup(p, &inst, &size, errorPtr);
    if (p == nullptr || inst == nullptr || *errorPtr > 0x400)
        return 0;
    p = skipSpace(p);

    if (!inst->parseFlag) {
        inst->exec(size, hasLabel ? label : empty, p, errorPtr);
        return 0;
    }

    // Machine instruction: even address, label, operand forms.
    if (alignLocation() && pass2 && listFlag)
        listLoc();
    if (hasLabel)
        define(label, loc, pass2, true, errorPtr);
    if (*errorPtr > 0x400)
        return 0;

    opDescriptor source{};
    opDescriptor dest{};
    bool sourceParsed = false;
    bool destParsed = false;
    char* afterSource = p;
    for (int i = 0; i < inst->flavorCount; i++) {
        const flavor* f = &inst->flavorPtr[i];
        if (!sourceParsed && f->source != 0) {
            char* r = opParse(p, &source, errorPtr);
            if (r == nullptr || *errorPtr > 0x400)
                return 0;
            sourceParsed = true;
            if (isBitFieldRow(f) && *skipSpace(r) != ',') {
                r = fieldParse(skipSpace(r), &source, errorPtr);
                if (*errorPtr > 0x400)
                    return 0;
            }
            afterSource = r;
        }
        if (!destParsed && f->dest != 0) {
            char* r = skipSpace(afterSource);
            if (*r != ',') {
                raiseError(errorPtr, E_COMMA_EXPECTED);
                return 0;
            }
            r = opParse(skipSpace(r + 1), &dest, errorPtr);
            if (r == nullptr || *errorPtr > 0x400)
                return 0;
            destParsed = true;
            if (isBitFieldRow(f) && f->source == DnDirect) {
                r = skipSpace(r);
                if (*r != '{') {
                    raiseError(errorPtr, E_BITFIELD);
                    return 0;
                }
                r = fieldParse(r, &dest, errorPtr);
                if (*errorPtr > 0x400)
                    return 0;
            }
            if (!endsWord(*r)) {
                raiseError(errorPtr, E_SYNTAX);
                return 0;
            }
        }

        bool take = false;
        if (f->source == 0) {
            take = true;
        } else if (f->dest == 0) {
            if (source.mode & f->source) {
                if (*afterSource != '{' && !endsWord(*afterSource)) {
                    raiseError(errorPtr, E_SYNTAX);
                    return 0;
                }
                take = true;
            }
        } else {
            take = (source.mode & f->source) && (dest.mode & f->dest);
        }
        if (take) {
            int mask = pickMask(size, f, errorPtr);
            f->exec(mask, size, &source, &dest, errorPtr);
            return 0;
        }
    }
    raiseError(errorPtr, E_INV_ADDR_MODE);
    return 0;
}

int pickMask(int size, const flavor* flavorPtr, int* errorPtr) {
    if (size != 0 && !(size & flavorPtr->sizes)) {
        raiseError(errorPtr, E_INV_SIZE_CODE);
        return flavorPtr->wordmask;
    }
    if (size == SZ_BYTE || size == SZ_SHORT)
        return flavorPtr->bytemask;
    if (size == SZ_LONG)
        return flavorPtr->longmask;
    return flavorPtr->wordmask;
}

namespace {

// One half of a bit-field specification: a data register ("D0"-"D7") or a
// known value. regBit marks the register form; the value lands at shift.
char* fieldPart(char* p, int regBit, int shift, bool width, int32_t* field, int* errorPtr, bool* failed) {
    p = skipSpace(p);
    if (*p == 'D' && p[1] >= '0' && p[1] <= '7') {
        *field |= regBit | ((p[1] - '0') << shift);
        return p + 2;
    }
    if (*p == '#')
        p++;
    int32_t value = 0;
    bool known = false;
    char* r = eval(p, &value, &known, errorPtr);
    if (r == nullptr || *errorPtr > 0x400) {
        *failed = true;
        return r == nullptr ? p : r;
    }
    if (!known) {
        raiseError(errorPtr, E_INV_FORWARD_REF);
        *failed = true;
        return r;
    }
    uint32_t v = static_cast<uint32_t>(value);
    if (width ? (v < 1 || v > 32) : v > 31) {
        raiseError(errorPtr, E_BITFIELD);
        *failed = true;
        return r;
    }
    *field |= static_cast<int32_t>((v & 31) << shift);
    return r;
}

}  // namespace

char* fieldParse(char* p, opDescriptor* d, int* errorPtr) {
    d->field = 0;
    if (*p != '{') {
        raiseError(errorPtr, E_BITFIELD);
        return p;
    }
    bool failed = false;
    p = fieldPart(p + 1, 0x800, 6, false, &d->field, errorPtr, &failed);
    if (failed)
        return p;
    p = skipSpace(p);
    if (*p != ':') {
        raiseError(errorPtr, E_BITFIELD);
        return p;
    }
    p = fieldPart(p + 1, 0x20, 0, true, &d->field, errorPtr, &failed);
    if (failed)
        return p;
    if (*p != '}') {
        raiseError(errorPtr, E_BITFIELD);
        return p;
    }
    return p + 1;
}

int tokenize(char* instr, const char* delim, char** tokenArray, char* store) {
    std::fill_n(tokenArray, MAXTOKENS, static_cast<char*>(empty));
    const Delimiters delimiters(delim);
    int index = isWhite(*instr) ? 1 : 0;
    int made = 0;
    const char* p = instr;
    char* t = store;
    char* storeEnd = store + TOKENCHARS;
    while (*p != '\0' && index < MAXTOKENS && storeEnd - t >= 2) {
        p = skipBlanks(p);
        if (*p == '\0')
            break;
        tokenArray[index] = t;
        const char* text;
        size_t length;
        const char* stop = scanToken(p, delimiters, &text, &length);
        // A token longer than the store has room for is cut there, and
        // ends the tokens.
        size_t room = static_cast<size_t>(storeEnd - t) - 1;
        if (length > room) {
            length = room;
            stop = text + room;
        }
        std::memcpy(t, text, length);
        t += length;
        *t++ = '\0';
        p = stop;
        index++;
        made++;
        if (delimiters.has(*p) && *p != '.')
            p++;
        p = skipBlanks(p);
    }
    return made;
}

int strcap(char* d, const char* s) {
    bool capitalise = true;
    for (;; ++s, ++d) {
        char c = *s;
        if (capitalise && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        *d = c;
        if (c == '\0')
            break;
        if (c == '\'')
            capitalise = !capitalise;
    }
    return 0;
}

void copyLine(char* to, const char* from) {
    size_t n = std::strlen(from);
    if (n > MAXLINE - 1)
        n = MAXLINE - 1;
    std::memcpy(to, from, n);
    to[n] = '\0';
}

char* skipSpace(char* p) {
    while (isWhite(*p))
        p++;
    return p;
}
