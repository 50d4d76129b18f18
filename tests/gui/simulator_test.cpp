// The simulator page at work: loading the current page's program, the page
// switch and its tool sets, Trace, Run, Run To Cursor, Pause, Step Over, Auto
// Trace, Reload and Rewind, with the Sim Action list, the listing selection
// and the register boxes following the core.
#include "SimulatorTest.h"

namespace {

// The tests write this program's addresses out as literals: NOP at 1000 and 1002, the six-byte
// MOVE.L at 1004, MOVE.B at 100A and TRAP at 100E. Adding, removing or resizing an instruction
// shifts them all. Task 9 in D0 makes the TRAP end the simulation, so a run of this program
// finishes by itself.
const char* const kNops =
    "        ORG     $1000\n"
    "START:  NOP\n"
    "        NOP\n"
    "        MOVE.L  #$12345678,D3\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

// This program never halts, so a test that runs it has to end the run itself. D0 counts the
// passes, which gives a measure of how far the core got. Its first byte is 0x70 where the other
// program has 0x4E, so memory[0x1000] tells which of the two is loaded.
const char* const kLoop =
    "        ORG     $1000\n"
    "START:  MOVEQ   #0,D0\n"
    "LOOP:   ADDQ.L  #1,D0\n"
    "        BRA     LOOP\n"
    "        END     START\n";

}  // namespace

TEST_F(SimulatorTest, EnteringLoadsTheProgramAndShowsTheSimulatorTools)
{
    Program(kNops);
    EnterSimulator();
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(FramePeer::CurrentTab(*frame), 1);
    EXPECT_TRUE(FramePeer::SimInit(*frame));
    ASSERT_NE(memory, nullptr);
    // NOP is the word 4E71, and the 68000 stores the high byte at the lower address.
    EXPECT_EQ(memory[0x1000], 0x4E);
    EXPECT_EQ(memory[0x1001], 0x71);
    EXPECT_EQ(memory[0x0FFF], 0xFF) << "bytes the file does not cover read 0xFF";
    EXPECT_EQ(StartAdr, 0x1000);
    // The listing, one item per line, and the load report as the one Sim Action item.
    ASSERT_EQ(frame->ListBox1->GetCount(), listing.size());
    // Comparing one line's text as well as the count shows that the items hold the listing itself
    // and in its order.
    EXPECT_EQ(ToCore(frame->ListBox1->GetString(3)), listing[3]);
    ASSERT_EQ(frame->ListBox3->GetCount(), 1u);
    EXPECT_NE(frame->ListBox3->GetString(0).Find(".S68 file read successful"), wxNOT_FOUND)
        << frame->ListBox3->GetString(0);
    // The reset registers.
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), "00000000");
    EXPECT_EQ(frame->TextCtrlUS->GetValue(), "00FF0000");
    // The reset leaves the supervisor bit set (bit 13 of SR, the third digit from the left), so A7
    // shows the same value as SS and not the one in US.
    EXPECT_EQ(frame->TextCtrlA7->GetValue(), "01000000");
    EXPECT_EQ(frame->TextCtrlSS->GetValue(), "01000000");
    EXPECT_EQ(frame->TextCtrlSR->GetValue(), "0010000000000000");
    // The cycle count is right-aligned in 20 columns: 19 blanks and one digit here, 16 blanks for
    // a count of four digits.
    EXPECT_EQ(frame->StaticText21->GetLabel(), wxString(' ', 19) + "0");
    // The memory view opens 0x30 bytes below the start address: 0x1000 - 0x30 = 0xFD0.
    EXPECT_EQ(frame->TextCtrlMem->GetValue(), "00000FD0");
    EXPECT_EQ(frame->ListBox1->GetSelection(), LineOf("00001000"));
    // The toolbar: the common tools, then the simulator set, once each.
    const long simulatorSet[] = {Frame::idToolbarRun,   Frame::idToolbarToCursor, Frame::idToolbarAutoTrace,
                                 Frame::idToolbarStepOver, Frame::idToolbarTrace, Frame::idToolbarPause,
                                 Frame::idToolbarReload, Frame::idToolbarRewind};
    // Going back and forth three times shows that a switch takes the other page's tools out before
    // it adds its own. Five tools are common, so the bar has 5 + 8 = 13 on this page and 5 + 9 =
    // 14 on the editor page; a set added twice would raise the count.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(frame->ToolBar1->GetToolsCount(), 13u);
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(frame->ToolBar1->GetToolByPos(5 + i)->GetId(), simulatorSet[i]) << i;
        // SetSelection sends the page-change events, as a user's click does, so the frame's own
        // switching code runs here. ChangeSelection would skip it.
        frame->Notebook1->SetSelection(0);
        EXPECT_EQ(FramePeer::CurrentTab(*frame), 0);
        ASSERT_EQ(frame->ToolBar1->GetToolsCount(), 14u);
        EXPECT_EQ(frame->ToolBar1->GetToolByPos(5)->GetId(), Frame::idToolbarFind);
        EXPECT_EQ(frame->ToolBar1->GetToolByPos(13)->GetId(), Frame::idToolbarAssemble);
        frame->Notebook1->SetSelection(1);
    }
    EXPECT_TRUE(simtest::boxes.empty());
}

TEST_F(SimulatorTest, TraceStepsOneInstructionAndReportsIt)
{
    Program(kNops);
    EnterSimulator();
    Tool(Frame::idToolbarTrace);
    ASSERT_EQ(frame->ListBox3->GetCount(), 2u);
    // The item names the instruction that was executed, at 1000, while the PC box and the listing
    // selection already show the next one, at 1002.
    EXPECT_NE(LastAction().Find("PC=00001000  Code=4E71"), wxNOT_FOUND) << LastAction();
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001002");
    EXPECT_EQ(frame->ListBox1->GetSelection(), LineOf("00001002"));
    EXPECT_EQ(frame->ListBox3->GetSelection(), wxNOT_FOUND) << "the newest item is shown, not selected";
    Tool(Frame::idToolbarTrace);
    // The second Trace runs the NOP at 1002 and this one the MOVE.L at 1004, whose six bytes put
    // PC at 100A.
    Tool(Frame::idToolbarTrace);
    EXPECT_EQ(frame->TextCtrlD3->GetValue(), "12345678");
    EXPECT_EQ(frame->ListBox1->GetSelection(), LineOf("0000100A"));
    EXPECT_NE(frame->StaticText21->GetLabel().Trim(false), "0") << "cycles counted";
    // An edited box reaches the core at the next step.
    frame->TextCtrlD5->SetValue("0000ABCD");
    // This step runs MOVE.B #9,D0, which leaves D5 alone, so the value found in D[5] can have come
    // from nowhere but the edited box.
    Tool(Frame::idToolbarTrace);
    EXPECT_EQ(D[5], 0xABCDu);
    Tool(Frame::idToolbarTrace);  // TRAP #15 task 9 halts
    EXPECT_NE(LastAction().Find("Simulation Halted via Trap #9"), wxNOT_FOUND) << LastAction();
    EXPECT_TRUE(halt);
    const unsigned items = frame->ListBox3->GetCount();
    Tool(Frame::idToolbarTrace);
    EXPECT_EQ(frame->ListBox3->GetCount(), items) << "Trace after a halt does nothing";
    // Rewind: registers reset, PC at the start, memory and the list kept.
    Tool(Frame::idToolbarRewind);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->TextCtrlD3->GetValue(), "00000000");
    EXPECT_EQ(frame->ListBox3->GetCount(), items);
    // With the halt flag cleared, the tools work again; while it was set, Trace did nothing.
    EXPECT_FALSE(halt);
    EXPECT_EQ(frame->ListBox1->GetSelection(), LineOf("00001000"));
}

TEST_F(SimulatorTest, RunEndsAtTheHaltAndASecondRunDoesNothing)
{
    Program(kNops);
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    EXPECT_TRUE(running);
    // The second Run comes while the first is still going. Were it to start a run of its own, the
    // list would end up with more than the load report and one item.
    Tool(Frame::idToolbarRun);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    ASSERT_EQ(frame->ListBox3->GetCount(), 2u) << "one item for the run";
    EXPECT_NE(LastAction().Find("Simulation Halted via Trap #9"), wxNOT_FOUND) << LastAction();
    EXPECT_EQ(frame->TextCtrlD3->GetValue(), "12345678");
    // The timer drives the run, so it has to stop together with the `running` flag.
    EXPECT_FALSE(FramePeer::RunTimer(*frame).IsRunning());
}

TEST_F(SimulatorTest, RewindEndsAnEndlessRunWithinATenthOfASecond)
{
    Program(kLoop);
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    PumpEvents(100);
    ASSERT_TRUE(running);
    EXPECT_GT(D[0], 1000u) << "the loop runs";
    // The count is taken while the loop is still going. A rewind of a stopped program adds no
    // item, so the one extra item expected below belongs to the run that was cut short.
    const unsigned items = frame->ListBox3->GetCount();
    Tool(Frame::idToolbarRewind);
    EXPECT_LE(WaitForRunEnd(1000), 100);
    EXPECT_FALSE(running);
    EXPECT_EQ(frame->ListBox3->GetCount(), items + 1);
    // The reset has to come after the last instruction of the run; a tick that ran later would
    // move PC away from the start again.
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), "00000000");
}

TEST_F(SimulatorTest, RunToCursorStopsAtTheSelectedLine)
{
    Program(kNops);
    EnterSimulator();
    const int line = LineOf("00001004");
    // Run To Cursor takes its target from the selected listing line, so the selection is made
    // before the tool is used. From 1000 the two NOPs run, and the core stops before it executes
    // the MOVE.L at 1004.
    frame->ListBox1->SetSelection(line);
    Tool(Frame::idToolbarToCursor);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_EQ(PC, 0x1004u);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001004");
    EXPECT_EQ(frame->ListBox1->GetSelection(), line);
    // The stop came from the cursor and not from the TRAP further on.
    EXPECT_FALSE(halt);
}

TEST_F(SimulatorTest, PauseAndTraceEndAFreeRunWithoutTheBoxesOverwritingIt)
{
    Program(kLoop);
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    PumpEvents(50);
    const unsigned items = frame->ListBox3->GetCount();
    Tool(Frame::idToolbarPause);
    // No waiting here: Pause has ended the run by the time the tool returns, unlike a run left to
    // reach its halt.
    EXPECT_FALSE(running);
    EXPECT_FALSE(FramePeer::RunTimer(*frame).IsRunning());
    EXPECT_EQ(frame->ListBox3->GetCount(), items + 1);
    const uint32_t count = D[0];
    EXPECT_GT(count, 1000u);
    // The box shows eight hexadecimal digits with leading zeros, so a count of 5000 reads
    // 00001388.
    EXPECT_EQ(frame->TextCtrlD0->GetValue(), wxString(Convert(count, 16, 8, '0'))) << "panes refreshed";
    PumpEvents(30);
    EXPECT_EQ(D[0], count) << "nothing runs after the pause";

    Tool(Frame::idToolbarRun);
    PumpEvents(50);
    // A Trace on a stopped program first takes the boxes into the core. During a run the boxes are
    // stale, here still holding the values of the pause, and loading them would throw away what
    // the run has done since.
    Tool(Frame::idToolbarTrace);
    EXPECT_FALSE(running);
    EXPECT_GT(D[0], count) << "the run's registers are kept, not the boxes' values from before it";
}

TEST_F(SimulatorTest, StepOverRunsACallToItsReturn)
{
    Program("        ORG     $1000\n"
            "START:  BSR     SUB\n"
            "BACK1:  NOP\n"
            "        JSR     SUB\n"
            "BACK2:  NOP\n"
            "        MOVE.B  #9,D0\n"
            "        TRAP    #15\n"
            "SUB:    MOVEQ   #5,D1\n"
            "S1:     ADDQ.L  #1,D2\n"
            "        DBRA    D1,S1\n"
            "        RTS\n"
            "        END     START\n");
    // The addresses come from the listing because the length of BSR and JSR depends on the form
    // the assembler picks. The texts passed here have to match the source lines, blanks included.
    const uint32_t back1 = AddressOf("BACK1:  NOP"), jsr = AddressOf("        JSR     SUB"),
                   back2 = AddressOf("BACK2:  NOP");
    EnterSimulator();
    Tool(Frame::idToolbarStepOver);
    WaitForRunEnd(2000);
    EXPECT_EQ(PC, back1);
    // DBRA repeats until D1 passes zero, so D1 = 5 gives six passes and D2 rises by 6 for each
    // call, to 12 after the second.
    EXPECT_EQ(D[2], 6u) << "the subroutine ran";
    ASSERT_EQ(frame->ListBox3->GetCount(), 2u) << "one item for the step";
    EXPECT_NE(LastAction().Find("PC=00001000"), wxNOT_FOUND) << LastAction();
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), wxString(Convert(back1, 16, 8, '0')));
    Tool(Frame::idToolbarStepOver);  // NOP: one instruction, as Trace
    // On an instruction that is not a call there is nothing to run to, so the step is done when
    // the tool returns and needs no wait.
    EXPECT_EQ(PC, jsr);
    EXPECT_FALSE(running);
    Tool(Frame::idToolbarStepOver);  // JSR
    WaitForRunEnd(2000);
    EXPECT_EQ(PC, back2);
    EXPECT_EQ(D[2], 12u);
    EXPECT_FALSE(running);
    EXPECT_EQ(sstep, 0);
    // Trace still steps into the call.
    Tool(Frame::idToolbarRewind);
    // The contrast to Step Over: from the same BSR, Trace stops at the first instruction of the
    // subroutine.
    Tool(Frame::idToolbarTrace);
    EXPECT_EQ(PC, AddressOf("SUB:    MOVEQ   #5,D1"));
}

TEST_F(SimulatorTest, AutoTraceStepsSteadilyUntilPause)
{
    Program(kLoop);
    EnterSimulator();
    const unsigned before = frame->ListBox3->GetCount();
    Tool(Frame::idToolbarAutoTrace);
    PumpEvents(520);
    Tool(Frame::idToolbarPause);
    // Steps are counted by the items they add to the list. Between 4 and 8 in 520 ms means one
    // about every 65 to 130 ms; the wide band allows for timers that fire late on a busy machine.
    const unsigned steps = frame->ListBox3->GetCount() - before;
    EXPECT_GE(steps, 4u);
    EXPECT_LE(steps, 8u);
    EXPECT_FALSE(FramePeer::AutoTraceTimer(*frame).IsRunning());
    // The wait is longer than one step takes, so a timer still going after the pause would add an
    // item.
    PumpEvents(250);
    EXPECT_EQ(frame->ListBox3->GetCount() - before, steps);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), wxString(Convert(PC, 16, 8, '0')));
}

TEST_F(SimulatorTest, TraceWhileAReadIsPendingDoesNothing)
{
    Program(kNops);
    EnterSimulator();
    // The flag is set by hand to stand for a program that waits for input; the test program itself
    // reads nothing.
    frame->OutWindowData->WaitingText = true;
    Tool(Frame::idToolbarTrace);
    Tool(Frame::idToolbarStepOver);
    EXPECT_EQ(frame->ListBox3->GetCount(), 1u);
    EXPECT_EQ(PC, 0x1000u);
    // Leaving the page keeps the read waiting.
    frame->Notebook1->SetSelection(0);
    EXPECT_TRUE(frame->OutWindowData->WaitingText);
}

TEST_F(SimulatorTest, APrintingRunShowsItsTextAsItGoes)
{
    Program("        ORG     $1000\n"
            "START:  LEA     TEXT,A1\n"
            "        MOVE.B  #13,D0\n"
            "        TRAP    #15\n"
            "        BRA     START\n"
            "TEXT    DC.B    'Hello from a loop',0\n"
            "        END     START\n");
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    // OutStream holds text that has been printed but not yet drawn. Its largest size over the 400
    // ms is kept, because a program that prints without end would make it grow without limit if
    // drawing waited for the end of the run.
    size_t longest = 0;
    for (int i = 0; i < 40; ++i) {
        PumpEvents(10);
        longest = std::max(longest, OutStream.str().size());
    }
    ASSERT_TRUE(running);
    Tool(Frame::idToolbarPause);
    EXPECT_LT(longest, 256u * 1024) << "the console text is drawn while the run goes";
    // The buffer staying small does not prove that its text was drawn, so white pixels are counted
    // in the output image as well.
    int white = 0;
    for (uint32_t p : frame->OutWindowData->Image())
        white += p == OUT_WINDOW::White;
    EXPECT_GT(white, 100) << "text reached the output image";
}

TEST_F(SimulatorTest, AFailedAssemblyRefusesTheSwitch)
{
    Program(kNops);
    // The page now holds a source with an error, not yet assembled.
    writeWholeFile(path, "        ORG     $1000\nSTART:  BOGUS   D0\n        END     START\n");
    // The ^ mark stands for a text that is saved but not assembled, so the switch has to assemble
    // the page first. That fails on BOGUS, and the S-record file left by the earlier assembly must
    // not be loaded in its place.
    frame->FileNotebook->SetPageText(0, "prog.X68^");
    ClickTab(1);
    EXPECT_EQ(frame->Notebook1->GetSelection(), 0) << "the editor stays in front";
    EXPECT_EQ(FramePeer::CurrentTab(*frame), 0);
    EXPECT_FALSE(FramePeer::SimInit(*frame)) << "nothing was loaded";
    EXPECT_EQ(frame->ToolBar1->GetToolByPos(5)->GetId(), Frame::idToolbarFind);
}

TEST_F(SimulatorTest, AMissingSRecordFileLeavesNoProgram)
{
    Program(kNops);
    // The file goes after the assembly, and the page counts as assembled, so entering the
    // simulator goes straight to a load that finds nothing. The switch still takes place and the
    // failure is told in the Sim Action list.
    std::filesystem::remove(folder / "prog.S68");
    EnterSimulator();
    EXPECT_EQ(frame->Notebook1->GetSelection(), 1);
    ASSERT_EQ(frame->ListBox3->GetCount(), 1u);
    EXPECT_NE(frame->ListBox3->GetString(0).Find("Error: cannot open file"), wxNOT_FOUND)
        << frame->ListBox3->GetString(0);
    EXPECT_EQ(frame->ListBox1->GetCount(), 0u) << "no listing of a program that is not loaded";
    EXPECT_EQ(memory[0x1000], 0xFF);

    // A later load into the same block: the new program, the old bytes gone.
    unsigned char* const block = memory;
    // Neither program reaches 0x2000, so this byte can return to 0xFF only if the load fills the
    // whole block again before it reads the new program.
    memory[0x2000] = 0x12;
    Program(kLoop);
    Tool(Frame::idToolbarReload);
    EXPECT_EQ(memory, block);
    EXPECT_EQ(memory[0x1000], 0x70) << "MOVEQ";
    EXPECT_EQ(memory[0x2000], 0xFF);
    EXPECT_EQ(frame->ListBox1->GetCount(), listing.size());
}

TEST_F(SimulatorTest, WithoutAPageOrMemoryEveryToolIsHarmless)
{
    frame->FileNotebook->DeletePage(0);
    // The paths and names are kept apart from the notebook pages, so both lists are emptied along
    // with the page to leave the frame with no file at all.
    FramePeer::OpenFilepath(*frame).clear();
    FramePeer::OpenFilename(*frame).clear();
    EnterSimulator();
    EXPECT_EQ(frame->Notebook1->GetSelection(), 1);
    ASSERT_EQ(simtest::boxes.size(), 1u);
    EXPECT_EQ(simtest::boxes[0].text, "Dynamic Cast Failure in OnSave()");
    EXPECT_EQ(simtest::boxes[0].caption, "Error");
    EXPECT_FALSE(FramePeer::SimInit(*frame));
    for (long id : {Frame::idToolbarTrace, Frame::idToolbarRun, Frame::idToolbarToCursor, Frame::idToolbarStepOver,
                    Frame::idToolbarAutoTrace, Frame::idToolbarPause, Frame::idToolbarRewind})
        Tool(id);
    PumpEvents(50);
    EXPECT_FALSE(running);
    // None of the tools above makes the memory block; they have to return before they touch it.
    EXPECT_EQ(memory, nullptr);
    frame->UPDATE_SCRN();
    // Reload makes the block but has nothing to load.
    Tool(Frame::idToolbarReload);
    EXPECT_TRUE(FramePeer::SimInit(*frame));
    ASSERT_EQ(frame->ListBox3->GetCount(), 1u);
    EXPECT_NE(frame->ListBox3->GetString(0).Find("No program loaded"), wxNOT_FOUND);
}

TEST_F(SimulatorTest, AFailedAllocationIsACriticalErrorThatCloses)
{
    Program(kNops);
    // The replacement has to be in place before the simulator page is entered, since the first
    // entry is what allocates the block.
    AllocSimMemory = simtest::NoMemory;
    EnterSimulator();
    ASSERT_EQ(simtest::boxes.size(), 1u);
    EXPECT_EQ(simtest::boxes[0].text, "Simulator could not be initialized\nProgram will now terminate");
    EXPECT_EQ(simtest::boxes[0].caption, "Critical Error");
    // wxWidgets does not delete a closed frame at once but puts it on a list that idle processing
    // empties. Without this call the frame would still be alive at the next check.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(alive) << "the frame closed";
    EXPECT_EQ(MainApp, nullptr);
}

TEST_F(SimulatorTest, ClosingDuringARunLeavesNoTick)
{
    Program(kLoop);
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    PumpEvents(30);
    ASSERT_TRUE(running);
    frame->Close(true);
    // The block is released during Close, while the frame object may still exist. A timer tick
    // after this point would run the core on a null pointer, so the timer has to be stopped first.
    EXPECT_EQ(memory, nullptr);
    EXPECT_EQ(MainApp, nullptr);
    // Events recorded before the close include the run's own ticks, so the count starts from here.
    const size_t before = probe::frameEvents.size();
    PumpEvents(50);
    EXPECT_FALSE(alive);
    EXPECT_EQ(std::count(probe::frameEvents.begin() + before, probe::frameEvents.end(), wxEVT_TIMER), 0)
        << "no tick after the close";
    EXPECT_FALSE(running);
}

TEST_F(SimulatorTest, RegisterTransferFollowsTheStackPointerOfTheMode)
{
    Program(kNops);
    EnterSimulator();
    // Supervisor mode after the reset: A7 is the supervisor stack pointer.
    frame->TextCtrlA7->SetValue("00123456");
    // With SR zero the supervisor bit is clear, which means user mode. A[7] holds the user stack
    // pointer and A[8] the supervisor's, so the A7 box goes to A[7] and A[8] keeps the value of
    // the SS box.
    frame->TextCtrlSR->SetValue("0000000000000000");
    frame->TextCtrlPC->SetValue("00001000");
    frame->LOAD_REGS();
    EXPECT_EQ(A[7], 0x123456u) << "A7 goes to the stack pointer of the mode that SR sets";
    EXPECT_EQ(A[8], 0x1000000u);
    EXPECT_EQ(SR, 0u);
    frame->REFRESH_REGS();
    EXPECT_EQ(frame->TextCtrlA7->GetValue(), "00123456") << "user mode shows the user stack pointer";
    // The US box still held 00FF0000; it changes because it shows the same A[7] that the A7 box
    // was loaded into.
    EXPECT_EQ(frame->TextCtrlUS->GetValue(), "00123456");
    EXPECT_EQ(frame->TextCtrlSS->GetValue(), "01000000");
    // Clear Cycles rewrites every box from the core, after taking pending edits in.
    cycles = 1234;
    frame->REFRESH_REGS();
    EXPECT_EQ(frame->StaticText21->GetLabel(), wxString(' ', 16) + "1234");
    // This edit is not in the core yet. The button's handler has to load the boxes before it
    // refreshes them, or the refresh would put the old D1 over it.
    frame->TextCtrlD1->SetValue("0000FFFF");
    wxCommandEvent click(wxEVT_BUTTON, Frame::ID_BUTTON1);
    click.SetEventObject(frame->Button1);
    frame->Button1->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(cycles, 0u);
    EXPECT_EQ(frame->StaticText21->GetLabel(), wxString(' ', 19) + "0");
    EXPECT_EQ(frame->TextCtrlD1->GetValue(), "0000FFFF");
    EXPECT_EQ(D[1], 0xFFFFu);
}

TEST_F(SimulatorTest, ListingLinesAreItemsWhateverTheirLengthAndLineEnds)
{
    Program(kNops);
    // A listing written with CR LF line ends and a line of 300 characters.
    const std::string longLine = "00001000  4E71" + std::string(286, 'x');
    // This replaces the listing that the assembly wrote, while the S-record file stays, so the
    // core still runs the NOPs.
    writeWholeFile(folder / "prog.L68", "00001000 stamp\r\n" + longLine + "\r\n00001002  4E71\r\nNo errors detected\r\n");
    EnterSimulator();
    ASSERT_EQ(frame->ListBox1->GetCount(), 4u);
    EXPECT_EQ(frame->ListBox1->GetString(1).length(), 300u);
    EXPECT_EQ(frame->ListBox1->GetString(2), "00001002  4E71") << "the CR is not part of the item";
    EXPECT_EQ(frame->ListBox1->GetSelection(), 1);
    Tool(Frame::idToolbarTrace);
    EXPECT_EQ(frame->ListBox1->GetSelection(), 2);
}

TEST_F(SimulatorTest, AnOldListingLeftOnDiskIsNotShownWithANewProgram)
{
    Program(kNops);  // leaves prog.L68 and prog.S68 of this program
    writeWholeFile(path, kLoop);
    // Marked as saved but not assembled, so the click on the tab assembles the new source. With
    // the listing switched off, prog.L68 on disk still describes the old program.
    frame->FileNotebook->SetPageText(0, "prog.X68^");
    frame->AsmGenSRec->SetValue(true);
    frame->AsmGenListFile->SetValue(false);  // this assembly writes no listing
    PumpEvents(20);
    ClickTab(1);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(memory[0x1000], 0x70) << "the new program (MOVEQ) is loaded";
    EXPECT_EQ(frame->ListBox1->GetCount(), 0u) << "the old program's listing is not shown";
}
