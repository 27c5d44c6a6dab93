#include "support/processes/processes.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace {

std::string read_file(const std::string &path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stat file of process or thread id itself. An emulator that runs the
// tests answers for /proc/PID/stat of its own process with made-up fields,
// but not for those of task/.
std::string stat_of(pid_t id) {
    const std::string at = "/proc/" + std::to_string(id);
    return read_file(at + "/task/" + std::to_string(id) + "/stat");
}

// The fields of a stat file of /proc from the 3rd on, after the command's
// name, which is in parentheses and may hold blanks.
std::istringstream stat_fields(const std::string &stat) {
    const std::size_t name_end = stat.rfind(')');
    return std::istringstream(
        name_end == std::string::npos ? "" : stat.substr(name_end + 1));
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

// S is an interruptible sleep: the state of a wait for a descriptor. A
// program that spins instead is R, and one that has ended is Z or gone.
bool wait_blocked(pid_t id, double seconds) {
    return wait_for(seconds, [id] {
        std::string state;
        return stat_fields(stat_of(id)) >> state && state == "S";
    });
}

bool wait_unread(int fd, int bytes, double seconds) {
    return wait_for(seconds, [fd, bytes] {
        int unread = -1;
        return ioctl(fd, FIONREAD, &unread) == 0 && unread == bytes;
    });
}

// utime and stime are the 14th and 15th fields, for all its threads.
double cpu_seconds(pid_t id) {
    std::istringstream fields =
        stat_fields(read_file("/proc/" + std::to_string(id) + "/stat"));
    std::string skip;
    for (int k = 3; k <= 13; ++k)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
