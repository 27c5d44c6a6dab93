#include "game/console.hpp"
#include "game/tab.hpp"

#include <cstring>

namespace {

char *put(char *p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// Longest text on either side of the bars: the fixed words and a number of
// up to 11 characters.
constexpr std::size_t PART = 32;

// One line, with the row number already in decimal. Each part is written
// straight into the output buffer, so large boards draw at the speed of a
// copy.
void draw_row(std::string_view number, std::int32_t m) {
    out_advance(put(put(put(out_space(PART), "ligne "), number), " : "));
    if (m > 0)
        out_repeat('|', static_cast<std::size_t>(m));
    out_advance(put(put_int(put(out_space(PART), "    "), m), " allum.\n"));
}

// Adds one to a decimal number held right-aligned in digits[begin..end),
// where every digit before begin is '0'.
void increment(char *digits, std::size_t &begin, std::size_t end) {
    std::size_t k = end;
    while (digits[k - 1] == '9')
        digits[--k] = '0';
    ++digits[k - 1];
    if (k - 1 < begin)
        begin = k - 1;
}

} // namespace

void show_tab(const std::int32_t *tab) {
    clear_console();
    // The row numbers count up from 01; counting in decimal spares a
    // conversion per line.
    char digits[16];
    std::memset(digits, '0', sizeof digits);
    const std::size_t end = sizeof digits;
    std::size_t begin = end - 1;
    for (std::int32_t k = 0; tab[k] != TAB_END; ++k) {
        increment(digits, begin, end);
        // Rows 1 to 9 take the zero before them.
        const std::size_t from = end - begin == 1 ? end - 2 : begin;
        draw_row(std::string_view(digits + from, end - from), tab[k]);
    }
}

void show_row(std::int32_t r, std::int32_t m) {
    char number[16];
    char *p = number;
    if (r <= 9)
        *p++ = '0';
    p = put_int(p, r);
    draw_row(std::string_view(number, static_cast<std::size_t>(p - number)), m);
}
