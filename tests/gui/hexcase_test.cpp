// Hexadecimal digits typed in upper case, with Shift or with Caps Lock, count
// as the same digits in lower case in every box that takes hexadecimal
// digits: the register boxes, the memory address box, the memory dump, the
// watch and hardware address boxes.
#include "SimPaneTest.h"

namespace {

class HexCaseTest : public SimPaneTest {
protected:
    void TearDown() override
    {
        SetCapsLock(false);
        SimPaneTest::TearDown();
    }

    // Caps Lock is a toggle: one press turns it on, the next off.
    void SetCapsLock(bool on)
    {
        if (capsLock != on) {
            Press(WXK_CAPITAL);
            capsLock = on;
        }
    }

    // Focuses the box as a click on digit `sel` would, with `text` in it.
    void Prepare(wxTextCtrl* box, const char* text, int sel)
    {
        box->SetFocus();
        PumpEvents(30);
        box->ChangeValue(text);
        box->SetSelection(sel, sel + 1);
        PumpEvents(10);
    }

    bool capsLock = false;
};

}  // namespace

TEST_F(HexCaseTest, UpperCaseDigitsInTheNumberBoxes)
{
    const WATCH_GUI watch = frame->AddNewWatch();
    struct Case {
        const char* name;
        wxWindow* page;
        wxTextCtrl* box;
        const char* before;
        int sel;
        const char* typed;  // Shift added for capitals
        bool capsLock;      // typed in lower case with Caps Lock on
        const char* after;
    };
    const Case cases[] = {
        {"D0 with Shift", frame->Panel2, frame->TextCtrlD0, "00000000", 0, "FF", false, "FF000000"},
        {"D0 with Caps Lock", frame->Panel2, frame->TextCtrlD0, "00000000", 0, "fa", true, "FA000000"},
        {"PC with Shift", frame->Panel2, frame->TextCtrlPC, "00001000", 4, "BCDE", false, "0000BCDE"},
        {"A7 mixed case", frame->Panel2, frame->TextCtrlA7, "00000000", 0, "aBcD", false, "ABCD0000"},
        {"memory address box with Shift", frame->Panel6, frame->TextCtrlMem, "00001000", 2, "ABC", false,
         "00ABC000"},
        {"memory address box with Caps Lock", frame->Panel6, frame->TextCtrlMem, "00001000", 4, "ef", true,
         "0000EF00"},
        {"watch address with Shift", frame->PanCPUWatch, watch.TextWatch, "00000000", 2, "DEAD", false,
         "00DEAD00"},
        {"hardware address with Caps Lock", frame->Panel9, frame->TextCtrlSWITCH, "00E00012", 6, "c", true,
         "00E000C2"},
        {"Shift+digit is still no digit", frame->Panel2, frame->TextCtrlD1, "00000000", 0, "!", false,
         "00000000"},
        {"G is still no digit", frame->Panel2, frame->TextCtrlD1, "00000000", 0, "G", false, "00000000"},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        Prepare(c.box, c.before, c.sel);
        SetCapsLock(c.capsLock);
        Type(c.typed);
        SetCapsLock(false);
        EXPECT_EQ(Text(c.box), c.after) << c.name;
    }
}

TEST_F(HexCaseTest, UpperCaseDigitsOverTheMemoryDump)
{
    ShowPage(frame->Panel6);
    frame->TextCtrlMem->SetValue("00001000");
    const auto clickByte = [this](int column) {
        const wxPoint at = frame->TextCtrl23->PositionToCoords(column);
        ClickAt(frame->TextCtrl23, at + wxPoint(3, frame->TextCtrl23->GetCharHeight() / 2));
        PumpEvents(400);  // no double click with the next one
    };
    clickByte(10);
    Type("FF");  // Shift+F, Shift+F
    EXPECT_EQ(memory[0x1000], 0xFF);
    Type("aB");
    EXPECT_EQ(memory[0x1001], 0xAB);
    clickByte(10 + 3 * 4);
    SetCapsLock(true);
    Type("cd");
    SetCapsLock(false);
    EXPECT_EQ(memory[0x1004], 0xCD);
    EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 25), "00001000: FF AB 00 00 CD ");
    // In the text columns a capital stays a capital.
    clickByte(58);
    Type("F");
    EXPECT_EQ(memory[0x1000], 'F');
}
