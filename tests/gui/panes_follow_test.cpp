// The memory, stack and hardware panes after a real load and Trace: the
// screen update rewrites them from the core; and a hardware address typed with
// the register boxes' editor moves the LEDs to another byte.
#include "SimPaneTest.h"


TEST_F(LoadedTest, TraceRewritesStackMemoryAndDevices)
{
    Load("        ORG     $1000\n"
         "START   MOVE.L  #$12345678,-(SP)\n"
         "        MOVE.B  #$81,$E00010\n"
         "        MOVE.B  #9,D0\n"
         "        TRAP    #15\n"
         "        END     START\n");
    // The load shows memory from 00000FD0 and the stack at the reset's pointer.
    EXPECT_EQ(Text(frame->TextCtrlMem), "00000FD0");
    EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 10), "00000FD0: ");
    EXPECT_EQ(Text(frame->TextCtrl2).substr(0, 22), "00FFFFFC: FF FF FF FF\n");
    EXPECT_EQ(Text(frame->TextCtrl2).substr(22, 22), "01000000: xx xx xx xx\n");
    const WATCH_GUI watch = frame->AddNewWatch();
    watch.WatchType->SetSelection(13);  // 32-bit hex
    watch.TextWatch->SetValue("00FFFFFC");
    EXPECT_EQ(ToCore(watch.StaticWatchVal->GetLabelText()), "$FFFFFFFF");
    Trace();
    EXPECT_EQ(ToCore(watch.StaticWatchVal->GetLabelText()), "$12345678");
    EXPECT_EQ(Text(frame->TextCtrl2).substr(22, 22), "00FFFFFC: 12 34 56 78\n");
    wxTextAttr attr;
    frame->TextCtrl2->GetStyle(22 + 10, attr);
    EXPECT_EQ(attr.GetBackgroundColour(), wxColour(255, 255, 153));
    Trace();
    EXPECT_EQ(memory[0xE00010], 0x81);
    // The dump was rewritten from memory by the screen update.
    memory[0xFD0] = 0x5A;
    Trace();
    EXPECT_EQ(Text(frame->TextCtrl23).substr(10, 2), "5A");
}

TEST_F(LoadedTest, HardwareAddressTypedWithTheRegisterEditor)
{
    Load("        ORG     $1000\n"
         "START   MOVE.B  #9,D0\n"
         "        TRAP    #15\n"
         "        END     START\n");
    memory[0xE00010] = 0x00;
    memory[0xE00020] = 0x81;
    // Pane 2 made wide enough for the address boxes, as a user drags its edge.
    frame->WinMgr.GetPane(frame->Notebook3).MinSize(460, 100);
    frame->WinMgr.Update();
    wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(frame->Panel9->GetParent());
    book->SetSelection(static_cast<size_t>(book->FindPage(frame->Panel9)));
    PumpEvents(200);
    wxTextCtrl* box = frame->TextCtrlLIGHT;
    wxUIActionSimulator sim;
    // A click on digit 6 of "00E00010", then "2": an overwrite, never an insertion.
    const int y = box->GetClientSize().y / 2;
    for (int x = 0; x < box->GetClientSize().x; ++x) {
        long col = -1, row = -1;
        if (box->HitTest(wxPoint(x, y), &col, &row) == wxTE_HT_ON_TEXT && col == 6) {
            sim.MouseMove(box->ClientToScreen(wxPoint(x + 2, y)));
            break;
        }
    }
    PumpEvents(60);
    sim.MouseClick();
    PumpEvents(100);
    sim.Text("2");
    PumpEvents(150);
    EXPECT_EQ(Text(box), "00E00020");
    frame->RefreshMem(frame->MemDumpRows());
    PumpEvents(200);
    const wxPoint led0 = frame->Panel11->ClientToScreen(wxPoint(17, 13));
    const std::vector<uint32_t> p = GrabScreen(led0.x, led0.y, 1, 1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], 0xFF0000u) << "LED 7 shows bit 7 of the byte at 00E00020";
}
