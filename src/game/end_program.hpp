// The ways the program ends. All of them leave through one place, which a
// harness that runs the game in process can take over.
#pragma once

// Writes out standard output and closes it, then ends the program with
// the given status; a write or a close that fails ends it as
// die_io_error does.
[[noreturn]] void end_program(int status);

// Ends the program with status 1 and "matches: what: reason" on standard
// error, for the errno err of a failed read or write; standard output is
// not touched again.
[[noreturn]] void die_io_error(const char *what, int err);

// Prints "can't perform malloc, exiting" and ends the program with status 1.
[[noreturn]] void die_no_memory();

// When set, called with the status in place of ending the process. It must
// not return: the game fuzzer, which plays many games in one process, sets
// one that throws back to its loop. The program itself never sets it.
extern void (*end_hook)(int status);
