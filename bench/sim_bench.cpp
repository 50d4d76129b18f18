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
#include "reference/ref.h"
#include "stdcrap.h"

namespace {

// Heap allocations made by anything in this process since the last reset.
unsigned long long allocations = 0;

// The mix, assembled with m68k-linux-gnu-as -m68000, loaded at LOAD_AT. Its
// four kernels run one after the other for ever.
const uint16_t kMix[] = {
    // Sieve of Eratosthenes over 2048 flags at $10000.
    0x41F9, 0x0001, 0x0000,       // 0000         lea $10000,a0
    0x303C, 0x07FF,               // 0006         move.w #2047,d0
    0x4218,                       // 000A sclr:   clr.b (a0)+
    0x51C8, 0xFFFC,               // 000C         dbra d0,sclr
    0x41F9, 0x0001, 0x0000,       // 0010         lea $10000,a0
    0x7202,                       // 0016         moveq #2,d1
    0x4A30, 0x1000,               // 0018 sieve:  tst.b 0(a0,d1.w)
    0x6612,                       // 001C         bne.s snext
    0x3401,                       // 001E         move.w d1,d2
    0xD442,                       // 0020         add.w d2,d2
    0x0C42, 0x0800,               // 0022 smark:  cmpi.w #2048,d2
    0x6408,                       // 0026         bcc.s snext
    0x50F0, 0x2000,               // 0028         st 0(a0,d2.w)
    0xD441,                       // 002C         add.w d1,d2
    0x60F2,                       // 002E         bra.s smark
    0x5241,                       // 0030 snext:  addq.w #1,d1
    0x0C41, 0x0800,               // 0032         cmpi.w #2048,d1
    0x65E0,                       // 0036         bcs.s sieve
    // Block copy of 2 KiB with MOVEM, $20000 to $30000.
    0x41F9, 0x0002, 0x0000,       // 0038         lea $20000,a0
    0x43F9, 0x0003, 0x0000,       // 003E         lea $30000,a1
    0x703F,                       // 0044         moveq #63,d0
    0x4CD8, 0x04FE,               // 0046 copy:   movem.l (a0)+,d1-d7/a2
    0x48D1, 0x04FE,               // 004A         movem.l d1-d7/a2,(a1)
    0x43E9, 0x0020,               // 004E         lea 32(a1),a1
    0x51C8, 0xFFF2,               // 0052         dbra d0,copy
    // Eight-digit decimal counter at $40000, counted up 500 times.
    0x303C, 0x01F3,               // 0056         move.w #499,d0
    0x41F9, 0x0004, 0x0004,       // 005A bcd:    lea $40004,a0
    0x43FA, 0x004A,               // 0060         lea one+4(pc),a1
    0x023C, 0x00EF,               // 0064         andi.b #$EF,ccr
    0xC109,                       // 0068         abcd -(a1),-(a0)
    0xC109,                       // 006A         abcd -(a1),-(a0)
    0xC109,                       // 006C         abcd -(a1),-(a0)
    0xC109,                       // 006E         abcd -(a1),-(a0)
    0x51C8, 0xFFE8,               // 0070         dbra d0,bcd
    // Multiply and divide.
    0x303C, 0x00FF,               // 0074         move.w #255,d0
    0x263C, 0x0000, 0x3039,       // 0078         move.l #12345,d3
    0x3200,                       // 007E md:     move.w d0,d1
    0xC2FC, 0x001F,               // 0080         mulu.w #31,d1
    0xD283,                       // 0084         add.l d3,d1
    0x82FC, 0x0061,               // 0086         divu.w #97,d1
    0x3400,                       // 008A         move.w d0,d2
    0xC5FC, 0xFFF9,               // 008C         muls.w #-7,d2
    0x85FC, 0x000D,               // 0090         divs.w #13,d2
    0x4841,                       // 0094         swap d1
    0xB343,                       // 0096         eor.w d1,d3
    0xD642,                       // 0098         add.w d2,d3
    0x0283, 0x0000, 0xFFFF,       // 009A         andi.l #$FFFF,d3
    0x51C8, 0xFFDC,               // 00A0         dbra d0,md
    0x6000, 0xFF5A,               // 00A4         bra start
    0x0000, 0x0001,               // 00A8 one:    dc.l 1
};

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
