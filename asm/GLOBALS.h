// Shared state and types of the two-pass assembler.
//
// The assembler is a set of plain functions over the globals below. Every
// value that stands for a 68000 value is 32 bits wide.
#ifndef ASM_GLOBALS_H
#define ASM_GLOBALS_H

#include <cstdint>
#include <cstdio>
#include <vector>

// ---------------------------------------------------------------------------
// Limits
// ---------------------------------------------------------------------------
constexpr int SIGCHARS = 33;      // significant characters of a name or label
constexpr int MAXLINE = 256;      // a source line buffer (255 characters of text)
constexpr int MAXTOKENS = 128;    // tokens of one line
constexpr int TOKENCHARS = 512;   // text store of those tokens
constexpr int MAXMACARGS = 36;    // macro argument slots (size letter, \1-\9, \A-\Z)
constexpr int MACARGLEN = 257;    // one macro argument (256 characters and the zero)

// ---------------------------------------------------------------------------
// Error and warning codes. A code's class is code & 0xF00: warnings 0x100,
// errors 0x200 to 0x400 in rising severity, 0x900 an internal exception.
// ---------------------------------------------------------------------------
constexpr int WARNING_CLASS = 0x100;
constexpr int ERROR_CLASS = 0x200;
constexpr int SEVERE_CLASS = 0x400;   // the line engine stops a line above this

constexpr int W_ASCII_TOO_LONG = 0x101;
constexpr int W_NUMBER_TOO_BIG = 0x102;
constexpr int W_INCOMPLETE = 0x103;
constexpr int W_FORCING_SHORT = 0x104;
constexpr int W_ODD_ADDRESS = 0x105;
constexpr int W_END_MISSING = 0x106;
constexpr int W_ADDRESS_MISSING = 0x107;
constexpr int W_THEN_EXPECTED = 0x108;
constexpr int W_DO_EXPECTED = 0x109;
constexpr int W_FORWARD_MACRO = 0x10A;

constexpr int E_INV_SIZE_CODE = 0x201;
constexpr int E_INV_QUICK_CONST = 0x202;
constexpr int E_INV_MOVEQ_CONST = 0x203;
constexpr int E_INV_VECTOR_NUM = 0x204;
constexpr int E_INV_BRANCH_DISP = 0x205;
constexpr int E_INV_DISP = 0x206;
constexpr int E_INV_ABS_ADDRESS = 0x207;
constexpr int E_INV_8_BIT_DATA = 0x208;
constexpr int E_INV_16_BIT_DATA = 0x209;
constexpr int E_NOT_REG_LIST = 0x20A;
constexpr int E_REG_LIST_SYMBOL = 0x20B;
constexpr int E_INV_SHIFT_COUNT = 0x20C;
constexpr int E_INV_OPERATOR = 0x20D;
constexpr int E_FAIL = 0x20E;          // message text put into buffer by FAIL

constexpr int E_UNDEFINED = 0x301;
constexpr int E_DIV_BY_ZERO = 0x302;
constexpr int E_MULTIPLE_DEFS = 0x303;
constexpr int E_REG_MULT_DEFS = 0x304;  // has no message of its own
constexpr int E_REG_LIST_UNDEF = 0x305;
constexpr int E_INV_FORWARD_REF = 0x306;
constexpr int E_INV_LENGTH = 0x307;

constexpr int E_SYNTAX = 0x401;
constexpr int E_INV_OPCODE = 0x402;
constexpr int E_INV_ADDR_MODE = 0x403;
constexpr int E_LABEL_REQUIRED = 0x404;
constexpr int E_NO_ENDM = 0x405;
constexpr int E_TOO_MANY_ARGS = 0x406;
constexpr int E_INVALID_ARG = 0x407;
constexpr int E_COMMA_EXPECTED = 0x408;
constexpr int E_PHASE_ERROR = 0x409;
constexpr int E_FILE_ERROR = 0x40A;
constexpr int E_MACRO_NEST = 0x40B;
constexpr int E_NO_IF = 0x40C;
constexpr int E_NO_WHILE = 0x40D;
constexpr int E_NO_REPEAT = 0x40E;
constexpr int E_NO_FOR = 0x40F;
constexpr int E_ENDI_EXPECTED = 0x410;
constexpr int E_ENDW_EXPECTED = 0x411;
constexpr int E_ENDF_EXPECTED = 0x412;
constexpr int E_REPEAT_EXPECTED = 0x413;
constexpr int E_LABEL_NOT_ALLOWED = 0x414;
constexpr int E_NO_DBLOOP = 0x415;
constexpr int E_DBLOOP_EXPECTED = 0x416;  // never raised
constexpr int E_BITFIELD = 0x417;
// Bounds of one assembly; each stops it (stopAssembly, ASSEMBLE.h).
constexpr int E_TOO_MANY_EXPANSIONS = 0x418;
constexpr int E_MACRO_BODIES_TOO_LARGE = 0x419;
constexpr int E_LISTING_TOO_LARGE = 0x41A;
constexpr int E_SREC_TOO_LARGE = 0x41B;
constexpr int E_TOO_MANY_LINES = 0x41C;
constexpr int E_LINE_TOO_LONG = 0x41D;     // a line is not assembled; the assembly goes on

constexpr int E_EXCEPTION = 0x999;     // message text put into buffer by the routine

// ---------------------------------------------------------------------------
// Addressing modes: an operand has exactly one bit; a flavor row accepts a set.
// ---------------------------------------------------------------------------
constexpr int DnDirect = 0x1;        // Dn
constexpr int AnDirect = 0x2;        // An
constexpr int AnInd = 0x4;           // (An)
constexpr int AnIndPost = 0x8;       // (An)+
constexpr int AnIndPre = 0x10;       // -(An)
constexpr int AnIndDisp = 0x20;      // d16(An)
constexpr int AnIndIndex = 0x40;     // d8(An,Xn)
constexpr int AbsShort = 0x80;       // absolute short
constexpr int AbsLong = 0x100;       // absolute long
constexpr int PCDisp = 0x200;        // d16(PC)
constexpr int PCIndex = 0x400;       // d8(PC,Xn)
constexpr int Immediate = 0x800;     // #
constexpr int SRDirect = 0x1000;     // SR
constexpr int CCRDirect = 0x2000;    // CCR
constexpr int USPDirect = 0x4000;    // USP
constexpr int SFCDirect = 0x8000;    // SFC
constexpr int DFCDirect = 0x10000;   // DFC
constexpr int VBRDirect = 0x20000;   // VBR

// Mode sets of the flavor rows.
constexpr int M_ALL = 0xFFF;          // Dn to #
constexpr int M_DATA = 0xFFD;         // all but An
constexpr int M_DATA_ALT = 0x1FD;     // data alterable
constexpr int M_MEM_ALT = 0x1FC;      // memory alterable
constexpr int M_MEMORY = 0xFFC;       // all but Dn and An
constexpr int M_CONTROL = 0x7E4;      // control modes
constexpr int M_ABSOLUTE = 0x180;     // branch and loop targets
constexpr int M_BITFIELD = 0x1E5;     // bit-field operand
constexpr int M_BITFIELD_PC = 0x7E5;  // bit-field operand or the two PC modes
constexpr int M_DN_AN = 0x3;          // Dn or An

// Size codes of a mnemonic's suffix, also the bits of a flavor's `sizes`.
constexpr int SZ_NONE = 0;
constexpr int SZ_BYTE = 1;    // .B
constexpr int SZ_WORD = 2;    // .W
constexpr int SZ_LONG = 4;    // .L
constexpr int SZ_SHORT = 8;   // .S

// ---------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------

// One parsed operand of a machine instruction.
struct opDescriptor {
    int32_t mode;    // exactly one addressing-mode bit
    int32_t data;    // immediate value, displacement, PC target or absolute address
    int32_t field;   // bit-field specification word (filled by fieldParse)
    char reg;        // register 0-7: Dn, An or the base register (SP is 7)
    char index;      // index register: 0-7 D0-D7, 8-15 A0-A7
    char size;       // index size 2/4; immediate 4 after .L, else 0
    bool backRef;    // the value is known now
    bool noDisp;     // (PC) or (PC,Xn) written without a displacement: it is 0 wherever the word lies
};

// Builder of a machine instruction: (opcode mask, size code, source, destination, line code).
typedef int (*builderFunc)(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
// Handler of a directive, structured keyword or macro call: (size code, label, operand text, line code).
typedef int (*handlerFunc)(int size, char* label, char* op, int* errorPtr);

// One operand form of a machine instruction.
struct flavor {
    int32_t source;      // modes accepted as first operand; 0 = no operands
    int32_t dest;        // modes accepted as second operand; 0 = none
    char sizes;          // size codes allowed; 0 = no suffix allowed
    builderFunc exec;    // the builder
    uint16_t bytemask;   // opcode word for .B or .S
    uint16_t wordmask;   // opcode word for .W or no suffix
    uint16_t longmask;   // opcode word for .L
};

// One row of the instruction table.
struct instruction {
    const char* mnemonic;      // upper-case operation word
    const flavor* flavorPtr;   // operand forms; null for directive rows
    char flavorCount;          // number of operand forms
    bool parseFlag;            // machine instruction: operands parsed, forms matched
    handlerFunc exec;          // handler of a row without parseFlag
};

// Symbol flags.
constexpr char SYM_PASS2 = 1;   // defined (met by a definition) in pass 2
constexpr char SYM_SET = 2;     // SET symbol, its value may change
constexpr char SYM_REG = 4;     // register-list symbol (REG)
constexpr char SYM_MACRO = 8;   // macro; value = body offset in the temporary file
constexpr char SYM_ALIGNED = 16;   // label alone on its line, moved in pass 1 to the even address of the code after it

// One symbol-table entry.
struct symbolEntry {
    int32_t value;               // address, constant, register mask or macro body offset
    symbolEntry* next;           // next entry of the same bucket, in byte order of name
    char flags;                  // SYM_* flags
    char name[SIGCHARS + 1];     // the name, at most 33 characters
};
typedef symbolEntry symbolDef;

// ---------------------------------------------------------------------------
// The instruction table (INSTTABL)
// ---------------------------------------------------------------------------
extern const instruction instTable[];   // every operation word, sorted by mnemonic
extern const int tableSize;             // rows of instTable (158)
extern const instruction asmMac;        // the pseudo row of a macro call

// ---------------------------------------------------------------------------
// Global state
// ---------------------------------------------------------------------------

// Option flags, set by the caller before each assembly; OPT may change them.
extern bool listFlag;    // write the listing file
extern bool objFlag;     // write the S-record file
extern bool CEXflag;     // list every DC/DCB constant on continuation lines
extern bool BITflag;     // accept the bit-field mnemonics
extern bool CREflag;     // append the symbol table to the listing
extern bool MEXflag;     // list macro expansions
extern bool SEXflag;     // list structured-statement expansions
extern bool WARflag;     // report warnings

extern int errorCount;     // errors counted in pass 2 of the last assembly
extern int warningCount;   // warnings counted in pass 2 of the last assembly

extern int32_t loc;              // location counter
extern int32_t locOffset;        // location counter saved while OFFSET is in force
extern int32_t sectionLoc[16];   // the sixteen section location counters
extern int sectI;                // the current section
extern bool offsetMode;          // OFFSET in force: nothing is output
extern bool showEqual;           // the listing's location field ends with "="

extern char pass;              // index of the running pass, 0 or 1
extern bool pass2;             // true during pass 2
extern bool endFlag;           // END has been assembled in this pass
extern int labelNum;           // unique-label counter of macro expansions
extern uint32_t startAddress;  // start address set by END

extern char buffer[256];   // text of the message printError sends
extern char numBuf[20];    // the listing's "Line %d " prefix

extern FILE* inFile;    // source, or the include file being read
extern FILE* listFile;  // listing file
extern FILE* objFile;   // S-record file
extern FILE* binFile;   // binary image file
extern FILE* tmpFile;   // temporary file of macro bodies

extern char line[MAXLINE];   // the source line just read
extern bool lineTooLong;     // that line lost code, not only blanks or comment, to its 255 characters
extern long sourceLinesRead; // lines read from the source and its INCLUDE files in this pass
extern int lineNum;          // number of the source line being assembled (from 1)
extern int lineNumL68;       // number of the next listing line (from 1)
extern char listData[49];    // location and code field of the listing line being built
extern char* listPtr;        // write position in listData's code field
extern bool continuation;    // the listing line being written is a continuation line

extern uint32_t stcLabelI;   // next generated IF label number
extern uint32_t stcLabelW;   // next generated WHILE label number
extern uint32_t stcLabelF;   // next generated FOR label number
extern uint32_t stcLabelR;   // next generated REPEAT label number
extern uint32_t stcLabelD;   // next generated DBLOOP label number
extern std::vector<uint32_t> stcStack;   // open structured statements' label numbers
extern std::vector<char> dbStack;        // register digit of each open DBLOOP

extern char empty[1];   // the empty string; absent tokens point to it

extern bool skipCond;    // inside a conditional block that is not assembled
extern int nestLevel;    // depth of conditional directives met since skipping began
extern bool printCond;   // this line is a conditional directive whose result is listed
extern bool skipList;    // this line is not to be listed

extern char* token[MAXTOKENS];    // tokens of an IFxx/ENDC/ENDM/MEXIT line: [0] label, [1] operation, operands
extern char tokens[TOKENCHARS];   // the text of those tokens

extern int macroNestLevel;           // macro expansions running (0 to 256)
extern bool endmFlag;                // ENDM (or MEXIT) ends the running expansion
extern int32_t macroFP;              // offset of the next macro body line in tmpFile
extern char (*arguments)[MACARGLEN]; // argument table of the innermost expansion, or null
extern char lineIdent[258];          // listing marker of expansion lines

// Runaway bound of the macro engine.
extern int macroExpansions;          // macro expansions begun in this pass

extern symbolEntry* htable[27];   // symbol buckets: A-Z, then everything else
extern bool symbolInit;           // the buckets have been emptied since the last clear

#endif
