// Driver helpers shared with the units that read source text themselves
// (INCLUDE, macro definitions) and with whoever locates the output files.
#ifndef ASM_ASSEMBLE_H
#define ASM_ASSEMBLE_H

#include <cstdio>
#include <string>

// Reads the next piece of a source line (at most size - 1 characters) like
// fgets, but a CR LF line end becomes LF, so both line ends assemble alike.
// Returns buf, or null at the end of the file.
char* readSourceLine(char* buf, int size, FILE* file);

// Counts a line's final code in pass 2 (errors above 0x200, warnings from
// 0x101) and sends its message, to the listing too when it is written.
void reportLineCode(int code);

// The name of an output file beside the source: workName with its last four
// characters (the ".X68" extension) replaced by ext (".L68", ".S68"). A name
// whose file part does not end in a dot and three characters gets ext
// appended instead, so the output always stays in the source's folder.
std::string outputName(const std::string& workName, const char* ext);

// Stops the assembly where it is, at a bound on its size: the running pass,
// INCLUDE files and macro expansions end. The caller raises the code on its
// line; a bound met in pass 1 is reported in pass 2. A stopped assembly
// leaves no S-record file. The first code holds.
void stopAssembly(int code);
bool assemblyStopped();

#endif
