// TRAP #15 services: what the handler in CODE9 needs from outside and offers
// to tests.
#ifndef SIM_CODE9_H
#define SIM_CODE9_H

#include <cstdint>
#include <string>

// Seconds since local midnight, for task 8. Tests set their own clock.
typedef int (*TimeOfDayFn)();
extern TimeOfDayFn timeOfDay;  // the local clock unless a test replaced it
int localTimeOfDay();          // the platform clock

// The NUL-terminated text at addr, at most max characters, never read past the
// end of the simulated memory; *terminated tells whether its NUL was found.
std::string memoryText(uint32_t addr, size_t max, bool *terminated = nullptr);

// A hardware box's text read as a hexadecimal number, as task 32 gives it:
// its leading hexadecimal digits, saturated to a signed 32-bit value.
uint32_t hardwareAddress(const std::string &text);

// The number texts of tasks 15 and 20. An empty text for a radix outside 2 to 36.
std::string radixText(uint32_t value, unsigned radix);
std::string paddedDecimal(int32_t value, int8_t width);

#endif
