#include "options/options.hpp"

namespace {

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Past this the exact value no longer matters: it is out of every limit.
constexpr std::int64_t CAP = std::int64_t{1} << 40;

} // namespace

std::int64_t arg_to_int(const char *s) {
    while (is_blank(*s))
        ++s;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    std::int64_t value = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        if (value < CAP)
            value = value * 10 + (*s - '0');
    return negative ? -value : value;
}
