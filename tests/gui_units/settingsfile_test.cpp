// Reading the settings file: lines and their ends, the line limit, files that
// are no regular files, and a huge one-line file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../deadline.h"
#include "SettingsFile.h"

namespace {

typedef std::vector<std::string> Lines;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::TempDir() + "vorlane_settings_XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name + "/";
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string Write(const std::string& bytes) const
    {
        std::ofstream(folder + "settings.dat", std::ios::binary) << bytes;
        return folder + "settings.dat";
    }
    // What the reader makes of a file, in a child that is stopped after
    // `seconds` and may use no more than 256 MB: "lines N, longest L".
    ChildOutcome ReadInChild(const std::string& path, unsigned seconds = 10) const
    {
        return runWithDeadline(
            [&](int fd) {
                const rlim_t memory = rlim_t{256} << 20;
                rlimit cap{memory, memory};
                setrlimit(RLIMIT_AS, &cap);
                const Lines lines = ReadSettingsLines(path, 53);
                size_t longest = 0;
                for (const std::string& l : lines)
                    longest = std::max(longest, l.size());
                writeAll(fd, "lines " + std::to_string(lines.size()) + ", longest " + std::to_string(longest));
            },
            seconds);
    }
    std::string folder;
};

}  // namespace

TEST_F(SettingsFileTest, LinesWithoutTheirEnds)
{
    const struct {
        const char* what;
        std::string file;
        size_t count;
        Lines want;
    } rows[] = {
        {"LF", "h\n1$a\n0$b\n", 53, {"h", "1$a", "0$b"}},
        {"CR LF", "h\r\n1$a\r\n0$b\r\n", 53, {"h", "1$a", "0$b"}},
        {"last line unended", "h\n1$a", 53, {"h", "1$a"}},
        {"last line ended by CR alone", "h\n1$a\r", 53, {"h", "1$a"}},
        {"a CR inside a line stays", "h\n1\r$a\n", 53, {"h", "1\r$a"}},
        {"empty lines count", "h\n\n\n0$b\n", 53, {"h", "", "", "0$b"}},
        {"only as many as asked", "h\n1\n2\n3\n", 2, {"h", "1"}},
        {"empty file", "", 53, {}},
        {"a NUL is a character", std::string("h\n1\0x\n", 6), 53, {"h", std::string("1\0x", 3)}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ReadSettingsLines(Write(row.file), row.count), row.want) << row.what;
}

TEST_F(SettingsFileTest, ALineLongerThanTheLimitIsCutAndEndsTheReading)
{
    const std::string full(SETTINGS_LINE_MAX, 'x');
    // Exactly the limit, with either line end: whole, and reading goes on.
    EXPECT_EQ(ReadSettingsLines(Write("h\n" + full + "\nnext\n"), 53), (Lines{"h", full, "next"}));
    EXPECT_EQ(ReadSettingsLines(Write("h\r\n" + full + "\r\nnext\r\n"), 53), (Lines{"h", full, "next"}));
    // One more: cut at the limit, and the lines after it are not read.
    EXPECT_EQ(ReadSettingsLines(Write("h\n" + full + "y$key\nnext\n"), 53), (Lines{"h", full}));
    EXPECT_EQ(ReadSettingsLines(Write(full + "\r\r\n"), 53), (Lines{full}));
}

TEST_F(SettingsFileTest, MissingFolderAndPipeGiveNothingAtOnce)
{
    EXPECT_EQ(ReadSettingsLines(folder + "none.dat", 53), Lines{});
    std::filesystem::create_directory(folder + "dir.dat");
    EXPECT_EQ(ReadSettingsLines(folder + "dir.dat", 53), Lines{});
    // A pipe that no program writes: opening it to read would wait for ever.
    const std::string fifo = folder + "settings.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const ChildOutcome outcome = ReadInChild(fifo, 5);
    EXPECT_TRUE(outcome.ended) << "reading a pipe held the start";
    EXPECT_EQ(outcome.report, "lines 0, longest 0");
    const ChildOutcome device = ReadInChild("/dev/zero", 5);
    EXPECT_TRUE(device.ended) << "reading a device held the start";
    EXPECT_EQ(device.report, "lines 0, longest 0") << "a device is no settings file";
}

TEST_F(SettingsFileTest, AHugeOneLineFileCostsOneLinesWorth)
{
    // 4 GB of NULs without a line end, taking no room on the disk.
    const std::string path = folder + "settings.dat";
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{4} << 30), 0);
    close(fd);
    const ChildOutcome outcome = ReadInChild(path);
    EXPECT_TRUE(outcome.ended) << "still reading after " << outcome.seconds << " s";
    EXPECT_TRUE(outcome.exitedCleanly) << "the reader ran out of its 256 MB";
    EXPECT_EQ(outcome.report, "lines 1, longest 255");
    EXPECT_LT(outcome.seconds, 2.0);
}
