#include "support/posix/terminal.hpp"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>

namespace {

Terminal open_terminal() {
    Terminal t;
    if (openpty(&t.master, &t.side, nullptr, nullptr, nullptr) != 0)
        return {};
    // A started program holds only the side it is given: a far side that it
    // held too would never close.
    fcntl(t.master, F_SETFD, FD_CLOEXEC);
    fcntl(t.side, F_SETFD, FD_CLOEXEC);
    return t;
}

} // namespace

Terminal open_raw_terminal() {
    const Terminal t = open_terminal();
    termios raw{};
    tcgetattr(t.side, &raw);
    cfmakeraw(&raw);
    tcsetattr(t.side, TCSANOW, &raw);
    return t;
}

Terminal open_line_terminal() {
    const Terminal t = open_terminal();
    termios line{};
    tcgetattr(t.side, &line);
    line.c_lflag |= ICANON;
    line.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    line.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    tcsetattr(t.side, TCSANOW, &line);
    return t;
}
