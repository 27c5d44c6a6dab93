// The line reader: one line of standard input per call, without its line
// feed, read as a text-mode console delivers it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The next line from fd; no line when input ends, or a read fails, before
// a byte of it was taken. CR LF arrives as LF, any other CR as itself; a
// NUL byte is dropped; Ctrl-Z (26) reads as the end of input, and off a
// console it stays the end for good.
std::optional<std::string> read_line(std::int32_t fd);

// The errno of a read that failed, kept from then on; 0 while none has.
// An end of input that follows a failure does not make it 0 again.
int read_failure();

// Starts afresh, as at program start; for a new input.
void reset_reader();
