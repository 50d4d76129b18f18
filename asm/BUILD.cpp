// Instruction builders: the words of one matched operand form. Every length
// choice (MOVEQ, ADDQ/SUBQ, short branch) is made from values known now, so
// an instruction has the same length in both passes.
#include <initializer_list>

#include "CODEGEN.h"
#include "PROTO.h"

namespace {

// Writes one word of the instruction in pass 2 and counts it in both passes.
void word(int32_t value) {
    // output() hands loc to the S-record writer as the word's address, so the word must go out
    // before loc moves on.
    if (pass2)
        output(value & 0xFFFF, 2);
    advanceLoc(2);
}

// Raises code in pass 2 when value lies outside low..high.
void rangeCheck(int64_t value, int64_t low, int64_t high, int code, int* errorPtr) {
    // Pass 1 raises nothing here, since a forward reference need not have its final value yet. The
    // callers emit their words whatever the outcome, so a bad value never changes an instruction's
    // length.
    if (pass2 && (value < low || value > high))
        raiseError(errorPtr, code);
}

// Displacement of a branch or loop whose opcode word is at loc.
int64_t branchDisplacement(int32_t target) {
    // The processor counts from the address after the opcode word, hence the 2. Callers must ask
    // before writing that word, because word() moves loc. With loc 0x1010 and target 0x1000 the
    // result is -18. The 64-bit subtraction cannot overflow.
    return static_cast<int64_t>(target) - loc - 2;
}

}  // namespace

int zeroOp(int mask, int, opDescriptor*, opDescriptor*, int*) {
    word(mask);
    return 0;
}

int oneOp(int mask, int size, opDescriptor* source, opDescriptor*, int* errorPtr) {
    // The opcode word goes first: extWords() measures PC-relative displacements from loc, which
    // must already stand at the extension word.
    word(mask | effAddr(source));
    extWords(source, size, errorPtr);
    return 0;
}

int arithReg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    word(mask | effAddr(source) | (dest->reg << 9));
    extWords(source, size, errorPtr);
    return 0;
}

int arithAddr(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    // Mirror of arithReg: here the register in bits 9-11 is the source, and the effective address
    // with its extension words belongs to dest.
    word(mask | effAddr(dest) | (source->reg << 9));
    extWords(dest, size, errorPtr);
    return 0;
}

int move(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    // MOVE.L #5,D0 shrinks from six bytes to the two of MOVEQ (0x7005). MOVEQ sign-extends its
    // byte to a long, so only -128..127 gives the same result. backRef keeps forward references
    // out, as their value could change the length between passes.
    if (source->mode == Immediate && source->backRef && source->size == 0 && size == SZ_LONG &&
        dest->mode == DnDirect && source->data >= -128 && source->data <= 127)
        return moveq(0x7000, size, source, dest, errorPtr);
    int ea = effAddr(dest);
    // MOVE holds its destination field with the halves swapped: mode in bits 6-8, register in bits
    // 9-11. For (A3), ea is 0x13, which contributes 0x80 and 0x600.
    word(mask | effAddr(source) | ((ea & 0x38) << 3) | ((ea & 0x07) << 9));
    // The processor reads the source's extension words before the destination's, so these two
    // calls cannot trade places.
    extWords(source, size, errorPtr);
    extWords(dest, size, errorPtr);
    return 0;
}

int moveReg(int mask, int size, opDescriptor*, opDescriptor* dest, int* errorPtr) {
    // The source operand is not consulted; mask alone has to identify it.
    word(mask | effAddr(dest));
    extWords(dest, size, errorPtr);
    return 0;
}

int immedInst(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    int family = mask & 0xFF00;
    // ADDI and SUBI of a known 1..8 become ADDQ and SUBQ, saving the immediate words. The size
    // bits 6-7 carry over: ADDI.W #3,D0 with mask 0x0640 gives 0x5040, then quickMath makes it
    // 0x5640.
    if ((family == 0x0600 || family == 0x0400) && source->backRef && source->size == 0 && source->data >= 1 &&
        source->data <= 8) {
        int quick = (family == 0x0600 ? 0x5000 : 0x5100) | (mask & 0xC0);
        return quickMath(quick, size, source, dest, errorPtr);
    }
    word(mask | effAddr(dest));
    extWords(source, size, errorPtr);
    extWords(dest, size, errorPtr);
    return 0;
}

int quickMath(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    // The three-bit count field stands for 1..8, with 8 stored as 0, which is what the mask
    // yields.
    word(mask | effAddr(dest) | ((source->data & 7) << 9));
    extWords(dest, size, errorPtr);
    rangeCheck(source->data, 1, 8, E_INV_QUICK_CONST, errorPtr);
    return 0;
}

int moveq(int mask, int, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    word(mask | (dest->reg << 9) | (source->data & 0xFF));
    // Values 128..255 are accepted as byte patterns: 255 is stored as 0xFF, the same byte as -1,
    // and loads as -1 because the processor sign-extends it.
    rangeCheck(source->data, -128, 255, E_INV_MOVEQ_CONST, errorPtr);
    return 0;
}

int immedToCCR(int mask, int, opDescriptor* source, opDescriptor*, int* errorPtr) {
    word(mask);
    word(source->data & 0xFF);
    rangeCheck(source->data, 0, 255, E_INV_8_BIT_DATA, errorPtr);
    return 0;
}

int immedWord(int mask, int, opDescriptor* source, opDescriptor*, int* errorPtr) {
    word(mask);
    word(source->data & 0xFFFF);
    // The range covers both signed and unsigned readings of a word: -1 and 65535 both store
    // 0xFFFF.
    rangeCheck(source->data, -32768, 65535, E_INV_16_BIT_DATA, errorPtr);
    return 0;
}

int link(int mask, int, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    word(mask | source->reg);
    word(dest->data & 0xFFFF);
    rangeCheck(dest->data, -32768, 32767, E_INV_16_BIT_DATA, errorPtr);
    return 0;
}

int trap(int mask, int, opDescriptor* source, opDescriptor*, int* errorPtr) {
    // Masking keeps a vector that is too large out of the other opcode bits; the check below still
    // reports it.
    word(mask | (source->data & 15));
    rangeCheck(source->data, 0, 15, E_INV_VECTOR_NUM, errorPtr);
    return 0;
}

int branch(int mask, int size, opDescriptor* source, opDescriptor*, int* errorPtr) {
    int64_t displacement = branchDisplacement(source->data);
    // Zero cannot be a short displacement, because a zero low byte tells the processor that a
    // displacement word follows.
    bool fitsShort = displacement >= -128 && displacement <= 127 && displacement != 0;
    // An explicit short size is obeyed even when the target is out of reach, and reported below.
    // Without a size, only a back reference may be shortened; a forward one takes the word form in
    // both passes.
    bool shortForm = size == SZ_SHORT || size == SZ_BYTE || (size == SZ_NONE && source->backRef && fitsShort);
    if (shortForm) {
        word(mask | static_cast<int32_t>(displacement & 0xFF));
        if (pass2 && !fitsShort)
            raiseError(errorPtr, E_INV_BRANCH_DISP);
    } else {
        // The cleared low byte selects the word form.
        word(mask & 0xFF00);
        word(static_cast<int32_t>(displacement & 0xFFFF));
        rangeCheck(displacement, -32768, 32767, E_INV_BRANCH_DISP, errorPtr);
    }
    return 0;
}

int dbcc(int mask, int, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    // Computed before the opcode word is written, while loc still points at it.
    int64_t displacement = branchDisplacement(dest->data);
    word(mask | source->reg);
    word(static_cast<int32_t>(displacement & 0xFFFF));
    rangeCheck(displacement, -32768, 32767, E_INV_BRANCH_DISP, errorPtr);
    return 0;
}

int scc(int mask, int size, opDescriptor* source, opDescriptor*, int* errorPtr) {
    word(mask | effAddr(source));
    extWords(source, size, errorPtr);
    return 0;
}

int shiftReg(int mask, int, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    // An immediate count of 8 is stored as 0, while a register operand puts its number in the same
    // bits 9-11.
    int count = source->mode == Immediate ? (source->data & 7) : source->reg;
    word(mask | dest->reg | (count << 9));
    if (source->mode == Immediate)
        rangeCheck(source->data, 1, 8, E_INV_SHIFT_COUNT, errorPtr);
    return 0;
}

int exg(int mask, int, opDescriptor* source, opDescriptor* dest, int*) {
    // In a mixed exchange the data register goes to bits 9-11 whichever side it was written on, so
    // D2,A1 and A1,D2 give the same word.
    if (source->mode == dest->mode)
        word(mask | (source->reg << 9) | dest->reg);
    else if (source->mode == DnDirect)
        word(mask | (source->reg << 9) | dest->reg);
    else
        word(mask | (dest->reg << 9) | source->reg);
    return 0;
}

int twoReg(int mask, int, opDescriptor* source, opDescriptor* dest, int*) {
    word(mask | (dest->reg << 9) | source->reg);
    return 0;
}

int oneReg(int mask, int, opDescriptor* source, opDescriptor*, int*) {
    word(mask | source->reg);
    return 0;
}

int moveUSP(int mask, int, opDescriptor* source, opDescriptor* dest, int*) {
    // Whichever operand is the address register supplies the number; the other adds nothing to the
    // word.
    word(mask | (source->mode == AnDirect ? source->reg : dest->reg));
    return 0;
}

int movep(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    for (opDescriptor* op : {source, dest})
        if (op->mode == AnInd) {
            // MOVEP has a displacement word in every form, so (An) is rewritten in place as 0(An).
            // Left as AnInd, extWords() would emit nothing for it.
            op->mode = AnIndDisp;
            op->data = 0;
        }
    if (source->mode == DnDirect) {
        word(mask | (source->reg << 9) | dest->reg);
        extWords(dest, size, errorPtr);
    } else {
        word(mask | (dest->reg << 9) | source->reg);
        extWords(source, size, errorPtr);
    }
    return 0;
}

int staticBit(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    word(mask | effAddr(dest));
    // The bit number has a word of its own, ahead of the destination's extension words.
    word(source->data & 0xFF);
    extWords(dest, size, errorPtr);
    return 0;
}

int bitField(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr) {
    // Bits 8-10 of the opcode tell the bit field instructions apart: 0xE9C0 gives 1, BFEXTU.
    int kind = (mask >> 8) & 7;
    constexpr int BFEXTU = 1, BFEXTS = 3, BFFFO = 5, BFINS = 7;
    // BFINS writes into its field, so the field is the destination there and the data register is
    // the source.
    opDescriptor* fieldOp = kind == BFINS ? dest : source;
    // The low 12 bits come from the operand; the data register, if the instruction has one, goes
    // into bits 12-14, so D3 adds 0x3000.
    int32_t extension = fieldOp->field & 0xFFF;
    if (kind == BFEXTU || kind == BFEXTS || kind == BFFFO)
        extension |= (dest->reg & 7) << 12;
    else if (kind == BFINS)
        extension |= (source->reg & 7) << 12;
    word(mask | effAddr(fieldOp));
    word(extension);
    extWords(fieldOp, size, errorPtr);
    return 0;
}
