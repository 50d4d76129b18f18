// Conditional breakpoints: one condition on a register, the PC or a memory
// location. Nothing in the simulator creates them yet.
#ifndef SIM_BPOINT_H
#define SIM_BPOINT_H

#include <cstdint>

// Kinds of subject.
enum { BP_REGISTER = 0, BP_MEMORY = 1 };
// Register numbers of a register breakpoint: D0-D7, A0-A7 (A7 the user stack), PC.
enum { BP_REG_A0 = 8, BP_REG_PC = 16 };
// Comparisons.
enum { BP_EQ = 0, BP_NE, BP_GT, BP_GE, BP_LT, BP_LE, BP_ALWAYS };
// Memory accesses that count.
enum { BP_READ_OR_WRITE = 0, BP_READ = 1, BP_WRITE = 2, BP_ANY = 3 };
// Widths compared.
enum { BP_BYTE = 0, BP_WORD = 1, BP_LONG = 2 };

class BPoint {
  int id = 0;
  int type = 0;        // BP_REGISTER or BP_MEMORY
  int32_t typeId = 0;  // register number, or the memory address
  int op = 0;          // comparison
  int32_t value = 0;   // value compared with
  int readWrite = 0;   // for memory: which access counts
  int32_t size = 0;    // width compared
  bool isEnab = false;

 public:
  int getId() const { return id; }
  void setId(int v) { id = v; }
  int getType() const { return type; }
  void setType(int v) { type = v; }
  int32_t getTypeId() const { return typeId; }
  void setTypeId(int32_t v) { typeId = v; }
  int getOperator() const { return op; }
  void setOperator(int v) { op = v; }
  int32_t getValue() const { return value; }
  void setValue(int32_t v) { value = v; }
  int getReadWrite() const { return readWrite; }
  void setReadWrite(int v) { readWrite = v; }
  int32_t getSize() const { return size; }
  void setSize(int32_t v) { size = v; }
  bool isEnabled() const { return isEnab; }
  void isEnabled(bool v) { isEnab = v; }
  // Whether the condition holds now, after the last instruction's accesses.
  bool isBreak() const;
};

constexpr int MAX_BPOINTS = 100;
extern BPoint breakPoints[MAX_BPOINTS];  // breakpoint conditions, by number

#endif
