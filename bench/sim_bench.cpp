// Benchmark of the simulation core (not a test): a realistic instruction mix
// as machine code, stepped through runprog, reporting simulated instructions
// and 68000 clock periods per second. It also checks that the decode and step
// path neither allocates nor formats text while trace is off.
//
// Usage: sim_bench [instructions]   (default 60 million, at least 50 million)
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
#include "stdcrap.h"

namespace {

// Heap allocations made by anything in this process since the last reset.
unsigned long long allocations = 0;

constexpr uint32_t LOAD_AT = 0x1000;
constexpr uint32_t STACK_AT = 0x8000;
constexpr unsigned long long MIN_INSTRUCTIONS = 50000000ULL;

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
  unsigned long long done = 0;

  const auto t0 = std::chrono::steady_clock::now();
  for (; done < count && !halt; done++) runprog();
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
  memory = nullptr;
  if (halt) {
    std::printf("the mix halted: %s\n", ErrorStream.str().c_str());
    return 1;
  }
  return allocs != 0 || formatted ? 1 : 0;
}
