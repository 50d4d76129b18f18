// TRAP #15 services through the real step, with a recording frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CODE9.h"
#include "FakeFrame.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "sim_fixture.h"
#include "temp_dir.h"

namespace {

// Drives the simulator one TRAP #15 at a time and checks what each task leaves behind. A test
// loads registers and memory, calls trap(), then looks at the registers, the text from out() or
// err(), and the calls recorded by the frame. The simulator state is global, so SetUp installs the
// frame after the base fixture is ready and TearDown undoes that before the base teardown.
// Registers keep their values from one trap to the next, and many tests rely on this to run
// several tasks on one setup.
class Trap15Test : public SimCoreTest {
 protected:
  FakeFrame frame;
  void SetUp() override {
    SimCoreTest::SetUp();
    MainApp = &frame;
  }
  // MainApp is cleared so that it does not point at the frame member after the fixture is gone.
  // The clock goes back because a test may have replaced it, and files left open are released.
  void TearDown() override {
    MainApp = nullptr;
    timeOfDay = localTimeOfDay;
    releaseFiles();
    SimCoreTest::TearDown();
  }
  // TRAP #15 with task in D0's low byte; the instruction completes at once.
  void trap(uint32_t task) {
    // The task is ORed in unmasked, so it must fit in a byte. The upper 24 bits of D0 survive:
    // 0xABCD0000 with task 52 becomes 0xABCD0034.
    D[0] = (D[0] & 0xFFFFFF00u) | task;
    poke16(0x1000, 0x4E4F);
    PC = OLD_PC = 0x1000;
    const uint64_t before = cycles;
    runprog();
    EXPECT_EQ(PC, 0x1002u);
    // Task 30 resets the cycle counter itself; the other tasks run here must leave it as it was.
    if (task != 30) {
      EXPECT_EQ(cycles, before) << "task " << task;
    }
  }
  // Reading also empties the stream, so each check sees just the text written since the one
  // before.
  std::string out() {
    std::string s = OutStream.str();
    OutStream.Clear();
    return s;
  }
  // Copies without a bounds check, so the caller must leave room. Pass nul as false for text that
  // ends on the last byte of memory, since the terminator would fall outside.
  void text_at(uint32_t a, const std::string &s, bool nul = true) {
    std::copy(s.begin(), s.end(), mem.begin() + a);
    if (nul) mem[a + s.size()] = 0;
  }
};

}  // namespace

// Tasks 0 and 1 print up to D1.W characters from A1 and stop early at a NUL; task 0 adds CR LF,
// even to an empty text. Lengths with the top bit set, 0x8000 and 0xFFFF, print the whole text
// rather than nothing.
TEST_F(Trap15Test, TextWithLength) {
  text_at(0x2000, "Hello World");
  A[1] = 0x2000;
  struct Case {
    int task;
    uint16_t len;
    const char *want;
  } cases[] = {{0, 5, "Hello\r\n"},        {0, 0, "\r\n"},      {0, 300, "Hello World\r\n"},
               {1, 5, "Hello"},            {1, 0, ""},          {1, 11, "Hello World"},
               {1, 0x8000, "Hello World"}, {1, 0xFFFF, "Hello World"}};
  for (const Case &c : cases) {
    // The 0xABCD in the upper word would make every length huge if the whole of D1 were used.
    D[1] = 0xABCD0000u | c.len;
    trap(c.task);
    EXPECT_EQ(out(), c.want) << c.task << " " << c.len;
  }
  // Without a NUL the text stops at 255 characters.
  text_at(0x3000, std::string(300, 'x'), false);
  A[1] = 0x3000;
  D[1] = 300;
  trap(1);
  EXPECT_EQ(out(), std::string(255, 'x'));
}

// A1 is set once and serves four tasks, so printing must not move it. Task 13 adds CR LF, and task
// 17 follows the text with D1 in signed decimal: 0xFFFFFFFB prints as -5.
TEST_F(Trap15Test, TextsUpToTheirNul) {
  text_at(0x2000, "Hi there");
  A[1] = 0x2000;
  trap(10);
  EXPECT_EQ(out(), "Hi there");
  trap(13);
  EXPECT_EQ(out(), "Hi there\r\n");
  trap(14);
  EXPECT_EQ(out(), "Hi there");
  D[1] = 0xFFFFFFFB;
  trap(17);
  EXPECT_EQ(out(), "Hi there-5");
  D[1] = 'A';
  trap(6);
  EXPECT_EQ(out(), "A");
}

// The end of memory ends a text just as a NUL does, and a start at or beyond 0x1000000 gives an
// empty text. Tasks 13 and 0 still add their line end in that case.
TEST_F(Trap15Test, TextsNeverReadPastTheEndOfMemory) {
  text_at(0xFFFFFC, "WXYZ", false);  // the last four bytes, no NUL
  struct Case {
    uint32_t a1;
    const char *want;
  } cases[] = {{0xFFFFFC, "WXYZ"}, {0xFFFFFF, "Z"}, {0x1000000, ""}, {0xFFFFFFFF, ""}};
  for (const Case &c : cases) {
    A[1] = c.a1;
    for (int task : {10, 14}) {
      trap(task);
      EXPECT_EQ(out(), c.want) << std::hex << c.a1;
    }
    trap(13);
    EXPECT_EQ(out(), std::string(c.want) + "\r\n");
    // A length of 100 is more than the bytes left, so the end of memory has to stop the text
    // before the count does.
    D[1] = 100;
    trap(0);
    EXPECT_EQ(out(), std::string(c.want) + "\r\n");
  }
}

// Task 3 prints signed decimal. Task 15 uses the radix in D2.B, unsigned except for radix 10, and
// prints nothing for radixes 0, 1 and 37. Task 20 pads to the signed width in D2.B: 5 aligns
// right, 0xFB is -5 and aligns left, and a number wider than its field is printed whole, as 123456
// is with 0xFE (-2).
TEST_F(Trap15Test, NumbersInDecimalAndOtherRadixes) {
  struct Case {
    int task;
    uint32_t d1, d2;
    std::string want;
  } cases[] = {
      {3, 0x80000000, 0, "-2147483648"}, {3, 0xFFFFFFFF, 0, "-1"},   {3, 0, 0, "0"},
      {3, 42, 0, "42"},                  {15, 0xFFFFFFFF, 16, "FFFFFFFF"},
      {15, 0xFFFFFFFF, 10, "-1"},        {15, 0xFFFFFFFF, 2, std::string(32, '1')},
      {15, 0xFFFFFFFF, 36, "1Z141Z3"},   {15, 0, 2, "0"},
      {15, 0xFFFFFFFF, 37, ""},          {15, 5, 1, ""},           {15, 5, 0, ""},
      {15, 0x1FF, 0xFFFFFF10, "1FF"},    // only D2.B counts
      {15, 123456, 10, "123456"},        {15, 35, 36, "Z"},
      {20, 42, 5, "   42"},              {20, 42, 0xFB, "42   "},  {20, 42, 1, "42"},
      {20, 42, 0, "42"},                 {20, 0xFFFFFFD6, 5, "  -42"}, {20, 123456, 0xFE, "123456"},
  };
  for (const Case &c : cases) {
    D[1] = c.d1;
    D[2] = c.d2;
    trap(c.task);
    EXPECT_EQ(out(), c.want) << c.task << " " << c.d1 << " " << c.d2;
  }
}

// The clock counts seconds since midnight and task 8 returns hundredths: 13:45:30 is 49530
// seconds, so D1 becomes 4953000.
TEST_F(Trap15Test, TimeOfDayFromTheClock) {
  timeOfDay = [] { return 13 * 3600 + 45 * 60 + 30; };
  trap(8);
  EXPECT_EQ(D[1], 4953000u);
  timeOfDay = [] { return 0; };
  trap(8);
  EXPECT_EQ(D[1], 0u);
  // The real clock can only be checked for range: a day has 86400 * 100 = 8640000 hundredths, and
  // whole seconds make the value a multiple of 100.
  timeOfDay = localTimeOfDay;
  trap(8);
  EXPECT_LT(D[1], 8640000u);
  EXPECT_EQ(D[1] % 100, 0u);
}

// Halting also drops out of trace and run mode, so both are switched on first to show the change.
TEST_F(Trap15Test, HaltViaTask9) {
  trace = 1;
  runMode = true;
  trap(9);
  EXPECT_TRUE(halt);
  EXPECT_EQ(trace, 0);
  EXPECT_FALSE(runMode);
  EXPECT_EQ(err(), "PC=00001000  Code=4E4F  TRAP        Simulation Halted via Trap #9");
}

// Task 31 copies the low 32 bits of the 64-bit counter, so 0x100000000 reads as 0.
TEST_F(Trap15Test, CycleCounter) {
  cycles = 0x12345;
  trap(31);
  EXPECT_EQ(D[1], 0x12345u);
  cycles = 0xFFFFFFFFull;
  trap(31);
  EXPECT_EQ(D[1], 0xFFFFFFFFu);
  cycles = 0x100000000ull;
  trap(31);
  EXPECT_EQ(D[1], 0u);
  // The counter still holds 0x100000000 here, so a zero afterwards shows that the reset covers the
  // upper half too.
  trap(30);
  EXPECT_EQ(cycles, 0u);
}

// Task 7 clears just the low byte of D1, while task 19 clears the whole register.
TEST_F(Trap15Test, SmallRegisterTasks) {
  D[1] = 0x12345678;
  trap(7);
  EXPECT_EQ(D[1], 0x12345600u);
  trap(19);
  EXPECT_EQ(D[1], 0u);
  trap(33);
  EXPECT_EQ(D[1], 0x028001E0u);
  D[1] = 0;
  trap(12);
  EXPECT_FALSE(keyboardEcho);
  D[1] = 0x100;  // only D1.B counts
  trap(12);
  EXPECT_FALSE(keyboardEcho);
  D[1] = 7;
  trap(12);
  EXPECT_TRUE(keyboardEcho);
  // The rows run in order and each starts from the state the last one left: 0 and 1 switch the
  // prompt off and on, 2 and 3 do the same for the line feed, and 4 changes neither.
  inputPrompt = inputLFdisplay = true;
  for (auto [d1, prompt, lf] : {std::tuple{0, false, true}, {1, true, true}, {2, true, false}, {3, true, true},
                                {4, true, true}}) {
    D[1] = static_cast<uint32_t>(d1);
    trap(16);
    EXPECT_EQ(inputPrompt, prompt) << d1;
    EXPECT_EQ(inputLFdisplay, lf) << d1;
  }
}

// Task 11 looks at D1.W: 0xFF00 clears the screen, 0x00FF asks for the cursor position, and other
// values move the cursor. The low byte becomes the first argument of gotorc and the high byte the
// second, both signed, so 0xC8FE gives -2 and -56.
TEST_F(Trap15Test, CursorAndScreen) {
  D[1] = 0xABCDFF00;
  trap(11);
  frame.rc = 0x030A;
  D[1] = 0xABCD00FF;
  trap(11);
  // The position replaces the low word alone; 0xABCD above it stays.
  EXPECT_EQ(D[1], 0xABCD030Au);
  D[1] = 0x0502;
  trap(11);
  D[1] = 0xC8FE;
  trap(11);
  EXPECT_EQ(frame.calls, (std::vector<std::string>{"CLR_OUTPUT", "getrc", "gotorc(2,5)", "gotorc(-2,-56)"}));
}

TEST_F(Trap15Test, HardwareAddressesAndPage) {
  D[1] = 0;
  trap(32);
  EXPECT_EQ(frame.calls.back(), "ShowHardwarePage");
  // Indexed by the value put in D1; entry 0 is a filler, because 0 shows the page instead of
  // returning an address.
  const uint32_t want[] = {0, 0xE00000, 0xE00010, 0xE00012};
  for (uint32_t b = 1; b <= 3; b++) {
    D[1] = b;
    trap(32);
    EXPECT_EQ(D[1], want[b]);
  }
  // The box text is read as hexadecimal up to the first character that is not a digit, so 12G4
  // gives 0x12 and text without digits gives 0. Values too large for a signed 32-bit number stop
  // at 0x7FFFFFFF.
  struct Case {
    const char *text;
    uint32_t want;
  } texts[] = {{"FFFFFFFF", 0x7FFFFFFF}, {"xyz", 0}, {"12G4", 0x12}, {"", 0}, {"00e00000", 0xE00000}};
  for (const Case &c : texts) {
    frame.boxes[2] = c.text;
    D[1] = 2;
    trap(32);
    EXPECT_EQ(D[1], c.want) << c.text;
  }
  D[1] = 4;  // no such box
  frame.calls.clear();
  trap(32);
  EXPECT_EQ(D[1], 4u);
  EXPECT_TRUE(frame.calls.empty());
}

// An unsupported task reports an error but does not halt the program, touch D1 or reach the frame.
TEST_F(Trap15Test, UnsupportedTasks) {
  for (uint32_t t : {22u, 25u, 29u, 34u, 49u, 58u, 79u, 96u, 255u}) {
    ErrorStream.Clear();
    D[1] = 0x1111;
    trap(t);
    EXPECT_EQ(err(), "ERROR: Trap Task is Unsupported in this version!!") << t;
    EXPECT_FALSE(halt);
    EXPECT_EQ(D[1], 0x1111u);
  }
  EXPECT_TRUE(frame.calls.empty());
  EXPECT_EQ(out(), "");
  ErrorStream.Clear();
  // Task 21 is accepted without a message, unlike its neighbour 22 in the list above.
  trap(21);
  EXPECT_EQ(err(), "");
}

// The trap returns before any line is typed. It hands the frame pointers straight into simulated
// memory and to D1, and first empties both the text and the length, so the program finds an empty
// line until the input arrives.
TEST_F(Trap15Test, LineReadGoesToTheFrame) {
  A[1] = 0x3000;
  D[1] = 0x55;
  trap(2);
  ASSERT_EQ(frame.calls, std::vector<std::string>{"ReadText(line)"});
  EXPECT_EQ(frame.str, reinterpret_cast<char *>(mem.data() + 0x3000));
  EXPECT_EQ(frame.size, &D[1]);
  EXPECT_EQ(frame.inNum, nullptr);
  EXPECT_EQ(D[1], 0u);
  EXPECT_EQ(mem[0x3000], 0);
  // What the key handler later does lands in memory and D1.
  std::strcpy(frame.str, "abc");
  *frame.size = 3;
  EXPECT_EQ(D[1], 3u);
  EXPECT_EQ(mem[0x3002], 'c');
}

TEST_F(Trap15Test, ALineReadNearTheEndOfMemoryGoesToTheFrameToo) {
  // The frame keeps what fits before the end; beyond it there is no place.
  for (uint32_t a1 : {0xFFFFAFu, 0xFFFFB0u, 0xFFFFFFu, 0x1000000u, 0xFFFFFFFFu}) {
    frame.calls.clear();
    mem[a1 & 0xFFFFFF] = 0xFF;
    A[1] = a1;
    D[1] = 0x77;
    trap(2);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"ReadText(line)"}) << std::hex << a1;
    EXPECT_EQ(D[1], 0u);
    if (a1 < MEMSIZE) {
      EXPECT_EQ(frame.str, reinterpret_cast<char *>(mem.data() + a1));
      EXPECT_EQ(mem[a1], 0);
    } else {
      EXPECT_EQ(frame.str, nullptr);
      EXPECT_EQ(mem[a1 & 0xFFFFFF], 0xFF) << "nothing written at a wrapped address";
    }
  }
}

// A frame that takes the console text when the stream hands it on.
struct TakingFrame : FakeFrame {
  std::string taken;   // everything taken, in order
  size_t longest = 0;  // the most the stream held when it handed its text on
  // The size is noted before the stream is emptied. Without the Clear the stream would go on
  // growing past its limit.
  void TakeConsoleText() override {
    longest = std::max(longest, OutStream.text().size());
    taken += OutStream.text();
    OutStream.Clear();
  }
};

// A text without a NUL runs to the end of the memory; it reaches the frame in
// pieces that never pass the stream's limit, whole and in order.
TEST_F(Trap15Test, ATextWithoutAnEndReachesTheFrameInBoundedPieces) {
  TakingFrame taking;
  MainApp = &taking;
  // The values run from 1 to 251, so no byte is a NUL. The period of 251 has no common factor with
  // a power of two, so blocks of such a size would show up if they were swapped.
  for (uint32_t a = 0x2000; a < MEMSIZE; ++a) mem[a] = static_cast<unsigned char>(1 + a % 251);
  const std::string whole(reinterpret_cast<const char *>(mem.data()) + 0x2000, MEMSIZE - 0x2000);
  A[1] = 0x2000;
  for (int task : {10, 13, 14, 17}) {
    SCOPED_TRACE(task);
    taking.taken.clear();
    taking.longest = 0;
    D[1] = 7;
    trap(task);
    EXPECT_LE(taking.longest, EXT_SSTREAM::Limit);
    const std::string tail = task == 13 ? "\r\n" : task == 17 ? "7" : "";
    // What the frame has not yet taken is still in the stream, and out() fetches that rest.
    // Comparing inside EXPECT_TRUE keeps a failure from printing some 16 MB of text.
    EXPECT_TRUE(taking.taken + out() == whole + tail);
  }
  // The local frame is about to be destroyed, so MainApp must stop pointing at it.
  MainApp = &frame;
}

// A number is typed into the shared inputBuf and its value goes to D1 through inNum, which is null
// for a line read. Task 18 prints the text at A1 and then starts the same read as task 4.
TEST_F(Trap15Test, NumberAndKeyReads) {
  trap(4);
  EXPECT_EQ(frame.calls.back(), "ReadText(number)");
  EXPECT_EQ(frame.str, inputBuf);
  EXPECT_EQ(frame.size, &inputSize);
  EXPECT_EQ(frame.inNum, &D[1]);

  text_at(0x2000, "Number? ");
  A[1] = 0x2000;
  trap(18);
  EXPECT_EQ(out(), "Number? ");
  EXPECT_EQ(frame.calls.back(), "ReadText(number)");
  EXPECT_EQ(frame.inNum, &D[1]);

  // The frame gets a pointer to the low byte of D1; 'x' is 0x78, so 0x12345600 turns into
  // 0x12345678.
  D[1] = 0x12345600;
  trap(5);
  EXPECT_EQ(frame.calls.back(), "ReadChar");
  *frame.ch = 'x';  // the key arrives in D1.B only
  EXPECT_EQ(D[1], 0x12345678u);
}

// With MainApp null these tasks are skipped quietly, with neither a halt nor an error message.
TEST_F(Trap15Test, WithoutAFrameTheGuiTasksDoNothing) {
  MainApp = nullptr;
  D[1] = 0x1234;
  for (uint32_t t : {2u, 4u, 5u, 11u, 32u, 80u, 83u, 87u, 92u, 94u, 95u}) trap(t);
  EXPECT_FALSE(halt);
  EXPECT_EQ(err(), "");
}

// Coordinates are the signed low words of D1 to D4: 0xFFFF0040 is 64, 0xFFF6 is -10 and 0x8000 is
// -32768. The pen width comes from the low byte, so 0x103 gives 3.
TEST_F(Trap15Test, DrawingTasksReachTheWindow) {
  text_at(0x2000, "Hi");
  A[1] = 0x2000;
  D[3] = 30;
  D[4] = 0xFFFF0040;
  frame.pixel = 0xFF123456;
  struct Case {
    uint32_t task, d1, d2;
    const char *call;
    // True for tasks that change the picture; they raise NewData unless double buffering is on.
    bool raises;
  } cases[] = {
      {80, 0xFF00FF00, 0, "setLineColor(FF00FF00)", false},
      {81, 0x000000FF, 0, "setFillColor(0000FF)", false},
      {82, 10, 20, "drawPixel(10,20)", true},
      {83, 5, 6, "getPixel(5,6)", false},
      {84, 1, 2, "line(1,2,30,64)", true},
      {85, 0xFFF6, 0x8000, "lineTo(-10,-32768)", true},
      {86, 7, 8, "moveTo(7,8)", false},
      {87, 10, 10, "rectangle(10,10,30,64)", true},
      {88, 10, 10, "ellipse(10,10,30,64)", true},
      {89, 3, 4, "floodFill(3,4)", true},
      {90, 10, 10, "unfilledRectangle(10,10,30,64)", true},
      {91, 10, 10, "unfilledEllipse(10,10,30,64)", true},
      {92, 14, 0, "setDrawingMode(14)", false},
      {92, 17, 0, "setDrawingMode(17)", false},
      {93, 0x103, 0, "setPenWidth(3)", false},
      {95, 100, 200, "drawText(Hi,100,200)", true},
  };
  for (bool doubleBuffer : {false, true}) {
    frame.doubleBuffer = doubleBuffer;
    for (const Case &c : cases) {
      frame.calls.clear();
      OutStream.NewData = false;
      D[1] = c.d1;
      D[2] = c.d2;
      trap(c.task);
      EXPECT_EQ(frame.calls, std::vector<std::string>{c.call}) << c.task;
      EXPECT_EQ(OutStream.NewData, c.raises && !doubleBuffer) << c.task;
    }
  }
}

// Task 83 overwrites all of D0, including the task number, with the low 24 bits of the pixel:
// 0xAB654321 becomes 0x00654321.
TEST_F(Trap15Test, PixelColourReplacesD0AndRepaintRefreshes) {
  frame.pixel = 0xAB654321;
  D[0] = 0xFFFFFF00;
  trap(83);
  EXPECT_EQ(D[0], 0x00654321u);
  frame.calls.clear();
  // Task 94 raises NewData even with double buffering on, where the drawing tasks leave it alone.
  frame.doubleBuffer = true;
  OutStream.NewData = false;
  trap(94);
  EXPECT_EQ(frame.calls, std::vector<std::string>{"RefreshOutput"});
  EXPECT_TRUE(OutStream.NewData);
  frame.calls.clear();
  // Drawing modes 18 and 255 are dropped before they reach the frame; 17 still gets through in the
  // table above.
  D[1] = 18;
  trap(92);
  D[1] = 255;
  trap(92);
  EXPECT_TRUE(frame.calls.empty());
}

// Follows one file from creation to deletion. The result is in D0.W: 0 for success, 1 at the end
// of the file and 2 for an error.
TEST_F(Trap15Test, FileTasksEndToEnd) {
  TempDir dir;
  const std::string path = dir.file("out.txt");
  text_at(0x2000, path);
  text_at(0x3000, "Hello file");
  D[0] = 0xABCD0000;
  A[1] = 0x2000;
  trap(52);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  EXPECT_EQ(D[0] >> 16, 0xABCDu);  // the upper word stays
  const uint32_t id = D[1];
  EXPECT_EQ(id, 0u);
  A[1] = 0x3000;
  D[2] = 10;
  trap(54);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  // A write of zero bytes is refused as an error.
  D[2] = 0;
  trap(54);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  D[1] = id;
  // Position 6 is just after "Hello ", so a read of up to 100 bytes finds the 4 bytes of "file"
  // and puts 4 in D2.
  D[2] = 6;
  trap(55);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  A[1] = 0x4000;
  D[1] = id;
  D[2] = 100;
  trap(53);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  EXPECT_EQ(D[2], 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(mem.data() + 0x4000), 4), "file");
  // Nothing is left to read, so the result is 1 and D2 keeps the requested count.
  D[2] = 100;
  trap(53);
  EXPECT_EQ(D[0] & 0xFFFF, 1u);
  EXPECT_EQ(D[2], 100u);
  D[1] = id;
  trap(56);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  EXPECT_EQ(TempDir::read(path), "Hello file");
  // The id is no longer open, so closing it again is an error.
  trap(56);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);

  A[1] = 0x2000;
  // The first close freed slot 0, so reopening the file gives id 0 again. Task 50 then closes it,
  // and only after that is the file deleted.
  trap(51);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  EXPECT_EQ(D[1], 0u);
  trap(50);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  EXPECT_EQ(files[0].fp, nullptr);
  trap(57);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
  trap(57);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  trap(51);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  EXPECT_EQ(D[1], 0xFFFFFFFFu);
}

// The range may end exactly at the end of memory: 0xFFFFF0 + 0x10 is 0x1000000 and passes.
// 0xFFFFFFFF + 2 would wrap to 1 in 32 bits, yet it must be refused.
TEST_F(Trap15Test, FileBuffersMustLieInsideMemory) {
  TempDir dir;
  text_at(0x2000, dir.file("f"));
  A[1] = 0x2000;
  trap(52);
  const uint32_t id = D[1];
  struct Case {
    uint32_t a1, count;
    uint32_t want;
  } cases[] = {{0xFFFFF0, 0x20, 2}, {0xFFFFFFFF, 2, 2}, {0x1000000, 1, 2}, {0xFFFFF0, 0x10, 0}};
  for (const Case &c : cases) {
    A[1] = c.a1;
    D[1] = id;
    D[2] = c.count;
    trap(54);
    EXPECT_EQ(D[0] & 0xFFFF, c.want) << std::hex << c.a1;
    D[1] = id;
    D[2] = c.count;
    trap(53);  // at the end of the file: 1 when the range is good
    EXPECT_EQ(D[0] & 0xFFFF, c.want ? 2u : 1u) << std::hex << c.a1;
  }
}

TEST_F(Trap15Test, FileNamesAreBoundedInsideMemory) {
  TempDir dir;
  // A name of 255 characters is taken; one without a NUL within 255 is refused.
  text_at(0x2000, std::string(300, 'a'), false);
  A[1] = 0x2000;
  trap(52);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  EXPECT_EQ(D[1], 0xFFFFFFFFu);
  // A name running into the end of memory is refused as well.
  const std::string name = dir.file("end");
  // Puts the last character of the name on the last byte of memory, leaving no room for a NUL.
  const uint32_t at = MEMSIZE - static_cast<uint32_t>(name.size());
  text_at(at, name, false);
  A[1] = at;
  trap(52);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  trap(57);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  A[1] = 0x1000000;
  trap(51);
  EXPECT_EQ(D[0] & 0xFFFF, 2u);
  EXPECT_EQ(TempDir::read(name), "");
  // Exactly at the limit with its NUL right after: accepted.
  const std::string longest = dir.file(std::string(255 - dir.file("").size(), 'b'));
  // The folder path and its slash count towards the 255, and the b's fill the rest. At any other
  // length the test would miss the limit, so it stops here.
  ASSERT_EQ(longest.size(), 255u);
  text_at(0x5000, longest);
  A[1] = 0x5000;
  trap(52);
  EXPECT_EQ(D[0] & 0xFFFF, 0u);
}

// Eight files can be open at once, with ids 0 to 7. The ninth open gives result 2 and id
// 0xFFFFFFFF, and after initSim the ids start again at 0.
TEST_F(Trap15Test, NinthOpenIsRefused) {
  TempDir dir;
  for (int i = 0; i < 9; i++) {
    text_at(0x2000, dir.file("f" + std::to_string(i)));
    A[1] = 0x2000;
    trap(52);
    EXPECT_EQ(D[0] & 0xFFFF, i < 8 ? 0u : 2u);
    EXPECT_EQ(D[1], i < 8 ? static_cast<uint32_t>(i) : 0xFFFFFFFFu);
  }
  initSim();  // frees every slot
  A[1] = 0x2000;
  trap(52);
  EXPECT_EQ(D[1], 0u);
}
