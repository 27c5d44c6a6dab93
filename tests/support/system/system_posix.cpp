// The tests' seam on POSIX systems: descriptors from memfd and pipe2, fork
// and exec, /proc, pseudo-terminals and a TCP connection that can be
// reset.
#include "support/system/system.hpp"

#include "support/argv.hpp"

#include <chrono>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <link.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

bool is_posix() {
    return true;
}

int open_scratch_file() {
    return memfd_create("matches", MFD_CLOEXEC);
}

bool open_pipe(int ends[2]) {
    return pipe2(ends, O_CLOEXEC) == 0;
}

int save_descriptor(int fd) {
    return fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

std::string as_on_linux(std::string text) {
    return text;
}

bool set_nonblocking(int fd) {
    return fcntl(fd, F_SETFL, O_NONBLOCK) == 0;
}

bool set_pipe_capacity(int fd, int bytes) {
#ifdef F_SETPIPE_SZ
    return fcntl(fd, F_SETPIPE_SZ, bytes) == bytes;
#else
    return false;
#endif
}

int open_for_writing(const char *path) {
    return open(path, O_WRONLY | O_CLOEXEC);
}

int open_directory(const char *path) {
    return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void ignore_sigpipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

int sigpipe_status() {
    return 128 + SIGPIPE;
}

pid_t this_thread_id() {
    return gettid();
}

bool wait_readable(int fd, double seconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, static_cast<int>(seconds * 1000)) > 0;
}

Connection open_connection() {
    Connection c;
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto *any = reinterpret_cast<sockaddr *>(&address);
    if (listener >= 0 && bind(listener, any, size) == 0 &&
        listen(listener, 1) == 0 && getsockname(listener, any, &size) == 0) {
        c.far = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (c.far >= 0 && connect(c.far, any, size) == 0)
            c.near = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    }
    if (listener >= 0)
        close(listener);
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

// Tests again and again, every millisecond, until the test holds or the
// seconds have passed; whether it held.
template <typename Test> bool poll_until(double seconds, Test test) {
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
    return poll_until(seconds, [id] {
        std::string state;
        return stat_fields(stat_of(id)) >> state && state == "S";
    });
}

bool wait_unread(int fd, int bytes, double seconds) {
    return poll_until(seconds, [fd, bytes] {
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

namespace {

// In the started program, before it runs: the library is preloaded, and a
// sanitizer let run although that library comes first.
void preload(const std::string &library) {
    setenv("LD_PRELOAD", library.c_str(), 1);
    const char *asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") +
                                (asan && *asan ? ":" : "") +
                                "verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}

int status_of(int wstatus) {
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

} // namespace

pid_t spawn(const std::string &path, const std::vector<std::string> &words,
            const Descriptors &descriptors, const Start &start) {
    // Made before the fork: the child only execs.
    std::vector<std::string> argv_words = words;
    std::vector<char *> argv = argv_of(argv_words);

    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (start.address_limit != 0) {
        const rlimit limit{start.address_limit, start.address_limit};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (!start.preload.empty())
        preload(start.preload);
    // Ignored stays ignored across exec; default is what a program expects.
    std::signal(SIGPIPE, start.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    // Moved out of the way first, so that no descriptor lands on another.
    const int from[] = {descriptors.in, descriptors.out, descriptors.err};
    int moved[3];
    for (int k = 0; k < 3; ++k)
        moved[k] = from[k] < 0 ? -1 : fcntl(from[k], F_DUPFD_CLOEXEC, 10);
    for (int k = 0; k < 3; ++k) {
        if (moved[k] < 0)
            close(k);
        else
            dup2(moved[k], k);
    }
    execvp(path.c_str(), argv.data());
    _exit(127);
}

int wait_for_end(pid_t pid) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return status_of(wstatus);
}

int wait_for_end(pid_t pid, double seconds) {
    int wstatus = 0;
    if (!poll_until(seconds,
                    [&] { return waitpid(pid, &wstatus, WNOHANG) != 0; })) {
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        return -1;
    }
    return status_of(wstatus);
}

// The system is asked which file the process runs: an emulator's own start
// (binfmt) is seen so too.
bool runs_file(pid_t pid, const std::string &path) {
    char real[PATH_MAX];
    char exe[PATH_MAX] = {};
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t n = readlink(link.c_str(), exe, sizeof exe - 1);
    return realpath(path.c_str(), real) != nullptr && n > 0 &&
           std::string(exe, static_cast<std::size_t>(n)) == real;
}

// The file's program headers are read for an interpreter, the dynamic
// loader, which a program linked statically has none of.
bool is_static_executable(const std::string &path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The file is of the architecture these tests run on: its byte order
    // and word size are theirs.
    ElfW(Ehdr) header{};
    bool interpreter = true;
    if (pread(fd, &header, sizeof header, 0) == sizeof header &&
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
        header.e_ident[EI_CLASS] ==
            (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32)) {
        interpreter = false;
        for (unsigned k = 0; k < header.e_phnum; ++k) {
            ElfW(Phdr) entry{};
            const off_t at = static_cast<off_t>(header.e_phoff) +
                             static_cast<off_t>(k) * header.e_phentsize;
            if (pread(fd, &entry, sizeof entry, at) != sizeof entry ||
                entry.p_type == PT_INTERP) {
                interpreter = true;
                break;
            }
        }
    }
    close(fd);
    return !interpreter;
}
