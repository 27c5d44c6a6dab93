#include "board/tab.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Whether a row breaks the normal form, given the row before it: it is
// emptied (0), or TAB_EMPTY or larger, which clean_tab treats apart, or it
// is smaller than the row before it.
bool out_of_place(std::int32_t v, std::int32_t before) {
    return (v == 0) | (v >= TAB_EMPTY) | (v < before);
}

// The position of the first row that breaks the normal form, or n when
// none does. A move changes one row, so the board is mostly in order: the
// rows are tested in blocks of a fixed size, which the compiler turns into
// vector instructions, and only the block that holds the first row out of
// place is tested row by row.
std::int32_t first_out_of_place(const std::int32_t *tab, std::int32_t n) {
    constexpr std::int32_t BLOCK = 64;
    if (n == 0 ||
        out_of_place(tab[0], std::numeric_limits<std::int32_t>::min()))
        return 0;
    std::int32_t k = 1;
    for (; k + BLOCK <= n; k += BLOCK) {
        int any = 0;
        for (std::int32_t i = k; i < k + BLOCK; ++i)
            any |= out_of_place(tab[i], tab[i - 1]);
        if (any != 0)
            break;
    }
    for (; k < n; ++k)
        if (out_of_place(tab[k], tab[k - 1]))
            return k;
    return n;
}

// Sorts the rows from tab up to last, where the rows before first are
// already in ascending order. After a move, only the row at first is out
// of place: it is moved down to where it belongs, in one pass. If the
// rows after it are still not in order, all the rows are sorted.
void sort_rows(std::int32_t *tab, std::int32_t *first, std::int32_t *last) {
    if (first == last)
        return;
    std::int32_t *place = std::upper_bound(tab, first, *first);
    std::rotate(place, first, first + 1);
    if (!std::is_sorted(first, last))
        std::sort(tab, last);
}

} // namespace

// Rows of 0 and of TAB_EMPTY are emptied and dropped. A row larger than
// TAB_EMPTY is dropped too when the board had an emptied row: sorted, the
// emptied row would have ended the board before it. The program never
// holds a row of TAB_EMPTY or more, since the command line refuses them;
// the normalisation is defined for such rows all the same.
std::int32_t clean_tab(std::int32_t *tab, std::int32_t n) {
    const std::int32_t first = first_out_of_place(tab, n);
    if (first == n)
        return n;
    std::int32_t kept = first;
    bool emptied = false;
    for (std::int32_t k = first; k < n; ++k) {
        if (tab[k] == 0 || tab[k] == TAB_EMPTY)
            emptied = true;
        else
            tab[kept++] = tab[k];
    }
    // The rows before first are all below TAB_EMPTY.
    if (emptied)
        kept = static_cast<std::int32_t>(
            std::remove_if(tab + first, tab + kept,
                           [](std::int32_t v) { return v > TAB_EMPTY; }) -
            tab);
    sort_rows(tab, tab + first, tab + kept);
    std::fill(tab + kept, tab + n, TAB_END);
    return kept;
}
