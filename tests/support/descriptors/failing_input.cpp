#include "support/descriptors/failing_input.hpp"

#include "support/system/system.hpp"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool write_whole(int fd, const std::string &bytes) {
    return write(fd, bytes.data(), bytes.size()) ==
           static_cast<ssize_t>(bytes.size());
}

} // namespace

// Where the system makes no such input (Windows opens no directory as a
// descriptor, and has neither pseudo-terminals nor a reset to read), the
// seam gives -1, and the input is not made.
FailingInput failing_input(Failure failure, const std::string &before) {
    switch (failure) {
    case Failure::Closed:
        return {-1, std::strerror(EBADF), before.empty()};
    case Failure::Directory: {
        const int fd = open_directory(".");
        return {fd, std::strerror(EISDIR), fd >= 0 && before.empty()};
    }
    case Failure::TerminalGone: {
        // The master side reads what its other side wrote, then EIO.
        const Terminal terminal = open_raw_terminal();
        const bool made =
            terminal.master >= 0 && write_whole(terminal.side, before);
        if (terminal.side >= 0)
            close(terminal.side);
        return {terminal.master, std::strerror(EIO), made};
    }
    case Failure::ConnectionReset: {
        // SO_LINGER with a time of 0 sends a reset, not an end of data.
        const Connection connection = open_connection();
        const bool made =
            connection.near >= 0 && write_whole(connection.far, before);
        if (connection.far >= 0)
            reset_connection(connection.far);
        return {connection.near, std::strerror(ECONNRESET), made};
    }
    }
    return {};
}
