// Driver helpers shared with the units that read source text themselves
// (INCLUDE, macro definitions) and with whoever locates the output files.
#ifndef ASM_ASSEMBLE_H
#define ASM_ASSEMBLE_H

#include <cstdio>
#include <string>

// Reads the next source line into buf like fgets, keeping at most size - 1
// characters. A line ends at LF, CR LF or CR alone, each stored as one LF,
// so that every line end counts one line, as an editor shows it. A longer
// line is read whole and kept cut; lineTooLong tells whether the cut took
// code, not only blanks or comment (continued: the line continues a macro
// call's arguments). Returns buf, or null at the end of the file.
char* readSourceLine(char* buf, int size, FILE* file, bool continued = false);

// Steps over a UTF-8 byte order mark at the start of a file just opened or
// rewound; any other first bytes stay to be read.
void skipByteOrderMark(FILE* file);

// Counts a line's final code in pass 2 (errors above 0x200, warnings from
// 0x101) and sends its message, to the listing too when it is written.
void reportLineCode(int code);

// The name of an output file of the source (ext ".L68" or ".S68"): the
// assembler writes it, the simulator loads it, the listing pane and the
// editor's file checks read it, all through this one routine. A file name
// ending in a dot and three characters (prog.X68) has them replaced by ext;
// any other (lab1.s, prog, my.prog) gets ext appended, so the output stays in
// the source's folder. A source that would be its own output (x.S68) gets
// ext appended too (x.S68.S68). Empty when the path names no file.
std::string outputName(const std::string& source, const char* ext);

// Stops the assembly where it is, at a bound on its size: the running pass,
// INCLUDE files and macro expansions end. The caller raises the code on its
// line; a bound met in pass 1 is reported in pass 2. A stopped assembly
// leaves no S-record file. The first code holds.
void stopAssembly(int code);
bool assemblyStopped();

#endif
