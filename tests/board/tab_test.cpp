/*
 * Checks the queries on a board against a table of small boards, then the building of a fresh
 * board. Each case becomes an array closed by TAB_END, and the queries read it through a bare
 * pointer.
 */
#include "board/tab.hpp"
#include "support/cases.hpp"
#include "support/models/tabs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct QueryCase {
    std::vector<std::int32_t> rows;
    // A row is big from two matches up, and last_big is an index from zero, or -1 without one: {2,
    // -5, 1} gives big 1 and last_big 0.
    std::int32_t len, big, equal, last_big;
};

SHOW_CASE(QueryCase, c.rows)

class Queries : public testing::TestWithParam<QueryCase> {};

TEST_P(Queries, AnswerOnTheRowsBeforeTheEndMarker) {
    const QueryCase &c = GetParam();
    const std::vector<std::int32_t> tab = tab_of(c.rows);
    EXPECT_EQ(tab_len(tab.data()), c.len);
    EXPECT_EQ(count_big_rows(tab.data(), c.len), c.big);
    EXPECT_EQ(all_rows_equal(tab.data()), c.equal);
    EXPECT_EQ(last_big_row(tab.data(), c.len), c.last_big);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Board, Queries, testing::Values(
    //        rows                len  big  equal  last_big
    QueryCase{{},                 0,   0,   1,     -1},
    QueryCase{{1},                1,   0,   1,     -1},
    QueryCase{{1, 1, 2},          3,   1,   0,     2},
    QueryCase{{2, 2},             2,   2,   1,     1},
    QueryCase{{1, 3, 3},          3,   2,   0,     2},
    QueryCase{{2, -5, 1},         3,   1,   0,     0},
    // The first end marker ends the board wherever it is.
    QueryCase{{3, TAB_END, 2},    1,   1,   1,     0}));
// clang-format on

TEST(Board, MakeRowsBuildsOneToNInNormalForm) {
    EXPECT_EQ(make_rows(1), tab_of({1}));
    std::vector<std::int32_t> tab = make_rows(DEFAULT_ROWS);
    EXPECT_EQ(tab, tab_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(clean_tab(tab.data(), DEFAULT_ROWS), DEFAULT_ROWS);
    // Cleaning works in place, so a fresh board is the reference that nothing moved.
    EXPECT_EQ(tab, make_rows(DEFAULT_ROWS));
}

} // namespace
