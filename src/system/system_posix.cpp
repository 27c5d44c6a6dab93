#include "system/system.hpp"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A descriptor that another program left non-blocking answers EAGAIN where
// a blocking one would wait: waiting for it here makes both behave alike,
// and loses no byte. False, with errno set, when the wait failed.
bool waited(int fd, short events) {
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0)
        if (errno != EINTR)
            return false;
    return true;
}

} // namespace

long write_some(int fd, const char *buf, std::size_t size) {
    for (;;) {
        const ssize_t n = write(fd, buf, size);
        if (n > 0)
            return static_cast<long>(n);
        // write(2) gives 0 for no room, as a full disk does.
        if (n == 0)
            errno = ENOSPC;
        else if (errno == EINTR || waited(fd, POLLOUT))
            continue;
        return -1;
    }
}

long read_byte(int fd, char *c) {
    for (;;) {
        const ssize_t n = read(fd, c, 1);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno != EINTR && !waited(fd, POLLIN))
            return -1;
    }
}

std::string program_name(const char *argv0) {
    return argv0;
}

bool is_console(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode);
}

int close_descriptor(int fd) {
    // After EINTR the descriptor is closed all the same, on Linux.
    return close(fd) == 0 || errno == EINTR ? 0 : errno;
}

bool has_manual_pages() {
    return true;
}

void exit_process(int status) {
    std::exit(status);
}
