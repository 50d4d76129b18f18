// The core's outside behaviour as a user sees it: the texts it writes into its
// two streams, the registers TRAP #15 leaves, the reset values, the input
// bridge and the calls that reach the frame. Expectations are written from
// the behaviour the simulator promises, not from the code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "CODE9.h"
#include "FakeFrame.h"
#include "RUN.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "main.h"
#include "stdcrap.h"
#include "temp_dir.h"

namespace {

// Runs the simulator core one step at a time and compares what it leaves behind: two text streams,
// registers, memory, and the calls a fake frame records. The Audit fixture puts a memory and the
// frame into the core's globals and resets the core; a test then pokes instruction words, sets PC
// and OLD_PC together, and calls runprog once for each step. Most TRAP #15 tests go through trap,
// which does this at CODE. Tables of rows drive the parameterised tests, while file tasks and the
// loader work on real files in a temporary folder. State that a reset leaves alone is set or
// cleared by hand.
constexpr uint32_t CODE = 0x1000;  // where each fixture's instructions go
constexpr uint32_t TEXT = 0x2000;  // where A1 points for the text tasks

class Audit : public ::testing::Test {
 protected:
  // Filling with 0xFF rather than 0 makes an untouched byte differ from a written zero; the loader
  // rows use this to check that nothing is stored beyond the data. Every test gets a fresh memory,
  // as the test library builds a new fixture object each time.
  std::vector<unsigned char> mem = std::vector<unsigned char>(MEMSIZE, 0xFF);
  FakeFrame frame;

  // The core finds its memory and its frame through globals, so both are set before the first step
  // runs.
  void SetUp() override {
    memory = mem.data();
    MainApp = &frame;
    initSim();
    // One good instruction, so that a fault left by an earlier test does not
    // reach this one through the step's memory of the last result.
    poke(0x100, {0x4E71});
    // A reset does not set PC, so it is given here; 0x100 keeps this instruction clear of the
    // addresses the tests use for their own code.
    PC = OLD_PC = 0x100;
    runprog();
    // Removes what that step left in the registers and counters. The instruction word itself stays
    // at 0x100, because a reset does not touch the memory.
    initSim();
    // A reset keeps both streams and `halt`, so they are emptied here. Clear raises NewData, which
    // is why the flag is lowered after it and not before.
    OutStream.Clear();
    ErrorStream.Clear();
    OutStream.NewData = false;
    halt = false;
    PC = OLD_PC = CODE;
  }
  // Runs before the fixture's members are destroyed, so the files are closed while the temporary
  // folder of a derived fixture still exists, and the globals let go of the memory and the frame
  // before those two disappear.
  void TearDown() override {
    int16_t r;
    closeFiles(&r);
    handlers = names;
    // The clock rows replace this function as well.
    timeOfDay = localTimeOfDay;
    MainApp = nullptr;
    memory = nullptr;
  }

  // Stores each word high byte first, as the 68000 does: 0x4E71 at 0x100 puts 0x4E at 0x100 and
  // 0x71 at 0x101. The address is not checked, so the caller keeps all the words inside the
  // memory.
  void poke(uint32_t addr, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
      mem[addr] = w >> 8;
      mem[addr + 1] = w & 0xFF;
      addr += 2;
    }
  }
  // The size plus 1 also copies the terminating zero; the memory around it holds 0xFF, so the text
  // would otherwise have no end.
  void text(uint32_t addr, const std::string &s) {
    std::memcpy(&mem[addr], s.c_str(), s.size() + 1);
  }
  // One TRAP #15 at CODE with the task in D0.
  void trap(uint32_t d0) {
    // The instruction is written again and PC set back for each call, so a test can run one task
    // after another. D0 is replaced as a whole; other registers keep what the test or the previous
    // task put there.
    poke(CODE, {0x4E4F});
    D[0] = d0;
    PC = OLD_PC = CODE;
    runprog();
  }
};

// ---------------------------------------------------------------------------
// Halting messages: the location is OLD_PC printed with "%4x".

struct HaltRow {
  // Also becomes part of the test's name, so it must be unique within the table and consist of
  // letters, digits and underscores.
  const char *name;
  uint32_t at;                    // address of the instruction
  std::vector<uint16_t> code;     // the instruction's words
  uint16_t sr;
  std::function<void()> setup;    // registers beyond SR, may be empty
  const char *message;            // the whole ErrorStream text after one step
  // False for a fault that leaves its message but lets the instruction go on. The run mode is
  // expected to be the opposite of this.
  bool halts;
};

// In the SR values 0x2000 is supervisor mode, 0xA000 adds the T bit, and 0x2002 adds V for TRAPV.
// Several rows sit just past a limit: a long at 0xFFFFFE needs bytes up to 0x1000001, MOVEM stores
// its first long at 0xFFFFFC and its second at 0x1000000, and MOVEP steps by 2 from 0xFFFFFE to
// the same address. PEA with the supervisor stack at 0 pushes at 0 - 4 = 0xFFFFFFFC. For CHK,
// 0xFFFF is -1 as a word, below the lower bound of 0.
const HaltRow kHalts[] = {
    {"illegal", 0x400, {0x4AFC}, 0x2000, nullptr,
     "Illegal instruction found at location  400. Execution halted", true},
    {"no_row_line7", 0x400, {0x7100}, 0x2000, nullptr,
     "Illegal instruction found at location  400. Execution halted", true},
    {"wide_address", 0x12344, {0x4AFC}, 0x2000, nullptr,
     "Illegal instruction found at location 12344. Execution halted", true},
    {"reset_user", 0x400, {0x4E70}, 0x0000, nullptr,
     "supervisor privilege violation at location  400. Execution halted", true},
    {"move_to_sr_user", 0x400, {0x46FC, 0x2700}, 0x0000, nullptr,
     "supervisor privilege violation at location  400. Execution halted", true},
    {"chk", 0x400, {0x41BC, 0x000A}, 0x2000, [] { D[0] = 0xFFFF; },
     "CHK exception occurred at location  400. Execution halted", true},
    {"stop", 0x400, {0x4E72, 0x2700}, 0x2000, nullptr,
     "STOP instruction executed at location  400. Execution halted", true},
    {"stop_traced", 0x400, {0x4E72, 0x2700}, 0xA000, nullptr,
     "Trace exception occurred at location  400. Execution halted"
     "TRACE exception occurred at location  400. Execution halted", true},
    {"trapv", 0x400, {0x4E76}, 0x2002, nullptr,
     "TRAPV exception occurred at location  400. Execution halted", true},
    {"trap0", 0x400, {0x4E40}, 0x2000, nullptr,
     "TRAP exception occurred at location  400. Execution halted", true},
    {"trap14", 0xABC0, {0x4E4E}, 0x2000, nullptr,
     "TRAP exception occurred at location abc0. Execution halted", true},
    {"divide_by_zero", 0x400, {0x80FC, 0x0000}, 0x2000, nullptr,
     "Divide by zero occurred at location  400. Execution halted", true},
    {"line_a", 0x400, {0xA123}, 0x2000, nullptr,
     "Line 1010 Emulator exception occurred at location  400. Execution halted", true},
    {"line_f", 0x400, {0xF123}, 0x2000, nullptr,
     "Line 1111 Emulator exception occurred at location  400. Execution halted", true},
    {"t_bit_after_nop", 0x400, {0x4E71}, 0xA000, nullptr,
     "TRACE exception occurred at location  400. Execution halted", true},
    // MOVE.W $01000000,D0
    {"bus_error_read", 0x400, {0x3039, 0x0100, 0x0000}, 0x2000, nullptr,
     "Bus Error: Instruction at  400 accessing address 1000000Execution halted", true},
    // MOVE.L (A0),D0 with A0 even but past the last long
    {"bus_error_long_top", 0x400, {0x2010}, 0x2000, [] { A[0] = 0xFFFFFE; },
     "Bus Error: Instruction at  400 accessing address fffffeExecution halted", true},
    // MOVE.W (A0),D0 with a "negative" address: printed unsigned
    {"bus_error_negative", 0x400, {0x3010}, 0x2000, [] { A[0] = 0xFFFFFFFE; },
     "Bus Error: Instruction at  400 accessing address fffffffeExecution halted", true},
    // MOVE.W $1001,D0: alignment is tested before bounds
    {"address_error_read", 0x400, {0x3039, 0x0000, 0x1001}, 0x2000, nullptr,
     "Address Error: Instruction at  400 accessing address 1001Execution halted", true},
    {"address_error_top", 0x400, {0x3010}, 0x2000, [] { A[0] = 0xFFFFFF; },
     "Address Error: Instruction at  400 accessing address ffffffExecution halted", true},
    // PEA (A0) with SSP = 0: a faulting push ends the instruction like any
    // other stack fault, its message first.
    {"push_fault", 0x400, {0x4850}, 0x2000, [] { A[8] = 0; },
     "Bus Error: Instruction at  400 accessing address fffffffcExecution halted", true},
    // The T bit halts after any result, its message last.
    {"illegal_traced", 0x400, {0x4AFC}, 0xA000, nullptr,
     "Illegal instruction found at location  400. Execution halted"
     "TRACE exception occurred at location  400. Execution halted", true},
    // MOVE.W #imm,D0 whose extension word lies past the memory: the fetch
    // leaves its message and the instruction goes on.
    {"extension_past_memory", 0xFFFFFE, {0x303C}, 0x2000, nullptr,
     "Bus Error: Instruction at fffffe accessing address 1000000", false},
    // Destinations are read before they are written, so a bad one halts.
    {"move_dest_odd", 0x400, {0x33C0, 0x0000, 0x1001}, 0x2000, nullptr,
     "Address Error: Instruction at  400 accessing address 1001Execution halted", true},
    {"move_dest_past_memory", 0x400, {0x23C0, 0x0100, 0x0000}, 0x2000, nullptr,
     "Bus Error: Instruction at  400 accessing address 1000000Execution halted", true},
    // MOVE.L $FFFE.W,D0: the short address is sign-extended to 0xFFFFFE
    {"abs_word_top", 0x400, {0x2038, 0xFFFE}, 0x2000, nullptr,
     "Bus Error: Instruction at  400 accessing address fffffeExecution halted", true},
    // MOVE.W (A0)+,D0 at an odd address
    {"postinc_odd", 0x400, {0x3018}, 0x2000, [] { A[0] = 0x1001; },
     "Address Error: Instruction at  400 accessing address 1001Execution halted", true},
    // Stores that no read precedes end the instruction at their fault too,
    // as the stack accesses do: MOVEM.L D0-D1,(A0) and MOVEP.W D0,0(A0)
    // whose second store lies past the memory.
    {"movem_store_past_memory", 0x400, {0x48D0, 0x0003}, 0x2000, [] { A[0] = 0xFFFFFC; },
     "Bus Error: Instruction at  400 accessing address 1000000Execution halted", true},
    {"movep_store_past_memory", 0x400, {0x0188, 0x0000}, 0x2000, [] { A[0] = 0xFFFFFE; },
     "Bus Error: Instruction at  400 accessing address 1000000Execution halted", true},
    // RTS with an odd stack pointer: the pop faults and ends the instruction.
    {"rts_odd_stack", 0x400, {0x4E75}, 0x2000, [] { A[8] = 0x1001; },
     "Address Error: Instruction at  400 accessing address 1001Execution halted", true},
    // STOP #$0700 in supervisor mode loads SR and so leaves supervisor mode.
    {"stop_to_user_mode", 0x400, {0x4E72, 0x0700}, 0x2000, nullptr,
     "supervisor privilege violation at location  400. Execution halted", true},
    // TRAP #15 task 9
    {"trap_task9", 0x400, {0x4E4F}, 0x2000, [] { D[0] = 9; },
     "Simulation Halted via Trap #9", true},
};

// The test library finds this by overload and prints the row's name when a test fails, instead of
// the bytes of the structure.
void PrintTo(const HaltRow &r, std::ostream *os) { *os << r.name; }

class HaltMessages : public Audit, public ::testing::WithParamInterface<HaltRow> {};

// Runs one row for a single step. The message is compared as a whole, so an additional or missing
// part fails the row as well as a wrong one.
TEST_P(HaltMessages, TextAndHalt) {
  const HaltRow &r = GetParam();
  // The words go in one at a time, as poke takes an initializer list and none can be made from a
  // vector.
  uint32_t a = r.at;
  for (uint16_t w : r.code) {
    poke(a, {w});
    a += 2;
  }
  SR = r.sr;
  // A row without a setup holds an empty function object, which would throw if called.
  if (r.setup) r.setup();
  PC = OLD_PC = r.at;
  // Set beforehand so that the row can show a halt switching it off, and the row that does not
  // halt leaving it on.
  runMode = true;
  runprog();
  EXPECT_EQ(ErrorStream.str(), r.message);
  EXPECT_EQ(halt, r.halts);
  EXPECT_EQ(runMode, !r.halts);
  // The step ends with OLD_PC brought up to PC, on a halt too; the location in the message is thus
  // the value OLD_PC had before.
  EXPECT_EQ(OLD_PC, PC);
}

INSTANTIATE_TEST_SUITE_P(Rows, HaltMessages, ::testing::ValuesIn(kHalts),
                         [](const auto &i) { return std::string(i.param.name); });

// Rows whose pattern covers words that are no 68000 instruction: the handler
// refuses them and the user sees the illegal-instruction message, never an
// internal code.
class IllegalForms : public Audit, public ::testing::WithParamInterface<uint16_t> {};

// Two zero words follow the tested one, so a form that reads an extension word finds a defined
// value and not the memory's 0xFF fill.
TEST_P(IllegalForms, IllegalMessage) {
  poke(0x400, {GetParam(), 0x0000, 0x0000});
  PC = OLD_PC = 0x400;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Illegal instruction found at location  400. Execution halted");
  EXPECT_TRUE(halt);
}

// Most of these do match a row of the decode table. 0x42C0 without its low eight bits is 0x4200,
// the CLR row, yet its bits 7 and 6 are 11, which is no size. The refusal must then come from the
// handler. The two marked "no row" are refused by the decoding itself, and the user sees the same
// text for both kinds.
INSTANTIATE_TEST_SUITE_P(Words, IllegalForms,
                         ::testing::Values(0x42C0,   // CLR, size field 11
                                           0x0CC0,   // CMPI, size field 11
                                           0x06C0,   // ADDI, size field 11
                                           0x44C8,   // MOVE to CCR from An
                                           0x4EC0,   // JMP Dn
                                           0x4E80,   // JSR Dn
                                           0x41C0,   // LEA Dn
                                           0x4848,   // PEA An
                                           0xE0C0,   // memory shift of Dn
                                           0x1040,   // MOVE.B to An
                                           0x5008,   // ADDQ.B to An
                                           0x4A3C,   // TST.B #imm
                                           0xC1C8,   // MULS An
                                           0x81C8,   // DIVS An
                                           0x0E00,   // no row
                                           0x4E7A,   // no row
                                           0x4AC8)); // TAS An

// The core remembers that the last step ended in a fault. A second fault straight after it adds a
// further message to its own.
TEST_F(Audit, FaultAfterAFaultReportsTheRepeat) {
  // MOVE.W (A0),D0 twice with A0 past the memory.
  poke(0x400, {0x3010, 0x3010, 0x4E71});
  // Even, so the alignment test passes and the bounds test reports it.
  A[0] = 0x2000000;
  PC = OLD_PC = 0x400;
  runprog();
  // Dropped so that the comparison below sees the second step alone.
  ErrorStream.Clear();
  runprog();
  EXPECT_EQ(ErrorStream.str(),
            "Bus Error: Instruction at  402 accessing address 2000000Execution halted"
            "Address or Bus error during exception processing. Execution halted");
  EXPECT_TRUE(halt);
  // A good instruction after it clears the repeat.
  ErrorStream.Clear();
  // The third word is a NOP. Its step must also take `halt` back, which the test leaves set.
  runprog();
  EXPECT_EQ(ErrorStream.str(), "");
  EXPECT_FALSE(halt);
}

// A reset between two faults does not make the core forget the first one. This is the reason SetUp
// runs a good instruction before each test.
TEST_F(Audit, RepeatSurvivesTheReset) {
  poke(0x400, {0x3010});
  A[0] = 0x2000000;
  PC = OLD_PC = 0x400;
  runprog();
  initSim();
  ErrorStream.Clear();
  // The first step after the reset faults on its fetch: the repeat is reported.
  PC = OLD_PC = 0x601;
  // A first fetch fault leaves its message without a halt, so the halt here can come just from the
  // remembered fault.
  runprog();
  EXPECT_EQ(ErrorStream.str(),
            "Address Error: Instruction at  601 accessing address  601"
            "Address or Bus error during exception processing. Execution halted");
  EXPECT_TRUE(halt);
}

// The decode table as the trace line shows it: don't-care bits, value and
// the 12-character name of every row, in priority order.
struct SpecRow {
  // A set mask bit is ignored in the comparison: a word w matches when w with the mask bits
  // cleared equals `val`.
  int mask, val;
  const char *name;
};
// Order decides, since rows overlap. 0x003C equals the ORI_TO_CCR row exactly and also matches
// ORI, whose mask 0x00FF ignores the low byte; the exact row stands first and wins. In the same
// way SWAP comes before PEA, and BRA and BSR before BCC. A row moved below a wider one would never
// be selected.
const SpecRow kDecodeRows[] = {
    {0x0000, 0x0A3C, "EORI_TO_CCR "},
    {0x0000, 0x0A7C, "EORI_TO_SR  "},
    {0x0000, 0x003C, "ORI_TO_CCR  "},
    {0x0000, 0x007C, "ORI_TO_SR   "},
    {0x0000, 0x023C, "ANDI_TO_CCR "},
    {0x0000, 0x027C, "ANDI_TO_SR  "},
    {0x0EC7, 0x0108, "MOVEP       "},
    {0x00FF, 0x0200, "ANDI        "},
    {0x00FF, 0x0000, "ORI         "},
    {0x00FF, 0x0400, "SUBI        "},
    {0x00FF, 0x0600, "ADDI        "},
    {0x00FF, 0x0800, "BIT_OP      "},
    {0x00FF, 0x0A00, "EORI        "},
    {0x00FF, 0x0C00, "CMPI        "},
    {0x0EFF, 0x0100, "BIT_OP      "},
    {0x0FFF, 0x1000, "MOVEB       "},
    {0x0E3F, 0x2040, "MOVEAL      "},
    {0x0FFF, 0x2000, "MOVEL       "},
    {0x0E3F, 0x3040, "MOVEAW      "},
    {0x0FFF, 0x3000, "MOVEW       "},
    {0x0000, 0x4AFC, "ILLEGAL     "},
    {0x0000, 0x4E70, "RESET       "},
    {0x0000, 0x4E71, "NOP         "},
    {0x0000, 0x4E72, "STOP        "},
    {0x0000, 0x4E73, "RTE         "},
    {0x0000, 0x4E75, "RTS         "},
    {0x0000, 0x4E76, "TRAPV       "},
    {0x0000, 0x4E77, "RTR         "},
    {0x0007, 0x4E50, "LINK        "},
    {0x0007, 0x4E58, "UNLK        "},
    {0x0007, 0x4E60, "MOVE_TO_USP "},
    {0x0007, 0x4E68, "MOVE_FR_USP "},
    {0x0007, 0x4840, "SWAP        "},
    {0x0007, 0x4880, "EXT         "},
    {0x0007, 0x48C0, "EXT         "},
    {0x000F, 0x4E40, "TRAP        "},
    {0x003F, 0x40C0, "MOVE_FR_SR  "},
    {0x003F, 0x44C0, "MOVE_TO_CCR "},
    {0x003F, 0x46C0, "MOVE_TO_SR  "},
    {0x003F, 0x4800, "NBCD        "},
    {0x003F, 0x4840, "PEA         "},
    {0x003F, 0x4AC0, "TAS         "},
    {0x003F, 0x4E80, "JSR         "},
    {0x003F, 0x4EC0, "JMP         "},
    {0x007F, 0x4C80, "MOVEM_TO_REG"},
    {0x007F, 0x4880, "MOVEM_TO_EA "},
    {0x00FF, 0x4200, "CLR         "},
    {0x00FF, 0x4000, "NEGX        "},
    {0x00FF, 0x4400, "NEG         "},
    {0x00FF, 0x4600, "NOT         "},
    {0x00FF, 0x4A00, "TST         "},
    {0x0E3F, 0x4180, "CHK         "},
    {0x0E3F, 0x41C0, "LEA         "},
    {0x0F07, 0x50C8, "DBCC        "},
    {0x0F3F, 0x50C0, "SCC         "},
    {0x0EFF, 0x5100, "SUBQ        "},
    {0x0EFF, 0x5000, "ADDQ        "},
    {0x00FF, 0x6000, "BRA         "},
    {0x00FF, 0x6100, "BSR         "},
    {0x0FFF, 0x6000, "BCC         "},
    {0x0EFF, 0x7000, "MOVEQ       "},
    {0x0E0F, 0x8100, "SBCD        "},
    {0x0E3F, 0x80C0, "DIVU        "},
    {0x0E3F, 0x81C0, "DIVS        "},
    {0x0FFF, 0x8000, "OR          "},
    {0x0F3F, 0x90C0, "SUBA        "},
    {0x0ECF, 0x9100, "SUBX        "},
    {0x0FFF, 0x9000, "SUB         "},
    {0x0FFF, 0xA000, "LINE_1010   "},
    {0x0F3F, 0xB0C0, "CMPA        "},
    {0x0EC7, 0xB108, "CMPM        "},
    {0x0EFF, 0xB000, "CMP         "},
    {0x0EFF, 0xB100, "EOR         "},
    {0x0E07, 0xC140, "EXG_D       "},
    {0x0E07, 0xC148, "EXG_A       "},
    {0x0E07, 0xC188, "EXG_D_AND_A "},
    {0x0E0F, 0xC100, "ABCD        "},
    {0x0E3F, 0xC1C0, "MULS        "},
    {0x0E3F, 0xC0C0, "MULU        "},
    {0x0FFF, 0xC000, "AND         "},
    {0x0F3F, 0xD0C0, "ADDA        "},
    {0x0ECF, 0xD100, "ADDX        "},
    {0x0FFF, 0xD000, "ADD         "},
    {0x073F, 0xE8C0, "BIT_FIELD   "},
    {0x073F, 0xE0C0, "SHIFT_ROT   "},
    {0x0FFF, 0xE000, "SHIFT_ROT   "},
    {0x0FFF, 0xF000, "LINE_1111   "},
};

// Compares the core's table with the list above row by row, then checks the decoding itself over
// all 65536 words, which also covers the words that match nothing.
TEST(AuditDecode, RowsAndNames) {
  // An assertion that ends the test, because the loops below index both tables with the same
  // count.
  ASSERT_EQ(std::size(kDecodeRows), static_cast<size_t>(NUM_INST_ROWS));
  // Entry n is the first row for words whose top four bits are n, and the next entry is where they
  // end: words 0x7000 to 0x7FFF have row 60 alone, from 60 up to 61. The last entry, 87, is the
  // number of rows and closes the final group.
  const int firstRows[17] = {0, 15, 16, 18, 20, 53, 57, 60, 61, 65, 68, 69, 73, 80, 83, 86, 87};
  for (int l = 0; l < 17; l++) EXPECT_EQ(offsets[l], firstRows[l]) << l;
  for (int i = 0; i < NUM_INST_ROWS; i++) {
    EXPECT_EQ(inst_arr[i].mask, kDecodeRows[i].mask) << i;
    EXPECT_EQ(inst_arr[i].val, kDecodeRows[i].val) << i;
    EXPECT_STREQ(inst_arr[i].name, kDecodeRows[i].name) << i;
  }
  // Every word selects the first row of the table that it matches.
  for (uint32_t w = 0; w < 0x10000; w++) {
    // Stays -1 when no row matches, which is also what decode_row must return then.
    int want = -1;
    // The test of `want` ends the search at the first match, so later rows that match as well do
    // not count.
    for (int i = 0; i < NUM_INST_ROWS && want < 0; i++)
      if ((static_cast<int>(w) & ~kDecodeRows[i].mask) == kDecodeRows[i].val) want = i;
    // Ends the test at the first wrong word; a mistake in one row could otherwise report thousands
    // of them.
    ASSERT_EQ(decode_row(w), want) << std::hex << w;
  }
}

TEST_F(Audit, TraceLineNamesTheRow) {
  // MOVE.L D1,D0 at 0x12340: row "MOVEL".
  poke(0x12340, {0x2001});
  PC = OLD_PC = 0x12340;
  trace = 1;
  runprog();
  // Unlike the halting messages, this line prints PC with eight upper-case digits and leading
  // zeros. The name keeps its padding to 12 characters.
  EXPECT_EQ(ErrorStream.str(), "PC=00012340  Code=2001  MOVEL       ");
}

// Cycles of the exception instructions, whether or not they halt.
TEST_F(Audit, ExceptionInstructionCycles) {
  // CHK compares D0.W with the bound 10: 5 passes and takes 14 cycles, 11 halts and counts 4. STOP
  // counts its 4 cycles even in user mode, where it ends as a privilege violation, while RESET
  // counts 132 in supervisor mode and none in user mode.
  struct {
    std::vector<uint16_t> code;
    uint16_t sr;
    uint32_t d0;
    uint64_t cycles;
  } rows[] = {
      {{0x4AFC}, 0x2000, 0, 0},           // ILLEGAL
      {{0xA000}, 0x2000, 0, 0},           // line 1010
      {{0xF000}, 0x2000, 0, 0},           // line 1111
      {{0x4E43}, 0x2000, 0, 0},           // TRAP #3
      {{0x4E4F}, 0x2000, 31, 0},          // TRAP #15
      {{0x4E70}, 0x0000, 0, 0},           // RESET, user mode
      {{0x4E70}, 0x2000, 0, 132},         // RESET
      {{0x4E72, 0x2700}, 0x2000, 0, 4},   // STOP
      {{0x4E72, 0x2700}, 0x0000, 0, 4},   // STOP, user mode
      {{0x4E76}, 0x2002, 0, 0},           // TRAPV, V set
      {{0x4E76}, 0x2000, 0, 4},           // TRAPV, V clear
      {{0x41BC, 0x000A}, 0x2000, 5, 14},  // CHK #10,D0 within the bound
      {{0x41BC, 0x000A}, 0x2000, 11, 4},  // CHK #10,D0 above it
  };
  for (const auto &r : rows) {
    uint32_t a = 0x400;
    for (uint16_t w : r.code) {
      poke(a, {w});
      a += 2;
    }
    SR = r.sr;
    D[0] = r.d0;
    // The counter adds up over steps, so each row starts it from 0.
    cycles = 0;
    PC = OLD_PC = 0x400;
    // Most rows halt, yet `halt` is not lowered between them: runprog executes a step whatever its
    // value.
    runprog();
    EXPECT_EQ(cycles, r.cycles) << std::hex << r.code[0] << " sr " << r.sr;
    // After the loop above, `a` is the address past the last word, so extension words must have
    // been consumed even where the instruction halts.
    EXPECT_EQ(PC, a) << std::hex << r.code[0];
  }
}

// Every privileged instruction in user mode; MOVE from SR is not one on a 68000.
TEST_F(Audit, PrivilegeInUserMode) {
  // The immediate forms need their extension word, which is why each entry is a list. None of them
  // may get as far as writing its operand.
  const std::vector<uint16_t> privileged[] = {
      {0x027C, 0x0700}, {0x007C, 0x0700}, {0x0A7C, 0x0700}, {0x46C0}, {0x4E60},
      {0x4E68},         {0x4E73},         {0x4E70},         {0x4E72, 0x2000},
  };
  for (const auto &code : privileged) {
    uint32_t a = 0x400;
    for (uint16_t w : code) {
      poke(a, {w});
      a += 2;
    }
    // Clears the S bit, which means user mode.
    SR = 0;
    ErrorStream.Clear();
    PC = OLD_PC = 0x400;
    runprog();
    EXPECT_EQ(ErrorStream.str(),
              "supervisor privilege violation at location  400. Execution halted")
        << std::hex << code[0];
    // The instructions that write SR must be stopped before they do so, not after.
    EXPECT_EQ(SR, 0) << std::hex << code[0];
  }
  poke(0x400, {0x40C0});  // MOVE SR,D0
  // The value is X, Z and C with S clear, so the copy in D0 shows both that the instruction ran
  // and that it read the flags.
  SR = 0x0015;
  ErrorStream.Clear();
  PC = OLD_PC = 0x400;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "");
  EXPECT_EQ(D[0] & 0xFFFF, 0x0015u);
}

// Calls the store routine directly, without an instruction around it. The messages here therefore
// lack "Execution halted", which the step adds, and `halt` stays false.
TEST_F(Audit, WriteFaultMessages) {
  OLD_PC = 0x400;
  // Marks on the last two bytes. The long store at 0xFFFFFE would fit half inside the memory, and
  // the marks show that not even this half is written.
  mem[0xFFFFFE] = 0x12;
  mem[0xFFFFFF] = 0x34;
  EXPECT_EQ(mem_put(0x11223344, 0xFFFFFE, LONG_MASK), EXEC_FAILURE);
  EXPECT_EQ(mem_put(0x1122, 0x1001, WORD_MASK), EXEC_FAILURE);
  EXPECT_EQ(mem_put(0x11, 0x1000000, BYTE_MASK), EXEC_FAILURE);
  EXPECT_EQ(ErrorStream.str(),
            "Bus Error: Instruction at  400 accessing address fffffe"
            "Address Error: Instruction at  400 accessing address 1001"
            "Bus Error: Instruction at  400 accessing address 1000000");
  EXPECT_EQ(mem[0xFFFFFE], 0x12);
  EXPECT_EQ(mem[0xFFFFFF], 0x34);
  // The same address takes a word, which ends exactly at the last byte, so the bounds test must
  // depend on the operand's size.
  EXPECT_EQ(mem_put(0xABCD, 0xFFFFFE, WORD_MASK), EXEC_OK);
  EXPECT_EQ(mem[0xFFFFFE], 0xAB);
  EXPECT_FALSE(halt);
}

// Each traced step writes its line before it executes, so the halting message follows the line of
// the instruction that caused it. The stream is not cleared between steps, which shows the order
// over both.
TEST_F(Audit, TraceLineThenHaltMessage) {
  poke(0x400, {0x4E71, 0x4AFC});
  PC = OLD_PC = 0x400;
  trace = 1;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "PC=00000400  Code=4E71  NOP         ");
  EXPECT_FALSE(halt);
  runprog();
  EXPECT_EQ(ErrorStream.str(),
            "PC=00000400  Code=4E71  NOP         "
            "PC=00000402  Code=4AFC  ILLEGAL     "
            "Illegal instruction found at location  402. Execution halted");
}

// The trace line needs the name from a decode row, and 0x4E74 has none, so only the halting
// message appears. PC moves past the word all the same.
TEST_F(Audit, UnmatchedWordWritesNoTraceLine) {
  poke(0x400, {0x4E74});
  PC = OLD_PC = 0x400;
  trace = 1;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Illegal instruction found at location  400. Execution halted");
  EXPECT_EQ(PC, 0x402u);
}

// A failed fetch does not advance PC. The next step therefore meets the same address again, and
// this repeated fault is what halts.
TEST_F(Audit, OddPcFaultsTwiceThenHalts) {
  PC = OLD_PC = 0x401;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Address Error: Instruction at  401 accessing address  401");
  EXPECT_FALSE(halt);
  EXPECT_EQ(PC, 0x401u);
  ErrorStream.Clear();
  runprog();
  EXPECT_EQ(ErrorStream.str(),
            "Address Error: Instruction at  401 accessing address  401"
            "Address or Bus error during exception processing. Execution halted");
  EXPECT_TRUE(halt);
}

TEST_F(Audit, BranchToAnOddAddressFaultsAtTheTarget) {
  // BRA.S +1: the branch reads nothing at its target and completes; the
  // fetch there faults, and the second attempt halts.
  poke(0x400, {0x6001});
  PC = OLD_PC = 0x400;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "");
  // The displacement counts from the word after the branch: 0x402 + 1 = 0x403.
  EXPECT_EQ(PC, 0x403u);
  EXPECT_EQ(OLD_PC, 0x403u);
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Address Error: Instruction at  403 accessing address  403");
  EXPECT_FALSE(halt);
  runprog();
  // The stream still holds the first fault's message, so it appears twice here, followed by the
  // one for the repeat.
  EXPECT_EQ(ErrorStream.str(),
            "Address Error: Instruction at  403 accessing address  403"
            "Address Error: Instruction at  403 accessing address  403"
            "Address or Bus error during exception processing. Execution halted");
  EXPECT_TRUE(halt);
}

TEST_F(Audit, JumpToAnOddAddressHaltsAtTheJump) {
  // JMP (A0) reads the word at its target, so an odd target halts the JMP.
  poke(0x400, {0x4ED0});
  A[0] = 0x1001;
  PC = OLD_PC = 0x400;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Address Error: Instruction at  400 accessing address 1001Execution halted");
  // The jump has read its own word but has not taken effect, so PC stands behind it and not at the
  // target. BRA in the test above differs: it completes and PC is the odd address.
  EXPECT_EQ(PC, 0x402u);
  EXPECT_TRUE(halt);
}

// MEMSIZE is even and the first address past the end, so it passes the alignment test and fails
// the bounds test. A single fetch fault does not halt.
TEST_F(Audit, FetchPastTheMemoryIsABusError) {
  PC = OLD_PC = MEMSIZE;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Bus Error: Instruction at 1000000 accessing address 1000000");
  EXPECT_FALSE(halt);
}

// Handler stand-ins for results no real instruction gives.
inst_handler standIns[NUM_INST_ROWS];
// A handler takes no arguments, so the test passes the result it wants through this variable.
int standInResult;
int returnsStandIn() { return standInResult; }
int throws() { throw std::runtime_error("boom"); }

// The codes that have no message of their own are reported by number, and the bus and address
// errors add just "Execution halted", since the access that failed has written its text by then.
TEST_F(Audit, ResultCodesWithoutAnInstruction) {
  // Codes no handler gives for this word, each with its halt message.
  struct { int code; const char *message; } rows[] = {
      {4, "Unknown execution error    4 occurred at location  400. Execution halted"},
      {9, "Unknown execution error    9 occurred at location  400. Execution halted"},
      {15, "Unknown execution error    f occurred at location  400. Execution halted"},
      {EXEC_FAILURE, "Unknown execution error 1111 occurred at location  400. Execution halted"},
      {-1, "Unknown execution error ffffffff occurred at location  400. Execution halted"},
      {EXEC_BUS_ERROR, "Execution halted"},
      {EXEC_ADDRESS_ERROR, "Execution halted"},
      {EXEC_TRACE, "Trace exception occurred at location  400. Execution halted"},
  };
  // A full copy of the real table in which one row is replaced, so decoding and all other
  // instructions work as before.
  std::copy(names, names + NUM_INST_ROWS, standIns);
  standIns[decode_row(0x4E71)] = returnsStandIn;
  handlers = standIns;
  poke(0x400, {0x4E71});
  for (const auto &r : rows) {
    standInResult = r.code;
    errflg = 0;
    ErrorStream.Clear();
    PC = OLD_PC = 0x400;
    // Called directly, not through runprog, so the test sees what the execution step itself does
    // with a result.
    exec_inst();
    // The code is printed in lower-case hexadecimal, padded with blanks to four places like a
    // location: 15 gives "   f" and -1 gives "ffffffff".
    EXPECT_EQ(ErrorStream.str(), r.message) << r.code;
    EXPECT_TRUE(halt) << r.code;
    // Lowered by hand, so the next row's check cannot pass on the halt of this one.
    halt = false;
  }
}

// The location is padded with blanks and not zeros, so address 0 takes three of them and one
// digit.
TEST_F(Audit, LocationZeroIsPaddedToFour) {
  poke(0, {0x4AFC});
  PC = OLD_PC = 0;
  runprog();
  EXPECT_EQ(ErrorStream.str(), "Illegal instruction found at location    0. Execution halted");
}

// An exception thrown in a handler must not leave runprog. It becomes a message that ends with the
// PC and the instruction word, without a name, and the run stops with tracing switched on and
// `halt` still false.
TEST_F(Audit, ExceptionInHandlerIsReportedAndEndsTheRun) {
  std::copy(names, names + NUM_INST_ROWS, standIns);
  standIns[decode_row(0x4E71)] = throws;
  handlers = standIns;
  poke(0x400, {0x4E71});
  PC = OLD_PC = 0x400;
  runMode = true;
  runprog();
  EXPECT_EQ(ErrorStream.str(),
            "ERROR: An exception occurred in routine 'exec_inst'.\nPC=00000400  Code=4E71");
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(sstep, 0);
  EXPECT_FALSE(halt);
  EXPECT_FALSE(runMode);
}

TEST_F(Audit, RunToAddressZeroCountsAsNoTarget) {
  // JMP $0.W lands on 0, which equals the "no target" value 0.
  poke(0x400, {0x4EF8, 0x0000});
  PC = OLD_PC = 0x400;
  runMode = true;
  runprog();
  EXPECT_EQ(PC, 0u);
  // Tracing comes on and the run ends exactly as when a chosen address is reached, although none
  // was set. A program that jumps to 0 thus stops there.
  EXPECT_EQ(trace, 1);
  EXPECT_FALSE(runMode);
}

TEST_F(Audit, RunToAddressStopsTheRun) {
  poke(0x400, {0x4E71, 0x4E71});
  PC = OLD_PC = 0x400;
  // The address of the second instruction, which is where PC stands once the first has run.
  runToAddr = 0x402;
  runMode = true;
  runprog();
  EXPECT_EQ(trace, 1);
  // Reaching the target also removes it, so a later run is not stopped at the same place.
  EXPECT_EQ(runToAddr, 0u);
  EXPECT_FALSE(runMode);
}

TEST_F(Audit, StepOverStopsAtTheReturnAddress) {
  // BSR.S +4 at 0x400; NOP at 0x402; RTS at 0x406.
  poke(0x400, {0x6104, 0x4E71, 0x4E71, 0x4E75});
  PC = OLD_PC = 0x400;
  // Asks for a step over. Whether a call is involved shows only when the instruction has run.
  sstep = 1;
  runMode = true;
  runprog();
  EXPECT_EQ(PC, 0x406u);
  // The BSR records its return address as the place to stop and lets the run continue: PC is in
  // the subroutine at 0x402 + 4 = 0x406, and tracing stays off until the return.
  EXPECT_EQ(stepToAddr, 0x402u);
  EXPECT_EQ(trace, 0);
  EXPECT_TRUE(runMode);
  runprog();
  // RTS takes 0x402 from the stack, which equals the recorded address. The run stops and the
  // address is cleared.
  EXPECT_EQ(PC, 0x402u);
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(stepToAddr, 0u);
  EXPECT_FALSE(runMode);
  EXPECT_EQ(ErrorStream.str(), "");
}

// ---------------------------------------------------------------------------
// TRAP #15 unsupported tasks.

class Unsupported : public Audit, public ::testing::WithParamInterface<uint32_t> {};

// An unsupported task leaves a message and nothing more: the program goes on behind the TRAP with
// its registers, cycles and output as they were.
TEST_P(Unsupported, MessageAndNothingElse) {
  D[1] = 0x11111111;
  // The counter's value does not matter here, just that it stays the same.
  const uint64_t c = cycles;
  trap(GetParam());
  EXPECT_EQ(ErrorStream.str(), "ERROR: Trap Task is Unsupported in this version!!");
  EXPECT_EQ(OutStream.str(), "");
  EXPECT_FALSE(halt);
  EXPECT_EQ(PC, CODE + 2);
  EXPECT_EQ(D[1], 0x11111111u);
  EXPECT_EQ(cycles, c);
  EXPECT_TRUE(frame.calls.empty());
}

// D0 above 0xFF: only its low byte selects the task.
INSTANTIATE_TEST_SUITE_P(Tasks, Unsupported,
                         ::testing::Values(22u, 25u, 29u, 34u, 49u, 58u, 79u, 96u, 255u,
                                           0x1234FF60u, 0x100u | 40u));

// ---------------------------------------------------------------------------
// TRAP #15 console text.

struct TextRow {
  const char *name;
  uint32_t d0, d1, d2;
  std::string atA1;     // text placed at A1 (the zero byte added)
  std::string out;      // the whole of OutStream afterwards
};

const TextRow kTexts[] = {
    {"t0_cut_by_length", 0, 5, 0, "HELLO WORLD", "HELLO\r\n"},
    {"t0_length_word_only", 0, 0xFFFF0005, 0, "HELLO WORLD", "HELLO\r\n"},
    {"t0_cut_by_zero", 0, 300, 0, "HELLO WORLD", "HELLO WORLD\r\n"},
    {"t0_cut_at_255", 0, 300, 0, std::string(300, 'x'), std::string(255, 'x') + "\r\n"},
    {"t0_empty", 0, 0, 0, "HELLO", "\r\n"},
    {"t1_zero_length", 1, 0, 0, "HELLO", ""},
    {"t1_cut", 1, 3, 0, "HELLO", "HEL"},
    {"t1_exact", 1, 5, 0, "HELLO", "HELLO"},
    {"t3_minus_one", 3, 0xFFFFFFFF, 0, "", "-1"},
    {"t3_min", 3, 0x80000000, 0, "", "-2147483648"},
    {"t3_zero", 3, 0, 0, "", "0"},
    {"t3_max", 3, 0x7FFFFFFF, 0, "", "2147483647"},
    {"t6_char", 6, 0x12345641, 0, "", "A"},
    {"t10_no_line_end", 10, 0, 0, "Hi there", "Hi there"},
    {"t13_line_end", 13, 0, 0, "Hi there", "Hi there\r\n"},
    {"t13_empty", 13, 0, 0, "", "\r\n"},
    {"t14_no_line_end", 14, 0, 0, "Hi", "Hi"},
    {"t14_long", 14, 0, 0, std::string(1000, 'y'), std::string(1000, 'y')},
    {"t13_long", 13, 0, 0, std::string(600, 'z'), std::string(600, 'z') + "\r\n"},
    {"t17_long", 17, 3, 0, std::string(400, 'w'), std::string(400, 'w') + "3"},
    {"t0_256", 0, 256, 0, std::string(300, 'x'), std::string(255, 'x') + "\r\n"},
    {"t0_255", 0, 255, 0, std::string(300, 'x'), std::string(255, 'x') + "\r\n"},
    {"t1_254", 1, 254, 0, std::string(300, 'x'), std::string(254, 'x')},
    {"t17_text_then_number", 17, 0xFFFFFFFB, 0, "Value=", "Value=-5"},
    {"t17_positive", 17, 1234, 0, "N", "N1234"},
    {"t15_hex_unsigned", 15, 0xFFFFFFFF, 16, "", "FFFFFFFF"},
    {"t15_binary", 15, 0xFFFFFFFF, 2, "", std::string(32, '1')},
    {"t15_radix37", 15, 0xFFFFFFFF, 37, "", ""},
    {"t15_radix1", 15, 5, 1, "", ""},
    {"t15_radix0", 15, 5, 0, "", ""},
    {"t15_decimal_signed", 15, 0xFFFFFFFF, 10, "", "-1"},
    {"t15_decimal_min", 15, 0x80000000, 10, "", "-2147483648"},
    {"t15_octal_unsigned", 15, 0x80000000, 8, "", "20000000000"},
    {"t15_base36", 15, 0xFFFFFFFF, 36, "", "1Z141Z3"},
    {"t15_base36_digit", 15, 35, 36, "", "Z"},
    {"t15_upper_case", 15, 0xABCDEF, 16, "", "ABCDEF"},
    {"t15_zero", 15, 0, 7, "", "0"},
    {"t15_radix_byte_only", 15, 255, 0xFFFFFF10, "", "FF"},
    {"t20_pad_left", 20, 42, 5, "", "   42"},
    {"t20_pad_right", 20, 42, 0xFB, "", "42   "},
    {"t20_negative_value", 20, 0xFFFFFFD6, 5, "", "  -42"},
    {"t20_too_long", 20, 12345, 2, "", "12345"},
    {"t20_width_zero", 20, 42, 0, "", "42"},
    {"t20_width_byte_only", 20, 7, 0xFFFF0003, "", "  7"},
    {"t20_width_min", 20, 42, 0x80, "", "42" + std::string(126, ' ')},
};

// Failures then name the row and do not dump its fields.
void PrintTo(const TextRow &r, std::ostream *os) { *os << r.name; }

class TextOutput : public Audit, public ::testing::WithParamInterface<TextRow> {};

// Output tasks only read their registers, so D0 to D2 are compared with the row's own inputs. The
// rows that print a number ignore the text, which is still placed at A1.
TEST_P(TextOutput, OutStreamText) {
  const TextRow &r = GetParam();
  text(TEXT, r.atA1);
  A[1] = TEXT;
  D[1] = r.d1;
  D[2] = r.d2;
  const uint64_t c = cycles;
  trap(r.d0);
  EXPECT_EQ(OutStream.str(), r.out);
  EXPECT_EQ(ErrorStream.str(), "");
  EXPECT_FALSE(halt);
  EXPECT_EQ(PC, CODE + 2);
  // TRAP #15 adds no cycles, whatever the task.
  EXPECT_EQ(cycles, c);
  EXPECT_EQ(D[1], r.d1);
  EXPECT_EQ(D[2], r.d2);
  EXPECT_EQ(D[0], r.d0);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextOutput, ::testing::ValuesIn(kTexts),
                         [](const auto &i) { return std::string(i.param.name); });

// Text is read byte by byte, so the alignment rule for words and longs does not apply to A1.
TEST_F(Audit, TextAtAnOddAddress) {
  text(TEXT + 1, "odd");
  A[1] = TEXT + 1;
  trap(14);
  EXPECT_EQ(OutStream.str(), "odd");
  EXPECT_EQ(ErrorStream.str(), "");
}

// Output adds to the stream and raises NewData, which SetUp had lowered.
TEST_F(Audit, TextAppendsToWhatIsThere) {
  text(TEXT, "AB");
  A[1] = TEXT;
  trap(14);
  trap(14);
  EXPECT_EQ(OutStream.str(), "ABAB");
  EXPECT_TRUE(OutStream.NewData);
}

// ---------------------------------------------------------------------------
// TRAP #15 register results.

struct RegRow {
  // Used as the last part of the test's name.
  const char *name;
  uint32_t d0, d1, d2;
  uint32_t want_d0, want_d1, want_d2;
  // For state other than D0 to D2, such as the cycle counter or the clock; empty where the
  // registers are enough.
  std::function<void()> setup;
};

// Task 8 gives hundredths of a second since midnight: 13:45:30 is 49530 seconds, so 4953000. Task
// 31 returns the cycle counter while it fits 32 bits and 0 above that. Task 33 packs width and
// height into two words: 0x0280 is 640 and 0x01E0 is 480. Task 7 clears D1.B alone, while task 19
// clears all of D1. Task 32 selects by D1.B but replaces all of D1; an unknown selector leaves
// even the upper bytes unchanged.
const RegRow kRegs[] = {
    {"t7_no_key", 7, 0x12345678, 0, 7, 0x12345600, 0, nullptr},
    {"t19_zero", 19, 0x12345678, 0, 19, 0, 0, nullptr},
    {"t21_nothing", 21, 0x12345678, 9, 21, 0x12345678, 9, nullptr},
    {"t31_cycles", 31, 0, 0, 31, 0x12345, 0, [] { cycles = 0x12345; }},
    {"t31_cycles_max", 31, 0, 0, 31, 0xFFFFFFFF, 0, [] { cycles = 0xFFFFFFFFull; }},
    {"t31_cycles_wide", 31, 7, 0, 31, 0, 0, [] { cycles = 0x100000000ull; }},
    {"t33_size", 33, 0, 0, 33, 0x028001E0, 0, nullptr},
    {"t8_clock", 8, 0, 0, 8, 4953000, 0, [] { timeOfDay = [] { return 13 * 3600 + 45 * 60 + 30; }; }},
    {"t8_midnight", 8, 5, 0, 8, 0, 0, [] { timeOfDay = [] { return 0; }; }},
    {"t32_led", 32, 0xFFFFFF01, 0, 32, 0x00E00000, 0, nullptr},
    {"t32_light", 32, 2, 0, 32, 0x00E00010, 0, nullptr},
    {"t32_switch", 32, 3, 0, 32, 0x00E00012, 0, nullptr},
    {"t32_other", 32, 4, 0, 32, 4, 0, nullptr},
    {"t32_other_high", 32, 0x104, 0, 32, 0x104, 0, nullptr},
};

void PrintTo(const RegRow &r, std::ostream *os) { *os << r.name; }

class RegisterResults : public Audit, public ::testing::WithParamInterface<RegRow> {};

// Both streams must stay empty, so these tasks report through the registers alone. The comparison
// covers all of D0 to D2, which shows the bits a task must keep as well as those it sets.
TEST_P(RegisterResults, Registers) {
  const RegRow &r = GetParam();
  D[1] = r.d1;
  D[2] = r.d2;
  // Runs after the registers are loaded and just before the step. A cycle count set here is still
  // the same when the task reads it, since the TRAP itself adds none.
  if (r.setup) r.setup();
  trap(r.d0);
  EXPECT_EQ(D[0], r.want_d0);
  EXPECT_EQ(D[1], r.want_d1);
  EXPECT_EQ(D[2], r.want_d2);
  EXPECT_EQ(ErrorStream.str(), "");
  EXPECT_EQ(OutStream.str(), "");
  EXPECT_FALSE(halt);
}

INSTANTIATE_TEST_SUITE_P(Rows, RegisterResults, ::testing::ValuesIn(kRegs),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Audit, Task30ClearsTheCycleCounter) {
  // Wider than 32 bits, to show that the upper half is cleared too.
  cycles = 0x123456789ull;
  trap(30);
  EXPECT_EQ(cycles, 0u);
}

TEST_F(Audit, Task32BoxTexts) {
  // The text is read as hexadecimal up to the first character that is no digit: "12G4" gives 0x12,
  // and a text without digits gives 0. Values above 0x7FFFFFFF come out as that limit.
  struct { const char *box; uint32_t want; } rows[] = {
      {"00E00000", 0x00E00000}, {"FFFFFFFF", 0x7FFFFFFF}, {"12G4", 0x12},
      {"XYZ", 0}, {"", 0}, {"abc", 0xABC},
  };
  for (const auto &row : rows) {
    frame.boxes[2] = row.box;
    // Set again for each row, as the task replaces the selector in D1 with its answer.
    D[1] = 2;
    trap(32);
    EXPECT_EQ(D[1], row.want) << row.box;
  }
}

// D1.B is 0 here while the byte above it is not, so the test also shows that the selector is one
// byte. D1 is kept, unlike with the selectors that return an address.
TEST_F(Audit, Task32ZeroShowsTheHardwarePage) {
  D[1] = 0x7700;
  trap(32);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"ShowHardwarePage"});
  EXPECT_EQ(D[1], 0x7700u);
}

TEST_F(Audit, Task12And16SetTheInputOptions) {
  D[1] = 0x100;  // D1.B = 0
  trap(12);
  EXPECT_FALSE(keyboardEcho);
  // Any non-zero byte switches the echo on, not just 1.
  D[1] = 0x2;
  trap(12);
  EXPECT_TRUE(keyboardEcho);
  D[1] = 0x100;
  // For task 16 the values come in pairs: 0 and 1 switch the prompt off and on, 2 and 3 the line
  // feed display. Each pair leaves the other option alone.
  trap(16);
  EXPECT_FALSE(inputPrompt);
  EXPECT_TRUE(inputLFdisplay);
  D[1] = 2;
  trap(16);
  EXPECT_FALSE(inputLFdisplay);
  // Outside the two pairs, so neither option changes.
  D[1] = 4;
  trap(16);
  EXPECT_FALSE(inputPrompt);
  EXPECT_FALSE(inputLFdisplay);
  D[1] = 1;
  trap(16);
  D[1] = 3;
  trap(16);
  EXPECT_TRUE(inputPrompt);
  EXPECT_TRUE(inputLFdisplay);
  EXPECT_EQ(OutStream.str(), "");
  EXPECT_EQ(ErrorStream.str(), "");
}

// Halting by task 9 also ends tracing and the run, so all three are set or checked around one
// call.
TEST_F(Audit, Task9EndsTheRun) {
  trace = 1;
  runMode = true;
  trap(9);
  EXPECT_EQ(trace, 0);
  EXPECT_TRUE(halt);
  EXPECT_FALSE(runMode);
  // The trace line of the TRAP comes before the task's message.
  EXPECT_EQ(ErrorStream.str(), "PC=00001000  Code=4E4F  TRAP        Simulation Halted via Trap #9");
}

// ---------------------------------------------------------------------------
// Cursor and screen, task 11.

TEST_F(Audit, Task11Forms) {
  // The low word selects the form: 0xFF00 clears the screen, 0x00FF asks for the position, and
  // other values set it. The upper word is filled to show that it does not take part.
  D[1] = 0x1234FF00;
  trap(11);
  D[1] = 0xABCD00FF;
  frame.rc = 0x0502;
  trap(11);
  // Just the low word receives the position; the upper half of D1 is kept.
  EXPECT_EQ(D[1], 0xABCD0502u);
  D[1] = 0x0502;
  trap(11);
  D[1] = 0xFFFE;
  trap(11);
  D[1] = 0x0000;
  trap(11);
  // The low byte is the first argument and the high byte the second, so 0x0502 gives (2,5). Both
  // are signed: 0xFE and 0xFF arrive as -2 and -1.
  EXPECT_EQ(frame.calls, (std::vector<std::string>{"CLR_OUTPUT", "getrc", "gotorc(2,5)",
                                                   "gotorc(-2,-1)", "gotorc(0,0)"}));
  EXPECT_EQ(OutStream.str(), "");
}

// ---------------------------------------------------------------------------
// Keyboard input through the bridge.

TEST_F(Audit, Task2ReadsALineIntoMemoryAtA1) {
  // An odd address, which a text may have.
  A[1] = TEXT + 1;
  mem[TEXT + 1] = 'q';
  D[1] = 77;
  trap(2);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"ReadText(line)"});
  // The frame receives a pointer straight into the simulated memory, and one to D1 for the length.
  // It can fill both later, so memory and registers must stay in place while a read is pending.
  EXPECT_EQ(frame.str, reinterpret_cast<char *>(&mem[TEXT + 1]));
  EXPECT_EQ(frame.size, &D[1]);
  EXPECT_EQ(frame.inNum, nullptr);
  EXPECT_EQ(mem[TEXT + 1], 0);
  EXPECT_EQ(D[1], 0u);
  // The step finishes without waiting for the keyboard; PC already stands behind the TRAP.
  EXPECT_EQ(PC, CODE + 2);
  EXPECT_FALSE(halt);
}

// The typed digits go to the core's own buffer and length, so the simulated memory is not used,
// and D1 receives just the number.
TEST_F(Audit, Task4ReadsANumberIntoD1) {
  trap(4);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"ReadText(number)"});
  EXPECT_EQ(frame.str, inputBuf);
  EXPECT_EQ(frame.size, &inputSize);
  EXPECT_EQ(frame.inNum, &D[1]);
  EXPECT_EQ(OutStream.str(), "");
}

// The prompt is written in the same step as the request, and the request itself is the same as for
// task 4.
TEST_F(Audit, Task18PromptsThenReadsANumber) {
  text(TEXT, "Number? ");
  A[1] = TEXT;
  trap(18);
  EXPECT_EQ(OutStream.str(), "Number? ");
  EXPECT_EQ(frame.calls, std::vector<std::string>{"ReadText(number)"});
  EXPECT_EQ(frame.str, inputBuf);
  EXPECT_EQ(frame.size, &inputSize);
  EXPECT_EQ(frame.inNum, &D[1]);
}

TEST_F(Audit, Task5ReadsAKeyIntoD1LowByte) {
  D[1] = 0x12345678;
  trap(5);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"ReadChar"});
  // Ends the test if no pointer was given, before the next line writes through it.
  ASSERT_NE(frame.ch, nullptr);
  *frame.ch = 'x';  // what the key handler does later
  // The pointer refers to the lowest byte of D1, so the key replaces that byte and the upper three
  // stay.
  EXPECT_EQ(D[1], 0x12345600u | 'x');
  EXPECT_EQ(PC, CODE + 2);
}

// The two input functions hand their pointers on unchanged. The third one is not null, which makes
// this a number read in the recorded text.
TEST_F(Audit, BridgeForwardsToTheFrame) {
  char buf[4] = "abc";
  uint32_t n = 9, num = 3;
  TextIn(buf, &n, &num);
  char c = 'z';
  CharIn(&c);
  EXPECT_EQ(frame.calls, (std::vector<std::string>{"ReadText(number)", "ReadChar"}));
  EXPECT_EQ(frame.str, buf);
  EXPECT_EQ(frame.size, &n);
  EXPECT_EQ(frame.inNum, &num);
  EXPECT_EQ(frame.ch, &c);
}

// ---------------------------------------------------------------------------
// Graphics tasks: what reaches the frame, and the console's NewData flag.

struct DrawRow {
  const char *name;
  uint32_t d0, d1, d2, d3, d4;
  std::string call;   // the one call expected
  bool marksNew;      // sets OutStream.NewData when double buffering is off
};

// Coordinates are the low words of their registers, taken as signed: 0x1234FFFF is -1, 0xFFF6 is
// -10 and 0x8000 is -32768. The drawing mode and the pen width use one byte, so 0x30E gives 14 and
// 0x1FF gives 255. Colours and moves change no pixel and so never raise NewData.
const DrawRow kDraws[] = {
    {"t80_pen", 80, 0x00123456, 0, 0, 0, "setLineColor(123456)", false},
    {"t81_fill", 81, 0x000000FF, 0, 0, 0, "setFillColor(0000FF)", false},
    {"t82_pixel", 82, 0x1234FFFF, 0xABCD0005, 0, 0, "drawPixel(-1,5)", true},
    {"t84_line", 84, 1, 2, 3, 0x8000, "line(1,2,3,-32768)", true},
    {"t85_line_to", 85, 100, 200, 0, 0, "lineTo(100,200)", true},
    {"t86_move_to", 86, 0xFFF6, 7, 0, 0, "moveTo(-10,7)", false},
    {"t87_rectangle", 87, 10, 10, 20, 30, "rectangle(10,10,20,30)", true},
    {"t88_ellipse", 88, 10, 10, 20, 30, "ellipse(10,10,20,30)", true},
    {"t89_flood", 89, 5, 6, 0, 0, "floodFill(5,6)", true},
    {"t90_frame", 90, 1, 2, 3, 4, "unfilledRectangle(1,2,3,4)", true},
    {"t91_ring", 91, 1, 2, 3, 4, "unfilledEllipse(1,2,3,4)", true},
    {"t92_xor", 92, 0x30E, 0, 0, 0, "setDrawingMode(14)", false},
    {"t92_double_on", 92, 17, 0, 0, 0, "setDrawingMode(17)", false},
    {"t93_width", 93, 0x1FF, 0, 0, 0, "setPenWidth(255)", false},
};

void PrintTo(const DrawRow &r, std::ostream *os) { *os << r.name; }

class Drawing : public Audit, public ::testing::WithParamInterface<DrawRow> {};

TEST_P(Drawing, CallAndNewData) {
  const DrawRow &r = GetParam();
  // Each row runs with double buffering off and on. The call must be the same; what differs is
  // whether the pane is told to repaint.
  for (bool dbl : {false, true}) {
    frame.calls.clear();
    frame.doubleBuffer = dbl;
    OutStream.NewData = false;
    D[1] = r.d1;
    D[2] = r.d2;
    D[3] = r.d3;
    D[4] = r.d4;
    trap(r.d0);
    EXPECT_EQ(frame.calls, std::vector<std::string>{r.call}) << "double buffer " << dbl;
    // With double buffering the drawing stays out of sight until task 94 shows it, so a drawing
    // call must not raise the flag.
    EXPECT_EQ(OutStream.NewData, r.marksNew && !dbl) << "double buffer " << dbl;
    EXPECT_EQ(OutStream.str(), "");
    EXPECT_EQ(ErrorStream.str(), "");
    EXPECT_EQ(D[0], r.d0);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Drawing, ::testing::ValuesIn(kDraws),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Audit, Task92IgnoresModesAbove17) {
  // 18 is the first value above the accepted range, and 0xFF would be -1 if the byte were read as
  // signed.
  for (uint32_t m : {18u, 0x7Fu, 0xFFu}) {
    D[1] = m;
    trap(92);
  }
  EXPECT_TRUE(frame.calls.empty());
  EXPECT_EQ(ErrorStream.str(), "");
}

TEST_F(Audit, Task83ReplacesAllOfD0) {
  frame.pixel = 0x00123456;
  D[1] = 0xFFFF0003;
  D[2] = 4;
  OutStream.NewData = false;
  // The filled upper bytes do not affect which task runs, but they must be gone afterwards, as the
  // colour takes the whole register.
  trap(0xFFFFFF00u | 83);
  EXPECT_EQ(D[0], 0x00123456u);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"getPixel(3,4)"});
  // Reading a pixel changes nothing on the screen.
  EXPECT_FALSE(OutStream.NewData);
}

TEST_F(Audit, Task94RepaintsNow) {
  // This task raises NewData even in this mode, since it is the one that brings the hidden picture
  // to the screen.
  frame.doubleBuffer = true;
  OutStream.NewData = false;
  trap(94);
  EXPECT_TRUE(OutStream.NewData);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"RefreshOutput"});
}

// The text starts at an odd address and goes to the frame, not to the output stream. Coordinates
// are signed words, so 0xFFFC is -4.
TEST_F(Audit, Task95DrawsTheTextAtA1) {
  text(TEXT + 1, "HI");
  A[1] = TEXT + 1;
  D[1] = 0xFFFF0003;
  D[2] = 0xFFFC;
  OutStream.NewData = false;
  trap(95);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"drawText(HI,3,-4)"});
  EXPECT_TRUE(OutStream.NewData);
  EXPECT_EQ(OutStream.str(), "");
}

// The core can run without a window. Tasks that need the frame must test for it and do nothing,
// instead of calling through a null pointer.
TEST_F(Audit, GraphicsWithoutAFrameDoNothing) {
  MainApp = nullptr;
  for (uint32_t t : {2u, 4u, 5u, 11u, 18u, 32u, 80u, 83u, 94u, 95u}) {
    D[1] = 1;
    trap(t);
    EXPECT_FALSE(halt) << t;
  }
  EXPECT_EQ(ErrorStream.str(), "");
}

// ---------------------------------------------------------------------------
// File tasks 50 to 57 in a private folder.

class FileTasks : public Audit {
 protected:
  // A member of the fixture, so it outlives TearDown, where the files in it are closed.
  TempDir dir;
  // Puts the full path at TEXT and points A1 there, as the file tasks expect. Each call overwrites
  // the path before it, so a test names the file again whenever it has named another in between.
  uint32_t name(const std::string &n) {
    const std::string p = dir.file(n);
    text(TEXT, p);
    A[1] = TEXT;
    return TEXT;
  }
  // The tasks return their result in the low word: 0 for success, 1 at the end of the file, 2 for
  // an error.
  uint16_t d0w() const { return D[0] & 0xFFFF; }
};

// Follows one file through its life. Task 52 creates it and returns a slot number in D1; the later
// tasks take that number in D1, a buffer in A1 and a count or position in D2.
TEST_F(FileTasks, CreateWriteSeekReadClose) {
  name("a.dat");
  trap(0xABCD0000u | 52);
  EXPECT_EQ(D[0], 0xABCD0000u);  // upper word kept, D0.W = 0
  EXPECT_EQ(D[1], 0u);
  // Kept aside so that each later call can load D1 with it anew.
  const uint32_t id = D[1];

  text(0x3000, "HELLO");
  A[1] = 0x3000;
  D[1] = id;
  D[2] = 5;
  trap(54);
  EXPECT_EQ(d0w(), 0);

  D[1] = id;
  // Position 1 counts from the start of the file, so the next read begins at the second character.
  D[2] = 1;
  trap(55);
  EXPECT_EQ(d0w(), 0);

  A[1] = 0x4000;
  D[1] = id;
  D[2] = 100;
  trap(53);
  EXPECT_EQ(d0w(), 0);
  // 100 bytes were asked for and 4 were left. A short read is a success and D2 tells how many
  // bytes came.
  EXPECT_EQ(D[2], 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(&mem[0x4000]), 4), "ELLO");

  D[1] = id;
  D[2] = 100;
  trap(53);
  EXPECT_EQ(d0w(), 1);
  // At the end nothing is read and D2 keeps the count asked for, so a program must look at the
  // result in D0 first.
  EXPECT_EQ(D[2], 100u);

  D[1] = id;
  trap(56);
  EXPECT_EQ(d0w(), 0);
  D[1] = id;
  trap(56);
  // The first close freed the slot, so its number is no longer valid.
  EXPECT_EQ(d0w(), 2);
  EXPECT_EQ(TempDir::read(dir.file("a.dat")), "HELLO");
  EXPECT_EQ(ErrorStream.str(), "");
  EXPECT_EQ(OutStream.str(), "");
}

TEST_F(FileTasks, OpenExistingAndMissing) {
  dir.write("in.txt", "0123456789");
  name("in.txt");
  trap(51);
  EXPECT_EQ(d0w(), 0);
  EXPECT_EQ(D[1], 0u);
  name("missing.txt");
  // A value unlike any result, to show that a failed open writes -1 into D1.
  D[1] = 5;
  trap(51);
  EXPECT_EQ(d0w(), 2);
  EXPECT_EQ(D[1], 0xFFFFFFFFu);
  // The failed open took no slot: the next one is slot 1.
  name("in.txt");
  trap(51);
  EXPECT_EQ(d0w(), 0);
  EXPECT_EQ(D[1], 1u);
}

TEST_F(FileTasks, NinthOpenFails) {
  dir.write("f", "x");
  // Eight slots, given out from 0 upwards; the assertions stop the test early if one is missing.
  for (uint32_t i = 0; i < 8; ++i) {
    name("f");
    trap(51);
    ASSERT_EQ(d0w(), 0);
    ASSERT_EQ(D[1], i);
  }
  name("f");
  trap(51);
  EXPECT_EQ(d0w(), 2);
  EXPECT_EQ(D[1], 0xFFFFFFFFu);
  name("g");
  trap(52);
  EXPECT_EQ(d0w(), 2);
  // Creating a file needs a slot as well, so it fails in the same way as opening one.
  EXPECT_EQ(D[1], 0xFFFFFFFFu);
  // Task 50 closes all files at once, after which numbering starts again at 0.
  trap(50);
  EXPECT_EQ(d0w(), 0);
  name("f");
  trap(51);
  EXPECT_EQ(D[1], 0u);
}

TEST_F(FileTasks, BufferRangeAndBadIds) {
  dir.write("f", "abcdef");
  name("f");
  trap(51);
  const uint32_t id = D[1];
  // The buffer must lie inside the memory as a whole: 0xFFFFF0 + 0x20 is 0x1000010, past the end,
  // while 0xFFFFFA + 6 is 0x1000000 and just fits. In 32 bits 0xFFFFFFFF + 2 wraps to 1, so
  // comparing that sum with the size would let it through.
  struct { uint32_t task, id, a1, d2; uint16_t want; } rows[] = {
      {53, id, 0xFFFFF0, 0x20, 2},       // past the end of the memory
      {53, id, 0xFFFFFFFF, 2, 2},        // a sum that would wrap
      {54, id, 0xFFFFF0, 0x20, 2},
      {54, id, 0x3000, 0, 2},            // nothing to write
      {53, 8, 0x3000, 1, 2},             // no such slot
      {53, 3, 0x3000, 1, 2},             // a free slot
      {54, 0xFFFFFFFF, 0x3000, 1, 2},
      {55, id, 0, 0xFFFFFFFF, 2},        // negative position
      {55, 9, 0, 0, 2},
      {56, 8, 0, 0, 2},
      {53, id, 0xFFFFFA, 6, 0},          // ends exactly at the last byte
  };
  for (const auto &r : rows) {
    D[1] = r.id;
    A[1] = r.a1;
    D[2] = r.d2;
    trap(r.task);
    EXPECT_EQ(d0w(), r.want) << r.task << " a1 " << std::hex << r.a1;
  }
  // The last row reads from the start of the file, which shows that the refused requests before it
  // did not move the position.
  EXPECT_EQ(std::string(reinterpret_cast<char *>(&mem[0xFFFFFA]), 6), "abcdef");
}

// C streams opened for both directions need a positioning call between a read and a write. Reading
// 3 bytes, writing 2 and reading on must treat the file as one sequence: 012, then AB in place of
// 34, then 56789.
TEST_F(FileTasks, ReadingAndWritingTakeTurns) {
  dir.write("rw", "0123456789");
  name("rw");
  trap(51);
  const uint32_t id = D[1];
  A[1] = 0x4000;
  D[1] = id;
  D[2] = 3;
  trap(53);
  EXPECT_EQ(d0w(), 0);
  text(0x3000, "AB");
  A[1] = 0x3000;
  D[1] = id;
  D[2] = 2;
  trap(54);  // straight after a read: lands at the position the read left
  EXPECT_EQ(d0w(), 0);
  A[1] = 0x4000;
  D[1] = id;
  D[2] = 100;
  trap(53);  // straight after a write
  EXPECT_EQ(d0w(), 0);
  EXPECT_EQ(D[2], 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(&mem[0x4000]), 5), "56789");
  D[1] = id;
  trap(56);
  EXPECT_EQ(TempDir::read(dir.file("rw")), "012AB56789");
}

TEST_F(FileTasks, Delete) {
  dir.write("gone", "x");
  name("gone");
  trap(57);
  EXPECT_EQ(d0w(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
  name("gone");
  // The name no longer exists, so the second deletion reports an error.
  trap(57);
  EXPECT_EQ(d0w(), 2);
}

TEST_F(FileTasks, NewFileEmptiesAnExistingOne) {
  dir.write("old", "old contents");
  name("old");
  trap(52);
  EXPECT_EQ(d0w(), 0);
  // The file just created has slot 0, as the test's first.
  D[1] = 0;
  trap(56);
  EXPECT_EQ(TempDir::read(dir.file("old")), "");
}

TEST_F(FileTasks, ResetFreesEverySlot) {
  dir.write("f", "x");
  name("f");
  trap(51);
  name("f");
  trap(51);
  EXPECT_EQ(D[1], 1u);
  // The reset closes both open files; without that the next open would get slot 2.
  initSim();
  name("f");
  trap(51);
  EXPECT_EQ(D[1], 0u);
}

// ---------------------------------------------------------------------------
// Reset values.

TEST_F(Audit, InitSimValues) {
  // Everything the reset should set is first given another value, so a check cannot pass on what
  // was there before. Values it should leave alone are set as well and compared at the end.
  for (auto &d : D) d = 0x5555;
  for (auto &a : A) a = 0x5555;
  for (auto &d : OLD_D) d = 1;
  for (auto &a : OLD_A) a = 1;
  SR = 0xFFFF;
  OLD_SR = 0;
  cycles = 99;
  trace = sstep = 1;
  stepToAddr = runToAddr = 0x40;
  runMode = true;
  keyboardEcho = inputPrompt = inputLFdisplay = false;
  pendingKey = 'k';
  PC = 0x1234;
  OLD_PC = 0x1234;
  halt = true;
  inputSize = 7;
  std::strcpy(inputBuf, "12");
  mem[0x5000] = 0x42;
  std::strcpy(srecLine, "S9");
  ErrorStream << "keep";
  OutStream << "out";
  initSim();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(D[i], 0u) << i;
  // Stops before A7, as entries 7 and 8 are the two stack pointers with start values of their own.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(A[i], 0u) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(OLD_D[i], 0u) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(OLD_A[i], 0u) << i;
  // Entry 7 is the user stack pointer and entry 8 the supervisor one. The latter starts one past
  // the last byte, because a push decrements before it stores.
  EXPECT_EQ(A[7], 0x00FF0000u);
  EXPECT_EQ(A[8], 0x01000000u);
  EXPECT_EQ(SR, 0x2000);
  EXPECT_EQ(OLD_SR, 0xFFFF);
  // No instruction can lie at this address, so it differs from any real PC.
  EXPECT_EQ(OLD_PC, 0xFFFFFFFFu);
  EXPECT_EQ(cycles, 0u);
  EXPECT_EQ(trace, 0);
  EXPECT_EQ(sstep, 0);
  EXPECT_EQ(stepToAddr, 0u);
  EXPECT_EQ(runToAddr, 0u);
  EXPECT_FALSE(runMode);
  EXPECT_TRUE(keyboardEcho);
  EXPECT_TRUE(inputPrompt);
  EXPECT_TRUE(inputLFdisplay);
  EXPECT_EQ(pendingKey, 0);
  // With S set, register number 7 refers to entry 8, the supervisor stack pointer.
  EXPECT_EQ(a_reg(7), 8);
  // Left alone.
  EXPECT_EQ(PC, 0x1234u);
  EXPECT_TRUE(halt);
  EXPECT_EQ(inputSize, 7u);
  EXPECT_STREQ(inputBuf, "12");
  EXPECT_EQ(mem[0x5000], 0x42);
  EXPECT_EQ(ErrorStream.str(), "keep");
  EXPECT_EQ(OutStream.str(), "out");
  for (const auto &f : files) EXPECT_EQ(f.fp, nullptr);
  EXPECT_EQ(srecLine[0], 0);
}

TEST_F(Audit, FirstPushAfterResetLandsAtTheTop) {
  // MOVE.L D0,-(A7)
  poke(CODE, {0x2F00});
  D[0] = 0x11223344;
  // The stack pointer goes from 0x01000000 to 0xFFFFFC and the long fills the last four bytes of
  // the memory, high byte first.
  runprog();
  EXPECT_EQ(A[8], 0xFFFFFCu);
  EXPECT_EQ(mem[0xFFFFFC], 0x11);
  EXPECT_EQ(mem[0xFFFFFF], 0x44);
  EXPECT_EQ(ErrorStream.str(), "");
}

// ---------------------------------------------------------------------------
// S-record loader report.

// One record with its count and checksum worked out: kind, address digits,
// data digits.
std::string rec(char kind, const std::string &addr, const std::string &data) {
  // Address and data are given as pairs of hexadecimal digits, so the length is even and half of
  // it is the number of bytes.
  const std::string body = addr + data;
  // The count includes the checksum byte, hence the 1, and the checksum covers the count, so the
  // sum starts with it.
  unsigned sum = static_cast<unsigned>(body.size() / 2 + 1);
  for (size_t i = 0; i < body.size(); i += 2) sum += std::stoul(body.substr(i, 2), nullptr, 16);
  char head[8], tail[4];
  std::snprintf(head, sizeof head, "S%c%02X", kind, static_cast<unsigned>(body.size() / 2 + 1));
  // The checksum is the low byte of the inverted sum. For kind 9 and address 0400 the count is 3,
  // the sum 3 + 4 + 0 = 7, and the record S9030400F8.
  std::snprintf(tail, sizeof tail, "%02X", ~sum & 0xFF);
  return head + body + tail;
}

struct SrecRow {
  const char *name;
  std::string file;     // content
  std::string report;   // ErrorStream afterwards
  int result;
  uint32_t pc;          // PC afterwards (starts at 0xDEAD0)
  // Pairs of address and expected byte; 0xFF means that the loader must not have written there.
  std::vector<std::pair<uint32_t, int>> bytes;  // memory checks
};

// Stands above the table because its rows use this text while they are built, and objects in one
// source file are initialised in order.
const std::string kEnd400 = rec('9', "0400", "");
const std::string kStopped = "Remainder of load stopped...";

// A load that succeeds takes PC from the end record; one that fails leaves it at 0xDEAD0. Bytes
// stored before the failure stay: in "address_past_memory" two of four bytes reach 0xFFFFFE and
// 0xFFFFFF, and the third, at 0x1000000, ends the load. A failure names the line's number and
// repeats its text. In a header, printable characters appear as they are and others as dots, while
// its address and checksum are left out. After an end record nothing more is read.
const SrecRow kSrecs[] = {
    {"plain",
     "S00600004844521B\nS1061000AABBCCB8\nS9030400F8\n",
     "S0 = HDR .S68 file read successful", 0, 0x400,
     {{0x1000, 0xAA}, {0x1002, 0xCC}, {0x1003, 0xFF}}},
    // The assembler's own header and the records it writes for DC.W $4E71 at
    // 0x1000 with END $1000.
    {"assembler_file",
     "S021000036384B50524F4720202031314352454154454420425920566F726C616E6581\n"
     "S10510004E712B\nS804001000EB\n",
     "S0 = 68KPROG   11CREATED BY Vorlane .S68 file read successful", 0, 0x1000,
     {{0x1000, 0x4E}, {0x1001, 0x71}}},
    {"no_final_line_end",
     rec('1', "1000", "AABBCC") + "\n" + kEnd400,
     ".S68 file read successful", 0, 0x400, {{0x1000, 0xAA}}},
    {"crlf", rec('1', "1000", "AA") + "\r\n" + kEnd400 + "\r\n",
     ".S68 file read successful", 0, 0x400, {{0x1000, 0xAA}}},
    {"header_blanks_and_zero",
     rec('0', "0000", "4142202000") + "\n" + kEnd400 + "\n",
     "S0 = AB  . .S68 file read successful", 0, 0x400, {}},
    {"header_unprintable",
     rec('0', "0000", "7F1F41") + "\n" + kEnd400 + "\n",
     "S0 = ..A .S68 file read successful", 0, 0x400, {}},
    {"s8_end", rec('8', "012345", "") + "\n", ".S68 file read successful", 0, 0x12345, {}},
    {"s7_end", rec('7', "00FEDCBA", "") + "\n" + rec('1', "1000", "AA") + "\n",
     ".S68 file read successful", 0, 0xFEDCBA, {{0x1000, 0xFF}}},
    {"s5_changes_nothing",
     rec('1', "1000", "AA") + "\n" + rec('5', "0001", "") + "\n" + rec('1', "1001", "BB") +
         "\n" + rec('9', "0000", "") + "\n",
     ".S68 file read successful", 0, 0, {{0x1000, 0xAA}, {0x1001, 0xBB}, {0x1002, 0xFF}}},
    {"s3_data", rec('3', "00FFFFFE", "0102") + "\n" + kEnd400 + "\n",
     ".S68 file read successful", 0, 0x400, {{0xFFFFFE, 1}, {0xFFFFFF, 2}}},
    {"address_past_memory",
     rec('1', "1000", "AA") + "\n" + rec('2', "FFFFFE", "01020304") + "\n" + kEnd400 + "\n",
     "Invalid Address on line 2...Invalid data on line 2 of .S68 file...2: " +
         rec('2', "FFFFFE", "01020304") + "\n" + kStopped,
     EXEC_FAILURE, 0xDEAD0, {{0x1000, 0xAA}, {0xFFFFFE, 1}, {0xFFFFFF, 2}}},
    {"bad_kind", rec('1', "1000", "AA") + "\n" + rec('4', "0000", "") + "\n" + kEnd400 + "\n",
     "Invalid data on line 2 of .S68 file...2: " + rec('4', "0000", "") + "\n" + kStopped,
     EXEC_FAILURE, 0xDEAD0, {{0x1000, 0xAA}}},
    {"s6_is_invalid", rec('6', "0000", "") + "\n",
     "Invalid data on line 1 of .S68 file...1: " + rec('6', "0000", "") + "\n" + kStopped,
     EXEC_FAILURE, 0xDEAD0, {}},
    {"first_line_not_a_record", "hello\n" + kEnd400 + "\n",
     "Invalid data on line 1 of .S68 file...1: hello\n" + kStopped, EXEC_FAILURE, 0xDEAD0, {}},
    {"address_not_hex", "S104ZZ00AAAA\n",
     "Invalid data on line 1 of .S68 file...1: S104ZZ00AAAA\n" + kStopped, EXEC_FAILURE,
     0xDEAD0, {}},
    // The longest record the writer makes: 78 characters.
    {"longest_record", rec('3', "00003000", std::string(64, 'A')) + "\n" + kEnd400 + "\n",
     ".S68 file read successful", 0, 0x400, {{0x3000, 0xAA}, {0x301F, 0xAA}, {0x3020, 0xFF}}},
    {"longest_record_crlf", rec('3', "00003000", std::string(64, 'A')) + "\r\n" + kEnd400 + "\r\n",
     ".S68 file read successful", 0, 0x400, {{0x3000, 0xAA}, {0x301F, 0xAA}, {0x3020, 0xFF}}},
    {"empty_header", rec('0', "0000", "") + "\n" + kEnd400 + "\n",
     "S0 =  .S68 file read successful", 0, 0x400, {}},
    {"s3_past_memory", rec('3', "01000000", "AA") + "\n" + kEnd400 + "\n",
     "Invalid Address on line 1...Invalid data on line 1 of .S68 file...1: " +
         rec('3', "01000000", "AA") + "\n" + kStopped,
     EXEC_FAILURE, 0xDEAD0, {}},
    {"s3_top_of_32_bits", rec('3', "FFFFFFFF", "AABB") + "\n" + kEnd400 + "\n",
     "Invalid Address on line 1...Invalid data on line 1 of .S68 file...1: " +
         rec('3', "FFFFFFFF", "AABB") + "\n" + kStopped,
     EXEC_FAILURE, 0xDEAD0, {{0, 0xFF}}},
    {"line_number_in_decimal",
     [] {
       // Eleven good lines put the bad one at 12, which would read "c" in hexadecimal.
       std::string f;
       for (int i = 0; i < 11; i++) f += rec('1', "1000", "AA") + "\n";
       return f + rec('4', "0000", "") + "\n";
     }(),
     "Invalid data on line 12 of .S68 file...12: " + rec('4', "0000", "") + "\n" + kStopped,
     EXEC_FAILURE, 0xDEAD0, {{0x1000, 0xAA}}},
    {"lines_after_end_unread", kEnd400 + "\nS4\n", ".S68 file read successful", 0, 0x400, {}},
    // Mended: a damaged record is invalid data, not loaded; a file without an
    // end record is not a good load.
    {"wrong_checksum", "S104100011FF\n" + kEnd400 + "\n",
     "Invalid data on line 1 of .S68 file...1: S104100011FF\n" + kStopped, EXEC_FAILURE, 0xDEAD0,
     {{0x1000, 0xFF}}},
    {"no_end_record", rec('1', "1000", "AA") + "\n", "Error: no end record in .S68 file",
     EXEC_FAILURE, 0xDEAD0, {{0x1000, 0xAA}}},
};

void PrintTo(const SrecRow &r, std::ostream *os) { *os << r.name; }

class Loader : public Audit, public ::testing::WithParamInterface<SrecRow> {};

// Writes the row's text to a file and loads it. The return value, the whole report, PC and chosen
// bytes are all compared, so a row that fails must fail in each of these respects.
TEST_P(Loader, Report) {
  const SrecRow &r = GetParam();
  TempDir dir;
  const std::string path = dir.write("p.S68", r.file);
  // An address that no row's end record names, so an unchanged PC can be recognised.
  PC = 0xDEAD0;
  EXPECT_EQ(loadSrec(path.c_str()), r.result);
  EXPECT_EQ(ErrorStream.str(), r.report);
  EXPECT_EQ(PC, r.pc);
  for (const auto &b : r.bytes) EXPECT_EQ(mem[b.first], b.second) << std::hex << b.first;
}

INSTANTIATE_TEST_SUITE_P(Rows, Loader, ::testing::ValuesIn(kSrecs),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Audit, LoaderMissingFile) {
  TempDir dir;
  const std::string path = dir.file("none.S68");
  PC = 0x777;
  // A mark to show that a file that cannot be opened leaves the memory alone, as it does PC.
  mem[0x1000] = 0x12;
  EXPECT_EQ(loadSrec(path.c_str()), EXEC_FAILURE);
  EXPECT_EQ(ErrorStream.str(), "Error: cannot open file " + path);
  EXPECT_EQ(PC, 0x777u);
  EXPECT_EQ(mem[0x1000], 0x12);
}

TEST_F(Audit, LoaderWithoutMemory) {
  TempDir dir;
  const std::string path = dir.write("m.S68", rec('1', "1000", "AA") + "\n" + kEnd400 + "\n");
  // The file itself is good, so the failure can come just from the missing memory, and the loader
  // must report it without storing through the null pointer.
  memory = nullptr;
  EXPECT_EQ(loadSrec(path.c_str()), EXEC_FAILURE);
  EXPECT_EQ(ErrorStream.str(), "Unexpected Error reading .S68 file");
}

TEST_F(Audit, LoaderBlankLineBetweenRecords) {
  TempDir dir;
  const std::string path = dir.write(
      "b.S68", rec('1', "1000", "AA") + "\n\n" + rec('1', "1001", "BB") + "\n" + kEnd400 + "\n");
  // The empty line is skipped and not treated as a bad record, so the second data record and the
  // end record still count.
  EXPECT_EQ(loadSrec(path.c_str()), 0);
  EXPECT_EQ(ErrorStream.str(), ".S68 file read successful");
  EXPECT_EQ(mem[0x1001], 0xBB);
  EXPECT_EQ(PC, 0x400u);
}

TEST_F(Audit, LoaderReportFollowsEarlierMessages) {
  TempDir dir;
  const std::string path = dir.write("c.S68", kEnd400 + "\n");
  // The loader adds to the stream and does not clear it, so a caller that wants the report alone
  // empties it first.
  ErrorStream << "before";
  loadSrec(path.c_str());
  EXPECT_EQ(ErrorStream.str(), "before.S68 file read successful");
}

// ---------------------------------------------------------------------------
// Text streams.

TEST(AuditStream, IntThenText) {
  EXT_SSTREAM s;
  // A new stream has nothing to show, so the flag starts low.
  EXPECT_FALSE(s.NewData);
  s << 5 << "A";
  EXPECT_EQ(s.str(), "5A");
  EXPECT_TRUE(s.NewData);
  s.NewData = false;
  // Removes one character, not one insertion; it does not raise NewData, though the text has
  // changed.
  s.Backspace();
  EXPECT_EQ(s.str(), "5");
  EXPECT_FALSE(s.NewData);
  s << 'c' << std::string("d") << -12;
  EXPECT_EQ(s.str(), "5cd-12");
  s.Clear();
  EXPECT_EQ(s.str(), "");
  // Clearing counts as a change to be shown, so the flag goes up.
  EXPECT_TRUE(s.NewData);
  // On an empty stream there is nothing to remove, and the insertion below shows that the stream
  // still works afterwards.
  s.Backspace();
  EXPECT_EQ(s.str(), "");
  s << "x";
  EXPECT_EQ(s.str(), "x");
}

}  // namespace
