/*
 * Compares two strings by length first, then character by character.
 */
#include "options/options.hpp"
#include <cstdint>

std::int32_t str_equal(const char *a, const char *b) {
    if (str_count(a) != str_count(b))
        return -1;
    // The lengths are equal by now, so the end of a is also the end of b.
    for (std::int32_t i = 0; a[i] != '\0'; ++i)
        if (a[i] != b[i])
            return -1;
    return 0;
}

std::int32_t str_count(const char *s) {
    std::int32_t n = 0;
    while (s[n] != '\0')
        ++n;
    return n;
}
