#include "input/text_read.hpp"

#include "input/wait_ready.hpp"

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CTRL_Z = 26;

// After a CR, the byte behind it has to be read to know whether it ends a
// line; when it does not, it is held here for the next read. held_len is
// what that read returned: 1 with held_byte, 0, or -1 with held_errno; or
// NONE.
constexpr long NONE = -2;
long held_len = NONE;
char held_byte = 0;
int held_errno = 0;
bool ended = false;

long raw_read(int fd, char *c) {
    if (held_len != NONE) {
        const long n = held_len;
        *c = held_byte;
        errno = held_errno;
        held_len = NONE;
        return n;
    }
    for (;;) {
        const ssize_t n = read(fd, c, 1);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        // A descriptor left non-blocking: wait for the byte, mid-line too.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const int err = wait_ready(fd, POLLIN); err != 0) {
                errno = err;
                return -1;
            }
            continue;
        }
        return -1;
    }
}

bool is_console(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

long text_read(int fd, char *buf, std::size_t size) {
    if (size == 0)
        return 0;
    if (ended)
        return 0;
    char c = 0;
    const long n = raw_read(fd, &c);
    if (n <= 0)
        return n;
    if (c == CTRL_Z) {
        ended = !is_console(fd);
        return 0;
    }
    if (c == '\r') {
        char next = 0;
        const long m = raw_read(fd, &next);
        if (m == 1 && next == '\n') {
            c = '\n';
        } else {
            held_len = m;
            held_byte = next;
            held_errno = errno;
        }
    }
    buf[0] = c;
    return 1;
}

void text_read_reset() {
    held_len = NONE;
    ended = false;
}
