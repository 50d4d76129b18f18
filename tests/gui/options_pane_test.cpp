// The options pane's syntax page: the element list, the colour buttons, the
// attribute boxes, the presets and the preview, and the pane's Close button.
#include <string>
#include <vector>

#include <wx/stc/stc.h>

#include "OwnFolder.h"

namespace {

// What the last message box said, and how many there were. CountBox is a plain function with no
// object to keep state in, so it reports through these globals, which outlive a single test and
// are zeroed in SetUp.
int boxes = 0;
wxString boxText;
wxString boxCaption;
// Takes the place of the real message box while a test runs. It answers wxOK at once, so no modal
// dialog waits for a user, and a test can check the exact text or that no box came up.
int CountBox(const wxString& text, const wxString& caption, long, wxWindow*)
{
    ++boxes;
    boxText = text;
    boxCaption = caption;
    return wxOK;
}

// Drives the pane by calling the frame's handlers directly and compares three places that hold a
// style: the frame's own table (Element), the preview and the page (both through StyleLook).
// Elements are numbered 0 to 8 and colour buttons 0 to 15, and the tests rely on both orders.
class OptionsPane : public OwnFolderTest {
protected:
    void SetUp() override
    {
        OwnFolderTest::SetUp();
        boxes = 0;
        SetMessageBoxHook(CountBox);
        // The current page shows one line of each element.
        Page()->SetText(FromCore("* c\n DC.B\nLAB\n Mac\n NOP\n NOP D0\n ELSE\n UNLESS\n DC.B 'x'"));
        frame->Highlight(Page());
    }
    void TearDown() override
    {
        // The hook goes before the base tears down, so CountBox serves only this fixture's tests.
        SetMessageBoxHook(nullptr);
        OwnFolderTest::TearDown();
    }
    // Looked up afresh at each call, so it follows the notebook's present first page. The cast
    // gives null if that page is another kind of window.
    wxStyledTextCtrl* Page() { return dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(0)); }
    // The order is that of the indices Marked() returns: black is 0, red 9, blue 12.
    std::vector<wxButton*> Palette()
    {
        return {frame->ButtonColorBlack,   frame->ButtonColorMaroon,  frame->ButtonColorGreen,
                frame->ButtonColorOlive,   frame->ButtonColorDrkBlue, frame->ButtonColorPurple,
                frame->ButtonColorTeal,    frame->ButtonColorDrkGray, frame->ButtonColorMedGray,
                frame->ButtonColorRed,     frame->ButtonColorLtGreen, frame->ButtonColorYellow,
                frame->ButtonColorBlue,    frame->ButtonColorLtPurple, frame->ButtonColorLtTeal,
                frame->ButtonColorLtGray};
    }
    // Setting a list's selection from code sends no event, so the handler is called by hand, after
    // the selection it has to read.
    void SelectElement(int e)
    {
        frame->SynElements->SetSelection(e);
        wxCommandEvent ev(wxEVT_LISTBOX, Frame::ID_LISTBOX4);
        frame->OnSynElementsSelect(ev);
    }
    // The handler tells the buttons apart by the event's object, so the object must be set as well
    // as the id.
    void ClickColour(wxButton* b)
    {
        wxCommandEvent ev(wxEVT_BUTTON, b->GetId());
        ev.SetEventObject(b);
        frame->OnSynColorButton(ev);
    }
    // All three boxes are set before the one event, so the handler sees the final combination and
    // no state in between.
    void SetBoxes(bool bold, bool italic, bool underline)
    {
        frame->SynCkBold->SetValue(bold);
        frame->SynCkItalic->SetValue(italic);
        frame->SynCkUnderline->SetValue(underline);
        wxCommandEvent ev(wxEVT_CHECKBOX, Frame::ID_CHECKBOX12);
        frame->OnSynCkBoxesClick(ev);
    }
    void ChoosePreset(int index)
    {
        frame->SynPresets->SetSelection(index);
        wxCommandEvent ev(wxEVT_CHOICE, Frame::ID_CHOICE3);
        frame->OnSynPresetsSelect(ev);
    }
    // Indices of the palette buttons whose "S" shows.
    std::vector<int> Marked()
    {
        std::vector<int> out;
        const std::vector<wxButton*> p = Palette();
        for (size_t i = 0; i < p.size(); ++i) {
            // A mark is hidden by drawing the label in the button's own background colour and
            // shown by drawing it in white. Any other foreground is reported as a failure with the
            // button's index.
            if (p[i]->GetForegroundColour() == *wxWHITE)
                out.push_back(static_cast<int>(i));
            else
                EXPECT_EQ(p[i]->GetForegroundColour(), p[i]->GetBackgroundColour()) << i;
        }
        return out;
    }
    struct Look {
        wxColour colour;
        bool bold, italic, underline;
        bool operator==(const Look& o) const
        {
            return colour == o.colour && bold == o.bold && italic == o.italic && underline == o.underline;
        }
    };
    static Look StyleLook(wxStyledTextCtrl* txt, int e)
    {
        // The editor control numbers its styles in its own way, so the element is translated
        // before asking for its attributes.
        const int n = SynStyleNumber(e);
        return {txt->StyleGetForeground(n), txt->StyleGetBold(n), txt->StyleGetItalic(n), txt->StyleGetUnderline(n)};
    }
    Look Element(int e)
    {
        const ELEMENT_STYLE& s = FramePeer::Style(*frame, e);
        return {s.color, s.bold, s.italic, s.underline};
    }
};

}  // namespace

TEST_F(OptionsPane, AtStartNothingIsChosenAndNoButtonShowsItsLabel)
{
    EXPECT_EQ(frame->SynElements->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(frame->SynPresets->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(OptionsPane, ChoosingAnElementShowsItsAttributesAndColour)
{
    SelectElement(0);  // comment: blue, the 13th button
    EXPECT_EQ(Marked(), std::vector<int>{12});
    EXPECT_FALSE(frame->SynCkBold->GetValue());
    SelectElement(4);  // opcode: black
    EXPECT_EQ(Marked(), std::vector<int>{0});
    // Written straight into the table, so the boxes and marks can show it only once SelectElement
    // reads it.
    FramePeer::Style(*frame, 2).colorIn(0x010203);  // not in the palette
    FramePeer::Style(*frame, 2).italic = true;
    SelectElement(2);
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(frame->SynCkItalic->GetValue());
    EXPECT_FALSE(frame->SynCkUnderline->GetValue());
}

// Changes pile up from one round to the next. The table is recorded anew before each change, so a
// later element must also leave the earlier ones' new styles alone.
TEST_F(OptionsPane, EachElementsButtonsAndBoxesChangeThatElementOnly)
{
    const std::vector<wxButton*> palette = Palette();
    for (int e = 0; e < Frame::NUM_ES; ++e) {
        std::vector<Look> before;
        for (int k = 0; k < Frame::NUM_ES; ++k)
            before.push_back(Element(k));
        SelectElement(e);
        // Starts from a named preset so that the move to index 3 can be seen. The colour click
        // causes it; ticking boxes alone leaves the preset as it is.
        frame->SynPresets->SetSelection(0);
        // A colour that no element has.
        wxButton* button = palette[static_cast<size_t>(10 + e % 6)];
        // The index runs from 10 to 15 and then starts again: element 8 gets 10 + 8 % 6 = 12, the
        // blue button.
        ClickColour(button);
        SetBoxes(e % 2 == 0, e % 3 == 0, true);
        // Elements 0 to 3 already cover all four pairs of bold and italic: both, neither, bold
        // only, italic only.
        const Look want{button->GetBackgroundColour(), e % 2 == 0, e % 3 == 0, true};
        EXPECT_EQ(frame->SynPresets->GetSelection(), 3) << "Custom";
        EXPECT_EQ(Marked(), std::vector<int>{10 + e % 6}) << e;
        for (int k = 0; k < Frame::NUM_ES; ++k) {
            const Look now = k == e ? want : before[static_cast<size_t>(k)];
            EXPECT_TRUE(Element(k) == now) << "element " << k << " after changing " << e;
            EXPECT_TRUE(StyleLook(frame->SynPreview, k) == now) << "preview, element " << k << " after " << e;
            EXPECT_TRUE(StyleLook(Page(), k) == now) << "page, element " << k << " after " << e;
        }
        // The page's line of that element shows the new style.
        EXPECT_EQ(Page()->GetStyleAt(Page()->GetLineEndPosition(e) - 1), SynStyleNumber(e)) << e;
    }
    EXPECT_EQ(boxes, 0);
}

// Both handlers must return quietly here: no style changes, the preset stays unchosen and no
// message box appears.
TEST_F(OptionsPane, WithoutAChosenElementNothingChanges)
{
    std::vector<Look> before;
    for (int k = 0; k < Frame::NUM_ES; ++k)
        before.push_back(Element(k));
    ClickColour(frame->ButtonColorRed);
    SetBoxes(true, true, true);
    for (int k = 0; k < Frame::NUM_ES; ++k)
        EXPECT_TRUE(Element(k) == before[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(frame->SynPresets->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(boxes, 0);
}

TEST_F(OptionsPane, PresetsSetEveryElement)
{
    const wxColour black(0, 0, 0), blue(0, 0, 255), green(0, 128, 0), purple(128, 0, 128),
        olive(128, 128, 0), maroon(128, 0, 0), red(255, 0, 0), teal(0, 128, 128), dkblue(0, 0, 128);
    // Element order: comment, directive, label, macro/other, opcode, operand, structured, error, string.
    const struct {
        // Index 3, "Custom", is left out because it sets no styles. In each Look the three figures
        // are bold, italic and underline.
        int preset;
        Look want[9];
    } rows[] = {
        {0, {{blue, 0, 0, 0}, {green, 0, 0, 0}, {purple, 0, 0, 0}, {olive, 0, 0, 0}, {black, 0, 0, 0},
             {black, 0, 0, 0}, {maroon, 0, 0, 0}, {red, 0, 0, 0}, {teal, 0, 0, 0}}},
        {1, {{green, 0, 0, 0}, {blue, 0, 0, 0}, {dkblue, 0, 0, 0}, {purple, 0, 0, 0}, {black, 0, 0, 0},
             {black, 0, 0, 0}, {blue, 0, 0, 0}, {red, 0, 0, 0}, {maroon, 0, 0, 0}}},
        {2, {{black, 0, 1, 0}, {black, 1, 0, 0}, {black, 1, 0, 0}, {black, 0, 1, 1}, {black, 0, 0, 0},
             {black, 0, 0, 0}, {black, 1, 0, 0}, {black, 0, 0, 1}, {black, 0, 0, 0}}},
        {4, {{black, 0, 0, 0}, {black, 0, 0, 0}, {black, 0, 0, 0}, {black, 0, 0, 0}, {black, 0, 0, 0},
             {black, 0, 0, 0}, {black, 0, 0, 0}, {black, 0, 0, 0}, {black, 0, 0, 0}}},
    };
    for (const auto& row : rows) {
        // Attributes left by the last preset or the user are cleared first.
        for (int k = 0; k < Frame::NUM_ES; ++k)
            FramePeer::Style(*frame, k).bold = FramePeer::Style(*frame, k).underline = true;
        // Bold and underline were just set on every element, so the preset has to clear them.
        // Italic is covered by the order of the rows: preset 2 leaves it on elements 0 and 3, and
        // preset 4 wants it gone.
        ChoosePreset(row.preset);
        for (int k = 0; k < Frame::NUM_ES; ++k) {
            EXPECT_TRUE(Element(k) == row.want[k]) << "preset " << row.preset << " element " << k;
            EXPECT_TRUE(StyleLook(frame->SynPreview, k) == row.want[k]) << "preset " << row.preset << " " << k;
            EXPECT_TRUE(StyleLook(Page(), k) == row.want[k]) << "preset " << row.preset << " " << k;
        }
    }
    // "No Color", then "Macro/Other": italic and underline, on black.
    ChoosePreset(2);
    SelectElement(3);
    EXPECT_FALSE(frame->SynCkBold->GetValue());
    EXPECT_TRUE(frame->SynCkItalic->GetValue());
    EXPECT_TRUE(frame->SynCkUnderline->GetValue());
    EXPECT_EQ(Marked(), std::vector<int>{0});
}

TEST_F(OptionsPane, CustomKeepsTheStylesAndRecoloursNothing)
{
    ChoosePreset(1);
    const Look shown = StyleLook(frame->SynPreview, 0);
    // Makes the table differ from the preview. Had choosing "Custom" reset the table, this colour
    // would be lost; had it redrawn, the preview would no longer match what was recorded.
    FramePeer::Style(*frame, 0).color = wxColour(1, 2, 3);  // not yet shown anywhere
    ChoosePreset(3);
    EXPECT_EQ(FramePeer::Style(*frame, 0).color, wxColour(1, 2, 3));
    EXPECT_EQ(FramePeer::Style(*frame, 2).color, wxColour(0, 0, 128));
    EXPECT_TRUE(StyleLook(frame->SynPreview, 0) == shown);
    // A box ticked after a preset leaves the preset's name in the choice.
    ChoosePreset(0);
    SelectElement(1);
    SetBoxes(true, false, false);
    EXPECT_EQ(frame->SynPresets->GetSelection(), 0);
    EXPECT_TRUE(FramePeer::Style(*frame, 1).bold);
}

TEST_F(OptionsPane, WithoutAPageThePreviewIsColouredAndTheFailureShown)
{
    // Page() must not be used after this, as its page is gone.
    frame->FileNotebook->DeletePage(0);
    SelectElement(2);
    ClickColour(frame->ButtonColorRed);
    EXPECT_EQ(frame->SynPreview->StyleGetForeground(SynStyleNumber(2)), wxColour(255, 0, 0));
    // The single box comes from the colour click; choosing the element raises none.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxText, "Dynamic Cast Failure in OnSave()");
    EXPECT_EQ(boxCaption, "Error");
    EXPECT_EQ(FramePeer::Style(*frame, 2).color, wxColour(255, 0, 0)) << "the change stands";
}

TEST_F(OptionsPane, AColourEventFromSomethingElseIsRefused)
{
    // An element is chosen first, because without one the colour would stay the same anyway and
    // the check would prove nothing about the refusal.
    SelectElement(0);
    wxCommandEvent ev(wxEVT_BUTTON, Frame::ID_BUTTON3);
    ev.SetEventObject(frame->SynCkBold);
    frame->OnSynColorButton(ev);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxText, "Dynamic Cast Failure: Unexpected Object");
    EXPECT_EQ(boxCaption, "Error");
    EXPECT_EQ(FramePeer::Style(*frame, 0).color, wxColour(0, 0, 255));
}

TEST_F(OptionsPane, PrintingKeepsAndRestoresTheStyles)
{
    // A colour and a slant the element does not have by default, so that merely loading the
    // defaults again could not pass for a restore.
    FramePeer::Style(*frame, 5).color = wxColour(9, 8, 7);
    FramePeer::Style(*frame, 5).italic = true;
    // Must come before SetNoColor, which overwrites the table in place.
    frame->SynSaveStyles();
    frame->SetNoColor();
    EXPECT_EQ(FramePeer::Style(*frame, 5).color, wxColour(0, 0, 0));
    frame->SynRestroreStyles();
    EXPECT_EQ(FramePeer::Style(*frame, 5).color, wxColour(9, 8, 7));
    EXPECT_TRUE(FramePeer::Style(*frame, 5).italic);
    EXPECT_EQ(FramePeer::Style(*frame, 0).color, wxColour(0, 0, 255));
}

TEST_F(OptionsPane, CloseHidesThePaneWritesTheSettingsAndUnticksTheMenu)
{
    frame->Menu5->Check(Frame::idMenuOptionsAsmOp, true);
    wxCommandEvent menu(wxEVT_MENU, Frame::idMenuOptionsAsmOp);
    frame->OnMenuAsmOptions(menu);
    ASSERT_TRUE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    // The pane floats 200 pixels right of and below the frame's corner: a frame at (30, 40) puts
    // it at (230, 240).
    EXPECT_EQ(frame->AsmMgr.GetPane(frame->Panel12).floating_pos, frame->GetPosition() + wxPoint(200, 200));
    // Shows that opening the pane writes nothing, so the file read below is the work of Close.
    EXPECT_FALSE(Exists("settings.dat"));
    frame->AsmCrossRef->SetValue(false);
    wxCommandEvent click(wxEVT_BUTTON, Frame::ID_BUTTON2);
    frame->OnAsmOptionsClose(click);
    EXPECT_FALSE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    EXPECT_FALSE(frame->Menu5->IsChecked(Frame::idMenuOptionsAsmOp));
    // A setting is stored as value, dollar sign and name on one line. The line breaks on both
    // sides make the match a whole line, so a value such as 10 could not pass.
    EXPECT_NE(Read("settings.dat").find("\n0$cross reference\n"), std::string::npos);
}
