// Definitions of the assembler's global state (declared in GLOBALS.h).
#include "GLOBALS.h"

bool listFlag = false;
bool objFlag = false;
bool CEXflag = false;
bool BITflag = false;
bool CREflag = false;
bool MEXflag = false;
bool SEXflag = false;
bool WARflag = false;

int errorCount = 0;
int warningCount = 0;

int32_t loc = 0;
int32_t locOffset = 0;
int32_t sectionLoc[16] = {};
int sectI = 0;
bool offsetMode = false;
bool showEqual = false;

char pass = 0;
bool pass2 = false;
bool endFlag = false;
int labelNum = 0;
uint32_t startAddress = 0;

char buffer[256] = "";
// The longest prefix, "Line " with a sign, ten digits, a blank and the zero, takes 18 bytes for a
// 32-bit number.
char numBuf[20] = "";

FILE* inFile = nullptr;
FILE* listFile = nullptr;
FILE* objFile = nullptr;
FILE* binFile = nullptr;
FILE* tmpFile = nullptr;

char line[MAXLINE] = "";
bool lineTooLong = false;
long sourceLinesRead = 0;
int lineNum = 0;
int lineNumL68 = 0;
char listData[49] = "";
char* listPtr = listData;
bool continuation = false;

// The five counters start 0x10000000 apart, so numbers of different statement kinds stay distinct
// in stcStack until one counter has run through its range.
uint32_t stcLabelI = 0;
uint32_t stcLabelW = 0x10000000;
uint32_t stcLabelF = 0x20000000;
uint32_t stcLabelR = 0x30000000;
uint32_t stcLabelD = 0x40000000;
std::vector<uint32_t> stcStack;
std::vector<char> dbStack;

// Absent tokens share this one byte, so a character written through one of them would show in the
// others.
char empty[1] = "";

bool skipCond = false;
int nestLevel = 0;
bool printCond = false;
bool skipList = false;

char* token[MAXTOKENS] = {};
char tokens[TOKENCHARS] = "";

int macroNestLevel = 0;
bool endmFlag = false;
int32_t macroFP = 0;
// Points to whole rows: arguments[2] starts 514 bytes after arguments[0].
char (*arguments)[MACARGLEN] = nullptr;
char lineIdent[258] = "";

int macroExpansions = 0;

symbolEntry* htable[27] = {};
bool symbolInit = false;
