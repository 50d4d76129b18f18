// A user's road through the editor: options set by clicks, a short program
// typed with Tab and Enter, the caret read back by a click, a larger font and
// a print. The picture is saved as build/editor-keys-road.png for a person to see.
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "EditRules.h"
#include "GuiTest.h"
#include "OwnFolder.h"
#include "PageLayout.h"
#include "Printing.h"
#include "Screenshot.h"

namespace {

wxString printedText;  // what the stand-in printer was given

bool KeepPrintedText(wxWindow*, wxPrintout* printout)
{
    if (SourcePrintout* source = dynamic_cast<SourcePrintout*>(printout))
        printedText = source->Buffer()->GetText();
    return true;
}

}  // namespace

// Hiding the options pane writes the settings into the test's own program folder.
class EditKeysRoadTest : public OwnFolderTest {
protected:
    // The frame at the editor's working size in the screen's corner.
    void ShowFrame()
    {
        frame->SetSize(1024, 768);
        frame->Move(0, 0);
        frame->Show();
        PumpEvents(300);
    }
    void Keys(const char* text)
    {
        sim.Text(text);
        PumpEvents(80);
    }
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        sim.Char(code, modifiers);
        PumpEvents(80);
    }

    wxUIActionSimulator sim;
};

TEST_F(EditKeysRoadTest, TypeAProgramAndPrintIt)
{
    auto clickOn = [&](wxWindow* w, int dx = -1) {
        const wxRect r = w->GetScreenRect();
        sim.MouseMove(r.x + (dx < 0 ? r.width / 2 : dx), r.y + r.height / 2);
        PumpEvents(60);
        sim.MouseClick();
        PumpEvents(150);
    };
    ShowFrame();

    // Options: assembly tabs, tab stops by the assembly columns, auto indent.
    frame->MenuItem29->Check(true);
    wxCommandEvent options(wxEVT_MENU, Frame::idMenuOptionsAsmOp);
    frame->OnMenuAsmOptions(options);
    PumpEvents(300);
    ASSERT_TRUE(frame->CheckAutoIndent->IsShownOnScreen());
    frame->RadioFixTab->SetValue(true);
    clickOn(frame->RadioAsmTab, 8);
    EXPECT_TRUE(frame->RadioAsmTab->GetValue());
    frame->CheckAutoIndent->SetValue(false);
    clickOn(frame->CheckAutoIndent, 8);
    EXPECT_TRUE(frame->CheckAutoIndent->GetValue());
    frame->CheckRealTabs->SetValue(true);
    clickOn(frame->CheckRealTabs, 8);
    EXPECT_FALSE(frame->CheckRealTabs->GetValue());
    frame->MenuItem29->Check(false);
    frame->OnMenuAsmOptions(options);
    PumpEvents(200);

    wxStyledTextCtrl* page = frame->CurrentSourcePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageTabStops(page), TabStopTenths(false, frame->SpinCtrl1->GetValue()));
    clickOn(page);
    Key('A', wxMOD_CONTROL);  // the page's own select-all
    Key(WXK_DELETE);
    ASSERT_EQ(page->GetText(), "");
    Keys("* Add two numbers");
    Key(WXK_RETURN);
    Keys("START");
    Key(WXK_TAB);
    Keys("MOVE.B");
    Key(WXK_TAB);
    Keys("#1,D0");
    Key(WXK_RETURN);
    Key(WXK_TAB);
    Keys("ADD.B");
    Key(WXK_TAB);
    Keys("#2,D0");
    Key(WXK_RETURN);
    Keys("SIMHALT");
    const wxString want = "* Add two numbers\n"
                          "START       MOVE.B  #1,D0\n"
                          "            ADD.B   #2,D0\n"
                          "            SIMHALT";
    EXPECT_EQ(page->GetText(), want);

    // Back to the start of the program with a click.
    const wxPoint origin = page->ClientToScreen(page->PointFromPosition(0) + wxPoint(1, 4));
    sim.MouseMove(origin);
    PumpEvents(60);
    sim.MouseClick();
    PumpEvents(150);
    EXPECT_EQ(frame->StatusBar1->GetStatusText(0), "1:1");

    // A larger font on this page.
    frame->Choice1->SetStringSelection(page->StyleGetFaceName(wxSTC_STYLE_DEFAULT));
    frame->Choice2->SetStringSelection("14");
    wxCommandEvent size(wxEVT_CHOICE, Frame::ID_CHOICE2);
    frame->OnFontSizeSelect(size);
    EXPECT_EQ(page->StyleGetSize(0), 14);
    PumpEvents(200);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/editor-keys-road.png"));

    PrintRunner previous = SetPrintRunner(KeepPrintedText);
    wxCommandEvent print(wxEVT_MENU, Frame::idMenuFilePrint);
    frame->OnMenuFilePrint(print);
    SetPrintRunner(previous);
    EXPECT_EQ(printedText, want);
}

// A program typed at 14 pt on a new page, one line with real tabs and one with
// the blanks of assembly tabs, each with a comment that runs past the right
// edge: the fields stand in the same columns, and the view follows the caret.
// The pictures are build/typed-14pt-long-line.png (at the end of the long
// line) and build/typed-14pt.png (after the last line).
TEST_F(EditKeysRoadTest, TypeAtFourteenPointPastTheRightEdge)
{
    ShowFrame();
    frame->RadioAsmTab->SetValue(true);
    frame->CheckAutoIndent->SetValue(false);
    frame->Choice2->SetStringSelection("14");
    wxCommandEvent size(wxEVT_CHOICE, Frame::ID_CHOICE2);
    frame->OnFontSizeSelect(size);
    auto focus = [&] {
        wxStyledTextCtrl* page = frame->CurrentSourcePage();
        const wxRect r = page->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        PumpEvents(60);
        page->SetFocus();
        PumpEvents(100);
        return page;
    };
    // File > New, as the menu sends it.
    wxCommandEvent made(wxEVT_MENU, Frame::idMenuFileNew);
    frame->ProcessWindowEvent(made);
    PumpEvents(100);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 2u);
    wxStyledTextCtrl* page = focus();
    Key('A', wxMOD_CONTROL);
    Key(WXK_DELETE);
    ASSERT_EQ(page->GetText(), "");

    frame->CheckRealTabs->SetValue(true);
    Keys("START");
    Key(WXK_TAB);
    Keys("MOVE.B");
    Key(WXK_TAB);
    Keys("#1,D0");
    Key(WXK_TAB);
    Keys("; real tabs, and a comment that runs on past the edge");
    const int longLineEnd = page->GetCurrentPos();
    const wxPoint caret = page->PointFromPosition(longLineEnd);
    EXPECT_GT(page->GetXOffset(), 0) << "the view followed the caret sideways";
    EXPECT_GE(caret.x, 0);
    EXPECT_LT(caret.x, page->GetClientSize().x);
    PumpEvents(200);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/typed-14pt-long-line.png"));

    Key(WXK_RETURN);
    frame->CheckRealTabs->SetValue(false);
    Key(WXK_TAB);
    Keys("ADD.B");
    Key(WXK_TAB);
    Keys("#2,D0");
    Key(WXK_TAB);
    Keys("; blanks");
    Key(WXK_RETURN);
    Key(WXK_TAB);
    Keys("SIMHALT");
    EXPECT_EQ(page->GetText(), "START\tMOVE.B\t#1,D0\t; real tabs, and a comment that runs on past the edge\n"
                               "            ADD.B   #2,D0                   ; blanks\n"
                               "            SIMHALT");
    for (int style : {0, 1, wxSTC_STYLE_DEFAULT})
        EXPECT_EQ(page->StyleGetSize(style), 14) << style;
    // The same field starts at the same place on both lines.
    const struct {
        int real, blanks;  // the field's position on the line with tabs and on the one with blanks
    } fields[] = {{6, 12}, {13, 20}, {19, 44}};
    const int second = page->PositionFromLine(1);
    for (const auto& f : fields)
        EXPECT_EQ(page->PointFromPosition(f.real).x, page->PointFromPosition(second + f.blanks).x)
            << "column " << f.blanks;
    PumpEvents(200);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/typed-14pt.png"));
}
