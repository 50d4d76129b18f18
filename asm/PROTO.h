// Routines of the assembler, by unit.
//
// Parsing routines take the current text position and the line's code
// (errorPtr) and return the position after what they consumed. Codes are
// raised with raiseError, never lowered.
#ifndef ASM_PROTO_H
#define ASM_PROTO_H

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "GLOBALS.h"

// ---- ASSEMBLE: driver and line engine -------------------------------------
int assembleFile(char* fileName, char* tempName, std::string workName);
int processFile();
int assemble(char* line, int* errorPtr);
int createCode(char* capLine, int* errorPtr);
int pickMask(int size, const flavor* flavorPtr, int* errorPtr);
// Raises an odd location to the next even address before code or word and
// long data; labels that stood alone on the lines just before (blank and
// comment lines between) move with it, as a label on the line itself does.
// True when the location moved.
bool alignLocation();
// Defines the label of a macro call (none when empty). The expansion's first
// line of code moves it, and the labels left alone on the lines just before
// the call, as the call's own line would.
void defineCallLabel(const char* label, int* errorPtr);
char* fieldParse(char* p, opDescriptor* d, int* errorPtr);
// Splits instr at the delimiters (parenthesised text stays whole) into
// tokens: [0] the label, [1] the operation word and so on, absent ones
// empty; returns the number of tokens made.
int tokenize(char* instr, const char* delim, char** token, char* tokens);
int strcap(char* d, const char* s);
// Copies a line into a MAXLINE buffer, cut to fit.
void copyLine(char* to, const char* from);
char* skipSpace(char* p);

// ---- BUILD: instruction builders (mask, size, source, dest, errorPtr) ------
int zeroOp(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int oneOp(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int arithReg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int arithAddr(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int move(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int moveReg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int immedInst(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int quickMath(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int moveq(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int immedToCCR(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int immedWord(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int link(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int trap(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int branch(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int dbcc(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int scc(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int shiftReg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int exg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int twoReg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int oneReg(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int moveUSP(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int movep(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int staticBit(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);
int bitField(int mask, int size, opDescriptor* source, opDescriptor* dest, int* errorPtr);

// ---- CODEGEN: code emission and extension words ---------------------------
int output(int32_t data, int size);
int effAddr(opDescriptor* operand);
int extWords(opDescriptor* op, int size, int* errorPtr);

// ---- DIRECTIV: directive handlers (size, label, op, errorPtr) --------------
int org(int size, char* label, char* op, int* errorPtr);
int section(int size, char* label, char* op, int* errorPtr);
int offset(int size, char* label, char* op, int* errorPtr);
int funct_end(int size, char* label, char* op, int* errorPtr);
int equ(int size, char* label, char* op, int* errorPtr);
int set(int size, char* label, char* op, int* errorPtr);
int dc(int size, char* label, char* op, int* errorPtr);
int dcb(int size, char* label, char* op, int* errorPtr);
int ds(int size, char* label, char* op, int* errorPtr);
int opt(int size, char* label, char* op, int* errorPtr);
int include(int size, char* label, char* op, int* errorPtr);
int incbin(int size, char* label, char* op, int* errorPtr);
int failError(int size, char* label, char* op, int* errorPtr);

// ---- ERROR: codes and messages --------------------------------------------
// Raises code on the line by the class rule: only a higher class replaces.
void raiseError(int* errorPtr, int code);
// The message text of a code, or null for 0x20E, 0x999 and codes without one.
const char* errorMessage(int code);
int printError(FILE* outFile, int errorCode, int lineNum);
// An exception caught in `routine`: puts its message into buffer and raises
// 0x999 on the line.
void exceptionOnLine(const char* routine, int* errorPtr);
// An exception caught in `routine` outside any line: puts its message into
// buffer, counts it as an error and sends it at once with line number 0.
void exceptionReport(const char* routine);
// Where printError's messages go: (source line number, message text with its
// newline). Tests record them; the GUI connects its message list.
typedef std::function<void(int lineNum, const std::string& text)> AsmMessageSink;
void setAsmMessageSink(AsmMessageSink sink);
// Starts the count of messages handed to the sink anew (each assembly does):
// after 1,000 the sink gets one that says the rest are not shown.
void resetSentMessages();
// The message list's entry for a message: "Line " N ": " and the text less
// its last character.
std::string formatAsmMessage(int lineNum, const std::string& text);

// ---- EVAL: expressions ----------------------------------------------------
char* eval(char* p, int32_t* valuePtr, bool* refPtr, int* errorPtr);
char* evalNumber(char* p, int32_t* numberPtr, bool* refPtr, int* errorPtr);
int precedence(char op);
int doOp(int32_t val1, int32_t val2, char op, int32_t* result);

// ---- INSTLOOK: instruction look-up ----------------------------------------
char* instLookup(char* p, const instruction** instPtrPtr, char* sizePtr, int* errorPtr);

// ---- LISTING: listing file ------------------------------------------------
// Every byte of the listing goes out through these two: 0, or 1 when the
// file is not open or the write fails.
int listWrite(const char* text, size_t length);
int listText(const char* text);
int initList(char* name);
int listLoc();
int listObj(int32_t data, int size);
int listCond(bool cond);
int listLine(const char* text, const char* lineIdent);
int finishList();

// ---- MACRO ----------------------------------------------------------------
int macro(int size, char* label, char* op, int* errorPtr);
int asmMacro(int size, char* label, char* arg, int* errorPtr);

// ---- MOVEM: MOVEM and register lists --------------------------------------
char* evalList(char* p, unsigned short* listPtr, int* errorPtr);
int movem(int size, char* label, char* op, int* errorPtr);
int reg(int size, char* label, char* op, int* errorPtr);

// ---- OBJECT: S-record file ------------------------------------------------
int initObj(char* name);
int outputObj(int32_t newAddr, int32_t data, int size);
int checkValue(int32_t data);
int writeObj();
int finishObj();

// ---- OPPARSE: operands ----------------------------------------------------
char* opParse(char* p, opDescriptor* d, int* errorPtr);

// ---- STRUCTURED: structured statements ------------------------------------
int asmStructure(int size, char* label, char* arg, int* errorPtr);
void outCmpBcc(char** token, char* last, std::string label, int& error);
std::string getBcc(std::string cc, int mode, int or1);
void assembleStc(const char* line);

// ---- SYMBOL: symbol table -------------------------------------------------
int hash(const char* symbol);
symbolEntry* lookup(const char* sym, int create, int* errorPtr);
symbolEntry* define(const char* sym, int32_t value, bool pass2, bool check, int* errorPtr);
void clearSymbols();
int optCRE();

#endif
