// The effective-address decoder as inline templates on the operand size, for
// the handlers' specialised forms; eff_addr and eff_addr_noread are built on it.
#ifndef SIM_EA_H
#define SIM_EA_H

#include <cstdint>

#include "RUN.h"
#include "UTILS.h"
#include "main.h"

namespace ea {

// Effective-address calculation times by mode index (0-6 for modes 000-110,
// 7-11 for mode 111 registers 000-100): byte/word, long.
constexpr int times[12][2] = {
    {0, 0},   {0, 0},   {4, 8},  {4, 8},   {6, 10}, {8, 12},
    {10, 14}, {8, 12},  {12, 16}, {8, 12}, {10, 14}, {4, 8},
};

// Mode index of a 6-bit mode/register field, -1 for none.
SIM_INLINE int mode_index(int field) {
  const int mode = field >> 3, reg = field & 7;
  if (mode < 7) return mode;
  return reg <= 4 ? 7 + reg : -1;
}

// An extension word (or long) of the instruction stream. A failed fetch has
// already left its message; it then yields 0.
SIM_INLINE uint32_t fetch_ext(uint32_t size) {
  uint32_t v = 0;
  if (mem_request(&PC, size, &v) != EXEC_OK) return 0;
  return v;
}

SIM_INLINE uint32_t sext8(uint32_t v) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(v))); }
SIM_INLINE uint32_t sext16(uint32_t v) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(v))); }

// Displacement plus index of a brief extension word.
SIM_INLINE uint32_t index_offset(uint32_t ext) {
  const int reg = (ext >> 12) & 7;
  uint32_t x = (ext & 0x8000) ? A[a_reg(reg)] : D[reg];
  if (!(ext & 0x800)) x = sext16(x);
  return sext8(ext) + x;
}

// (An)+ / -(An) step of register n: a byte on A7 keeps the stack word-aligned.
template <uint32_t SIZE>
SIM_INLINE uint32_t step(int reg) {
  if (SIZE == BYTE_MASK) return reg == 7 ? 2 : 1;
  return SIZE == WORD_MASK ? 2 : 4;
}

// Memory address of a memory mode (index 2-10), fetching its extension words.
// (An)+ is not stepped here; -(An) is. With SIGN_ABS_W the absolute word is
// sign-extended into the 24-bit space.
template <uint32_t SIZE, bool SIGN_ABS_W>
SIM_INLINE uint32_t memory_address(int idx, int reg) {
  switch (idx) {
    case 2:
    case 3:
      return A[a_reg(reg)];
    case 4: {
      uint32_t &an = A[a_reg(reg)];
      an -= step<SIZE>(reg);
      return an;
    }
    case 5: {
      const uint32_t disp = sext16(fetch_ext(WORD_MASK));
      return A[a_reg(reg)] + disp;
    }
    case 6: {
      const uint32_t ext = fetch_ext(WORD_MASK);
      return A[a_reg(reg)] + index_offset(ext);
    }
    case 7: {
      const uint32_t w = fetch_ext(WORD_MASK);
      return (SIGN_ABS_W && w > 0x7FFF) ? 0xFF0000u + w : w;
    }
    case 8:
      return fetch_ext(LONG_MASK);
    case 9: {
      const uint32_t base = PC;  // address of the extension word
      return base + sext16(fetch_ext(WORD_MASK));
    }
    default: {  // 10: d8(PC,Xn)
      const uint32_t base = PC;
      return base + index_offset(fetch_ext(WORD_MASK));
    }
  }
}

// The operand of a mode/register field: its location into EA and its value
// into EV, extension words fetched, the address time added when ADD_TIMES.
// 0, EXEC_ILLEGAL for a mode outside mask, or the read's fault.
// MODE, when 0 to 6, is the mode bits of field known at compile time.
template <uint32_t SIZE, int ADD_TIMES = 1, int MODE = -1>
SIM_INLINE int read(int field, int mask, OpLoc &EA, uint32_t &EV) {
  const int reg = field & 7;
  const int idx = MODE >= 0 && MODE < 7 ? MODE : mode_index(field);
  if (idx < 0 || !(mask & (1 << idx)) || (idx == 1 && SIZE == BYTE_MASK)) return EXEC_ILLEGAL;
  int r = EXEC_OK;
  switch (idx) {
    case 0:
      EA = reg_loc(D[reg]);
      EV = D[reg] & SIZE;
      break;
    case 1: {
      uint32_t &an = A[a_reg(reg)];
      EA = reg_loc(an);
      EV = an & SIZE;
      break;
    }
    case 11:
      global_temp = fetch_ext(SIZE == LONG_MASK ? LONG_MASK : WORD_MASK);
      EA = reg_loc(global_temp);
      EV = global_temp & SIZE;
      break;
    default: {
      const uint32_t addr = memory_address<SIZE, true>(idx, reg);
      // An absolute long is read in full (so a high byte faults) but located in 24 bits.
      EA = mem_loc(idx == 8 ? (addr & 0x00FFFFFF) : addr);
      r = mem_req(addr, SIZE, &EV);
      if (idx == 3) A[a_reg(reg)] += step<SIZE>(reg);
      break;
    }
  }
  if (ADD_TIMES) inc_cyc(times[idx][SIZE == LONG_MASK ? 1 : 0]);
  return r;
}

// As read, but only the location (LEA, PEA). 0 or EXEC_FAILURE.
template <uint32_t SIZE, int ADD_TIMES = 1, int MODE = -1>
SIM_INLINE int locate(int field, int mask, OpLoc &EA) {
  const int reg = field & 7;
  const int idx = MODE >= 0 && MODE < 7 ? MODE : mode_index(field);
  if (idx < 0 || !(mask & (1 << idx))) return EXEC_FAILURE;
  switch (idx) {
    case 0:
      EA = reg_loc(D[reg]);
      break;
    case 1:
      EA = reg_loc(A[a_reg(reg)]);
      break;
    case 11:
      global_temp = fetch_ext(SIZE == LONG_MASK ? LONG_MASK : WORD_MASK);
      EA = reg_loc(global_temp);
      break;
    default:
      EA = mem_loc(memory_address<SIZE, false>(idx, reg));
      if (idx == 3) A[a_reg(reg)] += step<SIZE>(reg);
      break;
  }
  if (ADD_TIMES) inc_cyc(times[idx][SIZE == LONG_MASK ? 1 : 0]);
  return EXEC_OK;
}

// The -(Ay),-(Ax) operands of ADDX, SUBX, ABCD and SBCD into source and dest:
// Ay is lowered and read before Ax is lowered. 0 or the read's fault.
template <uint32_t SIZE>
SIM_INLINE int predec_pair(int ry, int rx) {
  uint32_t &ay = A[a_reg(ry)];
  ay -= step<SIZE>(ry);
  const int r = mem_req(ay, SIZE, &source);
  if (r != EXEC_OK) return r;
  uint32_t &ax = A[a_reg(rx)];
  ax -= step<SIZE>(rx);
  return mem_req(ax, SIZE, &dest);
}

// MOVE's destination field (bits 11-6, register above mode) as a mode/register field.
SIM_INLINE int move_dest_field(uint32_t w) { return static_cast<int>((((w >> 6) & 7) << 3) | ((w >> 9) & 7)); }

// Tables of the instances of a handler template f<..., SIZE, MODE>: by the
// size field (bits 7-6: byte, word, long) and the mode field (bits 5-3).
#define SIM_MODES(f, ...)                                                                  \
  {                                                                                        \
    f<__VA_ARGS__, 0>, f<__VA_ARGS__, 1>, f<__VA_ARGS__, 2>, f<__VA_ARGS__, 3>,            \
        f<__VA_ARGS__, 4>, f<__VA_ARGS__, 5>, f<__VA_ARGS__, 6>, f<__VA_ARGS__, 7>         \
  }
#define SIM_SIZED_MODES(f, ...) \
  { SIM_MODES(f, __VA_ARGS__ BYTE_MASK), SIM_MODES(f, __VA_ARGS__ WORD_MASK), SIM_MODES(f, __VA_ARGS__ LONG_MASK) }

typedef int (*const FormTable[3][8])();

// The instance for word w: size field bits 7-6, mode bits 5-3; null for size 11.
SIM_INLINE inst_handler form_of(const FormTable &t, uint32_t w) {
  const uint32_t size = (w >> 6) & 3;
  return size == 3 ? nullptr : t[size][(w >> 3) & 7];
}

// Runs the current word's instance; EXEC_ILLEGAL for size 11.
SIM_INLINE int run_form(const FormTable &t) {
  const inst_handler h = form_of(t, inst);
  return h ? h() : EXEC_ILLEGAL;
}

}  // namespace ea

// Specialised forms of the handlers, chosen once per opcode word by the step's
// table: the form for word w of the row whose handler is h, or null when the
// row's own handler serves.
inst_handler specialised_handler(int row, uint32_t w);
inst_handler move_form(inst_handler h, uint32_t w);     // CODE1: MOVE, MOVEA
inst_handler add_sub_form(inst_handler h, uint32_t w);  // CODE3: ADD, SUB and their A, I, Q forms
inst_handler arith_form(inst_handler h, uint32_t w);    // CODE4: CMP, CMPI, TST, CLR, NEG, NEGX
inst_handler logic_form(inst_handler h, uint32_t w);    // CODE6: AND, OR, EOR, NOT, ANDI, ORI, EORI
inst_handler control_form(inst_handler h, uint32_t w);  // CODE8: Scc
inst_handler lea_form(uint32_t w);                      // CODE2: LEA

#endif
