// The settings file and the new-file template, both in the program's directory
// (or, when that cannot be written, in the user's own folder for the program).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <wx/utils.h>

#include "HEADER.h"
#include "SettingsFile.h"
#include "SourceFiles.h"
#include "Vorlane_rivu2Main.h"

namespace {

const char* const SETTINGS_FILE = "settings.dat";
const char* const TEMPLATE_FILE = "template.NEW";

// Where the program's own files are written: its directory, or, for a program
// installed where the user cannot write, the folder .vorlane in the user's home.
std::string WriteFolder(const std::string& appPath)
{
    if (access(appPath.c_str(), W_OK) == 0)
        return appPath;
    const std::string own = std::string(wxGetHomeDir().fn_str()) + "/.vorlane/";
    mkdir(own.c_str(), 0755);  // already there is fine; a failure shows when writing
    return own;
}

// Where a file of the program is read: where it would be written, else, when
// it is not there yet, the program's directory (a file installed with it).
std::string ReadPath(const std::string& appPath, const char* name)
{
    std::string path = appPath + name;
    if (access(appPath.c_str(), W_OK) != 0) {
        const std::string own = std::string(wxGetHomeDir().fn_str()) + "/.vorlane/" + name;
        if (access(own.c_str(), R_OK) == 0)
            path = own;
    }
    return path;
}

// The leading decimal integer of a value: blanks skipped, a sign allowed, 0
// without digits; saturated at the limits of a 32-bit number.
int32_t LeadingInteger(const std::string& value)
{
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    int64_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = std::min<int64_t>(n * 10 + (value[i] - '0'), int64_t(INT32_MAX) + 1);
    if (negative)
        return static_cast<int32_t>(-n);
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

// Selects the entry equal to text, ignoring case; false and no change when there is none.
bool SelectNoCase(wxChoice* choice, const wxString& text)
{
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        if (choice->GetString(i).CmpNoCase(text) == 0) {
            choice->SetSelection(static_cast<int>(i));
            return true;
        }
    return false;
}

wxString Selected(wxChoice* choice)
{
    const int sel = choice->GetSelection();
    return sel == wxNOT_FOUND ? wxString() : choice->GetString(sel);
}

// What one line of the settings file holds.
enum LineKind { FLAG, TAB_TYPE, PRINT_COLOR, FONT_NAME, FONT_SIZE, TAB_SIZE, COLOR, BOLD, ITALIC, UNDERLINE };

struct SettingLine {
    std::string key;
    LineKind kind;
    wxCheckBox* box;  // FLAG lines
    int element;      // style lines: index into the frame's nine styles
};

// Element index of each settings group, in the order of the file.
const struct {
    const char* group;
    int element;
} styleGroups[] = {
    {"opcode", 4}, {"operand", 5}, {"unknown", 3}, {"directive", 1}, {"comment", 0},
    {"label", 2},  {"structure", 6}, {"error", 7}, {"string", 8},
};

// Lines 2 to 53 of the file, in their order.
std::vector<SettingLine> SettingLines(Vorlane_rivu2Frame* f)
{
    std::vector<SettingLine> lines = {
        {"$generate list", FLAG, f->AsmGenListFile, 0},
        {"$generate s-record", FLAG, f->AsmGenSRec, 0},
        {"$save then assemble", FLAG, f->AsmAutoSave, 0},
        {"$show warnings", FLAG, f->AsmShowWarn, 0},
        {"$cross reference", FLAG, f->AsmCrossRef, 0},
        {"$macros expanded", FLAG, f->AsmMacExp, 0},
        {"$structured expand", FLAG, f->AsmStructExp, 0},
        {"$constants expand", FLAG, f->AsmConstExp, 0},
        {"$font name", FONT_NAME, nullptr, 0},
        {"$font size", FONT_SIZE, nullptr, 0},
        {"$tab type", TAB_TYPE, nullptr, 0},
        {"$fixed tab size", TAB_SIZE, nullptr, 0},
        {"$auto indent", FLAG, f->CheckAutoIndent, 0},
        {"$real tabs", FLAG, f->CheckRealTabs, 0},
        {"$assemble bit field", FLAG, f->AsmBitInst, 0},
        {"$print color", PRINT_COLOR, nullptr, 0},
    };
    for (const auto& g : styleGroups) {
        const std::string key = std::string("$") + g.group;
        lines.push_back({key + " color", COLOR, nullptr, g.element});
        lines.push_back({key + " bold", BOLD, nullptr, g.element});
        lines.push_back({key + " italic", ITALIC, nullptr, g.element});
        lines.push_back({key + " underline", UNDERLINE, nullptr, g.element});
    }
    return lines;
}

}  // namespace

void Vorlane_rivu2Frame::defaultSettings()
{
    try {
        AsmGenListFile->SetValue(true);
        AsmGenSRec->SetValue(true);
        AsmAutoSave->SetValue(true);
        AsmShowWarn->SetValue(true);
        AsmCrossRef->SetValue(true);
        AsmMacExp->SetValue(false);
        AsmStructExp->SetValue(false);
        AsmConstExp->SetValue(false);
        AsmBitInst->SetValue(true);
        // Where the face is not installed, the face the pages show instead.
        if (!SelectNoCase(Choice1, _("Courier New")))
            SelectNoCase(Choice1, SynFaceName(wxString()));
        SelectNoCase(Choice2, _("10"));
        SpinCtrl1->SetValue(8);
        RadioAsmTab->SetValue(true);
        CheckAutoIndent->SetValue(true);
        CheckRealTabs->SetValue(true);
        SynPrintDisplay->SetValue(true);
        SetDefaultColors();
    } catch (...) {
        ShowMessageBox(_("Error configuring default editor settings"), _("Error..."), wxOK | wxCENTRE, this);
    }
}

void Vorlane_rivu2Frame::LoadSettings()
{
    defaultSettings();
    try {
        const std::vector<SettingLine> settings = SettingLines(this);
        // The header, then one line for each setting.
        const std::vector<std::string> lines =
            ReadSettingsLines(ReadPath(AppPath, SETTINGS_FILE), settings.size() + 1);
        for (size_t i = 0; i < settings.size() && i + 1 < lines.size(); ++i) {
            const SettingLine& s = settings[i];
            const std::string& line = lines[i + 1];
            switch (s.kind) {
            case FLAG:
            case TAB_TYPE:
            case PRINT_COLOR:
                // A one-character value directly followed by the key.
                if (line.empty() || line.compare(1, std::string::npos, s.key) != 0)
                    continue;
                if (s.kind == FLAG)
                    s.box->SetValue(line[0] == '1');
                else if (s.kind == TAB_TYPE)
                    (line[0] == '0' ? RadioAsmTab : RadioFixTab)->SetValue(true);
                else if (line[0] == '0')
                    SynPrintDisplay->SetValue(true);
                else if (line[0] == '1')
                    SynPrintNoColor->SetValue(true);
                else if (line[0] == '2')
                    SynPrintBlackWhite->SetValue(true);
                break;
            default: {
                // A value of any length before the first "$".
                const size_t dollar = line.find('$');
                if (dollar == std::string::npos || line.compare(dollar, std::string::npos, s.key) != 0)
                    continue;
                const std::string value = line.substr(0, dollar);
                if (s.kind == FONT_NAME)
                    SelectNoCase(Choice1, FromCore(value));
                else if (s.kind == FONT_SIZE)
                    SelectNoCase(Choice2, FromCore(value));
                else if (s.kind == TAB_SIZE)
                    SpinCtrl1->SetValue(LeadingInteger(value));
                else if (s.kind == COLOR)
                    EStyles[s.element]->colorIn(static_cast<uint32_t>(LeadingInteger(value)));
                else if (s.kind == BOLD)
                    EStyles[s.element]->bold = LeadingInteger(value) != 0;
                else if (s.kind == ITALIC)
                    EStyles[s.element]->italic = LeadingInteger(value) != 0;
                else
                    EStyles[s.element]->underline = LeadingInteger(value) != 0;
            }
            }
        }
    } catch (...) {
        ShowMessageBox(_("Error loading editor settings"), _("Error..."), wxOK | wxCENTRE, this);
    }
}

void Vorlane_rivu2Frame::SaveSettings()
{
    const std::string path = WriteFolder(AppPath) + SETTINGS_FILE;
    // Only a regular file is written: a pipe would swallow the settings, or
    // hold the program until some reader came.
    struct stat info;
    std::ofstream out;
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        out.setstate(std::ios::failbit);
    else
        out.open(path, std::ios::binary | std::ios::trunc);
    try {
        out << "$Settings for Vorlane Studio " << ToCore(BUILD_VERSION) << "; DO NOT EDIT THIS FILE!!!!\n";
        for (const SettingLine& s : SettingLines(this)) {
            switch (s.kind) {
            case FLAG:
                out << (s.box->GetValue() ? "1" : "0");
                break;
            case TAB_TYPE:
                out << (RadioFixTab->GetValue() ? "1" : "0");
                break;
            case PRINT_COLOR:
                out << (SynPrintDisplay->GetValue() ? "0" : SynPrintNoColor->GetValue() ? "1" : "2");
                break;
            case FONT_NAME:
                // Never an empty face: the face the pages show when none is chosen.
                out << ToCore(Choice1->GetSelection() == wxNOT_FOUND ? SynFaceName(wxString()) : Selected(Choice1));
                break;
            case FONT_SIZE:
                out << ToCore(Selected(Choice2));
                break;
            case TAB_SIZE:
                out << SpinCtrl1->GetValue();
                break;
            case COLOR:
                out << EStyles[s.element]->colorOut();
                break;
            case BOLD:
                out << (EStyles[s.element]->bold ? 1 : 0);
                break;
            case ITALIC:
                out << (EStyles[s.element]->italic ? 1 : 0);
                break;
            case UNDERLINE:
                out << (EStyles[s.element]->underline ? 1 : 0);
                break;
            }
            out << s.key << "\n";
        }
        out.close();
    } catch (...) {
        ShowMessageBox(_("Error saving editor settings"), _("Error..."), wxOK | wxCENTRE, this);
        return;
    }
    if (out.fail() && !SettingsWriteReported) {
        SettingsWriteReported = true;
        ShowMessageBox(_("The editor settings could not be saved in ") + FromCore(path), _("Error..."),
                       wxOK | wxCENTRE, this);
    }
}

void Vorlane_rivu2Frame::LoadTemplateFile()
{
    // Read as it was written (a pipe or a folder is no template): saving it
    // again gives the same file.
    std::string text;
    if (ReadFileBytes(ReadPath(AppPath, TEMPLATE_FILE), text) != ReadResult::Read) {
        StdFile = _("* A default template file could not be loaded\n"
                    "* Go to Options->AssemblerOptions to save a valid template file");
        return;
    }
    StdFile = FromCore(text);
}

void Vorlane_rivu2Frame::WriteTemplateFile()
{
    // Asked for by the user each time: every failure is said.
    const std::string path = WriteFolder(AppPath) + TEMPLATE_FILE;
    std::string error;
    if (!WriteFileBytes(path, ToCore(StdFile), error))
        ShowMessageBox(wxString::Format(_("The template file could not be saved:\n%s\n\n%s"), FromCore(path),
                                        FromCore(error)),
                       _("Error"), wxOK | wxICON_ERROR | wxCENTRE, this);
}
