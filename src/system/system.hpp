// The ground floor: the only code that calls the operating system. Each
// platform has a file of its own, and the build picks one; nothing above
// this floor knows which.
#pragma once

#include <cstddef>
#include <string>

// Writes some of the size bytes at buf to descriptor fd, at least one, and
// returns how many; or -1 with errno set when the write failed. A
// descriptor left non-blocking is waited on, as a blocking one would be.
// The caller hands over the clearing sequence, CLEAR_SCREEN, whole, never
// split across two writes: the Windows console does not act on the
// sequence, and its side of the system clears the console its own way
// when a write brings it the sequence whole.
long write_some(int fd, const char *buf, std::size_t size);

// Reads one byte from descriptor fd into c: 1, 0 at the end of input, or
// -1 with errno set when the read failed. Waits as write_some does.
long read_byte(int fd, char *c);

// The program's name as it was typed, for the usage line: argv0, where the
// system hands the command line over as it stands; on Windows the command
// line's own first word, in UTF-8, since the C runtime's argv0 keeps only
// what the code page can hold of it.
std::string program_name(const char *argv0);

// Whether descriptor fd is a console, where typing goes on after Ctrl-Z.
bool is_console(int fd);

// Whether the system has manual pages, where the player's guide is; where
// it has none, the guide is a text beside the program.
bool has_manual_pages();

// Closes descriptor fd: 0, or the errno of a close that failed.
int close_descriptor(int fd);

// Ends the process with the status given, as the platform ends a program
// and leaves its last words to the player.
[[noreturn]] void exit_process(int status);
