// Effective addresses, the decode table and the step of the simulation core.
#include "RUN.h"

#include <cstdio>

#include "CODE.h"
#include "EA.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"

// ---------------------------------------------------------------- effective addresses

namespace {

// The operand field of inst, and whether it is MOVE's destination.
SIM_INLINE int select_field(int mask, bool *is_dest) {
  const int line = (inst >> 12) & 0xF;
  *is_dest = (line >= 1 && line <= 3) && mask == EA_DATA_ALT;
  return *is_dest ? ea::move_dest_field(inst) : inst & 0x3F;
}

}  // namespace

int eff_addr(uint32_t size, int mask, int add_times) {
  bool to_dest;
  const int field = select_field(mask, &to_dest);
  OpLoc &EA = to_dest ? EA2 : EA1;
  uint32_t &EV = to_dest ? EV2 : EV1;
  switch (size) {
    case BYTE_MASK:
      return add_times ? ea::read<BYTE_MASK, 1>(field, mask, EA, EV) : ea::read<BYTE_MASK, 0>(field, mask, EA, EV);
    case WORD_MASK:
      return add_times ? ea::read<WORD_MASK, 1>(field, mask, EA, EV) : ea::read<WORD_MASK, 0>(field, mask, EA, EV);
    default:
      return add_times ? ea::read<LONG_MASK, 1>(field, mask, EA, EV) : ea::read<LONG_MASK, 0>(field, mask, EA, EV);
  }
}

int eff_addr_noread(uint32_t size, int mask, int add_times) {
  bool to_dest;
  const int field = select_field(mask, &to_dest);
  OpLoc &EA = to_dest ? EA2 : EA1;
  switch (size) {
    case BYTE_MASK:
      return add_times ? ea::locate<BYTE_MASK, 1>(field, mask, EA) : ea::locate<BYTE_MASK, 0>(field, mask, EA);
    case WORD_MASK:
      return add_times ? ea::locate<WORD_MASK, 1>(field, mask, EA) : ea::locate<WORD_MASK, 0>(field, mask, EA);
    default:
      return add_times ? ea::locate<LONG_MASK, 1>(field, mask, EA) : ea::locate<LONG_MASK, 0>(field, mask, EA);
  }
}

int eff_addr_code(int inst, int start) {
  int mode, reg;
  if (start == 0) {
    mode = (inst >> 3) & 7;
    reg = inst & 7;
  } else {
    const int v = inst >> start;
    mode = v & 7;
    reg = (v >> 3) & 7;
  }
  if (mode < 7) return mode;
  return reg <= 4 ? 7 + reg : 12;
}

uint32_t step_of(uint32_t size, int reg) {
  if (size == BYTE_MASK) return reg == 7 ? 2 : 1;
  return size == WORD_MASK ? 2 : 4;
}

int predec_pair(uint32_t size, int ry, int rx) {
  switch (size) {
    case BYTE_MASK: return ea::predec_pair<BYTE_MASK>(ry, rx);
    case WORD_MASK: return ea::predec_pair<WORD_MASK>(ry, rx);
    default: return ea::predec_pair<LONG_MASK>(ry, rx);
  }
}

int decode_size(uint32_t *result) {
  switch ((inst >> 6) & 3) {
    case 0: *result = BYTE_MASK; return EXEC_OK;
    case 1: *result = WORD_MASK; return EXEC_OK;
    case 2: *result = LONG_MASK; return EXEC_OK;
    default: *result = 0; return EXEC_FAILURE;
  }
}

int data_alt_operand(uint32_t *size) {
  if (decode_size(size) != EXEC_OK) return EXEC_ILLEGAL;
  return eff_addr(*size, EA_DATA_ALT, 1);
}

// ---------------------------------------------------------------- decode table

const int offsets[17] = {0, 15, 16, 18, 20, 53, 57, 60, 61, 65, 68, 69, 73, 80, 83, 86, 87};

// Rows grouped by opcode line; within a line specific encodings come before the
// general patterns that also match them, since the first match wins.
const inst_rec inst_arr[NUM_INST_ROWS] = {
    {0x0000, 0x0A3C, "EORI_TO_CCR "},  // 0
    {0x0000, 0x0A7C, "EORI_TO_SR  "},  // 1
    {0x0000, 0x003C, "ORI_TO_CCR  "},  // 2
    {0x0000, 0x007C, "ORI_TO_SR   "},  // 3
    {0x0000, 0x023C, "ANDI_TO_CCR "},  // 4
    {0x0000, 0x027C, "ANDI_TO_SR  "},  // 5
    {0x0EC7, 0x0108, "MOVEP       "},  // 6
    {0x00FF, 0x0200, "ANDI        "},  // 7
    {0x00FF, 0x0000, "ORI         "},  // 8
    {0x00FF, 0x0400, "SUBI        "},  // 9
    {0x00FF, 0x0600, "ADDI        "},  // 10
    {0x00FF, 0x0800, "BIT_OP      "},  // 11
    {0x00FF, 0x0A00, "EORI        "},  // 12
    {0x00FF, 0x0C00, "CMPI        "},  // 13
    {0x0EFF, 0x0100, "BIT_OP      "},  // 14
    {0x0FFF, 0x1000, "MOVEB       "},  // 15
    {0x0E3F, 0x2040, "MOVEAL      "},  // 16
    {0x0FFF, 0x2000, "MOVEL       "},  // 17
    {0x0E3F, 0x3040, "MOVEAW      "},  // 18
    {0x0FFF, 0x3000, "MOVEW       "},  // 19
    {0x0000, 0x4AFC, "ILLEGAL     "},  // 20
    {0x0000, 0x4E70, "RESET       "},  // 21
    {0x0000, 0x4E71, "NOP         "},  // 22
    {0x0000, 0x4E72, "STOP        "},  // 23
    {0x0000, 0x4E73, "RTE         "},  // 24
    {0x0000, 0x4E75, "RTS         "},  // 25
    {0x0000, 0x4E76, "TRAPV       "},  // 26
    {0x0000, 0x4E77, "RTR         "},  // 27
    {0x0007, 0x4E50, "LINK        "},  // 28
    {0x0007, 0x4E58, "UNLK        "},  // 29
    {0x0007, 0x4E60, "MOVE_TO_USP "},  // 30
    {0x0007, 0x4E68, "MOVE_FR_USP "},  // 31
    {0x0007, 0x4840, "SWAP        "},  // 32
    {0x0007, 0x4880, "EXT         "},  // 33
    {0x0007, 0x48C0, "EXT         "},  // 34
    {0x000F, 0x4E40, "TRAP        "},  // 35
    {0x003F, 0x40C0, "MOVE_FR_SR  "},  // 36
    {0x003F, 0x44C0, "MOVE_TO_CCR "},  // 37
    {0x003F, 0x46C0, "MOVE_TO_SR  "},  // 38
    {0x003F, 0x4800, "NBCD        "},  // 39
    {0x003F, 0x4840, "PEA         "},  // 40
    {0x003F, 0x4AC0, "TAS         "},  // 41
    {0x003F, 0x4E80, "JSR         "},  // 42
    {0x003F, 0x4EC0, "JMP         "},  // 43
    {0x007F, 0x4C80, "MOVEM_TO_REG"},  // 44
    {0x007F, 0x4880, "MOVEM_TO_EA "},  // 45
    {0x00FF, 0x4200, "CLR         "},  // 46
    {0x00FF, 0x4000, "NEGX        "},  // 47
    {0x00FF, 0x4400, "NEG         "},  // 48
    {0x00FF, 0x4600, "NOT         "},  // 49
    {0x00FF, 0x4A00, "TST         "},  // 50
    {0x0E3F, 0x4180, "CHK         "},  // 51
    {0x0E3F, 0x41C0, "LEA         "},  // 52
    {0x0F07, 0x50C8, "DBCC        "},  // 53
    {0x0F3F, 0x50C0, "SCC         "},  // 54
    {0x0EFF, 0x5100, "SUBQ        "},  // 55
    {0x0EFF, 0x5000, "ADDQ        "},  // 56
    {0x00FF, 0x6000, "BRA         "},  // 57
    {0x00FF, 0x6100, "BSR         "},  // 58
    {0x0FFF, 0x6000, "BCC         "},  // 59
    {0x0EFF, 0x7000, "MOVEQ       "},  // 60
    {0x0E0F, 0x8100, "SBCD        "},  // 61
    {0x0E3F, 0x80C0, "DIVU        "},  // 62
    {0x0E3F, 0x81C0, "DIVS        "},  // 63
    {0x0FFF, 0x8000, "OR          "},  // 64
    {0x0F3F, 0x90C0, "SUBA        "},  // 65
    {0x0ECF, 0x9100, "SUBX        "},  // 66
    {0x0FFF, 0x9000, "SUB         "},  // 67
    {0x0FFF, 0xA000, "LINE_1010   "},  // 68
    {0x0F3F, 0xB0C0, "CMPA        "},  // 69
    {0x0EC7, 0xB108, "CMPM        "},  // 70
    {0x0EFF, 0xB000, "CMP         "},  // 71
    {0x0EFF, 0xB100, "EOR         "},  // 72
    {0x0E07, 0xC140, "EXG_D       "},  // 73
    {0x0E07, 0xC148, "EXG_A       "},  // 74
    {0x0E07, 0xC188, "EXG_D_AND_A "},  // 75
    {0x0E0F, 0xC100, "ABCD        "},  // 76
    {0x0E3F, 0xC1C0, "MULS        "},  // 77
    {0x0E3F, 0xC0C0, "MULU        "},  // 78
    {0x0FFF, 0xC000, "AND         "},  // 79
    {0x0F3F, 0xD0C0, "ADDA        "},  // 80
    {0x0ECF, 0xD100, "ADDX        "},  // 81
    {0x0FFF, 0xD000, "ADD         "},  // 82
    {0x073F, 0xE8C0, "BIT_FIELD   "},  // 83
    {0x073F, 0xE0C0, "SHIFT_ROT   "},  // 84
    {0x0FFF, 0xE000, "SHIFT_ROT   "},  // 85
    {0x0FFF, 0xF000, "LINE_1111   "},  // 86
};

const inst_handler names[NUM_INST_ROWS] = {
    EORI_TO_CCR,EORI_TO_SR,ORI_TO_CCR,ORI_TO_SR,ANDI_TO_CCR,ANDI_TO_SR,MOVEP,ANDI,
    ORI,SUBI,ADDI,BIT_OP,EORI,CMPI,BIT_OP,MOVE,
    MOVEA,MOVE,MOVEA,MOVE,ILLEGAL,RESET,NOP,STOP,
    RTE,RTS,TRAPV,RTR,LINK,UNLK,MOVE_USP,MOVE_USP,
    SWAP,EXT,EXT,TRAP,MOVE_FR_SR,MOVE_TO_CCR,MOVE_TO_SR,NBCD,
    PEA,TAS,JSR,JMP,MOVEM,MOVEM,CLR,NEGX,
    NEG,NOT,TST,CHK,LEA,DBCC,SCC,SUBQ,
    ADDQ,BRA,BSR,BCC,MOVEQ,SBCD,DIVU,DIVS,
    OR,SUBA,SUBX,SUB,LINE1010,CMPA,CMPM,CMP,
    EOR,EXG,EXG,EXG,ABCD,MULS,MULU,AND,
    ADDA,ADDX,ADD,BIT_FIELD,SHIFT_ROT,SHIFT_ROT,LINE1111,
};

const inst_handler *handlers = names;

inst_handler specialised_handler(int row, uint32_t w) {
  const inst_handler h = names[row];
  if (h == MOVE || h == MOVEA) return move_form(h, w);
  if (h == LEA) return lea_form(w);
  if (h == SCC) return control_form(h, w);
  if (h == ADD || h == SUB || h == ADDI || h == SUBI || h == ADDQ || h == SUBQ || h == ADDA || h == SUBA ||
      h == ADDX || h == SUBX)
    return add_sub_form(h, w);
  if (h == CMP || h == CMPI || h == TST || h == CLR || h == NEG || h == NEGX) return arith_form(h, w);
  if (h == AND || h == OR || h == EOR || h == ANDI || h == ORI || h == EORI || h == NOT) return logic_form(h, w);
  return nullptr;
}

namespace {

// Row of every opcode word, built once from the table (first match wins); 0xFF for none.
struct DecodeLookup {
  unsigned char row[0x10000];
  DecodeLookup() {
    for (uint32_t w = 0; w < 0x10000; w++) {
      row[w] = 0xFF;
      const int line = w >> 12;
      for (int i = offsets[line]; i < offsets[line + 1]; i++) {
        if ((w & ~static_cast<uint32_t>(inst_arr[i].mask)) == static_cast<uint32_t>(inst_arr[i].val)) {
          row[w] = static_cast<unsigned char>(i);
          break;
        }
      }
    }
  }
};
const DecodeLookup lookup;

}  // namespace

int decode_row(uint32_t word) {
  const unsigned char r = lookup.row[word & 0xFFFF];
  return r == 0xFF ? -1 : r;
}

// ---------------------------------------------------------------- step

namespace {

int exec_result;  // result of the previous instruction; survives resets

// Appends "<what> at location <OLD_PC>. Execution halted".
void append_at_location(const char *what) {
  std::snprintf(Simbuffer, sizeof Simbuffer, "%s at location %4x. Execution halted", what, OLD_PC);
  ErrorStream << Simbuffer;
}

void append_halt_message(int code) {
  switch (code) {
    case EXEC_ILLEGAL: append_at_location("Illegal instruction found"); break;
    case EXEC_PRIVILEGE: append_at_location("supervisor privilege violation"); break;
    case EXEC_CHK: append_at_location("CHK exception occurred"); break;
    case EXEC_STOP: append_at_location("STOP instruction executed"); break;
    case EXEC_TRAPV: append_at_location("TRAPV exception occurred"); break;
    case EXEC_TRAP: append_at_location("TRAP exception occurred"); break;
    case EXEC_DIVIDE_BY_ZERO: append_at_location("Divide by zero occurred"); break;
    case EXEC_BUS_ERROR:
    case EXEC_ADDRESS_ERROR: ErrorStream << "Execution halted"; break;  // fault message came first
    case EXEC_LINE_1010: append_at_location("Line 1010 Emulator exception occurred"); break;
    case EXEC_LINE_1111: append_at_location("Line 1111 Emulator exception occurred"); break;
    case EXEC_TRACE: append_at_location("Trace exception occurred"); break;
    default:
      std::snprintf(Simbuffer, sizeof Simbuffer,
                    "Unknown execution error %4x occurred at location %4x. Execution halted",
                    static_cast<unsigned>(code), OLD_PC);
      ErrorStream << Simbuffer;
      break;
  }
}

// A word of no row.
int no_row() { return EXEC_ILLEGAL; }

// Handler of every opcode word for the step: the row's handler, or a form
// specialised to the word's size and operands; no_row for a word of no row.
struct FastOps {
  inst_handler op[0x10000];
  FastOps() {
    for (uint32_t w = 0; w < 0x10000; w++) {
      const int row = lookup.row[w] == 0xFF ? -1 : lookup.row[w];
      op[w] = row < 0 ? no_row : specialised_handler(row, w);
      if (!op[w]) op[w] = names[row];
    }
  }
};
const FastOps fast_ops;

// The rare end of a step: a fault, a halt or a trace exception.
__attribute__((noinline)) void step_tail() {
  if (errflg && exec_result != EXEC_BUS_ERROR && exec_result != EXEC_ADDRESS_ERROR) errflg = 0;
  if (exec_result != EXEC_OK) {
    halt = true;
    append_halt_message(exec_result);
  }
  if (SR & SR_T) {
    halt = true;
    append_at_location("TRACE exception occurred");
  }
}

// The previous instruction failed: a bus or address error sets errflg.
__attribute__((noinline)) void after_failure() {
  if (exec_result == EXEC_BUS_ERROR || exec_result == EXEC_ADDRESS_ERROR) errflg = 1;
}

// The handler of the fetched word on the slow road: a trace line first, or a
// test's stand-in table.
__attribute__((noinline)) inst_handler traced_handler() {
  const int cur_row = decode_row(inst);
  if (cur_row < 0) return no_row;
  if (trace) {
    std::snprintf(Simbuffer, sizeof Simbuffer, "PC=%08X  Code=%04X  %s", PC - 2, inst,
                  inst_arr[cur_row].name);
    ErrorStream << Simbuffer;
  }
  return handlers == names ? fast_ops.op[inst] : handlers[cur_row];
}

SIM_INLINE void exec_body() {
  // The opcode fetch: a successful one is the instruction's first read.
  const uint32_t pc = PC;
  if (__builtin_expect(!access_ok(pc, WORD_MASK), 0)) {
    bpRead = false;
    exec_result = mem_fault(pc, WORD_MASK);
    return;  // the fault repeats next step and halts there
  }
  inst = load_be(memory + pc, WORD_MASK);
  bpRead = true;
  readEA = pc;
  PC = pc + 2;
  const inst_handler h =
      __builtin_expect(trace || handlers != names, 0) ? traced_handler() : fast_ops.op[inst];
  exec_result = h();
  // One test for everything unusual.
  if (__builtin_expect(exec_result != EXEC_OK || errflg || (SR & SR_T), 0)) step_tail();
}

// The message and the stop of an exception thrown out of a handler.
__attribute__((noinline)) void caught_exception() {
  std::snprintf(Simbuffer, sizeof Simbuffer,
                "ERROR: An exception occurred in routine 'exec_inst'.\nPC=%08X  Code=%04X",
                PC - 2, inst);
  ErrorStream << Simbuffer;
  trace = 1;
  sstep = 0;
}

SIM_INLINE void exec_step() {
  bpWrite = false;
  if (__builtin_expect(exec_result != EXEC_OK, 0)) after_failure();
  try {
    exec_body();
  } catch (...) {
    caught_exception();
  }
}

// The run-control rules after an instruction: a fault during exception
// processing, the run-to and step-over stops, and the end of a continuous run.
__attribute__((noinline)) int run_control() {
  if (errflg) {
    halt = true;
    ErrorStream << "Address or Bus error during exception processing. Execution halted";
  }
  if (PC == runToAddr) {
    trace = 1;
    runToAddr = 0;
  }
  if (sstep && PC == stepToAddr) {
    trace = 1;
    stepToAddr = 0;
  }
  OLD_PC = PC;
  if (trace || halt) runMode = false;
  return 0;
}

// A step in full: after a failure, while tracing, with a test's stand-in
// table, or when the opcode fetch faults.
__attribute__((noinline)) int full_step() {
  halt = false;
  exec_step();
  return run_control();
}

// The end of a fast step whose handler returned r or left something unusual.
__attribute__((noinline)) int finish_step(int r) {
  exec_result = r;
  try {
    if (r != EXEC_OK || errflg || (SR & SR_T)) step_tail();
  } catch (...) {
    caught_exception();
  }
  return run_control();
}

}  // namespace

int exec_inst() {
  exec_step();
  return 0;
}

// The usual step in few tests: nothing pending before it (no failure, no
// trace, the step's own table, a fetchable opcode) and, after it, one test of
// every word that asks for the slow end.
int runprog() {
  const uint32_t pc = PC;
  if (__builtin_expect((exec_result | trace) != 0 || handlers != names || !access_ok(pc, WORD_MASK), 0))
    return full_step();
  halt = false;
  bpWrite = false;
  inst = load_be(memory + pc, WORD_MASK);
  bpRead = true;
  readEA = pc;
  PC = pc + 2;
  int r;
  try {
    r = fast_ops.op[inst]();
  } catch (...) {
    caught_exception();  // exec_result stays as it was: no step tail
    return run_control();
  }
  if (__builtin_expect((r | errflg | sstep | trace | static_cast<int>(halt) | (SR & SR_T)) != 0 ||
                           PC == runToAddr, 0))
    return finish_step(r);
  OLD_PC = PC;
  return 0;
}
