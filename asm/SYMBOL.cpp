// Symbol table.
#include "PROTO.h"

int hash(const char*) { return 26; }
symbolEntry* lookup(const char*, int, int*) { return nullptr; }
symbolEntry* define(const char*, int32_t, bool, bool, int*) { return nullptr; }
void clearSymbols() {}
int optCRE() { return 0; }
