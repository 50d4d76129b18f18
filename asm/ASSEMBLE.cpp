// Assembly driver and line engine.
#include "PROTO.h"

int assembleFile(char*, char*, std::string) { return 0; }
int processFile() { return 0; }
int assemble(char*, int*) { return 0; }
int createCode(char*, int*) { return 0; }
int pickMask(int, const flavor*, int*) { return 0; }
char* fieldParse(char* p, opDescriptor*, int*) { return p; }
int tokenize(char*, const char*, char**, char*) { return 0; }
int strcap(char* d, const char* s) { while ((*d++ = *s++) != '\0') {} return 0; }
char* skipSpace(char* p) { return p; }
