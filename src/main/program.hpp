// The whole run of the program, as main makes it; the game fuzzer makes it
// the same way, in process.
#pragma once

[[noreturn]] void run_program(int argc, char **argv);
