// The simulation core as it stood before its fast path: every handler, the
// effective-address decoder, memory access, flags and the step, kept whole in
// namespace ref as the plain reference the fast path is checked against. It
// shares the processor state, memory and message streams of the real core
// (main.h, stdcrap.h), so both run on one machine, one after the other.
#ifndef SIM_TEST_REF_H
#define SIM_TEST_REF_H

#include <cstdint>

#include "CODE.h"
#include "RUN.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"

namespace ref {

bool in_memory(uint32_t addr, uint64_t n);
int mem_req(uint32_t loc, uint32_t size, uint32_t *result);
int mem_put(uint32_t data, uint32_t loc, uint32_t size);
int mem_request(uint32_t *loc, uint32_t size, uint32_t *result);
void ref_put(const OpLoc &dest, uint32_t source, uint32_t size);
void ref_value_of(const OpLoc &EA, uint32_t *EV, uint32_t size);
void inc_cyc(int num);
int a_reg(int reg_num);
int sign_extend(uint32_t number, uint32_t size_from, uint32_t *result);
int from_2s_comp(uint32_t number, uint32_t size, uint32_t *result);
int cc_update(int x, int n, int z, int v, int c, uint32_t source, uint32_t dest, uint32_t result,
              uint32_t size, int r);
int check_condition(int condition);

int eff_addr(uint32_t size, int mask, int add_times);
int eff_addr_noread(uint32_t size, int mask, int add_times);
int eff_addr_code(int inst, int start);
int predec_pair(uint32_t size, int ry, int rx);
uint32_t step_of(uint32_t size, int reg);
int decode_size(uint32_t *result);
int data_alt_operand(uint32_t *size);

extern const int offsets[17];
extern const inst_rec inst_arr[NUM_INST_ROWS];
extern const inst_handler names[NUM_INST_ROWS];
extern const inst_handler *handlers;
int decode_row(uint32_t word);
int runprog();
int exec_inst();

int push_long(uint32_t value);
int peek_stack(int index, uint32_t offset, uint32_t size, uint32_t *value);

int MOVE(); int MOVEA(); int MOVEP(); int MOVE_FR_SR(); int MOVE_TO_CCR(); int MOVE_TO_SR();
int MOVEM(); int MOVE_USP(); int MOVEQ();
int EXG(); int LEA(); int PEA(); int LINK(); int UNLK();
int ADD(); int ADDA(); int ADDI(); int ADDQ(); int ADDX();
int SUB(); int SUBA(); int SUBI(); int SUBQ(); int SUBX();
int MULS(); int MULU(); int DIVS(); int DIVU(); int NEG(); int NEGX(); int CLR(); int TST();
int EXT(); int CMP(); int CMPA(); int CMPI(); int CMPM();
int getDivu68kCycles(uint32_t dividend, uint16_t divisor);
int getDivs68kCycles(int32_t dividend, int16_t divisor);
int ABCD(); int SBCD(); int NBCD();
int AND(); int OR(); int EOR(); int NOT(); int ANDI(); int ORI(); int EORI();
int ANDI_TO_CCR(); int ORI_TO_CCR(); int EORI_TO_CCR(); int ANDI_TO_SR(); int ORI_TO_SR();
int EORI_TO_SR();
int SHIFT_ROT(); int SWAP(); int BIT_OP(); int TAS(); int BIT_FIELD();
int BCC(); int DBCC(); int SCC(); int BRA(); int BSR(); int JMP(); int JSR(); int RTE(); int RTR();
int RTS(); int NOP();
// The exception instructions; TRAP is the core's own (the services are not
// part of the step under test).
int CHK(); int ILLEGAL(); int RESET(); int STOP(); int TRAPV(); int LINE1010(); int LINE1111();
using ::TRAP;

}  // namespace ref

#endif
