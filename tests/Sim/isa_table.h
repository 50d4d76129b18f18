// Table-driven instruction tests: each row places a few words of machine code
// at 0x1000, sets registers, SR and memory, runs one step and checks the
// registers, SR, memory, PC, cycles and any halt message.
#ifndef TESTS_SIM_ISA_TABLE_H
#define TESTS_SIM_ISA_TABLE_H

#include <cstdio>
#include <vector>

#include "sim_fixture.h"

namespace isa {

// Register names of a row: D0-D7, A0-A6, USP (A[7]) and SSP (A[8]).
enum Reg { D0, D1, D2, D3, D4, D5, D6, D7, A0, A1, A2, A3, A4, A5, A6, USP, SSP };

struct RegVal {
  Reg r;
  uint32_t v;
};

struct MemVal {
  uint32_t addr;
  std::vector<uint8_t> bytes;
};

// SR flag bits, for readable rows.
enum : uint16_t { X = 0x10, N = 0x08, Z = 0x04, V = 0x02, C = 0x01, S = 0x2000 };

constexpr uint32_t CODE_AT = 0x1000;

struct Case {
  const char *what;
  std::vector<uint16_t> code;  // opcode and extension words at CODE_AT
  std::vector<RegVal> in;      // registers before (all others 0)
  uint16_t sr_in;
  std::vector<MemVal> mem_in;  // memory before (all else 0xFF)
  std::vector<RegVal> out;     // registers that change; every other keeps its value
  uint16_t sr_out;
  std::vector<MemVal> mem_out;  // bytes expected after (others unchanged)
  int cycles;
  const char *halt = nullptr;  // expected ErrorStream text of a halting step
  uint32_t pc = 0;             // PC after the step; 0: just past the code
};

inline uint32_t &cell(Reg r) { return r <= D7 ? D[r] : A[r - A0]; }

class Table : public SimCoreTest {
 protected:
  // Runs one row through the step; reports the row's name on any mismatch.
  void run(const Case &c) {
    SCOPED_TRACE(c.what);
    clear_state();
    std::fill(mem.begin(), mem.end(), 0xFF);
    for (size_t i = 0; i < c.code.size(); i++) poke16(CODE_AT + 2 * i, c.code[i]);
    for (const RegVal &rv : c.in) cell(rv.r) = rv.v;
    for (const MemVal &m : c.mem_in)
      for (size_t i = 0; i < m.bytes.size(); i++) mem[m.addr + i] = m.bytes[i];
    SR = c.sr_in;
    PC = OLD_PC = CODE_AT;

    uint32_t expect[17];
    for (int r = 0; r < 17; r++) expect[r] = cell(static_cast<Reg>(r));
    for (const RegVal &rv : c.out) expect[rv.r] = rv.v;
    std::vector<unsigned char> before(mem.begin() + 0x2000, mem.begin() + 0x3000);

    runprog();

    for (int r = 0; r < 17; r++) {
      char name[8];
      std::snprintf(name, sizeof name, r <= D7 ? "D%d" : "A%d", r <= D7 ? r : r - A0);
      EXPECT_EQ(cell(static_cast<Reg>(r)), expect[r]) << (r == USP ? "USP" : r == SSP ? "SSP" : name);
    }
    EXPECT_EQ(SR, c.sr_out) << std::hex << "SR 0x" << SR << " expected 0x" << c.sr_out;
    for (const MemVal &m : c.mem_out)
      for (size_t i = 0; i < m.bytes.size(); i++) {
        EXPECT_EQ(mem[m.addr + i], m.bytes[i]) << std::hex << "byte at 0x" << m.addr + i;
        if (m.addr + i >= 0x2000 && m.addr + i < 0x3000) before[m.addr + i - 0x2000] = m.bytes[i];
      }
    for (size_t i = 0; i < before.size(); i++)
      EXPECT_EQ(mem[0x2000 + i], before[i]) << std::hex << "unexpected write at 0x" << 0x2000 + i;
    EXPECT_EQ(PC, c.pc ? c.pc : CODE_AT + 2 * static_cast<uint32_t>(c.code.size()));
    EXPECT_EQ(cycles, static_cast<uint64_t>(c.cycles));
    EXPECT_EQ(halt, c.halt != nullptr);
    EXPECT_EQ(err(), c.halt ? c.halt : "");
  }

  void run_all(const std::vector<Case> &cases) {
    for (const Case &c : cases) run(c);
  }
};

}  // namespace isa

#endif
