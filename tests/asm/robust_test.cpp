// Hostile sources for the assembler: lines that must be errors, damaged copies
// of a valid program, random operands on every mnemonic, random bytes, long
// lines and names, deep nesting and a long random file. The assembler must
// return, count an error where a line is not valid and write its listing; the
// sanitizer build reports any access outside a buffer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "SIMOPS2.h"
#include "asm_files.h"
#include "main.h"
#include "stdcrap.h"

namespace {

// Ends the test process when an assembly does not come back, or when it
// writes a file beyond any sane size: a hung or runaway assembly fails with a
// signal instead of holding the run or filling the disk. The bounds are generous.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit capped = saved_;
    capped.rlim_cur = std::min<rlim_t>(saved_.rlim_max, rlim_t{256} << 20);
    setrlimit(RLIMIT_FSIZE, &capped);
    alarm(seconds);
  }
  ~HangGuard() {
    alarm(0);
    setrlimit(RLIMIT_FSIZE, &saved_);
  }

 private:
  rlimit saved_{};
};

// One line of every machine instruction and directive form, each valid on its
// own after the labels, equates and macros of kPrelude.
const char *const kPrelude =
    "START    NOP\n"
    "HERE     DC.W    0\n"
    "COUNT    EQU     5\n"
    "VAR      SET     3\n"
    "ADDM     MACRO\n"
    "         ADD.\\0  \\1,\\2\n"
    "         ENDM\n"
    "LOOPM    MACRO\n"
    "\\@       DBRA    \\1,\\@\n"
    "         ENDM\n";

// The source line number of the first line after kPrelude.
int afterPrelude() {
  int n = 1;
  for (const char *p = kPrelude; *p; p++) n += *p == '\n';
  return n;
}

const std::vector<std::string> kValidLines = {
    "\tABCD\tD0,D1", "\tABCD\t-(A0),-(A1)", "\tADD.W\tD0,D1", "\tADD.L\t#5,D2",
    "\tADDA.L\tA0,A1", "\tADDI.B\t#1,D0", "\tADDQ.W\t#3,A0", "\tADDX.L\tD0,D1",
    "\tAND.W\t(A0)+,D3", "\tANDI.B\t#$F,CCR", "\tANDI.W\t#$2700,SR", "\tASL.W\t(A0)",
    "\tASL.L\t#3,D0", "\tASR.B\tD1,D2", "\tBCC\tSTART", "\tBCHG\t#3,D0",
    "\tBCLR\tD1,(A0)", "\tBSET\t#0,$1000", "\tBTST\tD0,D1", "\tBRA\tSTART",
    "\tBSR\tSTART", "\tBEQ.S\tSTART", "\tBNE.L\tSTART", "\tCHK.W\t(A0),D0",
    "\tCLR.L\t-(A7)", "\tCMP.W\tD0,D1", "\tCMPA.L\tA0,A1", "\tCMPI.W\t#5,(A0)",
    "\tCMPM.B\t(A0)+,(A1)+", "\tDBRA\tD0,START", "\tDBF\tD1,START", "\tDBNE\tD2,START",
    "\tDIVS.W\tD0,D1", "\tDIVU.W\t#3,D1", "\tEOR.L\tD0,D1", "\tEORI.W\t#1,D0",
    "\tEXG\tD0,A0", "\tEXT.W\tD0", "\tEXT.L\tD0", "\tILLEGAL",
    "\tJMP\t(A0)", "\tJSR\tSTART", "\tLEA\t8(A0),A1", "\tLEA\tSTART(PC),A2",
    "\tLINK\tA6,#-8", "\tLSL.W\t#1,D0", "\tLSR.L\tD0,D1", "\tMOVE.B\tD0,(A0)",
    "\tMOVE.W\t4(A0,D1.W),D2", "\tMOVE.L\t#$12345678,$2000", "\tMOVE.W\tSR,D0",
    "\tMOVE.W\tD0,CCR", "\tMOVE.W\tD0,SR", "\tMOVE.L\tUSP,A0", "\tMOVE.L\tA0,USP",
    "\tMOVEA.L\tD0,A0", "\tMOVEM.L\tD0-D7/A0-A6,-(A7)", "\tMOVEM.L\t(A7)+,D0-D3",
    "\tMOVEP.W\tD0,2(A0)", "\tMOVEQ\t#-1,D0", "\tMULS.W\tD0,D1", "\tMULU.W\t#7,D1",
    "\tNBCD\tD0", "\tNEG.B\tD0", "\tNEGX.L\t(A0)", "\tNOP", "\tNOT.W\tD0",
    "\tOR.B\t#1,D0", "\tORI.W\t#1,SR", "\tPEA\tSTART", "\tRESET", "\tROL.W\t#2,D0",
    "\tROR.L\tD0,D1", "\tROXL.B\t#1,D0", "\tROXR.W\t(A0)", "\tRTE", "\tRTR", "\tRTS",
    "\tSBCD\tD0,D1", "\tSCC\tD0", "\tSEQ\t(A0)", "\tST\tD0", "\tSF\tD0",
    "\tSTOP\t#$2000", "\tSUB.L\tD0,D1", "\tSUBA.W\tD0,A0", "\tSUBI.L\t#1,D0",
    "\tSUBQ.L\t#1,D0", "\tSUBX.W\t-(A0),-(A1)", "\tSWAP\tD0", "\tTAS\t(A0)",
    "\tTRAP\t#15", "\tTRAPV", "\tTST.L\tD0", "\tUNLK\tA6",
    "\tMOVE.L\t#COUNT*4+(VAR-1)/2,D0", "\tMOVE.W\tHERE,D1", "\tMOVE.B\t#'A',D2",
    "\tDC.B\t'text',0", "\tDC.W\t1,2,3", "\tDC.L\tSTART", "\tDS.B\t10", "\tDS.W\t2",
    "\tDCB.B\t4,0", "LABEL1\tNOP", "LABEL2:\tRTS", "* a comment line", "\t; another comment",
    "", "\tNOP\t; trailing comment", "\tADDM.L\tD0,D1", "\tADDM.W\t#1,(A0)", "\tLOOPM\tD3",
    "\tADDM.B\t<#1>,\n&\tD2", "\tADDM.L\t#'A',D1",
};

// Structured statements, valid as a whole.
const char *const kStructured =
    "\tIF.W\tD0 <EQ> #0 THEN\n\tNOP\n\tELSE\n\tNOP\n\tENDI\n"
    "\tIF.L\tD0 <GT> D1 AND D2 <NE> #5 THEN.S\n\tNOP\n\tENDI\n"
    "\tWHILE\tD0 <GT> #0 DO\n\tSUBQ\t#1,D0\n\tENDW\n"
    "\tREPEAT\n\tNOP\n\tUNTIL\tD0 <EQ> #0 DO\n"
    "\tFOR\tD1 = #1 TO #10 DO\n\tNOP\n\tENDF\n"
    "\tFOR.L\tD2 = D3 DOWNTO #0 BY #2 DO.S\n\tNOP\n\tENDF\n"
    "\tDBLOOP\tD3 = #9\n\tNOP\n\tUNLESS\n";

// Lines that are no valid statement, each with what makes it wrong.
const std::vector<std::string> kInvalidLines = {
    "\tFOOBAR\tD0",                     // unknown operation
    "\tMOVE.X\tD0,D1",                  // unknown size
    "\tMOVE.L\tD0",                     // missing operand
    "\tMOVE.L\tD0,D1,D2",               // one operand too many
    "\tMOVE.L\t(A0,D0",                 // unbalanced parenthesis
    "\tMOVE.L\tA0),D0",                 // stray parenthesis
    "\tMOVE.L\t((((A0,D1",              // several open
    "\tDC.B\t'abc",                     // unbalanced quote
    "\tMOVE.B\t#'ab,D0",                // unbalanced quote in an operand
    "\tMOVE.L\tD8,D0",                  // no such register
    "\tMOVE.L\tA9,D0",
    "\tADDQ.L\t#9,D0",                  // quick constant out of range
    "\tMOVEQ\t#300,D0",
    "\tTRAP\t#16",
    "\tBRA\tNOWHERE",                   // undefined symbol
    "\tMOVE.L\tD0,#5",                  // immediate destination
    "\tLEA\tD0,A0",                     // mode not allowed
    "\tMOVE.L\t#1/0,D0",                // division by zero
    "\tMOVE.L\t#5+,D0",                 // operator without operand
    "\tMOVE.L\t#(5,D0",
    "\tMOVE.L\t#()),D0",
    "START\tNOP",                       // defined twice
    "\tDC.W\t1,,2",
    "\tDS.B\t-1",
    "\tORG",
    "\tINCLUDE\tno_such_file.X68",
    "\tINCBIN\tno_such_file.bin",
    "\tMOVEM.L\tD0-Z9,-(A7)",
    "\tMOVEM.L\tD0-,-(A7)",
    "\tLINK\tA6",
    "\tEXG\tD0",
    "\tCMPM.B\tD0,D1",
    "\tABCD\tD0,(A1)",
    "\tADDM.L\tD0",                      // a macro line left without its operand
    "\tADDM\tA,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,1,2,3,4,5,6,7,8,9,0,1",
    std::string("\tMOVE.L\tD0,\0D1", 13),  // NUL in the operand field
    "\tMOVE.L\t\x80\xFF\xFE,D0",       // high-bit bytes
    "\t\x01\x02\x03",                  // control bytes
    "\t" + std::string(200, 'X') + "\tD0",  // a 200-character operation word
    "\tMOVE.L\t" + std::string(200, '(') + "1" + std::string(199, ')') + ",D0",
};

// Structured closers and loop ends without their opening statement.
const std::vector<std::string> kStrayStructured = {
    "\tELSE", "\tENDI", "\tENDW", "\tUNTIL\tD0 <EQ> #0 DO", "\tENDF", "\tUNLESS",
    "\tIF\t(A0) <EQ> (A1) THEN\n\tENDI", "\tIF.S\tD0 <EQ> D1 THEN\n\tENDI",
    "\tDBLOOP\tD8 = 5\n\tUNLESS",
};

// Numbers beyond 32 bits keep their low bits and warn.
const std::vector<std::string> kWarningLines = {
    "\tMOVE.L\t#99999999999999999999999,D0",
    "\tMOVE.L\t#$FFFFFFFFFFFFFFFFFF,D0",
    "\tMOVE.L\t#%111111111111111111111111111111111111111,D0",
    "\tMOVE.L\t#" + std::string(240, '9') + ",D0",
};

class AsmRobust : public ::testing::Test {
 public:
  std::mt19937 rng{0x5EED0002};
  std::filesystem::path folder = scratchFolder();
  std::filesystem::path source = folder / "prog.X68";

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  uint32_t below(uint32_t n) { return static_cast<uint32_t>(rng() % n); }

  Assembly run(const std::string &text, const AsmOptions &options = {}) {
    std::error_code ignored;
    std::filesystem::remove(folder / "prog.L68", ignored);
    writeWholeFile(source, text);
    HangGuard guard(60);
    return assemblePath(source, options);
  }

  std::string validProgram() const {
    std::string s = kPrelude;
    for (const std::string &l : kValidLines) s += l + "\n";
    return s + kStructured + "\tEND\tSTART\n";
  }

  // A random operand: every addressing mode, special registers, lists, labels
  // and expressions, with some junk.
  std::string operand() {
    static const char *const kSpecial[] = {"SR", "CCR", "USP", "SP", "PC"};
    static const char *const kNames[] = {"START", "HERE", "COUNT", "VAR", "UNDEFINED_NAME"};
    const std::string r = std::to_string(below(8));
    switch (below(20)) {
      case 0: return "D" + r;
      case 1: return "A" + r;
      case 2: return "(A" + r + ")";
      case 3: return "(A" + r + ")+";
      case 4: return "-(A" + r + ")";
      case 5: return std::to_string(static_cast<int>(below(70000)) - 35000) + "(A" + r + ")";
      case 6: return std::to_string(below(300)) + "(A" + r + ",D" + r + (below(2) ? ".L)" : ".W)");
      case 7: return "$" + std::to_string(below(100000)) + (below(2) ? ".W" : ".L");
      case 8: return "START(PC)";
      case 9: return "4(PC,A" + r + ")";
      case 10: return "#" + std::to_string(static_cast<int>(rng()));
      case 11: return "#" + std::to_string(below(10));
      case 12: return kSpecial[below(5)];
      case 13: return "D0-D" + r + "/A" + r;
      case 14: return kNames[below(5)];
      case 15: return "(COUNT*" + r + "+HERE)";
      case 16: return "'" + std::string(below(6), 'a') + "'";
      case 17: return "D" + r + "{" + r + ":" + r + "}";
      case 18: return "";
      default: return std::string(1 + below(3), "(),#$%'+-*/<>{}"[below(15)]);
    }
  }

  std::string randomInstructionLine() {
    static const char *const mnemonics[] = {
        "ABCD", "ADD", "ADDA", "ADDI", "ADDQ", "ADDX", "AND", "ANDI", "ASL", "ASR", "BCC",
        "BCHG", "BCLR", "BCS", "BEQ", "BFCHG", "BFCLR", "BFEXTS", "BFEXTU", "BFFFO", "BFINS",
        "BFSET", "BFTST", "BGE", "BGT", "BHI", "BLE", "BLS", "BLT", "BMI", "BNE", "BPL", "BRA",
        "BSET", "BSR", "BTST", "BVC", "BVS", "CHK", "CLR", "CMP", "CMPA", "CMPI", "CMPM",
        "DBCC", "DBRA", "DBF", "DC", "DCB", "DIVS", "DIVU", "DS", "EOR", "EORI", "EQU", "EXG",
        "EXT", "ILLEGAL", "JMP", "JSR", "LEA", "LINK", "LSL", "LSR", "MOVE", "MOVEA", "MOVEM",
        "MOVEP", "MOVEQ", "MULS", "MULU", "NBCD", "NEG", "NEGX", "NOP", "NOT", "OR", "ORG",
        "ORI", "PEA", "REG", "RESET", "ROL", "ROR", "ROXL", "ROXR", "RTE", "RTR", "RTS", "SBCD",
        "SCC", "SEQ", "SET", "SF", "ST", "STOP", "SUB", "SUBA", "SUBI", "SUBQ", "SUBX", "SWAP",
        "TAS", "TRAP", "TRAPV", "TST", "UNLK", "OPT", "FAIL", "SECTION", "OFFSET", "ADDM",
        "LOOPM", "IF", "ELSE", "ENDI", "WHILE", "ENDW", "REPEAT", "UNTIL", "FOR", "ENDF",
        "DBLOOP", "UNLESS", "MACRO", "ENDM", "MEXIT", "IFEQ", "IFNE", "ENDC", "IFC", "IFARG",
    };
    static const char *const sizes[] = {"", ".B", ".W", ".L", ".S", ".X", "."};
    std::string l = below(4) == 0 ? "L" + std::to_string(below(50)) : "";
    l += "\t";
    l += mnemonics[below(sizeof mnemonics / sizeof mnemonics[0])];
    l += sizes[below(7)];
    const uint32_t n = below(4);
    for (uint32_t i = 0; i < n; i++) l += (i == 0 ? "\t" : ",") + operand();
    return l;
  }

  // Damages a source: random bytes in, characters out, lines doubled or
  // dropped, quotes and parentheses added, line ends changed.
  std::string mutate(std::string s) {
    const uint32_t count = 1 + below(8);
    for (uint32_t k = 0; k < count && !s.empty(); k++) {
      const size_t at = below(static_cast<uint32_t>(s.size()));
      switch (below(9)) {
        case 0: s.insert(at, 1, static_cast<char>(rng())); break;  // any byte, NUL and high-bit too
        case 1: s.erase(at, 1 + below(4)); break;
        case 2: s.insert(at, 1, "'\"()<>{}\\"[below(9)]); break;
        case 3: {  // a line doubled
          const size_t b = s.rfind('\n', at), e = s.find('\n', at);
          const size_t from = b == std::string::npos ? 0 : b + 1;
          if (e != std::string::npos) s.insert(from, s.substr(from, e - from + 1));
          break;
        }
        case 4: s.replace(at, 1, "\r\n"); break;
        case 5: s.insert(at, std::string(1 + below(400), static_cast<char>('A' + below(26)))); break;
        case 6: s[at] = static_cast<char>(s[at] ^ (1 << below(8))); break;
        case 7: {  // a piece that means something to macros, strings or structures
          static const char *const pieces[] = {"\\", "\\@", "\\0", "\\Z", "<", ">", "&", ",\n&",
                                               "NARG", "''", "'", "\"", " AND ", " OR ", " THEN",
                                               " DO", "<EQ>", "{", "}", ":", ",", "#", "$", "%"};
          s.insert(at, pieces[below(sizeof pieces / sizeof pieces[0])]);
          break;
        }
        default: s.insert(at, "\n"); break;
      }
    }
    if (below(4) == 0 && !s.empty() && s.back() == '\n') s.pop_back();  // no final line end
    return s;
  }
};

// The corpus is valid as a whole, so that a damaged line is the only fault.
TEST_F(AsmRobust, CorpusAssemblesWithoutErrors) {
  const Assembly a = run(validProgram());
  EXPECT_EQ(a.errors, 0);
  for (const auto &m : a.messages) ADD_FAILURE() << "line " << m.first << ": " << m.second;
  EXPECT_FALSE(a.listing.empty());
  EXPECT_FALSE(a.srec.empty());
}

// Each invalid line between valid ones is counted as an error on its own line.
void expectErrorsOnTheirLines(AsmRobust &t, const std::vector<std::string> &lines);

TEST_F(AsmRobust, InvalidLinesAreCountedAsErrors) { expectErrorsOnTheirLines(*this, kInvalidLines); }

// Every line of the corpus with its operation word, size or operand field
// spoilt in a way no reading can accept.
TEST_F(AsmRobust, SpoiltCorpusLinesAreErrors) {
  std::vector<std::string> spoilt;
  for (const std::string &l : kValidLines) {
    if (l.size() < 2 || l[0] != '\t' || l.find(';') != std::string::npos) continue;
    const size_t opEnd = l.find('\t', 1);
    const std::string op = l.substr(1, opEnd == std::string::npos ? std::string::npos : opEnd - 1);
    const std::string rest = opEnd == std::string::npos ? "" : l.substr(opEnd);
    const std::string bare = op.substr(0, op.find('.'));
    spoilt.push_back("\t" + bare + "QZ" + rest);
    spoilt.push_back("\t" + bare + ".Q" + rest);
    // DC takes what follows its last item as comment; MOVEM is checked below.
    // A continued macro call reports its operands on the continuation line.
    if (!rest.empty() && bare != "DC" && bare != "MOVEM" && l.find('\n') == std::string::npos)
      spoilt.push_back(l + "(");
  }
  expectErrorsOnTheirLines(*this, spoilt);
}

// Text glued to a MOVEM's last operand, or a third operand.
TEST_F(AsmRobust, MovemWithTrailingTextIsAnError) {
  expectErrorsOnTheirLines(*this, {
                                      "\tMOVEM.L\tD0-D7/A0-A6,-(A7)(",
                                      "\tMOVEM.L\tD0,-(A7),D1",
                                      "\tMOVEM.L\t(A7)+,D0-D3,D5",
                                  });
}

TEST_F(AsmRobust, OversizedNumbersWarn) {
  for (const std::string &line : kWarningLines) {
    const Assembly a = run(std::string(kPrelude) + line + "\n\tEND\tSTART\n");
    EXPECT_GE(a.warnings + a.errors, 1) << "line: " << line;
    EXPECT_FALSE(a.listing.empty()) << line;
  }
}

TEST_F(AsmRobust, StructuredStatementsAssembleWithoutErrors) {
  std::string text = kPrelude;
  text += kStructured;
  const Assembly a = run(text + "\tEND\tSTART\n");
  EXPECT_EQ(a.errors, 0);
  for (const auto &m : a.messages) ADD_FAILURE() << "line " << m.first << ": " << m.second;
}

TEST_F(AsmRobust, StrayStructuredStatementsAreErrors) {
  expectErrorsOnTheirLines(*this, kStrayStructured);
}

void expectErrorsOnTheirLines(AsmRobust &t, const std::vector<std::string> &lines) {
  for (const std::string &bad : lines) {
    const Assembly a = t.run(std::string(kPrelude) + bad + "\n\tEND\tSTART\n");
    EXPECT_GE(a.errors, 1) << "line: " << bad;
    bool onItsLine = false;
    for (const auto &m : a.messages) onItsLine = onItsLine || m.first == afterPrelude();
    EXPECT_TRUE(onItsLine) << "no message on line " << afterPrelude() << " for: " << bad;
    EXPECT_FALSE(a.listing.empty()) << bad;
  }
}

// Whole files that are odd in themselves.
TEST_F(AsmRobust, OddFilesAssembleAndList) {
  const std::string self = source.string();
  const std::vector<std::string> files = {
      "",
      "\n",
      "\r\n\r\n",
      std::string(1, '\0'),
      std::string("\0\0\0\n\0", 5),
      "\tNOP",                                    // no final line end
      "\tNOP\r\n\tEND\tSTART",                    // CR LF, no final line end
      "\tNOP\r\r\r\n",
      std::string(5000, ' ') + "NOP\n",          // a long line read in pieces
      "* " + std::string(8000, 'c') + "\n",
      "\tDC.B\t'" + std::string(4000, 'q') + "'\n",
      std::string(3000, 'L') + "\tNOP\n",        // a very long label
      std::string(3000, 'L') + ":\n",
      "\tMOVE.L\t#" + std::string(3000, '9') + ",D0\n",
      "\tMOVE.L\t#" + std::string(120, '(') + "1" + std::string(120, ')') + ",D0\n",
      "\tDC.L\t" + std::string(127, '-') + "1\n",
      std::string(253, ',') + "\n",              // the most tokens a line can make
      std::string(127, 'A') + std::string(126, ',') + "\n",
      "\tDC.B\t" + [] { std::string s; for (int i = 0; i < 120; i++) s += "1,"; return s + "1"; }() + "\n",
      "\tINCLUDE\t" + self + "\n",                // a file that includes itself
      "M\tMACRO\n\tM\n\tENDM\n\tM\n",            // a macro that calls itself
      "M\tMACRO\n\tNOP\n",                        // a macro never closed
      "M\tMACRO\n\tDC.B\t\\1,\\2,\\9,\\A,\\Z\n\tENDM\n\tM\t" + std::string(250, 'x') + "\n",
      "\tIFEQ\t0\n\tNOP\n",                       // conditional never closed
      "\tENDC\n\tENDC\n",
      "\tOPT\tMEX,CEX,CRE,SEX,BIT,WAR,FRS,ZZZ\n",
      "\tFAIL\t" + std::string(245, 'f') + "\n",
      "\tFAIL\t'" + std::string(240, '%') + "'\n",
      "\tOPT\t" + std::string(240, ',') + "\n",
      "\tSECTION\t15\n\tSECTION\t16\n\tSECTION\t-1\n\tSECTION\t$80000000\n",
      "\tOFFSET\t$FFFFFFFF\nX\tDS.L\t1\n\tSECTION\t0\n",
      "\tINCBIN\t" + std::string(250, '/') + "\n",
      "\tINCLUDE\t\"" + std::string(240, 'a') + "\n",
      "\tORG\t$FFFFFFFF\n\tDC.L\t1,2,3\n",
      "\tORG\t$FFFFFE\n\tDS.L\t$7FFFFFFF\n\tNOP\n",
  };
  for (const std::string &text : files) {
    const Assembly a = run(text);
    EXPECT_FALSE(a.listing.empty()) << text.substr(0, 100);
  }
  // The same with every listing option, which takes other paths.
  AsmOptions all;
  all.cex = all.cre = all.mex = all.sex = all.bit = true;
  for (const std::string &text : files) {
    const Assembly a = run(text, all);
    EXPECT_FALSE(a.listing.empty()) << text.substr(0, 100);
  }
}

std::string repeated(const std::string &piece, int times) {
  std::string s;
  for (int i = 0; i < times; i++) s += piece;
  return s;
}

// Lines that the assembler makes itself (macro expansions, structured
// statements) grow past the length of a source line.
TEST_F(AsmRobust, GeneratedLinesLongerThanASourceLine) {
  const std::string arg(200, '1');
  const std::string longSum = repeated("1+", 60) + "1";
  const std::vector<std::string> files = {
      "M\tMACRO\n\tDC.B\t\\1,\\1,\\1,\\1,\\1\n\tENDM\n\tM\t" + arg + "\n",
      "M\tMACRO\n\tDC.B\t\\1\\2\\3\\4\\5\\6\\7\\8\\9\n\tENDM\n\tM\t" +
          repeated(std::string(26, '7') + ",", 8) + std::string(26, '7') + "\n",
      "M\tMACRO\n" + repeated("\\@", 120) + "\tNOP\n\tENDM\n\tM\n",
      "M\tMACRO\n\tDC.B\t" + repeated("NARG+", 50) + "0\n\tENDM\n\tM\t1,2,3,4,5,6,7,8,9,10,11\n",
      "M\tMACRO\n\tDC.B\t\\1\n\tENDM\n\tM\t1,\n" + repeated("&\t2,\n", 40) + "&\t3\n",
      "M\tMACRO\n\tNOP\n\tENDM\n\tM\t1,",               // continuation at the end of the file
      "M\tMACRO\n\tNOP\n\tENDM\n\tM\t1,\nno ampersand\n",
      "M\tMACRO\n\tDC.B\t'\\1'\n\tENDM\n\tM\t<" + std::string(240, 'x') + ">\n",
      "M\tMACRO\n\tDC.B\t\\q\\!\\\n\tENDM\n\tM\n",     // bad escapes, a trailing backslash
      "\tIF.L\t" + longSum + " <EQ> " + std::string(60, '2') + " THEN\n\tENDI\n",
      "\tIF\tD0 <EQ> D1 AND D2 <NE> D3 OR D4 <GT> D5 AND D6 <LT> D7 THEN.L\n\tENDI\n",
      "\tWHILE.L\t" + longSum + " <NE> " + longSum + " DO\n\tENDW\n",
      "\tFOR.L\t" + longSum + " = " + longSum + " TO " + std::string(30, '9') + " BY #2 DO\n\tENDF\n",
      "\tFOR\tD0 = #1 TO\n\tENDF\n",
      "\tFOR\n\tENDF\n",
      "\tDBLOOP\n\tUNLESS\n",
      "\tDBLOOP\t" + std::string(240, 'D') + " = 5\n\tUNLESS\n",
      "\tREPEAT\n\tUNTIL\t" + longSum + " <EQ> " + longSum + "\n",
      "\tIF\t" + repeated("<EQ> ", 48) + "\n",
      "\tIF\t<\n\tIF\t<>\n\tIF\t<EQ\n\tWHILE\t>\n",
  };
  for (const std::string &text : files) {
    AsmOptions o;
    o.mex = o.sex = true;
    const Assembly a = run(text + "\tEND\n", o);
    EXPECT_FALSE(a.listing.empty()) << text.substr(0, 100);
  }
}

// Statements and macros nested far deeper than any program needs, and
// closers without end.
TEST_F(AsmRobust, DeepNestingEnds) {
  const std::string self = source.string();
  const std::vector<std::string> files = {
      repeated("\tIF\tD0 <EQ> #0 THEN\n", 5000),
      repeated("\tENDI\n", 5000),
      repeated("\tWHILE\tD0 <EQ> #0 DO\n", 3000) + repeated("\tENDW\n", 3000),
      repeated("\tREPEAT\n", 5000),
      repeated("\tFOR\tD0 = #1 TO #2 DO\n", 2000) + repeated("\tENDF\n", 2001),
      repeated("\tDBLOOP\tD1 = #3\n", 3000) + repeated("\tUNLESS\n", 3001),
      repeated("\tIFEQ\t0\n", 3000) + repeated("\tENDC\n", 3001),
      "M\tMACRO\n\tIF\tD0 <EQ> #0 THEN\n\tM\n\tENDI\n\tENDM\n\tM\n",
      "M\tMACRO\n\tM\t\\1\\1\n\tENDM\n\tM\tab\n",    // arguments that double at each level
      "M\tMACRO\n\tINCLUDE\t'" + self + "'\n\tENDM\n\tM\n",
      "\tINCLUDE\t" + self + "\n\tIF\tD0 <EQ> #0 THEN\n",
  };
  for (const std::string &text : files) {
    const Assembly a = run(text + "\tEND\n");
    EXPECT_FALSE(a.listing.empty()) << text.substr(0, 100);
  }
}

// A source that includes its own listing while the listing is being written
// must end: the included file grows with every line read from it.
TEST_F(AsmRobust, IncludingTheListingBeingWrittenEnds) {
  const Assembly a = run(repeated("\tNOP\n", 600) + "\tINCLUDE\tprog.L68\n\tEND\n");
  EXPECT_FALSE(a.listing.empty());
  EXPECT_LT(a.listing.size(), 10u << 20);
}

// A file that includes itself several times: the depth limit alone leaves
// 3^16 includes to read.
TEST_F(AsmRobust, RepeatedSelfIncludeEnds) {
  const std::string inc = "\tINCLUDE\t" + source.string() + "\n";
  const Assembly a = run(inc + inc + inc);
  EXPECT_GE(a.errors, 1);
  EXPECT_LT(a.listing.size(), 10u << 20);
}

// Whatever an assembly without errors writes, the simulator loads: random
// selections of the corpus at locations across the memory.
TEST_F(AsmRobust, CleanAssembliesLoadInTheSimulator) {
  std::vector<unsigned char> mem(MEMSIZE, 0xFF);
  memory = mem.data();
  const char *const origins[] = {"$0", "$1000", "$FFFE", "$10000", "$123456", "$FF0000"};
  for (int i = 0; i < 24; i++) {
    std::string text = std::string("\tORG\t") + origins[i % 6] + "\n" + kPrelude;
    // Each line once (labels stay unique), short branches left out (their
    // target may end up too far).
    std::vector<std::string> lines = kValidLines;
    std::shuffle(lines.begin(), lines.end(), rng);
    for (size_t n = 0; n < 60; n++)
      if (lines[n].find(".S\t") == std::string::npos) text += lines[n] + "\n";
    if (i % 2) text += kStructured;
    const Assembly a = run(text + "\tEND\tSTART\n");
    ASSERT_EQ(a.errors, 0) << text << (a.messages.empty() ? "" : a.messages[0].second);
    const SRecordImage image = loadSRecords(a.srec);
    std::fill(mem.begin(), mem.end(), 0xFF);
    ErrorStream.Clear();
    PC = 0xFFFFFFFF;
    const std::string path = (folder / "prog.S68").string();
    EXPECT_EQ(loadSrec(path.c_str()), 0) << ErrorStream.str() << "\n" << a.srec;
    EXPECT_TRUE(image.ended);
    EXPECT_EQ(PC, image.start);
    EXPECT_TRUE(mem == image.memory);
  }
  memory = nullptr;
}

// A source path that names a folder or nothing fails the assembly with an
// error, never as a clean one.
TEST_F(AsmRobust, SourceThatIsNoFileFails) {
  std::filesystem::create_directory(folder / "dir.X68");
  for (const char *name : {"dir.X68", "missing.X68"}) {
    HangGuard guard(60);
    const Assembly a = assemblePath(folder / name);
    EXPECT_NE(a.result, 0) << name;
    EXPECT_GE(a.errors, 1) << name;
  }
}

// Every mnemonic with random operands and sizes.
TEST_F(AsmRobust, RandomOperandsOnEveryMnemonic) {
  for (int file = 0; file < 10; file++) {
    std::string text = kPrelude;
    for (int i = 0; i < 400; i++) text += randomInstructionLine() + "\n";
    text += "\tEND\tSTART\n";
    AsmOptions o;
    o.bit = file % 2 == 1;
    const Assembly a = run(text, o);
    EXPECT_FALSE(a.listing.empty());
  }
}

// Damaged copies of the valid program.
TEST_F(AsmRobust, MutatedSourcesAssembleAndList) {
  const std::string valid = validProgram();
  for (int i = 0; i < 300; i++) {
    const Assembly a = run(mutate(valid));
    EXPECT_FALSE(a.listing.empty());
    if (HasFailure()) return;
  }
}

// A long random source finishes.
TEST_F(AsmRobust, TwentyThousandRandomLinesFinish) {
  std::string text = kPrelude;
  for (int i = 0; i < 20000; i++) {
    switch (below(5)) {
      case 4: text += kStructured; break;
      case 0: text += kValidLines[below(static_cast<uint32_t>(kValidLines.size()))]; break;
      case 1: text += kInvalidLines[below(static_cast<uint32_t>(kInvalidLines.size()))]; break;
      case 2: text += randomInstructionLine(); break;
      default: {
        std::string junk(below(80), '\0');
        for (char &c : junk) c = static_cast<char>(rng());
        for (char &c : junk)
          if (c == '\n') c = ' ';
        text += junk;
      }
    }
    text += "\n";
  }
  const Assembly a = run(text);
  EXPECT_GE(a.errors, 1);
  EXPECT_FALSE(a.listing.empty());
}

// As many distinct names as lines, long enough to share their significant
// characters, with the symbol table listed.
TEST_F(AsmRobust, TwentyThousandLabelsFinish) {
  std::string text;
  for (int i = 0; i < 20000; i++)
    text += (i % 2 ? std::string(40, 'N') : "L") + std::to_string(i) + "\tDC.W\tL" + std::to_string(i / 2 * 2) + "\n";
  AsmOptions o;
  o.cre = true;
  const Assembly a = run(text + "\tEND\n", o);
  EXPECT_FALSE(a.listing.empty());
}

}  // namespace
