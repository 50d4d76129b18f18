// Runs a piece of work in a child process with a deadline, so that a test of
// an input that once hung fails instead of holding the run. The child reports
// through a pipe; its files are capped so that a runaway writer fails too.
#ifndef TESTS_DEADLINE_H
#define TESTS_DEADLINE_H

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

struct ChildOutcome {
    bool ended = false;      // the child finished by itself before the deadline
    bool exitedCleanly = false;   // ... and returned normally (no signal, status 0)
    std::string report;      // what the child wrote to its pipe
    double seconds = 0;      // how long it ran
};

// Runs work(fd) in a forked child; work writes its report to fd. The child's
// files may not pass fileCap bytes (a write beyond it kills the child). The
// child is killed when it has not ended after `seconds`.
inline ChildOutcome runWithDeadline(const std::function<void(int)>& work, unsigned seconds,
                                    rlim_t fileCap = rlim_t{512} << 20) {
    ChildOutcome outcome;
    int fds[2];
    if (pipe(fds) != 0)
        return outcome;
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return outcome;
    }
    if (pid == 0) {
        close(fds[0]);
        rlimit cap{fileCap, fileCap};
        setrlimit(RLIMIT_FSIZE, &cap);
        work(fds[1]);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    const auto deadline = start + std::chrono::seconds(seconds);
    bool open = true;
    while (open) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready > 0) {
            char chunk[4096];
            ssize_t n = read(fds[0], chunk, sizeof chunk);
            if (n > 0)
                outcome.report.append(chunk, static_cast<size_t>(n));
            else
                open = false;   // end of file: the child closed its end
        }
    }
    close(fds[0]);
    int status = 0;
    if (!open) {
        // The report is complete; the child is on its way out.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        outcome.ended = true;
        outcome.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// Writes the whole text to fd.
inline void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

#endif
