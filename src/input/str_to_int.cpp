#include "input/str_to_int.hpp"
#include <cstdint>
#include <string>

std::int32_t str_to_int(const std::string &s) {
    // Unsigned arithmetic wraps without undefined behaviour; the result is
    // the same bit pattern read as a signed number.
    std::uint32_t value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<std::int32_t>(value);
}
