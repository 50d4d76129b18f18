// Binary image writer: the assembled code as big-endian sections, each a
// header of start address and byte count followed by its bytes. The file goes
// through binFile (GLOBALS.h). Nothing in the assembly driver calls it yet.
#ifndef ASM_BINFILE_H
#define ASM_BINFILE_H

// Creates the image; 0, or 1 when the file cannot be created.
int initBin(char* name);
// Adds a unit of size bytes (1, 2 or 4) at newAddr; nothing while OFFSET is in
// force. 0, or 1 after a failure.
int outputBin(int newAddr, int data, int size);
// Writes size bytes of data, most significant first, after a zero pad when the
// file position is odd.
void writeBigEndian(int data, int size);
// Pads to an even length, fills in the last section's count, closes. 0 or 1.
int finishBin();

#endif
