// Text streams of the simulation core: the simulated program's console text
// and the simulator's own messages. The core appends, the workspace drains.
#ifndef SIM_STDCRAP_H
#define SIM_STDCRAP_H

#include <sstream>
#include <string>

// A text buffer with a flag that tells the reader new text has arrived.
class EXT_SSTREAM {
  std::ostringstream s;

 public:
  bool NewData = false;  // set by every append and by Clear; the reader clears it

  EXT_SSTREAM &operator<<(const char *text) {
    s << text;
    NewData = true;
    return *this;
  }
  EXT_SSTREAM &operator<<(char *text) { return *this << static_cast<const char *>(text); }
  EXT_SSTREAM &operator<<(const std::string &text) {
    s << text;
    NewData = true;
    return *this;
  }
  EXT_SSTREAM &operator<<(char c) {
    s << c;
    NewData = true;
    return *this;
  }
  EXT_SSTREAM &operator<<(int n) {
    s << n;
    NewData = true;
    return *this;
  }
  std::string str() const { return s.str(); }
  void Clear() {
    s.str(std::string());
    s.clear();
    NewData = true;
  }
  // Removes the last character; an empty text stays empty.
  void Backspace() {
    std::string t = s.str();
    if (t.empty()) return;
    t.pop_back();
    s.str(t);
    s.clear();
    s.seekp(0, std::ios_base::end);
  }
};

extern EXT_SSTREAM OutStream;    // console text of the simulated program
extern EXT_SSTREAM ErrorStream;  // simulator messages: faults, halts, trace lines, loader report

#endif
