#include "input/wait_ready.hpp"

#include <cerrno>
#include <poll.h>

// A non-blocking descriptor answers EAGAIN where a blocking one would wait:
// waiting here makes both behave alike, and loses no byte.
int wait_ready(int fd, short events) {
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0)
        if (errno != EINTR)
            return errno;
    return 0;
}
