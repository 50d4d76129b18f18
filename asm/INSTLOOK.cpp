// Instruction look-up.
#include "PROTO.h"

char* instLookup(char*, const instruction**, char*, int*) { return nullptr; }
