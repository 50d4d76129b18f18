// Decimal arithmetic.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int ABCD() { return EXEC_ILLEGAL; }
int SBCD() { return EXEC_ILLEGAL; }
int NBCD() { return EXEC_ILLEGAL; }
