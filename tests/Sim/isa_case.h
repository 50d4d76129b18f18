// One row of an instruction table test: machine code at CODE, the state before,
// and what the step must leave: every register (unlisted ones unchanged), SR,
// the listed memory, PC, cycles and, for a halt, the message.
#ifndef TESTS_SIM_ISA_CASE_H
#define TESTS_SIM_ISA_CASE_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "sim_fixture.h"

namespace isa {
// A namespace of its own: isa_table.h has another Case, and one program holds both.
inline namespace step_rows {

constexpr uint32_t CODE = 0x1000;     // where the instruction stands
constexpr uint32_t NEXT = 0xFFFFFFFF;  // want_pc: just after the code words
constexpr uint32_t ANY = 0xFFFFFFFE;   // want_pc: not checked

// SR bits, short for the rows.
constexpr uint16_t X = SR_X, N = SR_N, Z = SR_Z, V = SR_V, C = SR_C, S = SR_S;

// Register numbers of a row: D0-D7, A0-A6, then the two stack pointers.
enum Reg { D0, D1, D2, D3, D4, D5, D6, D7, A0, A1, A2, A3, A4, A5, A6, USP, SSP };

inline uint32_t &reg(int r) { return r < 8 ? D[r] : A[r - 8]; }
inline const char *reg_name(int r) {
  static const char *const n[] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "A0",
                                  "A1", "A2", "A3", "A4", "A5", "A6", "USP", "SSP"};
  return n[r];
}

struct Cell {
  uint32_t addr;
  uint32_t value;
  int bytes;
};

struct Case {
  std::string what;
  std::vector<uint16_t> words;
  std::vector<std::pair<int, uint32_t>> regs, want_regs;
  std::vector<Cell> mem, want_mem;
  uint16_t sr0 = 0;
  int want_sr = -1;  // -1: SR unchanged
  int cycles = -1;   // -1: not checked (halts)
  uint32_t want_pc = NEXT;
  std::string halt;  // expected text in ErrorStream; empty: no halt

  explicit Case(std::string w) : what(std::move(w)) {}
  Case &code(std::initializer_list<uint16_t> w) { words = w; return *this; }
  Case &r(int n, uint32_t v) { regs.emplace_back(n, v); return *this; }
  Case &sr(uint16_t v) { sr0 = v; return *this; }
  Case &mb(uint32_t a, uint32_t v) { mem.push_back({a, v, 1}); return *this; }
  Case &mw(uint32_t a, uint32_t v) { mem.push_back({a, v, 2}); return *this; }
  Case &ml(uint32_t a, uint32_t v) { mem.push_back({a, v, 4}); return *this; }
  Case &to_r(int n, uint32_t v) { want_regs.emplace_back(n, v); return *this; }
  Case &to_sr(uint16_t v) { want_sr = v; return *this; }
  Case &to_mb(uint32_t a, uint32_t v) { want_mem.push_back({a, v, 1}); return *this; }
  Case &to_mw(uint32_t a, uint32_t v) { want_mem.push_back({a, v, 2}); return *this; }
  Case &to_ml(uint32_t a, uint32_t v) { want_mem.push_back({a, v, 4}); return *this; }
  Case &pc(uint32_t v) { want_pc = v; return *this; }
  Case &cyc(int n) { cycles = n; return *this; }
  Case &halts(const char *text) { halt = text; return *this; }
  // Where PC stops in a rejected instruction depends on how far it was decoded.
  Case &illegal() {
    want_pc = ANY;
    return halts("Illegal instruction found at location 1000. Execution halted");
  }
};

class IsaTest : public SimCoreTest {
 protected:
  uint32_t peek(uint32_t a, int bytes) const {
    uint32_t v = 0;
    for (int i = 0; i < bytes; i++) v = (v << 8) | mem[(a + static_cast<uint32_t>(i)) & 0xFFFFFF];
    return v;
  }
  void poke(const Cell &c) {
    for (int i = 0; i < c.bytes; i++)
      mem[c.addr + static_cast<uint32_t>(i)] = static_cast<unsigned char>(c.value >> (8 * (c.bytes - 1 - i)));
  }

  void run(const Case &c) {
    SCOPED_TRACE(c.what);
    clear_state();
    uint32_t at = CODE;
    for (uint16_t w : c.words) {
      poke16(at, w);
      at += 2;
    }
    for (const Cell &m : c.mem) poke(m);
    for (const auto &r : c.regs) reg(r.first) = r.second;
    SR = c.sr0;
    PC = OLD_PC = CODE;
    uint32_t want[17];
    for (int i = 0; i < 17; i++) want[i] = reg(i);
    for (const auto &r : c.want_regs) want[r.first] = r.second;

    runprog();

    for (int i = 0; i < 17; i++) EXPECT_EQ(reg(i), want[i]) << std::hex << reg_name(i);
    EXPECT_EQ(SR, c.want_sr < 0 ? c.sr0 : c.want_sr) << std::hex << "SR";
    // Memory the row set up stays as it was unless the row expects a change.
    for (const Cell &m : c.mem) {
      bool changed = false;
      for (const Cell &w : c.want_mem) changed |= w.addr < m.addr + m.bytes && m.addr < w.addr + w.bytes;
      if (!changed) {
        EXPECT_EQ(peek(m.addr, m.bytes), m.value) << std::hex << "memory at " << m.addr;
      }
    }
    for (const Cell &w : c.want_mem) EXPECT_EQ(peek(w.addr, w.bytes), w.value) << std::hex << "memory at " << w.addr;
    if (c.want_pc != ANY) {
      EXPECT_EQ(PC, c.want_pc == NEXT ? at : c.want_pc) << std::hex << "PC";
    }
    if (c.cycles >= 0) {
      EXPECT_EQ(cycles, static_cast<uint64_t>(c.cycles)) << "cycles";
    }
    if (c.halt.empty()) {
      EXPECT_FALSE(halt) << err();
      EXPECT_EQ(err(), "");
    } else {
      EXPECT_TRUE(halt);
      EXPECT_NE(err().find(c.halt), std::string::npos) << err();
    }
  }

  template <size_t N>
  void run_all(const Case (&cases)[N]) {
    for (const Case &c : cases) run(c);
  }
  void run_all(const std::vector<Case> &cases) {
    for (const Case &c : cases) run(c);
  }
};

}  // namespace step_rows
}  // namespace isa

#endif
