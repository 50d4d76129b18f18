// Exception instructions: CHK, ILLEGAL, RESET, STOP, TRAPV, line A/F and TRAP.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int CHK() { return EXEC_ILLEGAL; }
int ILLEGAL() { return EXEC_ILLEGAL; }
int RESET() { return EXEC_ILLEGAL; }
int STOP() { return EXEC_ILLEGAL; }
int TRAPV() { return EXEC_ILLEGAL; }
int LINE1010() { return EXEC_ILLEGAL; }
int LINE1111() { return EXEC_ILLEGAL; }
int TRAP() { return EXEC_ILLEGAL; }
