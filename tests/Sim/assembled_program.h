// Fixture for programs assembled by this project's assembler and run on the
// core: a fake frame recorded as MainApp and a scratch folder for the files.
#ifndef TESTS_SIM_ASSEMBLED_PROGRAM_H
#define TESTS_SIM_ASSEMBLED_PROGRAM_H

#include <filesystem>
#include <system_error>

#include "../asm/asm_files.h"
#include "FakeFrame.h"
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
};

#endif
