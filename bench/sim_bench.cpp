// Benchmark of the simulation core (not a test): a realistic instruction mix
// as machine code, stepped through runprog, reporting simulated instructions
// and 68000 clock periods per second. It also checks that the decode and step
// path neither allocates nor formats text while trace is off.
//
// Usage: sim_bench [instructions]   (default 60 million, at least 50 million)
// Host instructions per simulated instruction: bench/callgrind.sh runs this
// under callgrind, counting the timed run alone.
//
// It then runs the mix through the previous core too (the plain reference
// core of the tests, namespace ref) in interleaved slices, so that both meet
// the same load, and prints the speed-up measured in that same run. A second
// argument "--no-peer" leaves that out.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "RUN.h"
#include "UTILS.h"
#include "main.h"
#include "mix.h"
#include "reference/ref.h"
#include "stdcrap.h"

namespace {

// Heap allocations made by anything in this process since the last reset.
unsigned long long allocations = 0;

constexpr uint32_t LOAD_AT = 0x1000;
constexpr uint32_t STACK_AT = 0x8000;
constexpr unsigned long long MIN_INSTRUCTIONS = 50000000ULL;

// The timed run: `count` steps, or fewer if the mix halts. Its own function, so
// that callgrind can count the host instructions of the run alone
// (--toggle-collect=*timed_run*, see bench/callgrind.sh).
__attribute__((noinline)) unsigned long long timed_run(unsigned long long count) {
  unsigned long long done = 0;
  for (; done < count && !halt; done++) runprog();
  return done;
}

// A core's machine between its slices: its registers and its own memory.
struct Machine {
  uint32_t d[8], a[9], pc, old_pc;
  uint16_t sr;
  uint64_t cycles;
  std::vector<unsigned char> mem;

  void save() {
    std::memcpy(d, D, sizeof D);
    std::memcpy(a, A, sizeof A);
    pc = PC;
    old_pc = OLD_PC;
    sr = SR;
    cycles = ::cycles;
  }
  void load() {
    std::memcpy(D, d, sizeof D);
    std::memcpy(A, a, sizeof A);
    PC = pc;
    OLD_PC = old_pc;
    SR = sr;
    ::cycles = cycles;
    memory = mem.data();
  }
};

// Seconds for n steps of one core.
__attribute__((noinline)) double slice(int (*step)(), unsigned long long n) {
  const auto t0 = std::chrono::steady_clock::now();
  for (unsigned long long i = 0; i < n && !halt; i++) step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The previous core against this one from the current state, in alternating
// slices of the same length: instructions per second of each.
void compare_with_previous_core(double *old_rate, double *new_rate) {
  constexpr int SLICES = 16;
  constexpr unsigned long long PER_SLICE = 1000000;
  Machine old_core, new_core;
  old_core.mem.assign(memory, memory + MEMSIZE);
  new_core.mem.assign(memory, memory + MEMSIZE);
  old_core.save();
  new_core.save();
  double old_s = 0, new_s = 0;
  for (int i = 0; i < SLICES && !halt; i++) {
    old_core.load();
    old_s += slice(ref::runprog, PER_SLICE);
    old_core.save();
    new_core.load();
    new_s += slice(runprog, PER_SLICE);
    new_core.save();
  }
  *old_rate = SLICES * PER_SLICE / old_s;
  *new_rate = SLICES * PER_SLICE / new_s;
}

}  // namespace

void *operator new(std::size_t n) {
  allocations++;
  if (void *p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main(int argc, char **argv) {
  unsigned long long count = 60000000ULL;
  if (argc > 1) count = std::strtoull(argv[1], nullptr, 10);
  const bool peer = !(argc > 2 && std::strcmp(argv[2], "--no-peer") == 0);
  if (count < MIN_INSTRUCTIONS) count = MIN_INSTRUCTIONS;

  std::vector<unsigned char> mem(MEMSIZE, 0xFF);
  memory = mem.data();
  for (size_t i = 0; i < sizeof kMix / sizeof kMix[0]; i++) {
    mem[LOAD_AT + 2 * i] = static_cast<unsigned char>(kMix[i] >> 8);
    mem[LOAD_AT + 2 * i + 1] = static_cast<unsigned char>(kMix[i]);
  }
  SR = SR_S;
  A[8] = STACK_AT;
  PC = OLD_PC = LOAD_AT;
  trace = 0;

  // Warm-up pass over every kernel, then the timed run.
  for (int i = 0; i < 1000000 && !halt; i++) runprog();
  ErrorStream.Clear();
  std::memset(Simbuffer, 0x5A, sizeof Simbuffer);
  allocations = 0;
  const uint64_t cycles_before = cycles;

  const auto t0 = std::chrono::steady_clock::now();
  const unsigned long long done = timed_run(count);
  const auto t1 = std::chrono::steady_clock::now();

  const unsigned long long allocs = allocations;
  bool formatted = !ErrorStream.str().empty();
  for (char c : Simbuffer) formatted = formatted || c != 0x5A;
  const double seconds = std::chrono::duration<double>(t1 - t0).count();
  const double sim_cycles = static_cast<double>(cycles - cycles_before);

  std::printf("instructions:             %llu\n", done);
  std::printf("simulated 68000 cycles:   %.0f\n", sim_cycles);
  std::printf("time:                     %.3f s\n", seconds);
  std::printf("instructions per second:  %.2f million\n", done / seconds / 1e6);
  std::printf("68000 cycles per second:  %.2f million (%.1fx an 8 MHz 68000)\n",
              sim_cycles / seconds / 1e6, sim_cycles / seconds / 8e6);
  std::printf("allocations in the run:   %llu\n", allocs);
  std::printf("text formatted in the run: %s\n", formatted ? "yes" : "no");
  if (peer && !halt) {
    double old_rate, new_rate;
    compare_with_previous_core(&old_rate, &new_rate);
    std::printf("previous core, same run:  %.2f million instructions per second\n", old_rate / 1e6);
    std::printf("this core, same run:      %.2f million instructions per second\n", new_rate / 1e6);
    std::printf("speed-up over the previous core: %.2fx\n", new_rate / old_rate);
  }
  memory = nullptr;
  if (halt) {
    std::printf("the mix halted: %s\n", ErrorStream.str().c_str());
    return 1;
  }
  return allocs != 0 || formatted ? 1 : 0;
}
