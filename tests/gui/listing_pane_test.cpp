// The listing pane: which lines offer the data item menu, "Veiw in Memory"
// with its highlight, "Add as Watch", "Both", and the double click that sets
// the program counter for the next Trace.
#include "ListingPaneTest.h"

#include "ListingItems.h"
#include "WatchFormat.h"

namespace {

const char* const PROGRAM =
    "        ORG     $1000\n"
    "START   MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "ONE     DC.B    7\n"               // 0x1006, one byte
    "        DS.B    7\n"               // 0x1007, seven
    "LONG    dc.l    $11223344\n"       // 0x100E, over two rows
    "* a comment at 0x1012\n"
    "MSG     DC.B    'Hello, world',13,10,0,0,0,0,0,0,0\n"  // 0x1012, 21 bytes
    "        DCB.B   2,0\n"
    "NEXT    MOVE.B  #1,D1\n"
    "        END     START\n";

using listingpane::menusShown;
using listingpane::Range;

}  // namespace

TEST(ListingItems, LinesAndSizes)
{
    const std::vector<std::string> lines = {
        "00001000                             1          ORG     $1000",
        "00001000  103C 0009                  2  START   MOVE.B  #9,D0",
        "00001004= 07                         3  ONE     DC.B    7",
        "00001005                             4  * comment dc.b",
        "00001005                             5          ds.W    7",
        "0000100C= 00000001                   6  X       DCB.B   2,0",
        "0000100E                             7          dc.",
        "00001010                             8          END     START",
        "",
        "No errors detected",
        "ADDFEED1            1010",
        "ABC",
    };
    const bool menu[] = {false, false, true, true, true, false, true, false, false, false, false, false};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(listingitems::HasItemMenu(lines, i), menu[i]) << lines[i];
    EXPECT_EQ(listingitems::CodeLines(lines), 8u);
    EXPECT_EQ(listingitems::ItemSize(lines, 2), 1u);
    EXPECT_EQ(listingitems::ItemSize(lines, 4), 7u);   // the comment at its own address is passed over
    EXPECT_EQ(listingitems::ItemSize(lines, 7), 0u);   // nothing after it: the symbol lines are not read
    EXPECT_EQ(listingitems::ItemSize(lines, 10), 0u);
    EXPECT_EQ(listingitems::ItemLabel(lines[2]), "ONE");
    EXPECT_EQ(listingitems::ItemLabel(lines[4]), "");
    EXPECT_EQ(listingitems::ItemLabel("00001000"), "");
    // A byte, a long and a 20-byte item over three rows.
    struct Case {
        uint32_t address, size;
        std::vector<std::vector<int>> rows;  // first and last column per row
    } cases[] = {
        {0x1003, 1, {{0, 3, 3}}},
        {0x100C, 4, {{0, 12, 15}}},
        {0x100E, 20, {{0, 14, 15}, {1, 0, 15}, {2, 0, 1}}},
        {0x100E, 0, {}},
    };
    for (const Case& c : cases) {
        const auto spans = listingitems::ItemRows(c.address, c.size, 3);
        ASSERT_EQ(spans.size(), c.rows.size()) << std::hex << c.address;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].row, c.rows[i][0]);
            EXPECT_EQ(spans[i].first, c.rows[i][1]);
            EXPECT_EQ(spans[i].last, c.rows[i][2]);
        }
    }
    EXPECT_EQ(listingitems::ItemRows(0x100E, 20, 2).size(), 2u);  // only the rows shown
}

TEST_F(ListingPaneTest, MenuOnlyOnDataLines)
{
    Load(PROGRAM);
    struct Case {
        const char* source;
        bool menu;
    } cases[] = {
        {"ONE", true}, {"        DS.B", true}, {"LONG", true}, {"MSG", true},
        {"        DCB.B", false}, {"START", false}, {"NEXT", false},
    };
    for (const Case& c : cases) {
        menusShown = 0;
        const int line = LineOf(c.source);
        RightClick(line, wxID_NONE);
        EXPECT_EQ(menusShown, c.menu ? 1 : 0) << c.source;
        EXPECT_EQ(frame->ListBox1->GetSelection(), line) << "the line is selected either way: " << c.source;
    }
    // Line 0 carries the start address stamp: no menu.
    menusShown = 0;
    RightClick(0, wxID_NONE);
    EXPECT_EQ(menusShown, 0);
}

TEST_F(ListingPaneTest, ViewInMemoryHighlightsTheItem)
{
    Load(PROGRAM);
    frame->Notebook2->SetSelection(0);  // the registers in front: the command brings the memory
    struct Case {
        const char* source;
        const char* box;
        std::vector<int> row0, row1;
    } cases[] = {
        {"ONE", "00001000", Range(6, 6), {}},
        {"LONG", "00001000", Range(14, 15), Range(0, 1)},
        {"        DS.B", "00001000", Range(7, 13), {}},
    };
    for (const Case& c : cases) {
        RightClick(LineOf(c.source), Frame::idSimListMenMem);
        EXPECT_EQ(Text(frame->TextCtrlMem), c.box) << c.source;
        EXPECT_EQ(Highlighted(0), c.row0) << c.source;
        EXPECT_EQ(Highlighted(1), c.row1) << c.source;
        EXPECT_EQ(frame->Notebook2->GetCurrentPage(), frame->Panel6);
    }
    // MSG: 0x1012 up to the DCB.B at 0x1027 (21 bytes) over two rows.
    RightClick(LineOf("MSG"), Frame::idSimListMenMem);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00001010");
    EXPECT_EQ(Highlighted(0), Range(2, 15));
    EXPECT_EQ(Highlighted(1), Range(0, 6));
    // The next rewrite drops the highlight.
    frame->RefreshMem(frame->MemDumpRows());
    EXPECT_EQ(Highlighted(0), std::vector<int>());
}

TEST_F(ListingPaneTest, AddAsWatchAndBoth)
{
    Load(PROGRAM);
    RightClick(LineOf("MSG"), Frame::idSimListMenWatch);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 1u);
    wxWindow* row = frame->WatchFlexGrid->GetItem(static_cast<size_t>(0))->GetWindow();
    EXPECT_EQ(ToCore(dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL26"))->GetValue()), "MSG");
    EXPECT_EQ(dynamic_cast<wxChoice*>(row->FindWindow("ID_CHOICE4"))->GetSelection(), watchformat::STRING_FORMAT);
    EXPECT_EQ(ToCore(dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL25"))->GetValue()), "00001012");
    EXPECT_EQ(ToCore(dynamic_cast<wxStaticText*>(row->FindWindow("ID_STATICTEXT46"))->GetLabelText()),
              "\"Hello, world\",CR,LF");
    EXPECT_EQ(frame->Notebook4->GetCurrentPage(), frame->PanCPUWatch);
    // A line without a label: "New Watch", selected and focused, no format.
    RightClick(LineOf("        DS.B"), Frame::idSimListMenBoth);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 2u);
    row = frame->WatchFlexGrid->GetItem(static_cast<size_t>(1))->GetWindow();
    wxTextCtrl* name = dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL26"));
    EXPECT_EQ(ToCore(name->GetValue()), "New Watch");
    EXPECT_TRUE(name->HasFocus());
    EXPECT_EQ(dynamic_cast<wxChoice*>(row->FindWindow("ID_CHOICE4"))->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00001000");
    EXPECT_EQ(Highlighted(0), Range(7, 13));
}

TEST_F(ListingPaneTest, DoubleClickSetsTheProgramCounter)
{
    Load(PROGRAM);
    // A double click on NEXT's line, then Trace runs MOVE.B #1,D1 from there.
    const int line = LineOf("NEXT");
    frame->ListBox1->EnsureVisible(line);
    PumpEvents(100);
    wxListBox* list = frame->ListBox1;
    for (int y = 0; y < list->GetClientSize().y; ++y)
        if (list->HitTest(wxPoint(20, y)) == line) {
            sim.MouseMove(list->ClientToScreen(wxPoint(20, y + 3)));
            break;
        }
    PumpEvents(60);
    sim.MouseDblClick();
    PumpEvents(200);
    EXPECT_EQ(Text(frame->TextCtrlPC), "0000102A");
    Trace();
    EXPECT_EQ(D[1] & 0xFF, 1u);
    EXPECT_EQ(PC, 0x102Eu);
}
