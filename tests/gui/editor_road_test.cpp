// A student's whole road through the editor, with real keys and mouse: a new
// page, a program typed with a mistake, Save As, Assemble, the message
// double-clicked, the faulty line commented out, Assemble again and accepted.
// Saves build/editor-road.png for a person to look at.
#include "EditorTest.h"
#include "Screenshot.h"

namespace fs = std::filesystem;

using EditorRoadTest = EditorTest;

TEST_F(EditorRoadTest, NewTypeSaveAssembleFixAndAccept)
{
    for (wxCheckBox* box : {frame->AsmGenListFile, frame->AsmGenSRec, frame->AsmShowWarn, frame->AsmAutoSave})
        box->SetValue(true);
    // The lines are typed as they stand: Enter copies no indentation.
    frame->CheckAutoIndent->SetValue(false);
    ShowFrame();
    Command(Frame::idMenuFileClose);
    Command(Frame::idMenuFileNew);
    ASSERT_EQ(Pages(), 1u);
    wxStyledTextCtrl* page = Current();
    FocusPage();
    Key('A', wxMOD_CONTROL);
    Key(WXK_DELETE);
    for (const char* line : {" ORG $1000", "START MOVE.B #9,D0", " BOGUS D0", " TRAP #15", " END START"}) {
        Type(line);
        Key(WXK_RETURN);
    }
    ASSERT_EQ(page->GetText(), " ORG $1000\nSTART MOVE.B #9,D0\n BOGUS D0\n TRAP #15\n END START\n");
    EXPECT_TRUE(Title(0).EndsWith("*"));

    // F9 on the page: the auto save asks for a name first.
    editor::chosen.push_back(wxString((folder / "first").string()));
    Key(WXK_F9);
    const fs::path file = folder / "first.X68";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(editor::ReadBytes(file), ToCore(page->GetText()));
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.EndsWith("Assembly has failed!")) << editor::boxes[0].text;
    ASSERT_EQ(frame->ListBox2->GetCount(), 1u);
    EXPECT_TRUE(frame->ListBox2->GetString(0).StartsWith("Line 3: ERROR")) << frame->ListBox2->GetString(0);
    EXPECT_EQ(Title(0), "first.X68^");

    // The message, double-clicked, puts the caret on the faulty line.
    page->GotoPos(0);
    wxUIActionSimulator sim;
    sim.MouseMove(frame->ListBox2->ClientToScreen(wxPoint(40, 8)));
    PumpEvents(50);
    sim.MouseDblClick();
    PumpEvents(200);
    EXPECT_EQ(page->GetCurrentLine(), 2);
    ASSERT_EQ(wxWindow::FindFocus(), page);
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(page->GetLine(2), "* BOGUS D0\n");
    EXPECT_EQ(Title(0), "first.X68*");
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/editor-road.png"));

    // Assemble again: saved first, clean, accepted.
    editor::boxes.clear();
    editor::answers.push_back(wxYES);
    Key(WXK_F9);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].text, "Assembly Process has completed\nWarnings: 0 - Errors: 0\n\nExecute Now?");
    EXPECT_EQ(Title(0), "first.X68") << "accepted for the simulator";
    EXPECT_EQ(frame->ListBox2->GetCount(), 0u);
    EXPECT_TRUE(fs::exists(folder / "first.S68"));
    EXPECT_TRUE(fs::exists(folder / "first.L68"));
    EXPECT_EQ(editor::ReadBytes(file), " ORG $1000\nSTART MOVE.B #9,D0\n* BOGUS D0\n TRAP #15\n END START\n");
}
