// Structured statements.
#include "PROTO.h"

int asmStructure(int, char*, char*, int*) { return 0; }
void outCmpBcc(char**, char*, std::string, int& error) { error = 0; }
std::string getBcc(std::string, int, int) { return "B??"; }
void assembleStc(const char*) {}
