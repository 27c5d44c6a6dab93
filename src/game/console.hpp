// Standard output, held in one buffer and written out in large pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

void out_text(std::string_view text);
void out_int(std::int32_t value);
void out_repeat(char c, std::size_t count);
// Room for n bytes, n at most 64 KiB, at the end of the buffer: the caller
// writes there, then out_advance keeps what it wrote.
char *out_space(std::size_t n);
void out_advance(char *end);
// Writes the decimal digits of value at p; returns the end.
char *put_int(char *p, std::int32_t value);
// Writes out everything held; a prompt must be flushed before input is read.
void out_flush();

void clear_console();

// Flushes standard output and ends the program with the given status.
[[noreturn]] void end_program(int status);
