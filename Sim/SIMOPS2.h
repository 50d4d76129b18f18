// The simulated program's files and the S-record loader.
#ifndef SIM_SIMOPS2_H
#define SIM_SIMOPS2_H

#include <cstdint>
#include <cstdio>

// One open-file slot of the simulated program.
struct FileStruct {
  FILE *fp;        // host file, null when the slot is free
  char name[256];  // name the slot was opened with
  bool wrote;      // the last access was a write (a read or write switch needs a seek)
};

constexpr int MAX_FILES = 8;
extern FileStruct files[MAX_FILES];  // open-file table; a file id is a slot index

// Result codes of the file services (the low word of D0 for TRAP #15).
enum { FILE_OK = 0, FILE_EOF = 1, FILE_ERROR = 2, FILE_READ_ONLY = 3 };

// Each sets *result (and an open sets *fn, -1 on failure); none writes messages.
void closeFiles(int16_t *result);
void openFile(int32_t *fn, const char *fname, int16_t *result);
void newFile(int32_t *fn, const char *fname, int16_t *result);
void readFile(int32_t fn, char *buf, uint32_t *size, int16_t *result);
void writeFile(int32_t fn, const char *buf, uint32_t size, int16_t *result);
void positionFile(int32_t fn, int32_t offset, int16_t *result);
void closeFile(int32_t fn, int16_t *result);
void deleteFile(const char *fname, int16_t *result);
// Frees every slot, closing what is still open; for the reset.
void releaseFiles();

// Longest S-record line the loader takes, line end included.
constexpr int SREC_LINE = 80;
extern char srecLine[SREC_LINE + 2];  // the loader's line buffer, emptied by the reset

// Loads an S-record file into memory and takes PC from its end record. The
// report goes into ErrorStream. 0 when the file was read to its end record,
// EXEC_FAILURE otherwise.
int loadSrec(const char *name);

#endif
