#include "board/tab.hpp"
#include "support/cases.hpp"
#include "support/models/tabs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct CleanCase {
    std::vector<std::int32_t> before, after;
};

SHOW_CASE(CleanCase, c.before)

class Clean : public testing::TestWithParam<CleanCase> {};

TEST_P(Clean, DropsEmptiedRowsAndSortsTheRest) {
    std::vector<std::int32_t> tab = tab_of(GetParam().before);
    const std::size_t size = tab.size();
    const std::int32_t left = clean_tab(tab.data(), tab_len(tab.data()));
    EXPECT_EQ(rows_of(tab), GetParam().after);
    EXPECT_EQ(left, static_cast<std::int32_t>(GetParam().after.size()));
    EXPECT_EQ(tab.size(), size);
    EXPECT_EQ(tab.back(), TAB_END);
}

INSTANTIATE_TEST_SUITE_P(
    Board, Clean,
    testing::Values(
        CleanCase{.before = {}, .after = {}},
        CleanCase{.before = {0, 0}, .after = {}},
        CleanCase{.before = {3, 0, 5, 1}, .after = {1, 3, 5}},
        CleanCase{.before = {4, 2, 0, 2, 0}, .after = {2, 2, 4}},
        CleanCase{.before = {2, 1, 5}, .after = {1, 2, 5}},
        CleanCase{.before = {2, -5, 1}, .after = {-5, 1, 2}},
        // A lowered row moves back to its place, from the end or the middle.
        CleanCase{.before = {1, 2, 3, 4, 1}, .after = {1, 1, 2, 3, 4}},
        CleanCase{.before = {1, 3, 1, 5, 7}, .after = {1, 1, 3, 5, 7}},
        CleanCase{.before = {1, 3, 4, 0, 5}, .after = {1, 3, 4, 5}},
        // A row of TAB_EMPTY is taken for an emptied row; once a row is
        // emptied, rows larger than TAB_EMPTY go with it.
        CleanCase{.before = {5, 999999, 2}, .after = {2, 5}},
        CleanCase{.before = {1000000, 4}, .after = {4, 1000000}},
        CleanCase{.before = {1000000, 0}, .after = {}},
        CleanCase{.before = {1000000, 3, 0, 2}, .after = {2, 3}}));

TEST(Board, CleanTabGivesTheSameAsAFullSortOnManyRows) {
    std::vector<std::int32_t> rows;
    for (std::int32_t k = 0; k < 5000; ++k)
        rows.push_back((k * 7919) % 1013);
    std::vector<std::int32_t> tab = tab_of(rows);
    clean_tab(tab.data(), tab_len(tab.data()));
    std::vector<std::int32_t> expected;
    for (std::int32_t v : rows)
        if (v != 0)
            expected.push_back(v);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows_of(tab), expected);
}

TEST(Board, CleanTabFindsARowOutOfPlaceAnywhereOnALargeBoard) {
    // A board in order with one row changed, at every position and in
    // every way a move or a starting board can change it, against a plain
    // model: emptied rows dropped (with every row above TAB_EMPTY, once
    // one is dropped), the rest sorted.
    std::vector<std::int32_t> start;
    for (std::int32_t k = 0; k < 300; ++k)
        start.push_back(k / 3 + 2);
    for (std::size_t j = 0; j < start.size(); ++j) {
        for (const std::int32_t v : {0, 1, start[j] - 1, start[j] + 50, -3,
                                     TAB_EMPTY, TAB_EMPTY + 1}) {
            std::vector<std::int32_t> rows = start;
            rows[j] = v;
            std::vector<std::int32_t> expected;
            const bool emptied = v == 0 || v == TAB_EMPTY;
            for (const std::int32_t r : rows)
                if (r != 0 && r != TAB_EMPTY && !(emptied && r > TAB_EMPTY))
                    expected.push_back(r);
            std::sort(expected.begin(), expected.end());
            std::vector<std::int32_t> tab = tab_of(rows);
            const std::int32_t left = clean_tab(tab.data(), 300);
            ASSERT_EQ(rows_of(tab), expected) << "row " << j << " set to " << v;
            ASSERT_EQ(left, static_cast<std::int32_t>(expected.size()));
            ASSERT_EQ(tab.back(), TAB_END);
        }
    }
}

} // namespace
