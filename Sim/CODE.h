// Instruction handlers of the simulation core. Each reads the opcode word in
// inst (PC is past it), works on the global state and returns a result code.
#ifndef SIM_CODE_H
#define SIM_CODE_H

#include <cstdint>

// CODE1: Data movement: moves, MOVEM, MOVEP, MOVEQ, SR/CCR/USP moves.
int MOVE();
int MOVEA();
int MOVEP();
int MOVE_FR_SR();
int MOVE_TO_CCR();
int MOVE_TO_SR();
int MOVEM();
int MOVE_USP();
int MOVEQ();

// CODE2: Data movement: exchange, effective addresses and stack frames.
int EXG();
int LEA();
int PEA();
int LINK();
int UNLK();

// CODE3: Add and subtract.
int ADD();
int ADDA();
int ADDI();
int ADDQ();
int ADDX();
int SUB();
int SUBA();
int SUBI();
int SUBQ();
int SUBX();

// CODE4: Multiply, divide, negate, clear, test, extend and compare.
int MULS();
int MULU();
int DIVS();
int DIVU();
int NEG();
int NEGX();
int CLR();
int TST();
int EXT();
int CMP();
int CMPA();
int CMPI();
int CMPM();
// Exact 68000 divide times (0 for a zero divisor), used by DIVU and DIVS.
int getDivu68kCycles(uint32_t dividend, uint16_t divisor);
int getDivs68kCycles(int32_t dividend, int16_t divisor);

// CODE5: Decimal arithmetic.
int ABCD();
int SBCD();
int NBCD();

// CODE6: Logical operations, including the CCR and SR immediate forms.
int AND();
int OR();
int EOR();
int NOT();
int ANDI();
int ORI();
int EORI();
int ANDI_TO_CCR();
int ORI_TO_CCR();
int EORI_TO_CCR();
int ANDI_TO_SR();
int ORI_TO_SR();
int EORI_TO_SR();

// CODE7: Shifts, rotates, bit operations, SWAP and TAS.
int SHIFT_ROT();
int SWAP();
int BIT_OP();
int TAS();
int BIT_FIELD();

// CODE8: Program control: branches, jumps, returns, DBcc, Scc and NOP.
int BCC();
int DBCC();
int SCC();
int BRA();
int BSR();
int JMP();
int JSR();
int RTE();
int RTR();
int RTS();
int NOP();

// CODE9: Exception instructions: CHK, ILLEGAL, RESET, STOP, TRAPV, line A/F and TRAP.
int CHK();
int ILLEGAL();
int RESET();
int STOP();
int TRAPV();
int LINE1010();
int LINE1111();
int TRAP();

#endif
