// The built program under the test's X server: started with a source file, it
// shows its window and ends cleanly when the window is closed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "XServer.h"

extern char** environ;

namespace {

// Waits up to `ms` for the child to end; its status, or -1 while it runs.
int WaitFor(pid_t pid, int ms)
{
    for (int waited = 0; waited <= ms; waited += 20) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        usleep(20000);
    }
    return -1;
}

// Starts argv[0] with `args` in `dir`, waits for its window, runs `shown` on
// the running program, asks it to close and checks that it ends cleanly
// without sanitizer reports.
void StartShowAndClose(const std::vector<std::string>& args, const std::string& dir,
                       const std::string& logName, const std::function<void(pid_t)>& shown = nullptr)
{
    const std::string log = VORLANE_BUILD_DIR "/" + logName;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << argv[0];

    // run.sh checks its packages and the build before it execs the program,
    // under the same process id; allow for that.
    unsigned long window = 0;
    for (int waited = 0; waited < 120000 && !window; waited += 100) {
        window = FindShownWindow(pid, "Vorlane Port");
        if (!window) {
            int status = 0;
            ASSERT_NE(waitpid(pid, &status, WNOHANG), pid) << "the program ended before showing its window";
            usleep(100000);
        }
    }
    if (!window) {
        kill(pid, SIGKILL);
        WaitFor(pid, 5000);
        FAIL() << "the program showed no window titled \"Vorlane Port\"";
    }
    usleep(300000);  // let it settle into its event loop
    if (shown)
        shown(pid);
    ASSERT_TRUE(AskToClose(window));
    const int status = WaitFor(pid, 15000);
    if (status == -1) {
        kill(pid, SIGKILL);
        WaitFor(pid, 5000);
        FAIL() << "the program did not end after its window was closed";
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // Sanitizer reports of an instrumented build land in the log.
    EXPECT_EQ(text.str().find("runtime error"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("Sanitizer"), std::string::npos) << text.str();
}

}  // namespace

TEST(Program, StartsWithAFileArgumentAndClosesCleanly)
{
    const std::string exe = VORLANE_BUILD_DIR "/gui/vorlane";
    ASSERT_EQ(access(exe.c_str(), X_OK), 0) << exe;
    StartShowAndClose({exe, VORLANE_SOURCE_DIR "/tests/gui/fixtures/hello.X68"}, VORLANE_SOURCE_DIR,
                      "vorlane-program-test.log");
}

// As a new user starts it from the README, from a folder of their own with a
// file of that folder: the program stays there, where its dialogs then open.
TEST(Program, RunScriptOpensTheWindowWithARelativeFile)
{
    const std::string own = VORLANE_BUILD_DIR "/run_script_user";
    std::filesystem::remove_all(own);
    std::filesystem::create_directories(own);
    std::filesystem::copy_file(VORLANE_SOURCE_DIR "/tests/gui/fixtures/hello.X68", own + "/hello.X68");
    setenv("BUILD_DIR", VORLANE_BUILD_DIR, 1);
    setenv("SANITIZE", VORLANE_SANITIZED ? "1" : "0", 1);
    StartShowAndClose({VORLANE_SOURCE_DIR "/run.sh", "hello.X68"}, own, "vorlane-run-script-test.log",
                      [&](pid_t pid) {
                          EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd"),
                                    std::filesystem::path(own));
                      });
    unsetenv("BUILD_DIR");
    unsetenv("SANITIZE");
}
