// Logical operations, including the CCR and SR immediate forms.
#include "CODE.h"
#include "RUN.h"
#include "main.h"

int AND() { return EXEC_ILLEGAL; }
int OR() { return EXEC_ILLEGAL; }
int EOR() { return EXEC_ILLEGAL; }
int NOT() { return EXEC_ILLEGAL; }
int ANDI() { return EXEC_ILLEGAL; }
int ORI() { return EXEC_ILLEGAL; }
int EORI() { return EXEC_ILLEGAL; }
int ANDI_TO_CCR() { return EXEC_ILLEGAL; }
int ORI_TO_CCR() { return EXEC_ILLEGAL; }
int EORI_TO_CCR() { return EXEC_ILLEGAL; }
int ANDI_TO_SR() { return EXEC_ILLEGAL; }
int ORI_TO_SR() { return EXEC_ILLEGAL; }
int EORI_TO_SR() { return EXEC_ILLEGAL; }
