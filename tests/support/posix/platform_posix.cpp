/*
 * Carries out the platform calls of the tests directly on the system, mostly one call each.
 */
#include "support/platform.hpp"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

std::string as_on_linux(std::string text) {
    return text;
}

bool set_nonblocking(int fd) {
    return fcntl(fd, F_SETFL, O_NONBLOCK) == 0;
}

bool set_pipe_capacity(int fd, int bytes) {
#ifdef F_SETPIPE_SZ
    // The system may round the size up and returns what it set, so a size it had to round gives
    // false.
    return fcntl(fd, F_SETPIPE_SZ, bytes) == bytes;
#else
    return false;
#endif
}

int open_for_writing(const char *path) {
    return open(path, O_WRONLY | O_CLOEXEC);
}

int open_directory(const char *path) {
    return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void ignore_sigpipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

int sigpipe_status() {
    return 128 + SIGPIPE;
}

pid_t this_thread_id() {
    return gettid();
}

bool wait_readable(int fd, double seconds) {
    // A hang-up also ends the wait with true, as a read would then not block.
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, static_cast<int>(seconds * 1000)) > 0;
}
