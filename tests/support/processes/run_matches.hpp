// Runs the built program with the given arguments and standard input.
#pragma once

#include "support/system/system.hpp"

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

// Runs the program under test to its end with the given arguments and
// standard input, as run says: run_matches({"-r", "2"}, "A\nB\n"), or
// run_matches({}, in, {.argv0 = "./jeu"}).
Session run_matches(const std::vector<std::string> &args, const std::string &in,
                    const Run &run = {});

// Starts the program with the arguments given, its descriptors and the
// way it runs; the caller closes its own copies of the descriptors.
pid_t start_matches(const std::vector<std::string> &args,
                    const Descriptors &descriptors, const Run &run = {});
