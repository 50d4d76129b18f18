// Listing file.
#include "PROTO.h"

int initList(char*) { return 0; }
int listLoc() { return 0; }
int listObj(int32_t, int) { return 0; }
int listCond(bool) { return 0; }
int listLine(const char*, const char*) { return 0; }
int finishList() { return 0; }
