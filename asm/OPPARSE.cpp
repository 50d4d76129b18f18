// Operand parser.
#include "PROTO.h"

char* opParse(char*, opDescriptor*, int*) { return nullptr; }
