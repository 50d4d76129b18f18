// The simulator page after the demo has run, with two watches, at the size
// the frame opens with and at 1024 x 768: pictures for a person to look at
// (build/sim-page-WxH.png for each size, each also with the Hardware and
// Memory pages in front); nothing compares them.
#include "Screenshot.h"
#include "SimulatorTest.h"

#include "WatchFormat.h"

namespace {

// Drives the frame with simulated mouse and keyboard input through a whole run of the demo, sets
// up two watches, checks their values and saves pictures. The helpers pump events after each
// input, because the handlers run only when the event loop does. A run has to reach a pending read
// before keys are sent, so each answer follows a WaitForRead, and the watches are filled in once
// the program has ended.
class SimPagePicturesTest : public SimulatorTest {
protected:
    bool Waiting() const { return frame->OutWindowData->WaitingText || frame->OutWindowData->WaitingChar; }
    // Polls every 10 ms for at most about 3 seconds and returns silently in either case, so a
    // caller that depends on the read has to check the flag itself.
    void WaitForRead()
    {
        for (int waited = 0; waited < 3000 && !Waiting(); waited += 10)
            PumpEvents(10);
    }
    void Keys(const char* text)
    {
        wxUIActionSimulator keys;
        keys.Text(text);
        PumpEvents(60);
    }
    void Key(int code)
    {
        wxUIActionSimulator keys;
        keys.Char(code);
        PumpEvents(60);
    }
    void Click(wxWindow* w)
    {
        wxUIActionSimulator mouse;
        // Aims at the middle of the client area; the move gets its own pump so that the pointer is
        // over the window before the button goes down.
        mouse.MouseMove(w->ClientToScreen(wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2)));
        PumpEvents(60);
        mouse.MouseClick();
        PumpEvents(500);
    }
};

}  // namespace

TEST_F(SimPagePicturesTest, AfterTheDemoWithTwoWatches)
{
    Program(readWholeFile(VORLANE_SOURCE_DIR "/examples/demo.X68"));
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    WaitForRead();
    ASSERT_TRUE(frame->OutWindowData->WaitingText);
    Keys("12");
    Key(WXK_RETURN);
    WaitForRead();
    Keys("Bob");
    Key(WXK_RETURN);
    WaitForRunEnd(3000);
    ASSERT_FALSE(running);

    Click(frame->QuickButWatches);
    Click(frame->NewWatchBut);
    Click(frame->NewWatchBut);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 2u);
    const uint32_t title = AddressOf("TITLE   DC.B    'TRAP #15 demo: text, numbers, input and graphics',0");
    const struct {
        uint32_t address;
        int format;
    } watches[] = {{title, watchformat::STRING_FORMAT}, {0x1000, 13}};
    for (size_t n = 0; n < 2; ++n) {
        wxWindow* row = frame->WatchFlexGrid->GetItem(n)->GetWindow();
        dynamic_cast<wxChoice*>(row->FindWindow("ID_CHOICE4"))->SetSelection(watches[n].format);
        dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL25"))->SetValue(wxString::Format("%08X", watches[n].address));
    }
    frame->RefreshWatches();
    PumpEvents(300);
    auto value = [this](size_t n) {
        wxWindow* row = frame->WatchFlexGrid->GetItem(n)->GetWindow();
        return ToCore(dynamic_cast<wxStaticText*>(row->FindWindow("ID_STATICTEXT46"))->GetLabelText());
    };
    EXPECT_EQ(value(0), "\"TRAP #15 demo: text, numbers, input and graphics\"");
    // The long at 0x1000 is the opcode word 43F9 followed by the high word of TITLE's address,
    // which is 0000.
    EXPECT_EQ(value(1), "$43F90000");  // LEA TITLE,A1

    for (const wxSize& size : {opened, wxSize(1024, 768)}) {
        frame->SetSize(0, 0, size.x, size.y);
        PumpEvents(400);
        // Both notebooks go back to their first page, since the previous size left them on the
        // second.
        frame->Notebook3->SetSelection(0);
        frame->Notebook2->SetSelection(0);
        PumpEvents(300);
        EXPECT_TRUE(SaveWindowPicture(frame, wxString::Format(VORLANE_BUILD_DIR "/sim-page-%dx%d.png", size.x, size.y)));
        frame->Notebook3->SetSelection(1);
        frame->Notebook2->SetSelection(1);
        PumpEvents(300);
        EXPECT_TRUE(SaveWindowPicture(frame, wxString::Format(VORLANE_BUILD_DIR "/sim-page-%dx%d-hardware-memory.png", size.x, size.y)));
    }
}
