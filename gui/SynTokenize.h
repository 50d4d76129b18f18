// The syntax colouring of one source line, without any widget: the line is
// split into tokens, walked through the fields of an assembly line (label,
// operation, operands, comment), and each token gets one of the nine syntax
// elements. The frame's ColorLine applies the result to a page.
#ifndef GUI_SYNTOKENIZE_H
#define GUI_SYNTOKENIZE_H

#include <cstddef>
#include <string>
#include <vector>

// The nine syntax elements, in the order of the frame's styles and of the
// options pane's element list.
enum SynElement {
    SYN_COMMENT = 0,
    SYN_DIRECTIVE,
    SYN_LABEL,
    SYN_UNKNOWN,  // "Macro/Other": macro calls and unknown words
    SYN_OPCODE,
    SYN_OPERAND,
    SYN_STRUCTURED,
    SYN_STRUCT_ERROR,
    SYN_STRING,
    SYN_ELEMENTS  // how many there are
};

// Columns [start, end) of a line given one element. Later spans of a line
// cover earlier ones where they overlap.
struct SynSpan {
    size_t start;
    size_t end;
    int element;
};

// Empties Tokens and fills it with the blank-separated tokens of Line; a
// quoted string is one token. The first token (the label field) is empty when
// the line begins with a blank.
void SynTokenize(std::vector<std::string>* Tokens, std::string& Line);
// str with a to z in upper case.
std::string StrToUpper(std::string& str);
// The word, upper-cased and cut before its first ".", is an assembler directive.
bool IsDirective(std::string str);
// The index just after the first condition pattern that the tokens match from
// n on; 0 when none matches.
int checkRelational(std::vector<std::string>& Tokens, int n);
// Whether the token at TokStart opens a structured statement: 0 well formed
// (TokEnd just after its last token), 1 malformed (TokEnd the token count),
// 2 no structured keyword (TokEnd unchanged).
int CheckForStruct(std::vector<std::string>& Tokens, int TokStart, int& TokEnd);
// The assembler's own look-up knows the word as an instruction (or a size
// letter is all that is wrong with it). Follows the bit-field option.
bool IsInstruction(const std::string& word);

// The element spans of one line (its text without the line end), in the
// order they are to be applied; columns no span covers keep their old look.
std::vector<SynSpan> SynLineSpans(const std::string& line);

#endif
