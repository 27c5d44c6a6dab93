#include "support/run_matches.hpp"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string read_all(int fd) {
    std::string text;
    char buf[1 << 16];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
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
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        if (address_limit != 0) {
            const rlimit limit{address_limit, address_limit};
            setrlimit(RLIMIT_AS, &limit);
        }
        dup2(in_fd, 0);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(argv0.c_str()));
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(MATCHES_BINARY, argv.data());
        _exit(127);
    }
    close(out[1]);
    Session run;
    run.out = read_all(out[0]);
    close(out[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status =
        WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    run.rest = read_all(in_fd);
    std::fclose(input);
    return run;
}

} // namespace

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
