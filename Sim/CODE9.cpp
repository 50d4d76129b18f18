// Exception instructions: CHK, ILLEGAL, RESET, STOP, TRAPV, line A/F and TRAP,
// and the TRAP #15 services behind TRAP.
#include "CODE9.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "SIMOPS2.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"

// ---------------------------------------------------------------- exception instructions

int CHK() {
  const int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  const int reg = (inst >> 9) & 7;
  const int32_t bound = static_cast<int16_t>(EV1 & 0xFFFF);
  const int32_t value = static_cast<int16_t>(D[reg] & 0xFFFF);
  // As the 68000 leaves them: N from the sign of Dn.W, Z from Dn.W, V and C
  // cleared, X kept; whether or not the exception follows.
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, static_cast<uint32_t>(bound), D[reg], D[reg],
            WORD_MASK, 0);
  if (value < 0 || value > bound) return EXEC_CHK;
  inc_cyc(10);
  return EXEC_OK;
}

int ILLEGAL() { return EXEC_ILLEGAL; }
int LINE1010() { return EXEC_LINE_1010; }
int LINE1111() { return EXEC_LINE_1111; }

int RESET() {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  inc_cyc(132);  // no simulated device to reset
  return EXEC_OK;
}

int STOP() {
  inc_cyc(4);
  uint32_t imm = 0;
  mem_request(&PC, WORD_MASK, &imm);
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  const bool traced = SR & SR_T;
  // Bits a 68000 does not have stay 0, as in every other write of SR.
  SR = static_cast<uint16_t>((imm & 0xA71F) | (traced ? SR_T : 0));
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  return traced ? EXEC_TRACE : EXEC_STOP;
}

int TRAPV() {
  if (SR & SR_V) return EXEC_TRAPV;
  inc_cyc(4);
  return EXEC_OK;
}

// ---------------------------------------------------------------- helpers of the services

int localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  if (!localtime_r(&now, &t)) return 0;
  return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

TimeOfDayFn timeOfDay = localTimeOfDay;

std::string memoryText(uint32_t addr, size_t max, bool *terminated) {
  std::string s;
  bool found = false;
  if (memory) {
    for (uint32_t a = addr; a < MEMSIZE && s.size() < max; a++) {
      if (memory[a] == 0) {
        found = true;
        break;
      }
      s += static_cast<char>(memory[a]);
    }
    // A text that stops exactly at its limit may still be followed by its NUL.
    if (!found && s.size() == max && static_cast<uint64_t>(addr) + max < MEMSIZE)
      found = memory[addr + max] == 0;
  }
  if (terminated) *terminated = found;
  return s;
}

uint32_t hardwareAddress(const std::string &text) {
  long long v = std::strtoll(text.c_str(), nullptr, 16);
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  return static_cast<uint32_t>(static_cast<int32_t>(v));
}

std::string radixText(uint32_t value, unsigned radix) {
  if (radix < 2 || radix > 36) return std::string();
  if (radix == 10) return std::to_string(static_cast<int32_t>(value));
  char digits[33];
  int n = 0;
  do {
    const unsigned d = value % radix;
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10);
    value /= radix;
  } while (value != 0);
  std::string s;
  while (n > 0) s += digits[--n];
  return s;
}

std::string paddedDecimal(int32_t value, int8_t width) {
  std::string s = std::to_string(value);
  const size_t w = static_cast<size_t>(width < 0 ? -width : width);
  if (s.size() >= w) return s;
  const std::string pad(w - s.size(), ' ');
  return width < 0 ? s + pad : pad + s;
}

namespace {

constexpr uint32_t A1_ = 1;  // index of A1 in A

void set_word(uint32_t &r, uint32_t v) { r = (r & 0xFFFF0000u) | (v & 0xFFFF); }
void set_byte(uint32_t &r, uint32_t v) { r = (r & 0xFFFFFF00u) | (v & 0xFF); }
int16_t word_of(uint32_t r) { return static_cast<int16_t>(r & 0xFFFF); }

// Where the low byte of a register cell lies, whatever the host's byte order.
char *low_byte(uint32_t &r) {
  const uint32_t one = 1;
  unsigned char first;
  std::memcpy(&first, &one, 1);
  return reinterpret_cast<char *>(&r) + (first ? 0 : 3);
}

constexpr size_t NAME_MAX_ = 255;  // longest file name the services take

// A file name at A1; false when it has no NUL within its 255 characters or
// before the end of memory, so that no shortened name is ever opened.
bool file_name(std::string *name) {
  bool terminated = false;
  *name = memoryText(A[A1_], NAME_MAX_, &terminated);
  return terminated;
}

// The text at A1 up to its NUL or the end of the memory, straight from the
// memory: a text without an end is megabytes that no copy should hold.
struct MemoryText {
  const char *text = "";
  size_t length = 0;
};

MemoryText text_at_a1() {
  MemoryText t;
  const uint32_t a = A[A1_];
  if (!memory || a >= MEMSIZE) return t;
  t.text = reinterpret_cast<const char *>(memory + a);
  const void *nul = std::memchr(t.text, 0, MEMSIZE - a);
  t.length = nul ? static_cast<size_t>(static_cast<const char *>(nul) - t.text) : MEMSIZE - a;
  return t;
}

void put_text_at_a1() {
  const MemoryText t = text_at_a1();
  OutStream.write(t.text, t.length);
}

void raise_new_data() {
  if (!MainApp->isDoubleBuffer()) OutStream.NewData = true;
}

void text_task(int task) {
  std::string text = memoryText(A[A1_], 255);
  // A length above 255, or negative as a word, counts as the whole text.
  const int16_t len = word_of(D[1]);
  if (len >= 0 && static_cast<size_t>(len) < text.size()) text.resize(static_cast<size_t>(len));
  OutStream << text;
  if (task == 0) OutStream << "\r\n";
}

void line_read() {
  // The read waits like any other; near the end of memory the frame keeps
  // only what fits there, and beyond it has nowhere to put a character.
  const uint32_t addr = A[A1_];
  TextIn(in_memory(addr, 1) ? reinterpret_cast<char *>(memory + addr) : nullptr, &D[1], nullptr);
}

void cursor_task() {
  if (!MainApp) return;
  const uint32_t w = D[1] & 0xFFFF;
  if (w == 0xFF00) {
    MainApp->CLR_OUTPUT();
  } else if (w == 0x00FF) {
    int16_t rc = 0;
    MainApp->getrc(&rc);
    set_word(D[1], static_cast<uint16_t>(rc));
  } else {
    MainApp->gotorc(static_cast<int8_t>(w & 0xFF), static_cast<int8_t>(w >> 8));
  }
}

void hardware_task() {
  if (!MainApp) return;
  const int which = D[1] & 0xFF;
  if (which == 0) MainApp->ShowHardwarePage();
  else if (which <= 3) D[1] = hardwareAddress(MainApp->HardwareAddressText(which));
}

void file_task(int task) {
  int16_t r = FILE_ERROR;
  std::string name;
  int32_t fn = -1;
  switch (task) {
    case 50:
      closeFiles(&r);
      break;
    case 51:
    case 52:
      if (file_name(&name)) {
        if (task == 51) openFile(&fn, name.c_str(), &r);
        else newFile(&fn, name.c_str(), &r);
      }
      D[1] = static_cast<uint32_t>(fn);
      break;
    case 53: {
      if (!in_memory(A[A1_], D[2])) break;
      uint32_t n = D[2];
      readFile(static_cast<int32_t>(D[1]), reinterpret_cast<char *>(memory + A[A1_]), &n, &r);
      if (r == FILE_OK) D[2] = n;
      break;
    }
    case 54:
      if (!in_memory(A[A1_], D[2])) break;
      writeFile(static_cast<int32_t>(D[1]), reinterpret_cast<const char *>(memory + A[A1_]), D[2], &r);
      break;
    case 55:
      positionFile(static_cast<int32_t>(D[1]), static_cast<int32_t>(D[2]), &r);
      break;
    case 56:
      closeFile(static_cast<int32_t>(D[1]), &r);
      break;
    case 57:
      if (file_name(&name)) deleteFile(name.c_str(), &r);
      break;
  }
  set_word(D[0], static_cast<uint16_t>(r));
}

void graphics_task(int task) {
  if (!MainApp) return;
  SIM_FRAME &w = *MainApp;
  const int x1 = word_of(D[1]), y1 = word_of(D[2]), x2 = word_of(D[3]), y2 = word_of(D[4]);
  switch (task) {
    case 80: w.setLineColor(D[1]); break;
    case 81: w.setFillColor(D[1]); break;
    case 82: w.drawPixel(x1, y1); raise_new_data(); break;
    case 83: D[0] = w.getPixel(x1, y1) & 0x00FFFFFF; break;
    case 84: w.line(x1, y1, x2, y2); raise_new_data(); break;
    case 85: w.lineTo(x1, y1); raise_new_data(); break;
    case 86: w.moveTo(x1, y1); break;
    case 87: w.rectangle(x1, y1, x2, y2); raise_new_data(); break;
    case 88: w.ellipse(x1, y1, x2, y2); raise_new_data(); break;
    case 89: w.floodFill(x1, y1); raise_new_data(); break;
    case 90: w.unfilledRectangle(x1, y1, x2, y2); raise_new_data(); break;
    case 91: w.unfilledEllipse(x1, y1, x2, y2); raise_new_data(); break;
    case 92:
      if ((D[1] & 0xFF) <= 17) w.setDrawingMode(D[1] & 0xFF);
      break;
    case 93: w.setPenWidth(static_cast<unsigned char>(D[1] & 0xFF)); break;
    case 94:
      OutStream.NewData = true;
      w.RefreshOutput();
      break;
    case 95:
      if (memory && A[A1_] < MEMSIZE)
        w.drawText(reinterpret_cast<const char *>(memory + A[A1_]), MEMSIZE - A[A1_], x1, y1);
      else
        w.drawText("", 0, x1, y1);
      raise_new_data();
      break;
  }
}

void trap15() {
  const int task = D[0] & 0xFF;
  switch (task) {
    case 0:
    case 1: text_task(task); break;
    case 2: line_read(); break;
    case 3: OutStream << std::to_string(static_cast<int32_t>(D[1])); break;
    case 4: TextIn(inputBuf, &inputSize, &D[1]); break;
    case 5: CharIn(low_byte(D[1])); break;
    case 6: OutStream << static_cast<char>(D[1] & 0xFF); break;
    case 7: set_byte(D[1], pendingKey ? 1 : 0); break;
    case 8: D[1] = static_cast<uint32_t>(timeOfDay()) * 100; break;
    case 9:
      trace = 0;
      halt = true;
      ErrorStream << "Simulation Halted via Trap #9";
      break;
    case 10:
    case 14: put_text_at_a1(); break;
    case 11: cursor_task(); break;
    case 12: keyboardEcho = (D[1] & 0xFF) != 0; break;
    case 13:
      put_text_at_a1();
      OutStream << "\r\n";
      break;
    case 15: OutStream << radixText(D[1], D[2] & 0xFF); break;
    case 16:
      switch (D[1] & 0xFF) {
        case 0: inputPrompt = false; break;
        case 1: inputPrompt = true; break;
        case 2: inputLFdisplay = false; break;
        case 3: inputLFdisplay = true; break;
      }
      break;
    case 17:
      put_text_at_a1();
      OutStream << std::to_string(static_cast<int32_t>(D[1]));
      break;
    case 18:
      put_text_at_a1();
      TextIn(inputBuf, &inputSize, &D[1]);
      break;
    case 19: D[1] = 0; break;
    case 20: OutStream << paddedDecimal(static_cast<int32_t>(D[1]), static_cast<int8_t>(D[2] & 0xFF)); break;
    case 21: break;
    case 30: cycles = 0; break;
    case 31: D[1] = cycles >> 32 ? 0 : static_cast<uint32_t>(cycles); break;
    case 32: hardware_task(); break;
    case 33: D[1] = 0x028001E0; break;  // 640 x 480
    default:
      if (task >= 50 && task <= 57) file_task(task);
      else if (task >= 80 && task <= 95) graphics_task(task);
      else ErrorStream << "ERROR: Trap Task is Unsupported in this version!!";
  }
}

}  // namespace

int TRAP() {
  if ((inst & 0xF) != 15) return EXEC_TRAP;
  trap15();
  return EXEC_OK;
}
