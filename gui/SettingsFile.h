// The settings file, and the regular files the IDE reads, without any widget.
#ifndef GUI_SETTINGSFILE_H
#define GUI_SETTINGSFILE_H

#include <cstddef>
#include <string>
#include <vector>

#include <cstdio>

// `path` opened for reading when it is a regular file, else null (a folder
// fails, a pipe or a device never ends); `missing` tells that there is no
// such file at all.
FILE* OpenRegularFile(const std::string& path, bool* missing = nullptr);

// The longest settings line that is read; a longer one is cut there and ends the reading.
const size_t SETTINGS_LINE_MAX = 255;

// The first `count` lines of the settings file at `path`, without their line
// ends (LF or CR LF). Each holds at most SETTINGS_LINE_MAX characters; after
// a longer line, which is cut, nothing more is read. Nothing for a file that
// is missing or not a regular file (a pipe would hold the start, a device
// never end).
std::vector<std::string> ReadSettingsLines(const std::string& path, size_t count);

#endif
