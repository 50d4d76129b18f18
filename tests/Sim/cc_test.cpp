// The flag update rules and the sixteen conditions.
#include "sim_fixture.h"

namespace {

// Bits 15-5 of SR that cc_update must never touch.
const uint16_t HIGH = 0xA700;

// One call of cc_update with the flags before and after it. The expected values cover just the
// five flag bits; the test adds the upper part of SR itself.
struct FlagCase {
  const char *what;
  // A rule code for each flag, not the flag's value. 0 keeps the flag, and so does a code without
  // a rule. The same number means different things per flag: 4 is overflow of an addition for V,
  // but for Z it can clear the flag and not set it.
  int x, n, z, v, c;
  // size is a mask, not a byte count. Bits of the operands and result above it are ignored: 0xFF7F
  // under the byte mask is 0x7F, which is positive.
  uint32_t src, dst, res, size;
  // Shift or rotate count, used by V7, C5, C6 and C10. It may exceed the operand's width, and V7
  // also gets 0 and -1, which count as no shift.
  int r;
  uint16_t ccr_before;  // old X N Z V C
  uint16_t ccr_after;
};

// These are the bit positions in SR, so a row can OR them together and compare the result
// directly. ALL masks the five flags.
enum : uint16_t { X = 0x10, N = 0x08, Z = 0x04, V = 0x02, C = 0x01, ALL = 0x1F };

// In the first row 7F+01 = 80: the top bit sets N, two positive operands with a negative result
// set V, and the old Z, C and X are cleared, X because it copies the new C. C4 reads the old X
// before X1 writes it, so the two together keep X. V7 on word E000 (binary 1110...) is clear for
// two shifts, but the third brings a 0 into the sign. C5 wraps its count: 63 on a word acts as 15
// and picks bit 14. C6 gives 0 beyond the width, while C10 goes on giving the sign bit.
const FlagCase kCases[] = {
    // Worked examples: an addition and a subtraction with their usual codes.
    {"add 7F+01 byte", 1, 1, 1, 4, 8, 0x01, 0x7F, 0x80, BYTE_MASK, 0, Z | C | X, N | V},
    {"sub 0-1 word", 1, 1, 1, 5, 9, 0x0001, 0x0000, 0xFFFF, WORD_MASK, 0, Z | V, N | C | X},
    {"logical op", 0, 1, 1, 2, 2, 0, 0, 0x80000000, LONG_MASK, 0, X | V | C, X | N},

    // X: only code 1, a copy of the new C; other codes keep it.
    {"X1 takes new C=1", 1, 0, 0, 0, 3, 0, 0, 0, BYTE_MASK, 0, 0, X | C},
    {"X1 takes new C=0", 1, 0, 0, 0, 2, 0, 0, 0, BYTE_MASK, 0, X | C, 0},
    {"X1 with C kept", 1, 0, 0, 0, 0, 0, 0, 0, BYTE_MASK, 0, C, X | C},
    {"X0 keeps", 0, 0, 0, 0, 3, 0, 0, 0, BYTE_MASK, 0, X, X | C},
    {"X2 keeps", 2, 0, 0, 0, 2, 0, 0, 0, BYTE_MASK, 0, X | C, X},

    // N
    {"N1 sign set", 0, 1, 0, 0, 0, 0, 0, 0x8000, WORD_MASK, 0, 0, N},
    {"N1 sign clear", 0, 1, 0, 0, 0, 0, 0, 0x7FFF, WORD_MASK, 0, N, 0},
    {"N1 above size ignored", 0, 1, 0, 0, 0, 0, 0, 0xFF7F, BYTE_MASK, 0, N, 0},
    {"N2 clears", 0, 2, 0, 0, 0, 0, 0, 0x80, BYTE_MASK, 0, ALL, ALL & ~N},
    {"N3 inverts 1", 0, 3, 0, 0, 0, 0, 0, 0, BYTE_MASK, 0, N, 0},
    {"N3 inverts 0", 0, 3, 0, 0, 0, 0, 0, 0, BYTE_MASK, 0, 0, N},
    {"N0 keeps", 0, 0, 0, 0, 0, 0, 0, 0, BYTE_MASK, 0, N, N},
    {"N12 keeps", 0, 12, 0, 0, 0, 0, 0, 0x80, BYTE_MASK, 0, 0, 0},

    // Z
    {"Z1 zero", 0, 0, 1, 0, 0, 0, 0, 0, LONG_MASK, 0, 0, Z},
    {"Z1 masked zero", 0, 0, 1, 0, 0, 0, 0, 0x100, BYTE_MASK, 0, 0, Z},
    {"Z1 non-zero", 0, 0, 1, 0, 0, 0, 0, 0x80000000, LONG_MASK, 0, Z, 0},
    {"Z2 keeps (no such rule)", 0, 0, 2, 0, 0, 0, 0, 5, BYTE_MASK, 0, Z, Z},
    {"Z3 inverts", 0, 0, 3, 0, 0, 0, 0, 0, BYTE_MASK, 0, Z, 0},
    {"Z4 zero, Z clear", 0, 0, 4, 0, 0, 0, 0, 0, BYTE_MASK, 0, 0, 0},
    {"Z4 zero, Z set", 0, 0, 4, 0, 0, 0, 0, 0, BYTE_MASK, 0, Z, Z},
    {"Z4 non-zero, Z set", 0, 0, 4, 0, 0, 0, 0, 1, BYTE_MASK, 0, Z, 0},
    {"Z12 keeps", 0, 0, 12, 0, 0, 0, 0, 0, BYTE_MASK, 0, 0, 0},

    // V
    {"V1 keeps (no such rule)", 0, 0, 0, 1, 0, 0x7F, 0x01, 0x80, BYTE_MASK, 0, 0, 0},
    {"V2 clears", 0, 0, 0, 2, 0, 0, 0, 0, BYTE_MASK, 0, V, 0},
    {"V3 inverts", 0, 0, 0, 3, 0, 0, 0, 0, BYTE_MASK, 0, 0, V},
    {"V4 pos+pos=neg", 0, 0, 0, 4, 0, 0x01, 0x7F, 0x80, BYTE_MASK, 0, 0, V},
    {"V4 neg+neg=pos", 0, 0, 0, 4, 0, 0x8000, 0x8000, 0x0000, WORD_MASK, 0, 0, V},
    {"V4 no overflow", 0, 0, 0, 4, 0, 0x01, 0x01, 0x02, BYTE_MASK, 0, V, 0},
    {"V4 mixed signs", 0, 0, 0, 4, 0, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, LONG_MASK, 0, V, 0},
    {"V5 neg-pos=pos", 0, 0, 0, 5, 0, 0x0001, 0x8000, 0x7FFF, WORD_MASK, 0, 0, V},
    {"V5 pos-neg=neg", 0, 0, 0, 5, 0, 0xFF, 0x7F, 0x80, BYTE_MASK, 0, 0, V},
    {"V5 0-1", 0, 0, 0, 5, 0, 0x0001, 0x0000, 0xFFFF, WORD_MASK, 0, V, 0},
    {"V6 negate 80", 0, 0, 0, 6, 0, 0, 0x80, 0x80, BYTE_MASK, 0, 0, V},
    {"V6 negate 01", 0, 0, 0, 6, 0, 0, 0x01, 0xFF, BYTE_MASK, 0, V, 0},
    // V7: the sign changes at some point of a left shift by r.
    {"V7 r=31 long 1", 0, 0, 0, 7, 0, 0x00000001, 0, 0, LONG_MASK, 31, 0, V},
    {"V7 r=1 40000000", 0, 0, 0, 7, 0, 0x40000000, 0, 0, LONG_MASK, 1, 0, V},
    {"V7 r=1 C0000000", 0, 0, 0, 7, 0, 0xC0000000, 0, 0, LONG_MASK, 1, V, 0},
    {"V7 r=9 byte 00", 0, 0, 0, 7, 0, 0x00, 0, 0, BYTE_MASK, 9, V, 0},
    {"V7 r=9 byte 01", 0, 0, 0, 7, 0, 0x01, 0, 0, BYTE_MASK, 9, 0, V},
    {"V7 r=7 byte FF", 0, 0, 0, 7, 0, 0xFF, 0, 0, BYTE_MASK, 7, V, 0},
    {"V7 r=7 byte FE", 0, 0, 0, 7, 0, 0xFE, 0, 0, BYTE_MASK, 7, 0, V},
    {"V7 r=8 byte FF", 0, 0, 0, 7, 0, 0xFF, 0, 0, BYTE_MASK, 8, 0, V},
    {"V7 r=3 word E000", 0, 0, 0, 7, 0, 0xE000, 0, 0, WORD_MASK, 3, 0, V},
    {"V7 r=2 word E000", 0, 0, 0, 7, 0, 0xE000, 0, 0, WORD_MASK, 2, V, 0},
    {"V7 bits above size", 0, 0, 0, 7, 0, 0xFF00, 0, 0, BYTE_MASK, 1, V, 0},
    {"V7 r=63 long", 0, 0, 0, 7, 0, 0x80000000, 0, 0, LONG_MASK, 63, 0, V},
    {"V7 r=32 long 0", 0, 0, 0, 7, 0, 0, 0, 0, LONG_MASK, 32, V, 0},
    {"V7 r=0 long", 0, 0, 0, 7, 0, 0x80000001, 0, 0, LONG_MASK, 0, V, 0},
    {"V7 r=-1 long", 0, 0, 0, 7, 0, 0x40000000, 0, 0, LONG_MASK, -1, V, 0},

    // C
    {"C1 keeps (no such rule)", 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFE, BYTE_MASK, 0, 0, 0},
    {"C2 clears", 0, 0, 0, 0, 2, 0, 0, 0, BYTE_MASK, 0, C, 0},
    {"C3 inverts", 0, 0, 0, 0, 3, 0, 0, 0, BYTE_MASK, 0, C, 0},
    {"C4 old X set", 0, 0, 0, 0, 4, 0, 0, 0, BYTE_MASK, 0, X, X | C},
    {"C4 old X clear", 0, 0, 0, 0, 4, 0, 0, 0, BYTE_MASK, 0, C, 0},
    {"C4 with X1 keeps X", 1, 0, 0, 0, 4, 0, 0, 0, BYTE_MASK, 0, X, X | C},
    // C5: last bit out at the low end of a rotate right.
    {"C5 r=8 byte 80", 0, 0, 0, 0, 5, 0, 0x80, 0, BYTE_MASK, 8, 0, C},
    {"C5 r=3 byte 04", 0, 0, 0, 0, 5, 0, 0x04, 0, BYTE_MASK, 3, 0, C},
    {"C5 r=3 byte 03", 0, 0, 0, 0, 5, 0, 0x03, 0, BYTE_MASK, 3, C, 0},
    {"C5 r=9 byte 01", 0, 0, 0, 0, 5, 0, 0x01, 0, BYTE_MASK, 9, 0, C},
    {"C5 r=1 long 1", 0, 0, 0, 0, 5, 0, 0x00000001, 0, LONG_MASK, 1, 0, C},
    {"C5 r=32 long top", 0, 0, 0, 0, 5, 0, 0x80000000, 0, LONG_MASK, 32, 0, C},
    {"C5 r=63 word", 0, 0, 0, 0, 5, 0, 0x4000, 0, WORD_MASK, 63, 0, C},
    // C6: last bit out at the high end of a shift left; 0 beyond the width.
    {"C6 r=8 byte 01", 0, 0, 0, 0, 6, 0, 0x01, 0, BYTE_MASK, 8, 0, C},
    {"C6 r=9 byte 01", 0, 0, 0, 0, 6, 0, 0x01, 0, BYTE_MASK, 9, C, 0},
    {"C6 r=1 byte 80", 0, 0, 0, 0, 6, 0, 0x80, 0, BYTE_MASK, 1, 0, C},
    {"C6 r=1 byte 7F", 0, 0, 0, 0, 6, 0, 0x7F, 0, BYTE_MASK, 1, C, 0},
    {"C6 r=32 long 1", 0, 0, 0, 0, 6, 0, 0x00000001, 0, LONG_MASK, 32, 0, C},
    {"C6 r=33 long all", 0, 0, 0, 0, 6, 0, 0xFFFFFFFF, 0, LONG_MASK, 33, C, 0},
    {"C6 r=16 word 0001", 0, 0, 0, 0, 6, 0, 0x0001, 0, WORD_MASK, 16, 0, C},
    // C7, C8, C9: negate, add carry, subtract borrow.
    {"C7 negate 0", 0, 0, 0, 0, 7, 0, 0, 0, BYTE_MASK, 0, C, 0},
    {"C7 negate 1", 0, 0, 0, 0, 7, 0, 0x01, 0xFF, BYTE_MASK, 0, 0, C},
    {"C8 FF+01", 0, 0, 0, 0, 8, 0x01, 0xFF, 0x00, BYTE_MASK, 0, 0, C},
    {"C8 7F+01", 0, 0, 0, 0, 8, 0x01, 0x7F, 0x80, BYTE_MASK, 0, C, 0},
    {"C8 long carry", 0, 0, 0, 0, 8, 0x80000000, 0x80000000, 0, LONG_MASK, 0, 0, C},
    {"C9 0-1", 0, 0, 0, 0, 9, 0x01, 0x00, 0xFF, BYTE_MASK, 0, 0, C},
    {"C9 1-1", 0, 0, 0, 0, 9, 0x01, 0x01, 0x00, BYTE_MASK, 0, C, 0},
    {"C9 word borrow", 0, 0, 0, 0, 9, 0x8000, 0x7FFF, 0xFFFF, WORD_MASK, 0, 0, C},
    // C10: last bit out at the low end of an arithmetic shift right.
    {"C10 r=20 word 8000", 0, 0, 0, 0, 10, 0, 0x8000, 0, WORD_MASK, 20, 0, C},
    {"C10 r=20 word 7FFF", 0, 0, 0, 0, 10, 0, 0x7FFF, 0, WORD_MASK, 20, C, 0},
    {"C10 r=1 byte 01", 0, 0, 0, 0, 10, 0, 0x01, 0, BYTE_MASK, 1, 0, C},
    {"C10 r=2 byte 01", 0, 0, 0, 0, 10, 0, 0x01, 0, BYTE_MASK, 2, C, 0},
    {"C10 r=8 byte 80", 0, 0, 0, 0, 10, 0, 0x80, 0, BYTE_MASK, 8, 0, C},
    {"C10 r=32 long top", 0, 0, 0, 0, 10, 0, 0x80000000, 0, LONG_MASK, 32, 0, C},
    {"C10 r=63 long", 0, 0, 0, 0, 10, 0, 0x7FFFFFFF, 0, LONG_MASK, 63, C, 0},
    {"C12 keeps", 0, 0, 0, 0, 12, 0, 0, 0, BYTE_MASK, 0, C, C},
};

TEST_F(SimCoreTest, FlagRulesByCode) {
  for (const FlagCase &f : kCases) {
    SCOPED_TRACE(f.what);
    // Reloading SR makes the rows independent of each other and of their order.
    SR = HIGH | f.ccr_before;
    // The return value is 0 for every row; the result that matters is left in SR.
    EXPECT_EQ(cc_update(f.x, f.n, f.z, f.v, f.c, f.src, f.dst, f.res, f.size, f.r), 0);
    EXPECT_EQ(SR & ALL, f.ccr_after);
    EXPECT_EQ(SR & ~ALL, HIGH);  // bits 15-5 untouched
  }
}

// Condition numbers as in the instruction's condition field.
enum { T, F, HI, LS, CC, CS, NE, EQ, VC, VS, PL, MI, GE, LT, GT, LE };

// The 32 values take in X as well as N, Z, V and C, so this also shows that X has no effect on a
// condition. The bits above the flags are set to show that they have none either.
TEST_F(SimCoreTest, ConditionsOverEveryFlagCombination) {
  for (int flags = 0; flags < 32; flags++) {
    SR = static_cast<uint16_t>(0x2700 | flags);
    // The conversion to bool turns a masked bit such as 0x08 into true, which the logical formulas
    // below rely on.
    const bool n = flags & N, z = flags & Z, v = flags & V, c = flags & C;
    SCOPED_TRACE(testing::Message() << "NZVC " << n << z << v << c);
    // The manual's formulations.
    const bool want[16] = {
        true,  false, !c && !z, c || z,  !c, c,  !z,
        z,     !v,    v,        !n,      n,
        (n && v) || (!n && !v), (n && !v) || (!n && v),
        (n && v && !z) || (!n && !v && !z), z || (n && !v) || (!n && v)};
    // want is indexed by condition number, in the order of the enum above. With N and C set and Z
    // and V clear, for example, entry 12 (GE) is false because N differs from V, 13 (LT) is true,
    // and 5 (CS) and 3 (LS) are true through C. Comparing with != 0 accepts any non-zero answer as
    // true.
    for (int cond = 0; cond < 16; cond++) EXPECT_EQ(check_condition(cond) != 0, want[cond]) << cond;
  }
}

// Literal expectations that don't go through the want table. Signed comparisons look at whether N
// equals V, not at N alone, so GE holds here although N is set.
TEST_F(SimCoreTest, ConditionSpotChecks) {
  SR = N | V;  // N = V, not zero
  EXPECT_TRUE(check_condition(GE));
  EXPECT_TRUE(check_condition(GT));
  EXPECT_FALSE(check_condition(LT));
  EXPECT_FALSE(check_condition(LE));
  // N and V are both clear and so equal, which leaves Z as the sole reason for LE. HI needs both C
  // and Z clear, and LS is its opposite.
  SR = Z | C;
  EXPECT_TRUE(check_condition(LS));
  EXPECT_FALSE(check_condition(HI));
  EXPECT_TRUE(check_condition(LE));
}

// Numbers outside 0-15 must not wrap into the table. Cut to four bits, 16 would become T and 1000
// would become VC, and both are true with the flags clear.
TEST_F(SimCoreTest, ConditionOutOfRangeIsFalse) {
  SR = 0;
  for (int cond : {16, 17, -1, 255, 1000}) EXPECT_EQ(check_condition(cond), 0) << cond;
  // With every flag set 16 is still false, so the answer for it doesn't hang on the flags being
  // clear.
  SR = ALL;
  EXPECT_EQ(check_condition(16), 0);
}

}  // namespace
