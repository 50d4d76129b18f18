// The simulated program's files and the S-record loader.
#include "SIMOPS2.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <string>

#include "RUN.h"
#include "main.h"
#include "stdcrap.h"

FileStruct files[MAX_FILES];
char srecLine[SREC_LINE + 2];

// ---------------------------------------------------------------- files

namespace {

FileStruct *slot_of(int32_t fn) {
  const uint32_t id = static_cast<uint32_t>(fn);
  if (id >= MAX_FILES || !files[id].fp) return nullptr;
  return &files[id];
}

int free_slot() {
  for (int i = 0; i < MAX_FILES; i++)
    if (!files[i].fp) return i;
  return -1;
}

void take_slot(int i, FILE *fp, const char *fname) {
  files[i].fp = fp;
  files[i].wrote = false;
  std::snprintf(files[i].name, sizeof files[i].name, "%s", fname);
}

// Only regular files, or for a new file a name that does not exist yet: a
// pipe or a device could block the simulator for good, or never end.
bool openable(const char *fname, bool may_create) {
  struct stat st;
  if (stat(fname, &st) != 0) return may_create;
  return S_ISREG(st.st_mode);
}

// A stdio stream must be repositioned when it turns from reading to writing
// or back; without it the data read or written is undefined.
void switch_direction(FileStruct *f, bool writing) {
  if (f->wrote != writing) {
    std::fseek(f->fp, 0, SEEK_CUR);
    f->wrote = writing;
  }
}

}  // namespace

void closeFiles(int16_t *result) {
  *result = FILE_OK;
  for (FileStruct &f : files) {
    if (!f.fp) continue;
    if (std::fclose(f.fp) != 0) *result = FILE_ERROR;
    f.fp = nullptr;
  }
}

void releaseFiles() {
  int16_t ignored;
  closeFiles(&ignored);
}

void openFile(int32_t *fn, const char *fname, int16_t *result) {
  *result = FILE_ERROR;
  *fn = -1;
  const int i = free_slot();
  if (i < 0 || !openable(fname, false)) return;
  if (FILE *fp = std::fopen(fname, "r+b")) {
    take_slot(i, fp, fname);
    *fn = i;
    *result = FILE_OK;
  } else if ((fp = std::fopen(fname, "rb"))) {
    take_slot(i, fp, fname);
    *fn = i;
    *result = FILE_READ_ONLY;
  }
}

void newFile(int32_t *fn, const char *fname, int16_t *result) {
  *result = FILE_ERROR;
  *fn = -1;
  const int i = free_slot();
  if (i < 0 || !openable(fname, true)) return;
  if (FILE *fp = std::fopen(fname, "w+b")) {
    take_slot(i, fp, fname);
    *fn = i;
    *result = FILE_OK;
  }
}

void readFile(int32_t fn, char *buf, uint32_t *size, int16_t *result) {
  *result = FILE_ERROR;
  FileStruct *f = slot_of(fn);
  if (!f) return;
  switch_direction(f, false);
  const size_t n = std::fread(buf, 1, *size, f->fp);
  if (n > 0) {
    *size = static_cast<uint32_t>(n);
    *result = FILE_OK;
  } else if (std::feof(f->fp)) {
    *result = FILE_EOF;
  }
}

void writeFile(int32_t fn, const char *buf, uint32_t size, int16_t *result) {
  *result = FILE_ERROR;
  FileStruct *f = slot_of(fn);
  if (!f) return;
  switch_direction(f, true);
  // One block: a size of 0 writes no block and so is an error.
  if (std::fwrite(buf, size, 1, f->fp) == 1) *result = FILE_OK;
}

void positionFile(int32_t fn, int32_t offset, int16_t *result) {
  *result = FILE_ERROR;
  FileStruct *f = slot_of(fn);
  if (!f || offset < 0) return;
  if (std::fseek(f->fp, offset, SEEK_SET) == 0) *result = FILE_OK;
}

void closeFile(int32_t fn, int16_t *result) {
  *result = FILE_ERROR;
  FileStruct *f = slot_of(fn);
  if (!f) return;
  if (std::fclose(f->fp) == 0) *result = FILE_OK;
  f->fp = nullptr;
}

void deleteFile(const char *fname, int16_t *result) {
  *result = std::remove(fname) == 0 ? FILE_OK : FILE_ERROR;
}

// ---------------------------------------------------------------- S-record loader

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Digits of the address field by record kind; 0 for a kind the loader refuses.
int address_digits(char kind) {
  switch (kind) {
    case '0': case '1': case '5': case '9': return 4;
    case '2': case '8': return 6;
    case '3': case '7': return 8;
    default: return 0;
  }
}

// A record split into its fields, with its count and checksum verified.
struct Record {
  char kind = 0;
  uint32_t address = 0;
  unsigned char data[SREC_LINE / 2];
  int length = 0;  // data bytes
};

bool parse_record(const char *text, Record *rec) {
  if (text[0] != 'S') return false;
  rec->kind = text[1];
  const int addr_digits = address_digits(rec->kind);
  if (addr_digits == 0) return false;
  const char *hex = text + 2;
  const size_t digits = std::strlen(hex);
  if (digits % 2 != 0 || digits < static_cast<size_t>(2 + addr_digits + 2)) return false;
  unsigned char bytes[SREC_LINE / 2];
  const int n = static_cast<int>(digits / 2);
  unsigned sum = 0;
  for (int i = 0; i < n; i++) {
    const int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
    if (i < n - 1) sum += bytes[i];
  }
  // The count covers address, data and checksum; the checksum is the ones'
  // complement of the sum of everything before it.
  if (bytes[0] != n - 1) return false;
  if (static_cast<unsigned char>(~sum) != bytes[n - 1]) return false;
  const int addr_bytes = addr_digits / 2;
  rec->address = 0;
  for (int i = 1; i <= addr_bytes; i++) rec->address = (rec->address << 8) | bytes[i];
  rec->length = n - 2 - addr_bytes;
  std::memcpy(rec->data, bytes + 1 + addr_bytes, static_cast<size_t>(rec->length));
  return true;
}

void invalid_data(int n, const std::string &as_read) {
  ErrorStream << "Invalid data on line " << n << " of .S68 file..." << n << ": " << as_read
              << "Remainder of load stopped...";
}

enum class Outcome { MORE, END, INVALID };

// Acts on one line (line end removed); stores data bytes and sets PC.
Outcome load_line(int n, const Record &rec, const std::string &as_read) {
  switch (rec.kind) {
    case '0': {
      std::string header = "S0 = ";
      for (int i = 0; i < rec.length; i++) {
        const unsigned char c = rec.data[i];
        header += (c >= 0x20 && c <= 0x7E) ? static_cast<char>(c) : '.';
      }
      ErrorStream << header << " ";
      return Outcome::MORE;
    }
    case '1': case '2': case '3': {
      uint64_t addr = rec.address;  // 64 bits: an S3 address near 2^32 must not wrap to 0
      for (int i = 0; i < rec.length; i++, addr++) {
        if (addr >= MEMSIZE) {
          ErrorStream << "Invalid Address on line " << n << "...";
          invalid_data(n, as_read);
          return Outcome::INVALID;
        }
        memory[addr] = rec.data[i];
      }
      return Outcome::MORE;
    }
    case '5':
      return Outcome::MORE;
    default:  // 7, 8, 9
      PC = rec.address;
      return Outcome::END;
  }
}

// Reads one line into srecLine; false at the end of the file. *too_long is set
// when the line did not fit: the load stops there, so the rest of it is never
// read (a file without line ends may be of any size); *has_nul when the line
// holds a NUL byte, which would hide whatever follows it.
bool read_line(FILE *f, bool *too_long, bool *had_end, bool *has_nul) {
  *too_long = *had_end = *has_nul = false;
  size_t len = 0;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    if (len == sizeof srecLine - 1) {
      *too_long = true;
      break;
    }
    if (c == 0) *has_nul = true;
    srecLine[len++] = static_cast<char>(c);
    if (c == '\n') {
      *had_end = true;
      break;
    }
  }
  srecLine[len] = 0;
  return len > 0 || *too_long;
}

}  // namespace

namespace {

// Opens a regular file for reading, or nothing: a FIFO would block the open
// and a device or a folder never gives S-records (/dev/zero never ends).
FILE *open_regular(const char *name) {
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  FILE *f = fdopen(fd, "r");
  if (!f) close(fd);
  return f;
}

}  // namespace

int loadSrec(const char *name) {
  FILE *f = open_regular(name);
  if (!f) {
    ErrorStream << "Error: cannot open file " << name;
    return EXEC_FAILURE;
  }
  int result = EXEC_FAILURE;
  try {
    if (!memory) throw std::exception();
    int n = 0;
    bool too_long = false, had_end = false, has_nul = false;
    Outcome outcome = Outcome::MORE;
    while (outcome == Outcome::MORE && read_line(f, &too_long, &had_end, &has_nul)) {
      n++;
      std::string text = srecLine;
      // Line ends of either kind, and trailing blanks an editor may leave.
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                               text.back() == '\t'))
        text.pop_back();
      const std::string as_read = had_end ? text + "\n" : text;
      if (text.size() > SREC_LINE - 1) too_long = true;
      if (text.empty() && !too_long && !has_nul) continue;  // a blank line changes nothing
      Record rec;
      if (too_long || has_nul || !parse_record(text.c_str(), &rec)) {
        invalid_data(n, as_read);
        outcome = Outcome::INVALID;
        break;
      }
      outcome = load_line(n, rec, as_read);
    }
    if (outcome == Outcome::END) {
      ErrorStream << ".S68 file read successful";
      result = EXEC_OK;
    } else if (outcome == Outcome::MORE) {
      // Without an end record the program's start is unknown: not a good load.
      ErrorStream << "Error: no end record in .S68 file";
    }
  } catch (...) {
    ErrorStream << "Unexpected Error reading .S68 file";
    result = EXEC_FAILURE;
  }
  std::fclose(f);
  return result;
}
