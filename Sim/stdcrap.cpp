/*
 * Holds the core's text streams and input state, and passes read requests and a full console
 * buffer to the frame once MainApp is set.
 */
#include "stdcrap.h"

#include <cctype>
#include <sstream>

namespace {

// Without a frame the text stays in OutStream, and write then appends the rest beyond Limit.
void DrainIntoFrame() {
  if (MainApp) MainApp->TakeConsoleText();
}

}  // namespace

EXT_SSTREAM OutStream(DrainIntoFrame);
EXT_SSTREAM ErrorStream;

SIM_FRAME *MainApp;

bool keyboardEcho;
bool inputPrompt;
bool inputLFdisplay;
char pendingKey;
char inputBuf[256];
uint32_t inputSize;

void TextIn(char *str, uint32_t *size, uint32_t *inNum) {
  if (MainApp) MainApp->ReadText(str, size, inNum);
}

void CharIn(char *ch) {
  if (MainApp) MainApp->ReadChar(ch);
}

// Padding tests size > 0 before the cast, so a negative size pads nothing; value 10, base 16, size
// 4 and padChar '0' give 000A.
std::string Convert(uint32_t value, int base, int size, char padChar) {
  std::ostringstream text;
  if (base > 15)
    text << std::hex;
  else if (base < 10)
    text << std::oct;
  text << value;
  std::string digits = text.str();
  for (char &c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (size > 0 && digits.size() < static_cast<size_t>(size))
    digits.insert(0, static_cast<size_t>(size) - digits.size(), padChar);
  return digits;
}

std::string ToString(char value) { return std::string(1, value); }

std::string ToString(int value) { return std::to_string(value); }

std::string ToString(unsigned int value) { return std::to_string(value); }

std::string ToString(uint64_t value) { return std::to_string(value); }
