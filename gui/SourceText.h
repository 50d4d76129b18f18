// The bytes of a source file as the editor control's text: a source holds
// one byte per character (Latin-1), the control holds UTF-8.
#ifndef GUI_SOURCETEXT_H
#define GUI_SOURCETEXT_H

#include <string>

// The UTF-8 of the Latin-1 bytes, NUL bytes included.
std::string Latin1ToUtf8(const std::string& bytes);

#endif
