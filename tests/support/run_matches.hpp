// Runs the built program with the given arguments and standard input.
#pragma once

#include <string>
#include <vector>

struct Session {
    std::string out;  // everything written on standard output
    int status;       // exit status, or 128 + signal
    std::string rest; // what was left unread on standard input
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
