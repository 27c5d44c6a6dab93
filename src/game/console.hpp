// Standard output, held in one buffer and written out in large pieces.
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

// Home, clear the screen, clear the scrollback: what clear_console writes.
inline constexpr std::string_view CLEAR_SCREEN = "\x1b[H\x1b[2J\x1b[3J";
void clear_console();
