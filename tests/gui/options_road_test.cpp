// A user's whole road through the syntax styles: type a line, open the
// options pane, choose "Label", click the red button and "Bold", see the label
// red on the page and in the preview, close the pane and find the styles again
// after a restart. Saves build/options-road.png for a person to look at.
#include <wx/image.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "OwnFolder.h"
#include "XServer.h"

namespace {

class OptionsRoad : public OwnFolderTest {
protected:
    void Click(wxWindow* w, wxPoint at = wxDefaultPosition)
    {
        const wxRect r = w->GetScreenRect();
        if (at == wxDefaultPosition)
            at = wxPoint(r.width / 2, r.height / 2);
        sim.MouseMove(r.GetPosition() + at);
        PumpEvents(50);
        sim.MouseClick();
        PumpEvents(200);
    }
    // Runs the event loop until `done` holds, for at most three seconds (a loaded machine is slow).
    template <class F>
    bool WaitUntil(F done)
    {
        wxStopWatch watch;
        while (!done() && watch.Time() < 3000)
            PumpEvents(20);
        return done();
    }
    // Pixels of a window's part of the screen that are clearly red.
    int RedPixels(wxWindow* w, wxRect part = wxRect())
    {
        wxRect r = w->GetScreenRect();
        if (!part.IsEmpty())
            r = wxRect(r.GetPosition() + part.GetPosition(), part.GetSize());
        int red = 0;
        for (uint32_t p : GrabScreen(r.x, r.y, r.width, r.height))
            if (((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80)
                ++red;
        return red;
    }
    void SaveScreen(const wxString& path)
    {
        const int w = 1280, h = 1024;
        const std::vector<uint32_t> pixels = GrabScreen(0, 0, w, h);
        if (pixels.size() != static_cast<size_t>(w) * h)
            return;
        wxImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
                image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            }
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    wxUIActionSimulator sim;
};

}  // namespace

TEST_F(OptionsRoad, LabelsTurnRedAndBoldAndStaySoAfterARestart)
{
    frame->SetSize(0, 0, 1024, 768);
    frame->Show();
    frame->Raise();
    PumpEvents(400);
    wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(0));
    ASSERT_NE(page, nullptr);
    page->ClearAll();
    Click(page, wxPoint(40, 10));
    sim.Text("LOOP MOVE.L D0,D1");
    WaitUntil([&] { return page->GetLineText(0) == "LOOP MOVE.L D0,D1"; });
    ASSERT_EQ(page->GetLineText(0), "LOOP MOVE.L D0,D1");
    EXPECT_EQ(RedPixels(page), 0);

    // Options > Assembler Options, then the "Syntax Highlighting" page.
    frame->Menu5->Check(Frame::idMenuOptionsAsmOp, true);
    wxCommandEvent menu(wxEVT_MENU, Frame::idMenuOptionsAsmOp);
    frame->ProcessWindowEvent(menu);
    frame->Notebook5->SetSelection(1);
    WaitUntil([&] { return frame->SynElements->IsShownOnScreen(); });
    PumpEvents(200);
    ASSERT_TRUE(frame->SynElements->IsShownOnScreen());

    // "Label" in the element list: the row under the pointer says which.
    wxPoint row;
    for (int y = 1; y < frame->SynElements->GetClientSize().y; ++y)
        if (frame->SynElements->HitTest(wxPoint(20, y)) == 2) {
            row = wxPoint(20, y + 4);
            break;
        }
    ASSERT_NE(row, wxPoint()) << "the list shows its rows";
    Click(frame->SynElements, row);
    WaitUntil([&] { return frame->SynElements->GetSelection() == 2; });
    ASSERT_EQ(frame->SynElements->GetSelection(), 2);
    EXPECT_EQ(frame->ButtonColorPurple->GetForegroundColour(), *wxWHITE) << "labels are purple";

    Click(frame->ButtonColorRed);
    WaitUntil([&] { return FramePeer::Style(*frame, 2).color == wxColour(255, 0, 0); });
    EXPECT_EQ(FramePeer::Style(*frame, 2).color, wxColour(255, 0, 0));
    EXPECT_EQ(frame->SynPresets->GetStringSelection(), "Custom");
    EXPECT_EQ(frame->ButtonColorRed->GetForegroundColour(), *wxWHITE);
    Click(frame->SynCkBold, wxPoint(8, frame->SynCkBold->GetSize().y / 2));
    WaitUntil([&] { return FramePeer::Style(*frame, 2).bold; });
    EXPECT_TRUE(FramePeer::Style(*frame, 2).bold);
    PumpEvents(300);

    // On screen: red on the page's first line and on the preview's second.
    const int lineHeight = frame->SynPreview->TextHeight(0);
    WaitUntil([&] {
        return RedPixels(page, wxRect(0, 0, 120, 20)) > 10 &&
               RedPixels(frame->SynPreview, wxRect(0, lineHeight, 60, lineHeight)) > 10;
    });
    EXPECT_GT(RedPixels(page, wxRect(0, 0, 120, 20)), 10);
    EXPECT_EQ(RedPixels(frame->SynPreview, wxRect(0, 0, 200, lineHeight)), 0);
    EXPECT_GT(RedPixels(frame->SynPreview, wxRect(0, lineHeight, 60, lineHeight)), 10);
    EXPECT_TRUE(page->StyleGetBold(SynStyleNumber(2)));
    SaveScreen(VORLANE_BUILD_DIR "/options-road.png");

    Click(frame->Button2);  // "Close"
    WaitUntil([&] { return !frame->AsmMgr.GetPane(frame->Panel12).IsShown(); });
    EXPECT_FALSE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    EXPECT_FALSE(frame->Menu5->IsChecked(Frame::idMenuOptionsAsmOp));
    ASSERT_TRUE(Exists("settings.dat"));
    EXPECT_NE(Read("settings.dat").find("\n16711680$label color\n1$label bold\n"), std::string::npos);

    Restart();
    EXPECT_EQ(FramePeer::Style(*frame, 2).color, wxColour(255, 0, 0));
    EXPECT_TRUE(FramePeer::Style(*frame, 2).bold);
}
