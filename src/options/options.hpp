// The command line: the starting board, or a refusal.
#pragma once

#include <cstdint>
#include <vector>

// Rows and match counts a starting board may hold.
inline constexpr std::int64_t MAX_ROW = 999998;

// The starting board, not yet normalised; ends the program on a refusal.
std::vector<std::int32_t> parse_options(std::int32_t argc, char **argv);
std::vector<std::int32_t> make_tab_from_args(std::int32_t argc, char **argv);

std::int32_t str_equal(const char *a, const char *b);
std::int32_t str_count(const char *s);

// Reads a number as atoi does, but a number too large for 32 bits comes
// out beyond every limit instead of undefined.
std::int64_t arg_to_int(const char *s);

[[noreturn]] void show_usage(const char *program);
