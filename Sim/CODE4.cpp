// Multiply, divide, negate, clear, test, extend and compare.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int MULS() { return EXEC_ILLEGAL; }
int MULU() { return EXEC_ILLEGAL; }
int DIVS() { return EXEC_ILLEGAL; }
int DIVU() { return EXEC_ILLEGAL; }
int NEG() { return EXEC_ILLEGAL; }
int NEGX() { return EXEC_ILLEGAL; }
int CLR() { return EXEC_ILLEGAL; }
int TST() { return EXEC_ILLEGAL; }
int EXT() { return EXEC_ILLEGAL; }
int CMP() { return EXEC_ILLEGAL; }
int CMPA() { return EXEC_ILLEGAL; }
int CMPI() { return EXEC_ILLEGAL; }
int CMPM() { return EXEC_ILLEGAL; }
