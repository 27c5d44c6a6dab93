/*
 * Opens a pseudo-terminal whose side end is raw, so bytes pass without echo, line editing or
 * translation.
 */
#include "support/terminal.hpp"

#include <pty.h>
#include <termios.h>

Terminal open_raw_terminal() {
    Terminal t;
    if (openpty(&t.master, &t.side, nullptr, nullptr, nullptr) != 0)
        return {};
    termios raw{};
    tcgetattr(t.side, &raw);
    cfmakeraw(&raw);
    tcsetattr(t.side, TCSANOW, &raw);
    return t;
}
