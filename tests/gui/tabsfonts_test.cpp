// Tab stops, the fixed tab size control and the font of the current page.
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "EditRules.h"
#include "GuiTest.h"
#include "HEADER.h"
#include "OwnFolder.h"
#include "PageLayout.h"
#include "Printing.h"
#include "SynHighlight.h"
#include "SynTokenize.h"

namespace {

wxString openPath;                    // the file the next Open dialog chooses
wxStyledTextCtrl* printed = nullptr;  // the copy of the page that was to be printed
int printedStops[3] = {};             // its first three stops, and
int printedColumns[3] = {};           // the widths of 12, 20 and 44 columns of its opcode style

int ChooseOpenPath(wxFileDialog&, wxString& path)
{
    path = openPath;
    return wxID_OK;
}

// The width of `columns` characters of a style as the page draws them.
int DrawnColumns(wxStyledTextCtrl* page, int style, int columns)
{
    return page->TextWidth(style, wxString('0', static_cast<size_t>(columns)));
}

const int ASM_COLUMNS[] = {12, 20, 44};  // the first three assembly stops

bool KeepPrintedStops(wxWindow*, wxPrintout* printout)
{
    SourcePrintout* source = dynamic_cast<SourcePrintout*>(printout);
    if (!source)
        return false;
    printed = source->Buffer();
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        x = printed->GetNextTabStop(0, x);
        printedStops[i] = x;
        printedColumns[i] = DrawnColumns(printed, SynStyleNumber(SYN_OPCODE), ASM_COLUMNS[i]);
    }
    return true;
}

class TabsFontsTest : public OwnFolderTest {
protected:
    wxStyledTextCtrl* Page() { return frame->CurrentSourcePage(); }
    // The stops of a line in pixels, as the page places its tabs.
    std::vector<int> StopsOfLine(wxStyledTextCtrl* page, int line)
    {
        std::vector<int> stops;
        for (int x = page->GetNextTabStop(line, 0); x > 0 && stops.size() < 30; x = page->GetNextTabStop(line, x))
            stops.push_back(x);
        return stops;
    }
    std::vector<int> ColumnsInPixels(wxStyledTextCtrl* page, const std::vector<int>& columns)
    {
        std::vector<int> pixels;
        for (int c : columns)
            pixels.push_back(ColumnPixels(page, c));
        return pixels;
    }
};

}  // namespace

// The value-changed event of the spin control rounds to a multiple of 4.
TEST_F(TabsFontsTest, FixedTabSizeRounds)
{
    const int cases[][2] = {{5, 8}, {7, 4}, {9, 12}, {10, 8}, {14, 12}, {20, 20}};
    for (const auto& c : cases) {
        frame->SpinCtrl1->SetValue(c[0]);
        wxSpinEvent changed(wxEVT_SPINCTRL, frame->SpinCtrl1->GetId());
        changed.SetEventObject(frame->SpinCtrl1);
        changed.SetPosition(c[0]);
        frame->SpinCtrl1->GetEventHandler()->ProcessEvent(changed);
        EXPECT_EQ(frame->SpinCtrl1->GetValue(), c[1]) << c[0];
    }
}

// The arrow keys on the spin control move between multiples of 4.
TEST_F(TabsFontsTest, SpinArrowsStepByFour)
{
    frame->SetSize(1024, 768);
    frame->Show();
    wxCommandEvent show(wxEVT_MENU, Frame::idMenuOptionsAsmOp);
    frame->OnMenuAsmOptions(show);
    PumpEvents(300);
    frame->SpinCtrl1->SetValue(8);
    wxUIActionSimulator sim;
    const wxRect r = frame->SpinCtrl1->GetScreenRect();
    sim.MouseMove(r.x + 10, r.y + r.height / 2);
    PumpEvents(50);
    frame->SpinCtrl1->SetFocus();
    PumpEvents(100);
    sim.Char(WXK_UP);
    PumpEvents(150);
    EXPECT_EQ(frame->SpinCtrl1->GetValue(), 12);
    sim.Char(WXK_DOWN);
    PumpEvents(150);
    EXPECT_EQ(frame->SpinCtrl1->GetValue(), 8);
}

TEST_F(TabsFontsTest, TabStopsFollowTheOptions)
{
    wxStyledTextCtrl* page = Page();
    ASSERT_NE(page, nullptr);
    page->SetText("one\ntwo\nthree\n");
    frame->RadioAsmTab->SetValue(true);
    frame->SpinCtrl1->SetValue(8);
    frame->UpdateTabSpacing();
    EXPECT_EQ(PageTabStops(page), TabStopTenths(false, 8));
    const std::vector<int> asmPixels = ColumnsInPixels(page, {12, 20, 44, 47, 50, 53, 57});
    for (int line = 0; line < page->GetLineCount(); ++line) {
        std::vector<int> got = StopsOfLine(page, line);
        got.resize(std::min(got.size(), asmPixels.size()));
        EXPECT_EQ(got, asmPixels) << "line " << line;
    }
    for (int size : {4, 20}) {
        frame->RadioFixTab->SetValue(true);
        frame->SpinCtrl1->SetValue(size);
        frame->UpdateTabSpacing();
        EXPECT_EQ(PageTabStops(page), TabStopTenths(true, size));
        const std::vector<int> got = StopsOfLine(page, 1);
        ASSERT_GE(got.size(), 20u);
        EXPECT_EQ(got[0], ColumnPixels(page, size));
        EXPECT_EQ(got[19], ColumnPixels(page, 20 * size));
        EXPECT_EQ(page->GetTabWidth(), size);
    }
    // Lines made later keep the stops.
    page->GotoPos(0);
    page->InsertText(0, "new\nlines\n");
    EXPECT_EQ(StopsOfLine(page, 0).front(), ColumnPixels(page, 20));
    EXPECT_EQ(StopsOfLine(page, 1).front(), ColumnPixels(page, 20));
    EXPECT_EQ(StopsOfLine(page, 2).front(), ColumnPixels(page, 20));
}

TEST_F(TabsFontsTest, FontSizeChangesOnlyTheCurrentPage)
{
    wxCommandEvent made(wxEVT_MENU, Frame::idMenuFileNew);
    frame->OnMenuFileNew(made);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 2u);
    wxStyledTextCtrl* first = dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(0));
    wxStyledTextCtrl* second = Page();
    ASSERT_NE(second, first);
    const int firstSize = first->StyleGetSize(0);
    frame->RadioAsmTab->SetValue(true);
    frame->UpdateTabSpacing();
    const int stopBefore = second->GetNextTabStop(0, 0);
    second->StyleSetBold(3, true);

    frame->Choice1->SetStringSelection(second->StyleGetFaceName(wxSTC_STYLE_DEFAULT));
    frame->Choice2->SetStringSelection("18");
    wxCommandEvent chosen(wxEVT_CHOICE, Frame::ID_CHOICE2);
    chosen.SetEventObject(frame->Choice2);
    frame->Choice2->GetEventHandler()->ProcessEvent(chosen);
    for (int style : {0, 3, wxSTC_STYLE_DEFAULT})
        EXPECT_EQ(second->StyleGetSize(style), 18) << style;
    EXPECT_FALSE(second->StyleGetBold(3)) << "the colouring's bold stays until the line is coloured again";
    EXPECT_EQ(first->StyleGetSize(0), firstSize);
    // The stops stay at column 12 of the larger font.
    EXPECT_GT(second->GetNextTabStop(0, 0), stopBefore);
    EXPECT_EQ(second->GetNextTabStop(0, 0), ColumnPixels(second, 12));
}

TEST_F(TabsFontsTest, NoPageMeansAMessageAndNothingElse)
{
    static std::vector<wxString> shown;
    shown.clear();
    MessageBoxHook previous = SetMessageBoxHook([](const wxString& text, const wxString& caption, long, wxWindow*) {
        shown.push_back(caption + ": " + text);
        return wxOK;
    });
    frame->FileNotebook->DeletePage(0);
    frame->UpdateTabSpacing();
    frame->Choice2->SetStringSelection("12");
    frame->UpdateFont();
    wxCommandEvent print(wxEVT_MENU, Frame::idMenuFilePrint);
    frame->OnMenuFilePrint(print);
    SetMessageBoxHook(previous);
    EXPECT_EQ(shown, std::vector<wxString>(3, "Error: Dynamic Cast Failure in OnSave()"));
}

// At 14 pt the assembly stops sit at columns 12, 20 and 44 of the font the text
// is drawn in, on every page: new, opened, the first page of a start with the
// saved settings, a page coloured after the font was chosen on another, and
// the printed copy.
TEST_F(TabsFontsTest, StopsAreColumnsOfTheDrawnFontOnEveryPage)
{
    frame->RadioAsmTab->SetValue(true);
    frame->Choice2->SetStringSelection("14");
    auto check = [&](wxStyledTextCtrl* page, const char* road) {
        ASSERT_NE(page, nullptr) << road;
        for (int style : {0, SynStyleNumber(SYN_LABEL), SynStyleNumber(SYN_OPCODE), int(wxSTC_STYLE_DEFAULT)})
            EXPECT_EQ(page->StyleGetSize(style), 14) << road << ": style " << style;
        int x = 0;
        for (int column : ASM_COLUMNS) {
            x = page->GetNextTabStop(0, x);
            EXPECT_NEAR(x, DrawnColumns(page, SynStyleNumber(SYN_OPCODE), column), 2) << road << ": column " << column;
        }
    };
    wxCommandEvent none;
    frame->OnMenuFileNew(none);
    check(frame->CurrentSourcePage(), "File > New");

    openPath = wxString(folder + "prog.X68");
    Write("prog.X68", "START\tMOVE.B\t#1,D0\n\tEND\tSTART\n");
    FileDialogHook previousDialog = SetFileDialogHook(ChooseOpenPath);
    frame->OnMenuFileOpen(none);
    SetFileDialogHook(previousDialog);
    check(frame->CurrentSourcePage(), "File > Open");

    PrintRunner previousPrint = SetPrintRunner(KeepPrintedStops);
    frame->OnMenuFilePrint(none);
    SetPrintRunner(previousPrint);
    ASSERT_NE(printed, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(printedStops[i], printedColumns[i], 2) << "printed: column " << ASM_COLUMNS[i];

    frame->SaveSettings();
    Restart();
    ASSERT_EQ(frame->Choice2->GetStringSelection(), "14");
    check(frame->CurrentSourcePage(), "the first page at start-up");

    // Another page keeps its font until it is coloured in the chosen one.
    frame->Choice2->SetStringSelection("10");
    frame->OnMenuFileNew(none);
    frame->Choice2->SetStringSelection("14");
    frame->UpdateFont();
    frame->FileNotebook->SetSelection(0);
    frame->SetSize(1024, 768);
    frame->Show();
    PumpEvents(300);
    wxStyledTextCtrl* first = frame->CurrentSourcePage();
    ASSERT_NE(first, nullptr);
    first->SetText("START\n");
    first->GotoPos(first->GetLength());
    wxUIActionSimulator sim;
    const wxRect r = first->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    PumpEvents(50);
    first->SetFocus();
    PumpEvents(100);
    sim.Char('X');
    PumpEvents(150);
    EXPECT_EQ(first->GetText(), "START\nx");
    check(first, "a page typed on after the font was chosen on another");
}
