// Global state of the simulated 68000: registers, operand work area, run control
// and the simulated memory. Everything is zero at program start.
#ifndef SIM_MAIN_H
#define SIM_MAIN_H

#include <cstdint>

#include "UTILS.h"

// Processor registers.
extern uint32_t D[8];       // data registers D0-D7
extern uint32_t A[9];       // A0-A6, A[7] user stack pointer, A[8] supervisor stack pointer
extern uint32_t PC;         // address of the next word to fetch
extern uint32_t OLD_PC;     // address of the opcode word of the current instruction
extern uint16_t SR;         // status register: T 15, S 13, mask 10-8, X N Z V C 4-0
extern uint64_t cycles;     // clock periods since the last reset or clear
extern uint32_t inst;       // opcode word of the current instruction, 0 to 0xFFFF
extern uint32_t OLD_D[8];   // shadow of D for the breakpoint conditions
extern uint32_t OLD_A[9];   // shadow of A, cleared by the reset
extern uint16_t OLD_SR;     // shadow of SR, 0xFFFF after the reset

// Operand work area.
extern OpLoc EA1;           // location of the first (or only) effective-address operand
extern OpLoc EA2;           // location of MOVE's destination operand
extern uint32_t EV1;        // value read from EA1, masked to the operand size
extern uint32_t EV2;        // value read from EA2, masked to the operand size
extern uint32_t source;     // source operand handed to cc_update
extern uint32_t dest;       // destination operand handed to cc_update
extern uint32_t result;     // result handed to cc_update
extern uint32_t global_temp;  // cell holding an immediate operand

// Run control.
extern int trace;           // trace line per instruction; stop the run after the current one
extern int sstep;           // step-over mode (only ever cleared in this system)
extern uint32_t stepToAddr; // return address where step-over stops, 0 for none
extern uint32_t runToAddr;  // run-to-cursor target, 0 for none
extern bool halt;           // the run is halted
extern bool runMode;        // a continuous run is active
extern int errflg;          // the previous instruction ended in a bus or address error

// Last memory access, for the breakpoint conditions.
extern bool bpRead;         // a memory read succeeded during this instruction
extern uint32_t readEA;     // address of the last successful read
extern bool bpWrite;        // a memory write succeeded during this instruction
extern uint32_t writeEA;    // address of the last successful write

// Switches that nothing sets: exception processing and 68020 bit fields stay off.
extern int exceptions;      // exception processing through the vector table
extern int bitfield;        // 68020 bit-field instructions

// Simulated memory: MEMSIZE bytes, big-endian, owned by the simulator workspace.
extern unsigned char *memory;

extern char Simbuffer[256]; // scratch buffer for formatting messages

#endif
