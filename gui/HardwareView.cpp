#include "HardwareView.h"

#include "MemView.h"

namespace hardwareview {

const Rect SEGMENTS[8] = {
    {4, 7, 18, 3},    // a, top
    {23, 11, 3, 18},  // b, upper right
    {23, 34, 3, 18},  // c, lower right
    {4, 53, 18, 3},   // d, bottom
    {0, 34, 3, 18},   // e, lower left
    {0, 11, 3, 18},   // f, upper left
    {4, 30, 18, 3},   // g, middle
    {30, 53, 3, 3},   // decimal point
};

const int LED_X[8] = {7, 46, 87, 126, 167, 206, 247, 286};

int DigitX(int i) { return 7 + 39 * i; }

int DeviceByte(const unsigned char* mem, uint32_t addr)
{
    unsigned char b = 0;
    return memview::ByteAt(mem, addr, &b) ? b : -1;
}

int DigitByte(const unsigned char* mem, uint32_t base, int i)
{
    unsigned char b = 0;
    return memview::ByteAt(mem, static_cast<uint64_t>(base) + 2u * static_cast<unsigned>(i), &b) ? b : -1;
}

int ToggleSwitch(unsigned char* mem, uint32_t addr, int n)
{
    unsigned char b = 0;
    if (n < 0 || n > 7 || !memview::ByteAt(mem, addr, &b))
        return -1;
    const unsigned char mask = static_cast<unsigned char>(0x80u >> n);
    mem[addr] = static_cast<unsigned char>(b ^ mask);
    return (mem[addr] & mask) != 0;
}

}  // namespace hardwareview
