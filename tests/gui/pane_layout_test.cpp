// Pane layout with real clicks, keys and drags: the quick buttons, Ctrl+2,
// dragging a tab into another pane notebook, and the About box.
#include "SimPaneTest.h"

#include <wx/versioninfo.h>

namespace {

std::vector<wxString> boxTexts;
int Record(const wxString& text, const wxString& caption, long, wxWindow*)
{
    boxTexts.push_back(caption + "|" + text);
    return wxOK;
}

class PaneLayoutTest : public SimPaneTest {
protected:
    void SetUp() override
    {
        SimPaneTest::SetUp();
        boxTexts.clear();
        previous = SetMessageBoxHook(Record);
        // Pane 3 tall enough for its tabs.
        frame->WinMgr.GetPane(frame->Notebook4).MinSize(300, 160);
        frame->WinMgr.Update();
        PumpEvents(200);
    }
    void TearDown() override
    {
        SetMessageBoxHook(previous);
        SimPaneTest::TearDown();
    }
    bool Shown(wxNotebook* book) { return frame->WinMgr.GetPane(book).IsShown(); }
    void Click(wxWindow* w)
    {
        ClickAt(w, wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2));
        PumpEvents(500);  // apart from the next click: no double click
    }
    // A point on tab `index` of a notebook, in its client coordinates.
    wxPoint TabPoint(wxNotebook* book, int index)
    {
        const wxSize size = book->GetClientSize();
        for (int y = size.y - 1; y >= 0; y -= 2)
            for (int x = 0; x < size.x; x += 2)
                if (book->HitTest(wxPoint(x, y)) == index)
                    return wxPoint(x + 4, y - 4);
        ADD_FAILURE() << "no tab " << index;
        return wxPoint();
    }
    // A point of the tab strip right of the last tab.
    wxPoint EmptyStrip(wxNotebook* book)
    {
        const wxPoint last = TabPoint(book, static_cast<int>(book->GetPageCount()) - 1);
        for (int x = last.x; x < book->GetClientSize().x; ++x)
            if (book->HitTest(wxPoint(x, last.y)) == wxNOT_FOUND)
                return wxPoint(x + 20, last.y);
        return wxPoint(book->GetClientSize().x - 5, last.y);
    }
    void Drag(wxWindow* from, const wxPoint& start, wxWindow* to, const wxPoint& end)
    {
        sim.MouseMove(from->ClientToScreen(start));
        PumpEvents(80);
        sim.MouseDown();
        PumpEvents(80);
        const wxPoint a = from->ClientToScreen(start), b = to->ClientToScreen(end);
        for (int step = 1; step <= 10; ++step) {
            sim.MouseMove(a + (b - a) * step / 10);
            PumpEvents(20);
        }
        sim.MouseUp();
        PumpEvents(200);
    }
    MessageBoxHook previous = nullptr;
};

}  // namespace

TEST_F(PaneLayoutTest, EachQuickButtonShowsHidesShows)
{
    Frame* f = frame;
    struct Case {
        wxButton* button;
        wxWindow* page;
        wxNotebook* book;
    } cases[] = {
        {f->QuickButReg, f->Panel2, f->Notebook2},       {f->QuickButMem, f->Panel6, f->Notebook2},
        {f->QuickButStack, f->Panel7, f->Notebook3},     {f->QuickButOutput, f->Panel4, f->Notebook3},
        {f->QuickButHardware, f->Panel9, f->Notebook3},  {f->QuickButSimAction, f->ListBox3, f->Notebook4},
        {f->QuickButWatches, f->PanCPUWatch, f->Notebook4},
    };
    for (const Case& c : cases) {
        // Another page in front first, so that the first click brings this one.
        c.book->SetSelection(c.book->GetPage(0) == c.page ? 1 : 0);
        PumpEvents(50);
        const wxString label = c.button->GetLabel();
        Click(c.button);
        EXPECT_TRUE(Shown(c.book)) << label;
        EXPECT_EQ(c.book->GetCurrentPage(), c.page) << label;
        Click(c.button);
        EXPECT_FALSE(Shown(c.book)) << label;
        Click(c.button);
        EXPECT_TRUE(Shown(c.book)) << label;
        EXPECT_EQ(c.book->GetCurrentPage(), c.page) << label;
        EXPECT_FALSE(frame->WinMgr.GetPane(c.book).HasCloseButton()) << label;
    }
    EXPECT_TRUE(boxTexts.empty());
}

TEST_F(PaneLayoutTest, PaneButtonsAndCtrlKeysToggle)
{
    Click(frame->QuickButPane2);
    EXPECT_FALSE(Shown(frame->Notebook3));
    Click(frame->QuickButPane2);
    EXPECT_TRUE(Shown(frame->Notebook3));
    // Ctrl+2 twice, with the focus in the listing.
    frame->ListBox1->SetFocus();
    sim.MouseMove(frame->ListBox1->GetScreenPosition() + wxPoint(10, 10));
    PumpEvents(100);
    Press('2', wxMOD_CONTROL);
    EXPECT_FALSE(Shown(frame->Notebook3));
    Press('2', wxMOD_CONTROL);
    EXPECT_TRUE(Shown(frame->Notebook3));
    EXPECT_FALSE(frame->WinMgr.GetPane(frame->Notebook3).HasCloseButton());
    Press('1', wxMOD_CONTROL);
    EXPECT_FALSE(Shown(frame->Notebook2));
    Press('3', wxMOD_CONTROL);
    EXPECT_FALSE(Shown(frame->Notebook4));
}

TEST_F(PaneLayoutTest, DraggingATabMovesThePage)
{
    // "Stack" onto Notebook4: its last page, not selected; the stack still refreshes.
    const int stackTab = frame->Notebook3->FindPage(frame->Panel7);
    ASSERT_EQ(stackTab, 2);
    Drag(frame->Notebook3, TabPoint(frame->Notebook3, stackTab), frame->Notebook4, TabPoint(frame->Notebook4, 0));
    ASSERT_EQ(frame->Notebook4->GetPageCount(), 3u);
    EXPECT_EQ(frame->Notebook4->GetPage(2), frame->Panel7);
    EXPECT_EQ(frame->Notebook4->GetPageText(2), "Stack");
    EXPECT_EQ(frame->Panel7->GetParent(), frame->Notebook4);
    EXPECT_EQ(frame->Notebook3->GetPageCount(), 2u);
    SR = 0x2000;
    A[8] = 0x1000;
    frame->RefreshStack(3);
    EXPECT_EQ(ToCore(frame->TextCtrl2->GetValue()).substr(0, 10), "00000FFC: ");
    // The quick button now shows the page in its new notebook.
    Click(frame->QuickButStack);
    EXPECT_EQ(frame->Notebook4->GetCurrentPage(), frame->Panel7);
    // A press on the empty part of a strip, released over another notebook, moves nothing.
    PumpEvents(500);
    Drag(frame->Notebook2, EmptyStrip(frame->Notebook2), frame->Notebook4, TabPoint(frame->Notebook4, 0));
    EXPECT_EQ(frame->Notebook2->GetPageCount(), 2u);
    EXPECT_EQ(frame->Notebook4->GetPageCount(), 3u);
    // A tab released over its own notebook stays.
    PumpEvents(500);
    Drag(frame->Notebook2, TabPoint(frame->Notebook2, 0), frame->Notebook2, TabPoint(frame->Notebook2, 1));
    EXPECT_EQ(frame->Notebook2->GetPage(0), frame->Panel2);
    EXPECT_EQ(frame->Notebook2->GetPageCount(), 2u);
}

TEST_F(PaneLayoutTest, AboutTellsThisBuild)
{
    wxCommandEvent about(wxEVT_MENU, Frame::idMenuAbout);
    frame->ProcessWindowEvent(about);
    ASSERT_EQ(boxTexts.size(), 1u);
    const wxString expected = "Welcome to...|Vorlane Studio designed to be cross-platform with wxWidgets\nv0.1.0\n" +
                              wxGetLibraryVersionInfo().GetVersionString() + "-wxGTK-Unicode build";
    EXPECT_EQ(boxTexts[0], expected);
    EXPECT_EQ(boxTexts[0].Find("2.8.9"), wxNOT_FOUND);
}
