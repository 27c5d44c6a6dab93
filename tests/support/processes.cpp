#include "support/processes.hpp"

#include <chrono>
#include <fstream>
#include <ios>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace {

std::string proc_file(pid_t id, const char *name) {
    std::ifstream in("/proc/" + std::to_string(id) + "/" + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The number of the system call id is blocked in, and its first argument;
// false while it runs.
bool blocked_in(pid_t id, long &call, long &first) {
    std::istringstream words(proc_file(id, "syscall"));
    return static_cast<bool>(words >> call >> std::hex >> first);
}

template <typename Test> bool wait_for(double seconds, Test test) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(seconds);
    while (!test()) {
        if (clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

bool wait_reading(pid_t id, double seconds) {
    return wait_for(seconds, [id] {
        long call = -1, fd = -1;
        return blocked_in(id, call, fd) && call == SYS_read && fd == 0;
    });
}

bool wait_polling(pid_t id, double seconds) {
    return wait_for(seconds, [id] {
        long call = -1, fds = 0;
        if (!blocked_in(id, call, fds))
            return false;
#ifdef SYS_poll
        if (call == SYS_poll)
            return true;
#endif
        return call == SYS_ppoll;
    });
}

bool wait_unread(int fd, int bytes, double seconds) {
    return wait_for(seconds, [fd, bytes] {
        int unread = -1;
        return ioctl(fd, FIONREAD, &unread) == 0 && unread == bytes;
    });
}

double cpu_seconds(pid_t id) {
    // The fields after the command's name, which is in parentheses and may
    // hold blanks: state is the 3rd field, utime and stime the 14th and 15th.
    const std::string stat = proc_file(id, "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skip;
    for (int k = 3; k <= 13; ++k)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
