// The syntax colouring of one source line, without any widget.
#include "SynTokenize.h"

#include <cstring>

#include "PROTO.h"

namespace {

// Directive names, in the order they are searched; "FAIL" stands twice.
const char* const directives[] = {
    "DC",    "DCB",   "DS",   "END",    "EQU",  "FAIL", "INCBIN", "INCLUDE", "MACRO", "ENDM",
    "OFFSET", "OPT",  "ORG",  "REG",    "SECTION", "SET", "IFC",   "IFNC",    "IFEQ",  "IFNE",
    "IFLT",  "IFLE",  "IFGT", "IFGE",   "ENDC", "FAIL", "MEXIT",  "NARG",
};

// Structured keywords that stand alone on a line.
const char* const structureSingles[] = {"ELSE", "ENDI", "ENDF", "ENDW", "REPEAT"};

// Condition patterns, tried in this order (compound ones before the plain
// "*<*"). One character per token: '*' any token, '<' a condition code such
// as <EQ>, '&' AND, '|' OR, '.' a size token such as .B.
const char* const relational[] = {
    "*<*&.*<*", "*<*|.*<*", "*<*&*<*", "*<*|*<*", "<&.*<*", "<|.*<*", "<&*<*",
    "<|*<*",    "*<*&<",    "*<*|<",   "<&<",     "<|<",    "*<*",
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool beginsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool isSizeToken(const std::string& s)
{
    return !s.empty() && s[0] == '.';
}

std::string upperAt(std::vector<std::string>& tokens, int i)
{
    return StrToUpper(tokens[static_cast<size_t>(i)]);
}

// The keyword W is `word` alone or `word` with a size, as in "IF" or "IF.B".
bool isKeyword(const std::string& W, const std::string& word)
{
    return W == word || beginsWith(W, (word + ".").c_str());
}

bool tokenFits(const std::string& token, char kind)
{
    switch (kind) {
    case '*':
        return true;
    case '<':
        return token.size() == 4 && token[0] == '<' && token[3] == '>';
    case '&': {
        std::string t = token;
        return StrToUpper(t) == "AND";
    }
    case '|': {
        std::string t = token;
        return StrToUpper(t) == "OR";
    }
    case '.':
        return isSizeToken(token);
    }
    return false;
}

// Index of the first token after a keyword that may carry a size of its own:
// "IF .B" takes the separate size token, "IF.B" has it already.
int afterKeyword(std::vector<std::string>& tokens, int start, const std::string& W, const char* word)
{
    int j = start + 1;
    const int n = static_cast<int>(tokens.size());
    if (W == word && j < n && isSizeToken(tokens[static_cast<size_t>(j)]))
        ++j;
    return j;
}

// The closing THEN or DO at index e, with an optional size token after a bare
// keyword; 0 and TokEnd set when it is there, 1 and TokEnd = n otherwise.
int closing(std::vector<std::string>& tokens, int e, const std::string& word, int& TokEnd)
{
    const int n = static_cast<int>(tokens.size());
    if (e == 0 || e >= n) {
        TokEnd = n;
        return 1;
    }
    const std::string t = upperAt(tokens, e);
    if (!isKeyword(t, word)) {
        TokEnd = n;
        return 1;
    }
    TokEnd = e + 1;
    if (t == word && e + 1 < n && isSizeToken(tokens[static_cast<size_t>(e + 1)]))
        ++TokEnd;
    return 0;
}

// Adds the span [from, to) when it holds any column.
void add(std::vector<SynSpan>& spans, size_t from, size_t to, int element)
{
    if (to > from)
        spans.push_back(SynSpan{from, to, element});
}

}  // namespace

void SynTokenize(std::vector<std::string>* Tokens, std::string& Line)
{
    Tokens->clear();
    const size_t n = Line.size();
    size_t i = 0;
    while (i < n) {
        std::string token;
        while (i < n && !isBlank(Line[i])) {
            if (Line[i] == '\'') {
                // What came before the quote is a token of its own.
                if (!token.empty()) {
                    Tokens->push_back(token);
                    token.clear();
                }
                const size_t close = Line.find('\'', i + 1);
                const size_t end = close == std::string::npos ? n : close + 1;
                token = Line.substr(i, end - i);
                i = end;
                break;
            }
            token += Line[i++];
        }
        Tokens->push_back(token);
        while (i < n && isBlank(Line[i]))
            ++i;
    }
}

std::string StrToUpper(std::string& str)
{
    std::string up = str;
    for (char& c : up)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return up;
}

bool IsDirective(std::string str)
{
    std::string word = StrToUpper(str);
    const size_t dot = word.find('.');
    if (dot != std::string::npos)
        word.erase(dot);
    for (const char* d : directives)
        if (word == d)
            return true;
    return false;
}

int checkRelational(std::vector<std::string>& Tokens, int n)
{
    const int count = static_cast<int>(Tokens.size());
    for (const char* pattern : relational) {
        const int length = static_cast<int>(std::strlen(pattern));
        bool fits = true;
        for (int k = 0; k < length && fits; ++k) {
            const int at = n + k;
            fits = at >= 0 && at < count && tokenFits(Tokens[static_cast<size_t>(at)], pattern[k]);
        }
        if (fits)
            return n + length;
    }
    return 0;
}

int CheckForStruct(std::vector<std::string>& Tokens, int TokStart, int& TokEnd)
{
    const int n = static_cast<int>(Tokens.size());
    if (TokStart < 0 || TokStart >= n)
        return 2;
    const std::string W = upperAt(Tokens, TokStart);

    for (const char* single : structureSingles)
        if (W == single) {
            TokEnd = TokStart + 1;
            return 0;
        }

    if (isKeyword(W, "IF")) {
        const int e = checkRelational(Tokens, afterKeyword(Tokens, TokStart, W, "IF"));
        return closing(Tokens, e, "THEN", TokEnd);
    }

    if (isKeyword(W, "WHILE")) {
        const int j = afterKeyword(Tokens, TokStart, W, "WHILE");
        int e = checkRelational(Tokens, j);
        if (e == 0) {
            // "<T>" alone: loop for ever.
            if (j >= n || upperAt(Tokens, j) != "<T>") {
                TokEnd = n;
                return 1;
            }
            e = j + 1;
        }
        return closing(Tokens, e, "DO", TokEnd);
    }

    if (isKeyword(W, "UNTIL")) {
        const int e = checkRelational(Tokens, afterKeyword(Tokens, TokStart, W, "UNTIL"));
        return closing(Tokens, e, "DO", TokEnd);
    }

    if (W == "DBLOOP") {
        if (TokStart + 3 >= n) {
            TokEnd = n;
            return 1;
        }
        const std::string reg = upperAt(Tokens, TokStart + 1);
        const bool dataReg = reg.size() == 2 && reg[0] == 'D' && reg[1] >= '0' && reg[1] <= '7';
        if (!dataReg || !beginsWith(Tokens[static_cast<size_t>(TokStart + 2)], "=")) {
            TokEnd = n;
            return 1;
        }
        TokEnd = TokStart + 4;
        return 0;
    }

    if (isKeyword(W, "UNLESS")) {
        const int j = afterKeyword(Tokens, TokStart, W, "UNLESS");
        const int e = checkRelational(Tokens, j);
        if (e != 0) {
            TokEnd = e;
            return 0;
        }
        if (j >= n || upperAt(Tokens, j) != "<F>") {
            TokEnd = n;
            return 1;
        }
        TokEnd = j + 1;
        return 0;
    }

    if (isKeyword(W, "FOR")) {
        int j = afterKeyword(Tokens, TokStart, W, "FOR");  // the loop variable
        if (j + 5 >= n || !beginsWith(Tokens[static_cast<size_t>(j + 1)], "=")) {
            TokEnd = n;
            return 1;
        }
        const std::string dir = upperAt(Tokens, j + 3);
        if (dir != "TO" && dir != "DOWNTO") {
            TokEnd = n;
            return 1;
        }
        std::string t = upperAt(Tokens, j + 5);
        if (t == "BY") {
            if (j + 7 >= n) {
                TokEnd = n;
                return 1;
            }
            j += 2;
            t = upperAt(Tokens, j + 5);
        }
        if (!isKeyword(t, "DO")) {
            TokEnd = n;
            return 1;
        }
        if (t == "DO" && j + 6 < n && isSizeToken(Tokens[static_cast<size_t>(j + 6)]))
            ++j;
        TokEnd = j + 6;
        return 0;
    }

    return 2;
}

bool IsInstruction(const std::string& word)
{
    // The look-up reads the word in place: give it a writable, terminated copy.
    std::vector<char> copy(word.begin(), word.end());
    copy.push_back('\0');
    const instruction* row = nullptr;
    char size = 0;
    int error = 0;
    instLookup(copy.data(), &row, &size, &error);
    return error < 0x400;
}

std::vector<SynSpan> SynLineSpans(const std::string& line)
{
    std::vector<SynSpan> spans;
    std::vector<std::string> tokens;
    std::string text = line;
    SynTokenize(&tokens, text);
    const size_t lineEnd = line.size();

    // Tokens with no blank between them are one word of a structured
    // statement: a quote splits #'A' into two tokens, the statement counts it once.
    std::vector<std::string> words;
    std::vector<int> wordOf(tokens.size());
    for (size_t t = 0, from = 0, end = 0; t < tokens.size(); ++t) {
        const size_t start = line.find(tokens[t], from);
        if (t > 1 && start == end)  // the label stays a word of its own
            words.back() += tokens[t];
        else
            words.push_back(tokens[t]);
        wordOf[t] = static_cast<int>(words.size()) - 1;
        if (start != std::string::npos)
            from = end = start + tokens[t].size();
    }

    int count = 0;  // field: 0 label, 1 operation, 2 operand, 3 comment, 4 and on nothing
    size_t CurPos = 0;
    bool isStruct = false;
    int stat = 2;
    int tokEnd = 0;
    // Finds the token from CurPos on; false when it is not there.
    size_t at = 0;
    auto locate = [&](const std::string& token) {
        at = line.find(token, CurPos);
        if (at == std::string::npos)
            return false;
        CurPos = at + token.size();
        return true;
    };

    for (size_t t = 0; t < tokens.size(); ++t) {
        const std::string& token = tokens[t];
        if (!token.empty() && (token[0] == ';' || token[0] == '*')) {
            // The comment starts at its own token: a ';' or '*' earlier in the
            // line belongs to a string or an expression.
            if (locate(token))
                add(spans, at, lineEnd, SYN_COMMENT);
            break;
        }
        if (count == 3 && !token.empty() && token[0] == ',')
            count = 2;
        bool advance = true;
        if (count == 0) {
            if (!token.empty()) {
                add(spans, 0, token.size(), SYN_LABEL);
                CurPos = token.size();
            }
        } else if (count == 1) {
            if (!isStruct) {
                int wordEnd = 0;
                stat = CheckForStruct(words, wordOf[t], wordEnd);
                isStruct = stat != 2;
                // The first token after the statement's last word.
                tokEnd = static_cast<int>(t);
                while (tokEnd < static_cast<int>(tokens.size()) && wordOf[static_cast<size_t>(tokEnd)] < wordEnd)
                    ++tokEnd;
            }
            if (isStruct) {
                if (locate(token))
                    add(spans, at, CurPos, stat == 0 ? SYN_STRUCTURED : SYN_STRUCT_ERROR);
                if (tokEnd - 1 > static_cast<int>(t))
                    advance = false;  // the statement goes on
                else
                    count = 2;
            } else if (IsDirective(token)) {
                if (locate(token))
                    add(spans, at, CurPos, SYN_DIRECTIVE);
            } else {
                std::string word = token;
                if (IsInstruction(StrToUpper(word))) {
                    if (locate(token))
                        add(spans, at, CurPos, SYN_OPCODE);
                } else {
                    if (locate(token))
                        add(spans, at, lineEnd, SYN_UNKNOWN);
                    break;
                }
            }
        } else if (count == 2) {
            if (locate(token))
                add(spans, at, CurPos, !token.empty() && token[0] == '\'' ? SYN_STRING : SYN_OPERAND);
            // The operand goes on after a comma, and in a token that follows
            // with no blank between: the string of #'A',D0 or 'it''s'.
            if ((!token.empty() && token.back() == ',') || (CurPos < lineEnd && !isBlank(line[CurPos])))
                advance = false;
        } else if (count == 3) {
            if (locate(token))
                add(spans, at, lineEnd, SYN_COMMENT);
        } else {
            locate(token);  // keeps CurPos at the tokens for a comment after them
        }
        if (advance)
            ++count;
    }
    return spans;
}
