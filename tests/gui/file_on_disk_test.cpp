// What a page opens is what it saves, byte for byte, and a save never
// replaces a file it should not: one marked read-only, or one another
// program changed after the page read it.
#include <sys/stat.h>
#include <unistd.h>

#include "EditorTest.h"
#include "Screenshot.h"
#include "SourceFiles.h"

namespace fs = std::filesystem;

namespace {

// The first bytes of this test program: a real binary, NULs and all.
std::string SomeBinary()
{
    std::string bytes = editor::ReadBytes("/proc/self/exe").substr(0, 16384);
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

std::string Utf16LittleEndian(const std::string& ascii)
{
    std::string bytes = "\xff\xfe";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// How many bytes the page holds for these file bytes: one character each, two bytes of UTF-8 above 127.
size_t PageLength(const std::string& bytes)
{
    size_t n = 0;
    for (unsigned char b : bytes)
        n += b < 0x80 ? 1 : 2;
    return n;
}

}  // namespace

class DiskTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ShowFrame();
    }
    // Opens `bytes` as `name` on page 1.
    void OpenPage(const std::string& name, const std::string& bytes)
    {
        editor::WriteBytes(folder / name, bytes);
        Open(folder / name);
        ASSERT_EQ(Pages(), 2u);
    }
    // A change typed and taken back: the page is marked, its text is as read.
    void Touch()
    {
        FocusPage();
        Type("x");
        Key(WXK_BACK);
        ASSERT_TRUE(Title(1).EndsWith("*"));
    }
    void OpenAndTouch(const std::string& name, const std::string& bytes)
    {
        OpenPage(name, bytes);
        Touch();
    }
};

TEST_F(DiskTest, OpenAndSaveKeepEveryByte)
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nul.X68", std::string("* hi\n\tNOP\0tail\n\tEND\t$1000\n", 26)},
        {"utf16.X68", Utf16LittleEndian("* hi\r\n\tEND\t$1000\r\n")},
        {"binary.X68", SomeBinary()},
    };
    for (const auto& c : cases) {
        OpenPage(c.name, c.bytes);
        EXPECT_EQ(static_cast<size_t>(Page(1)->GetLength()), PageLength(c.bytes)) << c.name;
        EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/open-" + std::string(c.name) + ".png"));
        Touch();
        Key('S', wxMOD_CONTROL);
        EXPECT_EQ(Title(1), std::string(c.name) + "^");
        EXPECT_TRUE(editor::ReadBytes(folder / c.name) == c.bytes) << c.name << " was not saved as it was read";
        EXPECT_TRUE(editor::boxes.empty()) << c.name;
        Command(Frame::idMenuFileClose);
    }
}

TEST_F(DiskTest, AByteOrderMarkIsKeptOffThePageAndBackInTheFile)
{
    const std::string text = "* hi\n\tEND\t$1000\n";
    OpenAndTouch("bom.X68", "\xef\xbb\xbf" + text);
    EXPECT_EQ(ToCore(Page(1)->GetText()), text);
    Type("x");
    Key('S', wxMOD_CONTROL);
    EXPECT_EQ(editor::ReadBytes(folder / "bom.X68"), "\xef\xbb\xbf" "x" + text);
    // Save As keeps it too: it belongs to the page's text, not to the file name.
    editor::chosen.push_back(wxString((folder / "copy.X68").string()));
    Command(Frame::idMenuFileSaveAs);
    EXPECT_EQ(editor::ReadBytes(folder / "copy.X68"), "\xef\xbb\xbf" "x" + text);
    EXPECT_TRUE(editor::boxes.empty());
}

TEST_F(DiskTest, AReadOnlyFileIsNotReplaced)
{
    const fs::path file = folder / "locked.X68";
    OpenAndTouch("locked.X68", "\tEND\n");
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    Key('S', wxMOD_CONTROL);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].caption, "Error");
    EXPECT_TRUE(editor::boxes[0].text.StartsWith("The file could not be saved:\n" + file.string()))
        << editor::boxes[0].text;
    EXPECT_EQ(Title(1), "locked.X68*");
    EXPECT_EQ(editor::ReadBytes(file), "\tEND\n");
    // Made writable again, the same page saves.
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    Key('S', wxMOD_CONTROL);
    EXPECT_EQ(Title(1), "locked.X68^");
    EXPECT_EQ(editor::boxes.size(), 1u);
}

// Another program changes the file after the page read it: each road to a
// save asks first, and No keeps both the file and the page.
TEST_F(DiskTest, AFileChangedOnDiskIsNotReplacedWithoutAsking)
{
    const fs::path file = folder / "shared.X68";
    const std::string theirs = "* theirs\n\tEND\t$1000\n";
    const struct {
        const char* how;
        long command;
    } roads[] = {{"Save", Frame::idMenuFileSave}, {"Assemble", Frame::idMenuProjectAssemble}};
    frame->AsmAutoSave->SetValue(true);
    for (const auto& road : roads) {
        editor::boxes.clear();
        OpenAndTouch("shared.X68", "\tEND\t$1000\n");
        Type("; mine");
        // The same length: only the time tells.
        editor::WriteBytes(file, "\tEND\t$1001\n");
        struct timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 5, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
        editor::answers.push_back(wxNO);
        Command(road.command);
        ASSERT_EQ(editor::boxes.size(), 1u) << road.how;
        EXPECT_TRUE(editor::boxes[0].text.Contains("has been changed on disk")) << editor::boxes[0].text;
        EXPECT_EQ(editor::boxes[0].style & (wxYES_NO | wxNO_DEFAULT), wxYES_NO | wxNO_DEFAULT);
        EXPECT_EQ(editor::ReadBytes(file), "\tEND\t$1001\n") << road.how;
        EXPECT_EQ(Title(1), "shared.X68*") << road.how;
        EXPECT_EQ(ToCore(Page(1)->GetText()), "; mine\tEND\t$1000\n") << road.how;

        // A change of length is seen as well; Yes replaces it.
        editor::WriteBytes(file, theirs);
        editor::answers.push_back(wxYES);
        Key('S', wxMOD_CONTROL);
        ASSERT_EQ(editor::boxes.size(), 2u) << road.how;
        EXPECT_EQ(editor::ReadBytes(file), "; mine\tEND\t$1000\n") << road.how;
        EXPECT_EQ(Title(1), "shared.X68^") << road.how;
        // The page's own save is not a change made by another.
        Type("x");
        Key('S', wxMOD_CONTROL);
        EXPECT_EQ(editor::boxes.size(), 2u) << road.how;
        Command(Frame::idMenuFileClose);
    }
}
