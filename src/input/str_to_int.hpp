// Turns an answer into a number: digits only, 32-bit wrapping arithmetic.
#pragma once

#include <cstdint>
#include <string>

// 0 for the empty text, -1 for a text holding anything but digits.
std::int32_t str_to_int(const std::string &s);
