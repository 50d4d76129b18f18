// Effective addresses, instruction decode and the step of the simulation core.
#ifndef SIM_RUN_H
#define SIM_RUN_H

#include <cstdint>

// Result codes of the handlers and of the effective-address decoder.
enum {
  EXEC_OK = 0,
  EXEC_ILLEGAL = 1,
  EXEC_PRIVILEGE = 2,
  EXEC_CHK = 3,
  EXEC_STOP = 5,
  EXEC_TRAPV = 6,
  EXEC_TRAP = 7,
  EXEC_DIVIDE_BY_ZERO = 8,
  EXEC_BUS_ERROR = 10,
  EXEC_ADDRESS_ERROR = 11,
  EXEC_LINE_1010 = 12,
  EXEC_LINE_1111 = 13,
  EXEC_TRACE = 14,
  EXEC_FAILURE = 0x1111
};

// Addressing-mode bits of the mask argument of eff_addr.
enum {
  EA_DN = 0x001,
  EA_AN = 0x002,
  EA_IND = 0x004,       // (An)
  EA_POSTINC = 0x008,   // (An)+
  EA_PREDEC = 0x010,    // -(An)
  EA_DISP = 0x020,      // d16(An)
  EA_INDEX = 0x040,     // d8(An,Xn)
  EA_ABS_W = 0x080,
  EA_ABS_L = 0x100,
  EA_PC_DISP = 0x200,   // d16(PC)
  EA_PC_INDEX = 0x400,  // d8(PC,Xn)
  EA_IMM = 0x800,
  EA_DATA_ALT = 0x1FD,  // data alterable (also selects MOVE's destination field)
  EA_CONTROL = 0x7E4    // control modes
};

// Decodes the operand field of inst, fetches its extension words and reads it
// into EA1/EV1 (EA2/EV2 for MOVE's destination). 0, EXEC_ILLEGAL, or the read's fault.
int eff_addr(uint32_t size, int mask, int add_times);
// As eff_addr, but computes only the location (LEA, PEA). 0 or EXEC_FAILURE.
int eff_addr_noread(uint32_t size, int mask, int add_times);
// Index into the MOVE/MOVEM/LEA/PEA/JMP/JSR timing tables of a field of inst.
int eff_addr_code(int inst, int start);
// The -(Ay),-(Ax) operands of ADDX, SUBX, ABCD and SBCD into source and dest.
// Ay is lowered and read before Ax is lowered, so with one register for both
// they are two successive values. 0 or the read's fault.
int predec_pair(uint32_t size, int ry, int rx);
// (An)+ / -(An) step of register n: a byte on A7 keeps the stack word-aligned.
uint32_t step_of(uint32_t size, int reg);
// Size field bits 7-6 of inst as a mask; 11 stores 0 and returns EXEC_FAILURE.
int decode_size(uint32_t *result);
// Size field, then a data alterable operand read into EA1/EV1 with its time.
// EXEC_ILLEGAL for size 11, else eff_addr's result.
int data_alt_operand(uint32_t *size);

// One instruction: handler signature.
typedef int (*inst_handler)();

// A row of the decode table: a word w matches when (w & ~mask) == val.
struct inst_rec {
  int mask;       // don't-care bits
  int val;        // value of the remaining bits
  char name[13];  // 12 characters, blank-padded
};

constexpr int NUM_INST_ROWS = 87;
extern const int offsets[17];                     // first row of each opcode line, offsets[16] = 87
extern const inst_rec inst_arr[NUM_INST_ROWS];    // rows, within a line in match priority order
extern const inst_handler names[NUM_INST_ROWS];   // handler of each row
// Table the step dispatches through: names, or a test's stand-ins. While it
// is names, the step runs each word's specialised form of the same handler.
extern const inst_handler *handlers;
// Row of the decode table that an opcode word selects, -1 for none.
int decode_row(uint32_t word);

// One step: execute one instruction and apply the run-control rules. Returns 0.
int runprog();
// Fetch, decode, execute and report one instruction. Returns 0.
int exec_inst();

#endif
