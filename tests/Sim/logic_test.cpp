// AND, OR, EOR, NOT, their immediate forms and the CCR and SR forms.
#include "isa_table.h"

namespace {

using namespace isa;

// Checks the logic instructions against literal opcodes and worked-out results, first with
// register and memory operands, then with immediates, then with the CCR and SR as destination. The
// three table tests hand their rows to run_all, which resets the machine for each row, so no row
// depends on another. Row fields are positional, with empty braces standing for no registers or no
// memory. The last test drives the machine itself because it needs two steps with state carried
// between them.
const char *const ILLEGAL_AT = "Illegal instruction found at location 1000. Execution halted";
// Like the text above, this is compared whole with err(), so a change of wording or punctuation in
// the simulator has to be matched here. The 1000 is CODE_AT in hex.
const char *const PRIVILEGE_AT = "supervisor privilege violation at location 1000. Execution halted";

class Logic : public Table {};

// Flags come from the result at the operand size, V and C are cleared and X survives. In the first
// row $F5 and $0F give $05, the upper 24 bits of D0 stay, and of X, N, V and C just X is left.
// Cycle counts written as a sum keep the operand's memory or immediate cost in the second term.
TEST_F(Logic, AndOrEorNot) {
  run_all({
      {"AND.B #$0F,D0 (AND form)", {0xC03C, 0x000F}, {{D0, 0x123456F5}}, X | N | V | C, {},
       {{D0, 0x12345605}}, X, {}, 4 + 4},
      {"AND.L D1,D0", {0xC081}, {{D0, 0xF0F0F0F0}, {D1, 0x8FFFFFFF}}, 0, {},
       {{D0, 0x80F0F0F0}}, N, {}, 8},
      {"AND.L (A0),D0", {0xC090}, {{D0, 0xFFFFFFFF}, {A0, 0x2000}}, 0, {{0x2000, {0, 0, 0, 0}}},
       {{D0, 0}}, Z, {}, 6 + 8},
      {"AND.L #1,D0 (AND form)", {0xC0BC, 0, 1}, {{D0, 3}}, 0, {}, {{D0, 1}}, 0, {}, 8 + 8},
      {"AND.W D0,(A0)", {0xC150}, {{D0, 0x0FF0}, {A0, 0x2000}}, 0, {{0x2000, {0x12, 0x34}}}, {},
       0, {{0x2000, {0x02, 0x30}}}, 8 + 4},
      {"AND.W 2(A0),D1", {0xC268, 2}, {{D1, 0xFFFF8001}, {A0, 0x2000}}, 0,
       {{0x2000, {0, 0, 0x80, 0x00}}}, {{D1, 0xFFFF8000}}, N, {}, 4 + 8},
      {"AND.L to a data register with the direction bit is not a 68000 instruction", {0xC380}, {}, 0, {}, {},
       0, {}, 0, ILLEGAL_AT, 0},
      {"OR.B D1,D0", {0x8001}, {{D0, 0xFFFFFF01}, {D1, 0x80}}, 0, {}, {{D0, 0xFFFFFF81}}, N, {},
       4},
      {"OR.L (A0)+,D3", {0x8698}, {{D3, 0x00000001}, {A0, 0x2000}}, 0,
       {{0x2000, {0x10, 0, 0, 0}}}, {{D3, 0x10000001}, {A0, 0x2004}}, 0, {}, 6 + 8},
      {"OR.L D0,(A0)", {0x8190}, {{D0, 0x80000000}, {A0, 0x2000}}, 0, {{0x2000, {0, 0, 0, 1}}},
       {}, N, {{0x2000, {0x80, 0, 0, 1}}}, 12 + 8},
      {"OR.W D0,(A1) at an odd address writes nothing", {0x8151}, {{D0, 0xFFFF}, {A1, 0x2001}},
       0, {{0x2000, {0, 0, 0}}}, {}, 0, {{0x2000, {0, 0, 0}}}, 4,
       "Address Error: Instruction at 1000 accessing address 2001Execution halted"},
      {"EOR.L D0,D0", {0xB180}, {{D0, 0x12345678}}, N, {}, {{D0, 0}}, Z, {}, 8},
      {"EOR.W D1,(A0)", {0xB350}, {{D1, 0xFFFF}, {A0, 0x2000}}, 0, {{0x2000, {0x0F, 0xF0}}}, {},
       N, {{0x2000, {0xF0, 0x0F}}}, 8 + 4},
      {"EOR.B D1,D2", {0xB302}, {{D1, 0x0F}, {D2, 0x12345678}}, 0, {}, {{D2, 0x12345677}}, 0, {},
       4},
      {"NOT.W D0", {0x4640}, {{D0, 0x0000FFFF}}, 0, {}, {{D0, 0}}, Z, {}, 4},
      {"NOT.L D0", {0x4680}, {{D0, 0}}, X, {}, {{D0, 0xFFFFFFFF}}, X | N, {}, 6},
      {"NOT.B (A0)", {0x4610}, {{A0, 0x2000}}, 0, {{0x2000, {0x0F}}}, {}, N, {{0x2000, {0xF0}}},
       8 + 4},
  });
}

TEST_F(Logic, Immediate) {
  // A byte immediate still fills a whole extension word. The d16(A0) row fixes the word order: the
  // mask 1 is read first, then the displacement $10, which leads to 0x2010. Taken the other way
  // round, the address would be the odd 0x2001. The two illegal rows stop at different places,
  // after the opcode for size field 11 and after the immediate for ORI to A0.
  run_all({
      {"ANDI.B #$0F,D0", {0x0200, 0x000F}, {{D0, 0x123456F5}}, 0, {}, {{D0, 0x12345605}}, 0, {},
       8},
      {"ANDI.W #$FF00,D0", {0x0240, 0xFF00}, {{D0, 0x12348765}}, 0, {}, {{D0, 0x12348700}}, N,
       {}, 8},
      {"ANDI.L #0,D0 takes 16", {0x0280, 0, 0}, {{D0, 0xFFFFFFFF}}, 0, {}, {{D0, 0}}, Z, {}, 16},
      {"ORI.L #$80000000,D0", {0x0080, 0x8000, 0}, {{D0, 1}}, 0, {}, {{D0, 0x80000001}}, N, {},
       16},
      {"EORI.L #-1,D0", {0x0A80, 0xFFFF, 0xFFFF}, {{D0, 0xFFFFFFFF}}, 0, {}, {{D0, 0}}, Z, {},
       16},
      {"ORI.B #1,(A0)", {0x0010, 0x0001}, {{A0, 0x2000}}, 0, {{0x2000, {0x80}}}, {}, N,
       {{0x2000, {0x81}}}, 12 + 4},
      {"EORI.W #$00FF,(A0)+", {0x0A58, 0x00FF}, {{A0, 0x2000}}, 0, {{0x2000, {0x12, 0x34}}},
       {{A0, 0x2002}}, 0, {{0x2000, {0x12, 0xCB}}}, 12 + 4},
      {"ORI.L #1,(A0)", {0x0090, 0, 1}, {{A0, 0x2000}}, 0, {{0x2000, {0, 0, 0, 0}}}, {}, 0,
       {{0x2000, {0, 0, 0, 1}}}, 20 + 8},
      {"ANDI.W #1,d16(A0): immediate before the displacement", {0x0268, 0x0001, 0x0010},
       {{A0, 0x2000}}, 0, {{0x2010, {0xFF, 0xFF}}}, {}, 0, {{0x2010, {0x00, 0x01}}}, 12 + 8},
      {"ANDI with size field 11", {0x02C0, 0}, {}, 0, {}, {}, 0, {}, 0, ILLEGAL_AT, CODE_AT + 2},
      {"ORI.W #1,A0 is not a 68000 instruction", {0x0048, 1}, {}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT},
  });
}

// In user mode the SR forms halt with PC just past the opcode, no cycles counted and SR as it was,
// so the immediate has not been consumed.
TEST_F(Logic, StatusRegister) {
  // ORing $FFFF into 0x2000 gives 0xA71F, which shows the bits SR can hold. That row also shows
  // the order of work: SR is written and the 20 cycles are counted before the trace halt.
  run_all({
      {"ANDI #$FE,CCR clears C only", {0x023C, 0x00FE}, {}, 0x001F, {}, {}, 0x001E, {}, 20},
      {"ANDI #0,CCR keeps the upper byte", {0x023C, 0x0000}, {}, 0x271F, {}, {}, 0x2700, {}, 20},
      {"ORI #$2001,CCR sets C only", {0x003C, 0x2001}, {}, 0, {}, {}, 0x0001, {}, 20},
      {"ORI #$FF,CCR sets only X N Z V C", {0x003C, 0x00FF}, {}, 0, {}, {}, 0x001F, {}, 20},
      {"EORI #1,CCR inverts C", {0x0A3C, 0x0001}, {}, 0x0011, {}, {}, 0x0010, {}, 20},
      {"ORI #$0700,SR raises the mask", {0x007C, 0x0700}, {}, 0x2000, {}, {}, 0x2700, {}, 20},
      {"ORI #$0700,SR in user mode", {0x007C, 0x0700}, {}, 0x0004, {}, {}, 0x0004, {}, 0,
       PRIVILEGE_AT, CODE_AT + 2},
      {"ANDI #$DFFF,SR in user mode", {0x027C, 0xDFFF}, {}, 0x0000, {}, {}, 0x0000, {}, 0,
       PRIVILEGE_AT, CODE_AT + 2},
      {"EORI #$00E0,SR: bits 7-5 stay 0", {0x0A7C, 0x00E0}, {}, 0x2000, {}, {}, 0x2000, {}, 20},
      {"EORI #$2000,SR leaves supervisor mode", {0x0A7C, 0x2000}, {}, 0x2715, {}, {}, 0x0715, {},
       20},
      {"ORI #$FFFF,SR sets only implemented bits, T halts", {0x007C, 0xFFFF}, {}, 0x2000, {}, {},
       0xA71F, {}, 20, "TRACE exception occurred at location 1000. Execution halted"},
  });
}

// After ANDI #$DFFF,SR the next push goes through the user stack pointer.
TEST_F(Logic, LeavingSupervisorSwitchesStack) {
  // The words are poked by hand because run() would reset SR and the stack pointers between the
  // two steps.
  poke16(CODE_AT, 0x027C);
  poke16(CODE_AT + 2, 0xDFFF);
  poke16(CODE_AT + 4, 0x4267);  // CLR.W -(A7)
  // The two stack pointers differ, so a push through the wrong one would show up as 0x21FE in
  // A[8].
  A[7] = 0x2100;
  A[8] = 0x2200;
  SR = 0x2000;
  PC = OLD_PC = CODE_AT;
  runprog();
  EXPECT_EQ(SR, 0);
  // PC already stands at 0x1004 after the two-word ANDI, so this call executes the push.
  runprog();
  EXPECT_FALSE(halt);
  EXPECT_EQ(A[7], 0x20FEu);
  EXPECT_EQ(A[8], 0x2200u);
  EXPECT_EQ(mem[0x20FE], 0);
  EXPECT_EQ(mem[0x20FF], 0);
}

}  // namespace
