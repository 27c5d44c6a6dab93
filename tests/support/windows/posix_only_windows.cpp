// What only POSIX systems have, as Windows answers for it: nothing can be
// opened or watched. The tests that need it are skipped there.
#include "support/posix/connection.hpp"
#include "support/posix/terminal.hpp"
#include "support/processes/processes.hpp"

#include <sys/types.h>

bool wait_blocked(pid_t, double) {
    return false;
}

bool wait_unread(int, int, double) {
    return false;
}

double cpu_seconds(pid_t) {
    return 0;
}

Connection open_connection() {
    return {};
}

void reset_connection(int) {}

Terminal open_raw_terminal() {
    return {};
}

Terminal open_line_terminal() {
    return {};
}
