// The editor's file and title rules on their own, without a window.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/accel.h>

#include "SourceFiles.h"
#include "../deadline.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file with no change of line ends. A file that cannot be opened gives an empty
// string, so a caller that must tell missing from empty has to check first.
std::string Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives a test its own empty folder. What an earlier run left is removed, because several tests
// count the entries; two tests that shared a name would delete each other's files.
fs::path Folder(const char* name)
{
    const fs::path f = fs::path(VORLANE_BUILD_DIR) / "source_files_tests" / name;
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
}

const uid_t NOBODY = 65534;

// Runs `work` in a child that acts as `nobody` (the superuser may write
// anything); it reports through the descriptor it is given.
ChildOutcome AsNobody(const std::function<void(int)>& work)
{
    // The identity is changed in a child because it holds for the whole process, and the tests
    // that follow still need the superuser. A gtest check that failed in the child would not reach
    // the parent, so the work writes its results as text and the parent compares them.
    return runWithDeadline(
        [&](int fd) {
            // The order matters: once the user id is changed, the process may no longer change its
            // groups. The supplementary groups are dropped too, as they could still give access
            // that nobody should not have.
            if (setgroups(0, nullptr) != 0 || setegid(NOBODY) != 0 || seteuid(NOBODY) != 0) {
                writeAll(fd, "could not become nobody\n");
                return;
            }
            work(fd);
        },
        20);
}

}  // namespace

// Each row: a title before, and after a text change, a save and an accepted assembly.
TEST(PageTitles, MarkersFollowTheTransitionTable)
{
    // The last three columns each start from `before`; they are not steps in a row. So a.X68* that
    // is assembled without a save becomes a.X68*OLD_ASM, a further text change leaves that as it
    // is, and a save turns any of the four into a.X68^.
    const struct {
        const char* before;
        const char* changed;
        const char* saved;
        const char* executed;
    } rows[] = {
        {"a.X68*", "a.X68*", "a.X68^", "a.X68*OLD_ASM"},
        {"a.X68^", "a.X68*", "a.X68^", "a.X68"},
        {"a.X68", "a.X68*", "a.X68^", "a.X68"},
        {"a.X68*OLD_ASM", "a.X68*OLD_ASM", "a.X68^", "a.X68*OLD_ASM"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(TitleAfterTextChange(r.before), r.changed) << r.before;
        EXPECT_EQ(TitleAfterSave(r.before), r.saved) << r.before;
        EXPECT_EQ(TitleAfterExecute(r.before), r.executed) << r.before;
    }
    EXPECT_TRUE(TitleHasUnsavedMark("a.X68*"));
    EXPECT_TRUE(TitleHasUnsavedMark("a.X68*OLD_ASM")) << "its text is not in its file";
    EXPECT_FALSE(TitleHasUnsavedMark("a.X68"));
    EXPECT_FALSE(TitleHasUnsavedMark("a.X68^"));
}

TEST(PageTitles, UntitledNamesCountFromTheBareOne)
{
    // The first page has no number and the second has 2, so there is no untitled1.
    EXPECT_EQ(UntitledName(1), "untitled.X68");
    EXPECT_EQ(UntitledName(2), "untitled2.X68");
    EXPECT_EQ(UntitledName(13), "untitled13.X68");
}

TEST(SourcePaths, TheExtensionIsAddedOnlyWhereThereIsNone)
{
    EXPECT_EQ(WithSourceExtension("/home/s/prog"), "/home/s/prog.X68");
    EXPECT_EQ(WithSourceExtension("/home/s/prog.X68"), "/home/s/prog.X68");
    EXPECT_EQ(WithSourceExtension("/home/s/prog.asm"), "/home/s/prog.asm");
    // The dot in the folder's name does not count as an extension; the search has to stop at the
    // last slash.
    EXPECT_EQ(WithSourceExtension("/home/my.folder/prog"), "/home/my.folder/prog.X68");
    EXPECT_EQ(FileNameOf("/home/s/prog.X68"), "prog.X68");
    EXPECT_EQ(FileNameOf("prog.X68"), "prog.X68");
    // The folder keeps its slash, so folder and file name joined give the path again. A bare name
    // has an empty folder, not "./".
    EXPECT_EQ(FolderOf("/home/s/prog.X68"), "/home/s/");
    EXPECT_EQ(FolderOf("prog.X68"), "");
}

TEST(AssemblerMessages, TheLineNumberIsReadFromTheItem)
{
    EXPECT_EQ(MessageLineNumber("Line 12: ERROR: Invalid opcode"), 12);
    EXPECT_EQ(MessageLineNumber("Line 1: WARNING: x"), 1);
    // Lines count from 1, so 0 serves as the answer for a message that points to no line, and text
    // that cannot be read as a line number gives the same.
    EXPECT_EQ(MessageLineNumber("Line 0: ERROR: An exception occurred"), 0);
    EXPECT_EQ(MessageLineNumber("Line x: nonsense"), 0);
    EXPECT_EQ(MessageLineNumber("Line -3: nonsense"), 0);
    EXPECT_EQ(MessageLineNumber("Line : nothing"), 0);
    EXPECT_EQ(MessageLineNumber(""), 0);
    // Shorter than the word that precedes the number, so the function must not assume that the
    // prefix is there.
    EXPECT_EQ(MessageLineNumber("Lin"), 0);
}

TEST(Accelerators, AKeyFindsItsCommandByKeyAndModifiers)
{
    const std::vector<AcceleratorRow> rows = {
        {wxACCEL_CTRL | wxACCEL_ALT, 'C', 1},
        {wxACCEL_CTRL, 'C', 2},
        {wxACCEL_NORMAL, WXK_F9, 3},
        {wxACCEL_ALT, WXK_RETURN, 4},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', 5},
    };
    // Modifiers have to match exactly. Ctrl+Alt+C and Ctrl+C share a key but give 1 and 2, and a
    // row is not found when a modifier is missing or one too many is held. The answer 0 means that
    // no command has this key.
    EXPECT_EQ(FindAccelerator(rows, wxMOD_CONTROL | wxMOD_ALT, 'C'), 1);
    EXPECT_EQ(FindAccelerator(rows, wxMOD_CONTROL, 'C'), 2);
    EXPECT_EQ(FindAccelerator(rows, wxMOD_NONE, 'C'), 0) << "a plain letter types";
    EXPECT_EQ(FindAccelerator(rows, wxMOD_NONE, WXK_F9), 3);
    EXPECT_EQ(FindAccelerator(rows, wxMOD_SHIFT, WXK_F9), 0);
    // The Enter key of the number pad counts as Return, although wxWidgets gives it a code of its
    // own.
    EXPECT_EQ(FindAccelerator(rows, wxMOD_ALT, WXK_NUMPAD_ENTER), 4);
    EXPECT_EQ(FindAccelerator(rows, wxMOD_NONE, WXK_RETURN), 0) << "Enter still breaks the line";
    // Letters match in either case, so the rows can list capitals alone.
    EXPECT_EQ(FindAccelerator(rows, wxMOD_CONTROL | wxMOD_SHIFT, 's'), 5);
    EXPECT_EQ(FindAccelerator(rows, wxMOD_CONTROL, 'S'), 0);
}

TEST(SourceFileWrites, ReplaceTheBytesAndKeepTheFilesMode)
{
    const fs::path folder = Folder("replace");
    const fs::path file = folder / "a.X68";
    std::ofstream(file) << "old";
    // The mode is unlike the usual default of a new file, so the check below would notice a
    // replacement that did not take over the old file's mode.
    chmod(file.c_str(), 0640);
    std::string error;
    // The length is given because a plain C string would end at the zero byte. CR LF, a byte that
    // is not valid UTF-8 and the zero show that the bytes are written without any conversion.
    const std::string bytes("new\r\n\xe9\0end", 9);
    ASSERT_TRUE(WriteFileBytes(file.string(), bytes, error)) << error;
    EXPECT_EQ(Bytes(file), bytes);
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A save writes a scratch file in the same folder first; a single entry means that it took the
    // old file's place and nothing else remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a scratch file was left";
}

TEST(SourceFileWrites, ALinkKeepsPointingAtTheFileItNames)
{
    const fs::path folder = Folder("link");
    std::ofstream(folder / "real.X68") << "old";
    // The target is relative to the link's folder. The new file has to replace the target; put in
    // place of the link itself, it would turn the link into an ordinary file and leave real.X68
    // old.
    fs::create_symlink("real.X68", folder / "link.X68");
    std::string error;
    ASSERT_TRUE(WriteFileBytes((folder / "link.X68").string(), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "link.X68"));
    EXPECT_EQ(Bytes(folder / "real.X68"), "new");
}

TEST(SourceFileWrites, AFailedWriteSaysWhyAndLeavesNothing)
{
    const fs::path folder = Folder("fail");
    std::string error;
    // The parent folder does not exist, and the save must not create it.
    EXPECT_FALSE(WriteFileBytes((folder / "missing" / "a.X68").string(), "text", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(SourceFileWrites, AFileWithoutWritePermissionIsRefused)
{
    const fs::path folder = Folder("readonly");
    const fs::path file = folder / "a.X68";
    std::ofstream(file) << "old";
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    std::string error;
    // This must hold for the superuser too, whom the system would let write in spite of the mode,
    // so the function has to look at the permission bits itself.
    EXPECT_FALSE(WriteFileBytes(file.string(), "new", error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(Bytes(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a scratch file was left";
    // Through a link the file it names is the one judged.
    fs::create_symlink("a.X68", folder / "link.X68");
    EXPECT_FALSE(WriteFileBytes((folder / "link.X68").string(), "new", error));
    EXPECT_EQ(Bytes(file), "old");
}

TEST(SourceFileWrites, OwnerAndGroupAreKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file away";
    const fs::path folder = Folder("owner");
    const fs::path file = folder / "a.X68";
    std::ofstream(file) << "old";
    // The ids need no account on the machine. The mode is set after the owner because a change of
    // owner may clear the set-group bit.
    ASSERT_EQ(chown(file.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(file.c_str(), 02664), 0);
    // The starting value shows that the function also writes the note when it has nothing to say.
    std::string error, note = "unset";
    ASSERT_TRUE(WriteFileBytes(file.string(), "new", error, &note)) << error;
    EXPECT_EQ(note, "");
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    // The mask takes in the set-id bits, which 0777 would hide.
    EXPECT_EQ(info.st_mode & 07777, 02664u) << "the set-group bit goes with the change of owner unless set after it";
}

// As an ordinary user, in a folder anyone may write: the system's own answer
// decides, and a file of another user is saved with a word about its owner.
TEST(SourceFileWrites, AnOrdinaryUserGetsTheSystemsAnswer)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs to become another user";
    const fs::path folder = Folder("user");
    // Anyone may add files here, so a refusal below is due to the file and not to the folder.
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    // Being the owner does not help against a read-only mode, as the first row shows. In the
    // third, everyone may write the file, but the new one belongs to nobody and an ordinary user
    // cannot give it to root, so the save succeeds with a note.
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        const char* outcome;  // what the save reports
    } rows[] = {
        {"own-readonly.X68", NOBODY, 0444, "refused: Permission denied"},
        {"theirs.X68", 0, 0644, "refused: Permission denied"},
        {"shared.X68", 0, 0666, "saved: its owner and group could not be kept (Operation not permitted)"},
        {"own.X68", NOBODY, 0644, "saved: "},
    };
    for (const auto& r : rows) {
        std::ofstream(folder / r.name) << "old";
        ASSERT_EQ(chown((folder / r.name).c_str(), r.owner, r.owner), 0);
        ASSERT_EQ(chmod((folder / r.name).c_str(), r.mode), 0);
    }
    const ChildOutcome child = AsNobody([&](int fd) {
        for (const auto& r : rows) {
            std::string error, note;
            const bool saved = WriteFileBytes((folder / r.name).string(), "new", error, &note);
            // One line for each row, in the order of the table, so that comparing the whole report
            // also finds a row that is missing or reported twice.
            writeAll(fd, std::string(saved ? "saved: " + note : "refused: " + error) + "\n");
        }
    });
    ASSERT_TRUE(child.ended);
    std::string expected;
    for (const auto& r : rows)
        expected += std::string(r.outcome) + "\n";
    EXPECT_EQ(child.report, expected);
    for (const auto& r : rows) {
        // A search that may match at position 0 alone, which makes it a test for the beginning of
        // the text.
        const bool saved = std::string(r.outcome).rfind("saved", 0) == 0;
        EXPECT_EQ(Bytes(folder / r.name), saved ? "new" : "old") << r.name;
        struct stat info;
        ASSERT_EQ(stat((folder / r.name).c_str(), &info), 0);
        // The mode is kept even for shared.X68, whose owner has changed.
        EXPECT_EQ(info.st_mode & 0777, r.mode) << r.name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4) << "a scratch file was left";
}

// As an ordinary user, a file that may be written in a folder that takes no
// new file (read-only), or lets no file of another user be replaced (sticky):
// the old file stays and the folder, not the file, is named as the cause.
TEST(SourceFileWrites, AFolderThatRefusesIsNamedAsTheCause)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs to become another user";
    const fs::path closed = Folder("closed"), sticky = Folder("sticky"), open = Folder("open");
    // The superuser owns the three folders. In the closed one nobody can look but add nothing; in
    // the sticky one anyone may add files, but replacing another user's file is refused; the open
    // one allows both.
    ASSERT_EQ(chmod(closed.c_str(), 0755), 0);
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(chmod(open.c_str(), 0777), 0);
    // The folder is reported with links resolved and a slash at the end, so the expected text is
    // built the same way.
    const std::string closedName = fs::canonical(closed).string() + "/";
    const std::string stickyName = fs::canonical(sticky).string() + "/";
    // In sticky/theirs.X68 the file may be written and a scratch file made, and the refusal comes
    // when the new file should take the old one's place, hence the different error. In
    // open/theirs.X68 the file itself refuses, so no folder is named.
    const struct {
        fs::path file;
        uid_t owner;   // of the file there before, when `mode` is not 0
        mode_t mode;
        std::string outcome;  // what the save reports, and the folder it names
    } rows[] = {
        {closed / "mine.X68", NOBODY, 0644, "refused: Permission denied | " + closedName},
        {closed / "new.X68", 0, 0, "refused: Permission denied | " + closedName},
        {sticky / "theirs.X68", 0, 0666, "refused: Operation not permitted | " + stickyName},
        {sticky / "mine.X68", NOBODY, 0644, "saved | "},
        {open / "theirs.X68", 0, 0644, "refused: Permission denied | "},
    };
    for (const auto& r : rows) {
        // Mode 0 marks a row whose file is not there before the save.
        if (!r.mode)
            continue;
        std::ofstream(r.file) << "old";
        ASSERT_EQ(chown(r.file.c_str(), r.owner, r.owner), 0);
        ASSERT_EQ(chmod(r.file.c_str(), r.mode), 0);
    }
    const ChildOutcome child = AsNobody([&](int fd) {
        for (const auto& r : rows) {
            // A save that succeeds, or fails because of the file, has to clear this to an empty
            // string; a leftover "unset" would show in the report.
            std::string error, folder = "unset";
            const bool saved = WriteFileBytes(r.file.string(), "new", error, nullptr, &folder);
            writeAll(fd, std::string(saved ? "saved" : "refused: " + error) + " | " + folder + "\n");
        }
    });
    ASSERT_TRUE(child.ended);
    std::string expected;
    for (const auto& r : rows)
        expected += r.outcome + "\n";
    EXPECT_EQ(child.report, expected);
    for (const auto& r : rows) {
        const bool saved = r.outcome.rfind("saved", 0) == 0;
        // Three outcomes: a save gives "new", a refusal leaves "old" where there was a file, and
        // "none" where there was not, so a refused save must not leave an empty file behind
        // either.
        EXPECT_EQ(fs::exists(r.file) ? Bytes(r.file) : "none", saved ? "new" : r.mode ? "old" : "none") << r.file;
    }
    // The folders hold different numbers of files, so scratch files are looked for by the dot at
    // the start of their names instead of by a count.
    for (const fs::path& f : {closed, sticky, open})
        for (const auto& entry : fs::directory_iterator(f))
            EXPECT_NE(entry.path().filename().string()[0], '.') << "a scratch file was left: " << entry.path();
}

TEST(SourceFileWrites, TheMessageSaysWhatRefusedAndWhatToDo)
{
    // The third argument is the folder that WriteFileBytes names as the cause. When it is given,
    // the message explains why a writable file can still fail to save and points to Save As; when
    // it is empty, as in the second case, the system's error stands alone.
    EXPECT_EQ(SaveFailureText("/home/s/a.X68", "Permission denied", "/home/s/"),
              "The file could not be saved:\n/home/s/a.X68\n\n"
              "Its folder /home/s/ cannot be written (Permission denied): a save puts the text in a new file "
              "there, which then takes the old file's place. The old file is unchanged.\n"
              "Save As... can put the text in another folder.");
    EXPECT_EQ(SaveFailureText("/home/s/a.X68", "No space left on device", ""),
              "The file could not be saved:\n/home/s/a.X68\n\nNo space left on device");
}

TEST(SourceFileReads, TellMissingFromUnreadable)
{
    const fs::path folder = Folder("read");
    // The zero byte in the middle shows that the read goes by the file's length and does not stop
    // at a terminator.
    std::ofstream(folder / "a.X68", std::ios::binary) << std::string("x\0y", 3);
    std::string bytes;
    EXPECT_EQ(ReadFileBytes((folder / "a.X68").string(), bytes), ReadResult::Read);
    EXPECT_EQ(bytes, std::string("x\0y", 3));
    EXPECT_EQ(ReadFileBytes((folder / "none.X68").string(), bytes), ReadResult::Missing);
    // A missing folder on the way counts as a missing file, not as one that cannot be read.
    EXPECT_EQ(ReadFileBytes((folder / "none" / "a.X68").string(), bytes), ReadResult::Missing);
    // The path exists but is a folder, so the answer must not be Missing.
    EXPECT_EQ(ReadFileBytes(folder.string(), bytes), ReadResult::Unreadable);
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain open would hang the test; the reader has to turn the pipe down without
    // waiting.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes((folder / "pipe").string(), bytes), ReadResult::Unreadable);
}
