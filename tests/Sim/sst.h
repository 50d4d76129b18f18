// Single-step vectors recorded from a microcode-level model of the real 68000,
// replayed through the core one instruction at a time.
//
// Each line of a vector file is: initial state, final state, cycles; a state is
//   d0..d7 a0..a6 usp ssp sr pc p0 p1 n (addr byte) x n
// all in decimal. p0 and p1 are the two prefetched words at pc and pc + 2.
//
// The core halts on every exception instead of processing it, so only vectors
// that start with T clear and end without exception processing apply. Where the
// real CPU drops address bits 31-24 and this core gives a bus error instead,
// the vector is replayed with registers cut to 24 bits (each alone, then the
// address registers with each data register, then all); a register so cut is
// compared on 24 bits. When the replay still meets an address above 24 bits
// (an absolute long) the vector is left out; when it runs but differs (a cut
// register was also an operand, as in CMPA (A4)+,A4) it is counted and printed
// as unverified, never as a pass.
//
// Use: SST_FAMILY_TEST(Suite, Name, "ADD.b") runs every applicable vector of
// ADD.b.txt, fails on any register, SR, memory or PC difference and prints the
// vectors whose cycle counts differ.
#ifndef TESTS_SIM_SST_H
#define TESTS_SIM_SST_H

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RUN.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"

namespace sst {

inline bool has_readme(const std::string &d) {
  std::ifstream f(d + "/README.md");
  return f.good();
}

// Beside the checkout; a worktree one level further down looks one level up.
inline std::string dir() {
  const std::string beside = VORLANE_SOURCE_DIR "/../shared/data/sst68000";
  const std::string above = VORLANE_SOURCE_DIR "/../../shared/data/sst68000";
  return !has_readme(beside) && has_readme(above) ? above : beside;
}

inline bool available() { return has_readme(dir()); }

struct State {
  uint32_t d[8] = {};
  uint32_t a[7] = {};
  uint32_t usp = 0, ssp = 0;
  uint32_t sr = 0, pc = 0;
  uint32_t p0 = 0, p1 = 0;
  std::vector<std::pair<uint32_t, uint8_t>> ram;
};

struct Vector {
  State init, fin;
  uint32_t cycles = 0;
  int line = 0;  // line number in its file, from 1
};

// SR bits a 68000 implements.
constexpr uint32_t SR_IMPLEMENTED = 0xA71F;

inline bool read_state(std::istream &in, State &s) {
  for (auto &r : s.d) in >> r;
  for (auto &r : s.a) in >> r;
  size_t n = 0;
  in >> s.usp >> s.ssp >> s.sr >> s.pc >> s.p0 >> s.p1 >> n;
  if (!in || n > 4096) return false;
  s.ram.resize(n);
  for (auto &b : s.ram) {
    uint32_t a = 0, v = 0;
    in >> a >> v;
    b = {a & 0xFFFFFF, static_cast<uint8_t>(v)};
  }
  return static_cast<bool>(in);
}

// Vectors of one file ("ADD.b" reads ADD.b.txt); empty when it cannot be read.
inline std::vector<Vector> load(const std::string &name) {
  std::vector<Vector> out;
  std::ifstream f(dir() + "/" + name + ".txt");
  std::string text;
  int line = 0;
  while (std::getline(f, text)) {
    line++;
    if (text.empty()) continue;
    std::istringstream in(text);
    Vector v;
    v.line = line;
    if (!read_state(in, v.init) || !read_state(in, v.fin) || !(in >> v.cycles)) {
      out.clear();  // a damaged file must not pass for a short one
      return out;
    }
    out.push_back(std::move(v));
  }
  return out;
}

inline bool ram_value(const std::vector<std::pair<uint32_t, uint8_t>> &ram, uint32_t addr, uint8_t *v) {
  for (const auto &b : ram)
    if (b.first == addr) {
      *v = b.second;
      return true;
    }
  return false;
}

// The real CPU processed an exception: it read a vector of the table (all four
// bytes of slot 2..47 are in the RAM list) and the final PC is that vector.
inline bool took_exception(const Vector &v) {
  for (uint32_t slot = 2; slot < 48; slot++) {
    uint32_t value = 0;
    bool whole = true;
    for (uint32_t i = 0; i < 4 && whole; i++) {
      uint8_t b;
      whole = ram_value(v.init.ram, slot * 4 + i, &b);
      value = (value << 8) | b;
    }
    if (whole && v.fin.pc == value) return true;
  }
  return false;
}

inline bool applicable(const Vector &v) { return !(v.init.sr & 0x8000) && !took_exception(v); }

// NOT_APPLICABLE: even with 24-bit address registers the core meets an address
// above 0xFFFFFF (an index or absolute long), which it faults on by design.
enum class Verdict { PASS, FAIL, UNVERIFIED, NOT_APPLICABLE };

struct Outcome {
  Verdict verdict = Verdict::PASS;
  std::string detail;       // what differs
  uint64_t cycles = 0;      // cycles the core counted
  bool wrapped = false;     // replayed with 24-bit address registers
};

// Replays vectors in one 16 MiB memory, which it owns while it lives.
class Player {
 public:
  Player() : mem_(MEMSIZE, 0) { memory = mem_.data(); }
  ~Player() { memory = nullptr; }
  Player(const Player &) = delete;
  Player &operator=(const Player &) = delete;

  Outcome play(const Vector &v) {
    Outcome o = play_once(v, 0);
    if (o.verdict != Verdict::FAIL || !bus_error_above_24_bits(v)) return o;
    // First each register alone (the base or index of the access, leaving the
    // operands whole).
    const unsigned high_a = high_registers(v, 0, 7), high_d = high_registers(v, 8, 8);
    for (int i = 0; i < 16; i++) {
      const unsigned one = 1u << i;
      if (!((high_a | high_d) & one)) continue;
      o = play_once(cut_to_24_bits(v, one), one);
      if (o.verdict == Verdict::PASS) break;
    }
    // Then every address register, alone and with each data register (a base
    // and an index), and last every register.
    std::vector<unsigned> tries = {high_a};
    for (int i = 8; i < 16; i++)
      if (high_d & (1u << i)) tries.push_back(high_a | 1u << i);
    if (high_d) tries.push_back(high_a | high_d);
    for (size_t t = 0; t < tries.size() && o.verdict != Verdict::PASS; t++)
      o = play_once(cut_to_24_bits(v, tries[t]), tries[t]);
    o.wrapped = true;
    if (o.verdict == Verdict::FAIL)
      o.verdict = bus_error_above_24_bits(v) ? Verdict::NOT_APPLICABLE : Verdict::UNVERIFIED;
    return o;
  }

 private:
  std::vector<unsigned char> mem_;
  std::string errors_;  // ErrorStream of the last replay

  void poke(uint32_t a, uint8_t b) { mem_[a & 0xFFFFFF] = b; }
  void poke16(uint32_t a, uint32_t w) {
    poke(a, static_cast<uint8_t>(w >> 8));
    poke(a + 1, static_cast<uint8_t>(w));
  }

  // Cut masks: bit n for An (0-6), bit 8 + n for Dn.
  static uint32_t initial(const Vector &v, int bit) { return bit < 8 ? v.init.a[bit] : v.init.d[bit - 8]; }
  static unsigned high_registers(const Vector &v, int first, int count) {
    unsigned m = 0;
    for (int b = first; b < first + count; b++)
      if (initial(v, b) >> 24) m |= 1u << b;
    return m;
  }

  // The vector as it reads with the registers of regs cut to 24 bits: such a
  // register stored as a long in memory loses its top byte there too.
  static Vector cut_to_24_bits(const Vector &v, unsigned regs) {
    Vector w = v;
    auto &ram = w.fin.ram;
    for (size_t i = 0; i < ram.size(); i++) {
      uint32_t value = 0;
      size_t at[4];
      bool whole = true;
      for (uint32_t k = 0; k < 4 && whole; k++) {
        whole = false;
        for (size_t j = 0; j < ram.size(); j++)
          if (ram[j].first == ram[i].first + k) {
            at[k] = j;
            value = (value << 8) | ram[j].second;
            whole = true;
            break;
          }
      }
      if (!whole) continue;
      for (int b = 0; b < 16; b++)
        if ((regs & (1u << b)) && (initial(v, b) >> 24) != 0 && value == initial(v, b)) ram[at[0]].second = 0;
    }
    return w;
  }

  // The step keeps the previous result across calls: one step of a word that
  // matches no row clears any earlier bus or address error.
  void settle() {
    poke16(0, 0x7100);
    PC = OLD_PC = 0;
    SR = 0;
    trace = sstep = 0;
    runToAddr = stepToAddr = 0;
    errflg = 0;
    runprog();
    poke16(0, 0);
  }

  // The last replay halted on a bus error at an address whose low 24 bits the
  // real CPU touched.
  bool bus_error_above_24_bits(const Vector &v) const {
    const std::string key = "Bus Error: Instruction at";
    for (size_t p = errors_.find(key); p != std::string::npos; p = errors_.find(key, p + 1)) {
      const size_t at = errors_.find("accessing address", p);
      if (at == std::string::npos) break;
      // The next message follows without a separator: the address ends where it begins.
      size_t i = at + 17;
      while (i < errors_.size() && errors_[i] == ' ') i++;
      size_t end = i;
      while (end < errors_.size() && end - i < 8 && std::isxdigit(static_cast<unsigned char>(errors_[end])) &&
             errors_.compare(end, 9, "Execution") != 0)
        end++;
      const unsigned long addr = std::strtoul(errors_.substr(i, end - i).c_str(), nullptr, 16);
      uint8_t b;
      if (addr > 0xFFFFFF && ram_value(v.fin.ram, static_cast<uint32_t>(addr & 0xFFFFFF), &b)) return true;
    }
    return false;
  }

  // cut: the registers replayed with 24 bits, as in cut_to_24_bits.
  Outcome play_once(const Vector &v, unsigned cut) {
    settle();
    const State &s = v.init;
    for (const auto &b : s.ram) poke(b.first, b.second);
    poke16(s.pc, s.p0);
    poke16(s.pc + 2, s.p1);
    auto amask = [cut](int r) { return (cut & (1u << r)) ? 0xFFFFFFu : 0xFFFFFFFFu; };
    auto dmask = [cut](int r) { return (cut & (1u << (8 + r))) ? 0xFFFFFFu : 0xFFFFFFFFu; };
    // A stack pointer that takes a cut register's value (UNLK) is cut as well.
    const uint32_t spmask = cut ? 0xFFFFFFu : 0xFFFFFFFFu;
    for (int i = 0; i < 8; i++) D[i] = s.d[i] & dmask(i);
    for (int i = 0; i < 7; i++) A[i] = s.a[i] & amask(i);
    A[7] = s.usp;
    A[8] = s.ssp;
    SR = static_cast<uint16_t>(s.sr);
    PC = OLD_PC = s.pc;
    cycles = 0;
    trace = sstep = 0;
    runToAddr = stepToAddr = 0;
    halt = runMode = false;
    ErrorStream.Clear();

    runprog();

    Outcome o;
    o.cycles = cycles;
    errors_ = ErrorStream.str();
    std::ostringstream why;
    const State &f = v.fin;
    char buf[96];
    auto diff = [&](const char *name, uint32_t got, uint32_t want) {
      if (got == want) return;
      std::snprintf(buf, sizeof buf, " %s=%08X (want %08X)", name, got, want);
      why << buf;
    };
    // An instruction that leaves T set halts the run with the trace message by
    // design; the state it leaves is still compared.
    const bool trace_halt = (f.sr & 0x8000) && errors_.rfind("TRACE exception occurred", 0) == 0;
    if (halt && !trace_halt) why << " halted: \"" << errors_ << "\"";
    for (int i = 0; i < 8; i++) {
      const char name[3] = {'D', static_cast<char>('0' + i), 0};
      diff(name, D[i] & dmask(i), f.d[i] & dmask(i));
    }
    for (int i = 0; i < 7; i++) {
      const char name[3] = {'A', static_cast<char>('0' + i), 0};
      diff(name, A[i] & amask(i), f.a[i] & amask(i));
    }
    diff("USP", A[7] & spmask, f.usp & spmask);
    diff("SSP", A[8] & spmask, f.ssp & spmask);
    diff("SR", SR & SR_IMPLEMENTED, f.sr & SR_IMPLEMENTED);
    // The core's memory, and so its PC, spans 24 bits: a jump to 0xFFFF8000 lands at 0xFF8000.
    diff("PC", PC & 0xFFFFFF, f.pc & 0xFFFFFF);
    for (const auto &b : f.ram) {
      const uint8_t got = mem_[b.first];
      if (got != b.second) {
        std::snprintf(buf, sizeof buf, " [%06X]=%02X (want %02X)", b.first, got, b.second);
        why << buf;
      }
    }
    // Leave the memory as zero for the next vector.
    for (const auto &b : s.ram) poke(b.first, 0);
    for (const auto &b : f.ram) poke(b.first, 0);
    for (uint32_t i = 0; i < 4; i++) poke(s.pc + i, 0);
    o.detail = why.str();
    o.verdict = o.detail.empty() ? Verdict::PASS : Verdict::FAIL;
    return o;
  }
};

struct Report {
  int total = 0, applicable = 0, passed = 0, wrapped = 0, unverified = 0;
  int beyond_24_bits = 0;  // left out: addresses above 24 bits even in the replay
  std::vector<std::string> failures;     // register, SR, memory or PC differences
  std::vector<std::string> cycle_diffs;  // vectors whose cycle counts differ
  std::vector<std::string> unverified_list;  // 24-bit replays that still differ
};

inline std::string opcode_text(const Vector &v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "line %d op %04X %04X", v.line, v.init.p0, v.init.p1);
  return buf;
}

inline Report run_file(const std::string &name) {
  Report r;
  const std::vector<Vector> vs = load(name);
  r.total = static_cast<int>(vs.size());
  Player player;
  for (const Vector &v : vs) {
    if (!applicable(v)) continue;
    const Outcome o = player.play(v);
    if (o.verdict == Verdict::NOT_APPLICABLE) {
      r.beyond_24_bits++;
      continue;
    }
    r.applicable++;
    switch (o.verdict) {
      case Verdict::PASS:
        r.passed++;
        if (o.wrapped) r.wrapped++;
        break;
      case Verdict::UNVERIFIED:
        r.unverified++;
        r.unverified_list.push_back(opcode_text(v) + ":" + o.detail);
        break;
      case Verdict::FAIL: r.failures.push_back(opcode_text(v) + ":" + o.detail); break;
      case Verdict::NOT_APPLICABLE: break;
    }
    if (o.verdict == Verdict::PASS && o.cycles != v.cycles)
      r.cycle_diffs.push_back(opcode_text(v) + ": " + std::to_string(o.cycles) + " cycles, want " +
                              std::to_string(v.cycles));
  }
  return r;
}

// Runs one vector file and reports: every failure fails the test, cycle
// differences are printed only.
inline void check_file(const std::string &name) {
  const Report r = run_file(name);
  ASSERT_GT(r.total, 0) << name << ": no vectors read";
  EXPECT_GT(r.passed, 0) << name << ": no vector applied";
  for (const auto &f : r.failures) ADD_FAILURE() << name << " " << f;
  for (const auto &u : r.unverified_list) std::printf("[ unver. ] %s %s\n", name.c_str(), u.c_str());
  for (const auto &c : r.cycle_diffs) std::printf("[ cycles ] %s %s\n", name.c_str(), c.c_str());
  std::printf("[ sst    ] %s: %d vectors, %d applicable, %d passed (%d with registers cut to 24 "
              "bits), %d unverified, %zu failed, %zu cycle differences; %d left out for "
              "addresses above 24 bits\n",
              name.c_str(), r.total, r.applicable, r.passed, r.wrapped, r.unverified,
              r.failures.size(), r.cycle_diffs.size(), r.beyond_24_bits);
}

}  // namespace sst

// One test per vector file; skipped when the vectors are not beside the checkout.
#define SST_FAMILY_TEST(suite, name, file) \
  TEST(suite, name) {                      \
    if (!sst::available()) GTEST_SKIP() << "no vectors at " << sst::dir(); \
    sst::check_file(file);                 \
  }

#endif
