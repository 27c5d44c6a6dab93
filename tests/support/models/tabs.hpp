// Boards written as their rows, for tests.
#pragma once

#include "board/tab.hpp"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

// The board holding these rows, with its end marker.
inline std::vector<std::int32_t> tab_of(std::vector<std::int32_t> rows) {
    rows.push_back(TAB_END);
    return rows;
}

// The rows first, first + 1, ..., last.
inline std::vector<int> rows_from(int first, int last) {
    std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// The rows of a board, up to its end marker.
inline std::vector<std::int32_t> rows_of(const std::vector<std::int32_t> &tab) {
    return {tab.begin(), tab.begin() + tab_len(tab.data())};
}
