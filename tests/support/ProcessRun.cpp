// ProcessRun: runs a program (no shell) and collects what it printed and how it ended.

#include "support/ProcessRun.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

// Starts a program with its two outputs on pipes, reads both until they close, then waits for it
// and turns its status into an exit code. The reading must come before the wait, or a child with a
// full pipe would never end.
extern char** environ;

namespace {

// Drains both pipes together so that neither can fill up and stall the child.
void Collect(int outFd, int errFd, ProcessResult& result) {
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            return;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll skips negative descriptors, which is how a finished pipe stays out of the loop.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            // A hang-up also brings us here; read then returns what is left, and 0 at the end.
            ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
        }
    }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv) {
    ProcessResult result;
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // The first argument is used as a path, with no search through PATH.
    int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The parent's write ends had to be closed first: while one is open, the pipe never reports
    // its end.
    Collect(outPipe[0], errPipe[0], result);
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
