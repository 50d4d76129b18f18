// F9 on sources as other editors and runaway sources leave them: lines ending
// in CR alone or CR LF, a UTF-8 byte order mark, a flood of errors in the
// message list. The messages carry the lines the editor shows, and the list
// stays a list a person can read.
#include "../asm/asm_files.h"
#include "EditorTest.h"

namespace {

// Line 3 and line 5 are errors, line 4 a warning.
const std::string FAULTY =
    "\tORG\t$1000\nSTART\tMOVE.B\t#1,D0\n\tFOO\tD0\n\tMOVE.L\t#'ABCDE',D1\n\tMOVE.L\t#1,D9\n\tEND\tSTART\n";

}  // namespace

class AssembleSourcesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        for (wxCheckBox* box : {frame->AsmGenListFile, frame->AsmGenSRec, frame->AsmShowWarn, frame->AsmAutoSave})
            box->SetValue(true);
        for (wxCheckBox* box : {frame->AsmConstExp, frame->AsmBitInst, frame->AsmCrossRef, frame->AsmMacExp,
                                frame->AsmStructExp})
            box->SetValue(false);
        ShowFrame();
    }
    // Opens the bytes as `name` and presses F9 on the page.
    void AssembleWithF9(const std::string& name, const std::string& bytes)
    {
        editor::WriteBytes(folder / name, bytes);
        Open(folder / name);
        FocusPage();
        editor::boxes.clear();
        Key(WXK_F9);
    }
    std::vector<wxString> Messages() const
    {
        std::vector<wxString> items;
        for (unsigned i = 0; i < frame->ListBox2->GetCount(); ++i)
            items.push_back(frame->ListBox2->GetString(i));
        return items;
    }
};

TEST_F(AssembleSourcesTest, LineEndsAndAByteOrderMarkGiveTheEditorsLineNumbers)
{
    const struct {
        const char* name;
        const char* lineEnd;
        bool mark;
    } cases[] = {{"cr.X68", "\r", false}, {"crlf.X68", "\r\n", false}, {"mark.X68", "\n", true},
                 {"crmark.X68", "\r", true}};
    for (const auto& c : cases) {
        AssembleWithF9(c.name, withLineEnds(FAULTY, c.lineEnd, c.mark));
        const std::vector<wxString> items = Messages();
        ASSERT_EQ(items.size(), 3u) << c.name;
        EXPECT_EQ(items[0], "Line 3: ERROR: Invalid opcode") << c.name;
        EXPECT_EQ(items[1], "Line 4: WARNING: ASCII constant exceeds 4 characters") << c.name;
        EXPECT_TRUE(items[2].StartsWith("Line 5: ERROR")) << c.name << " " << items[2];
        ASSERT_EQ(editor::boxes.size(), 1u) << c.name;
        EXPECT_EQ(editor::boxes[0].text, "Assembly Process has completed\nWarnings: 1 - Errors: 2\n\nAssembly has failed!")
            << c.name;
    }
}

// 1,500 bad lines, then a macro that calls itself twice until the expansion
// bound stops the assembly: the list gets a thousand messages, one that says
// the rest are left out, and the bound; the counts keep every error.
TEST_F(AssembleSourcesTest, AFloodOfErrorsListsAThousandMessagesAndTheBound)
{
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "\tXYZZY\tD0\n";
    text += "M\tMACRO\n\tIFNE\t\\1\n\tM\t\\1-1\n\tM\t\\1-1\n\tENDC\n\tENDM\n\tM\t20\n\tEND\t0\n";
    for (bool listing : {false, true}) {
        frame->AsmGenListFile->SetValue(listing);
        AssembleWithF9(listing ? "flood_listed.X68" : "flood.X68", text);
        const std::vector<wxString> items = Messages();
        ASSERT_EQ(items.size(), 1002u);
        EXPECT_EQ(items[999], "Line 1000: ERROR: Invalid opcode");
        EXPECT_EQ(items[1000], "Line 1001: ERROR: Too many errors and warnings, the rest are not shown");
        EXPECT_EQ(items[1001], "Line 1507: ERROR: Too many macro expansions");
        ASSERT_EQ(editor::boxes.size(), 1u);
        EXPECT_TRUE(editor::boxes[0].text.Contains("Errors: 1501")) << editor::boxes[0].text;
    }
}
