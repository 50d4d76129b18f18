// Text streams of the simulation core: the simulated program's console text
// and the simulator's own messages. The core appends, the workspace drains.
#ifndef SIM_STDCRAP_H
#define SIM_STDCRAP_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// A text buffer with a flag that tells the reader new text has arrived.
// A stream with a Drain hands its text on whenever it reaches Limit bytes, so
// that text waiting for its reader stays bounded however much is written.
class EXT_SSTREAM {
  std::string s;

 public:
  static constexpr size_t Limit = 64 * 1024;  // the text a drained stream holds at most
  bool NewData = false;  // set by every append and by Clear; the reader clears it
  void (*Drain)() = nullptr;  // takes the text away (empties the stream); null: the text grows

  EXT_SSTREAM() = default;
  explicit EXT_SSTREAM(void (*drain)()) : Drain(drain) {}

  // Appends n bytes, handing the text on each time it reaches Limit.
  void write(const char *text, size_t n) {
    NewData = true;
    if (!Drain) {
      s.append(text, n);
      return;
    }
    while (n > 0) {
      const size_t take = std::min(n, s.size() < Limit ? Limit - s.size() : 0);
      s.append(text, take);
      text += take;
      n -= take;
      if (s.size() >= Limit) {
        Drain();
        if (s.size() >= Limit) {  // a reader that takes nothing gets the rest, not a hang
          s.append(text, n);
          return;
        }
      }
    }
  }
  EXT_SSTREAM &operator<<(const char *text) {
    write(text, std::strlen(text));
    return *this;
  }
  EXT_SSTREAM &operator<<(char *text) { return *this << static_cast<const char *>(text); }
  EXT_SSTREAM &operator<<(const std::string &text) {
    write(text.data(), text.size());
    return *this;
  }
  EXT_SSTREAM &operator<<(char c) {
    write(&c, 1);
    return *this;
  }
  EXT_SSTREAM &operator<<(int n) { return *this << std::to_string(n); }
  std::string str() const { return s; }
  const std::string &text() const { return s; }  // the text without a copy
  bool empty() const { return s.empty(); }
  void Clear() {
    s.clear();
    NewData = true;
  }
  // Removes the last character; an empty text stays empty.
  void Backspace() {
    if (!s.empty()) s.pop_back();
  }
};

extern EXT_SSTREAM OutStream;    // console text of the simulated program; drained into the frame
extern EXT_SSTREAM ErrorStream;  // simulator messages: faults, halts, trace lines, loader report

// The main frame as the core sees it: the only road from the core to the GUI.
// The frame implements it, forwarding the output window operations to its
// OUT_WINDOW; tests use a fake. Colours are 0x00BBGGRR (the top byte ignored),
// coordinates are pixels of the 640 x 480 output image.
class SIM_FRAME {
 public:
  virtual ~SIM_FRAME() = default;

  // Keyboard reads. Both arm the output window and return at once; the
  // output pane's key handler completes them later. ReadText clears str[0]
  // and *size (each when given) at once; inNum is null for a plain line read.
  virtual void ReadText(char *str, uint32_t *size, uint32_t *inNum) = 0;
  virtual void ReadChar(char *ch) = 0;

  // Draws the pending console text into the output image and copies the
  // image to the output panel.
  virtual void RefreshOutput() = 0;
  // Takes the console text out of OutStream into the output image without
  // showing it; OutStream calls it when its text reaches its limit. A frame
  // that does nothing leaves the text to grow in the stream.
  virtual void TakeConsoleText() {}

  // Hardware pane: the text of an address box (1 seven-segment display,
  // 2 LEDs, 3 switches), and bringing the "Hardware" page forward.
  virtual std::string HardwareAddressText(int box) = 0;
  virtual void ShowHardwarePage() = 0;

  // Output window: cursor and screen.
  virtual void CLR_OUTPUT() = 0;
  virtual void getrc(int16_t *rc) = 0;           // row in the high byte, column in the low
  virtual void gotorc(int8_t col, int8_t row) = 0;
  virtual bool isDoubleBuffer() = 0;             // drawing mode 17 is in force

  // Output window: drawing.
  virtual void setLineColor(uint32_t colour) = 0;
  virtual void setFillColor(uint32_t colour) = 0;
  virtual void drawPixel(int x, int y) = 0;
  virtual uint32_t getPixel(int x, int y) = 0;   // 0x00BBGGRR
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  virtual void lineTo(int x, int y) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void floodFill(int x, int y) = 0;
  virtual void unfilledRectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void unfilledEllipse(int x1, int y1, int x2, int y2) = 0;
  virtual void setDrawingMode(unsigned mode) = 0;  // 0-15 raster ops, 16/17 double buffer off/on
  virtual void setPenWidth(unsigned char width) = 0;
  // text is the simulated memory from the text's address on: `length` bytes
  // at most, ending earlier at a NUL; nothing beyond them may be read.
  virtual void drawText(const char *text, size_t length, int x, int y) = 0;
};

// Set once by the frame's start-up; null while no frame exists (tests, benches),
// when the tasks that need the GUI do nothing.
extern SIM_FRAME *MainApp;

// Input options of the TRAP #15 services and the buffer of number reads.
extern bool keyboardEcho;     // echo option of task 12; nothing reads it
extern bool inputPrompt;      // prompt option of task 16; nothing reads it
extern bool inputLFdisplay;   // line-feed option of task 16; nothing reads it
extern char pendingKey;       // key waiting for task 7; only the reset writes it
extern char inputBuf[256];    // typed text of a number read (tasks 4 and 18)
extern uint32_t inputSize;    // typed length of a number read

// The input bridge: hand a read request to the frame and return at once.
// Without a frame nothing is read.
void TextIn(char *str, uint32_t *size, uint32_t *inNum);
void CharIn(char *ch);

// Formatting helpers of the panes.
// `value` in hexadecimal (base above 15), decimal (10 to 15) or octal (9 and
// below), upper case, padded in front with padChar to at least `size`
// characters; a longer text is never cut.
std::string Convert(uint32_t value, int base, int size, char padChar);
// A value's default text: the character itself, or the number in decimal.
std::string ToString(char value);
std::string ToString(int value);
std::string ToString(unsigned int value);
std::string ToString(uint64_t value);

#endif
