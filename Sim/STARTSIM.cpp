#include "STARTSIM.h"

#include <cstring>

#include "SIMOPS2.h"
#include "main.h"
#include "stdcrap.h"

void initSim() {
  pendingKey = 0;
  runMode = false;
  srecLine[0] = 0;
  std::memset(D, 0, sizeof D);
  std::memset(A, 0, 7 * sizeof A[0]);
  std::memset(OLD_D, 0, sizeof OLD_D);
  std::memset(OLD_A, 0, sizeof OLD_A);
  cycles = 0;
  SR = 0x2000;
  A[7] = 0x00FF0000;  // user stack
  A[8] = 0x01000000;  // supervisor stack: the first push lands at the top of memory
  OLD_SR = 0xFFFF;
  OLD_PC = 0xFFFFFFFF;
  sstep = 0;
  trace = 0;
  stepToAddr = 0;
  runToAddr = 0;
  keyboardEcho = true;
  inputPrompt = true;
  inputLFdisplay = true;
  // Files the last run left open are closed, so their data reaches the disk
  // and no handle leaks across runs.
  releaseFiles();
}
