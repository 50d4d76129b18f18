// S-record file writer.
#include "PROTO.h"

int initObj(char*) { return 0; }
int outputObj(int32_t, int32_t, int) { return 0; }
int checkValue(int32_t) { return 0; }
int writeObj() { return 0; }
int finishObj() { return 0; }
