// Shifts, rotates, bit operations, SWAP and TAS.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int SHIFT_ROT() { return EXEC_ILLEGAL; }
int SWAP() { return EXEC_ILLEGAL; }
int BIT_OP() { return EXEC_ILLEGAL; }
int TAS() { return EXEC_ILLEGAL; }
int BIT_FIELD() { return EXEC_ILLEGAL; }
