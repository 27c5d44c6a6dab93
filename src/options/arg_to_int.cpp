#include "options/options.hpp"

#include <cstdint>
#include <cstdlib>

// strtoll reads what atoi reads, blanks, sign and digits, and clamps a
// number too large for it instead of leaving it undefined. The program
// never sets a locale, so the blanks are those of the C locale.
std::int64_t arg_to_int(const char *s) {
    return std::strtoll(s, nullptr, 10);
}
