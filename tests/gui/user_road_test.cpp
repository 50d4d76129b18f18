// A user's whole road from a fresh start: a new page, a short program typed
// with real keys, saved, assembled, run to its end in the simulator, a watch
// added from the listing, and the memory, stack, watch, hardware and
// register panes checked; the screen of that state is saved for the README.
#include "EditorTest.h"

#include "PopupHook.h"
#include "SimRun.h"
#include "Screenshot.h"
#include "GLOBALS.h"
#include "main.h"

namespace {

int AddAsWatch(wxWindow*, wxMenu*, const wxPoint&) { return Frame::idSimListMenWatch; }

}  // namespace

using UserRoadTest = EditorTest;

TEST_F(UserRoadTest, WriteAssembleRunAndWatch)
{
    ShowFrame();
    Command(Frame::idMenuFileNew);
    FocusPage();
    // The options as a user sets them: listing and S-records, each line typed as it stands.
    frame->AsmGenListFile->SetValue(true);
    frame->AsmGenSRec->SetValue(true);
    frame->CheckAutoIndent->SetValue(false);
    const wxString before = Current()->GetText();
    Current()->ClearAll();
    const char* const lines[] = {
        "\tORG\t$1000",         "START\tMOVE.L\t#$CAFE,-(SP)", "\tMOVE.B\t#$81,$E00010",
        "\tMOVE.B\t#9,D0",      "\tTRAP\t#15",                 "MSG\tDC.B\t'Hi!',0",
        "\tEND\tSTART",
    };
    for (const char* line : lines) {
        Type(line);
        Key(WXK_RETURN);
    }
    ASSERT_NE(Current()->GetText().Find("MSG"), wxNOT_FOUND) << before;
    const std::filesystem::path path = folder / "road.X68";
    editor::chosen.push_back(wxString(path.string()));
    Command(Frame::idMenuFileSave);
    ASSERT_TRUE(std::filesystem::exists(path));
    editor::answers.push_back(wxYES);  // "Execute Now?"
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(errorCount, 0) << editor::ReadBytes(path);
    frame->Notebook1->SetSelection(1);
    PumpEvents(300);
    ASSERT_TRUE(memory) << frame->FileNotebook->GetPageText(frame->FileNotebook->GetSelection());
    Command(Frame::idToolbarRun);
    for (int n = 0; n < 100 && running; ++n)
        PumpEvents(20);
    ASSERT_FALSE(running);

    // The watch from the listing's MSG line.
    const PopupMenuHook previous = SetPopupMenuHook(AddAsWatch);
    int msgLine = -1;
    for (unsigned i = 0; i < frame->ListBox1->GetCount(); ++i)
        if (frame->ListBox1->GetString(i).Mid(40).StartsWith("MSG"))
            msgLine = static_cast<int>(i);
    ASSERT_GE(msgLine, 0);
    frame->ListBox1->EnsureVisible(msgLine);
    PumpEvents(100);
    wxUIActionSimulator sim;
    for (int y = 0; y < frame->ListBox1->GetClientSize().y; ++y)
        if (frame->ListBox1->HitTest(wxPoint(30, y)) == msgLine) {
            sim.MouseMove(frame->ListBox1->ClientToScreen(wxPoint(30, y + 3)));
            break;
        }
    PumpEvents(60);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    PumpEvents(200);
    SetPopupMenuHook(previous);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 1u);
    wxWindow* row = frame->WatchFlexGrid->GetItem(static_cast<size_t>(0))->GetWindow();
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL26"))->GetValue(), "MSG");
    wxStaticText* value = dynamic_cast<wxStaticText*>(row->FindWindow("ID_STATICTEXT46"));
    EXPECT_EQ(value->GetLabelText(), "\"Hi!\"");

    // Memory, stack, hardware and registers after the run.
    EXPECT_EQ(frame->TextCtrlMem->GetValue(), "00000FD0");
    const wxString dump = frame->TextCtrl23->GetValue();
    EXPECT_EQ(dump.Mid(3 * 75, 10), "00001000: ");  // the program's first row
    EXPECT_EQ(dump.Mid(3 * 75 + 10, 11), "2F 3C 00 00");
    EXPECT_EQ(frame->TextCtrl2->GetValue().Mid(22, 22), "00FFFFFC: 00 00 CA FE\n");
    EXPECT_EQ(memory[0xE00010], 0x81);
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), "00000009");
    EXPECT_EQ(frame->TextCtrlA7->GetValue(), "00FFFFFC");
    // The first lines of the stack are in view.
    long col = 0, line = 0;
    EXPECT_EQ(frame->TextCtrl2->HitTest(wxPoint(20, 5), &col, &line), wxTE_HT_ON_TEXT);
    EXPECT_EQ(line, 0);
    // For the picture: Pane 3 made taller, as a user drags its edge, to show the
    // watch; the stack and the memory on their pages.
    frame->WinMgr.GetPane(frame->Notebook4).MinSize(300, 190);
    frame->WinMgr.Update();
    frame->Notebook3->SetSelection(static_cast<size_t>(frame->Notebook3->FindPage(frame->Panel7)));
    frame->Notebook4->SetSelection(static_cast<size_t>(frame->Notebook4->FindPage(frame->PanCPUWatch)));
    frame->Notebook2->SetSelection(static_cast<size_t>(frame->Notebook2->FindPage(frame->Panel6)));
    PumpEvents(300);
    EXPECT_GE(value->GetSize().x, value->GetBestSize().x) << "the value is not clipped";
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-screenshot-road.png"));
}
