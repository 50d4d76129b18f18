// The program starts at once when settings.dat or template.NEW is a pipe:
// neither is read, the defaults and the template notice stand.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "OwnFolder.h"

namespace {

class PipeFiles : public OwnFolderTest {
protected:
    void BeforeStart() override
    {
        // Each pipe is held open for writing, so that a reader that opens it
        // is not stuck for ever but waits until the holder lets go: the
        // settings after a few seconds, the template two seconds later.
        for (const char* name : {"settings.dat", "template.NEW"}) {
            const std::string path = folder + name;
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << name;
            held.push_back(open(path.c_str(), O_RDWR | O_NONBLOCK));
            ASSERT_GE(held.back(), 0) << name;
        }
        holder = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            const bool early = letGo.wait_for(lock, std::chrono::seconds(HOLD), [this] { return done; });
            close(held[0]);
            if (!early)
                letGo.wait_for(lock, std::chrono::seconds(2), [this] { return done; });
            close(held[1]);
        });
        started = std::chrono::steady_clock::now();
    }
    void TearDown() override
    {
        LetGo();
        OwnFolderTest::TearDown();
    }
    void LetGo()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        letGo.notify_all();
        if (holder.joinable())
            holder.join();
    }
    static constexpr int HOLD = 6;  // seconds a start-up that reads the pipe waits
    std::vector<int> held;
    std::thread holder;
    std::mutex mutex;
    std::condition_variable letGo;
    bool done = false;
    std::chrono::steady_clock::time_point started;
};

}  // namespace

TEST_F(PipeFiles, TheStartReadsNeitherAndWaitsForNothing)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    LetGo();
    EXPECT_LT(seconds, HOLD - 1) << "the start waited for a pipe";
    EXPECT_TRUE(frame->CheckRealTabs->GetValue()) << "the defaults";
    EXPECT_TRUE(frame->RadioAsmTab->GetValue());
    EXPECT_EQ(FramePeer::StdFile(*frame), "* A default template file could not be loaded\n"
                                          "* Go to Options->AssemblerOptions to save a valid template file");
}

namespace {
int settingsBoxes = 0;
wxString settingsBoxText;
int CountBox(const wxString& text, const wxString&, long, wxWindow*)
{
    ++settingsBoxes;
    settingsBoxText = text;
    return wxOK;
}
}  // namespace

TEST_F(PipeFiles, SettingsAreNotWrittenIntoAPipe)
{
    LetGo();
    // A reader is there (the test's own end), so a writer would not even wait:
    // the settings would vanish into the pipe.
    const std::string path = folder + "settings.dat";
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    settingsBoxes = 0;
    const MessageBoxHook kept = SetMessageBoxHook(CountBox);
    frame->SaveSettings();
    SetMessageBoxHook(kept);
    char byte;
    EXPECT_LT(read(reader, &byte, 1), 1) << "settings written into the pipe";
    close(reader);
    EXPECT_EQ(settingsBoxes, 1) << "the failed save was not said";
    EXPECT_NE(settingsBoxText.find("settings.dat"), wxString::npos) << settingsBoxText;
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was replaced";
}
