// Memory access rules, operand stores and loads, sign extension and cycles.
#include "sim_fixture.h"

namespace {

// Checks how the simulator reaches memory and registers, and the small arithmetic helpers beside
// that. One table of addresses and sizes drives both the read and the write test, so the two are
// held to the same verdicts and messages. Further tests go through operand locations, which say
// whether a value lives in a register or in memory. This constant is put into result variables
// before a call, so that a failing call can be seen to leave them alone.
const uint32_t SENTINEL = 0xDEADBEEF;

// One access and its outcome. Alignment is judged before bounds, so a word at 0xFFFFFFFF is an
// address error although it also lies outside memory, while a byte there is a bus error.
struct AccessCase {
  uint32_t addr;
  uint32_t size;
  // Reads return this code as it is; writes return EXEC_FAILURE for either kind of fault.
  int rc;               // expected result of mem_req
  // Addresses print in hexadecimal, padded with blanks to four columns, so 0x21 appears as "  21"
  // and longer ones in full.
  const char *message;  // expected ErrorStream text
};

// OLD_PC is 0x20 in every case, so the instruction address prints as "  20".
const AccessCase kAccess[] = {
    {0x001000, BYTE_MASK, EXEC_OK, ""},
    {0x001000, WORD_MASK, EXEC_OK, ""},
    {0x001000, LONG_MASK, EXEC_OK, ""},
    {0x001001, BYTE_MASK, EXEC_OK, ""},
    {0x001001, WORD_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address 1001"},
    {0x001001, LONG_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address 1001"},
    {0x000021, WORD_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address   21"},
    {0xFFFFFF, BYTE_MASK, EXEC_OK, ""},
    {0xFFFFFF, WORD_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address ffffff"},
    {0xFFFFFF, LONG_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address ffffff"},
    {0xFFFFFE, WORD_MASK, EXEC_OK, ""},
    {0xFFFFFE, LONG_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address fffffe"},
    {0xFFFFFC, LONG_MASK, EXEC_OK, ""},
    {0x1000000, BYTE_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address 1000000"},
    {0x1000000, WORD_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address 1000000"},
    {0xFFFFFFFF, BYTE_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address ffffffff"},
    {0xFFFFFFFF, WORD_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address ffffffff"},
    {0xFFFFFFFF, LONG_MASK, EXEC_ADDRESS_ERROR, "Address Error: Instruction at   20 accessing address ffffffff"},
    {0xFFFFFFFE, LONG_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address fffffffe"},
    {0x80000000, LONG_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address 80000000"},
    {0x80000000, BYTE_MASK, EXEC_BUS_ERROR, "Bus Error: Instruction at   20 accessing address 80000000"},
};

// Sizes are masks rather than counts; whatever is neither byte nor word is taken as a long.
int bytes_of(uint32_t size) { return size == BYTE_MASK ? 1 : size == WORD_MASK ? 2 : 4; }

class MemAccess : public SimCoreTest {};

TEST_F(MemAccess, ReadFollowsAlignmentThenBounds) {
  for (const AccessCase &c : kAccess) {
    SCOPED_TRACE(testing::Message() << std::hex << "addr " << c.addr << " size " << c.size);
    ErrorStream.Clear();
    OLD_PC = 0x20;
    bpRead = false;
    // Known bytes at the address when it lies inside the memory.
    uint32_t expect = 0;
    // Stores 0x81, 0x82 and so on while building the expected big-endian value: a word gives
    // 0x8182. The set top bits would reveal a sign-extended result. The loop stops at the end of
    // memory, so rows outside it store nothing.
    for (int i = 0; i < bytes_of(c.size) && c.addr + i < MEMSIZE; i++) {
      mem[c.addr + i] = static_cast<unsigned char>(0x81 + i);
      expect = (expect << 8) | (0x81u + i);
    }
    uint32_t v = SENTINEL;
    EXPECT_EQ(mem_req(c.addr, c.size, &v), c.rc);
    EXPECT_EQ(err(), c.message);
    if (c.rc == EXEC_OK) {
      EXPECT_EQ(v, expect);  // big-endian, zero-extended
      EXPECT_TRUE(bpRead);
      EXPECT_EQ(readEA, c.addr);
    } else {
      // A failed read leaves the result variable and the read flag as they were.
      EXPECT_EQ(v, SENTINEL);
      EXPECT_FALSE(bpRead);
    }
  }
}

TEST_F(MemAccess, WriteFollowsTheSameRulesAndWritesNothingOnAFault) {
  for (const AccessCase &c : kAccess) {
    SCOPED_TRACE(testing::Message() << std::hex << "addr " << c.addr << " size " << c.size);
    ErrorStream.Clear();
    OLD_PC = 0x20;
    bpWrite = false;
    // Both areas the table can write to are reset for each row, so bytes stored by an earlier row
    // cannot pass for this one's.
    std::fill(mem.end() - 8, mem.end(), 0xFF);
    std::fill(mem.begin() + 0x1000, mem.begin() + 0x1008, 0xFF);
    // The whole memory is copied so that a fault can be shown to change no byte anywhere.
    std::vector<unsigned char> before = mem;
    EXPECT_EQ(mem_put(0x11223344, c.addr, c.size), c.rc == EXEC_OK ? EXEC_OK : EXEC_FAILURE);
    EXPECT_EQ(err(), c.message);
    if (c.rc == EXEC_OK) {
      // Skips to the low-order end of the value: a byte starts at offset 3 and expects 0x44, a
      // word at offset 2 and expects 0x33 0x44.
      const unsigned char *want = reinterpret_cast<const unsigned char *>("\x11\x22\x33\x44") +
                                  (4 - bytes_of(c.size));
      for (int i = 0; i < bytes_of(c.size); i++) EXPECT_EQ(mem[c.addr + i], want[i]) << i;
      EXPECT_TRUE(bpWrite);
      EXPECT_EQ(writeEA, c.addr);
    } else {
      EXPECT_TRUE(mem == before);
      EXPECT_FALSE(bpWrite);
    }
  }
}

// A byte store takes the low byte of the value, 0x78 here, and may go to an odd address.
TEST_F(MemAccess, ByteWriteKeepsNeighbours) {
  poke32(0x2000, 0xAABBCCDD);
  EXPECT_EQ(mem_put(0x12345678, 0x2001, BYTE_MASK), EXEC_OK);
  EXPECT_EQ(mem[0x2000], 0xAA);
  EXPECT_EQ(mem[0x2001], 0x78);
  EXPECT_EQ(mem[0x2002], 0xCC);
}

// The fetch moves the location on by 2 for a byte or word and by 4 for a long. A byte operand is
// the low half of its word, so 0x12FF gives 0xFF.
TEST_F(MemAccess, InstructionFetchAdvancesOnlyOnSuccess) {
  poke32(0x3000, 0x12FF5678);
  uint32_t v = 0, loc = 0x3000;
  EXPECT_EQ(mem_request(&loc, WORD_MASK, &v), EXEC_OK);
  EXPECT_EQ(v, 0x12FFu);
  EXPECT_EQ(loc, 0x3002u);

  loc = 0x3000;
  EXPECT_EQ(mem_request(&loc, BYTE_MASK, &v), EXEC_OK);  // a byte takes a whole word
  EXPECT_EQ(v, 0xFFu);
  EXPECT_EQ(loc, 0x3002u);

  loc = 0x3000;
  EXPECT_EQ(mem_request(&loc, LONG_MASK, &v), EXEC_OK);
  EXPECT_EQ(v, 0x12FF5678u);
  EXPECT_EQ(loc, 0x3004u);

  // The message names the instruction from OLD_PC, not from the location being fetched. The fault
  // leaves both the location and the result untouched.
  OLD_PC = 0x3000;
  loc = 0x3001;
  v = SENTINEL;
  EXPECT_EQ(mem_request(&loc, WORD_MASK, &v), EXEC_ADDRESS_ERROR);
  EXPECT_EQ(loc, 0x3001u);
  EXPECT_EQ(v, SENTINEL);
  EXPECT_EQ(err(), "Address Error: Instruction at 3000 accessing address 3001");

  ErrorStream.Clear();
  // The first word of this long fits but the second lies past the end, and the location does not
  // advance even by the part that fits.
  loc = 0xFFFFFE;
  EXPECT_EQ(mem_request(&loc, LONG_MASK, &v), EXEC_BUS_ERROR);
  EXPECT_EQ(loc, 0xFFFFFEu);
  EXPECT_EQ(err(), "Bus Error: Instruction at 3000 accessing address fffffe");
}

class PutValue : public SimCoreTest {};

// A store into a register replaces just the low part: a byte put over 0xAAAAAAAA gives 0xAAAAAA78.
TEST_F(PutValue, RegisterStoreKeepsBitsAboveTheSize) {
  const struct {
    uint32_t size, want;
  } cases[] = {{BYTE_MASK, 0xAAAAAA78}, {WORD_MASK, 0xAAAA5678}, {LONG_MASK, 0x12345678}};
  for (const auto &c : cases) {
    D[3] = 0xAAAAAAAA;
    put(reg_loc(D[3]), 0x12345678, c.size);
    EXPECT_EQ(D[3], c.want);
  }
}

// Loads clear the bits above the size instead of extending the sign, so 0xEF stays 0xEF.
TEST_F(PutValue, RegisterLoadIsMasked) {
  A[8] = 0x89ABCDEF;
  uint32_t v = 0;
  value_of(reg_loc(A[8]), &v, BYTE_MASK);
  EXPECT_EQ(v, 0xEFu);
  value_of(reg_loc(A[8]), &v, WORD_MASK);
  EXPECT_EQ(v, 0xCDEFu);
  value_of(reg_loc(A[8]), &v, LONG_MASK);
  EXPECT_EQ(v, 0x89ABCDEFu);
}

// The kind of location, not the number in it, decides between register and memory. The long stored
// at 0 is big-endian, so the word at 2 is 0xBABE.
TEST_F(PutValue, MemoryLocationGoesToMemoryWhateverItsValue) {
  // Address 0 and small addresses are memory, never a register cell.
  D[0] = 0x55555555;
  put(mem_loc(0), 0xCAFEBABE, LONG_MASK);
  EXPECT_EQ(D[0], 0x55555555u);
  EXPECT_EQ(mem[0], 0xCA);
  EXPECT_EQ(mem[3], 0xBE);
  uint32_t v = 0;
  value_of(mem_loc(2), &v, WORD_MASK);
  EXPECT_EQ(v, 0xBABEu);
  // A default location is memory address 0 too.
  value_of(OpLoc(), &v, BYTE_MASK);
  EXPECT_EQ(v, 0xCAu);
}

TEST_F(PutValue, MemoryFaultsLeaveTheirMessageOnly) {
  OLD_PC = 0x400;
  // 0 - 4 wraps to 0xFFFFFFFC, far beyond memory.
  put(mem_loc(0xFFFFFFFC), 0x01020304, LONG_MASK);  // a push with the stack pointer at 0
  EXPECT_EQ(err(), "Bus Error: Instruction at  400 accessing address fffffffc");
  // Cut to 24 bits the address would be 0xFFFFFC, the last long in memory; the unchanged bytes
  // show that no such cut is made.
  EXPECT_TRUE(std::all_of(mem.end() - 4, mem.end(), [](unsigned char b) { return b == 0xFF; }));

  ErrorStream.Clear();
  uint32_t v = SENTINEL;
  value_of(mem_loc(0x401), &v, WORD_MASK);
  EXPECT_EQ(v, SENTINEL);
  EXPECT_EQ(err(), "Address Error: Instruction at  400 accessing address  401");
}

// The S bit is 0x2000. With it set, register 7 maps to index 8, otherwise to 7; register 3 maps to
// itself in both modes.
TEST_F(SimCoreTest, ActiveStackPointerFollowsTheSBit) {
  SR = 0x2000;
  EXPECT_EQ(a_reg(7), 8);
  EXPECT_EQ(a_reg(3), 3);
  SR = 0x0000;
  EXPECT_EQ(a_reg(7), 7);
  EXPECT_EQ(a_reg(3), 3);
  SR = 0xDFFF;  // every bit but S
  EXPECT_EQ(a_reg(7), 7);
}

// A byte widens to a word and a word to a long, while a long stays as it is. Bits above the given
// size are dropped first, so 0x12345680 as a byte gives 0xFF80.
TEST_F(SimCoreTest, SignExtendWidensOneStep) {
  const struct {
    uint32_t number, size, want;
  } cases[] = {
      {0x80, BYTE_MASK, 0xFF80},       {0x7F, BYTE_MASK, 0x7F},
      {0x12345680, BYTE_MASK, 0xFF80}, {0xFF80, WORD_MASK, 0xFFFFFF80},
      {0x7FFF, WORD_MASK, 0x7FFF},     {0xABCD8000, WORD_MASK, 0xFFFF8000},
      {0x80000000, LONG_MASK, 0x80000000},
  };
  for (const auto &c : cases) {
    uint32_t r = SENTINEL;
    EXPECT_EQ(sign_extend(c.number, c.size, &r), 0);
    EXPECT_EQ(r, c.want) << std::hex << c.number;
  }
  // Byte to long takes two calls, as MOVEQ does.
  uint32_t w, l;
  // 0x80 becomes 0xFF80 in the first call and 0xFFFFFF80 in the second.
  sign_extend(0x80, BYTE_MASK, &w);
  sign_extend(w, WORD_MASK, &l);
  EXPECT_EQ(l, 0xFFFFFF80u);
}

// Unlike sign_extend, this goes to 32 bits in one call: the byte 0x80 gives 0xFFFFFF80 at once.
TEST_F(SimCoreTest, FromTwosComplementExtendsToLong) {
  const struct {
    uint32_t number, size, want;
  } cases[] = {
      {0x80, BYTE_MASK, 0xFFFFFF80},   {0x7F, BYTE_MASK, 0x7F},
      {0x8000, WORD_MASK, 0xFFFF8000}, {0x7FFF, WORD_MASK, 0x7FFF},
      {0x80000000, LONG_MASK, 0x80000000},
  };
  for (const auto &c : cases) {
    uint32_t r = SENTINEL;
    EXPECT_EQ(from_2s_comp(c.number, c.size, &r), 0);
    EXPECT_EQ(r, c.want) << std::hex << c.number;
  }
}

// The step may be negative, so 14 - 6 gives 8. The counter is unsigned and 64 bits wide, so adding
// 2 to its largest value wraps to 1.
TEST_F(SimCoreTest, CycleCounterAddsSignedAndWraps) {
  cycles = 10;
  inc_cyc(4);
  EXPECT_EQ(cycles, 14u);
  inc_cyc(-6);
  EXPECT_EQ(cycles, 8u);
  cycles = UINT64_MAX;
  inc_cyc(2);
  EXPECT_EQ(cycles, 1u);
}

}  // namespace
