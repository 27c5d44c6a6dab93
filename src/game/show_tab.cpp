#include "game/console.hpp"
#include "game/tab.hpp"

void show_tab(const std::int32_t *tab) {
    clear_console();
    for (std::int32_t k = 0; tab[k] != TAB_END; ++k)
        show_row(k + 1, tab[k]);
}

void show_row(std::int32_t r, std::int32_t m) {
    out_text("ligne ");
    if (r <= 9)
        out_text("0");
    out_int(r);
    out_text(" : ");
    if (m > 0)
        out_repeat('|', static_cast<std::size_t>(m));
    out_text("    ");
    out_int(m);
    out_text(" allum.\n");
}
