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
// The page holds changes that are not in its file ("*", never "*OLD_ASM").
bool TitleHasUnsavedMark(const wxString& title);

// ---- Paths ----

// The part after the last "/" (the whole path when there is none).
wxString FileNameOf(const wxString& path);
// The path with ".X68" added when its file name has no extension.
wxString WithSourceExtension(const wxString& path);
// The folder of a path up to and including its last "/"; empty when there is none.
std::string FolderOf(const std::string& path);

// ---- Reading and writing source files ----

enum class ReadResult { Read, Missing, Unreadable };
// Reads a whole file as bytes. Missing: there is no such file (a new file
// may be made under the name); Unreadable: it exists but cannot be read.
ReadResult ReadFileBytes(const std::string& path, std::string& bytes);
// Replaces a file's bytes without ever leaving it half written: the bytes go
// to a new file beside it, which then takes its place. A symbolic link is
// followed, the old file's permissions are kept. False with `error` set when
// the file was not replaced (the old one is then untouched).
bool WriteFileBytes(const std::string& path, const std::string& bytes, std::string& error);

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
