// Program control: branches, jumps, returns, DBcc, Scc and NOP.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int BCC() { return EXEC_ILLEGAL; }
int DBCC() { return EXEC_ILLEGAL; }
int SCC() { return EXEC_ILLEGAL; }
int BRA() { return EXEC_ILLEGAL; }
int BSR() { return EXEC_ILLEGAL; }
int JMP() { return EXEC_ILLEGAL; }
int JSR() { return EXEC_ILLEGAL; }
int RTE() { return EXEC_ILLEGAL; }
int RTR() { return EXEC_ILLEGAL; }
int RTS() { return EXEC_ILLEGAL; }
int NOP() { return EXEC_ILLEGAL; }
