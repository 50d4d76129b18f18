// Breakpoint conditions and expressions.
#include <gtest/gtest.h>

#include "BPoint.h"
#include "BPointExpr.h"
#include "sim_fixture.h"

namespace {

// A new BPoint is off, so the last call is what lets these breakpoints fire. Register ids run
// D0-D7 as 0-7, A0-A7 as 8-15 and PC as 16. The size defaults to a long, which compares the whole
// register.
BPoint reg_bp(int reg, int op, int32_t value, int size = BP_LONG) {
  BPoint b;
  b.setType(BP_REGISTER);
  b.setTypeId(reg);
  b.setOperator(op);
  b.setValue(value);
  b.setSize(size);
  b.isEnabled(true);
  return b;
}

// Takes operator, value, size and the enabled state from reg_bp, then overwrites the type and id.
// The register number 0 passed there is a filler that the address replaces.
BPoint mem_bp(uint32_t addr, int rw, int op, int32_t value, int size) {
  BPoint b = reg_bp(0, op, value, size);
  b.setType(BP_MEMORY);
  b.setTypeId(static_cast<int32_t>(addr));
  b.setReadWrite(rw);
  return b;
}

class BPointTest : public SimCoreTest {
 protected:
  // Expressions look up breakpoints by index in breakPoints and keep their pass counts in
  // bpCountCond, outside the expression object. Both start blank here, since a leftover count
  // would shift the pass on which an expression fires.
  void SetUp() override {
    SimCoreTest::SetUp();
    for (BPoint &b : breakPoints) b = BPoint();
    for (int &c : bpCountCond) c = 0;
  }
};

}  // namespace

TEST_F(BPointTest, EachRegisterKind) {
  D[3] = 5;
  A[2] = 0x1000;
  A[7] = 0x7777;  // typeId 15 is A[7], the user stack, whatever the mode
  A[8] = 0x8888;
  // Sets the supervisor bit, so that id 15 must still read 0x7777 from A[7] and not 0x8888 from
  // A[8].
  SR = 0x2000;
  PC = 0x400;
  EXPECT_TRUE(reg_bp(3, BP_EQ, 5).isBreak());
  EXPECT_TRUE(reg_bp(8 + 2, BP_EQ, 0x1000).isBreak());
  EXPECT_TRUE(reg_bp(15, BP_EQ, 0x7777).isBreak());
  EXPECT_TRUE(reg_bp(16, BP_EQ, 0x400).isBreak());
  // BP_ALWAYS would fire for a valid register, so the false here and for -1 comes from the id
  // being out of range.
  EXPECT_FALSE(reg_bp(17, BP_ALWAYS, 0).isBreak());
  EXPECT_FALSE(reg_bp(-1, BP_ALWAYS, 0).isBreak());
  BPoint off = reg_bp(3, BP_ALWAYS, 0);
  EXPECT_TRUE(off.isBreak());
  off.isEnabled(false);
  EXPECT_FALSE(off.isBreak());
  EXPECT_FALSE(BPoint().isBreak());  // a new breakpoint is off
}

// The register is masked to the breakpoint's width but the value is not, so byte 0xFF matches 255
// and not -1. An unknown operator (7) or size (3) gives false.
TEST_F(BPointTest, EachComparisonSignedAtEachWidth) {
  D[0] = 0x123480FF;  // byte 0xFF = 255, word 0x80FF = 33023 (masked, so positive), long positive
  struct Case {
    int op;
    int32_t value;
    int size;
    bool expect;
  } cases[] = {
      {BP_EQ, 0xFF, BP_BYTE, true},       {BP_EQ, -1, BP_BYTE, false},
      {BP_NE, 0xFF, BP_BYTE, false},      {BP_GT, 0x80FE, BP_WORD, true},
      {BP_GT, 0x80FF, BP_WORD, false},    {BP_GE, 0x80FF, BP_WORD, true},
      {BP_LT, 0x12348100, BP_LONG, true}, {BP_LT, 0x123480FF, BP_LONG, false},
      {BP_LE, 0x123480FF, BP_LONG, true}, {BP_ALWAYS, 0, BP_LONG, true},
      {7, 0, BP_LONG, false},             {BP_EQ, 0xFF, 3, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(reg_bp(0, c.op, c.value, c.size).isBreak(), c.expect) << c.op << " " << c.value;
  // An unsigned compare would put 0xFFFFFFFF above 0 and fail the check.
  D[1] = 0xFFFFFFFF;
  EXPECT_TRUE(reg_bp(1, BP_LT, 0).isBreak());  // the long compares as -1
}

// Memory is big-endian, so the byte at 0x2000 is 0x11 and the comparison holds in every row. Only
// the access kind decides: BP_ANY needs no access at all, while the unknown kind 4 fails even with
// both.
TEST_F(BPointTest, MemoryAccessKinds) {
  poke32(0x2000, 0x11223344);
  const uint32_t a = 0x2000;
  struct Case {
    bool read, write;
    int rw;
    bool expect;
  } cases[] = {
      {false, false, BP_READ_OR_WRITE, false}, {true, false, BP_READ_OR_WRITE, true},
      {false, true, BP_READ_OR_WRITE, true},   {true, false, BP_READ, true},
      {false, true, BP_READ, false},           {true, false, BP_WRITE, false},
      {false, true, BP_WRITE, true},           {true, true, BP_WRITE, true},
      {false, false, BP_ANY, true},            {true, true, 4, false},
  };
  for (const Case &c : cases) {
    bpRead = c.read;
    readEA = a;
    bpWrite = c.write;
    writeEA = a;
    EXPECT_EQ(mem_bp(a, c.rw, BP_EQ, 0x11, BP_BYTE).isBreak(), c.expect) << c.read << c.write << c.rw;
  }
  // The access must be at the breakpoint's address; the value is read at its width.
  bpRead = true;
  // The byte breakpoint at 0x2000 ignores a read at 0x2002. The BP_ANY checks after it still pass,
  // since they look at memory and not at the recorded access.
  readEA = 0x2002;
  bpWrite = false;
  EXPECT_FALSE(mem_bp(a, BP_READ, BP_ALWAYS, 0, BP_BYTE).isBreak());
  EXPECT_TRUE(mem_bp(a, BP_ANY, BP_EQ, 0x1122, BP_WORD).isBreak());
  EXPECT_TRUE(mem_bp(a, BP_ANY, BP_EQ, 0x11223344, BP_LONG).isBreak());
  // Never read past the end of memory.
  EXPECT_FALSE(mem_bp(0xFFFFFE, BP_ANY, BP_ALWAYS, 0, BP_LONG).isBreak());
  // A long at 0xFFFFFC ends exactly on the last byte, 0xFFFFFF; at 0xFFFFFE it would need two
  // bytes more.
  EXPECT_TRUE(mem_bp(0xFFFFFC, BP_ANY, BP_ALWAYS, 0, BP_LONG).isBreak());
  EXPECT_FALSE(mem_bp(0x01000000, BP_ANY, BP_ALWAYS, 0, BP_BYTE).isBreak());
}

// The access flags are left to mem_req and mem_put here. The value compared is the one in memory
// after the write, 1 + 2 = 3, even for the read breakpoint.
TEST_F(BPointTest, ReadModifyWriteCountsAsAWrite) {
  // What ADD.W D0,(A0) does to memory: read the word, write the sum back.
  poke16(0x3000, 0x0001);
  uint32_t v = 0;
  ASSERT_EQ(mem_req(0x3000, WORD_MASK, &v), 0);
  ASSERT_EQ(mem_put(v + 2, 0x3000, WORD_MASK), 0);
  EXPECT_TRUE(mem_bp(0x3000, BP_WRITE, BP_EQ, 3, BP_WORD).isBreak());
  EXPECT_TRUE(mem_bp(0x3000, BP_READ, BP_EQ, 3, BP_WORD).isBreak());
}

TEST_F(BPointTest, ExpressionsCombineAndCount) {
  D[0] = 1;
  breakPoints[0] = reg_bp(0, BP_EQ, 1);
  breakPoints[1] = reg_bp(1, BP_EQ, 1);
  BPointExpr e;
  // The id selects the counter, here bpCountCond[7].
  e.setId(7);
  const int both[] = {0, 1, BP_AND};
  ASSERT_TRUE(e.setPostfixExpr(both, 3));
  // With a count of 2 the expression fires on every second pass that is true. A false pass leaves
  // the counter alone, so the passes below run false, 1, 2 (fires), 3, 4 (fires).
  e.setCount(2);
  e.isEnabled(true);
  EXPECT_FALSE(e.isBreak());  // breakpoint 1 is false
  EXPECT_EQ(bpCountCond[7], 0);
  D[1] = 1;
  EXPECT_FALSE(e.isBreak());  // first time true
  EXPECT_TRUE(e.isBreak());   // second
  EXPECT_FALSE(e.isBreak());
  EXPECT_TRUE(e.isBreak());   // fourth
  D[1] = 0;
  const int either[] = {0, 1, BP_OR};
  e.setPostfixExpr(either, 3);
  e.setCount(1);
  EXPECT_TRUE(e.isBreak());
  const int odd[] = {0, 1, 102};  // an unknown operator gives false
  e.setPostfixExpr(odd, 3);
  EXPECT_FALSE(e.isBreak());
  e.isEnabled(false);
  e.setPostfixExpr(either, 3);
  EXPECT_FALSE(e.isBreak());
}

// Breakpoint 0 is always true and the count is 1, so a false result can come only from the token
// list: an operator short of operands, two values left over, or no tokens.
TEST_F(BPointTest, MalformedExpressionsNeverFire) {
  breakPoints[0] = reg_bp(0, BP_ALWAYS, 0);
  BPointExpr e;
  e.isEnabled(true);
  e.setCount(1);
  const int lone_op[] = {BP_AND};
  const int short_op[] = {0, BP_OR};
  const int two_left[] = {0, 0};
  for (auto [tokens, n] : {std::pair<const int *, int>{lone_op, 1}, {short_op, 2}, {two_left, 2}, {lone_op, 0}}) {
    e.setPostfixExpr(tokens, n);
    EXPECT_FALSE(e.isBreak()) << n;
  }
  const int one[] = {0};
  e.setPostfixExpr(one, 1);
  // The expression itself is true, but without a counter it cannot fire; the same tokens fire once
  // the id is 0.
  e.setId(100);  // no such counter
  EXPECT_FALSE(e.isBreak());
  e.setId(0);
  EXPECT_TRUE(e.isBreak());
}

// A list holds ten tokens. A refused call, whether for eleven tokens or a negative count, leaves
// the stored list as it was, so the three-token list is still there afterwards.
TEST_F(BPointTest, TokenListsRefuseMoreThanTheyHold) {
  BPointExpr e;
  const int eleven[11] = {0, 1, 100, 2, 100, 3, 100, 4, 100, 5, 100};
  const int three[] = {0, 1, BP_OR};
  ASSERT_TRUE(e.setPostfixExpr(three, 3));
  EXPECT_FALSE(e.setPostfixExpr(eleven, 11));
  EXPECT_FALSE(e.setInfixExpr(eleven, 11));
  EXPECT_FALSE(e.setPostfixExpr(eleven, -1));
  int out[MAX_BP_TOKENS];
  int n = -1;
  e.getPostfixExpr(out, n);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(out[2], BP_OR);
  EXPECT_TRUE(e.setInfixExpr(eleven, 10));
  e.getInfixExpr(out, n);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(out[9], 5);
  e.setExprString("D0 = 1 AND D1 = 1");
  EXPECT_EQ(e.getExprString(), "D0 = 1 AND D1 = 1");
}
