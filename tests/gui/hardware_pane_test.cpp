// The hardware pane on the screen: the seven-segment display and the LEDs
// follow memory (also a byte typed into the dump), the switches flip their
// bits and pictures under real clicks, and no address reads outside memory.
#include "SimPaneTest.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "HardwareView.h"

namespace {

const uint32_t LIT = 0xFF0000, DARK_SEGMENT = 0x551111, DARK_LED = 0x440000;

class HardwarePaneTest : public SimPaneTest {
protected:
    void SetUp() override
    {
        SimPaneTest::SetUp();
        ShowPage(frame->Panel6);
        ShowPage(frame->Panel9);
    }

    // Pixels from the screen, or from the two devices drawn off the screen
    // (the pane shows only the left digits, LEDs and switches at this size).
    bool offScreen = false;
    wxImage display, leds;
    void DrawOffScreen()
    {
        offScreen = true;
        wxBitmap d(hardwareview::SEG_FIELD_W, hardwareview::SEG_FIELD_H, 24);
        wxBitmap l(hardwareview::LED_FIELD_W, hardwareview::LED_FIELD_H, 24);
        {
            wxMemoryDC dc(d);
            frame->Refresh7Seg(dc);
            dc.SelectObject(l);
            frame->RefreshLEDs(dc);
        }
        display = d.ConvertToImage();
        leds = l.ConvertToImage();
    }
    uint32_t Pixel(wxWindow* panel, const wxPoint& at)
    {
        if (!offScreen)
            return PixelAt(panel, at);
        const wxImage& image = panel == frame->Panel10 ? display : leds;
        return (image.GetRed(at.x, at.y) << 16) | (image.GetGreen(at.x, at.y) << 8) | image.GetBlue(at.x, at.y);
    }
    uint32_t Segment(int digit, int bit)
    {
        const hardwareview::Rect& r = hardwareview::SEGMENTS[bit];
        return Pixel(frame->Panel10, wxPoint(hardwareview::DigitX(digit) + r.x + r.w / 2, r.y + r.h / 2));
    }
    // The lit segments of a digit as a bit pattern; -1 for a colour that is neither.
    int DigitShown(int digit)
    {
        int shown = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const uint32_t c = Segment(digit, bit);
            if (c == LIT)
                shown |= 1 << bit;
            else if (c != DARK_SEGMENT)
                return -1;
        }
        return shown;
    }
    // The lit LEDs as their byte, from the leftmost `count` LEDs.
    int LedsShown(int count = 8)
    {
        int shown = 0;
        for (int k = 0; k < count; ++k) {
            const uint32_t c = Pixel(frame->Panel11, wxPoint(hardwareview::LED_X[k] + 10, hardwareview::LED_Y + 10));
            if (c == LIT)
                shown |= 0x80 >> k;
            else if (c != DARK_LED)
                return -1;
        }
        return shown;
    }
    void Redraw()
    {
        frame->RefreshMem(frame->MemDumpRows());
        PumpEvents(200);
        if (offScreen)
            DrawOffScreen();
    }
    static bool SamePicture(const wxBitmap& shown, const char* file)
    {
        const wxImage a = shown.ConvertToImage(), b(file);
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    }
};

}  // namespace

TEST_F(HardwarePaneTest, DisplayAndLedsShowTheirBytes)
{
    memory[0xE00000] = 0x3F;  // a zero: segments a to f
    memory[0xE00001] = 0xFF;  // odd bytes are not shown
    memory[0xE00002] = 0x06;  // a one: b and c
    memory[0xE00004] = 0x80;  // only the point
    memory[0xE0000E] = 0x7F;
    memory[0xE00010] = 0x81;  // the two outer LEDs
    Redraw();
    // On the screen, through the paint handlers.
    EXPECT_EQ(DigitShown(0), 0x3F);
    EXPECT_EQ(DigitShown(1), 0x06);
    EXPECT_EQ(DigitShown(2), 0x80);
    EXPECT_EQ(DigitShown(3), 0x00);
    EXPECT_EQ(LedsShown(4), 0x80);
    EXPECT_EQ(PixelAt(frame->Panel10, wxPoint(2, 2)), 0x000000u);
    EXPECT_EQ(PixelAt(frame->Panel11, wxPoint(2, 2)), 0xC0C0C0u);
    // The whole devices.
    DrawOffScreen();
    EXPECT_EQ(DigitShown(0), 0x3F);
    EXPECT_EQ(DigitShown(7), 0x7F);
    EXPECT_EQ(LedsShown(), 0x81);
    // Six digits address the same byte as eight.
    frame->TextCtrlLIGHT->ChangeValue("E00004");
    Redraw();
    EXPECT_EQ(LedsShown(), 0x80);
}

TEST_F(HardwarePaneTest, ByteTypedIntoTheDumpShowsAtOnce)
{
    frame->TextCtrlMem->SetValue("00E00000");
    PumpEvents(100);  // the new text laid out
    const wxPoint at = frame->TextCtrl23->PositionToCoords(75 + 10);  // row 1 is 0xE00010
    ClickAt(frame->TextCtrl23, at + wxPoint(3, frame->TextCtrl23->GetCharHeight() / 2));
    Type("a5");
    EXPECT_EQ(memory[0xE00010], 0xA5);
    PumpEvents(150);
    EXPECT_EQ(LedsShown(4), 0xA0);
    EXPECT_EQ(DigitShown(0), 0x00);
    DrawOffScreen();
    EXPECT_EQ(LedsShown(), 0xA5);
}

TEST_F(HardwarePaneTest, SwitchClicksFlipBitAndPicture)
{
    memory[0xE00012] = 0xFF;
    const wxPoint middle(frame->BitmapButton1->GetClientSize().x / 2, frame->BitmapButton1->GetClientSize().y / 2);
    ClickAt(frame->BitmapButton1, middle);
    EXPECT_EQ(memory[0xE00012], 0x7F);
    EXPECT_TRUE(SamePicture(frame->BitmapButton1->GetBitmapLabel(), "bmp/hardware/toggleswitchOff.bmp"));
    sim.MouseMove(frame->BitmapButton4->ClientToScreen(middle));
    PumpEvents(600);  // no double click
    sim.MouseClick();
    PumpEvents(150);
    EXPECT_EQ(memory[0xE00012], 0x6F);
    PumpEvents(600);
    ClickAt(frame->BitmapButton1, middle);
    EXPECT_EQ(memory[0xE00012], 0xEF);
    EXPECT_TRUE(SamePicture(frame->BitmapButton1->GetBitmapLabel(), "bmp/hardware/toggleswitchOn.bmp"));
    // Memory filled with 0xFF (as a reload does): the next redraw shows every switch on.
    std::memset(memory, 0xFF, MEMSIZE);
    Redraw();
    EXPECT_TRUE(SamePicture(frame->BitmapButton4->GetBitmapLabel(), "bmp/hardware/toggleswitchOn.bmp"));
    PumpEvents(600);
    ClickAt(frame->BitmapButton4, middle);
    EXPECT_EQ(memory[0xE00012], 0xEF);
    EXPECT_TRUE(SamePicture(frame->BitmapButton4->GetBitmapLabel(), "bmp/hardware/toggleswitchOff.bmp"));
}

TEST_F(HardwarePaneTest, AddressesAtAndBeyondTheEndReadNothing)
{
    DrawOffScreen();
    memory[0xFFFFFE] = 0x80;
    memory[0xFFFFFF] = 0x01;
    struct Case {
        const char* display;
        int lastDigit;
        const char* leds;
        int ledsShown;
    } cases[] = {
        {"00FFFFF0", 0x80, "00FFFFFF", 0x01},
        {"00FFFFF2", 0x00, "01000000", 0x00},
        {"FFFFFFFF", 0x00, "-1", 0x00},
        {"123456789ABC", 0x00, "zz", 0x00},
    };
    for (const Case& c : cases) {
        frame->TextCtrlLED->ChangeValue(c.display);
        frame->TextCtrlLIGHT->ChangeValue(c.leds);
        Redraw();
        EXPECT_EQ(DigitShown(7), c.lastDigit) << c.display;
        EXPECT_EQ(LedsShown(), c.ledsShown) << c.leds;
    }
    // A switch with no memory under it does not move.
    memory[0xE00012] = 0xFF;
    Redraw();
    frame->TextCtrlSWITCH->ChangeValue("01000000");
    const wxPoint middle(frame->BitmapButton2->GetClientSize().x / 2, frame->BitmapButton2->GetClientSize().y / 2);
    ClickAt(frame->BitmapButton2, middle);
    EXPECT_TRUE(SamePicture(frame->BitmapButton2->GetBitmapLabel(), "bmp/hardware/toggleswitchOn.bmp"));
    // After the block is freed the panes paint and click without reading it.
    frame->GUIDesSim();
    frame->TextCtrlSWITCH->ChangeValue("00E00012");
    PumpEvents(600);
    ClickAt(frame->BitmapButton2, middle);
    Redraw();
    EXPECT_EQ(DigitShown(0), 0x00);
    EXPECT_EQ(LedsShown(), 0x00);
}

namespace {
wxString lastBoxText;
int RecordBox(const wxString& text, const wxString&, long, wxWindow*)
{
    lastBoxText = text;
    return wxOK;
}
}  // namespace

TEST_F(HardwarePaneTest, ClickFromAnotherSourceIsRefused)
{
    memory[0xE00012] = 0xFF;
    const MessageBoxHook before = SetMessageBoxHook(RecordBox);
    wxCommandEvent e(wxEVT_BUTTON, Frame::ID_BITMAPBUTTON1);
    e.SetEventObject(frame->TextCtrlLED);
    frame->OnBitmapButton1Click(e);
    SetMessageBoxHook(before);
    EXPECT_EQ(lastBoxText, "Dynamic Cast failure on ButtonBitmap click");
    EXPECT_EQ(memory[0xE00012], 0xFF);
}

TEST_F(HardwarePaneTest, MissingPicturesAreDrawnInstead)
{
    // A program whose folder has no bmp/hardware/: the pictures are drawn.
    memory[0xE00012] = 0xFF;
    {
        ProgramPathAs program(wxFileName::GetTempDir() + "/vorlane");
        FramePeer::SwitchPicture(*frame, true) = wxNullBitmap;
        FramePeer::SwitchPicture(*frame, false) = wxNullBitmap;
        Redraw();
        ClickAt(frame->BitmapButton1,
                wxPoint(frame->BitmapButton1->GetClientSize().x / 2, frame->BitmapButton1->GetClientSize().y / 2));
    }
    EXPECT_EQ(memory[0xE00012], 0x7F);
    const wxImage off = frame->BitmapButton1->GetBitmapLabel().ConvertToImage();
    ASSERT_TRUE(off.IsOk());
    ASSERT_EQ(off.GetSize(), wxSize(16, 16));
    // The lever down: dark below the middle, the grey plate above it.
    EXPECT_EQ(off.GetRed(7, 11), 0);
    EXPECT_EQ(off.GetRed(7, 4), 192);
}
