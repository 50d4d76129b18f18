// The effective-address decoder: every mode and size.
#include "sim_fixture.h"

namespace {

const uint32_t START = 0x2000;  // PC when the decoder starts, just past the opcode word
const int ALL_MODES = 0xFFF;

class EffAddr : public SimCoreTest {
 protected:
  void SetUp() override {
    SimCoreTest::SetUp();
    PC = START;
    OLD_PC = START - 2;
    // A recognisable byte pattern over the data area.
    for (uint32_t a = 0x3000; a < 0x3100; a++) mem[a] = static_cast<unsigned char>(a);
  }
  // Line-0 opcode word with the given operand field in bits 5-0.
  static void field(int mode, int reg) { inst = static_cast<uint32_t>((mode << 3) | reg); }
};

// One memory-mode case: the field, register set-up, extension words, and what must follow.
struct MemCase {
  const char *what;
  int mode, reg;
  uint32_t an;        // value of the address register of the field
  uint32_t ext[2];    // words at START (as needed)
  int ext_words;      // extension words consumed
  uint32_t address;   // expected location
  int time_bw, time_l;
};

const MemCase kMemCases[] = {
    {"(An)", 2, 2, 0x3010, {0, 0}, 0, 0x3010, 4, 8},
    {"d16(An) positive", 5, 2, 0x3000, {0x0010, 0}, 1, 0x3010, 8, 12},
    {"d16(An) negative", 5, 2, 0x3020, {0xFFF0, 0}, 1, 0x3010, 8, 12},
    {"d16(An) wraps", 5, 2, 0xFFFFFFF0, {0x3020, 0}, 1, 0x3010, 8, 12},
    {"d8(An,D1.W)", 6, 2, 0x3000, {0x1008, 0}, 1, 0x3008 + 0x10, 10, 14},
    {"d8(An,D1.W) negative disp", 6, 2, 0x3030, {0x10F0, 0}, 1, 0x3030 - 0x10 + 0x10, 10, 14},
    {"abs.w low", 7, 0, 0, {0x3010, 0}, 1, 0x3010, 8, 12},
    {"abs.l", 7, 1, 0, {0x0000, 0x3010}, 2, 0x3010, 12, 16},
    {"d16(PC)", 7, 2, 0, {0x1010, 0}, 1, START + 0x1010, 8, 12},
    {"d8(PC,D1.W)", 7, 3, 0, {0x1004, 0}, 1, START + 4 + 0x10, 10, 14},
};

TEST_F(EffAddr, MemoryModesEverySize) {
  for (const MemCase &c : kMemCases) {
    for (uint32_t size : {BYTE_MASK, WORD_MASK, LONG_MASK}) {
      SCOPED_TRACE(testing::Message() << c.what << " size " << std::hex << size);
      PC = START;
      cycles = 0;
      A[c.reg] = c.an;
      D[1] = 0x10;
      poke16(START, static_cast<uint16_t>(c.ext[0]));
      poke16(START + 2, static_cast<uint16_t>(c.ext[1]));
      // The operand itself, where it lies inside the data area or the program.
      uint32_t want = 0;
      for (int i = 0; i < (size == BYTE_MASK ? 1 : size == WORD_MASK ? 2 : 4); i++)
        want = (want << 8) | mem[c.address + i];
      field(c.mode, c.reg);
      EXPECT_EQ(eff_addr(size, ALL_MODES, 1), EXEC_OK);
      EXPECT_FALSE(EA1.is_reg());
      EXPECT_EQ(EA1.addr, c.address);
      EXPECT_EQ(EV1, want);
      EXPECT_EQ(PC, START + 2u * c.ext_words);
      EXPECT_EQ(cycles, static_cast<uint64_t>(size == LONG_MASK ? c.time_l : c.time_bw));
      EXPECT_EQ(A[c.reg], c.an);  // no step for these modes
      EXPECT_EQ(err(), "");
    }
  }
}

TEST_F(EffAddr, DataRegisterDirect) {
  D[2] = 0x12345678;
  field(0, 2);
  const struct {
    uint32_t size, value;
  } cases[] = {{BYTE_MASK, 0x78}, {WORD_MASK, 0x5678}, {LONG_MASK, 0x12345678}};
  for (const auto &c : cases) {
    EXPECT_EQ(eff_addr(c.size, ALL_MODES, 1), EXEC_OK);
    EXPECT_TRUE(EA1.is_reg());
    EXPECT_EQ(EA1.cell, &D[2]);
    EXPECT_EQ(EV1, c.value);
  }
  EXPECT_EQ(PC, START);
  EXPECT_EQ(cycles, 0u);
}

TEST_F(EffAddr, AddressRegisterDirectRefusesBytes) {
  A[3] = 0x89ABCDEF;
  field(1, 3);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 1), EXEC_OK);
  EXPECT_EQ(EA1.cell, &A[3]);
  EXPECT_EQ(EV1, 0xCDEFu);
  EXPECT_EQ(eff_addr(LONG_MASK, ALL_MODES, 1), EXEC_OK);
  EXPECT_EQ(EV1, 0x89ABCDEFu);
  EXPECT_EQ(eff_addr(BYTE_MASK, ALL_MODES, 1), EXEC_ILLEGAL);
  // A7 is the supervisor stack pointer while S is set.
  SR = 0x2000;
  A[7] = 0x7777;
  A[8] = 0x8888;
  field(1, 7);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.cell, &A[8]);
  EXPECT_EQ(EV1, 0x8888u);
}

TEST_F(EffAddr, PostIncrementAndPreDecrementSteps) {
  const struct {
    int mode, reg;
    uint32_t size;
    bool super;
    uint32_t start, address, after;
    int time;
  } cases[] = {
      {3, 2, BYTE_MASK, false, 0x3010, 0x3010, 0x3011, 4},
      {3, 2, WORD_MASK, false, 0x3010, 0x3010, 0x3012, 4},
      {3, 2, LONG_MASK, false, 0x3010, 0x3010, 0x3014, 8},
      {3, 7, BYTE_MASK, false, 0x3010, 0x3010, 0x3012, 4},  // the stack stays word-aligned
      {3, 7, BYTE_MASK, true, 0x3010, 0x3010, 0x3012, 4},
      {4, 2, BYTE_MASK, false, 0x3010, 0x300F, 0x300F, 6},
      {4, 2, WORD_MASK, false, 0x3010, 0x300E, 0x300E, 6},
      {4, 2, LONG_MASK, false, 0x3010, 0x300C, 0x300C, 10},
      {4, 7, BYTE_MASK, false, 0x3010, 0x300E, 0x300E, 6},
      {4, 7, BYTE_MASK, true, 0x3010, 0x300E, 0x300E, 6},
      {4, 6, BYTE_MASK, false, 0x3010, 0x300F, 0x300F, 6},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " A" << c.reg << " size " << std::hex
                                    << c.size << " S " << c.super);
    SR = c.super ? 0x2000 : 0;
    std::memset(A, 0, sizeof A);
    const int idx = c.super && c.reg == 7 ? 8 : c.reg;
    A[idx] = c.start;
    cycles = 0;
    field(c.mode, c.reg);
    EXPECT_EQ(eff_addr(c.size, ALL_MODES, 1), EXEC_OK);
    EXPECT_EQ(EA1.addr, c.address);
    EXPECT_EQ(A[idx], c.after);
    EXPECT_EQ(EV1 & 0xFF, (c.address + (c.size == BYTE_MASK ? 0 : c.size == WORD_MASK ? 1 : 3)) & 0xFF);
    EXPECT_EQ(cycles, static_cast<uint64_t>(c.time));
    if (c.reg == 7) {
      EXPECT_EQ(A[c.super ? 7 : 8], 0u);  // the other stack pointer untouched
    }
  }
}

TEST_F(EffAddr, PostIncrementStepsEvenWhenTheReadFaults) {
  A[0] = 0x1001;
  field(3, 0);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 1), EXEC_ADDRESS_ERROR);
  EXPECT_EQ(A[0], 0x1003u);
  EXPECT_EQ(cycles, 4u);  // time is added after a fault too
  EXPECT_EQ(err(), "Address Error: Instruction at 1ffe accessing address 1001");
}

TEST_F(EffAddr, AddressArithmeticWrapsAndFaultsOnlyWhenRead) {
  A[1] = 0;
  field(4, 1);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_BUS_ERROR);
  EXPECT_EQ(A[1], 0xFFFFFFFEu);
  EXPECT_EQ(EA1.addr, 0xFFFFFFFEu);
  EXPECT_EQ(err(), "Bus Error: Instruction at 1ffe accessing address fffffffe");

  ErrorStream.Clear();
  A[1] = 0xFFFFFFFF;
  field(3, 1);
  EXPECT_EQ(eff_addr(BYTE_MASK, ALL_MODES, 0), EXEC_BUS_ERROR);
  EXPECT_EQ(A[1], 0u);
}

TEST_F(EffAddr, IndexRegisterWordOrLong) {
  const struct {
    const char *what;
    uint16_t ext;
    uint32_t d1, a1, a8;
    bool super;
    uint32_t address;
  } cases[] = {
      {"D1.W sign-extended", 0x1000, 0x00018000, 0, 0, false, 0x40000 - 0x8000},
      {"D1.L whole", 0x1800, 0x00018000, 0, 0, false, 0x40000 + 0x18000},
      {"A1.W", 0x9000, 0, 0x0000FFF0, 0, false, 0x40000 - 0x10},
      {"A1.L", 0x9800, 0, 0x0000FFF0, 0, false, 0x40000 + 0xFFF0},
      {"A7.L supervisor", 0xF800, 0, 0, 0x100, true, 0x40100},
      {"bits 10-8 ignored", 0x1700 | 0x02, 0x10, 0, 0, false, 0x40012},
      {"disp -128", 0x1080, 0x10, 0, 0, false, 0x40000 - 0x80 + 0x10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PC = START;
    poke16(START, c.ext);
    D[1] = c.d1;
    A[1] = c.a1;
    A[8] = c.a8;
    A[7] = 0x55555555;  // the user stack pointer must not be used in supervisor mode
    SR = c.super ? 0x2000 : 0;
    A[2] = 0x40000;
    field(6, 2);
    EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_OK);
    EXPECT_EQ(EA1.addr, c.address);
    EXPECT_EQ(PC, START + 2);
  }
}

TEST_F(EffAddr, AbsoluteShortSignExtendsIntoThe24BitSpace) {
  const struct {
    uint16_t w;
    uint32_t address;
  } cases[] = {{0x7FFE, 0x007FFE}, {0x0000, 0}, {0x8000, 0xFF8000}, {0xFFFE, 0xFFFFFE}};
  for (const auto &c : cases) {
    PC = START;
    poke16(START, c.w);
    poke16(c.address, 0xA55A);
    field(7, 0);
    EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_OK) << std::hex << c.w;
    EXPECT_EQ(EA1.addr, c.address);
    EXPECT_EQ(EV1, 0xA55Au);
  }
}

TEST_F(EffAddr, AbsoluteLongReadsTheWholeAddress) {
  poke32(START, 0x01000000);
  field(7, 1);
  EXPECT_EQ(eff_addr(LONG_MASK, ALL_MODES, 1), EXEC_BUS_ERROR);
  EXPECT_EQ(err(), "Bus Error: Instruction at 1ffe accessing address 1000000");
  EXPECT_EQ(EA1.addr, 0u);  // the location keeps 24 bits
  EXPECT_EQ(PC, START + 4);
  EXPECT_EQ(cycles, 16u);
}

TEST_F(EffAddr, PcRelativeBaseIsTheExtensionWord) {
  poke16(START, 0x0000);  // d16(PC) with displacement 0 reads its own extension word
  field(7, 2);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.addr, START);
  EXPECT_EQ(EV1, 0u);

  PC = START;
  poke16(START, 0xFFFE);  // -2: the opcode word
  poke16(START - 2, 0x4E71);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.addr, START - 2);
  EXPECT_EQ(EV1, 0x4E71u);
}

TEST_F(EffAddr, Immediate) {
  poke32(START, 0x12FF3456);
  field(7, 4);
  const struct {
    uint32_t size, value, temp;
    int words, time;
  } cases[] = {{BYTE_MASK, 0xFF, 0x12FF, 1, 4},
               {WORD_MASK, 0x12FF, 0x12FF, 1, 4},
               {LONG_MASK, 0x12FF3456, 0x12FF3456, 2, 8}};
  for (const auto &c : cases) {
    PC = START;
    cycles = 0;
    EXPECT_EQ(eff_addr(c.size, ALL_MODES, 1), EXEC_OK);
    EXPECT_TRUE(EA1.is_reg());
    EXPECT_EQ(EA1.cell, &global_temp);
    EXPECT_EQ(EV1, c.value);
    EXPECT_EQ(global_temp, c.temp);
    EXPECT_EQ(PC, START + 2u * c.words);
    EXPECT_EQ(cycles, static_cast<uint64_t>(c.time));
  }
}

TEST_F(EffAddr, RefusedModesChangeNothing) {
  // Each mode with its own bit missing from the mask, and the three non-modes.
  const int fields[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                           {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}};
  for (int i = 0; i < 12; i++) {
    SCOPED_TRACE(i);
    PC = START;
    A[1] = 0x3010;
    cycles = 0;
    field(fields[i][0], fields[i][1]);
    EXPECT_EQ(eff_addr(LONG_MASK, ALL_MODES & ~(1 << i), 1), EXEC_ILLEGAL);
    EXPECT_EQ(eff_addr_noread(LONG_MASK, ALL_MODES & ~(1 << i), 1), EXEC_FAILURE);
    EXPECT_EQ(PC, START);
    EXPECT_EQ(A[1], 0x3010u);
    EXPECT_EQ(cycles, 0u);
  }
  for (int reg : {5, 6, 7}) {
    field(7, reg);
    EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 1), EXEC_ILLEGAL);
    EXPECT_EQ(eff_addr_noread(WORD_MASK, ALL_MODES, 1), EXEC_FAILURE);
    EXPECT_EQ(PC, START);
    EXPECT_EQ(cycles, 0u);
  }
  EXPECT_EQ(err(), "");
}

TEST_F(EffAddr, NoTimeWithoutTheFlag) {
  poke32(START, 0x00003010);
  field(7, 1);
  EXPECT_EQ(eff_addr(LONG_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(cycles, 0u);
}

TEST_F(EffAddr, MoveDestinationFieldGoesToTheSecondPair) {
  // MOVE.B D0,-(A7): the stack pointer drops by 2; MOVE.B D0,-(A6) by 1.
  A[7] = 0x3010;
  A[6] = 0x3010;
  EV1 = 0x1234;
  inst = 0x1F00;
  EXPECT_EQ(eff_addr(BYTE_MASK, EA_DATA_ALT, 1), EXEC_OK);
  EXPECT_EQ(A[7], 0x300Eu);
  EXPECT_EQ(EA2.addr, 0x300Eu);
  EXPECT_EQ(EV2, 0x0Eu);
  EXPECT_EQ(EV1, 0x1234u);  // the source pair is untouched
  inst = 0x1D00;
  EXPECT_EQ(eff_addr(BYTE_MASK, EA_DATA_ALT, 1), EXEC_OK);
  EXPECT_EQ(A[6], 0x300Fu);

  // MOVE.L D0,$3010.L: destination absolute long in bits 11-6.
  PC = START;
  poke32(START, 0x3010);
  inst = 0x23C0;
  EXPECT_EQ(eff_addr(LONG_MASK, EA_DATA_ALT, 0), EXEC_OK);
  EXPECT_EQ(EA2.addr, 0x3010u);
  EXPECT_EQ(PC, START + 4);

  // The same mask on another line decodes bits 5-0 into the first pair.
  D[0] = 0xAB;
  inst = 0x4200;  // CLR.B D0
  EXPECT_EQ(eff_addr(BYTE_MASK, EA_DATA_ALT, 0), EXEC_OK);
  EXPECT_EQ(EA1.cell, &D[0]);
  // And another mask on a MOVE line decodes the source field.
  D[3] = 0x99;
  inst = 0x1003;
  EXPECT_EQ(eff_addr(BYTE_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.cell, &D[3]);
  EXPECT_EQ(EV1, 0x99u);
}

TEST_F(EffAddr, FailedExtensionFetchGivesADefinedValue) {
  // An instruction at the very end of the memory: its extension words lie outside.
  A[2] = 0x3010;
  PC = MEMSIZE;
  OLD_PC = MEMSIZE - 2;
  field(5, 2);
  EXPECT_EQ(eff_addr(WORD_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.addr, 0x3010u);  // displacement taken as 0
  EXPECT_EQ(PC, MEMSIZE);
  EXPECT_EQ(err(), "Bus Error: Instruction at fffffe accessing address 1000000");

  ErrorStream.Clear();
  global_temp = 0xDEADBEEF;
  field(7, 4);
  EXPECT_EQ(eff_addr(LONG_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(global_temp, 0u);
  EXPECT_EQ(EV1, 0u);
  EXPECT_EQ(err(), "Bus Error: Instruction at fffffe accessing address 1000000");
}

TEST_F(EffAddr, NoReadComputesTheLocationOnly) {
  // Odd address at word size is no error when nothing is read.
  A[1] = 0x3011;
  field(2, 1);
  EXPECT_EQ(eff_addr_noread(WORD_MASK, EA_CONTROL, 1), EXEC_OK);
  EXPECT_EQ(EA1.addr, 0x3011u);
  EXPECT_FALSE(bpRead);
  EXPECT_EQ(cycles, 4u);

  // The absolute word stays unsigned, the absolute long whole.
  PC = START;
  poke16(START, 0xFFFE);
  field(7, 0);
  EXPECT_EQ(eff_addr_noread(LONG_MASK, EA_CONTROL, 0), EXEC_OK);
  EXPECT_EQ(EA1.addr, 0xFFFEu);
  PC = START;
  poke32(START, 0x81000000);
  field(7, 1);
  EXPECT_EQ(eff_addr_noread(LONG_MASK, EA_CONTROL, 0), EXEC_OK);
  EXPECT_EQ(EA1.addr, 0x81000000u);

  // An accepted at any size; (An)+ and -(An) still step.
  field(1, 4);
  EXPECT_EQ(eff_addr_noread(BYTE_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.cell, &A[4]);
  A[5] = 0x3000;
  field(3, 5);
  EXPECT_EQ(eff_addr_noread(LONG_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(A[5], 0x3004u);
  field(4, 5);
  EXPECT_EQ(eff_addr_noread(WORD_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(A[5], 0x3002u);
  EXPECT_EQ(EA1.addr, 0x3002u);

  // The immediate is fetched into global_temp.
  PC = START;
  poke16(START, 0x1234);
  field(7, 4);
  EXPECT_EQ(eff_addr_noread(WORD_MASK, ALL_MODES, 0), EXEC_OK);
  EXPECT_EQ(EA1.cell, &global_temp);
  EXPECT_EQ(global_temp, 0x1234u);
  EXPECT_EQ(err(), "");
}

TEST_F(SimCoreTest, TimingTableIndex) {
  EXPECT_EQ(eff_addr_code(0x2E3C, 0), 11);  // MOVE.L #imm,D7: source immediate
  EXPECT_EQ(eff_addr_code(0x2E3C, 6), 0);   // destination D7
  EXPECT_EQ(eff_addr_code(0x23C0, 6), 8);   // destination absolute long
  EXPECT_EQ(eff_addr_code(0x3F00, 6), 4);   // destination -(A7)
  const int mode7[] = {7, 8, 9, 10, 11, 12, 12, 12};
  for (int reg = 0; reg < 8; reg++) EXPECT_EQ(eff_addr_code(0x38 | reg, 0), mode7[reg]) << reg;
  for (int mode = 0; mode < 7; mode++) EXPECT_EQ(eff_addr_code((mode << 3) | 5, 0), mode);
}

TEST_F(SimCoreTest, SizeField) {
  const struct {
    uint32_t word, mask;
    int rc;
  } cases[] = {{0x0000, BYTE_MASK, 0}, {0x0040, WORD_MASK, 0}, {0x0080, LONG_MASK, 0},
               {0x00C0, 0, EXEC_FAILURE}};
  for (const auto &c : cases) {
    inst = 0x4200 | c.word;
    uint32_t s = 0xDEAD;
    EXPECT_EQ(decode_size(&s), c.rc);
    EXPECT_EQ(s, c.mask);
  }
}

}  // namespace
