// Runs the built program with the given arguments and standard input.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// Far beyond what any run of the tests takes, in seconds: a wait that
// passes it has found a fault, such as a game that went on playing.
inline constexpr double DEADLINE = 5;

struct Session {
    std::string out;  // everything written on standard output
    int status;       // exit status, or 128 + signal
    std::string rest; // what was left unread on standard input
    std::string err;  // everything written on standard error
};

Session run_matches(const std::vector<std::string> &args,
                    const std::string &in);
// The same, with argv[0] set to the given name.
Session run_matches_as(const std::string &argv0,
                       const std::vector<std::string> &args,
                       const std::string &in);
// The same, with the program's address space limited to the given bytes.
Session run_matches_limited(const std::vector<std::string> &args,
                            const std::string &in, std::size_t address_limit);
// The same, with the fault named put into the program (see Start).
Session run_matches_with_fault(const std::vector<std::string> &args,
                               const std::string &in, const char *fault);

// Whether the program runs under an emulator, as a cross build's tests run
// it: seen from the system, the process started is then the emulator's.
bool program_is_emulated();

// Whether the program is linked statically, as a release's Linux game is:
// then no library preloaded into it (Start::fault) can stand in for its
// C library's calls.
bool program_is_static();

// What a started program is given: its descriptors 0, 1 and 2 (-1 leaves
// one closed), and whether it starts with SIGPIPE ignored, as some shells
// and supervisors leave it; and a fault to put into it (POSIX only), by
// its name: close_stdout or malloc_1MiB (posix/fault_*.cpp).
struct Start {
    int in = -1;
    int out = -1;
    int err = -1;
    bool ignore_sigpipe = false;
    const char *fault = nullptr;
};

// Starts the built program as "matches" with the arguments given; the
// caller closes its own copies of the descriptors.
pid_t start_matches(const std::vector<std::string> &args, const Start &start);
// Its exit status, or 128 + signal; or -1 when it is still running after
// the given seconds, and has then been killed.
int wait_matches(pid_t pid, double seconds);
