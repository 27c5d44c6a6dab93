/*
 * Makes both ends of a TCP connection in one thread: the listener's queue lets connect finish
 * before accept4 is called.
 */
#include "support/posix/connection.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

Connection open_connection() {
    Connection c;
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto *any = reinterpret_cast<sockaddr *>(&address);
    // The port is left 0, so the system picks a free one, and getsockname writes it into address
    // for connect.
    if (listener >= 0 && bind(listener, any, size) == 0 &&
        listen(listener, 1) == 0 && getsockname(listener, any, &size) == 0) {
        c.far = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (c.far >= 0 && connect(c.far, any, size) == 0)
            c.near = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    }
    if (listener >= 0)
        close(listener);
    // A half-made connection is closed, so the caller gets both ends or neither.
    if (c.near < 0) {
        if (c.far >= 0)
            close(c.far);
        return {};
    }
    return c;
}

void reset_connection(int fd) {
    const linger at_once{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close(fd);
}
