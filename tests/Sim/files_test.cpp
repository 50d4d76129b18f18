// The simulated program's file services on real host files, and the reset.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "sim_fixture.h"
#include "temp_dir.h"

namespace {

// Exercises the simulator's file calls on real files in a temporary directory, then checks what
// initSim() resets and what it leaves. Each file call reports through a result code, and opening
// or creating a file also hands back a slot number that later calls use. The slots live in the
// global files table, which outlasts a single test, so whatever a test leaves open must be
// released at its end.
class FilesTest : public SimCoreTest {
 protected:
  TempDir dir;
  // Files are closed before the base teardown and before dir is destroyed, so no slot stays taken
  // for the next test.
  void TearDown() override {
    releaseFiles();
    SimCoreTest::TearDown();
  }
};

}  // namespace

TEST_F(FilesTest, EightSlotsThenTheNinthIsRefused) {
  int16_t r = -1;
  // 99 is no valid slot, so a call that fails to set the number shows up.
  int32_t fn = 99;
  for (int i = 0; i < 8; i++) {
    newFile(&fn, dir.file("f" + std::to_string(i)).c_str(), &r);
    EXPECT_EQ(r, FILE_OK);
    EXPECT_EQ(fn, i);
  }
  newFile(&fn, dir.file("f8").c_str(), &r);
  EXPECT_EQ(r, FILE_ERROR);
  EXPECT_EQ(fn, -1);
  // The file must exist, so that the refusal below can come only from the full table and not from
  // a missing file.
  dir.write("existing", "x");
  openFile(&fn, dir.file("existing").c_str(), &r);
  EXPECT_EQ(r, FILE_ERROR);
  EXPECT_EQ(fn, -1);
  // A freed slot is taken again, the lowest first.
  closeFile(3, &r);
  EXPECT_EQ(r, FILE_OK);
  openFile(&fn, dir.file("existing").c_str(), &r);
  EXPECT_EQ(r, FILE_OK);
  EXPECT_EQ(fn, 3);
}

TEST_F(FilesTest, WriteSeekReadAndEndOfFile) {
  int16_t r;
  int32_t fn;
  const std::string path = dir.file("data.bin");
  newFile(&fn, path.c_str(), &r);
  ASSERT_EQ(r, FILE_OK);
  writeFile(fn, "hello, world", 12, &r);
  EXPECT_EQ(r, FILE_OK);
  writeFile(fn, "", 0, &r);
  EXPECT_EQ(r, FILE_ERROR);  // a zero-length block is not written
  // Offset 7 is the start of "world"; of the 12 bytes written, 5 remain, which is the size the
  // read reports.
  positionFile(fn, 7, &r);
  EXPECT_EQ(r, FILE_OK);
  char buf[100] = {};
  // Goes in as the number of bytes wanted and comes back as the number read; at end of file it is
  // not updated, so the result code has to be checked first.
  uint32_t size = 100;
  readFile(fn, buf, &size, &r);
  EXPECT_EQ(r, FILE_OK);
  EXPECT_EQ(size, 5u);  // a short read at the end is a success
  EXPECT_EQ(std::string(buf, 5), "world");
  size = 100;
  readFile(fn, buf, &size, &r);
  EXPECT_EQ(r, FILE_EOF);
  EXPECT_EQ(size, 100u);  // left as passed in
  positionFile(fn, -1, &r);
  EXPECT_EQ(r, FILE_ERROR);
  // Reading and then writing on the same file without a seek between.
  positionFile(fn, 0, &r);
  size = 5;
  readFile(fn, buf, &size, &r);
  // The read leaves the position at 5, so "!!" replaces the comma and space. C streams require a
  // positioning call between a read and a write, and since the caller makes none, writeFile has to
  // cope with the switch.
  writeFile(fn, "!!", 2, &r);
  EXPECT_EQ(r, FILE_OK);
  closeFile(fn, &r);
  EXPECT_EQ(r, FILE_OK);
  EXPECT_EQ(TempDir::read(path), "hello!!world");
}

TEST_F(FilesTest, BadIdsAndDoubleClose) {
  int16_t r;
  int32_t fn;
  newFile(&fn, dir.file("a").c_str(), &r);
  char buf[4];
  uint32_t size = 4;
  // 8 is one past the last slot, -1 lies below the first, 1 is in range but not open, and
  // 0x7FFFFFFF is the largest positive id.
  for (int32_t bad : {8, -1, 1, 0x7FFFFFFF}) {
    readFile(bad, buf, &size, &r);
    EXPECT_EQ(r, FILE_ERROR) << bad;
    writeFile(bad, "x", 1, &r);
    EXPECT_EQ(r, FILE_ERROR) << bad;
    positionFile(bad, 0, &r);
    EXPECT_EQ(r, FILE_ERROR) << bad;
  }
  closeFile(fn, &r);
  EXPECT_EQ(r, FILE_OK);
  closeFile(fn, &r);
  EXPECT_EQ(r, FILE_ERROR);
  writeFile(fn, "x", 1, &r);
  EXPECT_EQ(r, FILE_ERROR);
}

TEST_F(FilesTest, OpenExistingReadOnlyMissingAndNewEmptiesTheFile) {
  int16_t r;
  int32_t fn;
  openFile(&fn, dir.file("missing").c_str(), &r);
  EXPECT_EQ(r, FILE_ERROR);
  EXPECT_EQ(static_cast<uint32_t>(fn), 0xFFFFFFFFu);
  // A failed open must not leave a slot occupied.
  for (const FileStruct &f : files) EXPECT_EQ(f.fp, nullptr);

  const std::string ro = dir.write("ro.txt", "abc");
  chmod(ro.c_str(), 0444);
  if (FILE *probe = std::fopen(ro.c_str(), "r+b")) {  // running as root: permissions do not bite
    std::fclose(probe);
  } else {
    openFile(&fn, ro.c_str(), &r);
    // Read-only is a distinct success: the file holds slot 0 and needs closing, but writes to it
    // are refused.
    EXPECT_EQ(r, FILE_READ_ONLY);
    EXPECT_EQ(fn, 0);
    writeFile(fn, "x", 1, &r);
    EXPECT_EQ(r, FILE_ERROR);
    closeFile(fn, &r);
  }

  const std::string old = dir.write("old.txt", "old contents");
  newFile(&fn, old.c_str(), &r);
  EXPECT_EQ(r, FILE_OK);
  closeFile(fn, &r);
  EXPECT_EQ(TempDir::read(old), "");
}

TEST_F(FilesTest, DeleteAndCloseAll) {
  int16_t r;
  int32_t fn;
  const std::string p = dir.write("gone", "x");
  deleteFile(p.c_str(), &r);
  EXPECT_EQ(r, FILE_OK);
  deleteFile(p.c_str(), &r);
  EXPECT_EQ(r, FILE_ERROR);
  newFile(&fn, dir.file("a").c_str(), &r);
  newFile(&fn, dir.file("b").c_str(), &r);
  closeFiles(&r);
  EXPECT_EQ(r, FILE_OK);
  for (const FileStruct &f : files) EXPECT_EQ(f.fp, nullptr);
}

TEST_F(FilesTest, ResetClosesOpenFilesSoTheirDataIsWritten) {
  int16_t r;
  int32_t fn;
  const std::string p = dir.file("unflushed");
  newFile(&fn, p.c_str(), &r);
  writeFile(fn, "kept", 4, &r);
  // Four bytes fit in the stream's buffer, so the host file stays empty until something flushes or
  // closes it.
  EXPECT_EQ(TempDir::read(p), "");  // still in the stream's buffer
  initSim();
  for (const FileStruct &f : files) EXPECT_EQ(f.fp, nullptr);
  EXPECT_EQ(TempDir::read(p), "kept");
  newFile(&fn, dir.file("again").c_str(), &r);
  // Slot 0 is handed out again, so the reset freed the table entry as well as closing the stream.
  EXPECT_EQ(fn, 0);
}

TEST_F(SimCoreTest, ResetSetsRegistersAndLeavesPcMemoryAndMessages) {
  // Everything is set to values unlike the reset state first, so that both what is cleared and
  // what is kept can be seen.
  for (int i = 0; i < 8; i++) D[i] = OLD_D[i] = 0x11111111u * i;
  for (int i = 0; i < 9; i++) A[i] = OLD_A[i] = 0x1234;
  PC = 0x4000;
  mem[0x4000] = 0x42;
  SR = 0xA71F;
  cycles = 999;
  trace = sstep = 1;
  stepToAddr = runToAddr = 0x100;
  runMode = true;
  halt = true;
  pendingKey = 'k';
  keyboardEcho = inputPrompt = inputLFdisplay = false;
  ErrorStream << "kept";
  initSim();
  for (int i = 0; i < 8; i++) {
    EXPECT_EQ(D[i], 0u);
    EXPECT_EQ(OLD_D[i], 0u);
  }
  // Stops before A[7] and A[8], the user and supervisor stack pointers, which get start values of
  // their own.
  for (int i = 0; i < 7; i++) EXPECT_EQ(A[i], 0u);
  for (int i = 0; i < 9; i++) EXPECT_EQ(OLD_A[i], 0u);
  EXPECT_EQ(A[7], 0x00FF0000u);
  EXPECT_EQ(A[8], 0x01000000u);
  EXPECT_EQ(SR, 0x2000);
  // With S set in SR, register number 7 maps to index 8, the supervisor stack pointer.
  EXPECT_EQ(a_reg(7), 8);
  EXPECT_EQ(OLD_SR, 0xFFFF);
  EXPECT_EQ(OLD_PC, 0xFFFFFFFFu);
  EXPECT_EQ(cycles, 0u);
  EXPECT_EQ(trace, 0);
  EXPECT_EQ(sstep, 0);
  EXPECT_EQ(stepToAddr, 0u);
  EXPECT_EQ(runToAddr, 0u);
  EXPECT_FALSE(runMode);
  EXPECT_EQ(pendingKey, 0);
  EXPECT_TRUE(keyboardEcho);
  EXPECT_TRUE(inputPrompt);
  EXPECT_TRUE(inputLFdisplay);
  EXPECT_TRUE(halt);  // the workspace clears it
  EXPECT_EQ(PC, 0x4000u);
  EXPECT_EQ(mem[0x4000], 0x42);
  EXPECT_EQ(err(), "kept");
  // A long push lands at the top of memory.
  EXPECT_EQ(mem_put(0xCAFEBABE, A[8] - 4, LONG_MASK), 0);
  // Bytes are stored high first: 0x01000000 - 4 is 0xFFFFFC, which takes 0xCA, and the low byte
  // 0xBE lands on the last address, 0xFFFFFF.
  EXPECT_EQ(mem[0xFFFFFC], 0xCA);
  EXPECT_EQ(mem[0xFFFFFF], 0xBE);
}
