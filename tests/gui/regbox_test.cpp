// Overwrite editing of the register boxes with real keys and clicks: each key
// of the table acts on the selected digit, refused keys leave the box alone,
// a click selects the digit drawn under the pointer, and nothing (paste, a
// whole-box selection, the middle button) leaves a box without exactly its
// digits.
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "HEADER.h"
#include "XServer.h"
#include "main.h"

// Drives the real main window with simulated mouse and keyboard input and checks the text,
// selection and focus that result. The fixture brings the registers page up and gives the window
// the keyboard. A test usually sets a box to a known text and selection with Prepare, sends input,
// and lets PumpEvents handle it before reading the box back. That order matters, because simulated
// input is only queued until events are pumped. The register loading test skips the input and
// compares the emulated registers D and SR with the boxes' text.
class RegBoxTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(0, 0, 1024, 768);
        frame->Show();
        frame->Raise();
        frame->Notebook1->ChangeSelection(1);  // the page alone, without a load
        frame->Notebook2->ChangeSelection(0);  // "Registers"
        PumpEvents(300);
        // A first click makes the window the one that takes the keys.
        wxUIActionSimulator mouse;
        mouse.MouseMove(frame->TextCtrlD0->GetScreenRect().GetPosition() + wxPoint(8, 8));
        PumpEvents(20);
        mouse.MouseClick();
        PumpEvents(100);
    }

    // Puts `text` into the box with digit `sel` selected (-1: the whole box).
    void Prepare(wxTextCtrl* box, const char* text, int sel)
    {
        // Focus comes first and is pumped through, so that whatever the box does on gaining focus
        // is over before the text and selection are set.
        box->SetFocus();
        PumpEvents(30);
        // ChangeValue sends no text event, unlike SetValue, so the starting text does not pass
        // through a text-change handler.
        box->ChangeValue(text);
        if (sel < 0)
            box->SelectAll();
        else
            box->SetSelection(sel, sel + 1);
        PumpEvents(10);
    }

    // Returns only the start of the selection. A bare caret at the same place gives the same
    // number, so the click test reads both ends itself.
    long Selected(wxTextCtrl* box)
    {
        long from = 0, to = 0;
        box->GetSelection(&from, &to);
        return from;
    }
};

namespace {

struct KeyCase {
    const char* name;
    const char* before;
    // Index of the digit selected beforehand, counted from the left; -1 selects the whole box.
    int sel;
    int key;
    int modifiers;
    const char* after;
    long selAfter;
};

// Backspace at index 3 of 12345678 zeroes index 2 and selects it, giving 12045678. Delete there
// zeroes index 3 instead, giving 12305678, and also ends on index 2. At index 0 both zero the
// first digit and stay.
const KeyCase kRegisterKeys[] = {
    {"a over the first digit", "00001000", 0, 'a', wxMOD_NONE, "A0001000", 1},
    {"A with Shift is the digit a", "00001000", 0, 'a', wxMOD_SHIFT, "A0001000", 1},
    {"digit moves right", "00001000", 3, '7', wxMOD_NONE, "00071000", 4},
    {"f on the last digit stays there", "00001000", 7, 'f', wxMOD_NONE, "0000100F", 7},
    {"Shift+1 refused", "00001000", 2, '1', wxMOD_SHIFT, "00001000", 2},
    {"g refused", "00001000", 2, 'g', wxMOD_NONE, "00001000", 2},
    {"Home refused", "12345678", 4, WXK_HOME, wxMOD_NONE, "12345678", 4},
    {"End refused", "12345678", 4, WXK_END, wxMOD_NONE, "12345678", 4},
    {"Up refused", "12345678", 4, WXK_UP, wxMOD_NONE, "12345678", 4},
    {"Ctrl+B refused", "12345678", 4, 'b', wxMOD_CONTROL, "12345678", 4},
    {"Backspace clears the digit to the left", "12345678", 3, WXK_BACK, wxMOD_NONE, "12045678", 2},
    {"Backspace at the start", "12345678", 0, WXK_BACK, wxMOD_NONE, "02345678", 0},
    {"Delete clears the digit, moves left", "12345678", 3, WXK_DELETE, wxMOD_NONE, "12305678", 2},
    {"Delete at the start", "12345678", 0, WXK_DELETE, wxMOD_NONE, "02345678", 0},
    {"Left", "12345678", 3, WXK_LEFT, wxMOD_NONE, "12345678", 2},
    {"Left at the start", "12345678", 0, WXK_LEFT, wxMOD_NONE, "12345678", 0},
    {"Right", "12345678", 3, WXK_RIGHT, wxMOD_NONE, "12345678", 4},
    {"Right on the last digit", "12345678", 7, WXK_RIGHT, wxMOD_NONE, "12345678", 7},
    {"whole box selected: the first digit", "12345678", -1, '9', wxMOD_NONE, "92345678", 1},
};

}  // namespace

TEST_F(RegBoxTest, KeysEditOneDigitInPlace)
{
    wxUIActionSimulator keys;
    for (wxTextCtrl* box : {frame->TextCtrlD0, frame->TextCtrlPC, frame->TextCtrlLED}) {
        if (box == frame->TextCtrlLED) {
            // This box sits on another notebook page, which has to be showing before the box can
            // take focus and keys.
            frame->Notebook3->ChangeSelection(1);  // "Hardware"
            PumpEvents(100);
        }
        for (const KeyCase& k : kRegisterKeys) {
            // Every row sets its own text and selection, so a failed row does not spoil the next.
            Prepare(box, k.before, k.sel);
            keys.Char(k.key, k.modifiers);
            PumpEvents(30);
            EXPECT_EQ(box->GetValue(), k.after) << box->GetName() << ": " << k.name;
            EXPECT_EQ(Selected(box), k.selAfter) << box->GetName() << ": " << k.name;
        }
    }
}

TEST_F(RegBoxTest, TheStatusRegisterTakesBits)
{
    wxUIActionSimulator keys;
    wxTextCtrl* sr = frame->TextCtrlSR;
    Prepare(sr, "0010000000000000", 15);
    keys.Char('1');
    PumpEvents(30);
    EXPECT_EQ(sr->GetValue(), "0010000000000001");
    EXPECT_EQ(Selected(sr), 15);
    // Both are valid in a hexadecimal box, but this one holds sixteen binary digits and must
    // refuse them.
    keys.Char('2');
    keys.Char('a');
    PumpEvents(30);
    EXPECT_EQ(sr->GetValue(), "0010000000000001");
    // Index 2 holds the only 1, so Delete leaves all zeros and the selection moves left to 1.
    Prepare(sr, "0010000000000000", 2);
    keys.Char(WXK_DELETE);
    PumpEvents(30);
    EXPECT_EQ(sr->GetValue(), "0000000000000000");
    EXPECT_EQ(Selected(sr), 1);
}

TEST_F(RegBoxTest, AClickSelectsTheDigitDrawnUnderThePointer)
{
    wxUIActionSimulator mouse;
    for (wxTextCtrl* box : {frame->TextCtrlD1, frame->TextCtrlSR}) {
        const int digits = box == frame->TextCtrlSR ? 16 : 8;
        box->ChangeValue(wxString('0', digits));
        PumpEvents(50);
        // Find the digits from the box's own pixels: columns holding ink.
        const wxRect r = box->GetScreenRect();
        const std::vector<uint32_t> px = GrabScreen(r.x, r.y, r.width, r.height);
        // The scan below indexes by row times width, so a short or failed grab must stop the test
        // here.
        ASSERT_EQ(px.size(), static_cast<size_t>(r.width) * r.height);
        std::vector<int> starts, ends;
        bool inInk = false;
        // Three columns at each side are skipped to keep the box's border from counting as ink.
        for (int x = 3; x < r.width - 3; ++x) {
            bool ink = false;
            // Only the middle half of the height is scanned: for a height of 24, rows 6 to 17.
            for (int y = r.height / 4; y < 3 * r.height / 4; ++y) {
                const uint32_t p = px[static_cast<size_t>(y) * r.width + x];
                // A pixel is ink when its three channels average below 100, which relies on dark
                // text over a light background.
                ink = ink || ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 100;
            }
            if (ink && !inInk)
                starts.push_back(x);
            if (!ink && inInk)
                ends.push_back(x);
            inInk = ink;
        }
        // One start and one end per digit also keeps the indexing in the click loop within bounds.
        ASSERT_EQ(starts.size(), static_cast<size_t>(digits)) << "each 0 is one glyph";
        ASSERT_EQ(ends.size(), static_cast<size_t>(digits));
        for (int i = 0; i < digits; ++i) {
            // An end is the first blank column after a glyph, so a digit with ink in columns 20 to
            // 25 is clicked at 23.
            mouse.MouseMove(r.x + (starts[i] + ends[i]) / 2, r.y + r.height / 2);
            PumpEvents(10);
            mouse.MouseClick();
            PumpEvents(30);
            long from = -1, to = -1;
            box->GetSelection(&from, &to);
            EXPECT_EQ(from, i) << "digit " << i;
            EXPECT_EQ(to, i + 1) << "digit " << i;
            EXPECT_EQ(wxWindow::FindFocus(), box);
        }
        EXPECT_EQ(box->GetValue(), wxString('0', digits)) << "clicks change no digit";
    }
}

TEST_F(RegBoxTest, PasteMiddleClickAndTabKeepExactlyEightDigits)
{
    wxTextCtrl* box = frame->TextCtrlD6;
    Prepare(box, "00001234", 2);
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject("123456789ABCDEF"));
        wxTheClipboard->Close();
    }
    box->Paste();
    PumpEvents(50);
    EXPECT_EQ(box->GetValue(), "00001234") << "paste is refused";
    // The middle button pastes the primary selection on X: refused too.
    wxTheClipboard->UsePrimarySelection(true);
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject("FFFFFFFFFFFF"));
        wxTheClipboard->Close();
    }
    // Switched back so that later clipboard calls use the ordinary clipboard again.
    wxTheClipboard->UsePrimarySelection(false);
    wxUIActionSimulator mouse;
    mouse.MouseMove(box->GetScreenRect().GetPosition() + wxPoint(10, box->GetSize().y / 2));
    PumpEvents(10);
    mouse.MouseClick(wxMOUSE_BTN_MIDDLE);
    PumpEvents(50);
    EXPECT_EQ(box->GetValue(), "00001234");
    // Any other change of the text is normalised to eight digits.
    box->SetInsertionPoint(8);
    // Appending at the end would give 0000123499999; the expected text is its first eight digits.
    box->WriteText("99999");
    PumpEvents(20);
    EXPECT_EQ(box->GetValue(), "00001234");
    box->ChangeValue("00001234");
    // Removing three digits leaves 01234, which must be padded with zeros on the left. No events
    // are pumped before the check, so the repair has to happen within the call.
    box->Remove(0, 3);
    EXPECT_EQ(box->GetValue(), "00001234");
    // Tab from the box selects the whole next box; a digit then replaces one digit.
    wxUIActionSimulator keys;
    box->SetFocus();
    PumpEvents(30);
    keys.Char(WXK_TAB);
    PumpEvents(50);
    wxTextCtrl* next = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    // Focus may have landed on something other than a text box, in which case the cast gives null
    // and the test stops.
    ASSERT_NE(next, nullptr);
    const wxString before = next->GetValue();
    keys.Char('c');
    PumpEvents(30);
    EXPECT_EQ(next->GetValue().length(), before.length());
    // A sixteen-digit box takes bits only and refuses the c, so its first digit stays; any other
    // box shows a capital C there.
    EXPECT_EQ(next->GetValue()[0], before.length() == 16 ? before[0] : wxUniChar('C'));
}

TEST_F(RegBoxTest, LoadRegsReadsAtMostEightDigits)
{
    frame->TextCtrlD2->ChangeValue("123456789");  // as a box that escaped the editor
    frame->TextCtrlSR->ChangeValue("00100000000001011");
    frame->LOAD_REGS();
    // The ninth digit is dropped, rather than shifting the first one out.
    EXPECT_EQ(D[2], 0x12345678u);
    // Seventeen bits were given; the first sixteen, 0010 0000 0000 0101, make 0x2005.
    EXPECT_EQ(SR, 0x2005);
}

TEST_F(RegBoxTest, MenuKeysStillReachTheMenus)
{
    // Alt+Enter, the full-screen command, from inside a register box.
    Prepare(frame->TextCtrlD0, "00001000", 2);
    wxUIActionSimulator keys;
    keys.Char(WXK_RETURN, wxMOD_ALT);
    PumpEvents(400);
    EXPECT_TRUE(frame->IsFullScreen());
    // The same keys toggle back, so the window does not stay full screen after the test.
    keys.Char(WXK_RETURN, wxMOD_ALT);
    PumpEvents(400);
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), "00001000");
}
