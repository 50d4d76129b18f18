// Code emission and extension words.
#include "PROTO.h"

int output(int32_t, int) { return 0; }
int effAddr(opDescriptor*) { return 0; }
int extWords(opDescriptor*, int, int*) { return 0; }
