// The command line: the starting board, or a refusal.
#pragma once

#include <cstdint>
#include <vector>

// Answers "--help" or "--version" as the first argument and ends the
// program; returns for any other command line.
void answer_help_or_version(std::int32_t argc, char **argv);

// The starting board, not yet normalised, for a command line of at least
// one argument; ends the program on a refusal.
std::vector<std::int32_t> parse_options(std::int32_t argc, char **argv);
