// Data movement: exchange, effective addresses and stack frames.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int EXG() { return EXEC_ILLEGAL; }
int LEA() { return EXEC_ILLEGAL; }
int PEA() { return EXEC_ILLEGAL; }
int LINK() { return EXEC_ILLEGAL; }
int UNLK() { return EXEC_ILLEGAL; }
