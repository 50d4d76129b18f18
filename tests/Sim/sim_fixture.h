// Shared set-up for the core's tests: a fresh 16 MiB memory filled with 0xFF,
// cleared registers and run flags, empty streams.
#ifndef TESTS_SIM_FIXTURE_H
#define TESTS_SIM_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "RUN.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"

class SimCoreTest : public ::testing::Test {
 protected:
  std::vector<unsigned char> mem = std::vector<unsigned char>(MEMSIZE, 0xFF);

  void SetUp() override {
    memory = mem.data();
    clear_state();
    // The step remembers the previous instruction's result across calls; run one
    // harmless step (a word that matches no row) so that no earlier fault leaks in.
    poke16(0, 0x7100);
    PC = OLD_PC = 0;
    runprog();
    poke16(0, 0xFFFF);
    clear_state();
  }

  void TearDown() override {
    handlers = names;
    memory = nullptr;
  }

  static void clear_state() {
    std::memset(D, 0, sizeof D);
    std::memset(A, 0, sizeof A);
    PC = OLD_PC = 0;
    SR = 0;
    cycles = 0;
    inst = 0;
    EA1 = EA2 = OpLoc();
    EV1 = EV2 = source = dest = result = global_temp = 0;
    trace = sstep = 0;
    stepToAddr = runToAddr = 0;
    halt = runMode = false;
    errflg = 0;
    bpRead = bpWrite = false;
    readEA = writeEA = 0;
    ErrorStream.Clear();
    OutStream.Clear();
  }

  void poke8(uint32_t a, uint8_t v) { mem[a] = v; }
  void poke16(uint32_t a, uint16_t v) {
    mem[a] = static_cast<unsigned char>(v >> 8);
    mem[a + 1] = static_cast<unsigned char>(v);
  }
  void poke32(uint32_t a, uint32_t v) {
    poke16(a, static_cast<uint16_t>(v >> 16));
    poke16(a + 2, static_cast<uint16_t>(v));
  }
  static std::string err() { return ErrorStream.str(); }
};

#endif
