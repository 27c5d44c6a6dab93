#include "support/posix/terminal.hpp"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>

Terminal open_raw_terminal() {
    Terminal t;
    if (openpty(&t.master, &t.side, nullptr, nullptr, nullptr) != 0)
        return {};
    // A started program holds only the side it is given: a far side that it
    // held too would never close.
    fcntl(t.master, F_SETFD, FD_CLOEXEC);
    fcntl(t.side, F_SETFD, FD_CLOEXEC);
    termios raw{};
    tcgetattr(t.side, &raw);
    cfmakeraw(&raw);
    tcsetattr(t.side, TCSANOW, &raw);
    return t;
}
