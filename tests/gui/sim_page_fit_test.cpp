// The simulator page at the default frame size on GTK, whose controls are
// larger than the layout's: the register rows all show, no register box or
// caption meets another, each pane is as large as its notebook's controls
// need, and laying the page out raises no GTK size warning.
#include "SimPaneTest.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <wx/display.h>
#include <wx/scrolwin.h>

#include "LayoutHelp.h"
#include "OutWindow.h"

namespace {

// What the process writes to stderr meanwhile (GTK logs its warnings there).
class StderrCapture {
public:
    // Swaps file descriptor 2 itself, so output that C libraries write to stderr is caught along
    // with this program's own. The old target stays open as a duplicate until Stop puts it back.
    StderrCapture()
    {
        // Text still buffered belongs to the old target; flushed after the swap, it would land in
        // the capture.
        fflush(stderr);
        saved = dup(2);
        file = std::tmpfile();
        // The stdio stream keeps writing to descriptor 2, so redirecting the number is enough and
        // no stream has to be reopened.
        dup2(fileno(file), 2);
    }
    // Ends the capture and hands back its text. Call it once for each object: it is the only place
    // that restores stderr, and it closes both the duplicate and the temporary file.
    std::string Stop()
    {
        // Has to come before the dup2 below, while descriptor 2 still leads to the file, or the
        // last buffered text would miss the capture.
        fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::string text;
        // Duplicated descriptors share one file offset, which the captured writes have moved to
        // the end; without the rewind the loop would read nothing.
        std::rewind(file);
        char buf[4096];
        size_t n;
        // The count matters because the last piece is usually short: 5000 bytes arrive as 4096,
        // then 904, then 0, which ends the loop.
        while ((n = std::fread(buf, 1, sizeof buf, file)) > 0)
            text.append(buf, n);
        // A file from tmpfile is deleted when it is closed, so nothing is left on disk.
        std::fclose(file);
        fputs(text.c_str(), stderr);  // still shown in the test's log
        return text;
    }

private:
    int saved = -1;
    FILE* file = nullptr;
};

// The helpers give rectangles in screen coordinates because the controls compared have different
// parents, and a position relative to the parent would not be comparable between them.
class SimPageFitTest : public SimPaneTest {
protected:
    // Every control of the register page, in screen coordinates.
    std::vector<std::pair<wxWindow*, wxRect>> RegisterPageControls()
    {
        std::vector<std::pair<wxWindow*, wxRect>> out;
        // Takes the direct children of the two panels, hidden ones included; the panels themselves
        // and anything nested deeper are not in the list.
        for (wxWindow* panel : {frame->Panel8, frame->Panel5})
            for (wxWindow* w : panel->GetChildren())
                out.push_back({w, wxRect(w->GetScreenPosition(), w->GetSize())});
        return out;
    }
    wxRect ScreenRect(wxWindow* w) { return wxRect(w->GetScreenPosition(), w->GetSize()); }
    // The size the frame opens with and the working size of the tests.
    std::vector<wxSize> FrameSizes() const { return {opened, wxSize(1024, 768)}; }
    // The frame at a size, laid out again.
    void Resize(const wxSize& size)
    {
        frame->SetSize(0, 0, size.x, size.y);
        // The events that follow a resize have to be handled before a test measures anything.
        PumpEvents(300);
    }
};

}  // namespace

TEST_F(SimPageFitTest, FourRegisterRowsShowInPane1)
{
    ShowPage(frame->Panel2);
    // The page's visible part: the notebook clips its page.
    const wxRect page = ScreenRect(frame->Panel2).Intersect(ScreenRect(frame->Notebook2));
    for (wxTextCtrl* box : {frame->TextCtrlD3, frame->TextCtrlD7, frame->TextCtrlA3, frame->TextCtrlA7,
                            frame->TextCtrlD0, frame->TextCtrlA4, frame->TextCtrlSS, frame->TextCtrlPC}) {
        SCOPED_TRACE(box->GetName());
        // A window's own rectangle is not reduced when a parent clips it, so a box reaching one
        // pixel beyond the visible part fails here.
        EXPECT_TRUE(page.Contains(ScreenRect(box))) << "the box is cut by its page";
    }
    EXPECT_TRUE(page.Contains(ScreenRect(frame->Button1)));
    EXPECT_TRUE(page.Contains(ScreenRect(frame->StaticText21)));
    // The four rows read as the layout has them, top to bottom.
    EXPECT_LT(frame->TextCtrlD0->GetScreenPosition().y, frame->TextCtrlD1->GetScreenPosition().y);
    EXPECT_LT(frame->TextCtrlD1->GetScreenPosition().y, frame->TextCtrlD2->GetScreenPosition().y);
    EXPECT_LT(frame->TextCtrlD2->GetScreenPosition().y, frame->TextCtrlD3->GetScreenPosition().y);
    // The strict chain above puts D0 to D3 on four descending rows; equal tops here tie A7 to the
    // last of them.
    EXPECT_EQ(frame->TextCtrlD3->GetScreenPosition().y, frame->TextCtrlA7->GetScreenPosition().y);
}

TEST_F(SimPageFitTest, NoRegisterBoxOrCaptionMeetsAnother)
{
    ShowPage(frame->Panel2);
    const auto controls = RegisterPageControls();
    // Keeps the pair loop from passing on an empty or partial list. Adding a control to either
    // panel, or removing one, means changing this sum.
    ASSERT_EQ(controls.size(), 32u + 14u);
    // Starting j at i + 1 compares each pair once and never a control with itself: 46 controls
    // make 1035 pairs.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i].second.Intersects(controls[j].second))
                << controls[i].first->GetLabel() << " " << controls[i].first->GetName() << " meets "
                << controls[j].first->GetLabel() << " " << controls[j].first->GetName();
    EXPECT_FALSE(ScreenRect(frame->Panel8).Intersects(ScreenRect(frame->Panel5)));
    // Each status caption sits left of its box, on its row.
    const std::pair<wxWindow*, wxWindow*> pairs[] = {{frame->StaticText17, frame->TextCtrlSR},
                                                    {frame->StaticText18, frame->TextCtrlUS},
                                                    {frame->StaticText19, frame->TextCtrlSS},
                                                    {frame->StaticText20, frame->TextCtrlPC}};
    for (const auto& p : pairs) {
        const wxRect caption = ScreenRect(p.first), box = ScreenRect(p.second);
        // GetRight is the last pixel inside the rectangle: a caption at x 10 with width 20 ends at
        // 29, so its box may start at 30.
        EXPECT_LT(caption.GetRight(), box.x) << p.first->GetLabel();
        EXPECT_GE(caption.y, box.y) << p.first->GetLabel();
        EXPECT_LE(caption.GetBottom(), box.GetBottom()) << p.first->GetLabel();
    }
}

TEST_F(SimPageFitTest, EachPaneShowsItsNotebooksControls)
{
    // Each page of a pane notebook fits the notebook's page area as laid out.
    const struct {
        // The needs are worked out while the array is built, before the loop brings any of the
        // pages forward. A need of 0 lets that dimension pass at any size.
        wxNotebook* book;
        wxWindow* page;
        wxSize need;
    } rows[] = {
        {frame->Notebook2, frame->Panel2, ChildrenExtent(frame->Panel2)},
        // The sidebar's height is what the listing leaves it: only its width is checked.
        {frame->Notebook3, frame->Panel9, wxSize(ChildrenExtent(frame->Panel9).x, 0)},
        {frame->Notebook4, frame->PanCPUWatch, frame->PanCPUWatch->GetBestSize()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page->GetName());
        ShowPage(r.page);
        EXPECT_GE(r.page->GetSize().x, r.need.x);
        EXPECT_GE(r.page->GetSize().y, r.need.y);
    }
    // A new watch row shows in full without dragging the pane taller.
    wxCommandEvent click(wxEVT_BUTTON, Frame::ID_BUTTON30);
    // Calls the handler directly, so the row does not depend on a simulated mouse click reaching
    // the button.
    frame->OnNewWatchButClick(click);
    PumpEvents(200);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 1u);
    // GetItem is overloaded for pointers and for an index; a bare 0 could mean either, and the
    // cast picks the index.
    wxWindow* row = frame->WatchFlexGrid->GetItem(static_cast<size_t>(0))->GetWindow();
    EXPECT_TRUE(ScreenRect(frame->Panel26).Contains(ScreenRect(row)));
    // The clear button still being inside the pane shows that the new row did not push it out.
    EXPECT_TRUE(ScreenRect(frame->PanCPUWatch).Contains(ScreenRect(frame->ClearAllWatchBut)));
}

TEST_F(SimPageFitTest, LayingThePageOutRaisesNoSizeWarning)
{
    // Between here and Stop there must be no ASSERT: its early return would leave stderr pointing
    // at the temporary file for the tests that follow.
    StderrCapture capture;
    // The list's type is spelled out because the members are pointers to different classes, from
    // which no common element type would be deduced.
    for (wxWindow* page : std::initializer_list<wxWindow*>{frame->Panel2, frame->Panel6, frame->Panel9, frame->Panel7, frame->Panel4,
                           frame->PanCPUWatch, frame->ListBox3})
        ShowPage(page);
    frame->WinMgr.Update();
    // Passing through 1000x740 makes the return to 1024x768 a real change of size, whatever size
    // the frame had before.
    frame->SetSize(0, 0, 1000, 740);
    PumpEvents(200);
    frame->SetSize(0, 0, 1024, 768);
    PumpEvents(200);
    const std::string log = capture.Stop();
    // Looks for one fragment of the warning's text, so other output on stderr does not fail the
    // test.
    EXPECT_EQ(log.find("size >= 0"), std::string::npos);
}

namespace {

// Every pair of the windows that meet, as "name meets name".
std::vector<std::string> Meeting(const std::vector<wxWindow*>& windows)
{
    // GetRect is relative to the parent, so the windows passed in must be siblings. Rectangles
    // that only touch do not meet: one at x 0 with width 10 and another at x 10 are apart. Callers
    // compare the result with an empty list, so a failure prints the offending names.
    std::vector<std::string> out;
    for (size_t i = 0; i < windows.size(); ++i)
        for (size_t j = i + 1; j < windows.size(); ++j)
            if (windows[i]->GetRect().Intersects(windows[j]->GetRect()))
                out.push_back(std::string(windows[i]->GetName().mb_str()) + "/" +
                              std::string(windows[i]->GetLabel().mb_str()) + " meets " +
                              std::string(windows[j]->GetName().mb_str()) + "/" +
                              std::string(windows[j]->GetLabel().mb_str()));
    return out;
}

std::vector<wxWindow*> ShownChildren(wxWindow* parent)
{
    std::vector<wxWindow*> out;
    // IsShown reports the window's own flag, not whether its parents are visible. Hidden children
    // are left out and may overlap others without being reported.
    for (wxWindow* w : parent->GetChildren())
        if (w->IsShown())
            out.push_back(w);
    return out;
}

}  // namespace

TEST_F(SimPageFitTest, QuickButtonsShowTheirWholeLabels)
{
    for (const wxSize& size : FrameSizes()) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        // Without the exact size, the checks below would be measuring some other layout than the
        // one named in the trace.
        ASSERT_EQ(frame->GetSize(), size);
        // Built from the panel's client size with its origin at 0,0, to match GetRect of the
        // buttons, which is relative to their parent.
        const wxRect bar(wxPoint(0, 0), frame->Panel22->GetClientSize());
        EXPECT_TRUE(ScreenRect(frame->Panel24).Contains(ScreenRect(frame->Panel22)));
        wxButton* const shown[] = {frame->QuickButReg,    frame->QuickButMem,      frame->QuickButStack,
                                   frame->QuickButOutput, frame->QuickButHardware, frame->QuickButSimAction,
                                   frame->QuickButWatches, frame->QuickButPane1,   frame->QuickButPane2,
                                   frame->QuickButPane3};
        // Starting at -1 lets the first button sit at x 0. After that, a button covering 0 to 49
        // sets this to 49, and the next must start at 50 or later.
        int right = -1;
        for (wxButton* b : shown) {
            SCOPED_TRACE(b->GetLabel());
            EXPECT_TRUE(bar.Contains(b->GetRect())) << "inside the bar";
            EXPECT_GE(b->GetSize().x, b->GetBestSize().x) << "the label's width";
            EXPECT_GE(b->GetSize().y, b->GetBestSize().y);
            EXPECT_GT(b->GetPosition().x, right) << "left to right as listed";
            right = b->GetRect().GetRight();
        }
        // Covers whatever else is shown on the bar too, not just the ten buttons listed.
        EXPECT_EQ(Meeting(ShownChildren(frame->Panel22)), std::vector<std::string>());
    }
}

TEST_F(SimPageFitTest, HardwareCaptionsShowTheirWholeLabels)
{
    ShowPage(frame->Panel9);
    for (const wxSize& size : FrameSizes()) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        wxStaticText* const captions[] = {frame->StaticText32, frame->StaticText31, frame->StaticText33,
                                          frame->StaticText23, frame->StaticText24, frame->StaticText25,
                                          frame->StaticText26, frame->StaticText27, frame->StaticText28,
                                          frame->StaticText29, frame->StaticText30};
        for (wxStaticText* c : captions) {
            SCOPED_TRACE(c->GetName());
            // The best size is what the control asks for to show its label, so anything narrower
            // would cut the text.
            EXPECT_GE(c->GetSize().x, c->GetBestSize().x) << "the whole label";
            EXPECT_GE(c->GetSize().y, c->GetBestSize().y);
            EXPECT_LE(c->GetRect().GetRight(), frame->Panel9->GetClientSize().x) << "inside the page's width";
        }
        EXPECT_EQ(Meeting(ShownChildren(frame->Panel9)), std::vector<std::string>());
    }
    // At the working size the whole page shows in Pane 2.
    const wxRect page = ScreenRect(frame->Panel9).Intersect(ScreenRect(frame->Notebook3));
    for (wxWindow* w : ShownChildren(frame->Panel9))
        EXPECT_TRUE(page.Contains(ScreenRect(w))) << w->GetName();
}

TEST_F(SimPageFitTest, WatchButtonsApartAndTwoRowsShowAtThePanesHeight)
{
    ShowPage(frame->PanCPUWatch);
    for (const wxSize& size : FrameSizes()) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        // Limited to the two buttons, whose rectangles are then checked against their panel's
        // client area.
        EXPECT_EQ(Meeting({frame->NewWatchBut, frame->ClearAllWatchBut}), std::vector<std::string>());
        const wxRect buttons(wxPoint(0, 0), frame->Panel27->GetClientSize());
        for (wxButton* b : {frame->NewWatchBut, frame->ClearAllWatchBut}) {
            EXPECT_TRUE(buttons.Contains(b->GetRect())) << b->GetLabel();
            EXPECT_GE(b->GetSize().x, b->GetBestSize().x) << b->GetLabel();
        }
        EXPECT_TRUE(ScreenRect(frame->PanCPUWatch).Contains(ScreenRect(frame->Panel27)));
    }
    // Two rows show whole in the pane as it opens; more rows scroll above the buttons.
    Resize(opened);
    wxCommandEvent click(wxEVT_BUTTON, Frame::ID_BUTTON30);
    for (int n = 0; n < 2; ++n)
        frame->OnNewWatchButClick(click);
    PumpEvents(200);
    // The part of the scroll area that the pane leaves visible; a row must lie wholly within it.
    const wxRect rows = ScreenRect(frame->Panel26).Intersect(ScreenRect(frame->PanCPUWatch));
    for (wxSizerItem* item : frame->WatchFlexGrid->GetChildren())
        EXPECT_TRUE(rows.Contains(ScreenRect(item->GetWindow())));
    EXPECT_LE(ScreenRect(frame->Panel26).GetBottom(), ScreenRect(frame->Panel27).GetTop());
    // Makes six rows in all, enough that the area has to scroll.
    for (int n = 0; n < 4; ++n)
        frame->OnNewWatchButClick(click);
    PumpEvents(200);
    wxScrolled<wxPanel>* area = dynamic_cast<wxScrolled<wxPanel>*>(frame->Panel26);
    // The cast gives null if the panel is not a scrolled one, and the test stops here before using
    // it.
    ASSERT_TRUE(area);
    // A virtual size larger than the client size means the rows overflow into scrolling instead of
    // stretching the area over the buttons.
    EXPECT_GT(area->GetVirtualSize().y, area->GetClientSize().y);
    EXPECT_TRUE(ScreenRect(frame->PanCPUWatch).Contains(ScreenRect(frame->ClearAllWatchBut)));
    EXPECT_LE(ScreenRect(frame->Panel26).GetBottom(), ScreenRect(frame->Panel27).GetTop());
}

TEST_F(SimPageFitTest, AtTheOpenedSizeEachPaneShowsItsPageWhole)
{
    // No smaller than the layout's least, no larger than the display's work area.
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_GE(opened.x, 750);
    EXPECT_GE(opened.y, 639);
    EXPECT_LE(opened.x, area.width);
    EXPECT_LE(opened.y, area.height);
    Resize(opened);

    ShowPage(frame->Panel2);
    const wxRect registers = ScreenRect(frame->Panel2).Intersect(ScreenRect(frame->Notebook2));
    for (const auto& c : RegisterPageControls())
        EXPECT_TRUE(registers.Contains(c.second)) << c.first->GetName() << " " << c.first->GetLabel();
    // Looks at this panel's own children alone, since Meeting can only compare siblings.
    EXPECT_EQ(Meeting(ShownChildren(frame->Panel5)), std::vector<std::string>());

    ShowPage(frame->Panel9);
    const wxRect hardware = ScreenRect(frame->Panel9).Intersect(ScreenRect(frame->Notebook3));
    for (wxWindow* w : ShownChildren(frame->Panel9))
        EXPECT_TRUE(hardware.Contains(ScreenRect(w))) << w->GetName() << " " << w->GetLabel();
    EXPECT_EQ(Meeting(ShownChildren(frame->Panel9)), std::vector<std::string>());

    // The output page shows a screenful of a short program's lines.
    ShowPage(frame->Panel4);
    // The division drops a partly visible row: were a row 16 pixels high, 192 visible pixels would
    // give 12 and pass, while 191 would give 11 and fail.
    const int rows = ScreenRect(frame->Panel4).Intersect(ScreenRect(frame->Notebook3)).height / OUT_WINDOW::RowHeight;
    EXPECT_GE(rows, 12);
}
