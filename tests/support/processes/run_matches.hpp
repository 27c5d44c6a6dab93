// The program under test, started with real descriptors: a whole session
// run to its end, or a running program to act on.
#pragma once

#include "support/system/system.hpp"

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// The program under test: the one named by MATCHES_PROGRAM, such as an
// installed one or a release's, or else the one of this build tree.
const char *program();

// How the program is run, beyond its arguments: its argv[0], a limit on
// its address space in bytes (0 for none, the only choice on Windows),
// a fault to put into it (POSIX only), by its name: close_stdout or
// malloc_1MiB (faults/fault_*.cpp), and whether it starts with SIGPIPE
// ignored, as some shells and supervisors leave it.
struct Run {
    std::string argv0 = "matches";
    std::size_t address_limit = 0;
    const char *fault = nullptr;
    bool ignore_sigpipe = false;
};

struct Session {
    std::string out;  // everything written on standard output
    int status;       // exit status, or 128 + signal
    std::string rest; // what was left unread on standard input
    std::string err;  // everything written on standard error
};

// Runs the program to its end with the given arguments and standard input,
// as run says: run_matches({"-r", "2"}, "A\nB\n"), or
// run_matches({}, in, {.argv0 = "./jeu"}).
Session run_matches(const std::vector<std::string> &args, const std::string &in,
                    const Run &run = {});

// Starts the program with the arguments given, its descriptors and the
// way it runs; -1 when it could not be started. The caller closes its own
// copies of the descriptors, and waits for its end with wait_matches.
pid_t start_matches(const std::vector<std::string> &args,
                    const Descriptors &descriptors, const Run &run = {});

// Its exit status, or 128 + signal; or -1 when it is still running after
// the given seconds, and has then been killed.
int wait_matches(pid_t pid, double seconds = DEADLINE);

// Whether the program runs under an emulator, as a cross build's tests run
// it: seen from the system, the process started is then the emulator's.
bool program_is_emulated();

// Whether the program is linked statically, as a release's Linux game is:
// then no library preloaded into it (Run::fault) can stand in for its C
// library's calls.
bool program_is_static();
