// The listing pane's data items as the user meets them: "Veiw in Memory"
// marks the item's own bytes, "Add as Watch" picks "string" only for a quote
// in the operand, the menu is offered after a warning line, and Small Listing
// leaves the warning lines whole and the items their own bytes.
#include "ListingPaneTest.h"

#include "WatchFormat.h"

namespace {

// VAL at 0x1006, then a gap up to the ORG at 0x1040; a warning on line 2.
const char* const PROGRAM =
    "        ORG     $1000\n"
    "START   MOVE.L  #$123456789,D0\n"
    "VAL     DC.W    $1234\n"
    "        ORG     $1040\n"
    "TAB     DC.B    1,2,3\n"
    "CNT     DC.L    1234 ; the user's count\n"
    "MSG     DC.B    'it''s',0 ; the text\n"
    "        END     START\n";

using listingpane::menusShown;
using listingpane::Range;

wxWindow* WatchRow(Frame* frame, size_t i)
{
    return frame->WatchFlexGrid->GetItem(i)->GetWindow();
}

}  // namespace

TEST_F(ListingPaneTest, ViewInMemoryMarksOnlyTheLinesOwnBytes)
{
    Load(PROGRAM);
    RightClick(LineOf("VAL"), Frame::idSimListMenMem);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00001000");
    EXPECT_EQ(Highlighted(0), Range(6, 7)) << "the word's two bytes";
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(Highlighted(row), std::vector<int>()) << "nothing of the gap before the ORG, row " << row;

    RightClick(LineOf("TAB"), Frame::idSimListMenMem);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00001040");
    EXPECT_EQ(Highlighted(0), Range(0, 2));
}

TEST_F(ListingPaneTest, AQuoteInACommentMakesNoStringWatch)
{
    Load(PROGRAM);
    RightClick(LineOf("CNT"), Frame::idSimListMenWatch);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 1u);
    wxWindow* row = WatchRow(frame, 0);
    EXPECT_EQ(ToCore(dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL26"))->GetValue()), "CNT");
    EXPECT_EQ(dynamic_cast<wxChoice*>(row->FindWindow("ID_CHOICE4"))->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(ToCore(dynamic_cast<wxStaticText*>(row->FindWindow("ID_STATICTEXT46"))->GetLabelText()),
              watchformat::NO_FORMAT);

    // A quote in the operand still makes a string watch.
    RightClick(LineOf("MSG"), Frame::idSimListMenWatch);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 2u);
    row = WatchRow(frame, 1);
    EXPECT_EQ(dynamic_cast<wxChoice*>(row->FindWindow("ID_CHOICE4"))->GetSelection(), watchformat::STRING_FORMAT);
    EXPECT_EQ(ToCore(dynamic_cast<wxStaticText*>(row->FindWindow("ID_STATICTEXT46"))->GetLabelText()),
              "\"it's\"");
}

TEST_F(ListingPaneTest, DataLinesAfterAWarningOfferTheMenu)
{
    Load(PROGRAM);
    for (const char* source : {"VAL", "TAB", "CNT", "MSG"}) {
        menusShown = 0;
        RightClick(LineOf(source), wxID_NONE);
        EXPECT_EQ(menusShown, 1) << source;
    }
}

TEST_F(ListingPaneTest, SmallListingKeepsTheWarningLinesWhole)
{
    Load(PROGRAM);
    const std::string warning = "Line 2 WARNING: Numeric constant exceeds 32 bits";
    auto item = [&](unsigned i) { return ToCore(frame->ListBox1->GetString(i)); };
    ASSERT_EQ(item(1), warning);
    const std::string val = item(3);
    ASSERT_EQ(val.substr(40), "VAL     DC.W    $1234");
    // Options > Small Listing by its key, as the user gives it.
    frame->ListBox1->SetFocus();
    PumpEvents(50);
    sim.Char('S', wxMOD_CONTROL | wxMOD_SHIFT);
    PumpEvents(150);
    ASSERT_TRUE(frame->MenuItem20->IsChecked());
    EXPECT_EQ(item(1), warning);
    EXPECT_EQ(item(3), "00001006     3  VAL     DC.W    $1234") << "the code lines lose their code column";

    sim.Char('S', wxMOD_CONTROL | wxMOD_SHIFT);
    PumpEvents(150);
    ASSERT_FALSE(frame->MenuItem20->IsChecked());
    EXPECT_EQ(item(1), warning);
    EXPECT_EQ(item(3), val);
}

TEST_F(ListingPaneTest, AddAsWatchReadsTheSmallListingToo)
{
    Load(PROGRAM);
    frame->MenuItem20->Check(true);
    wxCommandEvent command(wxEVT_MENU, Frame::idMenuOptionsSL);
    frame->ProcessWindowEvent(command);
    const int cnt = 6, msg = 7;  // the items of CNT and MSG
    ASSERT_EQ(ToCore(frame->ListBox1->GetString(msg)).substr(16, 3), "MSG");
    RightClick(cnt, Frame::idSimListMenWatch);
    RightClick(msg, Frame::idSimListMenWatch);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 2u);
    const char* const names[] = {"CNT", "MSG"};
    const int formats[] = {wxNOT_FOUND, watchformat::STRING_FORMAT};
    for (size_t i = 0; i < 2; ++i) {
        wxWindow* row = WatchRow(frame, i);
        EXPECT_EQ(ToCore(dynamic_cast<wxTextCtrl*>(row->FindWindow("ID_TEXTCTRL26"))->GetValue()), names[i]);
        EXPECT_EQ(dynamic_cast<wxChoice*>(row->FindWindow("ID_CHOICE4"))->GetSelection(), formats[i]) << names[i];
    }
}

TEST_F(ListingPaneTest, SmallListingMarksOnlyTheLinesOwnBytesToo)
{
    Load(PROGRAM);
    const int val = LineOf("VAL"), tab = LineOf("TAB");
    // VAL's bytes, and nothing of the gap before the ORG.
    auto expectValMarks = [&](int last, const char* when) {
        RightClick(val, Frame::idSimListMenMem);
        EXPECT_EQ(Text(frame->TextCtrlMem), "00001000") << when;
        EXPECT_EQ(Highlighted(0), Range(6, last)) << when;
        for (int row = 1; row < 4; ++row)
            EXPECT_EQ(Highlighted(row), std::vector<int>()) << when << ", row " << row;
    };
    auto toggleSmallListing = [&] {
        frame->ListBox1->SetFocus();
        PumpEvents(50);
        sim.Char('S', wxMOD_CONTROL | wxMOD_SHIFT);
        PumpEvents(150);
    };

    toggleSmallListing();
    ASSERT_TRUE(frame->MenuItem20->IsChecked());
    ASSERT_EQ(ToCore(frame->ListBox1->GetString(static_cast<unsigned>(val))), "00001006     3  VAL     DC.W    $1234");
    expectValMarks(7, "small");
    RightClick(tab, Frame::idSimListMenMem);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00001040");
    EXPECT_EQ(Highlighted(0), Range(0, 2)) << "TAB's three bytes, not the four up to CNT";

    toggleSmallListing();
    ASSERT_FALSE(frame->MenuItem20->IsChecked());
    expectValMarks(7, "full again");
    toggleSmallListing();
    ASSERT_TRUE(frame->MenuItem20->IsChecked());
    expectValMarks(7, "small again");

    // Reload of a changed program while the listing is small: VAL is a long now.
    std::string changed = PROGRAM;
    changed.replace(changed.find("DC.W    $1234"), 13, "DC.L    $12345678");
    writeWholeFile(folder / "prog.X68", changed);
    ASSERT_EQ(assemblePath(folder / "prog.X68").errors, 0);
    wxCommandEvent reload(wxEVT_MENU, Frame::idToolbarReload);
    frame->ProcessWindowEvent(reload);
    PumpEvents(100);
    ASSERT_EQ(ToCore(frame->ListBox1->GetString(static_cast<unsigned>(val))),
              "00001006     3  VAL     DC.L    $12345678");
    expectValMarks(9, "reloaded small");
}
