// Fixture for programs assembled by this project's assembler and run on the
// core: a fake frame recorded as MainApp and a scratch folder for the files.
#ifndef TESTS_SIM_ASSEMBLED_PROGRAM_H
#define TESTS_SIM_ASSEMBLED_PROGRAM_H

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "../asm/asm_files.h"
#include "FakeFrame.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "sim_fixture.h"

class AssembledProgramTest : public SimCoreTest {
 protected:
  FakeFrame frame;
  std::filesystem::path folder = scratchFolder();

  void SetUp() override {
    SimCoreTest::SetUp();
    MainApp = &frame;
  }
  void TearDown() override {
    MainApp = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    SimCoreTest::TearDown();
  }

  // Assembles source into the scratch folder, loads its S-record file into a
  // memory filled with 0xFF and resets as the workspace does.
  void load(const std::string &source) {
    const std::filesystem::path src = folder / "prog.X68";
    writeWholeFile(src, source);
    const Assembly a = assemblePath(src);
    std::string messages;
    for (const auto &m : a.messages) messages += "Line " + std::to_string(m.first) + ": " + m.second;
    ASSERT_EQ(a.errors, 0) << messages;
    EXPECT_EQ(a.warnings, 0) << messages;
    std::fill(mem.begin(), mem.end(), 0xFF);
    ErrorStream.Clear();
    ASSERT_EQ(loadSrec((folder / "prog.S68").c_str()), EXEC_OK) << err();
    ASSERT_NE(err().find(".S68 file read successful"), std::string::npos) << err();
    const uint32_t start = PC;
    initSim();
    OutStream.Clear();
    PC = OLD_PC = start;
    halt = false;
    ErrorStream.Clear();
  }

  // Steps as the run timer does until the run ends or a read is pending.
  void run(int limit = 100000) {
    runMode = true;
    for (int i = 0; i < limit && runMode && !frame.waitingText && !frame.waitingChar; i++) runprog();
  }
};

#endif
