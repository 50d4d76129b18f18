// Data movement: moves, MOVEM, MOVEP, MOVEQ, SR/CCR/USP moves.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int MOVE() { return EXEC_ILLEGAL; }
int MOVEA() { return EXEC_ILLEGAL; }
int MOVEP() { return EXEC_ILLEGAL; }
int MOVE_FR_SR() { return EXEC_ILLEGAL; }
int MOVE_TO_CCR() { return EXEC_ILLEGAL; }
int MOVE_TO_SR() { return EXEC_ILLEGAL; }
int MOVEM() { return EXEC_ILLEGAL; }
int MOVE_USP() { return EXEC_ILLEGAL; }
int MOVEQ() { return EXEC_ILLEGAL; }
