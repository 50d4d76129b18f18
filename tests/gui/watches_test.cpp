// The watches pane with real clicks and keys: New Watch, formats, closing a
// row by its own button, Clear All, values following memory edits and Traces.
#include "SimPaneTest.h"

#include <wx/scrolwin.h>

#include "WatchFormat.h"

namespace {

// Drives the watches pane with clicks and typed keys mixed with direct calls to the frame, and
// reads the results back from each row's child controls, found by window name. Rows come from the
// New Watch button or from AddNewWatch. Their values follow RefreshWatches, a format choice,
// typing in the address box or an edit of the memory dump. The pane is enlarged and brought to the
// front before a test body runs, so that clicks land on visible controls. The last test stays
// outside the fixture and builds two frames in turn.
class WatchesTest : public SimPaneTest {
protected:
    void SetUp() override
    {
        SimPaneTest::SetUp();
        // Pane 3 tall enough to show a few rows.
        frame->WinMgr.GetPane(frame->Notebook4).MinSize(300, 260);
        // MinSize only records the wish in the pane's settings; Update lays the frame out again,
        // so the rows have their final positions before a click is aimed at them.
        frame->WinMgr.Update();
        ShowPage(frame->PanCPUWatch);
    }
    // The row panels in the rows area, in order.
    std::vector<wxWindow*> Rows()
    {
        std::vector<wxWindow*> rows;
        // Goes through the sizer, so the order is that of the layout. An item that holds no window
        // would give null here.
        for (wxSizerItem* item : frame->WatchFlexGrid->GetChildren())
            rows.push_back(item->GetWindow());
        return rows;
    }
    template <typename T>
    static T* Child(wxWindow* row, const char* name)
    {
        // The search covers only what lies inside this row, so a name used in several rows finds
        // this row's own control. The result is null when the name is not found or the control is
        // of another type.
        return dynamic_cast<T*>(row->FindWindow(name));
    }
    static std::string Value(wxWindow* row)
    {
        // GetLabelText removes the mnemonic markers, so a value with an ampersand compares as the
        // user sees it.
        return ToCore(Child<wxStaticText>(row, "ID_STATICTEXT46")->GetLabelText());
    }
    void Click(wxWindow* w)
    {
        ClickAt(w, wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2));
        PumpEvents(500);  // no double click with the next one
    }
    // Selecting a format from code sends no choice event, so the refresh at the end is what brings
    // the value in line with both format and address. The format is an index into the choice list.
    wxWindow* NewRow(const char* address, int format)
    {
        const WATCH_GUI w = frame->AddNewWatch();
        w.WatchType->SetSelection(format);
        w.TextWatch->SetValue(address);
        frame->RefreshWatches();
        return w.WatchPane;
    }
};

}  // namespace

TEST_F(WatchesTest, NewWatchStartsWithoutAFormat)
{
    Click(frame->NewWatchBut);
    ASSERT_EQ(Rows().size(), 1u);
    wxWindow* row = Rows()[0];
    wxTextCtrl* name = Child<wxTextCtrl>(row, "ID_TEXTCTRL26");
    EXPECT_EQ(ToCore(Child<wxTextCtrl>(row, "ID_TEXTCTRL25")->GetValue()), "00000000");
    EXPECT_EQ(ToCore(name->GetValue()), "New Watch");
    long from = 0, to = 0;
    // "New Watch" has nine characters, so a selection from 0 to 9 covers the whole name and, with
    // the focus there, the first typed key replaces it.
    name->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 9);
    EXPECT_TRUE(name->HasFocus());
    EXPECT_EQ(Value(row), watchformat::NO_FORMAT);
    // Each control at least at its best size, the value beside the address.
    wxChoice* type = Child<wxChoice>(row, "ID_CHOICE4");
    EXPECT_GE(type->GetSize().x, type->GetBestSize().x);
    EXPECT_EQ(type->GetCount(), 17u);
    EXPECT_LT(Child<wxTextCtrl>(row, "ID_TEXTCTRL25")->GetRect().GetRight(),
              Child<wxStaticText>(row, "ID_STATICTEXT46")->GetRect().GetLeft());
}

TEST_F(WatchesTest, AddressTypedAndMemoryEditedRefreshTheValue)
{
    memory[0x1230] = 0x41;
    const WATCH_GUI w = frame->AddNewWatch();
    w.WatchType->SetSelection(2);  // 8-bit hex
    // SetSelection sends no event, so the event of a user's choice is built by hand. The value has
    // to appear through the handler alone, without a call to RefreshWatches.
    wxCommandEvent chosen(wxEVT_CHOICE, w.WatchType->GetId());
    chosen.SetEventObject(w.WatchType);
    w.WatchType->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(Value(w.WatchPane), "$00");
    PumpEvents(200);
    // Typed with the register editor: digits 4 to 6 of 00000000.
    wxTextCtrl* box = w.TextWatch;
    const int y = box->GetClientSize().y / 2;
    // Tries the pixels from left to right until one lies on column 4, so the click does not depend
    // on the font's width. Overwriting three digits from there turns 00000000 into 00001230.
    for (int x = 0; x < box->GetClientSize().x; ++x) {
        long col = -1, row = -1;
        if (box->HitTest(wxPoint(x, y), &col, &row) == wxTE_HT_ON_TEXT && col == 4) {
            ClickAt(box, wxPoint(x + 2, y));
            break;
        }
    }
    Type("123");
    EXPECT_EQ(ToCore(box->GetValue()), "00001230");
    EXPECT_EQ(Value(w.WatchPane), "$41");
    // A byte typed into the memory dump shows at once.
    ShowPage(frame->Panel6);
    frame->TextCtrlMem->SetValue("00001220");
    PumpEvents(100);  // the new text laid out
    // A dump row takes 75 characters, the first 10 for its address. Position 75 + 10 is therefore
    // the first byte of the second row, 0x1220 + 16 = 0x1230, the byte being watched.
    const wxPoint at = frame->TextCtrl23->PositionToCoords(75 + 10);
    ClickAt(frame->TextCtrl23, at + wxPoint(3, frame->TextCtrl23->GetCharHeight() / 2));
    Type("7e");
    EXPECT_EQ(memory[0x1230], 0x7E);
    EXPECT_EQ(Value(w.WatchPane), "$7E");
    // Bytes above 0x7F and "&" show as themselves.
    memory[0x1230] = '&';
    memory[0x1231] = 0xE9;
    w.WatchType->SetSelection(watchformat::STRING_FORMAT);
    frame->RefreshWatches();
    EXPECT_EQ(ToCore(w.StaticWatchVal->GetLabelText()), "\"&\xE9\"");
    // The stored label has the ampersand doubled, because a single one would be taken as a
    // mnemonic marker and not be drawn.
    EXPECT_EQ(ToCore(w.StaticWatchVal->GetLabel()), "\"&&\xE9\"");
}

TEST_F(WatchesTest, ClosingTheMiddleRowKeepsTheOthers)
{
    memory[0x10] = 1;
    memory[0x20] = 2;
    memory[0x30] = 3;
    wxWindow* first = NewRow("00000010", 0);
    wxWindow* middle = NewRow("00000020", 0);
    wxWindow* last = NewRow("00000030", 0);
    PumpEvents(200);
    Click(Child<wxButton>(middle, "ID_BUTTON29"));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0], first);
    EXPECT_EQ(Rows()[1], last);
    // New numbers after the closing show that each remaining row still reads its own address; the
    // old values could have been left over on the labels.
    memory[0x10] = 11;
    memory[0x30] = 33;
    frame->RefreshWatches();
    EXPECT_EQ(Value(first), "11");
    EXPECT_EQ(Value(last), "33");
    EXPECT_EQ(frame->Panel26->GetChildren().size(), 2u) << "the closed row is destroyed";
}

TEST_F(WatchesTest, ClearAll)
{
    Click(frame->ClearAllWatchBut);  // no rows: nothing happens
    EXPECT_TRUE(Rows().empty());
    for (int n = 0; n < 3; ++n)
        NewRow("00000000", 0);
    ASSERT_EQ(Rows().size(), 3u);
    Click(frame->ClearAllWatchBut);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(frame->Panel26->GetChildren().empty());
    // A refresh with no rows must not reach the destroyed controls, and the next row has to start
    // the list at one again.
    frame->RefreshWatches();
    NewRow("00000000", 0);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(WatchesTest, ManyRowsScroll)
{
    for (int n = 0; n < 12; ++n)
        NewRow("00000000", 0);
    PumpEvents(200);
    wxScrolled<wxPanel>* area = dynamic_cast<wxScrolled<wxPanel>*>(frame->Panel26);
    ASSERT_TRUE(area);
    // A virtual height above the client height leaves something to scroll. The area itself must
    // still end inside the pane and not grow with its rows.
    EXPECT_GT(area->GetVirtualSize().y, area->GetClientSize().y);
    EXPECT_LE(frame->Panel26->GetRect().GetBottom(), frame->PanCPUWatch->GetClientSize().y);
}

// A closed frame is deleted only when pending objects are cleared in idle processing, so
// ProcessIdle has to run before the second frame is built. Otherwise both frames would exist at
// once.
TEST(WatchesLife, ASecondFrameStartsWithoutRows)
{
    Frame* one = new Frame(nullptr, -1);
    one->AddNewWatch();
    one->AddNewWatch();
    one->Close(true);
    wxTheApp->ProcessIdle();
    Frame* two = new Frame(nullptr, -1);
    EXPECT_TRUE(two->WatchFlexGrid->GetChildren().empty());
    two->RefreshWatches();  // touches no control of the first frame
    two->Close(true);
    wxTheApp->ProcessIdle();
}
