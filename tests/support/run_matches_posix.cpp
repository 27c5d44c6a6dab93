/*
 * Starts program() in a forked child and reaps it, with or without a deadline. The pid from spawn
 * goes to wait_for_end or wait_matches, and to one of them only, since either collects the child
 * and frees its pid for reuse.
 */
#include "support/run_matches.hpp"
#include "support/spawn.hpp"

#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

pid_t spawn(const std::string &argv0, const std::vector<std::string> &args,
            const Start &start, std::size_t address_limit) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (address_limit != 0) {
        const rlimit limit{address_limit, address_limit};
        setrlimit(RLIMIT_AS, &limit);
    }
    // Ignored stays ignored across exec; default is what a program expects.
    std::signal(SIGPIPE, start.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    // Moved out of the way first, so that no descriptor lands on another.
    const int from[] = {start.in, start.out, start.err};
    // The copies from 10 up close on exec, while those dup2 makes at 0 to 2 stay open for the
    // program.
    int moved[3];
    for (int k = 0; k < 3; ++k)
        moved[k] = from[k] < 0 ? -1 : fcntl(from[k], F_DUPFD_CLOEXEC, 10);
    for (int k = 0; k < 3; ++k) {
        if (moved[k] < 0)
            close(k);
        else
            dup2(moved[k], k);
    }
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(argv0.c_str()));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    // argv0 is only the name the program sees; program() picks the file.
    execv(program(), argv.data());
    _exit(127);
}

namespace {

int status_of(int wstatus) {
    // An exit with 3 gives 3, a death by SIGKILL, signal 9, gives 137.
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

} // namespace

int wait_for_end(pid_t pid) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return status_of(wstatus);
}

int wait_matches(pid_t pid, double seconds) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(seconds);
    int wstatus = 0;
    // 0 means still running; once the child has ended, this same call reaps it.
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            // No ended program gives -1, as status_of is never negative.
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_of(wstatus);
}
