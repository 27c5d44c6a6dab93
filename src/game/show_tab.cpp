#include "game/console.hpp"
#include "game/tab.hpp"

#include <cstring>

namespace {

char *put(char *p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// Longest text around the bars: a blank-padded 11-character number and the
// fixed words.
constexpr std::size_t PART = 32;

} // namespace

void show_tab(const std::int32_t *tab) {
    clear_console();
    for (std::int32_t k = 0; tab[k] != TAB_END; ++k)
        show_row(k + 1, tab[k]);
}

// Each part of the line is written straight into the output buffer: large
// boards are drawn at the speed of a copy.
void show_row(std::int32_t r, std::int32_t m) {
    char *p = put(out_space(PART), "ligne ");
    if (r <= 9)
        *p++ = '0';
    out_advance(put(put_int(p, r), " : "));
    if (m > 0)
        out_repeat('|', static_cast<std::size_t>(m));
    p = put(out_space(PART), "    ");
    out_advance(put(put_int(p, m), " allum.\n"));
}
