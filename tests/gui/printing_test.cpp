// Printing a page and the test page: the print road reaches a printout, which
// the test renders onto a bitmap instead of a printer.
#include <wx/dcmemory.h>
#include <wx/stc/stc.h>

#include "EditRules.h"
#include "GuiTest.h"
#include "HEADER.h"
#include "PageLayout.h"
#include "Printing.h"
#include "SynHighlight.h"

namespace {

// What the stand-in printer saw.
struct Printed {
    // Stays 0 when a print command never reaches the runner. The tests require exactly 1 per
    // command.
    int calls = 0;
    wxString title;
    wxString text;            // the buffer's text, or the test page's
    std::string bytes;        // the buffer's text as the control holds it, NULs included
    std::vector<int> stops;   // the buffer's tab stops
    bool commentItalic = false;
    wxColour commentColour;   // the buffer's comment style
    // The highest page number the printout reports, not the number rendered: Render draws page 1
    // alone.
    int pages = 0;
    wxImage image;            // page 1
} printed;
// Shared with Render, in pixels. At 96 pixels per inch a half-inch margin is 48 of them.
wxSize sheet(800, 1000);

// Renders page 1 of a printout onto a white bitmap of `sheet` at screen resolution.
wxImage Render(wxPrintout* printout, int* pages)
{
    wxBitmap bitmap(sheet);
    {
        // The inner block destroys the DC before the bitmap is read, because a bitmap should not
        // be converted while it is still selected into a DC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout->SetDC(&dc);
        printout->SetPPIScreen(96, 96);
        printout->SetPPIPrinter(96, 96);
        printout->SetPageSizePixels(sheet.x, sheet.y);
        printout->SetPaperRectPixels(wxRect(sheet));
        // Runs after the DC, resolutions and page size are set, since a printout may measure text
        // and count its pages here, and before GetPageInfo asks for that count.
        printout->OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout->GetPageInfo(&minPage, &maxPage, &from, &to);
        *pages = maxPage;
        printout->OnPrintPage(1);
        // The printout outlives this DC, so it must not keep a pointer to it.
        printout->SetDC(nullptr);
    }
    return bitmap.ConvertToImage();
}

// Takes the place of the print runner while a PrintingTest runs. It copies what the tests compare
// into `printed` during the call, so they need not touch the printout once the menu handler has
// returned. The dynamic_cast tells a source page from the test page; the fields specific to the
// source page keep their defaults for the test page.
bool StandInPrinter(wxWindow*, wxPrintout* printout)
{
    ++printed.calls;
    printed.title = printout->GetTitle();
    if (SourcePrintout* source = dynamic_cast<SourcePrintout*>(printout)) {
        printed.text = source->Buffer()->GetText();
        // The explicit length keeps whatever follows a NUL; building the string from the pointer
        // alone would stop there.
        printed.bytes = std::string(source->Buffer()->GetTextRaw().data(),
                                    static_cast<size_t>(source->Buffer()->GetTextLength()));
        printed.stops = PageTabStops(source->Buffer());
        // Element 0 is the comment style, the same index the page test sets through
        // FramePeer::Style.
        printed.commentItalic = source->Buffer()->StyleGetItalic(SynStyleNumber(0));
        printed.commentColour = source->Buffer()->StyleGetForeground(SynStyleNumber(0));
    } else if (MyPrintout* test = dynamic_cast<MyPrintout*>(printout)) {
        printed.text = test->TextToPrint;
    }
    printed.image = Render(printout, &printed.pages);
    return true;
}

// Pixels of the image inside `r` that are not white, and of those, how many are coloured.
void Ink(const wxImage& image, const wxRect& r, int& dark, int& coloured)
{
    // Both counts restart on each call, so callers can reuse one pair of variables for several
    // regions.
    dark = coloured = 0;
    for (int y = r.y; y < r.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = r.x; x < r.GetRight() && x < image.GetWidth(); ++x) {
            const int red = image.GetRed(x, y), green = image.GetGreen(x, y), blue = image.GetBlue(x, y);
            // One channel under 128 is enough, so pure blue (0,0,255) counts as dark while a faint
            // grey edge (200,200,200) does not.
            if (red < 128 || green < 128 || blue < 128)
                ++dark;
            // Judged apart from darkness: a pale blue (200,200,255) has a spread of 55 and counts
            // as coloured though not as dark. Greys have a spread of 0.
            if (std::max({red, green, blue}) - std::min({red, green, blue}) > 40)
                ++coloured;
        }
}

class PrintingTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        printed = Printed();
        previousPrinter = SetPrintRunner(StandInPrinter);
        // Records the box as "caption: text" and answers OK at once, so a test does not wait on a
        // dialog.
        previousBox = SetMessageBoxHook([](const wxString& text, const wxString& caption, long, wxWindow*) {
            boxes.push_back(caption + ": " + text);
            return wxOK;
        });
        boxes.clear();
    }
    void TearDown() override
    {
        // The saved hooks go back first, so anything the base class does while closing down no
        // longer reaches this test's recorders.
        SetPrintRunner(previousPrinter);
        SetMessageBoxHook(previousBox);
        FrameTest::TearDown();
    }
    PrintRunner previousPrinter = nullptr;
    MessageBoxHook previousBox = nullptr;
    // Static, so that the hook's lambda can reach it without capturing the fixture.
    static std::vector<wxString> boxes;
};
std::vector<wxString> PrintingTest::boxes;

}  // namespace

TEST_F(PrintingTest, PrintsThePageInEachPrintStyleAndLeavesTheScreenAlone)
{
    wxStyledTextCtrl* page = frame->CurrentSourcePage();
    ASSERT_NE(page, nullptr);
    const wxString text = "* Print me\nSTART\tMOVE.B\t#1,D0\n\tDC.B\t'HELLO'\n\tEND\tSTART\n";
    page->SetText(text);
    frame->RadioFixTab->SetValue(true);
    frame->SpinCtrl1->SetValue(12);
    // The screen style is deliberately not italic: italics seen later can then only come from the
    // chosen print style.
    FramePeer::Style(*frame, 0) = ELEMENT_STYLE(DEFAULT_COMMENT_COLOR, false, false, false);
    frame->Highlight(page);
    std::vector<int> pageStyles;
    for (int pos = 0; pos < page->GetLength(); ++pos)
        pageStyles.push_back(page->GetStyleAt(pos));
    std::vector<ELEMENT_STYLE> styles;
    // Copies the values rather than the pointers; otherwise the later comparison would compare
    // each style with itself.
    for (int i = 0; i < Frame::NUM_ES; ++i)
        styles.push_back(*FramePeer::EStyles(*frame)[i]);

    for (wxRadioButton* style : {frame->SynPrintDisplay, frame->SynPrintNoColor, frame->SynPrintBlackWhite}) {
        style->SetValue(true);
        // Cleared for each print style, so that calls must be 1 again and no result carries over.
        printed = Printed();
        wxCommandEvent print(wxEVT_MENU, Frame::idMenuFilePrint);
        frame->OnMenuFilePrint(print);
        ASSERT_EQ(printed.calls, 1) << style->GetLabel();
        EXPECT_EQ(printed.title, "Printout");
        EXPECT_EQ(printed.text, text);
        EXPECT_EQ(printed.stops, TabStopTenths(true, 12));
        EXPECT_EQ(printed.pages, 1);
        // Four lines of text inside the half-inch margins, nothing outside them.
        int dark = 0, coloured = 0;
        // Starts 48 pixels in and is 704 wide, which leaves the same margin on the right.
        Ink(printed.image, wxRect(48, 48, sheet.x - 96, 100), dark, coloured);
        EXPECT_GT(dark, 200) << style->GetLabel();
        // The comment line in the print style: blue, italic black, or plain black.
        EXPECT_EQ(printed.commentColour, style == frame->SynPrintDisplay ? DEFAULT_COMMENT_COLOR : cBlack);
        EXPECT_EQ(printed.commentItalic, style == frame->SynPrintNoColor);
        // A strip of 16 pixels at the top margin, to look at the comment line by itself.
        Ink(printed.image, wxRect(48, 48, sheet.x - 96, 16), dark, coloured);
        if (style == frame->SynPrintDisplay)
            EXPECT_GT(coloured, 20) << "the comment line printed without its colour";
        else
            EXPECT_EQ(coloured, 0);
        if (style == frame->SynPrintBlackWhite) {
            EXPECT_EQ(coloured, 0) << "Plain Black/White printed colour";
            printed.image.SaveFile(VORLANE_BUILD_DIR "/print-page.png", wxBITMAP_TYPE_PNG);
        }
        Ink(printed.image, wxRect(0, 0, sheet.x, 40), dark, coloured);
        EXPECT_EQ(dark, 0);
        Ink(printed.image, wxRect(0, 200, sheet.x, sheet.y - 200), dark, coloured);
        EXPECT_EQ(dark, 0);

        EXPECT_EQ(page->GetText(), text);
        // Printing may restyle the text for paper, so each character's style on screen is compared
        // with the snapshot taken before the loop.
        for (int pos = 0; pos < page->GetLength(); ++pos)
            ASSERT_EQ(page->GetStyleAt(pos), pageStyles[static_cast<size_t>(pos)]) << pos;
        for (int i = 0; i < Frame::NUM_ES; ++i) {
            const ELEMENT_STYLE& now = *FramePeer::EStyles(*frame)[i];
            EXPECT_EQ(now.color, styles[i].color);
            EXPECT_EQ(now.bold, styles[i].bold);
            EXPECT_EQ(now.italic, styles[i].italic);
            EXPECT_EQ(now.underline, styles[i].underline);
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// A long page goes on as many sheets as it needs.
TEST_F(PrintingTest, LongPagesTakeSeveralSheets)
{
    wxStyledTextCtrl* page = frame->CurrentSourcePage();
    wxString text;
    // Three sheets would need about 100 of these lines each, some 9 pixels a line in the 904
    // between the margins, so more than three are expected.
    for (int i = 0; i < 300; ++i)
        text += wxString::Format("LINE%d\tDC.W\t%d\n", i, i);
    page->SetText(text);
    wxCommandEvent print(wxEVT_MENU, Frame::idMenuFilePrint);
    frame->OnMenuFilePrint(print);
    ASSERT_EQ(printed.calls, 1);
    EXPECT_GT(printed.pages, 3);
}

// A NUL byte in the page (opened from a file that holds one) does not end the printout.
TEST_F(PrintingTest, APageWithANulPrintsWhole)
{
    wxStyledTextCtrl* page = frame->CurrentSourcePage();
    // The length 26 must be given: without it the string would end at the NUL, after 9 characters.
    // It has to be changed along with the literal.
    const std::string text("* hi\n\tNOP\0tail\n\tEND\t$1000\n", 26);
    page->ClearAll();
    // Adds a counted run of bytes, so the NUL enters the control as part of the text.
    page->AddTextRaw(text.data(), static_cast<int>(text.size()));
    wxCommandEvent print(wxEVT_MENU, Frame::idMenuFilePrint);
    frame->OnMenuFilePrint(print);
    ASSERT_EQ(printed.calls, 1);
    EXPECT_EQ(printed.bytes, text);
}

TEST_F(PrintingTest, TestPageShowsItsLengthThenPrintsItsText)
{
    // The test page's ink is expected beyond 1290 pixels both across and down, which the usual 800
    // by 1000 sheet would cut off.
    sheet = wxSize(3200, 1800);
    wxCommandEvent print(wxEVT_MENU, Frame::idMenuOptionsPrint);
    frame->OnMenuOptionsPrint(print);
    // Restored ahead of the checks, because a failing ASSERT leaves the function and later tests
    // would inherit the large sheet.
    sheet = wxSize(800, 1000);
    EXPECT_EQ(boxes, std::vector<wxString>{"Debug Msg...: 75"});
    ASSERT_EQ(printed.calls, 1);
    EXPECT_EQ(printed.title, "Printout");
    EXPECT_EQ(printed.text.length(), 75u);
    int dark = 0, coloured = 0;
    Ink(printed.image, wxRect(1300, 1300, 1900, 500), dark, coloured);
    EXPECT_GT(dark, 5000);
    // This band above and the next one to the left must stay empty, which pins the text to the
    // lower right region.
    Ink(printed.image, wxRect(0, 0, 3200, 1290), dark, coloured);
    EXPECT_EQ(dark, 0);
    Ink(printed.image, wxRect(0, 0, 1290, 1800), dark, coloured);
    EXPECT_EQ(dark, 0);
}
