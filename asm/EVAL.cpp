// Expression evaluator.
#include "PROTO.h"

char* eval(char* p, int32_t* valuePtr, bool* refPtr, int*) { *valuePtr = 0; *refPtr = true; return p; }
char* evalNumber(char* p, int32_t* numberPtr, bool* refPtr, int*) { *numberPtr = 0; *refPtr = true; return p; }
int precedence(char) { return 0; }
int doOp(int32_t, int32_t, char, int32_t* result) { *result = 0; return 0; }
