// The few calls to the system that differ from one platform to another.
// Each platform has a file of its own; the build picks one.
#pragma once

#include <cstddef>

// Writes some of the size bytes at buf to descriptor fd, at least one, and
// returns how many; or -1 with errno set when the write failed.
long write_some(int fd, const char *buf, std::size_t size);

// Reads one byte from descriptor fd into c: 1, 0 at the end of input, or
// -1 with errno set when the read failed.
long read_byte(int fd, char *c);

// Whether descriptor fd is a console, where typing goes on after Ctrl-Z.
bool is_console(int fd);

// Closes descriptor fd: 0, or the errno of a close that failed.
int close_descriptor(int fd);

// Writes "matches: what: reason" and a line feed on standard error, for
// the errno err. It allocates nothing, so that it works when memory has
// run out, and leaves standard output alone, which may be what failed.
void write_failure(const char *what, int err);
