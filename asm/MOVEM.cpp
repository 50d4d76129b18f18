// MOVEM and register lists.
#include "PROTO.h"

char* evalList(char* p, unsigned short*, int*) { return p; }
int movem(int, char*, char*, int*) { return 0; }
int reg(int, char*, char*, int*) { return 0; }
