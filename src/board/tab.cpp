#include "board/tab.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

std::vector<std::int32_t> make_rows(std::int32_t n) {
    std::vector<std::int32_t> tab(static_cast<std::size_t>(n) + 1);
    for (std::int32_t k = 0; k < n; ++k)
        tab[static_cast<std::size_t>(k)] = k + 1;
    tab[static_cast<std::size_t>(n)] = TAB_END;
    return tab;
}

std::int32_t tab_len(const std::int32_t *tab) {
    std::int32_t n = 0;
    while (tab[n] != TAB_END)
        ++n;
    return n;
}

// Over a known count, the loop has no early exit and becomes vector code.
std::int32_t count_big_rows(const std::int32_t *tab, std::int32_t n) {
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < n; ++k)
        count += tab[k] > 1 ? 1 : 0;
    return count;
}

std::int32_t all_rows_equal(const std::int32_t *tab) {
    const std::int32_t first = tab[0];
    for (std::int32_t k = 0; tab[k] != TAB_END; ++k)
        if (tab[k] != first)
            return 0;
    return 1;
}

// Searched from the end: on a board in normal form, the last row is the
// last big row unless no row is big, so the search stops at once.
std::int32_t last_big_row(const std::int32_t *tab, std::int32_t n) {
    std::int32_t k = n - 1;
    while (k >= 0 && tab[k] <= 1)
        --k;
    return k;
}
