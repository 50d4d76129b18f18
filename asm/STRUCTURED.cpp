// Structured statements: IF/ELSE/ENDI, WHILE/ENDW, REPEAT/UNTIL, FOR/ENDF
// and DBLOOP/UNLESS, expanded into compare, branch and generated label lines
// that go back through the line engine one at a time. Both passes expand the
// same statements in the same order, so they generate the same labels.
#include <cstring>
#include <string>

#include "CODEGEN.h"
#include "PROTO.h"
#include "TEXTOUT.h"

namespace {

// Relational operator, then the branch taken when the condition is false,
// when it is true, and the same two for operands compared in swapped order.
// Rows in the order the operators are searched.
const char* const BccCodes[16][5] = {
    {"<GT>", "BLE", "BGT", "BGE", "BLT"}, {"<GE>", "BLT", "BGE", "BGT", "BLE"},
    {"<LT>", "BGE", "BLT", "BLE", "BGT"}, {"<LE>", "BGT", "BLE", "BLT", "BGE"},
    {"<EQ>", "BNE", "BEQ", "BNE", "BEQ"}, {"<NE>", "BEQ", "BNE", "BEQ", "BNE"},
    {"<HI>", "BLS", "BHI", "BHS", "BLO"}, {"<HS>", "BLO", "BHS", "BHI", "BLS"},
    {"<CC>", "BLO", "BCC", "BHI", "BLS"}, {"<LO>", "BHS", "BLO", "BLS", "BHI"},
    {"<CS>", "BHS", "BCS", "BLS", "BHI"}, {"<LS>", "BHI", "BLS", "BLO", "BHS"},
    {"<MI>", "BPL", "BMI", "BPL", "BMI"}, {"<PL>", "BMI", "BPL", "BMI", "BPL"},
    {"<VC>", "BVS", "BVC", "BVS", "BVC"}, {"<VS>", "BVC", "BVS", "BVC", "BVS"},
};

// Label kinds: the top four bits of a generated label number.
constexpr uint32_t KIND_IF = 0;
constexpr uint32_t KIND_WHILE = 1;
constexpr uint32_t KIND_FOR = 2;
constexpr uint32_t KIND_REPEAT = 3;
constexpr uint32_t KIND_DBLOOP = 4;

// Words read past the last one present stay within the array.
constexpr int WORDSLACK = 16;

// The words of the statement being expanded. Kept apart from the line
// engine's token array, which every generated line overwrites.
struct Statement {
    char* w[MAXTOKENS + WORDSLACK];
    char store[TOKENCHARS];
    int n = 2;          // first operand word
    char* last = empty; // branch-size word after THEN or DO
    int* errorPtr = nullptr;
};

bool same(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// A generated label's name: "." and the number in hex without leading
// zeros, in lower or upper case. Returns the end of the name, terminated.
char* labelName(char* out, uint32_t number, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    int n = hexLength(number);
    out[0] = '.';
    for (int i = n; i >= 1; i--) {
        out[i] = digits[number & 0xF];
        number >>= 4;
    }
    out[n + 1] = '\0';
    return out + n + 1;
}

std::string labelText(uint32_t number) {
    char text[12];
    return std::string(text, labelName(text, number, false));
}

uint32_t kindOf(uint32_t number) {
    return number >> 28;
}

bool isRegisterWord(const char* word) {
    return (word[0] == 'A' || word[0] == 'D') && word[1] >= '0' && word[1] <= '7';
}

// A generated label that pass 1 never defined belongs to a block that is
// never closed. The evaluator's code for it would abandon the referring line
// in pass 2 and shift every later address, so the block's error is raised on
// the statement instead, and the name entered without a value, so that the
// line is built as the forward reference it was in pass 1.
void checkClosed(uint32_t number, int* errorPtr) {
    if (!pass2)
        return;
    char name[12];
    labelName(name, number, true);
    int code = 0;
    if (lookup(name, 0, &code) != nullptr || code == E_EXCEPTION)
        return;
    code = 0;
    lookup(name, 1, &code);
    static const int expected[] = {E_ENDI_EXPECTED, E_ENDW_EXPECTED, E_ENDF_EXPECTED, E_REPEAT_EXPECTED};
    uint32_t kind = number >> 28;
    raiseError(errorPtr, kind < 4 ? expected[kind] : E_UNDEFINED);
}

// The text of a label that a generated line refers to.
std::string refer(uint32_t number, int* errorPtr) {
    checkClosed(number, errorPtr);
    return labelText(number);
}

void generate(const std::string& text) {
    assembleStc(text.c_str());
}

void generateLabel(uint32_t number) {
    generate(labelText(number) + "\n");
}

// ".S" / ".L" branch extent of a size word; "\t" without one. Any other
// letter raises 0x401 and gives the empty extent.
std::string extentOf(const char* word, int* errorPtr) {
    if (word[0] != '.')
        return "\t";
    if (word[1] == 'S')
        return ".S\t";
    if (word[1] == 'L')
        return ".L\t";
    raiseError(errorPtr, E_SYNTAX);
    return "";
}

// ".B" / ".W" / ".L" operation size of a size word; ".W" without one.
std::string sizeOf(const char* word, int* errorPtr) {
    if (word[0] != '.')
        return ".W\t";
    if (word[1] == 'B' || word[1] == 'W' || word[1] == 'L')
        return std::string(".") + word[1] + "\t";
    raiseError(errorPtr, E_SYNTAX);
    return "";
}

// Finds the word ending the condition list (THEN or DO) among words 3 to 11;
// its follower is the branch-size word. The words from the keyword on are
// blanked so that no word after the condition list (a comment) is read as
// part of it. Returns false when the keyword is missing.
bool findTerminator(Statement& s, const char* keyword) {
    for (int i = 3; i <= 11; i++) {
        if (same(s.w[i], keyword)) {
            s.last = s.w[i + 1][0] == '.' ? s.w[i + 1] : empty;
            for (int j = i; j < MAXTOKENS + WORDSLACK; j++)
                s.w[j] = empty;
            return true;
        }
    }
    s.last = empty;
    return false;
}

// Compiles one condition starting at word `at` and raises its code.
void condition(Statement& s, int at, uint32_t label) {
    int code = 0;
    outCmpBcc(&s.w[at], s.last, refer(label, s.errorPtr), code);
    if (code != 0)
        raiseError(s.errorPtr, code);
}

// Where a condition starting at word `at` (after an optional size word)
// is followed by its joining word.
int joinAfter(const Statement& s, int at) {
    if (s.w[at][0] == '.')
        at++;
    return s.w[at][0] == '<' ? at + 1 : at + 3;
}

enum Join { JOIN_NONE, JOIN_OR, JOIN_AND };

// The joining word after the first condition: its kind and the word where
// the second condition begins. The join stands right after the condition,
// at N+1 after an operator alone and at N+3 after two operands; a word at
// the other place belongs to the second condition.
Join findJoin(const Statement& s, int* second) {
    const int at = joinAfter(s, 2);
    *second = at + 1;
    if (same(s.w[at], "OR"))
        return JOIN_OR;
    if (same(s.w[at], "AND"))
        return JOIN_AND;
    return JOIN_NONE;
}

// Only two conditions are compiled; a third would be dropped and its OR
// would turn the second branch around, so it is refused.
void refuseThirdCondition(Statement& s, int second) {
    const char* word = s.w[joinAfter(s, second)];
    if (same(word, "AND") || same(word, "OR"))
        raiseError(s.errorPtr, E_SYNTAX);
}

// The closer rule: enough entries, else the closer's code and nothing done.
bool haveEntries(size_t needed, int* errorPtr, int code) {
    if (stcStack.size() >= needed)
        return true;
    raiseError(errorPtr, code);
    return false;
}

// Pops the closer's first entry and checks its kind.
uint32_t popKind(uint32_t kind, int* errorPtr, int code) {
    uint32_t number = stcStack.back();
    stcStack.pop_back();
    if (kindOf(number) != kind)
        raiseError(errorPtr, code);
    return number;
}

uint32_t popAny() {
    uint32_t number = stcStack.back();
    stcStack.pop_back();
    return number;
}

// The conditions of IF and WHILE, branching to the label `counter` holds
// when they fail. After OR the first branch, taken when its condition holds,
// goes to that label placed after the second condition, and the counter
// moves on to the label the second condition leaves by.
void joinedConditions(Statement& s, uint32_t& counter) {
    const uint32_t first = counter;
    condition(s, 2, first);
    int second = 0;
    Join join = findJoin(s, &second);
    if (join == JOIN_OR) {
        counter++;
        condition(s, second, counter);
        generateLabel(first);
    } else if (join == JOIN_AND) {
        condition(s, second, first);
    }
    if (join != JOIN_NONE)
        refuseThirdCondition(s, second);
}

void stcIf(Statement& s) {
    if (!findTerminator(s, "THEN"))
        raiseError(s.errorPtr, W_THEN_EXPECTED);
    joinedConditions(s, stcLabelI);
    stcStack.push_back(stcLabelI);
    stcLabelI++;
}

void stcElse(Statement& s) {
    if (!haveEntries(1, s.errorPtr, E_NO_IF))
        return;
    uint32_t target = popKind(KIND_IF, s.errorPtr, E_NO_IF);
    std::string extent = extentOf(s.w[2], s.errorPtr);
    const uint32_t end = stcLabelI;
    generate("\tBRA" + extent + refer(end, s.errorPtr) + "\n");
    stcStack.push_back(end);
    stcLabelI++;
    generateLabel(target);
}

void stcEndi(Statement& s) {
    if (!haveEntries(1, s.errorPtr, E_NO_IF))
        return;
    generateLabel(popKind(KIND_IF, s.errorPtr, E_NO_IF));
}

void stcWhile(Statement& s) {
    const uint32_t top = stcLabelW;
    generateLabel(top);
    stcStack.push_back(top);
    stcLabelW++;
    if (!findTerminator(s, "DO"))
        raiseError(s.errorPtr, W_DO_EXPECTED);
    if (!same(s.w[s.n], "<T>"))
        joinedConditions(s, stcLabelW);
    stcStack.push_back(stcLabelW);
    stcLabelW++;
}

// ENDW and ENDF: the loop's exit label over its top label; a branch back to
// the top, then the exit.
void closeLoop(Statement& s, uint32_t kind, int missing) {
    if (!haveEntries(2, s.errorPtr, missing))
        return;
    uint32_t exit = popKind(kind, s.errorPtr, missing);
    uint32_t top = popAny();
    generate("\tBRA\t" + refer(top, s.errorPtr) + "\n");
    generateLabel(exit);
}

void stcRepeat() {
    const uint32_t top = stcLabelR;
    generateLabel(top);
    stcStack.push_back(top);
    stcLabelR++;
}

void stcUntil(Statement& s) {
    if (!haveEntries(1, s.errorPtr, E_NO_REPEAT))
        return;
    const uint32_t top = popKind(KIND_REPEAT, s.errorPtr, E_NO_REPEAT);
    const uint32_t exit = stcLabelR;
    if (!findTerminator(s, "DO"))
        raiseError(s.errorPtr, W_DO_EXPECTED);
    int second = 0;
    Join join = findJoin(s, &second);
    if (join == JOIN_OR) {
        condition(s, 2, exit);
        condition(s, second, top);
        generateLabel(exit);
        stcLabelR++;
    } else {
        condition(s, 2, top);
        if (join == JOIN_AND)
            condition(s, second, top);
    }
    if (join != JOIN_NONE)
        refuseThirdCondition(s, second);
}

void stcFor(Statement& s) {
    if (!findTerminator(s, "DO"))
        raiseError(s.errorPtr, W_DO_EXPECTED);
    const std::string ext = extentOf(s.last, s.errorPtr);
    const std::string sz = sizeOf(s.w[2], s.errorPtr);
    const int n = s.n;
    const std::string var = s.w[n];
    const bool down = same(s.w[n + 3], "DOWNTO");
    const std::string step = same(s.w[n + 5], "BY") ? std::string(s.w[n + 6]) : std::string("#1");

    generate("\tMOVE" + sz + s.w[n + 2] + "," + var + "\n");
    const uint32_t top = stcLabelF;
    stcStack.push_back(top);
    stcLabelF++;
    const uint32_t test = stcLabelF;
    generate("\tBRA.S\t" + labelText(test) + "\n");
    generateLabel(top);
    generate(std::string(down ? "\tSUB" : "\tADD") + sz + step + "," + var + "\n");
    generateLabel(test);
    generate("\tCMP" + sz + s.w[n + 4] + "," + var + "\n");
    stcLabelF++;
    const uint32_t exit = stcLabelF;
    stcStack.push_back(exit);
    generate(std::string(down ? "\tBLT" : "\tBGT") + ext + refer(exit, s.errorPtr) + "\n");
    stcLabelF++;
}

void stcDbloop(Statement& s) {
    const char* reg = s.w[2];
    if (reg[0] != 'D')
        raiseError(s.errorPtr, E_SYNTAX);
    else if (reg[1] < '0' || reg[1] > '7')
        raiseError(s.errorPtr, E_SYNTAX);
    // A missing register digit still takes a place, so UNLESS stays in step.
    dbStack.push_back(reg[0] != '\0' && reg[1] != '\0' ? reg[1] : '?');
    generate(std::string("\tMOVE\t") + s.w[4] + "," + reg + "\n");
    const uint32_t top = stcLabelD;
    generateLabel(top);
    stcStack.push_back(top);
    stcLabelD++;
}

void stcUnless(Statement& s) {
    if (stcStack.empty() || dbStack.empty()) {
        raiseError(s.errorPtr, E_NO_DBLOOP);
        return;
    }
    const uint32_t top = popKind(KIND_DBLOOP, s.errorPtr, E_NO_DBLOOP);
    const char reg = dbStack.back();
    dbStack.pop_back();
    const std::string tail = std::string("\tD") + reg + "," + labelText(top);
    const int n = s.n;
    if (same(s.w[n], "<F>") || s.w[2][0] == '\0') {
        generate("\tDBRA" + tail + "\n");
        return;
    }
    const std::string sz = sizeOf(s.w[2], s.errorPtr);
    const char* c0 = s.w[n];
    const char* op = s.w[n + 1];
    const char* c2 = s.w[n + 2];
    int mode = 1;
    if (c0[0] == '<') {
        op = c0;
    } else if (c0[0] == '#') {
        generate("\tCMP" + sz + c0 + "," + c2 + "\n");
        mode = 3;
    } else if (c2[0] == '#' || isRegisterWord(c0)) {
        generate("\tCMP" + sz + c2 + "," + c0 + "\n");
    } else if (isRegisterWord(c2)) {
        generate("\tCMP" + sz + c0 + "," + c2 + "\n");
        mode = 3;
    } else {
        raiseError(s.errorPtr, E_SYNTAX);
        return;
    }
    generate("\tD" + getBcc(op, mode, 0) + tail + "\n");
}

// Copies the upper-cased line without its comment: a semicolon outside
// single quotes ends the statement.
void statementText(const char* source, char* out) {
    copyLine(out, source);
    strcap(out, out);
    bool quoted = false;
    for (char* p = out; *p != '\0'; p++) {
        if (*p == '\'')
            quoted = !quoted;
        else if (*p == ';' && !quoted) {
            *p = '\0';
            break;
        }
    }
}

}  // namespace

int asmStructure(int, char* label, char*, int* errorPtr) {
    try {
        // Every statement may be a branch target or branch into its own
        // labels: an odd location (after DC.B) is rounded up first.
        alignLocation();
        if (label[0] != '\0')
            define(label, loc, pass2, true, errorPtr);

        char text[MAXLINE];
        statementText(line, text);
        if (pass2 && listFlag) {
            listLoc();
            listLine(line, lineIdent);
        }

        Statement s;
        tokenize(text, ". \t\n", s.w, s.store);
        for (int i = MAXTOKENS; i < MAXTOKENS + WORDSLACK; i++)
            s.w[i] = empty;
        // An indented label with its colon is the first word: drop it.
        size_t first = std::strlen(s.w[1]);
        if (s.w[0][0] == '\0' && first > 1 && s.w[1][first - 1] == ':') {
            for (int i = 1; i < MAXTOKENS + WORDSLACK - 1; i++)
                s.w[i] = s.w[i + 1];
        }
        s.n = s.w[2][0] == '.' ? 3 : 2;
        s.errorPtr = errorPtr;

        const char* keyword = s.w[1];
        if (same(keyword, "IF"))
            stcIf(s);
        else if (same(keyword, "ELSE"))
            stcElse(s);
        else if (same(keyword, "ENDI"))
            stcEndi(s);
        else if (same(keyword, "WHILE"))
            stcWhile(s);
        else if (same(keyword, "ENDW"))
            closeLoop(s, KIND_WHILE, E_NO_WHILE);
        else if (same(keyword, "REPEAT"))
            stcRepeat();
        else if (same(keyword, "UNTIL"))
            stcUntil(s);
        else if (same(keyword, "FOR"))
            stcFor(s);
        else if (same(keyword, "ENDF"))
            closeLoop(s, KIND_FOR, E_NO_FOR);
        else if (same(keyword, "DBLOOP"))
            stcDbloop(s);
        else if (same(keyword, "UNLESS"))
            stcUnless(s);

        // A later listing of the statement line (with its message) shows
        // where the expansion ended, not the last generated line's code.
        if (pass2 && listFlag)
            listLoc();
        continuation = false;
        skipList = true;
    } catch (...) {
        exceptionOnLine("asmStructure", errorPtr);
    }
    return 0;
}

void outCmpBcc(char** word, char* last, std::string label, int& error) {
    error = 0;
    const char* compare = "\tCMP.W\t";
    if (word[0][0] == '.') {
        switch (word[0][1]) {
        case 'B': compare = "\tCMP.B\t"; break;
        case 'W': compare = "\tCMP.W\t"; break;
        case 'L': compare = "\tCMP.L\t"; break;
        default: error = E_SYNTAX; return;
        }
        word++;
    }
    std::string extent = "\t";
    if (last[0] == '.') {
        if (last[1] == 'S')
            extent = ".S\t";
        else if (last[1] == 'L')
            extent = ".L\t";
        else {
            error = E_SYNTAX;
            return;
        }
    }
    const char* c0 = word[0];
    const char* c1 = word[1];
    const char* c2 = word[2];
    // Followed by OR, the branch is taken when the condition holds, into the
    // body. Only the word right after this condition joins it.
    int or1 = 0;
    if (same(c0[0] == '<' ? c1 : word[3], "OR")) {
        or1 = 1;
        extent = ".S\t";
    }
    std::string op = c1;
    int mode = 1;
    std::string cmp;
    if (c0[0] == '<') {
        op = c0;
    } else if (c0[0] == '#') {
        cmp = std::string(compare) + c0 + "," + c2 + "\n";
        mode = 3;
    } else if (c2[0] == '#' || isRegisterWord(c0)) {
        cmp = std::string(compare) + c2 + "," + c0 + "\n";
    } else if (isRegisterWord(c2)) {
        cmp = std::string(compare) + c0 + "," + c2 + "\n";
        mode = 3;
    } else {
        error = E_SYNTAX;
        return;
    }
    if (!cmp.empty())
        generate(cmp);
    generate("\t" + getBcc(op, mode, or1) + extent + label + "\n");
}

std::string getBcc(std::string cc, int mode, int or1) {
    for (char& c : cc)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const int column = mode + or1;
    if (column < 1 || column > 4)
        return "B??";
    for (const auto& row : BccCodes)
        if (cc == row[0])
            return row[column];
    return "B??";
}

void assembleStc(const char* text) {
    size_t marker = std::strlen(lineIdent);
    if (marker < sizeof lineIdent - 1) {
        lineIdent[marker] = 's';
        lineIdent[marker + 1] = '\0';
    }
    char copy[MAXLINE];
    copyLine(copy, text);
    int code = 0;
    continuation = false;
    printCond = false;
    skipList = !SEXflag;
    assemble(copy, &code);
    lineIdent[marker] = '\0';
}
