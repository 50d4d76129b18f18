// A recording stand-in for the main frame: every call the core makes is kept
// as one text line, the pending read's destinations are kept as given.
#ifndef TESTS_SIM_FAKEFRAME_H
#define TESTS_SIM_FAKEFRAME_H

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "stdcrap.h"

// Turns calls on the frame interface into lines of text in `calls`, so a test can compare a whole
// sequence, arguments and order included, with one vector. Calls that must answer take their value
// from fields the test sets beforehand. Input never completes here: ReadText and ReadChar keep the
// pointers they are given, and the test plays the keyboard by writing through them. isDoubleBuffer
// answers without leaving a line.
class FakeFrame : public SIM_FRAME {
 public:
  std::vector<std::string> calls;
  // Pending read, as the frame would record it.
  char *str = nullptr;
  uint32_t *size = nullptr;
  uint32_t *inNum = nullptr;
  char *ch = nullptr;
  bool waitingText = false;
  bool waitingChar = false;
  // Answers.
  bool doubleBuffer = false;
  uint32_t pixel = 0;
  int16_t rc = 0;
  // Box numbers start at 1, so entry 0 only fills the place and is never returned.
  std::string boxes[4] = {"", "00E00000", "00E00010", "00E00012"};

  void ReadText(char *s, uint32_t *n, uint32_t *num) override {
    // Both results are emptied at once, as for a line with no keys yet; `num` is kept but not
    // written.
    if (s) s[0] = 0;
    if (n) *n = 0;
    str = s;
    size = n;
    inNum = num;
    waitingText = true;
    calls.push_back(num ? "ReadText(number)" : "ReadText(line)");
  }
  void ReadChar(char *c) override {
    ch = c;
    waitingChar = true;
    calls.push_back("ReadChar");
  }
  void RefreshOutput() override { calls.push_back("RefreshOutput"); }
  std::string HardwareAddressText(int box) override {
    calls.push_back("HardwareAddressText" + args({box}));
    // A box outside 1 to 3 is still recorded and gives an empty text.
    return box >= 1 && box <= 3 ? boxes[box] : std::string();
  }
  void ShowHardwarePage() override { calls.push_back("ShowHardwarePage"); }
  void CLR_OUTPUT() override { calls.push_back("CLR_OUTPUT"); }
  void getrc(int16_t *r) override {
    *r = rc;
    calls.push_back("getrc");
  }
  void gotorc(int8_t col, int8_t row) override { calls.push_back("gotorc" + args({col, row})); }
  bool isDoubleBuffer() override { return doubleBuffer; }
  void setLineColor(uint32_t c) override { calls.push_back("setLineColor(" + hex(c) + ")"); }
  void setFillColor(uint32_t c) override { calls.push_back("setFillColor(" + hex(c) + ")"); }
  void drawPixel(int x, int y) override { calls.push_back("drawPixel" + args({x, y})); }
  uint32_t getPixel(int x, int y) override {
    calls.push_back("getPixel" + args({x, y}));
    return pixel;
  }
  void line(int a, int b, int c, int d) override { calls.push_back(fmt4("line", a, b, c, d)); }
  void lineTo(int x, int y) override { calls.push_back("lineTo" + args({x, y})); }
  void moveTo(int x, int y) override { calls.push_back("moveTo" + args({x, y})); }
  void rectangle(int a, int b, int c, int d) override { calls.push_back(fmt4("rectangle", a, b, c, d)); }
  void ellipse(int a, int b, int c, int d) override { calls.push_back(fmt4("ellipse", a, b, c, d)); }
  void floodFill(int x, int y) override { calls.push_back("floodFill" + args({x, y})); }
  void unfilledRectangle(int a, int b, int c, int d) override {
    calls.push_back(fmt4("unfilledRectangle", a, b, c, d));
  }
  void unfilledEllipse(int a, int b, int c, int d) override {
    calls.push_back(fmt4("unfilledEllipse", a, b, c, d));
  }
  void setDrawingMode(unsigned mode) override { calls.push_back("setDrawingMode" + args({mode})); }
  void setPenWidth(unsigned char w) override { calls.push_back("setPenWidth" + args({w})); }
  void drawText(const char *text, size_t length, int x, int y) override {
    // The text ends at its first zero byte or after `length` bytes, whichever comes first, so it
    // needs no terminator within that length.
    calls.push_back("drawText(" + std::string(text, strnlen(text, length)) + "," + std::to_string(x) + "," +
                    std::to_string(y) + ")");
  }

 private:
  static std::string args(std::initializer_list<long long> v) {
    std::string s = "(";
    // Before the first value `s` is just "(", so a size above 1 means a comma is due: 3 and -4
    // give "(3,-4)".
    for (long long x : v) s += (s.size() > 1 ? "," : "") + std::to_string(x);
    return s + ")";
  }
  static std::string fmt4(const char *name, int a, int b, int c, int d) {
    return name + args({a, b, c, d});
  }
  static std::string hex(uint32_t c) {
    char b[16];
    // Six digits are the least, not the most: 0xFF gives "0000FF", while a value above 0xFFFFFF
    // keeps its further digits.
    std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(c));
    return b;
  }
};

#endif
