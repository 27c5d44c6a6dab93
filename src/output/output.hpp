// Standard output, held in one buffer and written out in large pieces, and
// the ways the program ends, which write out what the buffer holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Large enough to hold several screens, small enough to stay in cache.
inline constexpr std::size_t OUT_SIZE = std::size_t{1} << 16;

void out_text(std::string_view text);
void out_int(std::int32_t value);

// The drawing writes straight into the buffer: from out_cursor() up to
// out_limit() is free; out_advance keeps what was written up to end.
char *out_cursor();
char *out_limit();
void out_advance(char *end);
// Keeps what was written up to end, writes out the whole buffer, and
// returns the cursor, which then has all OUT_SIZE bytes free.
char *out_flush_from(char *end);

// Writes out everything held; a prompt must be flushed before input is read.
// Ends the program with a message when standard output fails.
void out_flush();

void clear_console();

// Writes out standard output and closes it, then ends the program with
// the given status; a write or a close that fails ends it as
// die_io_error does.
[[noreturn]] void end_program(int status);

// Ends the program with status 1 and "matches: what: reason" on standard
// error, for the errno err of a failed read or write; standard output is
// not touched again.
[[noreturn]] void die_io_error(std::string_view what, int err);

// Prints "can't perform malloc, exiting" and ends the program with status 1.
[[noreturn]] void die_no_memory();
