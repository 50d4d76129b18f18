#include "stdcrap.h"

EXT_SSTREAM OutStream;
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
