// Effective addresses, the decode table and the step of the simulation core.

#include <cstdio>


// ---------------------------------------------------------------- effective addresses

#include "ref.h"

namespace ref {

namespace {

// Mode index: 0-6 for modes 000-110, 7-11 for mode 111 registers 000-100, -1 for no mode.
// The mode-mask bit of an index is 1 << index.
int mode_index(int mode, int reg) {
  // Register 4 of mode 111 gives 7 + 4 = 11, the immediate; registers 5 to 7 of that mode name no
  // operand and give -1, which callers must test before shifting by the index.
  if (mode < 7) return mode;
  return reg <= 4 ? 7 + reg : -1;
}

// Effective-address calculation times by mode index: byte/word, long.
const int ea_times[12][2] = {
    {0, 0},   {0, 0},   {4, 8},  {4, 8},   {6, 10}, {8, 12},
    {10, 14}, {8, 12},  {12, 16}, {8, 12}, {10, 14}, {4, 8},
};

// Fetches an extension word (or long) from the instruction stream. A failed
// fetch has already left its message; it then yields 0.
uint32_t fetch_ext(uint32_t size) {
  uint32_t v = 0;
  if (ref::mem_request(&PC, size, &v) != EXEC_OK) return 0;
  return v;
}

// The upper bits of v are overwritten or masked off, so a whole extension word can be passed:
// 0x10FE yields 0xFFFFFFFE, that is -2.
uint32_t sext8(uint32_t v) { return (v & 0x80) ? (v | 0xFFFFFF00u) : (v & 0xFF); }
uint32_t sext16(uint32_t v) { return (v & 0x8000) ? (v | 0xFFFF0000u) : (v & 0xFFFF); }

// Displacement plus index of a brief extension word.
uint32_t index_offset(uint32_t ext) {
  // Bit 15 picks an address or data register, bits 14-12 its number, and a clear bit 11 takes only
  // its low word, sign-extended. For ext 0x10FE with D1 = 0x00018000 the index is 0xFFFF8000, the
  // displacement -2 and the sum 0xFFFF7FFE, wrapping as unsigned arithmetic.
  const int reg = (ext >> 12) & 7;
  uint32_t x = (ext & 0x8000) ? A[ref::a_reg(reg)] : D[reg];
  if (!(ext & 0x800)) x = sext16(x);
  return sext8(ext) + x;
}

// The operand field of inst, and whether it is MOVE's destination.
int select_field(int mask, bool *is_dest) {
  const int line = (inst >> 12) & 0xF;
  *is_dest = (line >= 1 && line <= 3) && mask == EA_DATA_ALT;
  // The destination field holds its register above its mode, so the two are swapped into the usual
  // mode-register order. For 0x2E00 (move.l d0,d7) bits 8-6 are 0 and bits 11-9 are 7, giving
  // field 7, which is D7.
  return *is_dest ? (((inst >> 6) & 7) << 3) | ((inst >> 9) & 7) : inst & 0x3F;
}

void add_ea_time(int idx, uint32_t size) { ref::inc_cyc(ea_times[idx][size == LONG_MASK ? 1 : 0]); }

// Memory address of a memory mode (index 2-10), fetching its extension words.
// (An)+ is not stepped here; -(An) is. With sign_abs_w the absolute word is
// sign-extended into the 24-bit space.
uint32_t memory_address(int idx, int reg, uint32_t size, bool sign_abs_w) {
  switch (idx) {
    case 2:
    case 3:
      return A[ref::a_reg(reg)];
    // An is changed through the reference, so it has already moved by the time the caller touches
    // memory at the returned address.
    case 4: {
      uint32_t &an = A[ref::a_reg(reg)];
      an -= ref::step_of(size, reg);
      return an;
    }
    case 5: {
      const uint32_t disp = sext16(fetch_ext(WORD_MASK));
      return A[ref::a_reg(reg)] + disp;
    }
    case 6: {
      const uint32_t ext = fetch_ext(WORD_MASK);
      return A[ref::a_reg(reg)] + index_offset(ext);
    }
    case 7: {
      const uint32_t w = fetch_ext(WORD_MASK);
      // With the flag set, 0x8000 becomes 0xFF8000. The no-read path leaves it at 0x8000, and LEA
      // and PEA then extend it to 32 bits themselves.
      return (sign_abs_w && w > 0x7FFF) ? 0xFF0000u + w : w;
    }
    case 8:
      return fetch_ext(LONG_MASK);
    case 9: {
      // The base has to be saved before the fetch, which advances PC. With the extension word at
      // 0x1030 and a displacement of 0x12, the address is 0x1042.
      const uint32_t base = PC;  // address of the extension word
      return base + sext16(fetch_ext(WORD_MASK));
    }
    default: {  // 10: d8(PC,Xn)
      const uint32_t base = PC;
      return base + index_offset(fetch_ext(WORD_MASK));
    }
  }
}

}  // namespace

// Resolves one operand and reads its value: location and value go to EA1 and EV1, or to EA2 and
// EV2 for the destination of a MOVE. Extension words advance PC, and (An)+ and -(An) step the
// register, so call it once per operand and in the order in which the extension words lie in the
// instruction.
int eff_addr(uint32_t size, int mask, int add_times) {
  bool to_dest;
  const int field = select_field(mask, &to_dest);
  const int reg = field & 7;
  const int idx = mode_index(field >> 3, reg);
  // Rejection happens before PC or a register changes. Mask 0x1FC, for instance, has bits 2 to 8
  // set and admits (An) through absolute long, while 0xFFD admits everything but An. An address
  // register as a byte operand is refused whatever the mask says.
  if (idx < 0 || !(mask & (1 << idx)) || (idx == 1 && size == BYTE_MASK)) return EXEC_ILLEGAL;

  OpLoc &EA = to_dest ? EA2 : EA1;
  uint32_t &EV = to_dest ? EV2 : EV1;
  int r = EXEC_OK;
  switch (idx) {
    case 0:
      // The location refers to the whole register while the value is cut to the operand size; a
      // handler writing back through EA must pass the size along so that the upper bits survive.
      EA = reg_loc(D[reg]);
      EV = D[reg] & size;
      break;
    case 1: {
      uint32_t &an = A[ref::a_reg(reg)];
      EA = reg_loc(an);
      EV = an & size;
      break;
    }
    case 11:
      // An immediate has no storage of its own, so global_temp stands in and the next immediate
      // overwrites it. A byte immediate still occupies a full word in the stream; the size mask
      // then keeps its low byte.
      global_temp = fetch_ext(size == LONG_MASK ? LONG_MASK : WORD_MASK);
      EA = reg_loc(global_temp);
      EV = global_temp & size;
      break;
    default: {
      const uint32_t addr = memory_address(idx, reg, size, true);
      // An absolute long is read in full (so a high byte faults) but located in 24 bits.
      EA = mem_loc(idx == 8 ? (addr & 0x00FFFFFF) : addr);
      r = ref::mem_req(addr, size, &EV);
      // The step follows the read, so the operand is the one at the old An. It is taken even when
      // the read reports a fault.
      if (idx == 3) A[ref::a_reg(reg)] += ref::step_of(size, reg);
      break;
    }
  }
  if (add_times) add_ea_time(idx, size);
  return r;
}

// Locates an operand without reading it, so EV1 and EV2 keep their old values. A refused mode
// returns EXEC_FAILURE rather than EXEC_ILLEGAL, and the caller has to translate it, as
// control_address does for LEA and PEA.
int eff_addr_noread(uint32_t size, int mask, int add_times) {
  bool to_dest;
  const int field = select_field(mask, &to_dest);
  const int reg = field & 7;
  const int idx = mode_index(field >> 3, reg);
  if (idx < 0 || !(mask & (1 << idx))) return EXEC_FAILURE;

  OpLoc &EA = to_dest ? EA2 : EA1;
  switch (idx) {
    case 0:
      EA = reg_loc(D[reg]);
      break;
    case 1:
      EA = reg_loc(A[ref::a_reg(reg)]);
      break;
    case 11:
      global_temp = fetch_ext(size == LONG_MASK ? LONG_MASK : WORD_MASK);
      EA = reg_loc(global_temp);
      break;
    default:
      EA = mem_loc(memory_address(idx, reg, size, false));
      if (idx == 3) A[ref::a_reg(reg)] += ref::step_of(size, reg);
      break;
  }
  if (add_times) add_ea_time(idx, size);
  return EXEC_OK;
}

// Gives the column for the cycle tables. At start 0 the mode lies above the register; at any other
// start the order is reversed, as in MOVE's destination field. For 0x4EF9 the low six bits hold
// mode 7, register 1, so the code is 8 and JMP costs 12. An invalid mode gives 12, one past the
// end of the 12-entry tables, so the operand must have been accepted first.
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
  // Byte steps on A7 are 2, which keeps the stack pointer even.
  if (size == BYTE_MASK) return reg == 7 ? 2 : 1;
  return size == WORD_MASK ? 2 : 4;
}

// Steps and reads the source first, then the destination. With ry equal to rx the register moves
// twice: for words and A1 = 0x1008 the source is at 0x1006 and the destination at 0x1004. If the
// source read fails, Ax has not been stepped for the destination. On success Ax holds the
// destination address, which ADDX and SUBX use to store the result.
int predec_pair(uint32_t size, int ry, int rx) {
  uint32_t &ay = A[ref::a_reg(ry)];
  ay -= ref::step_of(size, ry);
  const int r = ref::mem_req(ay, size, &source);
  if (r != EXEC_OK) return r;
  uint32_t &ax = A[ref::a_reg(rx)];
  ax -= ref::step_of(size, rx);
  return ref::mem_req(ax, size, &dest);
}

int decode_size(uint32_t *result) {
  switch ((inst >> 6) & 3) {
    case 0: *result = BYTE_MASK; return EXEC_OK;
    case 1: *result = WORD_MASK; return EXEC_OK;
    case 2: *result = LONG_MASK; return EXEC_OK;
    // Size bits 11 are no operand size; handlers turn this failure into EXEC_ILLEGAL.
    default: *result = 0; return EXEC_FAILURE;
  }
}

int data_alt_operand(uint32_t *size) {
  if (ref::decode_size(size) != EXEC_OK) return EXEC_ILLEGAL;
  return ref::eff_addr(*size, EA_DATA_ALT, 1);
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

// Entry n handles row n of inst_arr, so a row added, removed or moved there needs the same change
// here and in offsets. Several rows may share one handler, which then tells the forms apart from
// inst.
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

// The step calls through this pointer, so any table it is set to must keep the row order of
// inst_arr.
const inst_handler *handlers = names;

namespace {

// Row of every opcode word, built once from the table (first match wins); 0xFF for none.
struct DecodeLookup {
  // A row number has to stay below 0xFF to fit beside the marker; the table ends at row 86.
  unsigned char row[0x10000];
  DecodeLookup() {
    for (uint32_t w = 0; w < 0x10000; w++) {
      row[w] = 0xFF;
      const int line = w >> 12;
      for (int i = offsets[line]; i < offsets[line + 1]; i++) {
        // Set mask bits are the ones that may vary, so they are cleared before comparing. 0x2E00
        // gives 0x2000 at row 16, which wants 0x2040, and then matches row 17.
        if ((w & ~static_cast<uint32_t>(inst_arr[i].mask)) == static_cast<uint32_t>(inst_arr[i].val)) {
          row[w] = static_cast<unsigned char>(i);
          // Stopping here gives the earlier row priority: 0x4AFC also fits the TAS pattern of row
          // 41, but row 20, ILLEGAL, claims it first.
          break;
        }
      }
    }
  }
};
// Objects in one source file are initialised in order of definition, so this stays below the
// tables its constructor reads.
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
  // OLD_PC still names the start of the running instruction, whereas PC has already moved past the
  // opcode word.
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

}  // namespace

// Fetches, decodes and runs one instruction. The return value is always 0; the outcome is left in
// halt, errflg, exec_result and the text in ErrorStream.
int exec_inst() {
  bpRead = false;
  bpWrite = false;
  // A fault in the previous step raises errflg for this one. Only a second fault in a row leaves
  // it set, since any other result clears it below, and runprog then halts with its own message.
  if (exec_result == EXEC_BUS_ERROR || exec_result == EXEC_ADDRESS_ERROR) errflg = 1;
  try {
    exec_result = ref::mem_request(&PC, WORD_MASK, &inst);
    if (exec_result != EXEC_OK) return 0;  // the fault repeats next step and halts there

    const int cur_row = ref::decode_row(inst);
    if (cur_row >= 0) {
      // The fetch has advanced PC by 2, hence PC - 2. The line is written before the handler runs,
      // so it appears ahead of any message from the handler.
      if (trace) {
        std::snprintf(Simbuffer, sizeof Simbuffer, "PC=%08X  Code=%04X  %s", PC - 2, inst,
                      inst_arr[cur_row].name);
        ErrorStream << Simbuffer;
      }
      exec_result = handlers[cur_row]();
    } else {
      exec_result = EXEC_ILLEGAL;
    }

    if (errflg && exec_result != EXEC_BUS_ERROR && exec_result != EXEC_ADDRESS_ERROR) errflg = 0;
    // Any result but EXEC_OK halts, including a first bus or address error from a handler, which
    // does not need errflg for that.
    if (exec_result != EXEC_OK) {
      halt = true;
      append_halt_message(exec_result);
    }
    // SR is tested as the instruction left it, so one that sets T halts in its own step.
    if (SR & SR_T) {
      halt = true;
      append_at_location("TRACE exception occurred");
    }
  } catch (...) {
    std::snprintf(Simbuffer, sizeof Simbuffer,
                  "ERROR: An exception occurred in routine 'exec_inst'.\nPC=%08X  Code=%04X",
                  PC - 2, inst);
    ErrorStream << Simbuffer;
    // halt is not set on this path; turning trace on is what makes runprog leave run mode.
    trace = 1;
    sstep = 0;
  }
  return 0;
}

// Performs one step and then decides whether running goes on. halt is cleared first, so it
// describes this step alone, and a caller that loops must test it after each call.
int runprog() {
  halt = false;
  ref::exec_inst();
  if (errflg) {
    halt = true;
    ErrorStream << "Address or Bus error during exception processing. Execution halted";
  }
  // The target is cleared once reached, so it stops the run a single time.
  if (PC == runToAddr) {
    trace = 1;
    runToAddr = 0;
  }
  // A call made while stepping turns trace off and puts its return address in stepToAddr. The
  // subroutine then runs untraced until PC arrives there, and trace comes back on. Calls nested
  // inside it leave the target alone, because it is only armed while 0.
  if (sstep && PC == stepToAddr) {
    trace = 1;
    stepToAddr = 0;
  }
  // This has to follow the instruction: branches compute their target from OLD_PC, and the halt
  // messages print it. For 0x66EE at 0x101A the target is 0x101A + 2 - 18 = 0x100A. Code that sets
  // PC directly must set OLD_PC with it.
  OLD_PC = PC;
  if (trace || halt) runMode = false;
  return 0;
}

}  // namespace ref
