// Memory access with the 68000 address and bus error rules, operand stores and
// loads, sign extension, the flag update and the condition test.
#include "UTILS.h"

#include <cstdio>

#include "RUN.h"
#include "main.h"
#include "stdcrap.h"

namespace {

// Appends a fault message naming the current instruction and the address.
void fault_message(const char *kind, uint32_t loc) {
  std::snprintf(Simbuffer, sizeof Simbuffer, "%s: Instruction at %4x accessing address %4x", kind,
                OLD_PC, loc);
  ErrorStream << Simbuffer;
}

// Alignment first, then bounds; all compared as unsigned 32-bit numbers so that
// no address can index outside the memory block.
int check_access(uint32_t loc, uint32_t size) {
  if ((loc & 1) && size != BYTE_MASK) {
    fault_message("Address Error", loc);
    return EXEC_ADDRESS_ERROR;
  }
  uint32_t last = size == BYTE_MASK ? 0xFFFFFF : size == WORD_MASK ? 0xFFFFFE : 0xFFFFFC;
  if (loc > last) {
    fault_message("Bus Error", loc);
    return EXEC_BUS_ERROR;
  }
  return EXEC_OK;
}

}  // namespace

int mem_fault(uint32_t loc, uint32_t size) { return check_access(loc, size); }

namespace {

// Whether condition c holds for the flags k = N Z V C.
constexpr bool holds(int c, int k) {
  const bool C = k & 1, V = k & 2, Z = k & 4, N = k & 8;
  switch (c) {
    case 0: return true;
    case 1: return false;
    case 2: return !C && !Z;
    case 3: return C || Z;
    case 4: return !C;
    case 5: return C;
    case 6: return !Z;
    case 7: return Z;
    case 8: return !V;
    case 9: return V;
    case 10: return !N;
    case 11: return N;
    case 12: return N == V;
    case 13: return N != V;
    case 14: return N == V && !Z;
    default: return Z || N != V;
  }
}

constexpr uint16_t condition_row(int c) {
  uint16_t row = 0;
  for (int k = 0; k < 16; k++)
    if (holds(c, k)) row = static_cast<uint16_t>(row | (1u << k));
  return row;
}

}  // namespace

const uint16_t condition_table[16] = {
    condition_row(0),  condition_row(1),  condition_row(2),  condition_row(3),
    condition_row(4),  condition_row(5),  condition_row(6),  condition_row(7),
    condition_row(8),  condition_row(9),  condition_row(10), condition_row(11),
    condition_row(12), condition_row(13), condition_row(14), condition_row(15),
};
