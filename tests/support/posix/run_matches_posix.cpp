#include "support/descriptors/descriptors.hpp"
#include "support/processes/processes.hpp"
#include "support/processes/run_matches.hpp"
#include "support/processes/spawn.hpp"

#include <chrono>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The emulator that runs the program, as the build names it: its words.
std::vector<std::string> emulator() {
    std::vector<std::string> words;
#ifdef MATCHES_EMULATOR
    // A program named by MATCHES_PROGRAM is of the build's architecture
    // too, as the static game of a release is: the tests of one build run
    // on that architecture alone.
    std::istringstream in(MATCHES_EMULATOR);
    for (std::string word; in >> word;)
        words.push_back(word);
#endif
    return words;
}

// In the started program, before it runs: the fault's library is
// preloaded, and a sanitizer let run although that library comes first.
void put_fault(const char *fault) {
    const std::string library =
        std::string(MATCHES_FAULTS) + "/libmatches_fault_" + fault + ".so";
    setenv("LD_PRELOAD", library.c_str(), 1);
    const char *asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") +
                                (asan && *asan ? ":" : "") +
                                "verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}

} // namespace

pid_t spawn(const std::vector<std::string> &args,
            const Descriptors &descriptors, const Run &run) {
    // Made before the fork: the child only execs.
    std::vector<std::string> words = emulator();
    std::string path = words.empty() ? program() : words[0];
    if (!words.empty())
        words.insert(words.end(), {"-0", run.argv0, program()});
    else
        words.push_back(run.argv0);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (run.address_limit != 0) {
        const rlimit limit{run.address_limit, run.address_limit};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (run.fault != nullptr)
        put_fault(run.fault);
    // Ignored stays ignored across exec; default is what a program expects.
    std::signal(SIGPIPE, run.ignore_sigpipe ? SIG_IGN : SIG_DFL);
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
    // The emulator is named as ctest names it, to be found on the PATH.
    execvp(path.c_str(), argv.data());
    _exit(127);
}

// The program is started waiting for a name, and the system asked which
// file the process runs. An emulator's own start (binfmt) is seen so too.
bool program_is_emulated() {
    static const bool emulated = [] {
        char real[PATH_MAX];
        if (realpath(program(), real) == nullptr)
            return false;
        Pipe in;
        const File out;
        const pid_t pid = start_matches({}, {in.read, out.fd, 2});
        in.close_read();
        wait_blocked(pid, 5);
        char exe[PATH_MAX] = {};
        const std::string link = "/proc/" + std::to_string(pid) + "/exe";
        const ssize_t n = readlink(link.c_str(), exe, sizeof exe - 1);
        in.close_write();
        wait_matches(pid, 5);
        return n > 0 && std::string(exe, static_cast<std::size_t>(n)) != real;
    }();
    return emulated;
}

// The program file's program headers are read for an interpreter, the
// dynamic loader, which a program linked statically has none of.
bool program_is_static() {
    static const bool linked_statically = [] {
        const int fd = open(program(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        // The file is of the architecture these tests run on: its byte
        // order and word size are theirs.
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
    }();
    return linked_statically;
}

namespace {

int status_of(int wstatus) {
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

} // namespace

int wait_for_end(pid_t pid) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return status_of(wstatus);
}

int wait_matches(pid_t pid, double seconds) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(seconds);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_of(wstatus);
}
