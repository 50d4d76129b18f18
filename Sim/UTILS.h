// Memory access, operand locations, flags and conditions of the simulation core.
#ifndef SIM_UTILS_H
#define SIM_UTILS_H

#include <cstdint>

// Operand sizes travel as masks, never as byte counts.
constexpr uint32_t BYTE_MASK = 0xFF;
constexpr uint32_t WORD_MASK = 0xFFFF;
constexpr uint32_t LONG_MASK = 0xFFFFFFFF;

// Size of the simulated memory: addresses 0 to 0xFFFFFF.
constexpr uint32_t MEMSIZE = 0x1000000;

// SR bits.
constexpr uint16_t SR_T = 0x8000;  // trace
constexpr uint16_t SR_S = 0x2000;  // supervisor
constexpr uint16_t SR_X = 0x0010;
constexpr uint16_t SR_N = 0x0008;
constexpr uint16_t SR_Z = 0x0004;
constexpr uint16_t SR_V = 0x0002;
constexpr uint16_t SR_C = 0x0001;

// Where an operand lives: a 32-bit register cell (D, A or global_temp) or a
// memory address. The kind is always recorded, so an address is never taken
// for a cell. A zero-initialised location is memory address 0.
struct OpLoc {
  enum Kind : uint8_t { MEM = 0, REG = 1 };
  Kind kind = MEM;
  uint32_t *cell = nullptr;  // register cell when kind == REG
  uint32_t addr = 0;         // memory address when kind == MEM (may lie outside the memory)

  bool is_reg() const { return kind == REG; }
};

inline OpLoc reg_loc(uint32_t &cell) {
  OpLoc l;
  l.kind = OpLoc::REG;
  l.cell = &cell;
  return l;
}

inline OpLoc mem_loc(uint32_t addr) {
  OpLoc l;
  l.kind = OpLoc::MEM;
  l.addr = addr;
  return l;
}

// Flag codes of cc_update, one set per flag (0 or an unlisted code keeps the flag).
enum {
  CC_KEEP = 0,
  // X
  CC_X_C = 1,  // copy of the new C
  // N
  CC_N_R = 1,    // sign of the result
  CC_N_CLR = 2,  // cleared
  CC_N_INV = 3,  // old N inverted
  // Z
  CC_Z_R = 1,      // result is zero
  CC_Z_INV = 3,    // old Z inverted
  CC_Z_MULTI = 4,  // old Z and result is zero (multi-precision)
  // V
  CC_V_CLR = 2,
  CC_V_INV = 3,
  CC_V_ADD = 4,
  CC_V_SUB = 5,
  CC_V_NEG = 6,
  CC_V_ASL = 7,  // sign changed during an arithmetic shift left
  // C
  CC_C_CLR = 2,
  CC_C_INV = 3,
  CC_C_X = 4,    // old X (rotate through X by 0)
  CC_C_ROR = 5,  // last bit out at the low end of a rotate right
  CC_C_SHL = 6,  // last bit out at the high end of a shift left
  CC_C_NEG = 7,
  CC_C_ADD = 8,
  CC_C_SUB = 9,
  CC_C_ASR = 10  // last bit out of an arithmetic shift right
};

// Whether [addr, addr + n) lies inside the simulated memory (false while there is none).
bool in_memory(uint32_t addr, uint64_t n);
// Sized big-endian memory read at loc; 0, EXEC_ADDRESS_ERROR or EXEC_BUS_ERROR.
int mem_req(uint32_t loc, uint32_t size, uint32_t *result);
// Sized big-endian memory write; 0, or EXEC_FAILURE after a fault (nothing written).
int mem_put(uint32_t data, uint32_t loc, uint32_t size);
// Instruction-stream fetch at *loc; advances *loc on success (a byte takes a word).
int mem_request(uint32_t *loc, uint32_t size, uint32_t *result);
// Store into a register cell (keeping the bits above size) or memory.
void put(const OpLoc &dest, uint32_t source, uint32_t size);
// Load from a register cell or memory, masked to size; *EV unchanged on a fault.
void value_of(const OpLoc &EA, uint32_t *EV, uint32_t size);
// Adds num (sign-extended) to cycles.
void inc_cyc(int num);
// Index into A of address register reg_num: 8 for A7 in supervisor mode.
int a_reg(int reg_num);
// One widening step: byte to word, word to long; long only masks. Returns 0.
int sign_extend(uint32_t number, uint32_t size_from, uint32_t *result);
// Sign extension of a value of the given size to 32 bits. Returns 0.
int from_2s_comp(uint32_t number, uint32_t size, uint32_t *result);

// Rebuilds X N Z V C in SR from per-flag rule codes. Returns 0.
int cc_update(int x, int n, int z, int v, int c, uint32_t source, uint32_t dest, uint32_t result,
              uint32_t size, int r);
// Non-zero when 68000 condition 0..15 holds; 0 for any other number.
int check_condition(int condition);

#endif
