// Add and subtract.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int ADD() { return EXEC_ILLEGAL; }
int ADDA() { return EXEC_ILLEGAL; }
int ADDI() { return EXEC_ILLEGAL; }
int ADDQ() { return EXEC_ILLEGAL; }
int ADDX() { return EXEC_ILLEGAL; }
int SUB() { return EXEC_ILLEGAL; }
int SUBA() { return EXEC_ILLEGAL; }
int SUBI() { return EXEC_ILLEGAL; }
int SUBQ() { return EXEC_ILLEGAL; }
int SUBX() { return EXEC_ILLEGAL; }
