// The decode table and the step: trace lines, halting messages, run control.
#include <functional>
#include <set>
#include <stdexcept>

#include "CODE.h"
#include "sim_fixture.h"

namespace {

// ---------------------------------------------------------------- decode table

// Linear first-match scan of the table, the reference for the look-up.
int scan_row(uint32_t w) {
  const int line = w >> 12;
  // Bits set in mask are ignored by the row; what is left of the word must equal val. The lowest
  // matching index wins, so where two rows fit the same word the specific one has to stand first.
  for (int i = offsets[line]; i < offsets[line + 1]; i++)
    if ((w & ~static_cast<uint32_t>(inst_arr[i].mask)) == static_cast<uint32_t>(inst_arr[i].val)) return i;
  return -1;
}

// scan_row depends on this layout: it looks only between two neighbouring offsets, so a row filed
// under another line would not be found.
TEST(DecodeTable, RowsAreGroupedByLine) {
  EXPECT_EQ(offsets[0], 0);
  EXPECT_EQ(offsets[16], NUM_INST_ROWS);
  for (int line = 0; line < 16; line++) {
    EXPECT_LT(offsets[line], offsets[line + 1]) << line;
    for (int i = offsets[line]; i < offsets[line + 1]; i++) {
      EXPECT_EQ(inst_arr[i].val >> 12, line) << i;
      // A val bit inside mask would make the row unreachable, since the compare clears that bit
      // from the word first.
      EXPECT_EQ(inst_arr[i].val & inst_arr[i].mask, 0) << i;
      // The trace line prints the name with its padding, so the width is part of the output
      // format.
      EXPECT_EQ(std::strlen(inst_arr[i].name), 12u) << i;
    }
  }
}

// Covers all 65536 opcode words, so the look-up can be rewritten as long as it returns the same
// row, or -1 for none. ASSERT stops at the first difference instead of reporting thousands.
TEST(DecodeTable, LookUpAgreesWithTheTableForEveryWord) {
  for (uint32_t w = 0; w < 0x10000; w++) ASSERT_EQ(decode_row(w), scan_row(w)) << std::hex << w;
}

TEST(DecodeTable, ExactlyTheNonInstructionsMatchNoRow) {
  std::set<uint32_t> none;
  // Both ends are included, so range(0x4E74, 0x4E74) adds exactly one word.
  auto range = [&](uint32_t from, uint32_t to) {
    for (uint32_t w = from; w <= to; w++) none.insert(w);
  };
  range(0x0E00, 0x0EFF);
  // Each base stands for 128 words: 0x4100 lists 0x4100 to 0x417F and leaves the words from
  // 0x4180, such as CHK at 0x4181, as instructions.
  for (uint32_t base : {0x4100u, 0x4300u, 0x4500u, 0x4700u, 0x4900u, 0x4B00u, 0x4C00u, 0x4D00u, 0x4F00u})
    range(base, base + 0x7F);
  range(0x4E00, 0x4E3F);
  range(0x4E74, 0x4E74);
  range(0x4E78, 0x4E7F);
  for (uint32_t w = 0x7000; w < 0x8000; w++)
    if (w & 0x100) none.insert(w);
  // Comparing the two conditions catches errors both ways: a listed word that finds a row, and an
  // unlisted word that finds none.
  for (uint32_t w = 0; w < 0x10000; w++)
    EXPECT_EQ(decode_row(w) < 0, none.count(w) == 1) << std::hex << w;
}

// The -1 has to be caught before it is used as an index into inst_arr. Trailing spaces are cut so
// that the tests can compare plain names.
std::string row_name(uint32_t w) {
  const int r = decode_row(w);
  if (r < 0) return "<none>";
  std::string s = inst_arr[r].name;
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Neighbouring words can belong to different rows: 0x0100 is a bit operation, but 0x0108, which
// differs only in bit 3, is MOVEP. Because the first match wins, reordering rows within a line can
// break these cases.
TEST(DecodeTable, SpecificEncodingsWinOverGeneralPatterns) {
  const struct {
    uint32_t w;
    const char *name;
  } cases[] = {
      {0x0108, "MOVEP"},  {0x0100, "BIT_OP"},    {0x4840, "SWAP"}, {0x4848, "PEA"},
      {0x4880, "EXT"},    {0x4890, "MOVEM_TO_EA"}, {0x50C8, "DBCC"}, {0x50C0, "SCC"},
      {0x6000, "BRA"},    {0x6100, "BSR"},       {0x6200, "BCC"},  {0xC140, "EXG_D"},
      {0x81C0, "DIVS"},   {0xD100, "ADDX"},      {0xB108, "CMPM"}, {0xE8C0, "BIT_FIELD"},
      {0xE0C0, "SHIFT_ROT"}, {0x4AFC, "ILLEGAL"}, {0x4AC0, "TAS"}, {0x0A3C, "EORI_TO_CCR"},
      {0x0A00, "EORI"},   {0xA123, "LINE_1010"}, {0xFFFF, "LINE_1111"},
  };
  for (const auto &c : cases) EXPECT_EQ(row_name(c.w), c.name) << std::hex << c.w;
}

// Encodings produced by GNU as (m68k-linux-gnu-as -m68000) for one instruction of each row family.
TEST(DecodeTable, AssemblerEncodingsReachTheirRows) {
  const struct {
    uint32_t w;
    const char *name;
  } cases[] = {
      {0x0A3C, "EORI_TO_CCR"}, {0x0A7C, "EORI_TO_SR"}, {0x003C, "ORI_TO_CCR"},
      {0x007C, "ORI_TO_SR"},   {0x023C, "ANDI_TO_CCR"}, {0x027C, "ANDI_TO_SR"},
      {0x0108, "MOVEP"},       {0x0200, "ANDI"},        {0x0000, "ORI"},
      {0x0440, "SUBI"},        {0x0680, "ADDI"},        {0x0800, "BIT_OP"},
      {0x0A00, "EORI"},        {0x0C00, "CMPI"},        {0x0300, "BIT_OP"},
      {0x1200, "MOVEB"},       {0x2240, "MOVEAL"},      {0x2200, "MOVEL"},
      {0x3240, "MOVEAW"},      {0x3200, "MOVEW"},       {0x4AFC, "ILLEGAL"},
      {0x4E70, "RESET"},       {0x4E71, "NOP"},         {0x4E72, "STOP"},
      {0x4E73, "RTE"},         {0x4E75, "RTS"},         {0x4E76, "TRAPV"},
      {0x4E77, "RTR"},         {0x4E56, "LINK"},        {0x4E5E, "UNLK"},
      {0x4E60, "MOVE_TO_USP"}, {0x4E68, "MOVE_FR_USP"}, {0x4840, "SWAP"},
      {0x4880, "EXT"},         {0x48C0, "EXT"},         {0x4E4F, "TRAP"},
      {0x40C0, "MOVE_FR_SR"},  {0x44C0, "MOVE_TO_CCR"}, {0x46C0, "MOVE_TO_SR"},
      {0x4800, "NBCD"},        {0x4850, "PEA"},         {0x4AC0, "TAS"},
      {0x4E90, "JSR"},         {0x4ED0, "JMP"},         {0x4C90, "MOVEM_TO_REG"},
      {0x48E7, "MOVEM_TO_EA"}, {0x4200, "CLR"},         {0x4040, "NEGX"},
      {0x4480, "NEG"},         {0x4600, "NOT"},         {0x4A40, "TST"},
      {0x4181, "CHK"},         {0x43D0, "LEA"},         {0x51C8, "DBCC"},
      {0x57C0, "SCC"},         {0x5340, "SUBQ"},        {0x5280, "ADDQ"},
      {0x6002, "BRA"},         {0x6102, "BSR"},         {0x6702, "BCC"},
      {0x7001, "MOVEQ"},       {0x8101, "SBCD"},        {0x80C1, "DIVU"},
      {0x81C1, "DIVS"},        {0x8041, "OR"},          {0x90C1, "SUBA"},
      {0x9141, "SUBX"},        {0x9041, "SUB"},         {0xB0C1, "CMPA"},
      {0xB149, "CMPM"},        {0xB041, "CMP"},         {0xB340, "EOR"},
      {0xC141, "EXG_D"},       {0xC149, "EXG_A"},       {0xC189, "EXG_D_AND_A"},
      {0xC101, "ABCD"},        {0xC1C1, "MULS"},        {0xC0C1, "MULU"},
      {0xC041, "AND"},         {0xD0C1, "ADDA"},        {0xD141, "ADDX"},
      {0xD041, "ADD"},         {0xE1D0, "SHIFT_ROT"},   {0xE288, "SHIFT_ROT"},
      {0xE338, "SHIFT_ROT"},
  };
  for (const auto &c : cases) EXPECT_EQ(row_name(c.w), c.name) << std::hex << c.w;
}

// The handler table runs parallel to inst_arr, so the row from decode_row selects the function.
// Only addresses are compared and nothing is executed. Rows may share a handler, as 0x4E60 and
// 0x4E68 both lead to MOVE_USP.
TEST(DecodeTable, RowsCallTheirFamilyHandlers) {
  // The step dispatches through the handlers pointer. The Step fixture redirects that pointer and
  // leaves the contents of names alone.
  EXPECT_EQ(handlers, names);
  EXPECT_EQ(names[decode_row(0x4E71)], &NOP);
  EXPECT_EQ(names[decode_row(0x0100)], &BIT_OP);
  EXPECT_EQ(names[decode_row(0x0800)], &BIT_OP);
  EXPECT_EQ(names[decode_row(0x1200)], &MOVE);
  EXPECT_EQ(names[decode_row(0x2240)], &MOVEA);
  EXPECT_EQ(names[decode_row(0x4E60)], &MOVE_USP);
  EXPECT_EQ(names[decode_row(0x4E68)], &MOVE_USP);
  EXPECT_EQ(names[decode_row(0x48C0)], &EXT);
  EXPECT_EQ(names[decode_row(0x4C90)], &MOVEM);
  EXPECT_EQ(names[decode_row(0xC189)], &EXG);
  EXPECT_EQ(names[decode_row(0x6702)], &BCC);
  EXPECT_EQ(names[decode_row(0xA000)], &LINE1010);
  EXPECT_EQ(names[decode_row(0xF000)], &LINE1111);
  EXPECT_EQ(names[decode_row(0xE8C0)], &BIT_FIELD);
  EXPECT_EQ(names[decode_row(0x4E4F)], &TRAP);
}

// ---------------------------------------------------------------- step

// Every row dispatches to one stand-in whose behaviour each test chooses.
std::function<int()> fake_action;
int fake_calls;
uint32_t seen_pc, seen_old_pc, seen_inst;

// Records first and acts second, so an action that jumps cannot disturb the copies. With no action
// set it behaves as an instruction that succeeds and changes nothing.
int fake_handler() {
  fake_calls++;
  seen_pc = PC;
  seen_old_pc = OLD_PC;
  seen_inst = inst;
  return fake_action ? fake_action() : EXEC_OK;
}

inst_handler fake_table[NUM_INST_ROWS];

class Step : public SimCoreTest {
 protected:
  void SetUp() override {
    SimCoreTest::SetUp();
    for (auto &h : fake_table) h = fake_handler;
    handlers = fake_table;
    fake_action = nullptr;
    fake_calls = 0;
    at(0x1000);
  }
  // The action is a global and would otherwise outlive the test that set it.
  void TearDown() override {
    fake_action = nullptr;
    SimCoreTest::TearDown();
  }
  // Places a NOP word (any matched word reaches the stand-in) at a and points PC there.
  void at(uint32_t a, uint16_t word = 0x4E71) {
    poke16(a, word);
    // A finished step leaves the two equal, so a test starts from that state too. Only one word is
    // planted here; a test that runs on must poke the words that follow.
    PC = OLD_PC = a;
  }
};

TEST_F(Step, TraceLineNamesThePaddedRow) {
  trace = 1;
  runMode = true;
  EXPECT_EQ(runprog(), 0);
  // The address has eight hex digits, the code four, and the name keeps its padding to twelve
  // characters.
  EXPECT_EQ(err(), "PC=00001000  Code=4E71  NOP         ");
  EXPECT_FALSE(halt);
  EXPECT_FALSE(runMode);  // a traced step ends a run
  EXPECT_EQ(fake_calls, 1);
  EXPECT_EQ(seen_pc, 0x1002u);  // the handler starts past the opcode word
  EXPECT_EQ(seen_old_pc, 0x1000u);
  EXPECT_EQ(seen_inst, 0x4E71u);
  EXPECT_EQ(PC, 0x1002u);
  // OLD_PC still held 0x1000 inside the handler and catches up only at the end of the step.
  EXPECT_EQ(OLD_PC, 0x1002u);

  ErrorStream.Clear();
  // Near the top of the 24-bit address space, where the address is still printed with eight
  // digits.
  at(0xFFFFFC, 0xF123);
  runprog();
  EXPECT_EQ(err(), "PC=00FFFFFC  Code=F123  LINE_1111   ");
}

TEST_F(Step, UntracedStepWritesNothingAndKeepsTheRun) {
  runMode = true;
  runprog();
  EXPECT_EQ(err(), "");
  EXPECT_FALSE(halt);
  EXPECT_TRUE(runMode);
  EXPECT_EQ(OLD_PC, PC);
}

TEST_F(Step, EveryResultCodeHaltsWithItsMessage) {
  // The location is hex, padded with spaces to four places, hence the gap before 20. Unknown codes
  // are hex as well, so -1 shows as ffffffff. Bus and address errors add only the halt text,
  // because the failing access has already written its own message.
  const struct {
    int code;
    const char *text;
  } cases[] = {
      {EXEC_ILLEGAL, "Illegal instruction found at location   20. Execution halted"},
      {EXEC_PRIVILEGE, "supervisor privilege violation at location   20. Execution halted"},
      {EXEC_CHK, "CHK exception occurred at location   20. Execution halted"},
      {EXEC_STOP, "STOP instruction executed at location   20. Execution halted"},
      {EXEC_TRAPV, "TRAPV exception occurred at location   20. Execution halted"},
      {EXEC_TRAP, "TRAP exception occurred at location   20. Execution halted"},
      {EXEC_DIVIDE_BY_ZERO, "Divide by zero occurred at location   20. Execution halted"},
      {EXEC_BUS_ERROR, "Execution halted"},
      {EXEC_ADDRESS_ERROR, "Execution halted"},
      {EXEC_LINE_1010, "Line 1010 Emulator exception occurred at location   20. Execution halted"},
      {EXEC_LINE_1111, "Line 1111 Emulator exception occurred at location   20. Execution halted"},
      {EXEC_TRACE, "Trace exception occurred at location   20. Execution halted"},
      {4, "Unknown execution error    4 occurred at location   20. Execution halted"},
      {9, "Unknown execution error    9 occurred at location   20. Execution halted"},
      {EXEC_FAILURE, "Unknown execution error 1111 occurred at location   20. Execution halted"},
      {-1, "Unknown execution error ffffffff occurred at location   20. Execution halted"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    ErrorStream.Clear();
    at(0x20);
    runMode = true;
    const int code = c.code;
    fake_action = [code] { return code; };
    runprog();
    EXPECT_EQ(err(), c.text);
    EXPECT_TRUE(halt);
    EXPECT_FALSE(runMode);
    // The message names 0x20, where the instruction began, although OLD_PC has moved past it by
    // now.
    EXPECT_EQ(OLD_PC, 0x22u);
    // The next step clears the halt first.
    fake_action = nullptr;
    ErrorStream.Clear();
    at(0x20);
    runprog();
    EXPECT_FALSE(halt);
  }
}

TEST_F(Step, WordWithoutARowIsIllegalWithoutAHandler) {
  handlers = names;
  at(0x1000, 0x7100);
  trace = 1;  // no trace line either: no row matched
  runprog();
  EXPECT_EQ(err(), "Illegal instruction found at location 1000. Execution halted");
  EXPECT_TRUE(halt);
  // The word was fetched before the look-up failed, so PC has already passed it.
  EXPECT_EQ(PC, 0x1002u);

  handlers = fake_table;
  ErrorStream.Clear();
  at(0x1000, 0x4E74);
  runprog();
  EXPECT_EQ(fake_calls, 0);
  EXPECT_TRUE(halt);
}

TEST_F(Step, FaultingOpcodeFetchHaltsOnTheSecondStep) {
  // One case has an odd address, the other the first address beyond 24 bits (0xFFFFFF + 1).
  const struct {
    uint32_t pc;
    const char *fault;
  } cases[] = {
      {0x1001, "Address Error: Instruction at 1001 accessing address 1001"},
      {0x1000000, "Bus Error: Instruction at 1000000 accessing address 1000000"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fault);
    ErrorStream.Clear();
    fake_calls = 0;
    PC = OLD_PC = c.pc;
    runMode = true;
    runprog();
    EXPECT_EQ(err(), c.fault);
    EXPECT_FALSE(halt);
    EXPECT_TRUE(runMode);
    // PC does not move after a failed fetch, so the next step meets the same fault again.
    EXPECT_EQ(PC, c.pc);
    EXPECT_EQ(OLD_PC, c.pc);

    runprog();
    // The stream is not cleared between the two steps, so the first message is still in front of
    // the second.
    EXPECT_EQ(err(), std::string(c.fault) + c.fault +
                         "Address or Bus error during exception processing. Execution halted");
    EXPECT_TRUE(halt);
    EXPECT_FALSE(runMode);
    EXPECT_EQ(fake_calls, 0);

    // A good instruction afterwards clears the fault memory.
    ErrorStream.Clear();
    at(0x1000);
    runprog();
    EXPECT_EQ(err(), "");
    EXPECT_FALSE(halt);
    EXPECT_EQ(errflg, 0);
  }
}

TEST_F(Step, TwoConsecutiveOperandFaults) {
  // SetUp plants only the word at 0x1000, and this test takes three steps.
  poke16(0x1002, 0x4E71);
  poke16(0x1004, 0x4E71);
  // The action hands back the result of mem_req, as a handler whose operand access fails would.
  // The opcode fetch itself succeeds, so unlike a fetch fault this halts at once.
  fake_action = [] {
    uint32_t v;
    return mem_req(0x3001, WORD_MASK, &v);
  };
  runprog();
  EXPECT_EQ(err(), "Address Error: Instruction at 1000 accessing address 3001Execution halted");
  EXPECT_TRUE(halt);

  ErrorStream.Clear();
  runprog();
  // PC moved on in spite of the first fault, so the second one is reported at 1002. Two faults in
  // a row add the exception-processing text.
  EXPECT_EQ(err(),
            "Address Error: Instruction at 1002 accessing address 3001Execution halted"
            "Address or Bus error during exception processing. Execution halted");
  EXPECT_TRUE(halt);

  // A fault followed by a clean instruction does not repeat the message.
  ErrorStream.Clear();
  fake_action = nullptr;
  runprog();
  EXPECT_EQ(err(), "");
  EXPECT_FALSE(halt);
}

// The clean step in the middle forgets the first fault, so the one at 1004 is reported as a first
// fault, without the exception-processing text.
TEST_F(Step, OperandFaultThenCleanStepThenFault) {
  for (uint32_t a = 0x1000; a < 0x1010; a += 2) poke16(a, 0x4E71);
  fake_action = [] {
    uint32_t v;
    return mem_req(0x1000000, BYTE_MASK, &v);
  };
  runprog();
  fake_action = nullptr;
  runprog();
  fake_action = [] {
    uint32_t v;
    return mem_req(0x1000000, BYTE_MASK, &v);
  };
  ErrorStream.Clear();
  runprog();
  EXPECT_EQ(err(), "Bus Error: Instruction at 1004 accessing address 1000000Execution halted");
}

// The instruction sets the T bit itself, and the halt follows in the same step: the bit is tested
// after the handler returns, not before it starts.
TEST_F(Step, TraceBitHaltsAfterTheInstruction) {
  fake_action = [] {
    SR |= 0x8000;
    return EXEC_OK;
  };
  runMode = true;
  runprog();
  EXPECT_EQ(err(), "TRACE exception occurred at location 1000. Execution halted");
  EXPECT_TRUE(halt);
  EXPECT_FALSE(runMode);
  EXPECT_EQ(fake_calls, 1);  // the instruction completed
  EXPECT_EQ(PC, 0x1002u);
}

TEST_F(Step, MessagesOfOneStepKeepTheirOrder) {
  // Trace line, then a primitive's fault, then the halt message, then the T bit.
  trace = 1;
  fake_action = [] {
    SR |= 0x8000;
    uint32_t v;
    return mem_req(0x3001, LONG_MASK, &v);
  };
  runprog();
  EXPECT_EQ(err(),
            "PC=00001000  Code=4E71  NOP         "
            "Address Error: Instruction at 1000 accessing address 3001"
            "Execution halted"
            "TRACE exception occurred at location 1000. Execution halted");

  ErrorStream.Clear();
  trace = 0;
  at(0x1000);
  // Moving PC back with at() leaves SR alone, so both halts are reported in one step.
  fake_action = [] { return EXEC_TRAP; };  // SR still has T set
  runprog();
  EXPECT_EQ(err(),
            "TRAP exception occurred at location 1000. Execution halted"
            "TRACE exception occurred at location 1000. Execution halted");
}

TEST_F(Step, RunToAddressStopsTheRun) {
  runToAddr = 0x1002;
  runMode = true;
  runprog();
  // Reaching the target switches tracing on for the next step and clears the target. No trace line
  // appears yet, since the instruction ran before the switch.
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(runToAddr, 0u);
  EXPECT_FALSE(runMode);
  EXPECT_FALSE(halt);
  EXPECT_EQ(err(), "");

  // Tracing was left on by the first half and has to be reset to show that a target not yet
  // reached changes nothing.
  trace = 0;
  at(0x1000);
  runToAddr = 0x2000;
  runMode = true;
  runprog();
  EXPECT_EQ(trace, 0);
  EXPECT_EQ(runToAddr, 0x2000u);
  EXPECT_TRUE(runMode);
}

// No target is set here, yet a jump to address 0 ends the run and turns tracing on, as reaching a
// target does. A cleared target also has the value 0.
TEST_F(Step, PcZeroCountsAsReachingNoTarget) {
  fake_action = [] {
    PC = 0;  // a jump to address 0
    return EXEC_OK;
  };
  runMode = true;
  runprog();
  EXPECT_EQ(trace, 1);
  EXPECT_FALSE(runMode);
  EXPECT_EQ(OLD_PC, 0u);
}

TEST_F(Step, StepOverStopsAtItsReturnAddress) {
  sstep = 1;
  stepToAddr = 0x1002;
  runMode = true;
  runprog();
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(stepToAddr, 0u);
  EXPECT_FALSE(runMode);

  // Same address and target as before but with sstep off: stepToAddr is then ignored and keeps its
  // value.
  trace = 0;
  sstep = 0;
  at(0x1000);
  stepToAddr = 0x1002;
  runMode = true;
  runprog();
  EXPECT_EQ(trace, 0);
  EXPECT_EQ(stepToAddr, 0x1002u);
  EXPECT_TRUE(runMode);
}

TEST_F(Step, OldPcFollowsPcAfterEveryStep) {
  // Four words are needed: three plain steps from 0x1000, 0x1002 and 0x1004, then the jump taken
  // from 0x1006.
  for (uint32_t a = 0x1000; a < 0x1008; a += 2) poke16(a, 0x4E71);
  for (int i = 0; i < 3; i++) {
    runprog();
    EXPECT_EQ(OLD_PC, PC);
    EXPECT_EQ(PC, 0x1002u + 2u * i);
    EXPECT_EQ(seen_old_pc, 0x1000u + 2u * i);
  }
  fake_action = [] {
    PC = 0x5000;
    return EXEC_OK;
  };
  runprog();
  EXPECT_EQ(OLD_PC, 0x5000u);
  EXPECT_EQ(seen_old_pc, 0x1006u);
}

TEST_F(Step, AccessRecordIsClearedBeforeEachInstruction) {
  bpRead = bpWrite = true;
  // With a successful fetch bpRead would be set again at once, so only a failing one can show that
  // the flag was cleared.
  PC = OLD_PC = 0x1001;  // the fetch fails, so nothing is read
  runprog();
  EXPECT_FALSE(bpRead);
  EXPECT_FALSE(bpWrite);

  // The opcode fetch is a read like any other.
  bpWrite = true;
  at(0x1000);
  runprog();
  EXPECT_TRUE(bpRead);
  EXPECT_EQ(readEA, 0x1000u);
  EXPECT_FALSE(bpWrite);

  at(0x1000);
  fake_action = [] {
    uint32_t v;
    mem_req(0x3000, WORD_MASK, &v);
    mem_put(1, 0x3002, WORD_MASK);
    return EXEC_OK;
  };
  runprog();
  EXPECT_TRUE(bpRead);
  // The record keeps the latest read, so the operand address has replaced the opcode address
  // 0x1000.
  EXPECT_EQ(readEA, 0x3000u);
  EXPECT_TRUE(bpWrite);
  EXPECT_EQ(writeEA, 0x3002u);
}

// The exception must not escape runprog. It ends the run and single stepping and turns tracing on,
// but it does not set halt.
TEST_F(Step, ExceptionInAHandlerIsReportedAndEndsTheRun) {
  fake_action = []() -> int { throw std::runtime_error("boom"); };
  sstep = 1;
  runMode = true;
  runprog();
  EXPECT_EQ(err(), "ERROR: An exception occurred in routine 'exec_inst'.\nPC=00001000  Code=4E71");
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(sstep, 0);
  EXPECT_FALSE(halt);
  EXPECT_FALSE(runMode);
}

// exec_inst moves PC past the opcode but leaves OLD_PC behind and ignores the target, although PC
// has reached it. Both are left to runprog.
TEST_F(Step, ExecInstAloneLeavesRunControlToRunprog) {
  runToAddr = 0x1002;
  EXPECT_EQ(exec_inst(), 0);
  EXPECT_EQ(PC, 0x1002u);
  EXPECT_EQ(OLD_PC, 0x1000u);
  EXPECT_EQ(trace, 0);
  EXPECT_EQ(runToAddr, 0x1002u);
}

}  // namespace
