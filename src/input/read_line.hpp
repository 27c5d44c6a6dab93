// The line reader: one line of input per call, without its line feed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int32_t READ_SIZE = 1;

// The next line from fd; no line when input ends before a byte was taken.
// Never takes a byte past the line feed of the line it returns.
std::optional<std::string> read_line(std::int32_t fd);

std::int32_t fill_buffer(std::int32_t fd);
void append_chunk(std::optional<std::string> &line, std::int32_t n);

// The errno of the read that ended the last line, when it failed; 0 when
// input simply ended or the last read delivered a byte.
int read_failure();

// Starts afresh, as at program start; for a new input.
void reset_reader();
