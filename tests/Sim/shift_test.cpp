// Shifts and rotates, SWAP, the bit operations, TAS and the bit-field row.
#include <deque>
#include <string>

#include "isa_table.h"

namespace {

using namespace isa;

// The location is hexadecimal and is the address of the opcode, not of the word where decoding
// gave up.
const char *const ILLEGAL_AT = "Illegal instruction found at location 1000. Execution halted";

class Shift : public Table {};

// The values are used directly as the type bits of the opcode and as the first index of kNames, so
// they cannot be renumbered.
enum ShiftType { AS = 0, LS = 1, ROX = 2, RO = 3 };

// One place at a time, as the 68000 documents each operation: the reference
// the handler's closed forms are checked against.
struct Serial {
  // Holds only the bits inside the operand size; the caller puts the untouched upper bits back.
  uint32_t value;
  uint16_t sr;
};

// Moves the operand one bit per pass and builds the flags from what falls out. The count must
// already be reduced modulo 64, since the loop does not reduce it.
Serial serial_shift(ShiftType type, bool left, uint32_t size, int count, uint32_t value,
                    uint16_t sr) {
  const int w = size == BYTE_MASK ? 8 : size == WORD_MASK ? 16 : 32;
  const uint32_t top = 1u << (w - 1);
  value &= size;
  bool x = sr & X, c = false, v = false;
  // With a count of 0 nothing is shifted out, so C is clear, except that ROXL and ROXR copy X into
  // it.
  if (count == 0) c = type == ROX && x;
  for (int i = 0; i < count; i++) {
    // Sampled before the move: it is the bit that leaves on a left shift, and the fill for ASR.
    const bool sign = value & top;
    if (left) {
      c = sign;
      uint32_t in = 0;
      if (type == RO) in = c;
      if (type == ROX) in = x;
      value = ((value << 1) | in) & size;
      // V is sticky: one sign change at any pass sets it for good. ASL.B of $01 by 9 passes
      // through $80 and ends as 0, yet V stays set.
      if (type == AS && ((value & top) != 0) != sign) v = true;
    } else {
      c = value & 1;
      uint32_t in = 0;
      if (type == AS) in = sign;
      if (type == RO) in = c;
      if (type == ROX) in = x;
      value = (value >> 1) | (in ? top : 0);
    }
    // Updated after the move, so ROXL and ROXR feed in the X of the previous pass. That makes a
    // ring of nine bits for a byte: X = 1 with operand 0 is back where it began after 9 passes.
    // ROL and ROR leave X alone.
    if (type != RO) x = c;
  }
  // Keeps the upper bits of SR and clears the five flags X, N, Z, V and C, which are then set one
  // by one.
  uint16_t out = sr & 0xFFE0;
  if (x) out |= X;
  if (value & top) out |= N;
  if (value == 0) out |= Z;
  if (v) out |= V;
  if (c) out |= C;
  return {value, out};
}

uint16_t shift_opcode(ShiftType type, bool left, uint32_t size, int count_reg, bool by_reg,
                      int dy) {
  // Size code 3 is not produced here, because it marks the memory form, as in 0xE1D0.
  const int ss = size == BYTE_MASK ? 0 : size == WORD_MASK ? 1 : 2;
  return static_cast<uint16_t>(0xE000 | (count_reg << 9) | (left ? 0x100 : 0) | (ss << 6) |
                               (by_reg ? 0x20 : 0) | (type << 3) | dy);
}

// Indexed by type and then direction, with right as 0, to match the dir loops below.
const char *const kNames[4][2] = {{"ASR", "ASL"}, {"LSR", "LSL"}, {"ROXR", "ROXL"}, {"ROR", "ROL"}};

// Every shift and rotate at every size, by register counts 0, 1, 8, the
// width, one above it, 63 and 64 (which is 0), with X clear and set.
TEST_F(Shift, EveryCountEverySize) {
  const uint32_t sizes[] = {BYTE_MASK, WORD_MASK, LONG_MASK};
  const uint32_t operands[] = {0x80000001, 0xC3A55A3C, 0x7FFFFFFF, 0x00000000};
  std::vector<Case> cases;
  std::deque<std::string> names;  // grows without moving the names the rows point to
  for (int t = 0; t < 4; t++)
    for (int dir = 0; dir < 2; dir++)
      for (uint32_t size : sizes) {
        const int w = size == BYTE_MASK ? 8 : size == WORD_MASK ? 16 : 32;
        for (int count : {0, 1, 8, w, w + 1, 63, 64})
          for (uint32_t op : operands)
            for (uint16_t x : {uint16_t{0}, uint16_t{X}}) {
              // N, Z, V and C all start set, so a flag that the handler forgets to clear shows up.
              const uint16_t sr_in = x | N | Z | V | C;
              const Serial s = serial_shift(static_cast<ShiftType>(t), dir, size, count % 64, op,
                                            sr_in);
              // Byte and word shifts must leave the rest of the register as it was, so those bits
              // come from the operand.
              const uint32_t out = (op & ~size) | s.value;
              char name[96];
              std::snprintf(name, sizeof name, "%s.%c D1,D0: count %d, operand %08X, X %d",
                            kNames[t][dir], size == BYTE_MASK ? 'B' : size == WORD_MASK ? 'W' : 'L',
                            count, op, x ? 1 : 0);
              names.emplace_back(name);
              // Timing is 6 clocks for byte and word or 8 for long, plus 2 for each place shifted.
              const int base = size == LONG_MASK ? 8 : 6;
              // D1 has its upper 24 bits set to prove that only the low six count: 64 becomes
              // 0xFFFFFF40, whose low six bits are 0.
              cases.push_back({names.back().c_str(),
                               {shift_opcode(static_cast<ShiftType>(t), dir, size, 1, true, 0)},
                               {{D0, op}, {D1, static_cast<uint32_t>(count) | 0xFFFFFF00u}},
                               sr_in,
                               {},
                               {{D0, out}},
                               s.sr,
                               {},
                               base + 2 * (count % 64)});
            }
      }
  run_all(cases);
}

// Immediate counts: 1 to 7 as written, 0 in the field means 8.
TEST_F(Shift, ImmediateCounts) {
  std::vector<Case> cases;
  std::deque<std::string> names;
  for (int t = 0; t < 4; t++)
    for (int dir = 0; dir < 2; dir++)
      for (int field = 0; field < 8; field++) {
        const int count = field == 0 ? 8 : field;
        // The operand has its top bit set, so sign fill is visible: ASR.W #8 turns $9234 into
        // $FF92, giving D3 = $ABCDFF92 after 6 + 2 * 8 = 22 clocks.
        const Serial s =
            serial_shift(static_cast<ShiftType>(t), dir, WORD_MASK, count, 0x9234, X);
        names.push_back(std::string(kNames[t][dir]) + ".W #" + std::to_string(count) + ",D3");
        cases.push_back({names.back().c_str(),
                         {shift_opcode(static_cast<ShiftType>(t), dir, WORD_MASK, field, false, 3)},
                         {{D3, 0xABCD9234}},
                         X,
                         {},
                         {{D3, 0xABCD0000 | s.value}},
                         s.sr,
                         {},
                         6 + 2 * count});
      }
  run_all(cases);
}

// Results written out by hand, so that a mistake in serial_shift cannot hide the same mistake in
// the handler.
TEST_F(Shift, WorkedExamples) {
  // The counts around the operand width matter most. LSR.B of $80 by 8 pushes the top bit out last
  // and sets X and C; by 9 the last bit out is a 0 and both are clear.
  run_all({
      {"LSL.B #1,D0", {0xE308}, {{D0, 0x12345681}}, 0, {}, {{D0, 0x12345602}}, X | C, {}, 8},
      {"ASL.B #1,D0 of $40", {0xE300}, {{D0, 0x40}}, 0, {}, {{D0, 0x80}}, N | V, {}, 8},
      {"ASR.W #1,D0 of $8001", {0xE240}, {{D0, 0x8001}}, 0, {}, {{D0, 0xC000}}, X | N | C, {}, 8},
      {"ROL.B #1,D0 keeps X", {0xE318}, {{D0, 0x81}}, 0, {}, {{D0, 0x03}}, C, {}, 8},
      {"ROR.B #1,D0", {0xE218}, {{D0, 0x01}}, X, {}, {{D0, 0x80}}, X | N | C, {}, 8},
      {"ROXL.B #1,D0 of $80, X clear", {0xE310}, {{D0, 0x80}}, 0, {}, {{D0, 0x00}}, X | Z | C,
       {}, 8},
      {"ROXR.W #1,D0 of 0 with X", {0xE250}, {{D0, 0}}, X, {}, {{D0, 0x8000}}, N, {}, 8},
      {"LSL.L D1,D0 by 64 is by 0", {0xE3A8}, {{D0, 0x80000000}, {D1, 64}}, X | C, {}, {}, X | N,
       {}, 8},
      {"ROXL.B D1,D0 by 64 copies X to C", {0xE330}, {{D0, 0x01}, {D1, 64}}, X, {}, {}, X | C, {},
       6},
      {"LSR.B D1,D0 by 8", {0xE228}, {{D0, 0x80}, {D1, 8}}, 0, {}, {{D0, 0}}, X | Z | C, {}, 22},
      {"LSR.B D1,D0 by 9", {0xE228}, {{D0, 0xFF}, {D1, 9}}, X | C, {}, {{D0, 0}}, Z, {}, 24},
      {"ASL.B D1,D0 by 9", {0xE320}, {{D0, 0x01}, {D1, 9}}, 0, {}, {{D0, 0}}, Z | V, {}, 24},
      {"ROL.B D1,D0 by 9", {0xE338}, {{D0, 0x80}, {D1, 9}}, 0, {}, {{D0, 0x01}}, C, {}, 24},
      {"ROXR.B D1,D0 by 9 comes back", {0xE230}, {{D0, 0}, {D1, 9}}, X, {}, {}, X | Z | C, {}, 24},
      {"ASR.L D1,D0 by 63 fills with the sign", {0xE2A0}, {{D0, 0x80000000}, {D1, 63}}, 0, {},
       {{D0, 0xFFFFFFFF}}, X | N | C, {}, 8 + 126},
  });
}

// The memory form has no count: it shifts a word by exactly one place.
TEST_F(Shift, MemoryForm) {
  // The clocks are 8 plus the cost of the addressing mode: 4 for (A0) and (A0)+, 6 for -(A0), 8
  // for a displacement or a short absolute address. The odd address stops at the read, so nothing
  // is written back.
  run_all({
      {"ASL.W (A0)", {0xE1D0}, {{A0, 0x2000}}, 0, {{0x2000, {0x40, 0x01}}}, {}, N | V,
       {{0x2000, {0x80, 0x02}}}, 8 + 4},
      {"LSR.W (A0)", {0xE2D0}, {{A0, 0x2000}}, 0, {{0x2000, {0x80, 0x01}}}, {}, X | C,
       {{0x2000, {0x40, 0x00}}}, 8 + 4},
      {"ROL.W (A0)+", {0xE7D8}, {{A0, 0x2000}}, X, {{0x2000, {0x80, 0x00}}}, {{A0, 0x2002}},
       X | C, {{0x2000, {0x00, 0x01}}}, 8 + 4},
      {"ROXL.W (A0) takes X in", {0xE5D0}, {{A0, 0x2000}}, X, {{0x2000, {0x00, 0x00}}}, {}, 0,
       {{0x2000, {0x00, 0x01}}}, 8 + 4},
      {"ROXR.W 2(A0)", {0xE4E8, 2}, {{A0, 0x2000}}, 0, {{0x2002, {0x00, 0x01}}}, {}, X | Z | C,
       {{0x2002, {0x00, 0x00}}}, 8 + 8},
      {"ASR.W -(A0)", {0xE0E0}, {{A0, 0x2002}}, 0, {{0x2000, {0x80, 0x00}}}, {{A0, 0x2000}}, N,
       {{0x2000, {0xC0, 0x00}}}, 8 + 6},
      {"LSL.W $2000", {0xE3F8, 0x2000}, {}, 0, {{0x2000, {0x00, 0x01}}}, {}, 0,
       {{0x2000, {0x00, 0x02}}}, 8 + 8},
      {"ASL.W D0 form with mode Dn is not a memory shift", {0xE1C0}, {}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT},
      {"ASL.W (A0) at an odd address", {0xE1D0}, {{A0, 0x2001}}, 0, {}, {}, 0, {}, 4,
       "Address Error: Instruction at 1000 accessing address 2001Execution halted"},
  });
}

TEST_F(Shift, SwapTasBitField) {
  // SWAP takes its flags from the whole 32-bit result. TAS takes them from the byte before bit 7
  // is set: a byte of 0 gives Z although $80 is stored, and $01 becomes $81 without N. The
  // bit-field words do have a table row, but it ends in the same message as a word without one.
  run_all({
      {"SWAP D0", {0x4840}, {{D0, 0x12345678}}, X | N | V | C, {}, {{D0, 0x56781234}}, X, {}, 4},
      {"SWAP D0 to negative", {0x4840}, {{D0, 0x0000FFFF}}, 0, {}, {{D0, 0xFFFF0000}}, N, {}, 4},
      {"TAS (A0) of 0", {0x4AD0}, {{A0, 0x2000}}, N | V | C, {{0x2000, {0x00}}}, {}, Z,
       {{0x2000, {0x80}}}, 10 + 4},
      {"TAS D0 of $80", {0x4AC0}, {{D0, 0x12345680}}, 0, {}, {}, N, {}, 4},
      {"TAS D0 of $01", {0x4AC0}, {{D0, 0x12345601}}, 0, {}, {{D0, 0x12345681}}, 0, {}, 4},
      {"TAS A0 is not a 68000 instruction", {0x4AC8}, {}, 0, {}, {}, 0, {}, 0, ILLEGAL_AT},
      {"BFEXTU halts as an illegal instruction", {0xE9C0, 0x1042}, {}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT, CODE_AT + 2},
      {"BFCHG halts as an illegal instruction", {0xEAC0, 0x0000}, {}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT, CODE_AT + 2},
  });
}

// Dynamic and static forms of BTST, BCHG, BCLR and BSET. On a data register
// the bit number is taken modulo 32; in memory modulo 8, on a byte.
TEST_F(Shift, BitOperations) {
  // Z reflects the bit before it is changed, and the other flags stay: BSET #7 on $01 finds a 0,
  // sets Z and stores $81. On a data register, changing bits 16 to 31 costs 2 clocks more, as BSET
  // shows with 6 for bit 3 and 8 for bit 20. The static forms add 4 for the extension word. BTST
  // only reads, so it also accepts program-relative operands and, in the dynamic form, an
  // immediate.
  run_all({
      {"BTST #35,D0 tests bit 3", {0x0800, 35}, {{D0, 0x00000008}}, Z | N, {}, {}, N, {}, 10},
      {"BTST D1,D0 bit 31 clear", {0x0300}, {{D0, 0x7FFFFFFF}, {D1, 31}}, 0, {}, {}, Z, {}, 6},
      {"BTST D1,(A0)", {0x0310}, {{D1, 9}, {A0, 0x2000}}, 0, {{0x2000, {0x02}}}, {}, 0, {}, 4 + 4},
      {"BTST D1,#5 takes 10", {0x033C, 0x0005}, {{D1, 1}}, 0, {}, {}, Z, {}, 10},
      {"BTST #1,d16(PC)", {0x083A, 0x0001, 0x0002}, {}, 0, {}, {}, 0, {}, 8 + 8},
      {"BTST #1,#imm has no such form", {0x083C, 0x0001, 0x0000}, {}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT, CODE_AT + 4},
      {"BSET #7,(A0)", {0x08D0, 7}, {{A0, 0x2000}}, 0, {{0x2000, {0x01}}}, {}, Z,
       {{0x2000, {0x81}}}, 12 + 4},
      {"BCHG D1,(A0) with D1 = -1 is bit 7", {0x0350}, {{D1, 0xFFFFFFFF}, {A0, 0x2000}}, Z,
       {{0x2000, {0x80}}}, {}, 0, {{0x2000, {0x00}}}, 8 + 4},
      {"BCLR D1,D0 with D1 = 33 clears bit 1", {0x0380}, {{D0, 0xFFFFFFFF}, {D1, 33}}, Z, {},
       {{D0, 0xFFFFFFFD}}, 0, {}, 8},
      {"BCLR D1,D0 bit 16", {0x0380}, {{D0, 0x00010000}, {D1, 16}}, 0, {}, {{D0, 0}}, 0, {}, 10},
      {"BSET D1,D0 bit 3", {0x03C0}, {{D0, 0}, {D1, 3}}, 0, {}, {{D0, 8}}, Z, {}, 6},
      {"BSET D1,D0 bit 20", {0x03C0}, {{D0, 0}, {D1, 20}}, 0, {}, {{D0, 0x00100000}}, Z, {}, 8},
      {"BCHG #17,D0", {0x0840, 17}, {{D0, 0}}, X | N | V | C, {}, {{D0, 0x00020000}},
       X | N | Z | V | C, {}, 12},
      {"BCHG #2,D0", {0x0840, 2}, {{D0, 4}}, 0, {}, {{D0, 0}}, 0, {}, 10},
      {"BCLR #3,(A0)", {0x0890, 3}, {{A0, 0x2000}}, 0, {{0x2000, {0x0F}}}, {}, 0,
       {{0x2000, {0x07}}}, 12 + 4},
      {"BCLR #14,D0", {0x0880, 14}, {{D0, 0x4000}}, 0, {}, {{D0, 0}}, 0, {}, 12},
      {"BSET D1,#5 cannot write an immediate", {0x03FC, 0x0005}, {{D1, 1}}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT, CODE_AT + 2},
      {"BCHG #1,d16(PC) cannot write program-relative", {0x087A, 0x0001, 0x0002}, {}, 0, {}, {}, 0,
       {}, 0, ILLEGAL_AT, CODE_AT + 4},
  });
}

}  // namespace
