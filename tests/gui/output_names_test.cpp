// Sources named as other editors name them (lab1.s, prog, hw.S, ...): F9,
// "Execute Now?", the simulator page. The program loaded, the listing pane
// and Small Listing's full form must be the files the assembler wrote, never
// those of an earlier exercise whose name the source's name cut short.
// Saves build/output-names-<source>.png for a person to look at.
#include "../asm/asm_files.h"
#include "../asm/output_name_cases.h"
#include "EditRules.h"
#include "EditorTest.h"
#include "Screenshot.h"
#include "main.h"

namespace fs = std::filesystem;

namespace {

const std::string PROGRAM = "\tORG\t$2000\nSTART\tMOVEQ\t#7,D0\n\tMOVE.B\t#9,D0\n\tTRAP\t#15\n\tEND\tSTART\n";
// What la.X68, an earlier exercise in the same folder, left: another program
// at another address.
const std::string OLD_SREC = "S1071000AABBCCDDEA\nS9031000EC\n";
const std::string OLD_LISTING = "00001000  AABBCCDD                   1              DC.L    $AABBCCDD\n";

}  // namespace

class OutputNamesTest : public EditorTest, public ::testing::WithParamInterface<OutputNameCase> {
protected:
    std::vector<std::string> Pane() const
    {
        std::vector<std::string> got;
        for (unsigned int i = 0; i < frame->ListBox1->GetCount(); ++i)
            got.push_back(ToCore(frame->ListBox1->GetString(i)));
        return got;
    }
};

TEST_P(OutputNamesTest, F9AndTheSimulatorPageUseTheFilesTheAssemblerWrote)
{
    const OutputNameCase& c = GetParam();
    for (wxCheckBox* box : {frame->AsmGenListFile, frame->AsmGenSRec, frame->AsmShowWarn, frame->AsmAutoSave})
        box->SetValue(true);
    for (const char* old : {"la.S68", "x.S68.S68"})
        editor::WriteBytes(folder / old, OLD_SREC);
    for (const char* old : {"la.L68", "hw.L68"})
        editor::WriteBytes(folder / old, OLD_LISTING);
    editor::WriteBytes(folder / c.source, PROGRAM);
    ShowFrame();
    Open(folder / c.source);
    ASSERT_EQ(Title(frame->FileNotebook->GetSelection()), wxString(c.source) + "^");
    FocusPage();

    editor::answers.push_back(wxYES);
    Key(WXK_F9);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.EndsWith("Execute Now?")) << editor::boxes[0].text;
    EXPECT_EQ(editor::ReadBytes(folder / c.source), PROGRAM) << "the source is never an output";
    const std::string written = editor::ReadBytes(folder / c.listing);
    ASSERT_NE(written.find("MOVEQ"), std::string::npos);

    frame->Notebook1->SetSelection(1);
    PumpEvents(100);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(PC, 0x2000u);
    EXPECT_EQ(memory[0x2000], 0x70);
    EXPECT_EQ(memory[0x2001], 0x07);
    EXPECT_EQ(memory[0x1000], 0xFF) << "the earlier exercise's program was loaded";
    const std::vector<std::string> lines = splitLines(written);
    EXPECT_EQ(Pane(), lines);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/output-names-" + std::string(c.source) + ".png"));

    // Small Listing and back: the full form is read again from the same file.
    frame->MenuItem20->Check(true);
    Command(Frame::idMenuOptionsSL);
    std::vector<std::string> small = lines;
    ShortenListing(small);
    EXPECT_EQ(Pane(), small);
    frame->MenuItem20->Check(false);
    Command(Frame::idMenuOptionsSL);
    EXPECT_EQ(Pane(), lines);

    // Back to the editor, the source changed and saved: leaving again
    // assembles it, and the file-time check finds the new files written.
    frame->Notebook1->SetSelection(0);
    PumpEvents(50);
    std::string changed = PROGRAM;
    changed.replace(changed.find("#7"), 2, "#5");
    Current()->SetText(FromCore(changed));
    Command(Frame::idMenuFileSave);
    editor::answers.push_back(wxYES);
    frame->Notebook1->SetSelection(1);
    PumpEvents(100);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(memory[0x2001], 0x05);
    EXPECT_EQ(Pane(), splitLines(editor::ReadBytes(folder / c.listing)));
    EXPECT_EQ(editor::ReadBytes(folder / c.source), changed);
}

INSTANTIATE_TEST_SUITE_P(Names, OutputNamesTest, ::testing::ValuesIn(OUTPUT_NAME_CASES),
                         [](const ::testing::TestParamInfo<OutputNameCase>& info) {
                             std::string name;
                             for (const char* p = info.param.source; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });
