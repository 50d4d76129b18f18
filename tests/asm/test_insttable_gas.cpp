// The opcode masks of the instruction table against GNU as for m68k: each
// source line is chosen so that its operands add no bits (D0, A0, #0, a count
// of 8) or a known effective-address field, which is taken off again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "PROTO.h"

namespace {

// Checks the opcode masks of the instruction table by assembling a matching source line with GNU
// as and comparing first words. For each case the test looks up the mnemonic's table entry, picks
// the flavor row and the mask of the wanted size, has the line assembled in a temporary directory,
// and takes the operand bits off the word before comparing. The three scratch files are
// overwritten from case to case, so the cases have to run one after another. Without the cross
// assembler the test is skipped, not failed.
struct GasCase {
    const char* mnemonic;
    // Zero-based index into flavorPtr, so it follows the order of the rows in the instruction
    // table: a row inserted there shifts the numbers of all later rows of that mnemonic here.
    int row;        // flavor row of the mnemonic
    // Anything other than SZ_BYTE or SZ_LONG selects the word mask.
    int size;       // which mask: SZ_BYTE, SZ_WORD or SZ_LONG
    // Passed to the assembler as it stands and may hold a line break: "bra.w 1f\n1:" puts the
    // local label 1 on the next line, as the target of the branch.
    const char* source;
    // Subtracted from the word, not masked out, so it must be exactly what the operands add. (A0)
    // is mode 2, register 0, which gives 2 << 3 = 0x10; A0 direct is mode 1, which gives 0x08.
    int eaField;    // bits the operands put into the first word
};

// Examples: jmp (A0) assembles to 0x4ED0, and less 0x10 the mask is 0x4EC0. A count of 8 is
// encoded as 0, so addq.l #8,A0 is 0x5088, and less 0x08 the mask is 0x5080. Fixed operand bits
// stay in the mask with an eaField of 0, as in andi to CCR (0x023C) or addx with -(A0). Branches
// are written with .w so that the displacement goes into an extension word and the low byte stays
// zero. DBHS, DBLO, SHS and SLO use the cc and cs spellings, which name the same conditions.
const GasCase cases[] = {
    {"NOP", 0, SZ_WORD, "nop", 0},
    {"RTS", 0, SZ_WORD, "rts", 0},
    {"RTE", 0, SZ_WORD, "rte", 0},
    {"RTR", 0, SZ_WORD, "rtr", 0},
    {"RESET", 0, SZ_WORD, "reset", 0},
    {"TRAPV", 0, SZ_WORD, "trapv", 0},
    {"ILLEGAL", 0, SZ_WORD, "illegal", 0},
    {"STOP", 0, SZ_WORD, "stop #0", 0},
    {"TRAP", 0, SZ_WORD, "trap #0", 0},
    {"LINK", 0, SZ_WORD, "link %a0,#0", 0},
    {"UNLK", 0, SZ_WORD, "unlk %a0", 0},
    {"SWAP", 0, SZ_WORD, "swap %d0", 0},
    {"EXT", 0, SZ_WORD, "ext.w %d0", 0},
    {"EXT", 0, SZ_LONG, "ext.l %d0", 0},
    {"JMP", 0, SZ_WORD, "jmp (%a0)", 0x10},
    {"JSR", 0, SZ_WORD, "jsr (%a0)", 0x10},
    {"PEA", 0, SZ_LONG, "pea (%a0)", 0x10},
    {"LEA", 0, SZ_LONG, "lea (%a0),%a0", 0x10},
    {"CLR", 0, SZ_BYTE, "clr.b %d0", 0},
    {"CLR", 0, SZ_WORD, "clr.w %d0", 0},
    {"CLR", 0, SZ_LONG, "clr.l %d0", 0},
    {"NEG", 0, SZ_LONG, "neg.l %d0", 0},
    {"NEGX", 0, SZ_WORD, "negx.w %d0", 0},
    {"NOT", 0, SZ_BYTE, "not.b %d0", 0},
    {"TST", 0, SZ_LONG, "tst.l %d0", 0},
    {"NBCD", 0, SZ_BYTE, "nbcd %d0", 0},
    {"TAS", 0, SZ_BYTE, "tas %d0", 0},
    {"ADD", 0, SZ_WORD, "adda.w %d0,%a0", 0},
    {"ADD", 0, SZ_LONG, "adda.l %d0,%a0", 0},
    {"ADD", 1, SZ_BYTE, "addi.b #0,%d0", 0},
    {"ADD", 2, SZ_LONG, "addq.l #8,%a0", 0x08},
    {"ADD", 3, SZ_BYTE, "add.b %d0,%d0", 0},
    {"ADD", 3, SZ_WORD, "add.w %d0,%d0", 0},
    {"ADD", 3, SZ_LONG, "add.l %d0,%d0", 0},
    {"ADD", 5, SZ_WORD, "add.w %d0,(%a0)", 0x10},
    {"ADDA", 0, SZ_LONG, "adda.l %d0,%a0", 0},
    {"ADDI", 0, SZ_LONG, "addi.l #0,%d0", 0},
    {"ADDQ", 0, SZ_BYTE, "addq.b #8,%d0", 0},
    {"ADDX", 0, SZ_LONG, "addx.l %d0,%d0", 0},
    {"ADDX", 1, SZ_BYTE, "addx.b -(%a0),-(%a0)", 0},
    {"ABCD", 0, SZ_BYTE, "abcd %d0,%d0", 0},
    {"ABCD", 1, SZ_BYTE, "abcd -(%a0),-(%a0)", 0},
    {"SBCD", 0, SZ_BYTE, "sbcd %d0,%d0", 0},
    {"SBCD", 1, SZ_BYTE, "sbcd -(%a0),-(%a0)", 0},
    {"AND", 0, SZ_WORD, "and.w %d0,%d0", 0},
    {"AND", 1, SZ_LONG, "and.l %d0,(%a0)", 0x10},
    {"AND", 3, SZ_BYTE, "andi #0,%ccr", 0},
    {"AND", 4, SZ_WORD, "andi #0,%sr", 0},
    {"ANDI", 0, SZ_WORD, "andi.w #0,%d0", 0},
    {"OR", 0, SZ_BYTE, "or.b %d0,%d0", 0},
    {"OR", 1, SZ_WORD, "or.w %d0,(%a0)", 0x10},
    {"ORI", 0, SZ_LONG, "ori.l #0,%d0", 0},
    {"ORI", 1, SZ_BYTE, "ori #0,%ccr", 0},
    {"ORI", 2, SZ_WORD, "ori #0,%sr", 0},
    {"EOR", 0, SZ_BYTE, "eor.b %d0,%d0", 0},
    {"EORI", 0, SZ_WORD, "eori.w #0,%d0", 0},
    {"EORI", 1, SZ_BYTE, "eori #0,%ccr", 0},
    {"EORI", 2, SZ_WORD, "eori #0,%sr", 0},
    {"SUB", 0, SZ_LONG, "suba.l %d0,%a0", 0},
    {"SUB", 3, SZ_WORD, "sub.w %d0,%d0", 0},
    {"SUB", 5, SZ_BYTE, "sub.b %d0,(%a0)", 0x10},
    {"SUBI", 0, SZ_BYTE, "subi.b #0,%d0", 0},
    {"SUBQ", 0, SZ_WORD, "subq.w #8,%d0", 0},
    {"SUBQ", 1, SZ_LONG, "subq.l #8,%a0", 0x08},
    {"SUBX", 1, SZ_WORD, "subx.w -(%a0),-(%a0)", 0},
    {"CMP", 0, SZ_LONG, "cmp.l %d0,%d0", 0},
    {"CMP", 2, SZ_WORD, "cmpa.w %d0,%a0", 0},
    {"CMPI", 0, SZ_BYTE, "cmpi.b #0,%d0", 0},
    {"CMPM", 0, SZ_LONG, "cmpm.l (%a0)+,(%a0)+", 0},
    {"CHK", 0, SZ_WORD, "chk %d0,%d0", 0},
    {"DIVS", 0, SZ_WORD, "divs %d0,%d0", 0},
    {"DIVU", 0, SZ_WORD, "divu %d0,%d0", 0},
    {"MULS", 0, SZ_WORD, "muls %d0,%d0", 0},
    {"MULU", 0, SZ_WORD, "mulu %d0,%d0", 0},
    {"EXG", 0, SZ_LONG, "exg %d0,%d0", 0},
    {"EXG", 1, SZ_LONG, "exg %a0,%a0", 0},
    {"EXG", 2, SZ_LONG, "exg %d0,%a0", 0},
    {"MOVE", 0, SZ_BYTE, "move.b %d0,%d0", 0},
    {"MOVE", 0, SZ_WORD, "move.w %d0,%d0", 0},
    {"MOVE", 0, SZ_LONG, "move.l %d0,%d0", 0},
    {"MOVE", 3, SZ_WORD, "move %d0,%ccr", 0},
    {"MOVE", 4, SZ_WORD, "move %d0,%sr", 0},
    {"MOVE", 5, SZ_WORD, "move %sr,%d0", 0},
    {"MOVE", 6, SZ_LONG, "move %a0,%usp", 0},
    {"MOVE", 7, SZ_LONG, "move %usp,%a0", 0},
    {"MOVEA", 0, SZ_WORD, "movea.w %d0,%a0", 0x40},  // An destination: mode 1 in bits 8-6
    {"MOVEQ", 0, SZ_LONG, "moveq #0,%d0", 0},
    {"MOVEP", 0, SZ_WORD, "movep.w %d0,0(%a0)", 0},
    {"MOVEP", 0, SZ_LONG, "movep.l %d0,0(%a0)", 0},
    {"MOVEP", 1, SZ_WORD, "movep.w 0(%a0),%d0", 0},
    {"MOVEP", 1, SZ_LONG, "movep.l 0(%a0),%d0", 0},
    {"BTST", 0, SZ_BYTE, "btst %d0,(%a0)", 0x10},
    {"BTST", 1, SZ_LONG, "btst %d0,%d0", 0},
    {"BTST", 2, SZ_BYTE, "btst #0,(%a0)", 0x10},
    {"BTST", 3, SZ_LONG, "btst #0,%d0", 0},
    {"BCHG", 1, SZ_LONG, "bchg %d0,%d0", 0},
    {"BCHG", 3, SZ_LONG, "bchg #0,%d0", 0},
    {"BCLR", 1, SZ_LONG, "bclr %d0,%d0", 0},
    {"BCLR", 3, SZ_LONG, "bclr #0,%d0", 0},
    {"BSET", 1, SZ_LONG, "bset %d0,%d0", 0},
    {"BSET", 3, SZ_LONG, "bset #0,%d0", 0},
    {"ASL", 0, SZ_WORD, "asl (%a0)", 0x10},
    {"ASL", 1, SZ_BYTE, "asl.b %d0,%d0", 0},
    {"ASL", 2, SZ_LONG, "asl.l #8,%d0", 0},
    {"ASR", 0, SZ_WORD, "asr (%a0)", 0x10},
    {"ASR", 1, SZ_WORD, "asr.w %d0,%d0", 0},
    {"ASR", 2, SZ_BYTE, "asr.b #8,%d0", 0},
    {"LSL", 0, SZ_WORD, "lsl (%a0)", 0x10},
    {"LSL", 1, SZ_LONG, "lsl.l %d0,%d0", 0},
    {"LSL", 2, SZ_WORD, "lsl.w #8,%d0", 0},
    {"LSR", 0, SZ_WORD, "lsr (%a0)", 0x10},
    {"LSR", 1, SZ_BYTE, "lsr.b %d0,%d0", 0},
    {"LSR", 2, SZ_LONG, "lsr.l #8,%d0", 0},
    {"ROL", 0, SZ_WORD, "rol (%a0)", 0x10},
    {"ROL", 1, SZ_WORD, "rol.w %d0,%d0", 0},
    {"ROL", 2, SZ_BYTE, "rol.b #8,%d0", 0},
    {"ROR", 0, SZ_WORD, "ror (%a0)", 0x10},
    {"ROR", 1, SZ_LONG, "ror.l %d0,%d0", 0},
    {"ROR", 2, SZ_WORD, "ror.w #8,%d0", 0},
    {"ROXL", 0, SZ_WORD, "roxl (%a0)", 0x10},
    {"ROXL", 1, SZ_BYTE, "roxl.b %d0,%d0", 0},
    {"ROXL", 2, SZ_LONG, "roxl.l #8,%d0", 0},
    {"ROXR", 0, SZ_WORD, "roxr (%a0)", 0x10},
    {"ROXR", 1, SZ_WORD, "roxr.w %d0,%d0", 0},
    {"ROXR", 2, SZ_BYTE, "roxr.b #8,%d0", 0},
    {"BRA", 0, SZ_WORD, "bra.w 1f\n1:", 0},
    {"BSR", 0, SZ_WORD, "bsr.w 1f\n1:", 0},
    {"BHI", 0, SZ_WORD, "bhi.w 1f\n1:", 0},
    {"BLS", 0, SZ_WORD, "bls.w 1f\n1:", 0},
    {"BCC", 0, SZ_WORD, "bcc.w 1f\n1:", 0},
    {"BHS", 0, SZ_WORD, "bhs.w 1f\n1:", 0},
    {"BCS", 0, SZ_WORD, "bcs.w 1f\n1:", 0},
    {"BLO", 0, SZ_WORD, "blo.w 1f\n1:", 0},
    {"BNE", 0, SZ_WORD, "bne.w 1f\n1:", 0},
    {"BEQ", 0, SZ_WORD, "beq.w 1f\n1:", 0},
    {"BVC", 0, SZ_WORD, "bvc.w 1f\n1:", 0},
    {"BVS", 0, SZ_WORD, "bvs.w 1f\n1:", 0},
    {"BPL", 0, SZ_WORD, "bpl.w 1f\n1:", 0},
    {"BMI", 0, SZ_WORD, "bmi.w 1f\n1:", 0},
    {"BGE", 0, SZ_WORD, "bge.w 1f\n1:", 0},
    {"BLT", 0, SZ_WORD, "blt.w 1f\n1:", 0},
    {"BGT", 0, SZ_WORD, "bgt.w 1f\n1:", 0},
    {"BLE", 0, SZ_WORD, "ble.w 1f\n1:", 0},
    {"DBT", 0, SZ_WORD, "dbt %d0,1f\n1:", 0},
    {"DBF", 0, SZ_WORD, "dbf %d0,1f\n1:", 0},
    {"DBRA", 0, SZ_WORD, "dbra %d0,1f\n1:", 0},
    {"DBHI", 0, SZ_WORD, "dbhi %d0,1f\n1:", 0},
    {"DBLS", 0, SZ_WORD, "dbls %d0,1f\n1:", 0},
    {"DBCC", 0, SZ_WORD, "dbcc %d0,1f\n1:", 0},
    {"DBHS", 0, SZ_WORD, "dbcc %d0,1f\n1:", 0},
    {"DBCS", 0, SZ_WORD, "dbcs %d0,1f\n1:", 0},
    {"DBLO", 0, SZ_WORD, "dbcs %d0,1f\n1:", 0},
    {"DBNE", 0, SZ_WORD, "dbne %d0,1f\n1:", 0},
    {"DBEQ", 0, SZ_WORD, "dbeq %d0,1f\n1:", 0},
    {"DBVC", 0, SZ_WORD, "dbvc %d0,1f\n1:", 0},
    {"DBVS", 0, SZ_WORD, "dbvs %d0,1f\n1:", 0},
    {"DBPL", 0, SZ_WORD, "dbpl %d0,1f\n1:", 0},
    {"DBMI", 0, SZ_WORD, "dbmi %d0,1f\n1:", 0},
    {"DBGE", 0, SZ_WORD, "dbge %d0,1f\n1:", 0},
    {"DBLT", 0, SZ_WORD, "dblt %d0,1f\n1:", 0},
    {"DBGT", 0, SZ_WORD, "dbgt %d0,1f\n1:", 0},
    {"DBLE", 0, SZ_WORD, "dble %d0,1f\n1:", 0},
    {"ST", 0, SZ_BYTE, "st %d0", 0},
    {"SF", 0, SZ_BYTE, "sf %d0", 0},
    {"SHI", 0, SZ_BYTE, "shi %d0", 0},
    {"SLS", 0, SZ_BYTE, "sls %d0", 0},
    {"SCC", 0, SZ_BYTE, "scc %d0", 0},
    {"SHS", 0, SZ_BYTE, "scc %d0", 0},
    {"SCS", 0, SZ_BYTE, "scs %d0", 0},
    {"SLO", 0, SZ_BYTE, "scs %d0", 0},
    {"SNE", 0, SZ_BYTE, "sne %d0", 0},
    {"SEQ", 0, SZ_BYTE, "seq %d0", 0},
    {"SVC", 0, SZ_BYTE, "svc %d0", 0},
    {"SVS", 0, SZ_BYTE, "svs %d0", 0},
    {"SPL", 0, SZ_BYTE, "spl %d0", 0},
    {"SMI", 0, SZ_BYTE, "smi %d0", 0},
    {"SGE", 0, SZ_BYTE, "sge %d0", 0},
    {"SLT", 0, SZ_BYTE, "slt %d0", 0},
    {"SGT", 0, SZ_BYTE, "sgt %d0", 0},
    {"SLE", 0, SZ_BYTE, "sle %d0", 0},
    {"BFCHG", 0, SZ_WORD, "bfchg (%a0){#0:#0}", 0x10},
    {"BFCLR", 0, SZ_WORD, "bfclr (%a0){#0:#0}", 0x10},
    {"BFEXTS", 0, SZ_WORD, "bfexts (%a0){#0:#0},%d0", 0x10},
    {"BFEXTU", 0, SZ_WORD, "bfextu (%a0){#0:#0},%d0", 0x10},
    {"BFFFO", 0, SZ_WORD, "bfffo (%a0){#0:#0},%d0", 0x10},
    {"BFINS", 0, SZ_WORD, "bfins %d0,(%a0){#0:#0}", 0x10},
    {"BFSET", 0, SZ_WORD, "bfset (%a0){#0:#0}", 0x10},
    {"BFTST", 0, SZ_WORD, "bftst (%a0){#0:#0}", 0x10},
};

// Linear search with an exact, case-sensitive match. The result points into the table itself and
// is null for an unknown mnemonic, which the caller must check before it reads the flavors.
const instruction* row(const char* mnemonic) {
    for (int i = 0; i < tableSize; i++)
        if (std::strcmp(instTable[i].mnemonic, mnemonic) == 0)
            return &instTable[i];
    return nullptr;
}

// The first opcode word GNU as makes of source, or -1.
int gasFirstWord(const std::string& dir, const std::string& source, bool m68020) {
    // The names are fixed within dir, so each call replaces the files of the call before.
    std::string s = dir + "/t.s", o = dir + "/t.o", b = dir + "/t.bin";
    FILE* f = std::fopen(s.c_str(), "w");
    if (f == nullptr)
        return -1;
    // The added newline ends the last line, which matters for sources that finish with a bare "1:"
    // label.
    std::fprintf(f, "%s\n", source.c_str());
    // Closing flushes the text to disk; the assembler runs as another process and would otherwise
    // find the file empty or cut short.
    std::fclose(f);
    // The object file is turned into a raw binary so that its first two bytes are the instruction
    // itself and not an object header. The && keeps objcopy from running when the assembler
    // rejects the line.
    std::string cmd = std::string("m68k-linux-gnu-as ") + (m68020 ? "-m68020" : "-m68000") + " '" + s + "' -o '" + o +
                      "' && m68k-linux-gnu-objcopy -O binary '" + o + "' '" + b + "'";
    // A nonzero status of either tool ends the call here, so a t.bin left over from an earlier
    // case is never read as the result of this one.
    if (std::system(cmd.c_str()) != 0)
        return -1;
    f = std::fopen(b.c_str(), "rb");
    if (f == nullptr)
        return -1;
    // The 68000 stores words high byte first, so the order of these two reads matters: nop gives
    // 0x4E, then 0x71, which join to 0x4E71.
    int hi = std::fgetc(f);
    int lo = std::fgetc(f);
    std::fclose(f);
    // Output of fewer than two bytes counts as a failure. Real words lie in 0 to 0xFFFF, so -1
    // cannot be mistaken for one.
    if (hi == EOF || lo == EOF)
        return -1;
    return hi << 8 | lo;
}

}  // namespace

TEST(InstTableGas, MasksMatchGnuAs) {
    // The shell reports a missing program with a nonzero status; the redirection keeps its message
    // and the version text out of the test output.
    if (std::system("m68k-linux-gnu-as --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "m68k-linux-gnu-as not installed";
    // mkdtemp writes the generated name over the six X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char dirTemplate[] = "/tmp/asmgasXXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    std::string dir = dirTemplate;
    for (const GasCase& c : cases) {
        // Names the source line in each failure below, which the bare numbers would not reveal.
        SCOPED_TRACE(c.source);
        const instruction* r = row(c.mnemonic);
        // The ASSERT checks end the whole test, so later cases are not run; they guard the pointer
        // and the index used next. A plain mask mismatch is an EXPECT and lets the loop go on.
        ASSERT_NE(r, nullptr);
        ASSERT_LT(c.row, r->flavorCount);
        const flavor& f = r->flavorPtr[c.row];
        int mask = c.size == SZ_BYTE ? f.bytemask : c.size == SZ_LONG ? f.longmask : f.wordmask;
        // The bit field instructions came with the 68020 and are refused under -m68000. In this
        // table the prefix BF belongs to them alone; the other cases are assembled for the plain
        // 68000.
        int word = gasFirstWord(dir, c.source, std::strncmp(c.mnemonic, "BF", 2) == 0);
        // Has to come before the subtraction, which would turn the failure value -1 into a
        // misleading mismatch.
        ASSERT_GE(word, 0);
        // Example: jsr (A0) assembles to 0x4E90, and less 0x10 the expected mask is 0x4E80. The
        // streamed text repeats both numbers in hex, with the word still holding its operand bits.
        EXPECT_EQ(mask, word - c.eaField) << std::hex << mask << " vs " << word;
    }
    // rmdir removes only an empty directory, so the files have to go first.
    for (const char* n : {"t.s", "t.o", "t.bin"})
        std::remove((dir + "/" + n).c_str());
    rmdir(dir.c_str());
}
