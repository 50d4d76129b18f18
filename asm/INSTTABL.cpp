// The instruction table: every operation word the assembler knows, with the
// operand forms of each machine instruction. Constant data.
#include "PROTO.h"

// Number of rows of a flavor array.
#define FORMS(a) static_cast<char>(sizeof(a) / sizeof((a)[0]))

namespace {

// Operand forms of each machine instruction, one array per mnemonic in
// mnemonic order; within an array the rows stand in the order the line
// engine tries them. Columns: source modes, destination modes, sizes,
// builder, byte mask, word mask, long mask (0: no such form).
const flavor fABCD[] = {
    {DnDirect, DnDirect, SZ_BYTE, twoReg, 0xC100, 0xC100, 0},
    {AnIndPre, AnIndPre, SZ_BYTE, twoReg, 0xC108, 0xC108, 0},
};
// ADD also yields the opcodes of ADDA (An destination) and ADDI (immediate source), so row order
// decides the encoding. ADD.W #5,D0 meets the immedInst row and its 0x0640 before the M_DATA row,
// which would accept it too with 0xD040. An as a source has a row of its own because .B is barred
// there, and the size column does the barring: the byte mask is filled in regardless. The last row
// excludes register destinations, since 0xD100 with a register mode is ADDX.
const flavor fADD[] = {
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, arithReg, 0, 0xD0C0, 0xD1C0},
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0600, 0x0640, 0x0680},
    {Immediate, AnDirect, SZ_WORD|SZ_LONG, quickMath, 0, 0x5040, 0x5080},
    {M_DATA, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, arithReg, 0xD000, 0xD040, 0xD080},
    {AnDirect, DnDirect, SZ_WORD|SZ_LONG, arithReg, 0xD000, 0xD040, 0xD080},
    {DnDirect, M_MEM_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, arithAddr, 0xD100, 0xD140, 0xD180},
};
// Bits 7-6 hold 11 in both masks, so the size sits in bit 8 instead: 0xD0C0 for .W, 0xD1C0 for .L.
// The usual step of 0x40 between word and long does not apply to address-register destinations.
const flavor fADDA[] = {
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, arithReg, 0, 0xD0C0, 0xD1C0},
};
const flavor fADDI[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0600, 0x0640, 0x0680},
};
// The masks leave bits 11-9 clear, where the 68000 keeps the quick constant. The An destination is
// a separate row because it has no byte form; its word and long masks equal those of the first
// row.
const flavor fADDQ[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, quickMath, 0x5000, 0x5040, 0x5080},
    {Immediate, AnDirect, SZ_WORD|SZ_LONG, quickMath, 0, 0x5040, 0x5080},
};
// Bit 3 tells the two forms apart: 0xD140 adds data registers, 0xD148 works through -(An) on both
// sides. Mixed pairs such as D0,-(A1) fit neither row.
const flavor fADDX[] = {
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, twoReg, 0xD100, 0xD140, 0xD180},
    {AnIndPre, AnIndPre, SZ_BYTE|SZ_WORD|SZ_LONG, twoReg, 0xD108, 0xD148, 0xD188},
};
// Unlike ADD, the register form stands before the immediate one. AND.W #5,D0 therefore meets
// arithReg and 0xC040 first, and AND.W #5,(A0) goes on to the ANDI masks. Dn to memory leaves out
// register destinations because the 0xC1xx words with register modes belong to ABCD and EXG.
const flavor fAND[] = {
    {M_DATA, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, arithReg, 0xC000, 0xC040, 0xC080},
    {DnDirect, M_MEM_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, arithAddr, 0xC100, 0xC140, 0xC180},
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0200, 0x0240, 0x0280},
    {Immediate, CCRDirect, SZ_BYTE, immedToCCR, 0x023C, 0x023C, 0},
    {Immediate, SRDirect, SZ_WORD, immedWord, 0, 0x027C, 0},
};
// The CCR and SR words are the byte and word masks with 0x3C in the address field: 0x0200 + 0x3C =
// 0x023C, 0x0240 + 0x3C = 0x027C. The CCR row repeats its opcode in the word column because an
// instruction without a suffix takes the word mask; a zero there would break plain ANDI #1,CCR.
const flavor fANDI[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0200, 0x0240, 0x0280},
    {Immediate, CCRDirect, SZ_BYTE, immedToCCR, 0x023C, 0x023C, 0},
    {Immediate, SRDirect, SZ_WORD, immedWord, 0, 0x027C, 0},
};
// A lone operand must be in memory: M_MEM_ALT leaves out Dn, so ASL D0 without a count fits no
// row. In the two-operand rows bit 5 says where the count comes from, a register (0xE160) or the
// instruction itself (0xE140). Bit 8 is the direction, set for left.
const flavor fASL[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE1C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE120, 0xE160, 0xE1A0},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE100, 0xE140, 0xE180},
};
// Same layout as ASL with bit 8 clear, which means a right shift: 0xE160 becomes 0xE060, and the
// memory form 0xE1C0 becomes 0xE0C0.
const flavor fASR[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE0C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE020, 0xE060, 0xE0A0},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE000, 0xE040, 0xE080},
};
// The destination fixes the size, byte in memory and long in a data register, so the same opcode
// needs two rows. The word column repeats it for the form without a suffix. An is left out as a
// destination because 0x0140 with that mode is a MOVEP word.
const flavor fBCHG[] = {
    {DnDirect, M_MEM_ALT, SZ_BYTE, arithAddr, 0x0140, 0x0140, 0},
    {DnDirect, DnDirect, SZ_LONG, arithAddr, 0, 0x0140, 0x0140},
    {Immediate, M_MEM_ALT, SZ_BYTE, staticBit, 0x0840, 0x0840, 0},
    {Immediate, DnDirect, SZ_LONG, staticBit, 0, 0x0840, 0x0840},
};
// Bits 7-6 pick the bit operation: 00 BTST, 01 BCHG, 10 BCLR, 11 BSET. The bit number comes from a
// register in the 0x01xx words and from an immediate in the 0x08xx words.
const flavor fBCLR[] = {
    {DnDirect, M_MEM_ALT, SZ_BYTE, arithAddr, 0x0180, 0x0180, 0},
    {DnDirect, DnDirect, SZ_LONG, arithAddr, 0, 0x0180, 0x0180},
    {Immediate, M_MEM_ALT, SZ_BYTE, staticBit, 0x0880, 0x0880, 0},
    {Immediate, DnDirect, SZ_LONG, staticBit, 0, 0x0880, 0x0880},
};
const flavor fBSET[] = {
    {DnDirect, M_MEM_ALT, SZ_BYTE, arithAddr, 0x01C0, 0x01C0, 0},
    {DnDirect, DnDirect, SZ_LONG, arithAddr, 0, 0x01C0, 0x01C0},
    {Immediate, M_MEM_ALT, SZ_BYTE, staticBit, 0x08C0, 0x08C0, 0},
    {Immediate, DnDirect, SZ_LONG, staticBit, 0, 0x08C0, 0x08C0},
};
// BTST reads its operand without changing it, so its memory rows take M_MEMORY (0xFFC). That adds
// the PC-relative modes 0x200 and 0x400, which M_MEM_ALT (0x1FC) in the three modifying
// instructions leaves out.
const flavor fBTST[] = {
    {DnDirect, M_MEMORY, SZ_BYTE, arithAddr, 0x0100, 0x0100, 0},
    {DnDirect, DnDirect, SZ_LONG, arithAddr, 0, 0x0100, 0x0100},
    {Immediate, M_MEMORY, SZ_BYTE, staticBit, 0x0800, 0x0800, 0},
    {Immediate, DnDirect, SZ_LONG, staticBit, 0, 0x0800, 0x0800},
};
const flavor fCHK[] = {
    {M_DATA, DnDirect, SZ_WORD, arithReg, 0, 0x4180, 0},
};
const flavor fCLR[] = {
    {M_DATA_ALT, 0, SZ_BYTE|SZ_WORD|SZ_LONG, oneOp, 0x4200, 0x4240, 0x4280},
};
// CMP gathers the CMPA, CMPI and CMPM encodings. CMP.W #5,D0 meets the first row and gets 0xB040;
// CMP.W #5,(A0) has no Dn destination and reaches the CMPI mask 0x0C40. Two (An)+ operands fit
// just the last row, because the rows above want a register destination or an immediate source.
const flavor fCMP[] = {
    {M_DATA, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, arithReg, 0xB000, 0xB040, 0xB080},
    {AnDirect, DnDirect, SZ_WORD|SZ_LONG, arithReg, 0xB000, 0xB040, 0xB080},
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, arithReg, 0, 0xB0C0, 0xB1C0},
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0C00, 0x0C40, 0x0C80},
    {AnIndPost, AnIndPost, SZ_BYTE|SZ_WORD|SZ_LONG, twoReg, 0xB108, 0xB148, 0xB188},
};
const flavor fCMPA[] = {
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, arithReg, 0, 0xB0C0, 0xB1C0},
};
const flavor fCMPI[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0C00, 0x0C40, 0x0C80},
};
// CMPM shares the 0xB1xx group with EOR: 0xB108 is the EOR.B word 0xB100 with the An mode in its
// address field. EOR does not accept An as a destination, so the two cannot collide.
const flavor fCMPM[] = {
    {AnIndPost, AnIndPost, SZ_BYTE|SZ_WORD|SZ_LONG, twoReg, 0xB108, 0xB148, 0xB188},
};
// Signed and unsigned division differ in bit 8, 0x81C0 against 0x80C0. MULS and MULU follow the
// same pattern in the 0xCxxx group.
const flavor fDIVS[] = {
    {M_DATA, DnDirect, SZ_WORD, arithReg, 0, 0x81C0, 0},
};
const flavor fDIVU[] = {
    {M_DATA, DnDirect, SZ_WORD, arithReg, 0, 0x80C0, 0},
};
// EOR has no memory-to-register form, so Dn is the source and M_DATA_ALT lets the destination be
// Dn or memory. CCR and SR destinations are listed under EORI alone, while AND and OR accept them
// under the plain name as well.
const flavor fEOR[] = {
    {DnDirect, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, arithAddr, 0xB100, 0xB140, 0xB180},
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0A00, 0x0A40, 0x0A80},
};
const flavor fEORI[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0A00, 0x0A40, 0x0A80},
    {Immediate, CCRDirect, SZ_BYTE, immedToCCR, 0x0A3C, 0x0A3C, 0},
    {Immediate, SRDirect, SZ_WORD, immedWord, 0, 0x0A7C, 0},
};
// The third row accepts any pair of Dn and An, so the two like-with-like rows must stay above it:
// EXG D0,D1 needs 0xC140 and would otherwise match 0xC188. A mixed pair arrives in either order,
// but the machine word wants the data register in bits 11-9, so exg has to tell the two operands
// apart.
const flavor fEXG[] = {
    {DnDirect, DnDirect, SZ_LONG, exg, 0, 0xC140, 0xC140},
    {AnDirect, AnDirect, SZ_LONG, exg, 0, 0xC148, 0xC148},
    {M_DN_AN, M_DN_AN, SZ_LONG, exg, 0, 0xC188, 0xC188},
};
// The suffix names the result: .W (0x4880) extends a byte to a word, .L (0x48C0) a word to a long.
// There is no byte form.
const flavor fEXT[] = {
    {DnDirect, 0, SZ_WORD|SZ_LONG, oneReg, 0, 0x4880, 0x48C0},
};
// Source 0 means the instruction takes no operands, and size 0 rejects any suffix. The opcode
// stands in the word column because that is the one used when no suffix is written.
const flavor fILLEGAL[] = {
    {0, 0, 0, zeroOp, 0, 0x4AFC, 0},
};
// M_CONTROL (0x7E4) covers the modes that name an address without side effects; (An)+, -(An),
// registers and immediates are out. Size 0 means JMP.L is refused, although the target may be an
// absolute long address.
const flavor fJMP[] = {
    {M_CONTROL, 0, 0, oneOp, 0, 0x4EC0, 0},
};
const flavor fJSR[] = {
    {M_CONTROL, 0, 0, oneOp, 0, 0x4E80, 0},
};
// LEA is long by definition, so the word column carries the same 0x41C0 to serve LEA without a
// suffix.
const flavor fLEA[] = {
    {M_CONTROL, AnDirect, SZ_LONG, arithReg, 0, 0x41C0, 0x41C0},
};
const flavor fLINK[] = {
    {AnDirect, Immediate, 0, link, 0, 0x4E50, 0},
};
// The kind of shift is held in bits 4-3 of the register forms and in bits 10-9 of the memory form:
// 00 arithmetic, 01 logical, 10 rotate through X, 11 rotate. LSL is thus ASL plus 0x08 (0xE160 to
// 0xE168) in one place and plus 0x200 (0xE1C0 to 0xE3C0) in the other.
const flavor fLSL[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE3C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE128, 0xE168, 0xE1A8},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE108, 0xE148, 0xE188},
};
const flavor fLSR[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE2C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE028, 0xE068, 0xE0A8},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE008, 0xE048, 0xE088},
};
// MOVE keeps its size in bits 13-12 with a code of its own: byte 01, word 11, long 10, hence
// 0x1000, 0x3000, 0x2000. An as a source is split off to bar .B, and An as a destination has no
// byte mask. The CCR, SR and USP rows are separate instructions with fixed sizes; in the USP pair
// bit 3 gives the direction, 0x4E60 to USP and 0x4E68 from it.
const flavor fMOVE[] = {
    {M_DATA, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, move, 0x1000, 0x3000, 0x2000},
    {AnDirect, M_DATA_ALT, SZ_WORD|SZ_LONG, move, 0x1000, 0x3000, 0x2000},
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, move, 0, 0x3000, 0x2000},
    {M_DATA, CCRDirect, SZ_WORD, oneOp, 0, 0x44C0, 0},
    {M_DATA, SRDirect, SZ_WORD, oneOp, 0, 0x46C0, 0},
    {SRDirect, M_DATA_ALT, SZ_WORD, moveReg, 0, 0x40C0, 0},
    {AnDirect, USPDirect, SZ_LONG, moveUSP, 0, 0x4E60, 0x4E60},
    {USPDirect, AnDirect, SZ_LONG, moveUSP, 0, 0x4E68, 0x4E68},
};
// The masks are those of MOVE, since MOVEA is the same machine word with the An mode in the
// destination field.
const flavor fMOVEA[] = {
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, move, 0, 0x3000, 0x2000},
};
// The machine has just the d16(An) form of MOVEP. The last two rows let (An) stand for it under
// the same masks, so the movep builder must cope with an operand that was written without a
// displacement. Bit 7 set means register to memory, bit 6 set means long.
const flavor fMOVEP[] = {
    {DnDirect, AnIndDisp, SZ_WORD|SZ_LONG, movep, 0, 0x0188, 0x01C8},
    {AnIndDisp, DnDirect, SZ_WORD|SZ_LONG, movep, 0, 0x0108, 0x0148},
    {DnDirect, AnInd, SZ_WORD|SZ_LONG, movep, 0, 0x0188, 0x01C8},
    {AnInd, DnDirect, SZ_WORD|SZ_LONG, movep, 0, 0x0108, 0x0148},
};
// The low byte of the word holds the data and bits 11-9 the register, so the mask is bare 0x7000.
// The instruction sets all 32 bits of Dn, hence .L as the one permitted suffix.
const flavor fMOVEQ[] = {
    {Immediate, DnDirect, SZ_LONG, moveq, 0, 0x7000, 0x7000},
};
const flavor fMULS[] = {
    {M_DATA, DnDirect, SZ_WORD, arithReg, 0, 0xC1C0, 0},
};
const flavor fMULU[] = {
    {M_DATA, DnDirect, SZ_WORD, arithReg, 0, 0xC0C0, 0},
};
const flavor fNBCD[] = {
    {M_DATA_ALT, 0, SZ_BYTE, oneOp, 0x4800, 0x4800, 0},
};
// The size field of 0x44xx takes 00, 01 and 10 here. The fourth value, 0x44C0, is MOVE to CCR; in
// the same way 0x40C0 beside NEGX is MOVE from SR and 0x46C0 beside NOT is MOVE to SR.
const flavor fNEG[] = {
    {M_DATA_ALT, 0, SZ_BYTE|SZ_WORD|SZ_LONG, oneOp, 0x4400, 0x4440, 0x4480},
};
const flavor fNEGX[] = {
    {M_DATA_ALT, 0, SZ_BYTE|SZ_WORD|SZ_LONG, oneOp, 0x4000, 0x4040, 0x4080},
};
const flavor fNOP[] = {
    {0, 0, 0, zeroOp, 0, 0x4E71, 0},
};
const flavor fNOT[] = {
    {M_DATA_ALT, 0, SZ_BYTE|SZ_WORD|SZ_LONG, oneOp, 0x4600, 0x4640, 0x4680},
};
// The byte mask 0x0000 in the immediate row is a real opcode, not an absent form. Whether a size
// is allowed must therefore be read from the size column and not from a zero mask. As with AND, an
// immediate with a Dn destination meets the register row first.
const flavor fOR[] = {
    {M_DATA, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, arithReg, 0x8000, 0x8040, 0x8080},
    {DnDirect, M_MEM_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, arithAddr, 0x8100, 0x8140, 0x8180},
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0000, 0x0040, 0x0080},
    {Immediate, CCRDirect, SZ_BYTE, immedToCCR, 0x003C, 0x003C, 0},
    {Immediate, SRDirect, SZ_WORD, immedWord, 0, 0x007C, 0},
};
const flavor fORI[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0000, 0x0040, 0x0080},
    {Immediate, CCRDirect, SZ_BYTE, immedToCCR, 0x003C, 0x003C, 0},
    {Immediate, SRDirect, SZ_WORD, immedWord, 0, 0x007C, 0},
};
// PEA and SWAP share 0x4840. SWAP is the word with a data register in the address field, a mode
// that M_CONTROL does not contain, so the two stay distinct.
const flavor fPEA[] = {
    {M_CONTROL, 0, SZ_LONG, oneOp, 0, 0x4840, 0x4840},
};
const flavor fRESET[] = {
    {0, 0, 0, zeroOp, 0, 0x4E70, 0},
};
const flavor fROL[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE7C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE138, 0xE178, 0xE1B8},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE118, 0xE158, 0xE198},
};
const flavor fROR[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE6C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE038, 0xE078, 0xE0B8},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE018, 0xE058, 0xE098},
};
// Rotation through X is kind 10: bits 4-3 give 0xE170 for the register count, bits 10-9 give
// 0xE5C0 for memory. ROXR is the same with bit 8 clear.
const flavor fROXL[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE5C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE130, 0xE170, 0xE1B0},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE110, 0xE150, 0xE190},
};
const flavor fROXR[] = {
    {M_MEM_ALT, 0, SZ_WORD, oneOp, 0, 0xE4C0, 0},
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE030, 0xE070, 0xE0B0},
    {Immediate, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, shiftReg, 0xE010, 0xE050, 0xE090},
};
const flavor fRTE[] = {
    {0, 0, 0, zeroOp, 0, 0x4E73, 0},
};
const flavor fRTR[] = {
    {0, 0, 0, zeroOp, 0, 0x4E77, 0},
};
const flavor fRTS[] = {
    {0, 0, 0, zeroOp, 0, 0x4E75, 0},
};
// Laid out like ABCD, in the 0x81xx words that OR leaves free by not accepting a register as
// destination of its Dn-to-memory form.
const flavor fSBCD[] = {
    {DnDirect, DnDirect, SZ_BYTE, twoReg, 0x8100, 0x8100, 0},
    {AnIndPre, AnIndPre, SZ_BYTE, twoReg, 0x8108, 0x8108, 0},
};
// One immediate and no destination: the operand is the new status register value and follows the
// opcode as a word. It shares the immedWord builder with the SR forms of ANDI, ORI and EORI.
const flavor fSTOP[] = {
    {Immediate, 0, 0, immedWord, 0, 0x4E72, 0},
};
// Row for row the same as ADD, with 0x9xxx for 0xDxxx, 0x04xx for 0x06xx and bit 8 set in the
// quick masks. A change of order in one table should be made in the other, or SUB and ADD will
// choose different encodings for like operands.
const flavor fSUB[] = {
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, arithReg, 0, 0x90C0, 0x91C0},
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0400, 0x0440, 0x0480},
    {Immediate, AnDirect, SZ_WORD|SZ_LONG, quickMath, 0, 0x5140, 0x5180},
    {M_DATA, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, arithReg, 0x9000, 0x9040, 0x9080},
    {AnDirect, DnDirect, SZ_WORD|SZ_LONG, arithReg, 0x9000, 0x9040, 0x9080},
    {DnDirect, M_MEM_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, arithAddr, 0x9100, 0x9140, 0x9180},
};
const flavor fSUBA[] = {
    {M_ALL, AnDirect, SZ_WORD|SZ_LONG, arithReg, 0, 0x90C0, 0x91C0},
};
const flavor fSUBI[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, immedInst, 0x0400, 0x0440, 0x0480},
};
// Bit 8 separates SUBQ from ADDQ, 0x5140 against 0x5040. Size value 11 is missing from both
// because those words of the 0x5xxx group are Scc and DBcc.
const flavor fSUBQ[] = {
    {Immediate, M_DATA_ALT, SZ_BYTE|SZ_WORD|SZ_LONG, quickMath, 0x5100, 0x5140, 0x5180},
    {Immediate, AnDirect, SZ_WORD|SZ_LONG, quickMath, 0, 0x5140, 0x5180},
};
const flavor fSUBX[] = {
    {DnDirect, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG, twoReg, 0x9100, 0x9140, 0x9180},
    {AnIndPre, AnIndPre, SZ_BYTE|SZ_WORD|SZ_LONG, twoReg, 0x9108, 0x9148, 0x9188},
};
const flavor fSWAP[] = {
    {DnDirect, 0, SZ_WORD, oneReg, 0, 0x4840, 0},
};
// 0x4AC0 is the TST word with 11 in its size field, which is why TST stops at 0x4A80.
const flavor fTAS[] = {
    {M_DATA_ALT, 0, SZ_BYTE, oneOp, 0x4AC0, 0x4AC0, 0},
};
// The vector number belongs in the low four bits of 0x4E40, which leaves room for 0 to 15.
const flavor fTRAP[] = {
    {Immediate, 0, 0, trap, 0, 0x4E40, 0},
};
const flavor fTRAPV[] = {
    {0, 0, 0, zeroOp, 0, 0x4E76, 0},
};
const flavor fTST[] = {
    {M_DATA_ALT, 0, SZ_BYTE|SZ_WORD|SZ_LONG, oneOp, 0x4A00, 0x4A40, 0x4A80},
};
// UNLK differs from LINK by bit 3 (0x4E58 against 0x4E50) and has no displacement, so An is its
// single operand.
const flavor fUNLK[] = {
    {AnDirect, 0, 0, oneReg, 0, 0x4E58, 0},
};

// Families built by rule: branches (Bcc, absolute target), loops (DBcc Dn,
// absolute target) and set on condition (Scc), one row each, the condition
// code in bits 11-8 of the masks; HS is CC and LO is CS, DBRA is DBF.
const flavor fBCC[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6400, 0x6400, 0x6400}};
// All three masks of a branch are equal because the opcode word has no size field. On the 68000
// the displacement goes into the low byte, and a zero there means that a word follows. The mask is
// 0x6000 plus the condition shifted left by 8: CS is 5, giving 0x6500.
const flavor fBCS[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6500, 0x6500, 0x6500}};
const flavor fBEQ[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6700, 0x6700, 0x6700}};
const flavor fBGE[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6C00, 0x6C00, 0x6C00}};
const flavor fBGT[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6E00, 0x6E00, 0x6E00}};
const flavor fBHI[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6200, 0x6200, 0x6200}};
const flavor fBHS[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6400, 0x6400, 0x6400}};
const flavor fBLE[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6F00, 0x6F00, 0x6F00}};
const flavor fBLO[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6500, 0x6500, 0x6500}};
const flavor fBLS[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6300, 0x6300, 0x6300}};
const flavor fBLT[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6D00, 0x6D00, 0x6D00}};
const flavor fBMI[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6B00, 0x6B00, 0x6B00}};
const flavor fBNE[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6600, 0x6600, 0x6600}};
const flavor fBPL[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6A00, 0x6A00, 0x6A00}};
// Conditions 0 and 1 would be true and false. In the branch group their places are taken by BRA
// (0x6000) and BSR (0x6100), so there is no BT or BF, though DBcc and Scc have both.
const flavor fBRA[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6000, 0x6000, 0x6000}};
const flavor fBSR[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6100, 0x6100, 0x6100}};
const flavor fBVC[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6800, 0x6800, 0x6800}};
const flavor fBVS[] = {{M_ABSOLUTE, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, branch, 0x6900, 0x6900, 0x6900}};
// DBcc is the Scc word with the An mode in its address field: 0x54C0 + 0x08 = 0x54C8. The low
// three bits are left for the counter register. Scc does not accept An, which keeps the two
// families apart.
const flavor fDBCC[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x54C8, 0}};
const flavor fDBCS[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x55C8, 0}};
const flavor fDBEQ[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x57C8, 0}};
// Condition 1 is false and so cannot end the loop early; the counter alone does. That is the plain
// counted loop, also written DBRA.
const flavor fDBF[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x51C8, 0}};
const flavor fDBGE[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x5CC8, 0}};
const flavor fDBGT[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x5EC8, 0}};
const flavor fDBHI[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x52C8, 0}};
const flavor fDBHS[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x54C8, 0}};
const flavor fDBLE[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x5FC8, 0}};
const flavor fDBLO[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x55C8, 0}};
const flavor fDBLS[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x53C8, 0}};
const flavor fDBLT[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x5DC8, 0}};
const flavor fDBMI[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x5BC8, 0}};
const flavor fDBNE[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x56C8, 0}};
const flavor fDBPL[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x5AC8, 0}};
const flavor fDBRA[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x51C8, 0}};
const flavor fDBT[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x50C8, 0}};
const flavor fDBVC[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x58C8, 0}};
const flavor fDBVS[] = {{DnDirect, M_ABSOLUTE, SZ_WORD, dbcc, 0, 0x59C8, 0}};
// Scc sets a whole byte to ones or zeros, so .B is the one size, and the word column repeats the
// mask for use without a suffix.
const flavor fSCC[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x54C0, 0x54C0, 0}};
const flavor fSCS[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x55C0, 0x55C0, 0}};
const flavor fSEQ[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x57C0, 0x57C0, 0}};
const flavor fSF[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x51C0, 0x51C0, 0}};
const flavor fSGE[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x5CC0, 0x5CC0, 0}};
const flavor fSGT[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x5EC0, 0x5EC0, 0}};
const flavor fSHI[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x52C0, 0x52C0, 0}};
const flavor fSHS[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x54C0, 0x54C0, 0}};
const flavor fSLE[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x5FC0, 0x5FC0, 0}};
const flavor fSLO[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x55C0, 0x55C0, 0}};
const flavor fSLS[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x53C0, 0x53C0, 0}};
const flavor fSLT[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x5DC0, 0x5DC0, 0}};
const flavor fSMI[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x5BC0, 0x5BC0, 0}};
const flavor fSNE[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x56C0, 0x56C0, 0}};
const flavor fSPL[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x5AC0, 0x5AC0, 0}};
const flavor fST[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x50C0, 0x50C0, 0}};
const flavor fSVC[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x58C0, 0x58C0, 0}};
const flavor fSVS[] = {{M_DATA_ALT, 0, SZ_BYTE, scc, 0x59C0, 0x59C0, 0}};

// The 68020 bit-field instructions, accepted only while BITflag is set.
const flavor fBFCHG[] = {{M_BITFIELD, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xEAC0, 0xEAC0, 0xEAC0}};
// Any of the four suffixes is accepted and leads to the same word, since the width comes from the
// field specification. instLookup recognises this family by finding bitField as the builder of the
// first row, so a new bit-field mnemonic must keep it there to remain behind BITflag.
const flavor fBFCLR[] = {{M_BITFIELD, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xECC0, 0xECC0, 0xECC0}};
// Instructions that merely read the field take M_BITFIELD_PC (0x7E5), which is M_BITFIELD (0x1E5)
// plus the two PC modes. Those that write it, such as BFCLR, BFSET and BFINS, cannot use
// PC-relative operands.
const flavor fBFEXTS[] = {{M_BITFIELD_PC, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xEBC0, 0xEBC0, 0xEBC0}};
const flavor fBFEXTU[] = {{M_BITFIELD_PC, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xE9C0, 0xE9C0, 0xE9C0}};
const flavor fBFFFO[] = {{M_BITFIELD_PC, DnDirect, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xEDC0, 0xEDC0, 0xEDC0}};
// The one bit-field form with the register first: Dn supplies the bits and the destination holds
// the field, the reverse of BFEXTU.
const flavor fBFINS[] = {{DnDirect, M_BITFIELD, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xEFC0, 0xEFC0, 0xEFC0}};
const flavor fBFSET[] = {{M_BITFIELD, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xEEC0, 0xEEC0, 0xEEC0}};
const flavor fBFTST[] = {{M_BITFIELD_PC, 0, SZ_BYTE|SZ_WORD|SZ_LONG|SZ_SHORT, bitField, 0xE8C0, 0xE8C0, 0xE8C0}};

}  // namespace

// Every operation word, in ascending byte order of mnemonic: instLookup
// binary-searches it. Directive and structured-statement rows have no
// operand forms and no parse flag; their handler gets the raw operand text.
const instruction instTable[] = {
    {"ABCD", fABCD, FORMS(fABCD), true, nullptr},
    {"ADD", fADD, FORMS(fADD), true, nullptr},
    {"ADDA", fADDA, FORMS(fADDA), true, nullptr},
    {"ADDI", fADDI, FORMS(fADDI), true, nullptr},
    {"ADDQ", fADDQ, FORMS(fADDQ), true, nullptr},
    {"ADDX", fADDX, FORMS(fADDX), true, nullptr},
    {"AND", fAND, FORMS(fAND), true, nullptr},
    {"ANDI", fANDI, FORMS(fANDI), true, nullptr},
    {"ASL", fASL, FORMS(fASL), true, nullptr},
    {"ASR", fASR, FORMS(fASR), true, nullptr},
    {"BCC", fBCC, FORMS(fBCC), true, nullptr},
    {"BCHG", fBCHG, FORMS(fBCHG), true, nullptr},
    {"BCLR", fBCLR, FORMS(fBCLR), true, nullptr},
    {"BCS", fBCS, FORMS(fBCS), true, nullptr},
    {"BEQ", fBEQ, FORMS(fBEQ), true, nullptr},
    {"BFCHG", fBFCHG, FORMS(fBFCHG), true, nullptr},
    {"BFCLR", fBFCLR, FORMS(fBFCLR), true, nullptr},
    {"BFEXTS", fBFEXTS, FORMS(fBFEXTS), true, nullptr},
    {"BFEXTU", fBFEXTU, FORMS(fBFEXTU), true, nullptr},
    {"BFFFO", fBFFFO, FORMS(fBFFFO), true, nullptr},
    {"BFINS", fBFINS, FORMS(fBFINS), true, nullptr},
    {"BFSET", fBFSET, FORMS(fBFSET), true, nullptr},
    {"BFTST", fBFTST, FORMS(fBFTST), true, nullptr},
    {"BGE", fBGE, FORMS(fBGE), true, nullptr},
    {"BGT", fBGT, FORMS(fBGT), true, nullptr},
    {"BHI", fBHI, FORMS(fBHI), true, nullptr},
    {"BHS", fBHS, FORMS(fBHS), true, nullptr},
    {"BLE", fBLE, FORMS(fBLE), true, nullptr},
    {"BLO", fBLO, FORMS(fBLO), true, nullptr},
    {"BLS", fBLS, FORMS(fBLS), true, nullptr},
    {"BLT", fBLT, FORMS(fBLT), true, nullptr},
    {"BMI", fBMI, FORMS(fBMI), true, nullptr},
    {"BNE", fBNE, FORMS(fBNE), true, nullptr},
    {"BPL", fBPL, FORMS(fBPL), true, nullptr},
    {"BRA", fBRA, FORMS(fBRA), true, nullptr},
    {"BSET", fBSET, FORMS(fBSET), true, nullptr},
    {"BSR", fBSR, FORMS(fBSR), true, nullptr},
    {"BTST", fBTST, FORMS(fBTST), true, nullptr},
    {"BVC", fBVC, FORMS(fBVC), true, nullptr},
    {"BVS", fBVS, FORMS(fBVS), true, nullptr},
    {"CHK", fCHK, FORMS(fCHK), true, nullptr},
    {"CLR", fCLR, FORMS(fCLR), true, nullptr},
    {"CMP", fCMP, FORMS(fCMP), true, nullptr},
    {"CMPA", fCMPA, FORMS(fCMPA), true, nullptr},
    {"CMPI", fCMPI, FORMS(fCMPI), true, nullptr},
    {"CMPM", fCMPM, FORMS(fCMPM), true, nullptr},
    {"DBCC", fDBCC, FORMS(fDBCC), true, nullptr},
    {"DBCS", fDBCS, FORMS(fDBCS), true, nullptr},
    {"DBEQ", fDBEQ, FORMS(fDBEQ), true, nullptr},
    {"DBF", fDBF, FORMS(fDBF), true, nullptr},
    {"DBGE", fDBGE, FORMS(fDBGE), true, nullptr},
    {"DBGT", fDBGT, FORMS(fDBGT), true, nullptr},
    {"DBHI", fDBHI, FORMS(fDBHI), true, nullptr},
    {"DBHS", fDBHS, FORMS(fDBHS), true, nullptr},
    {"DBLE", fDBLE, FORMS(fDBLE), true, nullptr},
    {"DBLO", fDBLO, FORMS(fDBLO), true, nullptr},
    {"DBLOOP", nullptr, 0, false, asmStructure},
    {"DBLS", fDBLS, FORMS(fDBLS), true, nullptr},
    {"DBLT", fDBLT, FORMS(fDBLT), true, nullptr},
    {"DBMI", fDBMI, FORMS(fDBMI), true, nullptr},
    {"DBNE", fDBNE, FORMS(fDBNE), true, nullptr},
    {"DBPL", fDBPL, FORMS(fDBPL), true, nullptr},
    {"DBRA", fDBRA, FORMS(fDBRA), true, nullptr},
    {"DBT", fDBT, FORMS(fDBT), true, nullptr},
    {"DBVC", fDBVC, FORMS(fDBVC), true, nullptr},
    {"DBVS", fDBVS, FORMS(fDBVS), true, nullptr},
    {"DC", nullptr, 0, false, dc},
    {"DCB", nullptr, 0, false, dcb},
    {"DIVS", fDIVS, FORMS(fDIVS), true, nullptr},
    {"DIVU", fDIVU, FORMS(fDIVU), true, nullptr},
    {"DS", nullptr, 0, false, ds},
    {"ELSE", nullptr, 0, false, asmStructure},
    {"END", nullptr, 0, false, funct_end},
    {"ENDF", nullptr, 0, false, asmStructure},
    {"ENDI", nullptr, 0, false, asmStructure},
    {"ENDW", nullptr, 0, false, asmStructure},
    {"EOR", fEOR, FORMS(fEOR), true, nullptr},
    {"EORI", fEORI, FORMS(fEORI), true, nullptr},
    {"EQU", nullptr, 0, false, equ},
    {"EXG", fEXG, FORMS(fEXG), true, nullptr},
    {"EXT", fEXT, FORMS(fEXT), true, nullptr},
    {"FAIL", nullptr, 0, false, failError},
    {"FOR", nullptr, 0, false, asmStructure},
    {"IF", nullptr, 0, false, asmStructure},
    {"ILLEGAL", fILLEGAL, FORMS(fILLEGAL), true, nullptr},
    {"INCBIN", nullptr, 0, false, incbin},
    {"INCLUDE", nullptr, 0, false, include},
    {"JMP", fJMP, FORMS(fJMP), true, nullptr},
    {"JSR", fJSR, FORMS(fJSR), true, nullptr},
    {"LEA", fLEA, FORMS(fLEA), true, nullptr},
    {"LINK", fLINK, FORMS(fLINK), true, nullptr},
    {"LSL", fLSL, FORMS(fLSL), true, nullptr},
    {"LSR", fLSR, FORMS(fLSR), true, nullptr},
    {"MACRO", nullptr, 0, false, macro},
    {"MOVE", fMOVE, FORMS(fMOVE), true, nullptr},
    {"MOVEA", fMOVEA, FORMS(fMOVEA), true, nullptr},
    {"MOVEM", nullptr, 0, false, movem},
    {"MOVEP", fMOVEP, FORMS(fMOVEP), true, nullptr},
    {"MOVEQ", fMOVEQ, FORMS(fMOVEQ), true, nullptr},
    {"MULS", fMULS, FORMS(fMULS), true, nullptr},
    {"MULU", fMULU, FORMS(fMULU), true, nullptr},
    {"NBCD", fNBCD, FORMS(fNBCD), true, nullptr},
    {"NEG", fNEG, FORMS(fNEG), true, nullptr},
    {"NEGX", fNEGX, FORMS(fNEGX), true, nullptr},
    {"NOP", fNOP, FORMS(fNOP), true, nullptr},
    {"NOT", fNOT, FORMS(fNOT), true, nullptr},
    {"OFFSET", nullptr, 0, false, offset},
    {"OPT", nullptr, 0, false, opt},
    {"OR", fOR, FORMS(fOR), true, nullptr},
    {"ORG", nullptr, 0, false, org},
    {"ORI", fORI, FORMS(fORI), true, nullptr},
    {"PEA", fPEA, FORMS(fPEA), true, nullptr},
    {"REG", nullptr, 0, false, reg},
    {"REPEAT", nullptr, 0, false, asmStructure},
    {"RESET", fRESET, FORMS(fRESET), true, nullptr},
    {"ROL", fROL, FORMS(fROL), true, nullptr},
    {"ROR", fROR, FORMS(fROR), true, nullptr},
    {"ROXL", fROXL, FORMS(fROXL), true, nullptr},
    {"ROXR", fROXR, FORMS(fROXR), true, nullptr},
    {"RTE", fRTE, FORMS(fRTE), true, nullptr},
    {"RTR", fRTR, FORMS(fRTR), true, nullptr},
    {"RTS", fRTS, FORMS(fRTS), true, nullptr},
    {"SBCD", fSBCD, FORMS(fSBCD), true, nullptr},
    {"SCC", fSCC, FORMS(fSCC), true, nullptr},
    {"SCS", fSCS, FORMS(fSCS), true, nullptr},
    {"SECTION", nullptr, 0, false, section},
    {"SEQ", fSEQ, FORMS(fSEQ), true, nullptr},
    {"SET", nullptr, 0, false, set},
    {"SF", fSF, FORMS(fSF), true, nullptr},
    {"SGE", fSGE, FORMS(fSGE), true, nullptr},
    {"SGT", fSGT, FORMS(fSGT), true, nullptr},
    {"SHI", fSHI, FORMS(fSHI), true, nullptr},
    {"SHS", fSHS, FORMS(fSHS), true, nullptr},
    {"SLE", fSLE, FORMS(fSLE), true, nullptr},
    {"SLO", fSLO, FORMS(fSLO), true, nullptr},
    {"SLS", fSLS, FORMS(fSLS), true, nullptr},
    {"SLT", fSLT, FORMS(fSLT), true, nullptr},
    {"SMI", fSMI, FORMS(fSMI), true, nullptr},
    {"SNE", fSNE, FORMS(fSNE), true, nullptr},
    {"SPL", fSPL, FORMS(fSPL), true, nullptr},
    {"ST", fST, FORMS(fST), true, nullptr},
    {"STOP", fSTOP, FORMS(fSTOP), true, nullptr},
    {"SUB", fSUB, FORMS(fSUB), true, nullptr},
    {"SUBA", fSUBA, FORMS(fSUBA), true, nullptr},
    {"SUBI", fSUBI, FORMS(fSUBI), true, nullptr},
    {"SUBQ", fSUBQ, FORMS(fSUBQ), true, nullptr},
    {"SUBX", fSUBX, FORMS(fSUBX), true, nullptr},
    {"SVC", fSVC, FORMS(fSVC), true, nullptr},
    {"SVS", fSVS, FORMS(fSVS), true, nullptr},
    {"SWAP", fSWAP, FORMS(fSWAP), true, nullptr},
    {"TAS", fTAS, FORMS(fTAS), true, nullptr},
    {"TRAP", fTRAP, FORMS(fTRAP), true, nullptr},
    {"TRAPV", fTRAPV, FORMS(fTRAPV), true, nullptr},
    {"TST", fTST, FORMS(fTST), true, nullptr},
    {"UNLESS", nullptr, 0, false, asmStructure},
    {"UNLK", fUNLK, FORMS(fUNLK), true, nullptr},
    {"UNTIL", nullptr, 0, false, asmStructure},
    {"WHILE", nullptr, 0, false, asmStructure},
};
// This must follow the definition of instTable, because the header declares the array without a
// bound and sizeof needs the full type. RowIndex sizes its hash slots from the count: 158 rows
// need at least 474 slots, so doubling from 16 stops at 512. The extern declaration in the header
// gives this const external linkage.
const int tableSize = sizeof instTable / sizeof instTable[0];

// A macro call: no operand forms, the macro expander takes the operand text.
const instruction asmMac = {"ASMMACRO", nullptr, 0, false, asmMacro};

#undef FORMS
