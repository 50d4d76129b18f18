// A user's whole road through the simulator page: open the demo, click the
// simulator tab, answer the assembly's question, trace three instructions,
// run, rewind and go back to the editor. Saves build/gui-simulator-road.png.
#include "EditorTest.h"
#include "OutWindow.h"
#include "SimRun.h"
#include "Screenshot.h"
#include "main.h"

namespace {

// Clicks a tab of the main notebook with the real mouse.
void ClickTab(wxNotebook* book, int page)
{
    const wxSize size = book->GetSize();
    for (int y = 0; y < size.y; y += 3)
        for (int x = 0; x < 120 && x < size.x; x += 3)
            if (book->HitTest(wxPoint(x, y)) == page) {
                wxUIActionSimulator mouse;
                mouse.MouseMove(book->ClientToScreen(wxPoint(x + 6, y + 6)));
                PumpEvents(30);
                mouse.MouseClick();
                PumpEvents(200);
                return;
            }
    ADD_FAILURE() << "no tab for page " << page;
}

}  // namespace

using SimulatorRoadTest = EditorTest;

TEST_F(SimulatorRoadTest, OpenTheDemoTraceRunRewindAndGoBack)
{
    ShowFrame();
    // Both outputs, as the options pane sets them.
    frame->AsmGenListFile->SetValue(true);
    frame->AsmGenSRec->SetValue(true);
    const std::filesystem::path demo = folder / "demo.X68";
    std::filesystem::copy_file(VORLANE_SOURCE_DIR "/examples/demo.X68", demo);
    Open(demo);
    ASSERT_EQ(Paths()[frame->FileNotebook->GetSelection()], wxString(demo.string()));

    // The simulator tab: the page is assembled first and the question answered.
    editor::boxes.clear();
    editor::answers.push_back(wxYES);
    ClickTab(frame->Notebook1, 1);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1) << "the switch went ahead";
    ASSERT_EQ(editor::boxes.size(), 1u) << "assembled once, asked once";
    EXPECT_NE(editor::boxes.back().text.Find("Execute Now?"), wxNOT_FOUND) << editor::boxes.back().text;
    EXPECT_EQ(Title(frame->FileNotebook->GetSelection()), "demo.X68") << "assembled and accepted";
    ASSERT_GT(frame->ListBox1->GetCount(), 100u);
    EXPECT_EQ(frame->ListBox3->GetCount(), 1u);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->ToolBar1->GetToolByPos(5)->GetId(), Frame::idToolbarRun);

    // Three traces: LEA TITLE,A1; MOVE.B #13,D0; TRAP #15.
    const char* const pcAfter[] = {"00001006", "0000100A", "0000100C"};
    for (int i = 0; i < 3; ++i) {
        Command(Frame::idToolbarTrace);
        EXPECT_EQ(frame->TextCtrlPC->GetValue(), pcAfter[i]) << i;
        const wxString line = frame->ListBox1->GetStringSelection();
        EXPECT_TRUE(line.StartsWith(pcAfter[i])) << i << ": " << line;
        EXPECT_EQ(frame->ListBox3->GetCount(), 2u + i);
    }
    EXPECT_NE(frame->ListBox3->GetString(1).Find("PC=00001000"), wxNOT_FOUND) << frame->ListBox3->GetString(1);
    EXPECT_NE(frame->ListBox3->GetString(3).Find("Code=4E4F"), wxNOT_FOUND) << frame->ListBox3->GetString(3);
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), "0000000D");
    EXPECT_EQ(frame->TextCtrlA1->GetValue().substr(0, 4), "0000");

    // Run: the demo prints its table and its drawing, then waits for a number.
    Command(Frame::idToolbarRun);
    for (int waited = 0; waited < 3000 && running && !frame->OutWindowData->WaitingText; waited += 20)
        PumpEvents(20);
    EXPECT_TRUE(running);
    EXPECT_TRUE(frame->OutWindowData->WaitingText) << "waits at the number read";
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "the output pane takes the keys";
    PumpEvents(200);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-simulator-road.png"));

    // Rewind: registers reset, PC at the start.
    Command(Frame::idToolbarRewind);
    PumpEvents(100);
    EXPECT_FALSE(running);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), "00000000");
    EXPECT_EQ(frame->TextCtrlA7->GetValue(), "01000000");

    // Back to the editor.
    ClickTab(frame->Notebook1, 0);
    EXPECT_EQ(frame->Notebook1->GetSelection(), 0);
    EXPECT_EQ(FramePeer::CurrentTab(*frame), 0);
    EXPECT_EQ(frame->ToolBar1->GetToolByPos(13)->GetId(), Frame::idToolbarAssemble);
    EXPECT_EQ(frame->ToolBar1->GetToolsCount(), 14u);
}
