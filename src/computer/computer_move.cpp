#include "computer/computer_move.hpp"

#include "board/tab.hpp"

#include <cstdint>

// Each rule is given the row count and the board, and returns 1 when it
// has moved, 0 when it has not.
namespace {

std::int32_t one_row_move(std::int32_t, std::int32_t *tab) {
    tab[0] = tab[0] == 1 ? 0 : 1;
    return 1;
}

// Its last branch, two different rows of one match or less, is off the
// normal form, and so is the fallback of computer_move that it leads to;
// the game never gets there, but the rules are defined for it.
std::int32_t two_row_move(std::int32_t n, std::int32_t *tab) {
    if (all_rows_equal(tab) == 1) {
        tab[0] -= 1;
        return 1;
    }
    const std::int32_t big = count_big_rows(tab, n);
    if (big == 1) {
        tab[last_big_row(tab, n)] = 0;
        return 1;
    }
    if (big == 2) {
        if (tab[0] > tab[1])
            tab[0] = tab[1];
        else
            tab[1] = tab[0];
        return 1;
    }
    return 0;
}

// Leaves an even number of rows of one match whenever it can, so that the
// other player takes the last one.
std::int32_t many_row_move(std::int32_t n, std::int32_t *tab) {
    const std::int32_t big = count_big_rows(tab, n);
    if (big == 0)
        tab[n - 1] = 0;
    else if (big == 1)
        tab[last_big_row(tab, n)] = n % 2 != 0 ? 0 : 1;
    else
        tab[n - 1] = 1;
    return 1;
}

} // namespace

void computer_move(std::int32_t *tab, std::int32_t n) {
    std::int32_t r = 0;
    if (n == 1)
        r = one_row_move(n, tab);
    else if (n == 2)
        r = two_row_move(n, tab);
    else if (n >= 3)
        r = many_row_move(n, tab);
    // A board without rows has no last row to fall back on.
    if (r == 0 && n > 0)
        tab[n - 1] = 1;
}
