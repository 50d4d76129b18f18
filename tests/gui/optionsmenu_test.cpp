// The Options menu: the small listing, the kept layouts, the options pane
// switch and the dialogs behind it.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <wx/stc/stc.h>

#include "EditRules.h"
#include "GuiTest.h"
#include "OwnFolder.h"
#include "HEADER.h"
#include "PageLayout.h"
#include "Printing.h"

namespace {

// Hiding the options pane writes the settings: each test has its own program folder.
class OptionsMenuTest : public OwnFolderTest {
protected:
    // The menu command `id`, as the frame's bindings deliver it.
    void Command(long id)
    {
        wxCommandEvent event(wxEVT_MENU, static_cast<int>(id));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    std::vector<wxString> Items()
    {
        std::vector<wxString> items;
        for (unsigned int i = 0; i < frame->ListBox1->GetCount(); ++i)
            items.push_back(frame->ListBox1->GetString(i));
        return items;
    }
};

const char* const CODE_LINE = "00001000 4E75                   12  START RTS";
const char* const SHORT_LINE = "0000100012  START RTS";
const wxString SHORT_LINE_TEXT(SHORT_LINE);
const char* const COUNT_LINE = "No errors detected, no warnings generated";

}  // namespace

// Before anything is kept, restoring changes no layout. (First in this file:
// the kept layouts live as long as the program.)
TEST_F(OptionsMenuTest, LoadPerspectiveBeforeSaveChangesNothing)
{
    const wxString sim = frame->WinMgr.SavePerspective();
    const wxString editor = frame->AsmMgr.SavePerspective();
    Command(Frame::idMenuOptionsLoadPerspective);
    EXPECT_EQ(frame->WinMgr.SavePerspective(), sim);
    EXPECT_EQ(frame->AsmMgr.SavePerspective(), editor);
}

TEST_F(OptionsMenuTest, PerspectiveRoundTrip)
{
    frame->SetSize(1024, 768);
    frame->Show();
    PumpEvents(200);
    Command(Frame::idMenuOptionsSavePerspective);
    // Move a pane of each page, and show the options pane.
    frame->WinMgr.GetPane(frame->Notebook2).Left();
    frame->WinMgr.Update();
    frame->AsmMgr.GetPane(frame->ListBox2).Top();
    frame->AsmMgr.Update();
    frame->MenuItem29->Check(true);
    Command(Frame::idMenuOptionsAsmOp);
    ASSERT_TRUE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    ASSERT_FALSE(Exists("settings.dat"));

    Command(Frame::idMenuOptionsLoadPerspective);
    EXPECT_EQ(frame->WinMgr.GetPane(frame->Notebook2).dock_direction, wxAUI_DOCK_TOP);
    EXPECT_EQ(frame->AsmMgr.GetPane(frame->ListBox2).dock_direction, wxAUI_DOCK_BOTTOM);
    // The options pane was hidden when kept: hidden again, and the menu agrees.
    EXPECT_FALSE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    EXPECT_FALSE(frame->MenuItem29->IsChecked());
    EXPECT_TRUE(Exists("settings.dat")) << "hidden by the restore, the pane stores the settings as a hide does";
    // The next switch shows it, as the menu says.
    frame->MenuItem29->Check(true);
    Command(Frame::idMenuOptionsAsmOp);
    EXPECT_TRUE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    EXPECT_TRUE(frame->MenuItem29->IsChecked());
}

// Shown 200 pixels right of and below the frame's corner, then hidden, which
// refreshes the current page's tab stops.
TEST_F(OptionsMenuTest, OptionsPaneSwitchTwice)
{
    frame->SetSize(1024, 768);
    frame->Move(40, 30);
    frame->Show();
    PumpEvents(200);
    wxStyledTextCtrl* page = frame->CurrentSourcePage();
    ASSERT_NE(page, nullptr);
    frame->MenuItem29->Check(true);
    Command(Frame::idMenuOptionsAsmOp);
    PumpEvents(200);
    EXPECT_FALSE(Exists("settings.dat")) << "showing the pane writes nothing";
    const wxAuiPaneInfo& shown = frame->AsmMgr.GetPane(frame->Panel12);
    EXPECT_TRUE(shown.IsShown());
    EXPECT_TRUE(shown.IsFloating());
    EXPECT_EQ(shown.floating_pos, frame->GetPosition() + wxPoint(200, 200));
    EXPECT_TRUE(frame->Panel12->IsShownOnScreen());
    EXPECT_TRUE(frame->MenuItem29->IsChecked());

    frame->RadioFixTab->SetValue(true);
    frame->SpinCtrl1->SetValue(16);
    frame->MenuItem29->Check(false);
    Command(Frame::idMenuOptionsAsmOp);
    PumpEvents(100);
    EXPECT_FALSE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    EXPECT_FALSE(frame->Panel12->IsShownOnScreen());
    EXPECT_FALSE(frame->MenuItem29->IsChecked());
    EXPECT_EQ(PageTabStops(page), TabStopTenths(true, 16));
    ASSERT_TRUE(Exists("settings.dat"));
    EXPECT_NE(Read("settings.dat").find("\n16$fixed tab size\n"), std::string::npos);
}

TEST_F(OptionsMenuTest, SmallListingOnAndOff)
{
    const std::string dir = VORLANE_BUILD_DIR "/small-listing";
    mkdir(dir.c_str(), 0755);
    const std::string source = dir + "/prog.X68";
    {
        std::ofstream listing(dir + "/prog.L68", std::ios::binary);
        for (int i = 0; i < 40; ++i)
            listing << CODE_LINE << "\r\n";
        for (int i = 0; i < 10; ++i)
            listing << COUNT_LINE << "\n";
    }
    FramePeer::OpenFilepath(*frame)[0] = source;
    wxArrayString full;
    for (int i = 0; i < 40; ++i)
        full.Add(CODE_LINE);
    for (int i = 0; i < 10; ++i)
        full.Add(COUNT_LINE);
    frame->ListBox1->Set(full);
    frame->ListBox1->SetSelection(42);

    frame->MenuItem20->Check(true);
    Command(Frame::idMenuOptionsSL);
    std::vector<wxString> items = Items();
    ASSERT_EQ(items.size(), 50u);
    EXPECT_EQ(items[0], SHORT_LINE);
    EXPECT_EQ(items[39], SHORT_LINE);
    EXPECT_EQ(items[40], COUNT_LINE);
    EXPECT_EQ(frame->ListBox1->GetSelection(), 42);

    frame->MenuItem20->Check(false);
    Command(Frame::idMenuOptionsSL);
    items = Items();
    ASSERT_EQ(items.size(), 50u);
    EXPECT_EQ(items[0], CODE_LINE) << "line ends are not part of an item";
    EXPECT_EQ(items[49], COUNT_LINE);
    EXPECT_EQ(frame->ListBox1->GetSelection(), 42);

    // No listing file: the list is empty.
    FramePeer::OpenFilepath(*frame)[0] = dir + "/none.X68";
    Command(Frame::idMenuOptionsSL);
    EXPECT_EQ(frame->ListBox1->GetCount(), 0u);
}

// An unsaved page (no path) or no page at all: nothing happens.
TEST_F(OptionsMenuTest, FullListingWithoutAPathLeavesTheList)
{
    frame->ListBox1->Set(wxArrayString(1, &SHORT_LINE_TEXT));
    FramePeer::OpenFilepath(*frame)[0] = "";
    Command(Frame::idMenuOptionsSL);
    EXPECT_EQ(Items(), std::vector<wxString>{SHORT_LINE});
    frame->FileNotebook->DeletePage(0);
    Command(Frame::idMenuOptionsSL);
    EXPECT_EQ(Items(), std::vector<wxString>{SHORT_LINE});
}

TEST_F(OptionsMenuTest, ColorsEchoAndSimulatorOptions)
{
    static int dialogs = 0;
    dialogs = 0;
    ColourDialogRunner previous = SetColourDialogRunner([](wxColourDialog*) {
        ++dialogs;
        return static_cast<int>(wxID_OK);
    });
    static std::vector<wxString> boxes;
    boxes.clear();
    MessageBoxHook previousBox = SetMessageBoxHook([](const wxString& text, const wxString& caption, long, wxWindow*) {
        boxes.push_back(caption + ": " + text);
        return wxOK;
    });
    std::vector<wxColour> colours;
    for (int i = 0; i < Frame::NUM_ES; ++i)
        colours.push_back(FramePeer::EStyles(*frame)[i]->color);
    Command(Frame::idMenuOptionsColor);
    Command(Frame::idMenuOptionsEcho);
    Command(Frame::idMenuOptionsSimOp);
    SetColourDialogRunner(previous);
    SetMessageBoxHook(previousBox);
    EXPECT_EQ(dialogs, 1);
    for (int i = 0; i < Frame::NUM_ES; ++i)
        EXPECT_EQ(FramePeer::EStyles(*frame)[i]->color, colours[i]);
    EXPECT_EQ(boxes, std::vector<wxString>{"Debug Msg...: Not Currently Implemented"});
}
