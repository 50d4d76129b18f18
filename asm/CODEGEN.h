// Helpers of the code emitters beyond the routines declared in PROTO.h.
#ifndef ASM_CODEGEN_H
#define ASM_CODEGEN_H

// Moves the location counter on by bytes, wrapping at 32 bits.
void advanceLoc(int bytes);

#endif
