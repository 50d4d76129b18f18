// The few direct requests to the X server that the GUI tests make (kept apart
// from the toolkit's headers, with which Xlib's macros clash).
#ifndef TESTS_GUI_XSERVER_H
#define TESTS_GUI_XSERVER_H

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// The screen's pixels in the rectangle as 0x00RRGGBB, row by row; empty on failure.
std::vector<uint32_t> GrabScreen(int x, int y, int width, int height);

// The top-level window that process `pid` shows with the title `title`; 0 when none.
unsigned long FindShownWindow(pid_t pid, const std::string& title);

// Asks a window to close, as its title bar's close button does.
bool AskToClose(unsigned long window);

// One notch of the mouse wheel where the pointer is, as the X server sends it
// (buttons 4 and 5); `towardsUser` scrolls down.
bool WheelNotch(bool towardsUser);

#endif
