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

#include "SettingsFile.h"

namespace {
const wxString OLD_ASM = "*OLD_ASM";  // marker of a page whose simulator runs an older assembly
}

wxString UntitledName(uint32_t count)
{
    return count == 1 ? wxString("untitled.X68") : wxString::Format("untitled%u.X68", count);
}

wxString TitleAfterTextChange(const wxString& title)
{
    // The marker ends in a letter, not a star, so without this early return the last test would
    // append one more: "a.X68*OLD_ASM" would become "a.X68*OLD_ASM*".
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
    // The marker includes its star, so one removal of its eight characters turns "a.X68*OLD_ASM"
    // into "a.X68^". An old "^" is also dropped first, so repeated saves do not pile them up.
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
    // The star already in the title becomes the first character of the marker, so only the rest is
    // added.
    if (title.EndsWith("*"))
        return title + "OLD_ASM";
    return title;
}

bool TitleHasUnsavedMark(const wxString& title)
{
    return title.EndsWith("*") || title.EndsWith(OLD_ASM);
}

wxString FileNameOf(const wxString& path)
{
    return path.AfterLast('/');
}

wxString WithSourceExtension(const wxString& path)
{
    const wxString name = FileNameOf(path);
    // Only the file name is searched for a dot: "/src.d/prog" still becomes "/src.d/prog.X68". A
    // path that ends in "/" has no name to extend and is returned as it is.
    if (name.empty() || name.Contains("."))
        return path;
    return path + ".X68";
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // The slash stays, so folder plus name gives the path again, and a bare name with its empty
    // folder stays relative.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

wxString AbsolutePath(const wxString& path, const wxString& folder)
{
    if (path.empty() || path.StartsWith("/") || folder.empty())
        return path;
    wxString rest = path;
    // The loop removes repeated prefixes, "././a.X68" becoming "a.X68"; a leading "../" is kept.
    while (rest.StartsWith("./"))
        rest.Remove(0, 2);
    return folder.EndsWith("/") ? folder + rest : folder + "/" + rest;
}

ReadResult ReadFileBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Only a plain file is a source.
    bool missing = false;
    FILE* in = OpenRegularFile(path, &missing);
    if (!in)
        return missing ? ReadResult::Missing : ReadResult::Unreadable;
    char buffer[65536];
    size_t got;
    // A result of 0 means either the end of the file or an error, so the stream's error flag has
    // to be asked before it is closed.
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        // The part read so far is dropped, so that a caller cannot take a truncated text for the
        // whole file.
        bytes.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}

FileStamp StampOfFile(const std::string& path)
{
    FileStamp stamp;
    struct stat info;
    // Any failure of stat gives the default stamp, so two failed looks compare equal.
    if (stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    // The cast comes before the multiplication to keep it in 64 bits; 5 s and 20 ns give
    // 5000000020.
    stamp.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.size = static_cast<int64_t>(info.st_size);
    return stamp;
}

namespace {

// A file without any write permission is read-only for everyone, the
// superuser included, whom the system itself would let write it.
bool MayReplaceFile(const std::string& path, mode_t mode)
{
    return (mode & 0222) != 0 && euidaccess(path.c_str(), W_OK) == 0;
}

// A new file in the folder, or a rename there, failed for want of the right
// to change the folder, not for the file's sake.
bool FolderRefused(int error)
{
    // Other errors, such as a full disk, leave the folder unreported, and SaveFailureText then
    // shows the system's error alone.
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

bool WriteFileBytes(const std::string& path, const std::string& bytes, std::string& error, std::string* note,
                    std::string* refusing)
{
    if (refusing)
        refusing->clear();
    // A link is followed so that the file it names gets the text, not the link.
    std::string target = path;
    mode_t mode;
    struct stat info;
    const bool existed = stat(path.c_str(), &info) == 0;
    if (!existed) {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a
        // new file gets 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    } else {
        mode = info.st_mode & 07777;
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved))
            target = resolved;
        // The new file takes the old one's place by a rename, which the
        // folder allows whatever the file's own permissions say.
        if (!MayReplaceFile(target, mode)) {
            error = std::strerror(EACCES);
            return false;
        }
    }
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    if (name.empty()) {
        error = "no file name";
        return false;
    }
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. mkstemp overwrites the six X's in place with a unique ending.
    std::string temp = folder + "." + name + ".XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        const int why = errno;
        error = std::strerror(why);
        if (refusing && FolderRefused(why))
            *refusing = folder;
        return false;
    }
    bool ok = true;
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop continues from `done`; an interrupted
    // call is simply repeated.
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (ok && fsync(fd) != 0)
        ok = false;
    // The new file is this user's: it gets the old one's owner and group where
    // the system permits, before its mode (a change of owner clears set-id bits).
    std::string kept;
    struct stat made;
    if (ok && existed && fstat(fd, &made) == 0 && (made.st_uid != info.st_uid || made.st_gid != info.st_gid) &&
        fchown(fd, info.st_uid, info.st_gid) != 0) {
        const int why = errno;
        const bool owner = made.st_uid == info.st_uid;
        // An ordinary user cannot give a file away but may set a group they belong to, so the
        // group is tried alone, with -1 leaving the owner as it is. If that works, only the owner
        // is reported as lost.
        const bool group = made.st_gid == info.st_gid ||
                           (!owner && fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0);
        kept = std::string(owner ? "its group" : group ? "its owner" : "its owner and group") +
               " could not be kept (" + std::strerror(why) + ")";
    }
    // mkstemp creates the file with mode 0600, so the wanted mode is always set explicitly.
    if (ok && fchmod(fd, mode) != 0)
        ok = false;
    // The error text is taken before close, which may change errno.
    if (!ok)
        error = std::strerror(errno);
    // close can report a delayed write failure; it counts only when no earlier step failed, so the
    // first error is kept.
    if (close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        // A sticky folder lets no one but the owner replace a file there.
        const int why = errno;
        error = std::strerror(why);
        if (refusing && FolderRefused(why))
            *refusing = folder;
        ok = false;
    }
    if (!ok)
        std::remove(temp.c_str());
    // The note is written only on success, and an empty one replaces whatever the caller's string
    // held.
    if (ok && note)
        *note = kept;
    return ok;
}

wxString SaveFailureText(const wxString& path, const wxString& error, const wxString& folder)
{
    const wxString head = "The file could not be saved:\n" + path + "\n\n";
    if (folder.empty())
        return head + error;
    return head + "Its folder " + folder + " cannot be written (" + error +
           "): a save puts the text in a new file there, which then takes the old file's place. "
           "The old file is unchanged.\nSave As... can put the text in another folder.";
}

const char UTF8_BYTE_ORDER_MARK[4] = "\xef\xbb\xbf";

std::string PageTextOfBytes(const char* bytes, size_t size)
{
    std::string text;
    text.reserve(size + size / 8);
    for (size_t i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text += static_cast<char>(b);
        } else {
            // The top two bits go into the lead byte and the low six into the second: 0xE9 becomes
            // C3 A9.
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::string BytesOfPageText(const char* text, size_t size, size_t& foreign)
{
    std::string bytes;
    bytes.reserve(size);
    foreign = 0;
    const auto follows = [&](size_t i) { return i < size && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    for (size_t i = 0; i < size;) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            bytes += static_cast<char>(b);
            ++i;
            continue;
        }
        // The two-byte forms of U+0080..U+00FF are the only others a byte holds.
        if ((b == 0xC2 || b == 0xC3) && follows(i + 1)) {
            // This reverses PageTextOfBytes: C3 A9 gives 0xC0 | 0x29 = 0xE9.
            bytes += static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            i += 2;
            continue;
        }
        bytes += '?';
        ++foreign;
        // The lead byte tells how many bytes to skip, so E2 82 AC gives one "?" and counts once.
        // Skipping stops at the first byte that is no continuation, so a cut-off sequence does not
        // swallow the character after it.
        const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        ++i;
        for (size_t k = 1; k < length && follows(i); ++k)
            ++i;
    }
    return bytes;
}

size_t ByteOrderMarkLength(const std::string& bytes)
{
    // Fewer than three bytes compare as unequal, so short and empty files give 0.
    return bytes.compare(0, 3, UTF8_BYTE_ORDER_MARK) == 0 ? 3 : 0;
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
    // Letters are compared as capitals on both sides, so a row with 's' also matches the key code
    // 'S'.
    if (keyCode >= 'a' && keyCode <= 'z')
        keyCode -= 'a' - 'A';
    for (const AcceleratorRow& row : rows) {
        int key = row.keyCode;
        if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
        const int flags = row.flags & (wxACCEL_ALT | wxACCEL_CTRL | wxACCEL_SHIFT);
        // The modifiers must match exactly: Ctrl+Shift+S does not find a row for Ctrl+S. The first
        // matching row wins.
        if (key == keyCode && flags == wanted)
            return row.command;
    }
    return 0;
}
