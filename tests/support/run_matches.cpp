/*
 * Forks a child that execs MATCHES_BINARY, and turns the way it ends into one number. The
 * run_matches variants share run_program, which feeds input from a temporary file, drains the
 * output pipe to its end, reaps the child and only then collects the unread input and the errors.
 * start_matches returns right after the fork instead, leaving the child to be reaped, as
 * wait_matches does under a deadline.
 */
#include "support/run_matches.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

pid_t spawn(const std::string &argv0, const std::vector<std::string> &args,
            const Start &start, std::size_t address_limit) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // Set in the child alone, so the test process keeps its own limit; 0 leaves the inherited one.
    if (address_limit != 0) {
        const rlimit limit{address_limit, address_limit};
        setrlimit(RLIMIT_AS, &limit);
    }
    // Ignored stays ignored across exec; default is what a program expects.
    std::signal(SIGPIPE, start.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    // Moved out of the way first, so that no descriptor lands on another.
    const int from[] = {start.in, start.out, start.err};
    // Copies start at 10, above the targets 0 to 2. With in = 1 and out = 0, a direct dup2(1, 0)
    // would overwrite out before its turn.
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
    execv(MATCHES_BINARY, argv.data());
    // Reached only when execv fails; _exit leaves unflushed the stdio buffers copied from the
    // parent, which exit would write a second time.
    _exit(127);
}

int status_of(int wstatus) {
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

Session run_program(const std::string &argv0,
                    const std::vector<std::string> &args, const std::string &in,
                    std::size_t address_limit) {
    // Standard input is a file, so that what the program leaves unread can
    // be seen at the shared file offset afterwards.
    std::FILE *input = std::tmpfile();
    std::fwrite(in.data(), 1, in.size(), input);
    std::fflush(input);
    const int in_fd = fileno(input);
    lseek(in_fd, 0, SEEK_SET);
    // Standard error goes to a file, so that it never blocks the program
    // while standard output is read.
    std::FILE *errors = std::tmpfile();
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    const pid_t pid =
        spawn(argv0, args, {in_fd, out[1], fileno(errors)}, address_limit);
    // While the parent still held this write end, read_all would never see the end of the pipe.
    close(out[1]);
    Session run;
    run.out = read_all(out[0]);
    close(out[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = status_of(wstatus);
    // If the program took only "A\n" of "A\nB\n", the offset stands at 2 and this gives "B\n".
    run.rest = read_all(in_fd);
    std::fclose(input);
    // The program's writes moved this shared offset too, so it goes back to the start.
    lseek(fileno(errors), 0, SEEK_SET);
    run.err = read_all(fileno(errors));
    std::fclose(errors);
    return run;
}

} // namespace

std::string read_all(int fd) {
    std::string text;
    char buf[1 << 16];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

Session run_matches_as(const std::string &argv0,
                       const std::vector<std::string> &args,
                       const std::string &in) {
    return run_program(argv0, args, in, 0);
}

Session run_matches(const std::vector<std::string> &args,
                    const std::string &in) {
    return run_program("matches", args, in, 0);
}

Session run_matches_limited(const std::vector<std::string> &args,
                            const std::string &in, std::size_t address_limit) {
    return run_program("matches", args, in, address_limit);
}

pid_t start_matches(const std::vector<std::string> &args, const Start &start) {
    return spawn("matches", args, start, 0);
}

int wait_matches(pid_t pid, double seconds) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(seconds);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait is short; it also keeps the child from
            // staying a zombie.
            waitpid(pid, &wstatus, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_of(wstatus);
}
