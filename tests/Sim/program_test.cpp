// A whole program through the step: a loop over several instruction families
// that leaves a checksum in D7, checked against the value worked out by hand.
#include "sim_fixture.h"

namespace {

class Program : public SimCoreTest {};

// Assembled with m68k-linux-gnu-as -m68000 and checked against the hand encoding.
const uint16_t kChecksum[] = {
    0x7E00,          //        moveq   #0,d7
    0x7A00,          //        moveq   #0,d5
    0x7600,          //        moveq   #0,d3
    0x7801,          //        moveq   #1,d4
    0x7201,          //        moveq   #1,d1
    0x2001,          // loop:  move.l  d1,d0
    0xC0C0,          //        mulu.w  d0,d0        ; i * i
    0xDE80,          //        add.l   d0,d7        ; sum of squares, X cleared
    0xCB04,          //        abcd    d4,d5        ; decimal count
    0x03C3,          //        bset    d1,d3        ; bit i
    0x5241,          //        addq.w  #1,d1
    0x0C41, 0x000B,  //        cmpi.w  #11,d1
    0x66EE,          //        bne.s   loop
    0x2007,          //        move.l  d7,d0
    0x80FC, 0x0007,  //        divu.w  #7,d0
    0x4845,          //        swap    d5
    0x8085,          //        or.l    d5,d0
    0xE198,          //        rol.l   #8,d0
    0xB780,          //        eor.l   d3,d0
    0x4480,          //        neg.l   d0
    0x2E00,          //        move.l  d0,d7
    0x41FA, 0x0012,  //        lea     str1(pc),a0
    0x43FA, 0x0016,  //        lea     str2(pc),a1
    0x7407,          //        moveq   #7,d2
    0xB308,          // cmp:   cmpm.b  (a0)+,(a1)+
    0x56CA, 0xFFFC,  //        dbne    d2,cmp
    0xDE82,          //        add.l   d2,d7
    0x4E71,          // done:  nop
    0x564F, 0x524C, 0x414E, 0x4521,  // str1: "VORLANE!"
    0x564F, 0x524C, 0x454E, 0x4521,  // str2: "VORLENE!"
};

TEST_F(Program, ChecksumLoop) {
  const uint32_t base = 0x1000, done = base + 0x40;
  for (size_t i = 0; i < sizeof kChecksum / sizeof kChecksum[0]; i++)
    poke16(base + 2 * static_cast<uint32_t>(i), kChecksum[i]);
  PC = OLD_PC = base;
  int steps = 0;
  while (PC != done && !halt && steps < 1000) {
    runprog();
    steps++;
  }
  ASSERT_EQ(PC, done) << err();
  EXPECT_FALSE(halt);
  EXPECT_EQ(err(), "");

  // Loop over i = 1..10: sum of squares 385, decimal count $10, bits 1-10 set.
  EXPECT_EQ(D[3], 0x000007FEu);
  EXPECT_EQ(D[5], 0x00100000u);  // $10 swapped into the upper word
  // 385 / 7 = 55 remainder 0; OR $00100000 -> $00100037; ROL 8 -> $10003700;
  // EOR $7FE -> $100030FE; NEG -> $EFFFCF02.
  EXPECT_EQ(D[0], 0xEFFFCF02u);
  // "VORLANE!" and "VORLENE!" first differ at index 4: DBNE leaves 7 - 4 = 3.
  EXPECT_EQ(D[2], 3u);
  EXPECT_EQ(A[0], base + 0x42 + 5);
  EXPECT_EQ(A[1], base + 0x4A + 5);
  EXPECT_EQ(D[7], 0xEFFFCF05u);
  EXPECT_EQ(SR, 0x0008);  // N from the last ADD, X cleared by it
  // 20 set-up; loop 10 x 74 + 2 x 17 one bits of i + 9 taken (10) and one
  // untaken (8) branches = 872; tail 62 + DIVU 4 + 128; string part 140.
  EXPECT_EQ(cycles, 1222u);
  EXPECT_EQ(steps, 5 + 10 * 8 + 8 + 3 + 5 * 2 + 1);
}

}  // namespace
