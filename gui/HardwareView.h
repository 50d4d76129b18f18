// The hardware pane's devices as data: where each segment and LED is drawn
// and which memory bytes they show; no widgets.
#ifndef GUI_HARDWAREVIEW_H
#define GUI_HARDWAREVIEW_H

#include <cstdint>

namespace hardwareview {

struct Rect {
    int x, y, w, h;
};

constexpr int DIGITS = 8;
constexpr int SEG_FIELD_W = 327, SEG_FIELD_H = 67;
constexpr int LED_FIELD_W = 327, LED_FIELD_H = 32;
constexpr int LED_SIZE = 20, LED_Y = 3;

// Segment rectangles from a digit's left edge, in bit order: a, b, c, d, e, f, g, point.
extern const Rect SEGMENTS[8];
// Left edge of digit i, 0 leftmost.
int DigitX(int i);
// Left edge of LED k's box, 0 leftmost (which shows bit 7).
extern const int LED_X[8];

// The byte that digit i shows (the even addresses from base), or -1 when the
// address lies outside the block (or there is none): such a digit stays dark.
int DigitByte(const unsigned char* mem, uint32_t base, int i);
// The byte at addr, or -1 outside the block.
int DeviceByte(const unsigned char* mem, uint32_t addr);
// Flips the bit of switch n (0 leftmost, bit 7) at addr; its new state, or -1
// when addr lies outside the block (nothing written).
int ToggleSwitch(unsigned char* mem, uint32_t addr, int n);

}  // namespace hardwareview

#endif
