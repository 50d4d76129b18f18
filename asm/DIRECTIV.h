// Helpers that the directive, MOVEM and macro handlers share.
#ifndef ASM_DIRECTIV_H
#define ASM_DIRECTIV_H

#include <cstdint>

// A character that ends an operand field: a blank, a line end or the end of
// the text (what follows the blank is comment).
bool endsField(char c);

// Defines the line's label, if it has one, with value (pass-2 check on).
void defineLabel(const char* label, int32_t value, int* errorPtr);

// The text at capText (a tail of the upper-cased copy of the current line)
// as it is written in `line`, so that file names keep their case. Returns
// capText itself when the line holds no such tail.
const char* rawTail(const char* capText);

// Keeps the folder of the source the driver opened: relative INCLUDE and
// INCBIN names are taken from the folder of the file that names them.
void setSourceFolder(const char* fileName);

// INCLUDE files being read right now (0 while the source itself is read).
int includeLevel();

// Highest address that a block reserved or written by a directive may reach.
constexpr int64_t MAX_BLOCK_END = 0xFFFFFF;

// True when bytes more bytes from loc stay at or below MAX_BLOCK_END.
bool blockFits(int64_t bytes);

#endif
