// The switch pictures show the switch byte as memory holds it: after Reload
// (memory filled with $FF again), after Rewind, and after the program or the
// memory dump wrote the byte, as the display and the LEDs do.
#include "SimPaneTest.h"

#include <wx/image.h>

namespace {

const char* const PROGRAM =
    "        ORG     $1000\n"
    "START   MOVE.B  $E00012,D1\n"
    "        MOVE.B  #$0F,$E00012\n"
    "        NOP\n"
    "        END     START\n";

class SwitchPicturesTest : public LoadedTest {
protected:
    void SetUp() override
    {
        LoadedTest::SetUp();
        Load(PROGRAM);
        ShowPanePage(frame->Panel9);
    }
    wxBitmapButton* Switch(int n)
    {
        wxBitmapButton* const switches[] = {frame->BitmapButton1, frame->BitmapButton2, frame->BitmapButton3,
                                            frame->BitmapButton4, frame->BitmapButton5, frame->BitmapButton6,
                                            frame->BitmapButton7, frame->BitmapButton8};
        return switches[n];
    }
    // The byte the eight pictures show, leftmost bit 7; -1 when a picture is neither.
    int Shown()
    {
        const wxImage on = frame->SwitchPicture(true).ConvertToImage();
        const wxImage off = frame->SwitchPicture(false).ConvertToImage();
        const auto same = [](const wxImage& a, const wxImage& b) {
            return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
                   std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
        };
        int byte = 0;
        for (int n = 0; n < 8; ++n) {
            const wxImage shown = Switch(n)->GetBitmapLabel().ConvertToImage();
            if (same(shown, on))
                byte |= 0x80 >> n;
            else if (!same(shown, off))
                return -1;
        }
        return byte;
    }
    void ClickSwitch(int n)
    {
        wxBitmapButton* b = Switch(n);
        sim.MouseMove(b->ClientToScreen(wxPoint(b->GetClientSize().x / 2, b->GetClientSize().y / 2)));
        PumpEvents(60);
        sim.MouseClick();
        PumpEvents(500);  // no double click with the next one
    }
    void Tool(long id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        frame->ProcessWindowEvent(e);
        PumpEvents(100);
    }

    wxUIActionSimulator sim;
};

}  // namespace

TEST_F(SwitchPicturesTest, ReloadShowsTheSwitchesOnAgain)
{
    ASSERT_EQ(Shown(), 0xFF);
    ClickSwitch(0);  // "7" off
    ASSERT_EQ(memory[0xE00012], 0x7F);
    EXPECT_EQ(Shown(), 0x7F);
    Tool(Frame::idToolbarReload);
    ASSERT_EQ(memory[0xE00012], 0xFF);
    EXPECT_EQ(Shown(), 0xFF) << "the pictures show what the program reads";
    Trace();
    EXPECT_EQ(D[1] & 0xFF, 0xFFu);
    // The next click turns it off again, picture and bit alike.
    ClickSwitch(0);
    EXPECT_EQ(memory[0xE00012], 0x7F);
    EXPECT_EQ(Shown(), 0x7F);
}

TEST_F(SwitchPicturesTest, PicturesFollowWritesAndRewind)
{
    ClickSwitch(7);  // "0" off
    ASSERT_EQ(Shown(), 0xFE);
    Trace();
    Trace();  // the program writes $0F
    ASSERT_EQ(memory[0xE00012], 0x0F);
    EXPECT_EQ(Shown(), 0x0F);
    // Rewind keeps memory, and the pictures with it.
    Tool(Frame::idToolbarRewind);
    EXPECT_EQ(Shown(), 0x0F);
    // A byte typed into the memory dump.
    ShowPanePage(frame->Panel6);
    frame->TextCtrlMem->SetValue("00E00010");
    PumpEvents(50);
    frame->TextCtrl23->SetFocus();
    frame->TextCtrl23->SetSelection(10 + 3 * 2, 11 + 3 * 2);  // byte 2's high digit
    sim.Text("a5");
    PumpEvents(200);
    ASSERT_EQ(memory[0xE00012], 0xA5);
    EXPECT_EQ(Shown(), 0xA5);
}
