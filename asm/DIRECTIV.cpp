// Directives: location and sections, start address, constants, data and
// reserved blocks, options, included source and binary files, user errors.
#include "DIRECTIV.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "ASSEMBLE.h"
#include "CODEGEN.h"
#include "PROTO.h"

namespace {

// Deepest nesting of INCLUDE files.
constexpr int MAX_INCLUDE_DEPTH = 16;

int includeDepth = 0;                   // INCLUDE files being read right now
FILE* includers[MAX_INCLUDE_DEPTH];     // includers[i]: the file whose INCLUDE opened level i + 1 (the source at 0)
std::string includerFolders[MAX_INCLUDE_DEPTH];  // includerFolders[i]: the folder of includers[i]
std::string inFolder;                   // folder of the file being read, with its final "/" ("" when not known)

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Refreshes the listing's location field (pass 2 only); equal gives the "="
// form of DC and DCB.
void refreshLoc(bool equal) {
    if (!(pass2 && listFlag))
        return;
    showEqual = equal;
    listLoc();
    showEqual = false;
}

// Writes one unit of data in pass 2 and counts it in both passes.
void emitUnit(int32_t value, int bytes) {
    if (pass2)
        output(value, bytes);
    advanceLoc(bytes);
}

// Bytes per unit of DC, DCB and DS: none and .W are words, .S is refused.
int unitBytes(int size, int* errorPtr) {
    switch (size) {
    case SZ_BYTE: return 1;
    case SZ_LONG: return 4;
    case SZ_SHORT: raiseError(errorPtr, E_INV_SIZE_CODE); return 2;
    default: return 2;
    }
}

// A byte value takes -128 to 255, a word value -32768 to 65535; a long
// value any.
void checkUnit(int32_t value, int bytes, int* errorPtr) {
    if (bytes == 1 && (value < -128 || value > 255))
        raiseError(errorPtr, E_INV_8_BIT_DATA);
    else if (bytes == 2 && (value < -32768 || value > 65535))
        raiseError(errorPtr, E_INV_16_BIT_DATA);
}

// Word and long data start at an even address. Returns true when loc moved.
bool alignFor(int bytes) {
    return bytes > 1 && alignLocation();
}

// Evaluates an operand that must be known now. Returns the position after
// it, or null when the directive must stop (the code is already raised).
char* knownValue(char* p, int32_t* value, int* errorPtr) {
    int code = 0;
    bool known = false;
    char* r = eval(p, value, &known, &code);
    raiseError(errorPtr, code);
    if (r == nullptr)
        return nullptr;
    if (!known) {
        raiseError(errorPtr, E_INV_FORWARD_REF);
        return nullptr;
    }
    if (code >= 0x300)
        return nullptr;
    return r;
}

// Only a blank or the end may follow an operand.
bool trailingOk(const char* r, int* errorPtr) {
    if (endsField(*r))
        return true;
    raiseError(errorPtr, E_SYNTAX);
    return false;
}

// An odd origin or start address moves up to the next even address; one
// that cannot move without leaving the 32-bit range is refused.
bool evenAddress(int32_t* value, int* errorPtr) {
    if (!(*value & 1))
        return true;
    raiseError(errorPtr, W_ODD_ADDRESS);
    if (static_cast<uint32_t>(*value) == 0xFFFFFFFFu) {
        raiseError(errorPtr, E_INV_LENGTH);
        return false;
    }
    *value = static_cast<int32_t>(static_cast<uint32_t>(*value) + 1);
    return true;
}

// Directives that take no size suffix and need an operand: a suffix is
// refused and they carry on; without an operand they do nothing more.
bool operandGiven(int size, const char* op, int* errorPtr) {
    if (size != SZ_NONE)
        raiseError(errorPtr, E_INV_SIZE_CODE);
    if (*op == '\0') {
        raiseError(errorPtr, E_SYNTAX);
        return false;
    }
    return true;
}

// Leaves OFFSET mode, restoring the location counter saved when it began.
void endOffset() {
    if (offsetMode) {
        loc = locOffset;
        offsetMode = false;
    }
}

// Lists a line written by a directive itself, with the current location.
void listOwnLine(const char* text) {
    if (!(pass2 && listFlag))
        return;
    listLoc();
    continuation = false;
    listLine(text, empty);
}

void stripTrailingWhite(std::string& s) {
    while (!s.empty() && isWhite(s.back()))
        s.pop_back();
}

// The real folder of an opened file (links resolved), with its final "/",
// or "" when it is not known.
std::string folderOf(const char* path) {
    char* real = realpath(path, nullptr);
    if (real == nullptr)
        return "";
    std::string full = real;
    std::free(real);
    size_t slash = full.rfind('/');
    return slash == std::string::npos ? "" : full.substr(0, slash + 1);
}

// A relative name is taken from the including source's folder.
std::string resolveName(const std::string& name) {
    if (name.empty() || name[0] == '/')
        return name;
    return inFolder + name;
}

// Size of a regular file, or -1 for anything else (a device or a pipe could
// block or never end).
int64_t regularFileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

// True when the open file other is the file st describes.
bool sameFile(FILE* other, const struct stat& st) {
    struct stat own;
    return other != nullptr && fstat(fileno(other), &own) == 0 && own.st_dev == st.st_dev &&
           own.st_ino == st.st_ino;
}

// An opened INCLUDE file that must not be read: one the assembler is writing
// (it grows with every line read from it) or one already being read up the
// INCLUDE chain (a file that includes itself).
bool refusedInclude(FILE* f) {
    struct stat st;
    if (fstat(fileno(f), &st) != 0)
        return true;
    for (FILE* own : {listFile, objFile, binFile, tmpFile, inFile})
        if (sameFile(own, st))
            return true;
    for (int i = 0; i < includeDepth; i++)
        if (sameFile(includers[i], st))
            return true;
    return false;
}

// The INCLUDE name: quoted (blanks allowed) or up to the first space.
std::string includeName(const char* op) {
    const char* p = rawTail(op);
    while (*p == ' ' || *p == '\t')
        p++;
    std::string name;
    if (*p == '"' || *p == '\'') {
        char quote = *p++;
        while (*p != '\0' && *p != quote)
            name += *p++;
    } else {
        while (*p != '\0' && *p != ' ')
            name += *p++;
    }
    stripTrailingWhite(name);
    return name;
}

// The INCBIN name: the whole field without its quotes.
std::string incbinName(const char* op) {
    std::string name;
    for (const char* p = rawTail(op); *p != '\0'; p++)
        if (*p != '\'' && *p != '"')
            name += *p;
    stripTrailingWhite(name);
    return name;
}

// What INCLUDE and INCBIN do before they open their file: a size suffix or
// an empty operand ends the directive, else the label is defined and, in
// pass 2, the line is listed now. Returns false when nothing more is done.
bool startFileDirective(int size, const char* label, const char* op, int* errorPtr) {
    if (size != SZ_NONE) {
        raiseError(errorPtr, E_INV_SIZE_CODE);
        return false;
    }
    if (*op == '\0') {
        raiseError(errorPtr, E_FILE_ERROR);
        return false;
    }
    defineLabel(label, loc, errorPtr);
    return true;
}

// Lists the directive's line once its file is open; the line engine, which
// lists a failed one below its message, then leaves it out.
void listFileDirective() {
    if (pass2 && listFlag)
        listLine(line, empty);
    skipList = true;
}

// Reads an included file while it is the current input; restores the
// including file's input, line text and line number on every way out.
class IncludeScope {
public:
    IncludeScope(FILE* file, const std::string& path) : file_(file), lineNum_(lineNum) {
        std::memcpy(savedLine_, line, sizeof savedLine_);
        includerFolders[includeDepth] = inFolder;
        includers[includeDepth++] = inFile;
        inFile = file;
        inFolder = folderOf(path.c_str());
    }
    ~IncludeScope() {
        std::fclose(file_);
        inFile = includers[includeDepth - 1];
        inFolder = includerFolders[includeDepth - 1];
        std::memcpy(line, savedLine_, sizeof savedLine_);
        lineNum = lineNum_;
        includeDepth--;
    }
    IncludeScope(const IncludeScope&) = delete;
    IncludeScope& operator=(const IncludeScope&) = delete;

private:
    FILE* file_;
    int lineNum_;
    char savedLine_[MAXLINE];
};

}  // namespace

void setSourceFolder(const char* fileName) {
    inFolder = folderOf(fileName);
}

bool endsField(char c) {
    return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void defineLabel(const char* label, int32_t value, int* errorPtr) {
    if (label[0] != '\0')
        define(label, value, pass2, true, errorPtr);
}

const char* rawTail(const char* capText) {
    size_t whole = std::strlen(line);
    size_t tail = std::strlen(capText);
    if (tail > whole)
        return capText;
    const char* raw = line + (whole - tail);
    for (size_t i = 0; i < tail; i++)
        if (std::toupper(static_cast<unsigned char>(raw[i])) != std::toupper(static_cast<unsigned char>(capText[i])))
            return capText;
    return raw;
}

int includeLevel() {
    return includeDepth;
}

bool blockFits(int64_t bytes) {
    return bytes == 0 || static_cast<int64_t>(static_cast<uint32_t>(loc)) + bytes <= MAX_BLOCK_END;
}

int org(int size, char* label, char* op, int* errorPtr) {
    if (!operandGiven(size, op, errorPtr))
        return 0;
    endOffset();
    int32_t value = 0;
    char* r = knownValue(op, &value, errorPtr);
    if (r == nullptr || !trailingOk(r, errorPtr) || !evenAddress(&value, errorPtr))
        return 0;
    loc = value;
    defineLabel(label, loc, errorPtr);
    refreshLoc(false);
    return 0;
}

int section(int size, char* label, char* op, int* errorPtr) {
    if (size != SZ_NONE)
        raiseError(errorPtr, E_INV_SIZE_CODE);
    endOffset();
    if (*op != '\0') {
        int code = 0;
        int32_t value = 0;
        bool known = false;
        char* r = eval(op, &value, &known, &code);
        raiseError(errorPtr, code);
        bool usable = true;
        if (r == nullptr) {
            raiseError(errorPtr, E_SYNTAX);
            usable = false;
        } else {
            if (!known) {
                raiseError(errorPtr, E_INV_FORWARD_REF);
                usable = false;
            }
            if (code >= 0x300) {
                raiseError(errorPtr, E_SYNTAX);
                usable = false;
            }
        }
        if (usable) {
            if (value < 0 || value > 15) {
                raiseError(errorPtr, E_SYNTAX);
                return 0;
            }
            sectionLoc[sectI] = loc;
            loc = sectionLoc[value];
            sectI = value;
            refreshLoc(false);
        }
    } else if (label[0] == '\0') {
        raiseError(errorPtr, E_LABEL_REQUIRED);
    }
    defineLabel(label, sectI, errorPtr);
    return 0;
}

int offset(int size, char* label, char* op, int* errorPtr) {
    if (!operandGiven(size, op, errorPtr))
        return 0;
    if (label[0] != '\0')
        raiseError(errorPtr, E_LABEL_NOT_ALLOWED);
    int32_t value = 0;
    char* r = knownValue(op, &value, errorPtr);
    if (r == nullptr || !trailingOk(r, errorPtr))
        return 0;
    if (!offsetMode) {
        locOffset = loc;
        offsetMode = true;
    }
    loc = value;
    refreshLoc(false);
    return 0;
}

int funct_end(int size, char* label, char* op, int* errorPtr) {
    if (size != SZ_NONE)
        raiseError(errorPtr, E_INV_SIZE_CODE);
    endFlag = true;
    if (*op == '\0') {
        startAddress = 0x1000;
        raiseError(errorPtr, W_ADDRESS_MISSING);
        return 0;
    }
    if (label[0] != '\0')
        raiseError(errorPtr, E_LABEL_NOT_ALLOWED);
    int32_t value = 0;
    char* r = knownValue(op, &value, errorPtr);
    if (r == nullptr || !trailingOk(r, errorPtr) || !evenAddress(&value, errorPtr))
        return 0;
    startAddress = static_cast<uint32_t>(value);
    return 0;
}

int equ(int size, char* label, char* op, int* errorPtr) {
    if (!operandGiven(size, op, errorPtr))
        return 0;
    int32_t value = 0;
    char* r = knownValue(op, &value, errorPtr);
    if (r == nullptr || !trailingOk(r, errorPtr))
        return 0;
    if (label[0] == '\0') {
        raiseError(errorPtr, E_LABEL_REQUIRED);
        return 0;
    }
    define(label, value, pass2, true, errorPtr);
    if (pass2 && listFlag && *errorPtr < 0x200) {
        size_t room = sizeof listData - static_cast<size_t>(listPtr - listData);
        listPtr += std::snprintf(listPtr, room, "=%08X ", static_cast<uint32_t>(value));
    }
    return 0;
}

int set(int size, char* label, char* op, int* errorPtr) {
    if (!operandGiven(size, op, errorPtr))
        return 0;
    int code = 0;
    int32_t value = 0;
    bool known = false;
    char* r = eval(op, &value, &known, &code);
    raiseError(errorPtr, code);
    if (r == nullptr || code >= 0x300 || !trailingOk(r, errorPtr))
        return 0;
    if (label[0] == '\0') {
        raiseError(errorPtr, E_LABEL_REQUIRED);
        return 0;
    }
    int own = 0;
    symbolEntry* e = define(label, value, pass2, false, &own);
    if (e != nullptr) {
        e->flags |= SYM_SET;
        e->value = value;
    }
    if (pass2 && listFlag) {
        size_t room = sizeof listData - static_cast<size_t>(listPtr - listData);
        listPtr += std::snprintf(listPtr, room, "=%08X ", static_cast<uint32_t>(value));
    }
    return 0;
}

int dc(int size, char* label, char* op, int* errorPtr) {
    int bytes = unitBytes(size, errorPtr);
    alignFor(bytes);
    refreshLoc(true);
    defineLabel(label, loc, errorPtr);
    if (*op == '\0') {
        raiseError(errorPtr, E_SYNTAX);
        return 0;
    }
    char* p = op;
    for (;;) {
        bool isString = false;
        char* close = nullptr;
        if (*p == '\'') {
            // A string when its closing quote is followed by a blank or a comma.
            char* q = p + 1;
            while (*q != '\0' && *q != '\n' && !(*q == '\'' && q[1] != '\''))
                q += (*q == '\'') ? 2 : 1;
            if (*q != '\'') {
                raiseError(errorPtr, E_SYNTAX);   // not closed on this line
                return 0;
            }
            close = q;
            isString = endsField(q[1]) || q[1] == ',';
        }
        if (isString) {
            uint32_t unit = 0;
            int filled = 0;
            for (char* q = p + 1; q < close; q++) {
                if (*q == '\'')
                    q++;   // a doubled quote stands for one
                unit = (unit << 8) | static_cast<unsigned char>(*q);
                if (++filled == bytes) {
                    emitUnit(static_cast<int32_t>(unit), bytes);
                    unit = 0;
                    filled = 0;
                }
            }
            if (filled > 0) {
                unit <<= 8 * (bytes - filled);
                emitUnit(static_cast<int32_t>(unit), bytes);
            }
            p = close + 1;
        } else {
            p = skipSpace(p);
            int32_t value = 0;
            bool known = false;
            p = eval(p, &value, &known, errorPtr);
            if (p == nullptr || *errorPtr > 0x400)
                return 0;
            checkUnit(value, bytes, errorPtr);
            emitUnit(value, bytes);
        }
        while (*p == ' ' || *p == '\t')
            p++;
        if (*p != ',')
            return 0;
        p++;
    }
}

int dcb(int size, char* label, char* op, int* errorPtr) {
    int bytes = unitBytes(size, errorPtr);
    alignFor(bytes);
    refreshLoc(true);
    defineLabel(label, loc, errorPtr);
    int32_t count = 0;
    char* r = knownValue(op, &count, errorPtr);
    if (r == nullptr)
        return 0;
    if (*r != ',') {
        raiseError(errorPtr, E_SYNTAX);
        return 0;
    }
    int64_t total = static_cast<int64_t>(count) * bytes;
    if (count < 0 || !blockFits(total)) {
        raiseError(errorPtr, E_INV_LENGTH);
        return 0;
    }
    int32_t value = 0;
    bool known = false;
    r = eval(skipSpace(r + 1), &value, &known, errorPtr);
    if (r == nullptr || *errorPtr >= 0x400 || !trailingOk(r, errorPtr))
        return 0;
    checkUnit(value, bytes, errorPtr);
    if (pass2) {
        bool cex = CEXflag;
        CEXflag = false;
        for (int32_t i = 0; i < count; i++)
            emitUnit(value, bytes);
        CEXflag = cex;
    } else {
        advanceLoc(static_cast<int>(total));
    }
    return 0;
}

int ds(int size, char* label, char* op, int* errorPtr) {
    int bytes = unitBytes(size, errorPtr);
    if (alignFor(bytes))
        refreshLoc(false);
    defineLabel(label, loc, errorPtr);
    int32_t count = 0;
    char* r = knownValue(op, &count, errorPtr);
    if (r == nullptr || !trailingOk(r, errorPtr))
        return 0;
    int64_t total = static_cast<int64_t>(count) * bytes;
    if (count < 0 || !blockFits(total)) {
        raiseError(errorPtr, E_INV_LENGTH);
        return 0;
    }
    advanceLoc(static_cast<int>(total));
    return 0;
}

int opt(int size, char* label, char* op, int* errorPtr) {
    if (!operandGiven(size, op, errorPtr))
        return 0;
    if (label[0] != '\0')
        raiseError(errorPtr, E_LABEL_NOT_ALLOWED);

    // Option words and the flag each sets; rows in no particular order.
    struct optionRow {
        const char* word;
        bool* flag;
        bool value;
    };
    static const optionRow options[] = {
        {"CRE", &CREflag, true}, {"MEX", &MEXflag, true},  {"NOMEX", &MEXflag, false},
        {"SEX", &SEXflag, true}, {"NOSEX", &SEXflag, false}, {"WAR", &WARflag, true},
        {"NOWAR", &WARflag, false}, {"CEX", &CEXflag, true}, {"NOCEX", &CEXflag, false},
        {"BIT", &BITflag, true},
    };

    char* p = op;
    for (;;) {
        char word[9];
        int n = 0;
        for (; std::isalnum(static_cast<unsigned char>(*p)); p++)
            if (n < 8)
                word[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        word[n] = '\0';
        const optionRow* found = nullptr;
        for (const optionRow& row : options)
            if (std::strcmp(word, row.word) == 0)
                found = &row;
        if (found == nullptr) {
            raiseError(errorPtr, E_SYNTAX);
        } else {
            *found->flag = found->value;
            if (found->flag == &BITflag && pass2 && listFlag)
                listLine("*[Runvex]bitfield\n", empty);
        }
        while (*p == ' ' || *p == '\t')
            p++;
        if (*p != ',')
            return 0;
        p++;
        while (*p == ' ' || *p == '\t')
            p++;
    }
}

int include(int size, char* label, char* op, int* errorPtr) {
    try {
        if (!startFileDirective(size, label, op, errorPtr))
            return 0;
        std::string path = resolveName(includeName(op));
        FILE* f = nullptr;
        int64_t length = regularFileSize(path);
        if (includeDepth < MAX_INCLUDE_DEPTH && length >= 0)
            f = std::fopen(path.c_str(), "r");
        if (f != nullptr && refusedInclude(f)) {
            std::fclose(f);
            f = nullptr;
        }
        if (f == nullptr) {
            raiseError(errorPtr, E_FILE_ERROR);
            return 0;
        }
        listFileDirective();
        {
            IncludeScope scope(f, path);
            skipByteOrderMark(inFile);
            while (!endFlag && readSourceLine(line, MAXLINE, inFile) != nullptr) {
                if (line[0] == '*' || (line[0] != '\0' && line[1] == '~'))
                    continue;
                int code = 0;
                skipList = false;
                continuation = false;
                printCond = false;
                assemble(line, &code);
            }
        }
        listOwnLine("-------------------- end include --------------------\n");
        skipList = true;
        printCond = false;
        continuation = false;
    } catch (...) {
        exceptionReport("include");
    }
    return 0;
}

int incbin(int size, char* label, char* op, int* errorPtr) {
    try {
        if (!startFileDirective(size, label, op, errorPtr))
            return 0;
        std::string path = resolveName(incbinName(op));
        int64_t length = regularFileSize(path);
        std::unique_ptr<FILE, int (*)(FILE*)> file(length >= 0 ? std::fopen(path.c_str(), "rb") : nullptr,
                                                   std::fclose);
        if (file == nullptr) {
            raiseError(errorPtr, E_FILE_ERROR);
            return 0;
        }
        if (!blockFits(length)) {
            raiseError(errorPtr, E_INV_LENGTH);
            return 0;
        }
        listFileDirective();
        // Never more than the size seen above, so a growing file cannot
        // carry the location counter past its bound.
        unsigned char chunk[4096];
        int64_t left = length;
        while (left > 0) {
            size_t want = left < static_cast<int64_t>(sizeof chunk) ? static_cast<size_t>(left) : sizeof chunk;
            size_t got = std::fread(chunk, 1, want, file.get());
            if (got == 0)
                break;
            for (size_t i = 0; i < got; i++) {
                if (pass2 && objFlag)
                    outputObj(loc, chunk[i], 1);
                advanceLoc(1);
            }
            left -= static_cast<int64_t>(got);
        }
        skipList = true;
    } catch (...) {
        exceptionReport("incbin");
    }
    return 0;
}

int failError(int size, char* label, char* op, int* errorPtr) {
    if (size != SZ_NONE) {
        raiseError(errorPtr, E_INV_SIZE_CODE);
        return 0;
    }
    defineLabel(label, loc, errorPtr);
    if (*op == '\0') {
        std::snprintf(buffer, sizeof buffer, "%s", "ERROR: Unspecified user defined error. \n");
    } else {
        size_t n = std::strlen(op);
        if (n > 254)
            n = 254;
        std::memcpy(buffer, op, n);
        buffer[n] = '\0';
    }
    raiseError(errorPtr, E_FAIL);
    return 0;
}
