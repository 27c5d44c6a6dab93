/*
 * Builds a board whose rows grow by one match: n = 3 gives 1, 2, 3, TAB_END.
 */
#include "game/tab.hpp"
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
