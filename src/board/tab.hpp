// The board: one entry per row, in display order, ended by TAB_END.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr std::int32_t TAB_END = -999999;
// A row of this size counts as emptied, as a row of 0 does: the
// normalisation drops it. Every row of a game is smaller.
inline constexpr std::int32_t TAB_EMPTY = 999999;
inline constexpr std::int32_t DEFAULT_ROWS = 12;

// A board of n rows holding 1, 2, ..., n matches, already normalised.
std::vector<std::int32_t> make_rows(std::int32_t n);

// The queries. Those given the row count n look at the first n rows, and
// do not walk the board to find its end.
std::int32_t tab_len(const std::int32_t *tab);
std::int32_t count_big_rows(const std::int32_t *tab, std::int32_t n);
std::int32_t all_rows_equal(const std::int32_t *tab);
std::int32_t last_big_row(const std::int32_t *tab, std::int32_t n);

// Drops emptied rows of a board of n rows and sorts the rest in ascending
// order, in place; gives the number of rows left.
std::int32_t clean_tab(std::int32_t *tab, std::int32_t n);

// Clears the console and draws one line per row.
void show_tab(const std::int32_t *tab);
