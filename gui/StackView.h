// The stack pane's lines: long words around the active stack pointer; no
// widgets. Lines outside the simulated memory read nothing.
#ifndef GUI_STACKVIEW_H
#define GUI_STACKVIEW_H

#include <cstdint>
#include <string>
#include <vector>

namespace stackview {

constexpr int LINE_CHARS = 22;  // one line, newline included

struct Line {
    std::string text;  // LINE_CHARS characters
    bool outside;      // the line lies above the memory (drawn in red)
};

struct Lines {
    std::vector<Line> lines;
    long highlight;  // first of the two characters of the byte at sp, -1 when not shown
};

// One line for the long word at a; bytes outside the block show "xx".
std::string StackLine(const unsigned char* mem, uint32_t a);
// `count` lines for the stack pointer sp.
Lines StackLines(const unsigned char* mem, uint32_t sp, int count);

}  // namespace stackview

#endif
