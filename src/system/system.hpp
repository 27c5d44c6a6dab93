// The ground floor: the only code that calls the operating system. Each
// platform has a file of its own, and the build picks one; nothing above
// this floor knows which.
#pragma once

#include <cstddef>
#include <string_view>

// Home, clear the screen, clear the scrollback. The output writes it in
// its place among the bytes of standard output; a platform whose console
// does not carry the sequence out clears the console its own way when it
// meets the sequence there.
inline constexpr std::string_view CLEAR_SCREEN = "\x1b[H\x1b[2J\x1b[3J";

// Writes some of the size bytes at buf to descriptor fd, at least one, and
// returns how many; or -1 with errno set when the write failed. A
// descriptor left non-blocking is waited on, as a blocking one would be.
long write_some(int fd, const char *buf, std::size_t size);

// Reads one byte from descriptor fd into c: 1, 0 at the end of input, or
// -1 with errno set when the read failed. Waits as write_some does.
long read_byte(int fd, char *c);

// Whether descriptor fd is a console, where typing goes on after Ctrl-Z.
bool is_console(int fd);

// Whether standard input and output are a console that this program alone
// is attached to, as when a desktop started it in a window of its own,
// which closes as the program ends. False where there is no such thing.
bool console_of_its_own();

// Whether the system has manual pages, where the player's guide is; where
// it has none, the guide is a text beside the program.
bool has_manual_pages();

// Closes descriptor fd: 0, or the errno of a close that failed.
int close_descriptor(int fd);
