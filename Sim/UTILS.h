// Memory access, operand locations, flags and conditions of the simulation core.
#ifndef SIM_UTILS_H
#define SIM_UTILS_H

#include <cstdint>
#include <type_traits>

#include "RUN.h"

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

// The state the inline helpers below work on (defined with the rest in main.h).
extern unsigned char *memory;
extern uint16_t SR;
extern uint64_t cycles;
extern bool bpRead;
extern uint32_t readEA;
extern bool bpWrite;
extern uint32_t writeEA;

// The rarely taken road of an access that faults: writes the fault message and
// returns EXEC_ADDRESS_ERROR or EXEC_BUS_ERROR. Out of line, so that the fast
// road of every access stays a few instructions.
int mem_fault(uint32_t loc, uint32_t size);

#define SIM_INLINE inline __attribute__((always_inline))

// Whether [addr, addr + n) lies inside the simulated memory (false while there is none).
inline bool in_memory(uint32_t addr, uint64_t n) { return memory && static_cast<uint64_t>(addr) + n <= MEMSIZE; }

// Whether a sized access at loc is aligned (bytes always are) and inside the
// memory; compared as unsigned 32-bit numbers, so nothing can index outside.
SIM_INLINE bool access_ok(uint32_t loc, uint32_t size) {
  static_assert(MEMSIZE == 0x1000000, "one mask test per access needs a 16 MiB memory");
  if (size == BYTE_MASK) return (loc & 0xFF000000u) == 0;
  if (size == WORD_MASK) return (loc & 0xFF000001u) == 0;  // even and at most MEMSIZE - 2
  return (loc & 0xFF000001u) == 0 && loc <= MEMSIZE - 4;
}

// Whole big-endian words and longs of the simulated memory.
SIM_INLINE uint32_t load_be(const unsigned char *p, uint32_t size) {
  if (size == BYTE_MASK) return p[0];
  if (size == WORD_MASK) {
    uint16_t w;
    __builtin_memcpy(&w, p, 2);
    return __builtin_bswap16(w);
  }
  uint32_t l;
  __builtin_memcpy(&l, p, 4);
  return __builtin_bswap32(l);
}

SIM_INLINE void store_be(unsigned char *p, uint32_t data, uint32_t size) {
  if (size == BYTE_MASK) {
    p[0] = static_cast<unsigned char>(data);
  } else if (size == WORD_MASK) {
    const uint16_t w = __builtin_bswap16(static_cast<uint16_t>(data));
    __builtin_memcpy(p, &w, 2);
  } else {
    const uint32_t l = __builtin_bswap32(data);
    __builtin_memcpy(p, &l, 4);
  }
}

// Sized big-endian memory read at loc; 0, EXEC_ADDRESS_ERROR or EXEC_BUS_ERROR.
SIM_INLINE int mem_req(uint32_t loc, uint32_t size, uint32_t *result) {
  if (__builtin_expect(!access_ok(loc, size), 0)) return mem_fault(loc, size);
  *result = load_be(memory + loc, size);
  bpRead = true;
  readEA = loc;
  return EXEC_OK;
}

// Sized big-endian memory write; 0, or EXEC_FAILURE after a fault (nothing written).
SIM_INLINE int mem_put(uint32_t data, uint32_t loc, uint32_t size) {
  if (__builtin_expect(!access_ok(loc, size), 0)) {
    mem_fault(loc, size);
    return EXEC_FAILURE;
  }
  store_be(memory + loc, data, size);
  bpWrite = true;
  writeEA = loc;
  return EXEC_OK;
}

// Instruction-stream fetch at *loc; advances *loc on success (a byte takes a word).
SIM_INLINE int mem_request(uint32_t *loc, uint32_t size, uint32_t *result) {
  uint32_t v = 0;
  if (size == LONG_MASK) {
    const int r = mem_req(*loc, LONG_MASK, &v);
    if (r == 0) {
      *result = v;
      *loc += 4;
    }
    return r;
  }
  const int r = mem_req(*loc, WORD_MASK, &v);
  if (r == 0) {
    *result = size == BYTE_MASK ? (v & BYTE_MASK) : v;
    *loc += 2;
  }
  return r;
}

// Store into a register cell (keeping the bits above size) or memory.
SIM_INLINE void put(const OpLoc &dest, uint32_t source, uint32_t size) {
  if (dest.is_reg())
    *dest.cell = (source & size) | (*dest.cell & ~size);
  else
    mem_put(source, dest.addr, size);
}

// Load from a register cell or memory, masked to size; *EV unchanged on a fault.
SIM_INLINE void value_of(const OpLoc &EA, uint32_t *EV, uint32_t size) {
  if (EA.is_reg())
    *EV = *EA.cell & size;
  else
    mem_req(EA.addr, size, EV);
}

// Adds num (sign-extended) to cycles.
SIM_INLINE void inc_cyc(int num) { cycles += static_cast<uint64_t>(static_cast<int64_t>(num)); }

// Index into A of address register reg_num: 8 for A7 in supervisor mode.
SIM_INLINE int a_reg(int reg_num) { return (reg_num == 7 && (SR & SR_S)) ? 8 : reg_num; }

// One widening step: byte to word, word to long; long only masks. Returns 0.
SIM_INLINE int sign_extend(uint32_t number, uint32_t size_from, uint32_t *result) {
  uint32_t v = number & size_from;
  if (size_from == WORD_MASK && (v & 0x8000))
    v |= 0xFFFF0000u;
  else if (size_from == BYTE_MASK && (v & 0x80))
    v |= 0xFF00u;
  *result = v;
  return 0;
}

// Sign extension of a value of the given size to 32 bits. Returns 0.
SIM_INLINE int from_2s_comp(uint32_t number, uint32_t size, uint32_t *result) {
  if (size == WORD_MASK && (number & 0x8000))
    *result = (number & 0xFFFF) | 0xFFFF0000u;
  else if (size == BYTE_MASK && (number & 0x80))
    *result = (number & 0xFF) | 0xFFFFFF00u;
  else
    *result = number;
  return 0;
}

// Rebuilds X N Z V C in SR from per-flag rule codes. Returns 0. Inline, so
// that each caller's constant codes fold into the few operations it needs.
SIM_INLINE int cc_update(int x, int n, int z, int v, int c, uint32_t source, uint32_t dest,
                         uint32_t result, uint32_t size, int r) {
  const int m = size == BYTE_MASK ? 7 : size == WORD_MASK ? 15 : 31;
  const int width = m + 1;
  source &= size;
  dest &= size;
  result &= size;
  const int Dm = (dest >> m) & 1;
  const int Rm = (result >> m) & 1;

  const int oldX = (SR >> 4) & 1, oldN = (SR >> 3) & 1, oldZ = (SR >> 2) & 1;
  const int oldV = (SR >> 1) & 1, oldC = SR & 1;
  int nX = oldX, nN = oldN, nZ = oldZ, nV = oldV, nC = oldC;

  switch (n) {
    case CC_N_R: nN = Rm; break;
    case CC_N_CLR: nN = 0; break;
    case CC_N_INV: nN = !oldN; break;
    default: break;
  }
  switch (z) {
    case CC_Z_R: nZ = result == 0; break;
    case CC_Z_INV: nZ = !oldZ; break;
    case CC_Z_MULTI: nZ = oldZ && result == 0; break;
    default: break;
  }
  switch (v) {
    case CC_V_CLR: nV = 0; break;
    case CC_V_INV: nV = !oldV; break;
    // The sign rules on whole words, one top bit taken at the end.
    case CC_V_ADD: nV = (((source ^ result) & (dest ^ result)) >> m) & 1; break;
    case CC_V_SUB: nV = (((source ^ dest) & (result ^ dest)) >> m) & 1; break;
    case CC_V_NEG: nV = ((dest & result) >> m) & 1; break;
    case CC_V_ASL:
      if (r <= 0) {
        nV = 0;  // no shift, no sign change
      } else if (r <= m) {
        // The top r + 1 bits of source must all be equal for the sign to stay.
        const uint32_t top = (source >> (m - r)) & ((2u << r) - 1);
        nV = top != 0 && top != ((2u << r) - 1);
      } else {
        nV = source != 0;
      }
      break;
    default: break;
  }
  switch (c) {
    case CC_C_CLR: nC = 0; break;
    case CC_C_INV: nC = !oldC; break;
    case CC_C_X: nC = oldX; break;
    case CC_C_ROR: {
      const int k = ((r % width) + width) % width;
      nC = k == 0 ? Dm : (dest >> (k - 1)) & 1;
      break;
    }
    case CC_C_SHL:
      nC = (r >= 1 && r <= width) ? (static_cast<uint64_t>(dest) >> (width - r)) & 1 : 0;
      break;
    case CC_C_NEG: nC = ((dest | result) >> m) & 1; break;
    case CC_C_ADD: nC = (((source & dest) | ((source | dest) & ~result)) >> m) & 1; break;
    case CC_C_SUB: nC = (((source & result) | ((source | result) & ~dest)) >> m) & 1; break;
    case CC_C_ASR: {
      const int k = r < width ? r : width;
      nC = k >= 1 ? (dest >> (k - 1)) & 1 : 0;
      break;
    }
    default: break;
  }
  if (x == CC_X_C) nX = nC;

  SR = static_cast<uint16_t>((SR & ~0x1Fu) | (nX << 4) | (nN << 3) | (nZ << 2) | (nV << 1) | nC);
  return 0;
}

// The signed type of an operand size.
template <uint32_t SIZE>
using signed_of = typename std::conditional<SIZE == BYTE_MASK, int8_t,
                                            typename std::conditional<SIZE == WORD_MASK, int16_t, int32_t>::type>::type;

// The flags of d + s (ADD) and d - s (SUB, CMP) at SIZE for s and d masked to
// SIZE: the rules of cc_update's CC_V_ADD/CC_C_ADD and CC_V_SUB/CC_C_SUB, with
// N and Z from the result, X copied from C when SET_X and kept otherwise.
template <uint32_t SIZE, bool SET_X>
SIM_INLINE void add_flags(uint32_t s, uint32_t d) {
  using T = signed_of<SIZE>;
  const uint32_t r = (d + s) & SIZE;
  T t;
  const uint32_t v = __builtin_add_overflow(static_cast<T>(d), static_cast<T>(s), &t);
  const uint32_t c = r < s;
  const uint32_t f = (static_cast<uint32_t>(static_cast<T>(r) < 0) << 3) | (uint32_t{r == 0} << 2) | (v << 1) | c;
  SR = static_cast<uint16_t>((SR & (SET_X ? ~0x1Fu : ~0x0Fu)) | f | (SET_X ? c << 4 : 0));
}

template <uint32_t SIZE, bool SET_X>
SIM_INLINE void sub_flags(uint32_t s, uint32_t d) {
  using T = signed_of<SIZE>;
  const uint32_t r = (d - s) & SIZE;
  T t;
  const uint32_t v = __builtin_sub_overflow(static_cast<T>(d), static_cast<T>(s), &t);
  const uint32_t c = s > d;
  const uint32_t f = (static_cast<uint32_t>(static_cast<T>(r) < 0) << 3) | (uint32_t{r == 0} << 2) | (v << 1) | c;
  SR = static_cast<uint16_t>((SR & (SET_X ? ~0x1Fu : ~0x0Fu)) | f | (SET_X ? c << 4 : 0));
}

// Bit k of row c is whether condition c holds for the flags N Z V C = k
// (N bit 3 ... C bit 0); rows in the order of the condition numbers 0 to 15.
extern const uint16_t condition_table[16];

// Non-zero when 68000 condition 0..15 holds; 0 for any other number.
SIM_INLINE int check_condition(int condition) {
  if (static_cast<unsigned>(condition) > 15) return 0;
  return (condition_table[condition] >> (SR & 0xF)) & 1;
}

#endif
