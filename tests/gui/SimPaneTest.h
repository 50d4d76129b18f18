// A fixture for the simulator page's panes: the real frame shown with the
// simulator page in front and a zeroed simulated memory, as after a load; and
// real mouse and key input through the X server.
#ifndef TESTS_GUI_SIMPANETEST_H
#define TESTS_GUI_SIMPANETEST_H

#include <cstring>
#include <filesystem>
#include <string>

#include <wx/uiaction.h>

#include "../asm/asm_files.h"
#include "GuiTest.h"
#include "HEADER.h"
#include "XServer.h"
#include "main.h"

// Brings a pane's page forward in whichever pane notebook holds it.
inline void ShowPanePage(wxWindow* page)
{
    wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(page->GetParent());
    ASSERT_TRUE(book);
    book->SetSelection(static_cast<size_t>(book->FindPage(page)));
    PumpEvents(200);
}

class SimPaneTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        opened = frame->GetSize();
        frame->SetSize(0, 0, 1024, 768);
        frame->Show();
        frame->Raise();
        frame->Notebook1->ChangeSelection(1);  // no load: the test makes the memory
        FramePeer::CurrentTab(*frame) = 1;
        memory = new unsigned char[MEMSIZE];
        std::memset(memory, 0, MEMSIZE);
        FramePeer::SimInit(*frame) = true;  // the frame frees it when it closes
        // As entering the simulator page does: the dump and the stack fit their pages.
        wxSizeEvent none;
        frame->OnP6Size(none);
        frame->OnP7Size(none);
        PumpEvents(300);
    }

    void ShowPage(wxWindow* page) { ShowPanePage(page); }

    // A real click at a point of a window's client area.
    void ClickAt(wxWindow* w, const wxPoint& client)
    {
        sim.MouseMove(w->ClientToScreen(client));
        PumpEvents(60);
        sim.MouseClick();
        PumpEvents(120);
    }

    // Real key presses: a text (Shift added for capitals and symbols), or one key.
    void Type(const char* text)
    {
        sim.Text(text);
        PumpEvents(150);
    }
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        sim.Char(key, modifiers);
        PumpEvents(120);
    }

    // The screen's colour at a point of a window's client area.
    uint32_t PixelAt(wxWindow* w, const wxPoint& client)
    {
        const wxPoint s = w->ClientToScreen(client);
        const std::vector<uint32_t> p = GrabScreen(s.x, s.y, 1, 1);
        return p.empty() ? 0xFFFFFFFF : p[0];
    }

    static std::string Text(wxTextCtrl* box) { return ToCore(box->GetValue()); }

    wxUIActionSimulator sim;
    wxSize opened;  // the frame's size as it was built
};

// The real frame with a program assembled and loaded through the page switch.
inline int AnswerYes(const wxString&, const wxString&, long style, wxWindow*)
{
    return (style & wxYES_NO) ? wxYES : wxOK;
}

class LoadedTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        previousHook = SetMessageBoxHook(AnswerYes);
        frame->SetSize(0, 0, 1024, 768);
        frame->Show();
        PumpEvents(100);
        folder = scratchFolder();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        SetMessageBoxHook(previousHook);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Assembles `source` as the first editor page's file and enters the simulator.
    void Load(const std::string& source)
    {
        const std::filesystem::path path = folder / "prog.X68";
        writeWholeFile(path, source);
        ASSERT_EQ(assemblePath(path).errors, 0);
        FramePeer::OpenFilepath(*frame)[0] = path.string();
        FramePeer::OpenFilename(*frame)[0] = "prog.X68";
        frame->FileNotebook->SetPageText(0, "prog.X68");
        frame->Notebook1->SetSelection(1);
        PumpEvents(100);
        ASSERT_TRUE(memory);
    }
    void Trace()
    {
        wxCommandEvent e(wxEVT_MENU, Frame::idToolbarTrace);
        frame->ProcessWindowEvent(e);
        PumpEvents(50);
    }
    static std::string Text(wxTextCtrl* box) { return ToCore(box->GetValue()); }

    MessageBoxHook previousHook = nullptr;
    std::filesystem::path folder;
};


#endif
