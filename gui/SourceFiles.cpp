// The editor's file and title rules, free of widgets so that they are tested alone.
#include "SourceFiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/accel.h>
#include <wx/defs.h>

namespace {
const wxString OLD_ASM = "*OLD_ASM";  // marker of a page whose simulator runs an older assembly
}

wxString UntitledName(uint32_t count)
{
    return count == 1 ? wxString("untitled.X68") : wxString::Format("untitled%u.X68", count);
}

wxString TitleAfterTextChange(const wxString& title)
{
    if (title.Contains(OLD_ASM))
        return title;
    wxString t = title;
    if (t.EndsWith("^"))
        t.RemoveLast();
    if (!t.EndsWith("*"))
        t += "*";
    return t;
}

wxString TitleAfterSave(const wxString& title)
{
    wxString t = title;
    if (t.EndsWith(OLD_ASM))
        t.RemoveLast(OLD_ASM.length());
    else if (t.EndsWith("*") || t.EndsWith("^"))
        t.RemoveLast();
    return t + "^";
}

wxString TitleAfterExecute(const wxString& title)
{
    if (title.EndsWith(OLD_ASM))
        return title;
    if (title.EndsWith("^"))
        return title.Left(title.length() - 1);
    if (title.EndsWith("*"))
        return title + "OLD_ASM";
    return title;
}

bool TitleHasUnsavedMark(const wxString& title)
{
    return title.EndsWith("*");
}

wxString FileNameOf(const wxString& path)
{
    return path.AfterLast('/');
}

wxString WithSourceExtension(const wxString& path)
{
    const wxString name = FileNameOf(path);
    if (name.empty() || name.Contains("."))
        return path;
    return path + ".X68";
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

ReadResult ReadFileBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    // Only a plain file is a source: a folder fails, and a pipe or a device never ends.
    if (!S_ISREG(info.st_mode))
        return ReadResult::Unreadable;
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        return ReadResult::Unreadable;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        bytes.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes, std::string& error)
{
    // A link is followed so that the file it names gets the text, not the link.
    std::string target = path;
    mode_t mode;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    } else {
        mode = info.st_mode & 07777;
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved))
            target = resolved;
    }
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    if (name.empty()) {
        error = "no file name";
        return false;
    }
    std::string temp = folder + "." + name + ".XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0)
        ok = false;
    if (ok && fchmod(fd, mode) != 0)
        ok = false;
    if (!ok)
        error = std::strerror(errno);
    if (close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

long MessageLineNumber(const wxString& item)
{
    if (!item.StartsWith("Line "))
        return 0;
    const wxString number = item.Mid(5).BeforeFirst(':');
    long n = 0;
    if (number.empty() || !number.IsNumber() || !number.ToLong(&n) || n < 0)
        return 0;
    return n;
}

int FindAccelerator(const std::vector<AcceleratorRow>& rows, int modifiers, int keyCode)
{
    const int wanted = modifiers & (wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT);
    if (keyCode == WXK_NUMPAD_ENTER)
        keyCode = WXK_RETURN;
    if (keyCode >= 'a' && keyCode <= 'z')
        keyCode -= 'a' - 'A';
    for (const AcceleratorRow& row : rows) {
        int key = row.keyCode;
        if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
        const int flags = row.flags & (wxACCEL_ALT | wxACCEL_CTRL | wxACCEL_SHIFT);
        if (key == keyCode && flags == wanted)
            return row.command;
    }
    return 0;
}
