// Constants shared by every GUI unit, the debug message box and the one place
// where the core's bytes and the toolkit's strings meet.
#ifndef GUI_HEADER_H
#define GUI_HEADER_H

#include <string>

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/intl.h>
#include <wx/string.h>

class wxWindow;

// The sixteen named colours; this order is also the order of the options
// pane's colour buttons and of the presets built from them.
static const wxColour cBlack(0, 0, 0);
static const wxColour cMaroon(128, 0, 0);
static const wxColour cGreen(0, 128, 0);
static const wxColour cOlive(128, 128, 0);
static const wxColour cDrkBlue(0, 0, 128);
static const wxColour cPurple(128, 0, 128);
static const wxColour cTeal(0, 128, 128);
static const wxColour cDrkGray(128, 128, 128);
static const wxColour cMedGray(160, 160, 164);
static const wxColour cRed(255, 0, 0);
static const wxColour cLtGreen(0, 255, 0);
static const wxColour cYellow(255, 255, 0);
static const wxColour cBlue(0, 0, 255);
static const wxColour cLtPurple(255, 0, 255);
static const wxColour cLtTeal(0, 255, 255);
static const wxColour cLtGray(192, 192, 192);

// Default colours of the nine syntax elements, in element order.
static const wxColour DEFAULT_COMMENT_COLOR(cBlue);
static const wxColour DEFAULT_DIRECTIVE_COLOR(cGreen);
static const wxColour DEFAULT_LABEL_COLOR(cPurple);
static const wxColour DEFAULT_UNKNOWN_COLOR(cOlive);  // the "Macro/Other" element
static const wxColour DEFAULT_OPCODE_COLOR(cBlack);
static const wxColour DEFAULT_OPERAND_COLOR(cBlack);
static const wxColour DEFAULT_STRUCTURE_COLOR(cMaroon);
static const wxColour DEFAULT_ERROR_COLOR(cRed);
static const wxColour DEFAULT_STRING_COLOR(cTeal);

// Shown in the About box and written into the settings file.
static const wxString BUILD_VERSION(_("v0.1.0"));
// The frame's title once a file is opened or saved under a new name.
static const wxString AppTitle(_("Vorlane Studio BETA"));

// Every modal message box of the IDE goes through here, so that tests can
// answer it instead of a person. Arguments and result as wxMessageBox.
typedef int (*MessageBoxHook)(const wxString& text, const wxString& caption, long style,
                              wxWindow* parent);
int ShowMessageBox(const wxString& text, const wxString& caption, long style = wxOK | wxCENTRE,
                   wxWindow* parent = nullptr);
// Installs a replacement for the real box (nullptr restores it); returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// A value in a modal box captioned "Debug Msg...".
void DM(const char* text);
void DM(unsigned int value);

// The simulated program's bytes and the toolkit's strings: Latin-1, so each
// byte is one character and back. Characters beyond Latin-1 become '?'.
wxString FromCore(const std::string& bytes);
wxString FromCore(const char* bytes);
std::string ToCore(const wxString& text);

// Where the program finds its own path (the standard paths; tests replace it).
typedef wxString (*ProgramPathSource)();
extern ProgramPathSource ProgramPath;
// The directory of a program path, ending with "/"; empty when the path has no folder.
std::string ProgramDirectory(const wxString& programPath);
// A file that comes with the program (its pictures), named from the program's
// directory: the program may be started from any folder.
wxString ProgramFile(const wxString& name);

class wxStyledTextCtrl;
// Puts a source file's bytes into an editor page, one character each, line
// ends as they are. False, with the page as it was, when it cannot be read.
bool LoadSourceBytes(wxStyledTextCtrl* page, const wxString& path);
// The same for bytes already read. A leading UTF-8 byte order mark is left
// off the page: true when there was one (a save puts it back).
bool PutSourceBytes(wxStyledTextCtrl* page, const std::string& bytes);

class wxFileDialog;
// Every file dialog of the editor goes through here, so that tests can choose
// the file instead of a person. Shows the dialog; on wxID_OK `path` is the
// chosen file's full path.
typedef int (*FileDialogHook)(wxFileDialog& dialog, wxString& path);
int ShowFileDialog(wxFileDialog& dialog, wxString& path);
// Installs a replacement for the real dialog (nullptr restores it); returns the previous one.
FileDialogHook SetFileDialogHook(FileDialogHook hook);

class wxListBox;
// The list box that receives the assembler's messages (connected to the assembler).
void SetAsmErrBox(wxListBox* box);
// Appends one assembler message to that list box.
void DispError(int lineNum, std::string text);

#endif
