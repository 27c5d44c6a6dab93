// Starting the program and waiting for its end, as each system does it;
// used by run_matches.cpp alone.
#pragma once

#include "support/processes/run_matches.hpp"

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// The program under test: the one named by MATCHES_PROGRAM, such as an
// installed one, or else the one of this build tree.
const char *program();

// Starts program() with the arguments given, its descriptors, and as run
// says; -1 when it could not be started.
pid_t spawn(const std::vector<std::string> &args,
            const Descriptors &descriptors, const Run &run);

// Waits for as long as it takes for the end of a started program, and
// gives its exit status, or 128 + signal.
int wait_for_end(pid_t pid);
