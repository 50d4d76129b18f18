// The fast step against the plain reference core (tests/Sim/reference): a few
// million pseudo-random instructions, a word from every decode row with random
// extension words, registers, memory and run flags, each run through both from
// the same state. After every instruction the registers, SR, PC, cycles, run
// flags, last-access records and messages must agree; memory is compared where
// the instruction wrote and in full at intervals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "RUN.h"
#include "UTILS.h"
#include "main.h"
#include "reference/ref.h"
#include "stdcrap.h"

namespace {

// Everything a step may change, apart from memory and the operand work area.
struct Machine {
  uint32_t d[8], a[9], pc, old_pc, inst;
  uint16_t sr;
  uint64_t cycles;
  int trace, sstep, errflg;
  uint32_t step_to, run_to, read_ea, write_ea;
  bool halt, run_mode, bp_read, bp_write;

  static Machine capture() {
    Machine m;
    std::memcpy(m.d, D, sizeof D);
    std::memcpy(m.a, A, sizeof A);
    m.pc = PC;
    m.old_pc = OLD_PC;
    m.inst = ::inst;
    m.sr = SR;
    m.cycles = ::cycles;
    m.trace = ::trace;
    m.sstep = ::sstep;
    m.errflg = ::errflg;
    m.step_to = stepToAddr;
    m.run_to = runToAddr;
    m.read_ea = readEA;
    m.write_ea = writeEA;
    m.halt = ::halt;
    m.run_mode = runMode;
    m.bp_read = bpRead;
    m.bp_write = bpWrite;
    return m;
  }
  void restore() const {
    std::memcpy(D, d, sizeof D);
    std::memcpy(A, a, sizeof A);
    PC = pc;
    OLD_PC = old_pc;
    ::inst = inst;
    SR = sr;
    ::cycles = cycles;
    ::trace = trace;
    ::sstep = sstep;
    ::errflg = errflg;
    stepToAddr = step_to;
    runToAddr = run_to;
    readEA = read_ea;
    writeEA = write_ea;
    ::halt = halt;
    runMode = run_mode;
    bpRead = bp_read;
    bpWrite = bp_write;
  }
};

// The first difference between two machines, empty when they agree.
std::string difference(const Machine &want, const Machine &got) {
  char buf[128];
  auto cmp = [&](const char *name, uint64_t w, uint64_t g) {
    if (w == g) return false;
    std::snprintf(buf, sizeof buf, "%s is %llx, reference %llx", name, static_cast<unsigned long long>(g),
                  static_cast<unsigned long long>(w));
    return true;
  };
  for (int i = 0; i < 8; i++) {
    const std::string n = "D" + std::to_string(i);
    if (cmp(n.c_str(), want.d[i], got.d[i])) return buf;
  }
  for (int i = 0; i < 9; i++) {
    const std::string n = i == 8 ? "SSP" : "A" + std::to_string(i);
    if (cmp(n.c_str(), want.a[i], got.a[i])) return buf;
  }
  if (cmp("PC", want.pc, got.pc) || cmp("OLD_PC", want.old_pc, got.old_pc) ||
      cmp("inst", want.inst, got.inst) || cmp("SR", want.sr, got.sr) ||
      cmp("cycles", want.cycles, got.cycles) || cmp("trace", want.trace, got.trace) ||
      cmp("sstep", want.sstep, got.sstep) || cmp("errflg", want.errflg, got.errflg) ||
      cmp("stepToAddr", want.step_to, got.step_to) || cmp("runToAddr", want.run_to, got.run_to) ||
      cmp("halt", want.halt, got.halt) || cmp("runMode", want.run_mode, got.run_mode) ||
      cmp("bpRead", want.bp_read, got.bp_read) || cmp("bpWrite", want.bp_write, got.bp_write) ||
      (want.bp_read && cmp("readEA", want.read_ea, got.read_ea)) ||
      (want.bp_write && cmp("writeEA", want.write_ea, got.write_ea)))
    return buf;
  return std::string();
}

// Where the random machine keeps its data and its code.
constexpr uint32_t DATA_AT = 0x10000, DATA_SIZE = 0x10000;
constexpr uint32_t CODE_AT = 0x20000, CODE_SIZE = 0x10000;

class Differential {
 public:
  explicit Differential(uint32_t seed)
      : rng_(seed), ref_mem_(MEMSIZE, 0), fast_mem_(MEMSIZE, 0) {}

  ~Differential() { memory = nullptr; }

  // Runs `steps` random instructions; returns the first disagreement, empty when none.
  std::string run(int steps) {
    randomize_memory();
    randomize_machine();
    for (int step = 0; step < steps; step++) {
      if (rng_() % 64 == 0) randomize_machine();
      if (rng_() % 4096 == 0) randomize_memory();
      place_instruction();
      const std::string what = one_step();
      if (!what.empty()) return "step " + std::to_string(step) + ": " + what;
      if (step % 512 == 511 && ref_mem_ != fast_mem_) return "step " + std::to_string(step) + ": " + memory_difference();
    }
    if (ref_mem_ != fast_mem_) return "at the end: " + memory_difference();
    return std::string();
  }

  // Decode rows the run touched.
  std::vector<bool> rows_seen = std::vector<bool>(NUM_INST_ROWS, false);

 private:
  std::mt19937 rng_;
  std::vector<unsigned char> ref_mem_, fast_mem_;

  uint32_t word() { return rng_() & 0xFFFF; }

  void poke16(uint32_t at, uint32_t w) {
    if (at >= MEMSIZE - 1) return;
    for (auto *m : {&ref_mem_, &fast_mem_}) {
      (*m)[at] = static_cast<unsigned char>(w >> 8);
      (*m)[at + 1] = static_cast<unsigned char>(w);
    }
  }

  void randomize_memory() {
    for (uint32_t i = 0; i < DATA_SIZE; i++) ref_mem_[DATA_AT + i] = static_cast<unsigned char>(rng_());
    std::memcpy(&fast_mem_[DATA_AT], &ref_mem_[DATA_AT], DATA_SIZE);
  }

  // An address register: mostly inside the data area, sometimes odd, near the
  // top of the memory or anywhere.
  uint32_t address() {
    switch (rng_() % 16) {
      case 0: return rng_();
      case 1: return MEMSIZE - 8 + rng_() % 16;
      case 2: return DATA_AT + 1 + 2 * (rng_() % (DATA_SIZE / 2 - 64));
      case 3: return rng_() % 64;
      default: return DATA_AT + 64 + 2 * (rng_() % (DATA_SIZE / 2 - 128));
    }
  }

  void randomize_machine() {
    for (auto &d : D) d = rng_() % 4 == 0 ? rng_() % 40 : rng_();
    for (auto &a : A) a = address();
    SR = static_cast<uint16_t>((rng_() & 0x1F) | (rng_() % 8 ? SR_S : 0) | (rng_() % 64 ? 0 : SR_T) |
                               (rng_() & 0x0700));
    PC = OLD_PC = CODE_AT + 2 * (rng_() % (CODE_SIZE / 2 - 16));
    trace = rng_() % 16 == 0;
    sstep = rng_() % 16 == 0;
    stepToAddr = rng_() % 2 ? 0 : PC + 2 * (rng_() % 4);
    runToAddr = rng_() % 8 ? 0 : PC + 2 * (rng_() % 4);
    runMode = rng_() % 2;
    errflg = 0;
  }

  // An extension word: zero, small, one (the high word of a nearby absolute
  // long) or anything.
  uint32_t extension() {
    switch (rng_() % 5) {
      case 0: return 0;
      case 1: return rng_() % 0x200;
      case 2: return 1;
      default: return word();
    }
  }

  // A word from a random row, with extension words, at PC. A PC that left
  // the code area mostly comes back to it, so faults on fetch stay rare.
  void place_instruction() {
    if ((PC < CODE_AT || PC >= CODE_AT + CODE_SIZE - 16 || (PC & 1)) && rng_() % 16 != 0)
      PC = OLD_PC = CODE_AT + 2 * (rng_() % (CODE_SIZE / 2 - 16));
    const int row = static_cast<int>(rng_() % NUM_INST_ROWS);
    uint32_t w = (static_cast<uint32_t>(inst_arr[row].val) | (word() & inst_arr[row].mask)) & 0xFFFF;
    // No TRAP #15: the services read and write files and are not the step's business.
    if (decode_row(w) >= 0 && std::string(inst_arr[decode_row(w)].name, 4) == "TRAP" && (w & 0xF) == 15)
      w &= ~1u;
    if (decode_row(w) >= 0) rows_seen[decode_row(w)] = true;
    poke16(PC, w);
    for (uint32_t i = 1; i <= 5; i++) poke16(PC + 2 * i, extension());
  }

  std::string one_step() {
    const Machine before = Machine::capture();
    memory = ref_mem_.data();
    ErrorStream.Clear();
    ref::runprog();
    const Machine want = Machine::capture();
    const std::string want_text = ErrorStream.str();

    before.restore();
    memory = fast_mem_.data();
    ErrorStream.Clear();
    runprog();
    const Machine got = Machine::capture();
    const std::string got_text = ErrorStream.str();

    char op[64];
    std::snprintf(op, sizeof op, "opcode %04X at %X: ", inst & 0xFFFF, before.pc);
    std::string what = difference(want, got);
    if (what.empty() && want_text != got_text)
      what = "message \"" + got_text + "\", reference \"" + want_text + "\"";
    if (what.empty() && want.bp_write) {
      for (uint32_t i = 0; i < 4 && want.write_ea + i < MEMSIZE; i++)
        if (ref_mem_[want.write_ea + i] != fast_mem_[want.write_ea + i]) what = memory_difference();
    }
    return what.empty() ? what : op + what;
  }

  std::string memory_difference() const {
    for (uint32_t i = 0; i < MEMSIZE; i++) {
      if (ref_mem_[i] != fast_mem_[i]) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "memory at %X is %02X, reference %02X", i, fast_mem_[i], ref_mem_[i]);
        return buf;
      }
    }
    return "memory agrees";
  }
};

struct Run {
  uint32_t seed;
  int steps;
};

void PrintTo(const Run &r, std::ostream *os) { *os << "seed " << r.seed << ", " << r.steps << " steps"; }

class DifferentialRun : public ::testing::TestWithParam<Run> {};

TEST_P(DifferentialRun, FastStepAgreesWithTheReferenceCore) {
  ErrorStream.Clear();
  handlers = names;
  Differential d(GetParam().seed);
  const std::string what = d.run(GetParam().steps);
  EXPECT_EQ(what, "");
  for (int r = 0; r < NUM_INST_ROWS; r++) EXPECT_TRUE(d.rows_seen[r]) << "row " << r << " never ran";
  ErrorStream.Clear();
  trace = 0;
}

// Six runs of half a million instructions each, three million in all.
INSTANTIATE_TEST_SUITE_P(Seeds, DifferentialRun,
                         ::testing::Values(Run{1, 500000}, Run{2, 500000}, Run{3, 500000},
                                           Run{4, 500000}, Run{5, 500000}, Run{6, 500000}),
                         [](const ::testing::TestParamInfo<Run> &i) { return "seed" + std::to_string(i.param.seed); });

}  // namespace
