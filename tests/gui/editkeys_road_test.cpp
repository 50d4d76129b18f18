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
using EditKeysRoadTest = OwnFolderTest;

TEST_F(EditKeysRoadTest, TypeAProgramAndPrintIt)
{
    wxUIActionSimulator sim;
    auto clickOn = [&](wxWindow* w, int dx = -1) {
        const wxRect r = w->GetScreenRect();
        sim.MouseMove(r.x + (dx < 0 ? r.width / 2 : dx), r.y + r.height / 2);
        PumpEvents(60);
        sim.MouseClick();
        PumpEvents(150);
    };
    auto keys = [&](const char* text) {
        sim.Text(text);
        PumpEvents(80);
    };
    auto key = [&](int code, int modifiers = wxMOD_NONE) {
        sim.Char(code, modifiers);
        PumpEvents(80);
    };
    frame->SetSize(1024, 768);
    frame->Move(0, 0);
    frame->Show();
    PumpEvents(300);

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
    key('A', wxMOD_CONTROL);  // the page's own select-all
    key(WXK_DELETE);
    ASSERT_EQ(page->GetText(), "");
    keys("* Add two numbers");
    key(WXK_RETURN);
    keys("START");
    key(WXK_TAB);
    keys("MOVE.B");
    key(WXK_TAB);
    keys("#1,D0");
    key(WXK_RETURN);
    key(WXK_TAB);
    keys("ADD.B");
    key(WXK_TAB);
    keys("#2,D0");
    key(WXK_RETURN);
    keys("SIMHALT");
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
