// Pushes and pops on the 68000 stacks, shared by the program-control and
// data-movement handlers. A stack access that faults ends the instruction:
// its message is written by the memory routine and the fault code returned.
#ifndef SIM_STACK_H
#define SIM_STACK_H

#include <cstdint>

// Pushes a long on the active stack. 0, or EXEC_ADDRESS_ERROR / EXEC_BUS_ERROR
// with nothing written and the stack pointer unchanged.
int push_long(uint32_t value);
// Reads a word or long at A[index] + offset, the stack pointer itself unmoved.
// 0, or the read's fault code with *value unchanged.
int peek_stack(int index, uint32_t offset, uint32_t size, uint32_t *value);

#endif
