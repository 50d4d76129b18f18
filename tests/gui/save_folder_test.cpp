// Ctrl+S on a file that may be written, in a folder that may not: the old
// file stays, the box names the folder and offers Save As, which works.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EditorTest.h"

namespace fs = std::filesystem;

namespace {

const uid_t NOBODY = 65534;

// While it lives, the process acts as `nobody` (the superuser may write any folder).
class ActAsNobody {
public:
    ActAsNobody() : root(geteuid() == 0)
    {
        if (root)
            acting = setegid(NOBODY) == 0 && seteuid(NOBODY) == 0;
    }
    ~ActAsNobody()
    {
        if (root) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    bool Ok() const { return !root || acting; }

private:
    bool root;
    bool acting = false;
};

}  // namespace

using SaveFolderTest = EditorTest;

TEST_F(SaveFolderTest, AFolderThatCannotBeWrittenIsNamedAndSaveAsOffered)
{
    ShowFrame();
    const fs::path closed = folder / "closed";
    fs::create_directory(closed);
    const fs::path file = closed / "mine.X68";
    editor::WriteBytes(file, "\tEND\t$1000\n");
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), NOBODY, NOBODY), 0);
    }
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    Open(file);
    ASSERT_EQ(Pages(), 2u);
    FocusPage();
    Type("x");
    ASSERT_EQ(Title(1), "mine.X68*");
    {
        if (geteuid() != 0) {
            ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
        }
        ActAsNobody nobody;
        ASSERT_TRUE(nobody.Ok());
        Key('S', wxMOD_CONTROL);
    }
    chmod(closed.c_str(), 0755);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].caption, "Error");
    const wxString text = editor::boxes[0].text;
    EXPECT_TRUE(text.StartsWith("The file could not be saved:\n" + file.string())) << text;
    EXPECT_TRUE(text.Contains("Its folder " + fs::canonical(closed).string() + "/ cannot be written")) << text;
    EXPECT_TRUE(text.Contains("Save As...")) << text;
    EXPECT_EQ(Title(1), "mine.X68*");
    EXPECT_EQ(editor::ReadBytes(file), "\tEND\t$1000\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(closed), fs::directory_iterator()), 1) << "a scratch file was left";

    // Save As puts the text in another folder.
    editor::chosen.push_back(wxString((folder / "elsewhere.X68").string()));
    Command(Frame::idMenuFileSaveAs);
    EXPECT_EQ(Title(1), "elsewhere.X68^");
    EXPECT_EQ(editor::ReadBytes(folder / "elsewhere.X68"), "x\tEND\t$1000\n");
    EXPECT_EQ(editor::boxes.size(), 1u);
}
