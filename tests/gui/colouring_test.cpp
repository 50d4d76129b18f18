// Syntax colouring of real pages and of the options pane's preview: the
// element of every column, what one line's recolouring touches, the styles'
// fonts, and that colouring is never an edit.
#include <string>
#include <vector>

#include <wx/stc/stc.h>

#include "GLOBALS.h"
#include "OwnFolder.h"
#include "syntax_cases.h"

namespace {

// The element letter of every column of a control's line ('.' for plain text).
std::string Columns(wxStyledTextCtrl* txt, int line)
{
    const int start = txt->PositionFromLine(line);
    const int length = static_cast<int>(txt->GetLineText(line).length());
    std::string got;
    for (int col = 0; col < length; ++col) {
        const int style = txt->GetStyleAt(txt->PositionRelative(start, col));
        got += style >= 1 && style <= 9 ? SyntaxLetters[style - 1] : style == 0 ? '.' : '?';
    }
    return got;
}

// Puts text into a control as a file load does: no undo step, no change mark.
void Load(wxStyledTextCtrl* txt, const wxString& text)
{
    const bool readOnly = txt->GetReadOnly();
    txt->SetReadOnly(false);
    txt->SetText(text);
    txt->SetReadOnly(readOnly);
    txt->EmptyUndoBuffer();
    txt->SetSavePoint();
}

class Colouring : public OwnFolderTest {
protected:
    void TearDown() override
    {
        BITflag = false;
        OwnFolderTest::TearDown();
    }
    wxStyledTextCtrl* Page() { return dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(0)); }

    // Every case of the table, coloured as one text in the control.
    void CheckTable(wxStyledTextCtrl* txt)
    {
        for (bool bitFields : {false, true}) {
            BITflag = bitFields;
            std::vector<const SyntaxCase*> cases;
            wxString text;
            for (const SyntaxCase& c : syntaxCases)
                if (c.bitFields == bitFields) {
                    text += (cases.empty() ? "" : "\n") + FromCore(c.line);
                    cases.push_back(&c);
                }
            Load(txt, text);
            frame->Highlight(txt);
            for (size_t i = 0; i < cases.size(); ++i)
                EXPECT_EQ(Columns(txt, static_cast<int>(i)), cases[i]->want)
                    << txt->GetName() << " line \"" << cases[i]->line << "\"";
        }
    }
};

}  // namespace

TEST_F(Colouring, EveryColumnOfThePageHasItsElement)
{
    ASSERT_NE(Page(), nullptr);
    CheckTable(Page());
}

TEST_F(Colouring, EveryColumnOfThePreviewHasItsElement)
{
    CheckTable(frame->SynPreview);
    EXPECT_TRUE(frame->SynPreview->GetReadOnly());
}

TEST_F(Colouring, ThePreviewsOwnSample)
{
    frame->Highlight(frame->SynPreview);
    const char* want[] = {"cccccccccccccccccc", "lllll.oooooo.ppppp", ".mmmmmmmmmmm",
                          ".ss.ss.ssss.ss.ssss", ".ee.ee.eeee.ee.eeee", ".dddd.ttttttt"};
    ASSERT_EQ(frame->SynPreview->GetLineCount(), 6);
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(Columns(frame->SynPreview, line), want[line]) << line;
}

TEST_F(Colouring, ColumnsAreCharactersAlsoBeyondAscii)
{
    // Bytes 0x80 to 0xFF take two bytes inside the control; columns must not shift.
    Load(Page(), FromCore("LAB\xe9 MOVE D0,D1 ; caf\xe9\n* \xe9t\xe9\n \xe9 MOVE"));
    frame->Highlight(Page());
    EXPECT_EQ(Columns(Page(), 0), "llll.oooo.ppppp.cccccc");
    EXPECT_EQ(Columns(Page(), 1), "ccccc");
    EXPECT_EQ(Columns(Page(), 2), ".mmmmmm");
}

TEST_F(Colouring, IsNeverAnEdit)
{
    wxStyledTextCtrl* page = Page();
    const wxString text = FromCore("START MOVE.B #1,D0\n if d0 <NE> #3 then\n DC.B 'HELLO' ; x\n");
    Load(page, text);
    frame->FileNotebook->SetPageText(0, "a.X68^");
    int changes = 0;
    page->Bind(wxEVT_STC_CHANGE, [&](wxStyledTextEvent& e) {
        ++changes;
        e.Skip();
    });
    frame->Highlight(page);
    frame->ColorLine(page, 1);
    PumpEvents(50);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(page->GetText(), text);
    EXPECT_FALSE(page->CanUndo());
    EXPECT_FALSE(page->IsModified());
    EXPECT_EQ(frame->FileNotebook->GetPageText(0), "a.X68^");
    EXPECT_TRUE(FramePeer::CanPaintEditor(*frame));
}

TEST_F(Colouring, OneLineRecolouredAndNoOther)
{
    wxStyledTextCtrl* page = Page();
    Load(page, "LOOP NOP\nLOOP NOP\nLOOP NOP");
    frame->ColorLine(page, 1);
    EXPECT_EQ(Columns(page, 0), "........");
    EXPECT_EQ(Columns(page, 1), "llll.ooo");
    EXPECT_EQ(Columns(page, 2), "........");
    // The last line, without a line end, is coloured to the control's end.
    Load(page, "x\n   Marco/Other");
    frame->ColorLine(page, 1);
    EXPECT_EQ(Columns(page, 1), "...mmmmmmmmmmm");
    EXPECT_EQ(page->GetStyleAt(page->GetLastPosition() - 1), SynStyleNumber(3));
    // Lines that do not exist are left alone.
    frame->ColorLine(page, -1);
    frame->ColorLine(page, 2);
    frame->ColorLine(nullptr, 0);
    EXPECT_EQ(Columns(page, 0), ".");
}

TEST_F(Colouring, ColumnsNoStepCoversKeepTheirLook)
{
    wxStyledTextCtrl* page = Page();
    Load(page, " MOVE D0,D1");
    frame->Highlight(page);
    // The operation word becomes a macro call: its span grows, nothing is reset first.
    page->SetTargetStart(1);
    page->SetTargetEnd(5);
    page->ReplaceTarget("MOVX");
    frame->ColorLine(page, 0);
    EXPECT_EQ(Columns(page, 0), ".mmmmmmmmmm");
    page->SetTargetStart(1);
    page->SetTargetEnd(5);
    page->ReplaceTarget("MOVE");
    frame->ColorLine(page, 0);
    // The blank after the operation keeps the macro colour it was given.
    EXPECT_EQ(Columns(page, 0), ".oooomppppp");
}

TEST_F(Colouring, StylesTakeTheElementsLookAndTheChosenFont)
{
    wxStyledTextCtrl* page = Page();
    FramePeer::Style(*frame, 0).bold = true;       // comment
    FramePeer::Style(*frame, 3).italic = true;     // macro/other
    FramePeer::Style(*frame, 7).underline = true;  // structure error
    frame->Choice2->SetStringSelection("14");
    frame->Highlight(page);
    const wxString face = frame->Choice1->GetStringSelection();
    ASSERT_FALSE(face.empty()) << "the settings choose a face";
    for (int e = 0; e < Frame::NUM_ES; ++e) {
        const int n = SynStyleNumber(e);
        const ELEMENT_STYLE& s = FramePeer::Style(*frame, e);
        EXPECT_EQ(page->StyleGetForeground(n), s.color) << e;
        EXPECT_EQ(page->StyleGetBold(n), e == 0) << e;
        EXPECT_EQ(page->StyleGetItalic(n), e == 3) << e;
        EXPECT_EQ(page->StyleGetUnderline(n), e == 7) << e;
        EXPECT_EQ(page->StyleGetSize(n), 14) << e;
        EXPECT_EQ(page->StyleGetFaceName(n), face) << e;
    }
    EXPECT_EQ(page->StyleGetForeground(SynStyleNumber(0)), wxColour(0, 0, 255));
    // Plain text stays in the page's own look.
    EXPECT_FALSE(page->StyleGetBold(0));
}

TEST_F(Colouring, NoChosenFaceOrSizeKeepsTheAttributes)
{
    wxStyledTextCtrl* page = Page();
    FramePeer::Style(*frame, 2).bold = true;  // label
    frame->Choice1->SetSelection(wxNOT_FOUND);
    frame->Choice2->SetSelection(wxNOT_FOUND);
    frame->Highlight(page);
    const int n = SynStyleNumber(2);
    EXPECT_TRUE(page->StyleGetBold(n));
    EXPECT_EQ(page->StyleGetFaceName(n), SynFaceName(wxString()));
    EXPECT_FALSE(SynFaceName(wxString()).empty());
    EXPECT_EQ(page->StyleGetSize(n), page->GetFont().GetPointSize());
    // A face the system lacks gives the same fixed-pitch face.
    EXPECT_EQ(SynFaceName("Courier New No Such"), SynFaceName(wxString()));
    EXPECT_TRUE(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                       SynFaceName(wxString()))
                    .IsFixedWidth());
}

TEST_F(Colouring, BitFieldsFollowTheAssemblersOption)
{
    wxStyledTextCtrl* page = Page();
    Load(page, " BFEXTU D0{1:4},D1");
    BITflag = false;
    frame->Highlight(page);
    EXPECT_EQ(Columns(page, 0), ".mmmmmmmmmmmmmmmmm");
    BITflag = true;
    frame->Highlight(page);
    // The blank after the word keeps the look it had.
    EXPECT_EQ(Columns(page, 0), ".oooooompppppppppp");
}

TEST(ElementStyle, PackedColourBothWays)
{
    ELEMENT_STYLE s(wxColour(1, 2, 3), false, false, false);
    EXPECT_EQ(s.colorOut(), 0x010203u);
    s.colorIn(16711680);
    EXPECT_EQ(s.color, wxColour(255, 0, 0));
    s.colorIn(0xFFFFFFFFul);  // only the low 24 bits count
    EXPECT_EQ(s.color, wxColour(255, 255, 255));
    s.colorIn(32896);
    EXPECT_EQ(s.colorOut(), 32896u);
}

// ---- Pages are coloured as they are made ----

namespace {
std::string openPath;
int OpenThat(wxFileDialog&, wxString& path)
{
    path = FromCore(openPath);
    return wxID_OK;
}
}  // namespace

TEST_F(Colouring, NewAndOpenedPagesAreColoured)
{
    // The start-up page holds the fallback template: two comment lines.
    EXPECT_EQ(Columns(Page(), 0), std::string(Page()->GetLineText(0).length(), 'c'));
    openPath = folder + "prog.X68";
    Write("prog.X68", "START\tMOVE.B\t#1,D0\n\tDC.B\t'HELLO'\n");
    const FileDialogHook kept = SetFileDialogHook(OpenThat);
    wxCommandEvent open(wxEVT_MENU, Frame::idMenuFileOpen);
    frame->OnMenuFileOpen(open);
    SetFileDialogHook(kept);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 2u);
    wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Columns(page, 0), "lllll.oooooo.ppppp");
    EXPECT_EQ(Columns(page, 1), ".dddd.ttttttt");
    EXPECT_EQ(frame->FileNotebook->GetPageText(1), "prog.X68^") << "colouring marks no change";
}
