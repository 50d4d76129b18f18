// Hostile input for the core: every opcode word with random extension words
// and awkward registers, long runs through random memory, and damaged
// S-record files. The memory block sits between inaccessible guard regions,
// so any access outside it faults in every build; the sanitizer build also
// reports undefined behaviour. The checks are invariants, never outcomes.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../deadline.h"
#include "FakeFrame.h"
#include "RUN.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"
#include "temp_dir.h"

namespace {

// 16 MiB of read-write memory with no-access regions of the same size on both
// sides: a stray index near the block faults at once instead of corrupting
// something else.
class GuardedMemory {
 public:
  GuardedMemory() {
    void *p = mmap(nullptr, 3 * size_t{MEMSIZE}, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    base_ = static_cast<unsigned char *>(p);
    if (mprotect(base_ + MEMSIZE, MEMSIZE, PROT_READ | PROT_WRITE) != 0) {
      munmap(base_, 3 * size_t{MEMSIZE});
      base_ = nullptr;
    }
  }
  ~GuardedMemory() {
    if (base_) munmap(base_, 3 * size_t{MEMSIZE});
  }
  GuardedMemory(const GuardedMemory &) = delete;
  GuardedMemory &operator=(const GuardedMemory &) = delete;
  unsigned char *block() const { return base_ ? base_ + MEMSIZE : nullptr; }

 private:
  unsigned char *base_ = nullptr;
};

// Addresses and values that sit on the edges of the memory and of the number range.
const uint32_t kAwkward[] = {
    0x00000000, 0x00000001, 0x00000002, 0x00000003, 0x00007FFF, 0x00008000, 0x0000FFFF,
    0x00FFFFF8, 0x00FFFFFA, 0x00FFFFFB, 0x00FFFFFC, 0x00FFFFFD, 0x00FFFFFE, 0x00FFFFFF,
    0x01000000, 0x01000001, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFF8000, 0xFFFFFFFE,
    0xFFFFFFFF, 0x00FF0000, 0x00001000,
};

class CoreRobust : public ::testing::Test {
 protected:
  GuardedMemory guarded;
  std::mt19937_64 rng{0x5EED0001};
  FakeFrame frame;
  TempDir dir;
  std::string oldCwd;

  void SetUp() override {
    ASSERT_NE(guarded.block(), nullptr);
    memory = guarded.block();
    // The file services may create or delete files named by random memory:
    // keep them in a private folder.
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldCwd = cwd;
    ASSERT_EQ(chdir(dir.file("").c_str()), 0);
    initSim();
    halt = false;
    ErrorStream.Clear();
    OutStream.Clear();
  }

  void TearDown() override {
    releaseFiles();
    MainApp = nullptr;
    memory = nullptr;
    ASSERT_EQ(chdir(oldCwd.c_str()), 0);
  }

  uint32_t u32() { return static_cast<uint32_t>(rng()); }
  uint32_t below(uint32_t n) { return static_cast<uint32_t>(rng() % n); }

  // Half the time an edge value, otherwise any 32-bit number.
  uint32_t awkward() {
    if (rng() & 1) return kAwkward[below(sizeof kAwkward / sizeof kAwkward[0])];
    return u32();
  }

  void fillRandom(uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a++) memory[a] = static_cast<unsigned char>(rng());
  }

  void randomRegisters() {
    for (uint32_t &d : D) d = awkward();
    for (uint32_t &a : A) a = awkward();
    // Stack pointers: odd ones, ones at the very top or outside the memory.
    const uint32_t stacks[] = {0x00FFFFFF, 0x00FFFFFE, 0x01000000, 0x00000001, 0x00000000,
                               0x80000000, 0xFFFFFFFF, 0x00FF0001, u32()};
    A[7] = stacks[below(9)];
    A[8] = stacks[below(9)];
    SR = static_cast<uint16_t>(u32() & 0x271F);  // T off: trace halts are tested apart
    if (below(16) == 0) SR |= SR_T;
  }

  // One step and the invariants every step must keep.
  void stepAndCheck(uint32_t word) {
    ErrorStream.Clear();
    runprog();
    const std::string msg = ErrorStream.str();
    ASSERT_EQ(OLD_PC, PC) << std::hex << "word " << word;
    if (halt) {
      ASSERT_FALSE(msg.empty()) << std::hex << "silent halt on word " << word;
    }
    ASSERT_EQ(msg.find("An exception occurred"), std::string::npos)
        << std::hex << "word " << word << ": " << msg;
    // SR holds only the bits a 68000 has: T, S, the interrupt mask and the CCR.
    ASSERT_EQ(SR & ~0xA71F, 0) << std::hex << "word " << word << " SR " << SR;
    ASSERT_LE(inst, 0xFFFFu);
  }
};

// Every opcode word, each with random extension words after it, from a few
// program counters (the middle of memory, just below its end, an odd one)
// and with registers pointing at the edges of memory.
TEST_F(CoreRobust, EveryOpcodeWordStepsWithinMemory) {
  fillRandom(0, MEMSIZE);
  const uint32_t pcs[] = {0x00010000, 0x00FFFFF8, 0x00FFFFFE, 0x00012345};
  for (uint32_t word = 0; word < 0x10000; word++) {
    for (int trial = 0; trial < 3; trial++) {
      const uint32_t pc = trial < 2 ? pcs[trial] : pcs[2 + below(2)];
      randomRegisters();
      if ((word & 0xFFF0) == 0x4E40) D[0] = u32();  // any TRAP #15 task
      trace = static_cast<int>(below(2));
      runToAddr = 0;
      if (pc + 1 < MEMSIZE) {
        memory[pc] = static_cast<unsigned char>(word >> 8);
        memory[pc + 1] = static_cast<unsigned char>(word);
      }
      for (uint32_t a = pc + 2; a < pc + 14 && a < MEMSIZE; a++)
        memory[a] = static_cast<unsigned char>(rng());
      PC = OLD_PC = pc;
      MainApp = (trial == 1) ? &frame : nullptr;
      stepAndCheck(word);
      if (HasFatalFailure()) return;
      OutStream.Clear();
      frame.calls.clear();
    }
  }
}

// A step at a PC outside the memory or odd faults on the fetch, and the next
// step halts with the repeated-fault message.
TEST_F(CoreRobust, FetchOutsideMemoryHaltsOnTheSecondStep) {
  for (uint32_t pc : {0x01000000u, 0xFFFFFFFEu, 0x80000000u, 0x00FFFFFFu, 0x00000001u}) {
    PC = OLD_PC = pc;
    stepAndCheck(pc);
    stepAndCheck(pc);
    EXPECT_TRUE(halt) << std::hex << pc;
    EXPECT_NE(ErrorStream.str().find("Address or Bus error during exception processing"),
              std::string::npos);
    EXPECT_EQ(PC, pc);
    // Clear the remembered fault for the next address.
    PC = OLD_PC = 0x1000;
    memory[0x1000] = 0x4E;
    memory[0x1001] = 0x71;
    runprog();
    runprog();
  }
}

// STOP loads the 68000's SR bits of its immediate word and no others.
TEST_F(CoreRobust, StopKeepsOnlyTheBitsA68000Has) {
  const uint8_t code[] = {0x4E, 0x72, 0xFF, 0xFF};
  std::memcpy(memory + 0x1000, code, sizeof code);
  PC = OLD_PC = 0x1000;
  SR = 0x2000;
  stepAndCheck(0x4E72);
  EXPECT_EQ(SR, 0xA71F);
  EXPECT_TRUE(halt);
  EXPECT_NE(ErrorStream.str().find("STOP instruction executed at location 1000"), std::string::npos);
}

// Every TRAP #15 task with its address and size registers on the edges of
// memory: texts that run into the end of memory, reads and writes that would
// cross it, names without their NUL, with and without a frame.
TEST_F(CoreRobust, EveryTrap15TaskWithEdgeRegisters) {
  fillRandom(0, MEMSIZE);
  std::memset(memory + 0xFFFF00, 'A', 0x100);  // a text with no NUL before the end
  std::memcpy(memory + 0x2000, "robust.dat", 11);
  const uint32_t addrs[] = {0x2000, 0x00FFFF00, 0x00FFFFFF, 0x01000000, 0xFFFFFFFF, 0x80000000, 0};
  const uint32_t sizes[][2] = {{0, 0}, {0, 0xFFFFFFFF}, {0xFFFFFFFF, 0x80000000}, {0x7FFFFFFF, 1000},
                               {0, 0x100}, {8, 0x01000000}};
  for (uint32_t task = 0; task < 256; task++) {
    for (uint32_t a1 : addrs) {
      for (const auto &d12 : sizes) {
        for (int withFrame = 0; withFrame < 2; withFrame++) {
          if (!files[0].fp) {
            int32_t fn;
            int16_t r;
            newFile(&fn, "open.dat", &r);
            ASSERT_EQ(fn, 0);
          }
          std::memset(D, 0, sizeof D);
          D[0] = task;
          D[1] = d12[0];
          D[2] = d12[1];
          D[3] = D[4] = 0xFFFF8000;
          A[1] = a1;
          SR = 0x2000;
          memory[0x1000] = 0x4E;
          memory[0x1001] = 0x4F;
          PC = OLD_PC = 0x1000;
          MainApp = withFrame ? &frame : nullptr;
          stepAndCheck(task);
          if (HasFatalFailure()) return;
          OutStream.Clear();
          frame.calls.clear();
        }
      }
    }
  }
}

// The program's file services open only regular files: a pipe or a device
// would block the simulator for good or never end.
TEST_F(CoreRobust, FileServicesRefusePipesAndDevices) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  for (const char *name : {"pipe", "/dev/zero", "/dev/null", "."}) {
    for (int task : {51, 52}) {
      std::memset(memory + 0x2000, 0, 64);
      std::memcpy(memory + 0x2000, name, std::strlen(name));
      D[0] = static_cast<uint32_t>(task);
      A[1] = 0x2000;
      memory[0x1000] = 0x4E;
      memory[0x1001] = 0x4F;
      PC = OLD_PC = 0x1000;
      alarm(20);  // a blocked open ends the test process instead of the run
      stepAndCheck(0x4E4F);
      alarm(0);
      EXPECT_EQ(D[0] & 0xFFFF, 2u) << name << " task " << task;
      EXPECT_EQ(D[1], 0xFFFFFFFFu) << name << " task " << task;
    }
  }
}

// Long runs through random memory: a halted run starts again somewhere else,
// so that the whole count is spent executing whatever the bytes decode to.
TEST_F(CoreRobust, LongRandomRunKeepsSteppingWithinMemory) {
  fillRandom(0, MEMSIZE);
  MainApp = &frame;
  randomRegisters();
  PC = OLD_PC = below(MEMSIZE) & ~1u;
  int halts = 0;
  for (int step = 0; step < 300000; step++) {
    const uint32_t at = PC;
    stepAndCheck(at);
    if (HasFatalFailure()) return;
    if (halt || (step % 5000) == 4999) {
      halts += halt;
      randomRegisters();
      SR &= static_cast<uint16_t>(~SR_T);
      PC = OLD_PC = below(MEMSIZE) & ~1u;
    }
    trace = 0;
    if ((step & 1023) == 0) {
      OutStream.Clear();
      frame.calls.clear();
    }
  }
  EXPECT_GT(halts, 0);
}

// ---------------------------------------------------------------- S-record loader

// A well-formed record of the given kind ('0'-'3', '5', '7'-'9').
std::string record(char kind, uint32_t address, const std::vector<unsigned char> &data) {
  const int addrBytes = (kind == '2' || kind == '8') ? 3 : (kind == '3' || kind == '7') ? 4 : 2;
  std::vector<unsigned char> bytes;
  bytes.push_back(static_cast<unsigned char>(addrBytes + data.size() + 1));
  for (int i = addrBytes - 1; i >= 0; i--) bytes.push_back(static_cast<unsigned char>(address >> (8 * i)));
  bytes.insert(bytes.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (unsigned char b : bytes) sum += b;
  bytes.push_back(static_cast<unsigned char>(~sum));
  std::string s = "S";
  s += kind;
  char hex[3];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02X", b);
    s += hex;
  }
  return s;
}

class LoaderRobust : public CoreRobust {
 protected:
  // A valid file: header, some data records of one address width, end record.
  std::vector<std::string> validFile(char dataKind) {
    const char endKind = static_cast<char>('0' + (10 - (dataKind - '0')));  // 1-9, 2-8, 3-7
    const uint32_t top = dataKind == '1' ? 0xFF00 : 0xFFFF00;
    std::vector<std::string> lines;
    lines.push_back(record('0', 0, {'r', 'o', 'b', 'u', 's', 't'}));
    const int n = 1 + static_cast<int>(below(6));
    for (int i = 0; i < n; i++) {
      std::vector<unsigned char> data(1 + below(32));
      for (unsigned char &b : data) b = static_cast<unsigned char>(rng());
      lines.push_back(record(dataKind, below(top), data));
    }
    lines.push_back(record(endKind, below(top) & ~1u, {}));
    return lines;
  }

  static std::string join(const std::vector<std::string> &lines, const char *end = "\n") {
    std::string s;
    for (const std::string &l : lines) s += l + end;
    return s;
  }

  int load(const std::string &content) {
    ErrorStream.Clear();
    const std::string path = dir.write("prog.S68", content);
    return loadSrec(path.c_str());
  }

  // Changes one line so that no reader may take it as a good record: a hex
  // digit replaced by another value, a character dropped or added, the line
  // cut short, a count or checksum off by some amount, a foreign byte.
  std::string corrupt(std::string line) {
    const size_t hexLen = line.size() - 2;
    switch (below(7)) {
      case 0: {  // another value for one digit
        const size_t i = 2 + below(static_cast<uint32_t>(hexLen));
        const char *digits = "0123456789ABCDEF";
        const int old = std::stoi(std::string(1, line[i]), nullptr, 16);
        line[i] = digits[(old + 1 + below(15)) % 16];
        break;
      }
      case 1:  // one character dropped
        line.erase(2 + below(static_cast<uint32_t>(hexLen)), 1);
        break;
      case 2:  // one hex digit added
        line.insert(2 + below(static_cast<uint32_t>(hexLen + 1)), 1, "0123456789ABCDEF"[below(16)]);
        break;
      case 3:  // cut short by an even number of digits
        line.resize(line.size() - 2 * (1 + below(static_cast<uint32_t>(hexLen / 2))));
        break;
      case 4: {  // count byte off
        char hex[3];
        const int count = std::stoi(line.substr(2, 2), nullptr, 16);
        std::snprintf(hex, sizeof hex, "%02X", (count + 1 + below(255)) & 0xFF);
        line.replace(2, 2, hex);
        break;
      }
      case 5: {  // a byte that is no hex digit, NUL, high-bit or control
        const char junk[] = {'\0', '\x80', '\xFF', 'G', 'z', ' ', '\t', '\x1B', ':'};
        line[2 + below(static_cast<uint32_t>(hexLen))] = junk[below(sizeof junk)];
        break;
      }
      default: {  // checksum off
        char hex[3];
        const int sum = std::stoi(line.substr(line.size() - 2), nullptr, 16);
        std::snprintf(hex, sizeof hex, "%02X", (sum + 1 + below(255)) & 0xFF);
        line.replace(line.size() - 2, 2, hex);
        break;
      }
    }
    return line;
  }
};

// The generator itself makes files the loader accepts, with either line end
// and without a final line end.
TEST_F(LoaderRobust, GeneratedFilesLoad) {
  for (char kind : {'1', '2', '3'}) {
    for (int i = 0; i < 20; i++) {
      const std::vector<std::string> lines = validFile(kind);
      std::string text = join(lines, i % 2 ? "\r\n" : "\n");
      if (i % 3 == 0) text.resize(text.size() - (i % 2 ? 2 : 1));
      EXPECT_EQ(load(text), 0) << text << ErrorStream.str();
    }
  }
}

// One damaged record anywhere before the end record fails the load.
TEST_F(LoaderRobust, OneDamagedRecordFailsTheLoad) {
  for (int i = 0; i < 1500; i++) {
    const char kind = "123"[i % 3];
    std::vector<std::string> lines = validFile(kind);
    const size_t which = below(static_cast<uint32_t>(lines.size()));
    lines[which] = corrupt(lines[which]);
    std::string text = join(lines, i % 2 ? "\r\n" : "\n");
    if (i % 4 == 0) text.resize(text.size() - (i % 2 ? 2 : 1));  // no final line end
    EXPECT_NE(load(text), 0) << "line " << which << ":\n" << text << ErrorStream.str();
    if (HasFailure()) return;
  }
}

// Whole files of junk, long lines and out-of-range addresses.
TEST_F(LoaderRobust, HostileFilesFailTheLoad) {
  const std::string end = record('9', 0x1000, {}) + "\n";
  std::vector<std::string> cases = {
      "",
      "\n\n\n",
      std::string(100000, 'S'),
      "S1" + std::string(100000, '0') + "\n" + end,
      "S1" + std::string(78, 'F') + "\n" + end,
      std::string("S9030000FC\0junk\n", 16),
      std::string("S9030000FC\0\n", 12),
      std::string("S1\0", 3) + end,
      std::string("\0\n", 2) + end,
      record('3', 0xFFFFFFF0, {1, 2, 3, 4}) + "\n" + end,
      record('3', 0x01000000, {1}) + "\n" + end,
      record('3', 0x00FFFFFE, {1, 2, 3, 4}) + "\n" + end,
      record('2', 0xFFFFFF, {1, 2}) + "\n" + end,
      record('4', 0x1000, {1, 2}) + "\n" + end,
      record('6', 0x1000, {}) + "\n",
      "s9030000FC\n",
      "S9030000FD",  // bad checksum, no line end
      record('1', 0x1000, {1, 2}) + "\n" + "S9030000F",
      "S9030000fc junk\n",
      "S903\n",
      "S9\n",
      "S\n",
      "S0030000FC\n",  // header only
  };
  for (int i = 0; i < 200; i++) {  // random bytes
    std::string junk(below(400), '\0');
    for (char &c : junk) c = static_cast<char>(rng());
    cases.push_back(junk);
  }
  for (const std::string &text : cases) {
    EXPECT_NE(load(text), 0) << text.substr(0, 200) << "\n" << ErrorStream.str();
  }
  // A good image before the damage keeps loading nothing outside memory.
  EXPECT_EQ(load(record('2', 0xFFFFFE, {0xAB, 0xCD}) + "\n" + end), 0);
  EXPECT_EQ(memory[0xFFFFFF], 0xCD);
}

// What is no regular file is refused at once: a folder, a device that never
// ends, a FIFO without a writer (whose open would block), an empty device; and
// a huge file without line ends stops at its first line instead of being read
// to its end. Each load runs in a child process with a deadline.
TEST_F(LoaderRobust, WhatIsNoRegularFileFailsAtOnce) {
  ASSERT_EQ(mkfifo(dir.file("fifo.S68").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(dir.file("folder.S68").c_str(), 0700), 0);
  const std::string huge = dir.file("huge.S68");
  {
    FILE *f = std::fopen(huge.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ftruncate(fileno(f), off_t{16} << 30), 0);  // sparse: 16 GiB of NULs
    std::fclose(f);
  }
  struct Case {
    std::string path;
    std::string says;  // the start of the report
  };
  const Case cases[] = {
      {dir.file("folder.S68"), "Error: cannot open file "},
      {"/dev/zero", "Error: cannot open file "},
      {dir.file("fifo.S68"), "Error: cannot open file "},
      {"/dev/null", "Error: cannot open file "},
      {huge, "Invalid data on line 1 of .S68 file...1: "},
  };
  for (const Case &c : cases) {
    PC = 0x4242;
    const ChildOutcome child = runWithDeadline(
        [&c](int fd) {
          ErrorStream.Clear();
          const int result = loadSrec(c.path.c_str());
          writeAll(fd, std::to_string(result) + " " + std::to_string(PC) + "\n" + ErrorStream.str());
        },
        30);
    ASSERT_TRUE(child.ended) << c.path << ": no end within 30 s";
    EXPECT_TRUE(child.exitedCleanly) << c.path;
    const size_t lineEnd = child.report.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << c.path;
    EXPECT_EQ(child.report.substr(0, lineEnd), std::to_string(EXEC_FAILURE) + " " + std::to_string(0x4242)) << c.path;
    const std::string report = child.report.substr(lineEnd + 1);
    EXPECT_EQ(report.rfind(c.says, 0), 0u) << c.path << ": " << report;
    if (c.says.rfind("Error", 0) == 0) {
      EXPECT_EQ(report, c.says + c.path);
    }
  }
}

}  // namespace
