// The settings file, and the regular files the IDE reads, without any widget.
#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

FILE* OpenRegularFile(const std::string& path, bool* missing)
{
    if (missing)
        *missing = false;
    // Opened without waiting (a pipe nobody writes would wait for ever) and
    // only then looked at, so that what is read is what was looked at.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT || errno == ENOTDIR;
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return nullptr;
    }
    FILE* in = fdopen(fd, "rb");
    if (!in)
        close(fd);
    return in;
}

namespace {

// The next line of `in` without its line end (LF, CR LF, or a CR that ends
// the file), of at most `limit` characters: `cut` is set when it held more,
// whose rest is left unread. False when the file has no more lines.
bool ReadLineAtMost(FILE* in, size_t limit, std::string& line, bool& cut)
{
    line.clear();
    cut = false;
    int c = std::getc(in);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(in)) {
        if (c == '\r') {
            const int next = std::getc(in);
            if (next == '\n' || next == EOF)
                break;
            std::ungetc(next, in);
        }
        if (line.size() == limit) {
            cut = true;
            break;
        }
        line += static_cast<char>(c);
    }
    return true;
}

}  // namespace

std::vector<std::string> ReadSettingsLines(const std::string& path, size_t count)
{
    std::vector<std::string> lines;
    FILE* in = OpenRegularFile(path);
    if (!in)
        return lines;
    std::string line;
    bool cut = false;
    while (lines.size() < count && !cut && ReadLineAtMost(in, SETTINGS_LINE_MAX, line, cut))
        lines.push_back(line);
    std::fclose(in);
    return lines;
}
