#include "game/tab.hpp"

#include <algorithm>

namespace {

// A move lowers one row of a sorted board, so that row alone is out of
// place: moving it back costs one pass. Anything else is sorted in full.
void sort_rows(std::int32_t *first, std::int32_t *last) {
    std::int32_t *descent = std::is_sorted_until(first, last);
    if (descent == last)
        return;
    std::int32_t *place = std::upper_bound(first, descent, *descent);
    std::rotate(place, descent, descent + 1);
    if (!std::is_sorted(descent, last))
        std::sort(first, last);
}

} // namespace

// An emptied row (0, or TAB_EMPTY itself) ends the board once sorted, and
// so cuts off every row larger than TAB_EMPTY along with it.
void clean_tab(std::int32_t *tab) {
    const std::int32_t n = tab_len(tab);
    std::int32_t kept = 0;
    bool emptied = false;
    for (std::int32_t k = 0; k < n; ++k) {
        if (tab[k] == 0 || tab[k] == TAB_EMPTY)
            emptied = true;
        else
            tab[kept++] = tab[k];
    }
    if (emptied)
        kept = static_cast<std::int32_t>(
            std::remove_if(tab, tab + kept,
                           [](std::int32_t v) { return v > TAB_EMPTY; }) -
            tab);
    sort_rows(tab, tab + kept);
    std::fill(tab + kept, tab + n, TAB_END);
}
