// The instruction mix of the benchmarks: a sieve, a MOVEM block copy, a BCD
// counter and a multiply/divide loop, run one after the other for ever.
#ifndef BENCH_MIX_H
#define BENCH_MIX_H

#include <cstdint>

namespace {

// Assembled with m68k-linux-gnu-as -m68000; position-independent, loaded at
// 0x1000 by the benchmarks.
const uint16_t kMix[] = {
    // Sieve of Eratosthenes over 2048 flags at $10000.
    0x41F9, 0x0001, 0x0000,       // 0000         lea $10000,a0
    0x303C, 0x07FF,               // 0006         move.w #2047,d0
    0x4218,                       // 000A sclr:   clr.b (a0)+
    0x51C8, 0xFFFC,               // 000C         dbra d0,sclr
    0x41F9, 0x0001, 0x0000,       // 0010         lea $10000,a0
    0x7202,                       // 0016         moveq #2,d1
    0x4A30, 0x1000,               // 0018 sieve:  tst.b 0(a0,d1.w)
    0x6612,                       // 001C         bne.s snext
    0x3401,                       // 001E         move.w d1,d2
    0xD442,                       // 0020         add.w d2,d2
    0x0C42, 0x0800,               // 0022 smark:  cmpi.w #2048,d2
    0x6408,                       // 0026         bcc.s snext
    0x50F0, 0x2000,               // 0028         st 0(a0,d2.w)
    0xD441,                       // 002C         add.w d1,d2
    0x60F2,                       // 002E         bra.s smark
    0x5241,                       // 0030 snext:  addq.w #1,d1
    0x0C41, 0x0800,               // 0032         cmpi.w #2048,d1
    0x65E0,                       // 0036         bcs.s sieve
    // Block copy of 2 KiB with MOVEM, $20000 to $30000.
    0x41F9, 0x0002, 0x0000,       // 0038         lea $20000,a0
    0x43F9, 0x0003, 0x0000,       // 003E         lea $30000,a1
    0x703F,                       // 0044         moveq #63,d0
    0x4CD8, 0x04FE,               // 0046 copy:   movem.l (a0)+,d1-d7/a2
    0x48D1, 0x04FE,               // 004A         movem.l d1-d7/a2,(a1)
    0x43E9, 0x0020,               // 004E         lea 32(a1),a1
    0x51C8, 0xFFF2,               // 0052         dbra d0,copy
    // Eight-digit decimal counter at $40000, counted up 500 times.
    0x303C, 0x01F3,               // 0056         move.w #499,d0
    0x41F9, 0x0004, 0x0004,       // 005A bcd:    lea $40004,a0
    0x43FA, 0x004A,               // 0060         lea one+4(pc),a1
    0x023C, 0x00EF,               // 0064         andi.b #$EF,ccr
    0xC109,                       // 0068         abcd -(a1),-(a0)
    0xC109,                       // 006A         abcd -(a1),-(a0)
    0xC109,                       // 006C         abcd -(a1),-(a0)
    0xC109,                       // 006E         abcd -(a1),-(a0)
    0x51C8, 0xFFE8,               // 0070         dbra d0,bcd
    // Multiply and divide.
    0x303C, 0x00FF,               // 0074         move.w #255,d0
    0x263C, 0x0000, 0x3039,       // 0078         move.l #12345,d3
    0x3200,                       // 007E md:     move.w d0,d1
    0xC2FC, 0x001F,               // 0080         mulu.w #31,d1
    0xD283,                       // 0084         add.l d3,d1
    0x82FC, 0x0061,               // 0086         divu.w #97,d1
    0x3400,                       // 008A         move.w d0,d2
    0xC5FC, 0xFFF9,               // 008C         muls.w #-7,d2
    0x85FC, 0x000D,               // 0090         divs.w #13,d2
    0x4841,                       // 0094         swap d1
    0xB343,                       // 0096         eor.w d1,d3
    0xD642,                       // 0098         add.w d2,d3
    0x0283, 0x0000, 0xFFFF,       // 009A         andi.l #$FFFF,d3
    0x51C8, 0xFFDC,               // 00A0         dbra d0,md
    0x6000, 0xFF5A,               // 00A4         bra start
    0x0000, 0x0001,               // 00A8 one:    dc.l 1
};

}  // namespace

#endif
