// What the fuzz targets share: the program run in process, over a system
// of the fuzzer's own (system_fuzz.cpp) in place of the platform's.
// There standard input is the fuzz input, in memory, standard output a
// string, and the end of the process comes back to the target as the
// status it ended with, so that one process plays input after input.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Ends the run where the program broke a rule, as the fuzzer expects: it
// keeps the input that did it.
void check(bool ok);

// Standard input holds in, from its start; standard output holds nothing.
void give_input(const std::string &in);

// How many bytes of standard input the program has read.
std::size_t input_taken();

// Everything written on standard output since give_input.
const std::string &output();

// Runs body, a piece of the program, and gives the status with which it
// ended the program, or -1 where it returned.
int status_at_end(const std::function<void()> &body);
