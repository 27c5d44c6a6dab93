// What only POSIX systems have, as Windows answers for it: nothing can be
// opened or watched. The tests that need it are skipped there.
#include "support/connection.hpp"
#include "support/processes.hpp"
#include "support/terminal.hpp"

#include <sys/types.h>

bool wait_reading(pid_t, double) {
    return false;
}

bool wait_polling(pid_t, double) {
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
