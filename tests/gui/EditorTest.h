// Shared by the editor tests: the real frame shown on the screen, message
// boxes and file dialogs answered from a script, a folder of files per test,
// and typing through real X events.
#ifndef TESTS_GUI_EDITORTEST_H
#define TESTS_GUI_EDITORTEST_H

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "HEADER.h"

namespace editor {

// One message box as the program showed it.
struct Box {
    wxString text, caption;
    long style;
};
extern std::vector<Box> boxes;       // every box shown, in order
extern std::deque<int> answers;      // answers for the next boxes; wxOK once they run out
extern std::vector<wxString> dialogPresets;  // the path each file dialog was showing
extern std::deque<wxString> chosen;  // files chosen in the next dialogs; "" (or none left) cancels

int AnswerBox(const wxString& text, const wxString& caption, long style, wxWindow*);
int AnswerDialog(wxFileDialog& dialog, wxString& path);

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// The screen position of the middle of page i's tab.
inline wxPoint TabCentre(wxAuiNotebook* book, size_t i)
{
    wxAuiTabCtrl* ctrl = nullptr;
    int idx = -1;
    if (!book->FindTab(book->GetPage(i), &ctrl, &idx) || !ctrl)
        return wxDefaultPosition;
    const wxRect r = ctrl->GetPage(idx).rect;
    return ctrl->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
}

}  // namespace editor

class EditorTest : public FrameTest {
protected:
    void SetUp() override
    {
        editor::boxes.clear();
        editor::answers.clear();
        editor::dialogPresets.clear();
        editor::chosen.clear();
        previousBox = SetMessageBoxHook(editor::AnswerBox);
        previousDialog = SetFileDialogHook(editor::AnswerDialog);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(VORLANE_BUILD_DIR) / "editor_tests" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FrameTest::SetUp();
    }
    void TearDown() override
    {
        // A page hands its selection to the X selections; the toolkit keeps
        // that copy until the selection is taken back.
        for (bool primary : {true, false}) {
            wxTheClipboard->UsePrimarySelection(primary);
            if (wxTheClipboard->Open()) {
                wxTheClipboard->Clear();
                wxTheClipboard->Close();
            }
        }
        wxTheClipboard->UsePrimarySelection(false);
        PumpEvents(20);
        FrameTest::TearDown();
        SetMessageBoxHook(previousBox);
        SetFileDialogHook(previousDialog);
    }

    // The frame on the screen at its working size, the current page focused.
    void ShowFrame()
    {
        frame->SetSize(1024, 768);
        frame->Show();
        frame->Raise();
        PumpEvents(300);
        FocusPage();
    }
    void FocusPage()
    {
        if (frame->FileNotebook->GetSelection() >= 0)
            Current()->SetFocus();
        PumpEvents(100);
    }
    wxStyledTextCtrl* Page(size_t i) const
    {
        return dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(i));
    }
    wxStyledTextCtrl* Current() const { return Page(frame->FileNotebook->GetSelection()); }
    wxString Title(size_t i) const { return frame->FileNotebook->GetPageText(i); }
    size_t Pages() const { return frame->FileNotebook->GetPageCount(); }
    std::vector<wxString>& Paths() { return FramePeer::OpenFilepath(*frame); }
    std::vector<wxString>& Names() { return FramePeer::OpenFilename(*frame); }

    // A menu command as the menu sends it, then the events it leaves behind.
    void Command(long id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        PumpEvents(30);
    }
    // Opens `path` through the Open command.
    void Open(const std::filesystem::path& path)
    {
        editor::chosen.push_back(wxString(path.string()));
        Command(Frame::idMenuFileOpen);
    }

    // Drags the tab of page `from` past the tab of page `to` with the real mouse.
    void DragTab(size_t from, size_t to)
    {
        const wxPoint start = editor::TabCentre(frame->FileNotebook, from);
        const wxPoint end = editor::TabCentre(frame->FileNotebook, to) + wxPoint(30, 0);
        if (start == wxDefaultPosition) {
            ADD_FAILURE() << "no tab for page " << from;
            return;
        }
        wxUIActionSimulator sim;
        sim.MouseMove(start);
        PumpEvents(50);
        sim.MouseDown();
        PumpEvents(50);
        for (int step = 1; step <= 10; ++step) {
            sim.MouseMove(start + (end - start) * step / 10);
            PumpEvents(30);
        }
        sim.MouseUp();
        PumpEvents(200);
    }

    // Real key presses on whatever has the keyboard focus.
    void Type(const char* text)
    {
        wxUIActionSimulator sim;
        sim.Text(text);
        PumpEvents(150);
    }
    void Key(int keycode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(keycode, modifiers);
        PumpEvents(150);
    }

    std::filesystem::path folder;  // this test's own files
    MessageBoxHook previousBox = nullptr;
    FileDialogHook previousDialog = nullptr;
};

// The frame shown, with its current page at hand.
class ShownPageTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ShowFrame();
        page = Current();
        ASSERT_NE(page, nullptr);
    }
    wxStyledTextCtrl* page = nullptr;
};

#endif
