// Pages of files whose lines end in LF, CR LF or CR alone: Enter writes the
// file's own line end, Tab finds its columns and the typed line is coloured,
// whatever the file's line ends.
#include "EditorTest.h"
#include "SynHighlight.h"
#include "SynTokenize.h"

class LineEndsTest : public EditorTest {};

TEST_F(LineEndsTest, TypedLinesKeepTheFilesLineEnd)
{
    ShowFrame();
    frame->CheckRealTabs->SetValue(false);
    frame->RadioAsmTab->SetValue(true);
    frame->CheckAutoIndent->SetValue(true);
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        const std::filesystem::path file = folder / (std::to_string(e.size()) + e.substr(0, 1) + ".X68");
        editor::WriteBytes(file, "* head" + e + "START\tMOVE.B\t#1,D0" + e + "\tEND\tSTART" + e);
        Open(file);
        wxStyledTextCtrl* page = Current();
        ASSERT_EQ(page->GetLineCount(), 4) << "line end " << e.size() << int(e[0]);
        page->GotoPos(page->GetLineEndPosition(1));
        FocusPage();
        Key(WXK_RETURN);
        Key(WXK_TAB);
        Type("ADD.B");
        Key(WXK_TAB);
        Type("#2,D0");
        ASSERT_EQ(page->GetLineCount(), 5);
        const int line = page->PositionFromLine(2);
        EXPECT_EQ(page->GetLineText(2), "            ADD.B   #2,D0");
        EXPECT_EQ(page->GetStyleAt(line + 12), SynStyleNumber(SYN_OPCODE));
        EXPECT_EQ(page->GetStyleAt(line + 20), SynStyleNumber(SYN_OPERAND));
        Command(Frame::idMenuFileSave);
        EXPECT_EQ(editor::ReadBytes(file),
                  "* head" + e + "START\tMOVE.B\t#1,D0" + e + "            ADD.B   #2,D0" + e + "\tEND\tSTART" + e)
            << "line end " << e.size() << int(e[0]);
    }
}
