// Instruction builders.
#include "PROTO.h"

int zeroOp(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int oneOp(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int arithReg(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int arithAddr(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int move(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int moveReg(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int immedInst(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int quickMath(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int moveq(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int immedToCCR(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int immedWord(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int link(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int trap(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int branch(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int dbcc(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int scc(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int shiftReg(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int exg(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int twoReg(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int oneReg(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int moveUSP(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int movep(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int staticBit(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
int bitField(int, int, opDescriptor*, opDescriptor*, int*) { return 0; }
