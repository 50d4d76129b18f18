// What the editor's file and assemble commands decide without any widget:
// the state markers of page titles, file names, safe reading and writing of
// source files, message lines and accelerator keys.
#ifndef GUI_SOURCEFILES_H
#define GUI_SOURCEFILES_H

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

// ---- Page titles: the file name and its state marker ----

// The name of the count-th untitled file: untitled.X68, untitled2.X68, ...
wxString UntitledName(uint32_t count);
// The title after a text change: "^" or no marker become "*"; "*" and "*OLD_ASM" stay.
wxString TitleAfterTextChange(const wxString& title);
// The title after a save: any marker becomes "^".
wxString TitleAfterSave(const wxString& title);
// The title once an assembly is accepted: "^" goes, "*" becomes "*OLD_ASM".
wxString TitleAfterExecute(const wxString& title);
// The page holds text that is not in its file: "*", or "*OLD_ASM" (its
// simulator runs an older text).
bool TitleHasUnsavedMark(const wxString& title);

// ---- Paths ----

// The part after the last "/" (the whole path when there is none).
wxString FileNameOf(const wxString& path);
// The path with ".X68" added when its file name has no extension.
wxString WithSourceExtension(const wxString& path);
// The folder of a path up to and including its last "/"; empty when there is none.
std::string FolderOf(const std::string& path);
// A path named from `folder`: unchanged when it is absolute (or empty, or the
// folder is not known), else the folder, "/" and the path without leading "./".
wxString AbsolutePath(const wxString& path, const wxString& folder);

// ---- Reading and writing source files ----

enum class ReadResult { Read, Missing, Unreadable };
// Reads a whole file as bytes. Missing: there is no such file (a new file
// may be made under the name); Unreadable: it exists but cannot be read.
ReadResult ReadFileBytes(const std::string& path, std::string& bytes);
// Replaces a file's bytes without ever leaving it half written: the bytes go
// to a new file beside it, which then takes its place. A symbolic link is
// followed, the old file's permissions, owner and group are kept. A file this
// user may not write (one without any write permission included) is refused.
// False with `error` set when the file was not replaced (the old one is then
// untouched), and `folder` set to the file's folder when it was the folder
// that refused (it takes no new file, or lets none there be replaced); true
// with `note` set when its owner or group could not be kept.
bool WriteFileBytes(const std::string& path, const std::string& bytes, std::string& error,
                    std::string* note = nullptr, std::string* folder = nullptr);
// The text that tells why a page's text was not saved as `path`: the
// system's `error`, and with `folder` (as WriteFileBytes set it) what to do.
wxString SaveFailureText(const wxString& path, const wxString& error, const wxString& folder);

// A file as a page last read or wrote it, to notice when another program has
// changed it since.
struct FileStamp {
    bool exists = false;
    int64_t modified = 0;  // modification time, nanoseconds since the epoch
    int64_t size = 0;
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && modified == o.modified && size == o.size;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
// The file's stamp now (the file a link names); `exists` is false when there is no such file.
FileStamp StampOfFile(const std::string& path);

// What a page keeps of its file beside the text.
struct SourceFileState {
    FileStamp stamp;             // the file as last read or written
    bool byteOrderMark = false;  // it starts with a UTF-8 byte order mark, which the page does not show
    // The S-record and listing files the last accepted assembly did not write,
    // which therefore belong to an older program.
    bool staleSrec = false;
    bool staleListing = false;
};

// ---- A file's bytes and a page's text ----

// A page holds its text as UTF-8 and a source file one byte per character
// (Latin-1), so that any byte, NUL included, survives opening and saving.
std::string PageTextOfBytes(const char* bytes, size_t size);
// The bytes of a page's text. A character a byte cannot hold becomes "?" and
// is counted in `foreign`.
std::string BytesOfPageText(const char* text, size_t size, size_t& foreign);
// The length of the UTF-8 byte order mark the bytes start with: 3, or 0 for none.
size_t ByteOrderMarkLength(const std::string& bytes);
extern const char UTF8_BYTE_ORDER_MARK[4];

// ---- Assembler messages ----

// The line number of a message item "Line N: text"; 0 when the item names none.
long MessageLineNumber(const wxString& item);

// ---- Accelerator keys ----

// One accelerator of the frame's menus: modifier flags (wxACCEL_*), key code, command.
struct AcceleratorRow {
    int flags;
    int keyCode;
    int command;
};
// The command whose accelerator is this key with these modifiers (wxMOD_*
// flags of a key event); 0 when none is.
int FindAccelerator(const std::vector<AcceleratorRow>& rows, int modifiers, int keyCode);

#endif
