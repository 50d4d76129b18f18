// Macros.
#include "PROTO.h"

int macro(int, char*, char*, int*) { return 0; }
int asmMacro(int, char*, char*, int*) { return 0; }
