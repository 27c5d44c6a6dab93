#include "game/tab.hpp"
#include "support/capture.hpp"
#include "support/tabs.hpp"
#include "support/transcript.hpp"

#include <gtest/gtest.h>

namespace {

struct QueryCase {
    std::vector<std::int32_t> rows;
    std::int32_t len, big, equal, last_big;
};

void PrintTo(const QueryCase &c, std::ostream *os) {
    *os << testing::PrintToString(c.rows);
}

class Queries : public testing::TestWithParam<QueryCase> {};

TEST_P(Queries, AnswerOnTheRowsBeforeTheEndMarker) {
    const QueryCase &c = GetParam();
    const std::vector<std::int32_t> tab = tab_of(c.rows);
    EXPECT_EQ(tab_len(tab.data()), c.len);
    EXPECT_EQ(count_big_rows(tab.data()), c.big);
    EXPECT_EQ(all_rows_equal(tab.data()), c.equal);
    EXPECT_EQ(last_big_row(tab.data()), c.last_big);
}

INSTANTIATE_TEST_SUITE_P(
    Board, Queries,
    testing::Values(QueryCase{{}, 0, 0, 1, -1}, QueryCase{{1}, 1, 0, 1, -1},
                    QueryCase{{1, 1, 2}, 3, 1, 0, 2},
                    QueryCase{{2, 2}, 2, 2, 1, 1},
                    QueryCase{{1, 3, 3}, 3, 2, 0, 2},
                    QueryCase{{2, -5, 1}, 3, 1, 0, 0},
                    // The first end marker ends the board wherever it is.
                    QueryCase{{3, TAB_END, 2}, 1, 1, 1, 0}));

struct CleanCase {
    std::vector<std::int32_t> before, after;
};

void PrintTo(const CleanCase &c, std::ostream *os) {
    *os << testing::PrintToString(c.before);
}

class Clean : public testing::TestWithParam<CleanCase> {};

TEST_P(Clean, DropsEmptiedRowsAndSortsTheRest) {
    std::vector<std::int32_t> tab = tab_of(GetParam().before);
    const std::size_t size = tab.size();
    clean_tab(tab.data());
    EXPECT_EQ(rows_of(tab), GetParam().after);
    EXPECT_EQ(tab.size(), size);
    EXPECT_EQ(tab.back(), TAB_END);
}

INSTANTIATE_TEST_SUITE_P(
    Board, Clean,
    testing::Values(
        CleanCase{{}, {}}, CleanCase{{0, 0}, {}},
        CleanCase{{3, 0, 5, 1}, {1, 3, 5}},
        CleanCase{{4, 2, 0, 2, 0}, {2, 2, 4}}, CleanCase{{2, 1, 5}, {1, 2, 5}},
        CleanCase{{2, -5, 1}, {-5, 1, 2}},
        // A lowered row moves back to its place, from the end or the middle.
        CleanCase{{1, 2, 3, 4, 1}, {1, 1, 2, 3, 4}},
        CleanCase{{1, 3, 1, 5, 7}, {1, 1, 3, 5, 7}},
        CleanCase{{1, 3, 4, 0, 5}, {1, 3, 4, 5}},
        // A row of TAB_EMPTY is taken for an emptied row; once a row is
        // emptied, rows larger than TAB_EMPTY go with it.
        CleanCase{{5, 999999, 2}, {2, 5}},
        CleanCase{{1000000, 4}, {4, 1000000}}, CleanCase{{1000000, 0}, {}},
        CleanCase{{1000000, 3, 0, 2}, {2, 3}}));

TEST(Board, MakeRowsBuildsOneToNInNormalForm) {
    EXPECT_EQ(make_rows(1), tab_of({1}));
    std::vector<std::int32_t> tab = make_rows(DEFAULT_ROWS);
    EXPECT_EQ(tab, tab_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    clean_tab(tab.data());
    EXPECT_EQ(tab, make_rows(DEFAULT_ROWS));
}

TEST(Board, CleanTabGivesTheSameAsAFullSortOnManyRows) {
    std::vector<std::int32_t> rows;
    for (std::int32_t k = 0; k < 5000; ++k)
        rows.push_back((k * 7919) % 1013);
    std::vector<std::int32_t> tab = tab_of(rows);
    clean_tab(tab.data());
    std::vector<std::int32_t> expected;
    for (std::int32_t v : rows)
        if (v != 0)
            expected.push_back(v);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows_of(tab), expected);
}

struct RowCase {
    std::int32_t r, m;
    std::string line;
};

void PrintTo(const RowCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::make_pair(c.r, c.m));
}

class Row : public testing::TestWithParam<RowCase> {};

TEST_P(Row, IsDrawnOnOneLine) {
    const RowCase &c = GetParam();
    EXPECT_EQ(capture_output([&] { show_row(c.r, c.m); }), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Board, Row,
    testing::Values(RowCase{1, 1, "ligne 01 : |    1 allum.\n"},
                    RowCase{9, 3, "ligne 09 : |||    3 allum.\n"},
                    RowCase{10, 2, "ligne 10 : ||    2 allum.\n"},
                    RowCase{123, 1, "ligne 123 : |    1 allum.\n"},
                    RowCase{1, 0, "ligne 01 :     0 allum.\n"},
                    RowCase{1, -5, "ligne 01 :     -5 allum.\n"},
                    RowCase{1, INT32_MIN,
                            "ligne 01 :     -2147483648 allum.\n"},
                    RowCase{1000000, 1, "ligne 1000000 : |    1 allum.\n"}));

TEST(Board, ShowTabClearsAndDrawsEveryRow) {
    const std::vector<std::int32_t> tab = make_rows(DEFAULT_ROWS);
    EXPECT_EQ(capture_output([&] { show_tab(tab.data()); }),
              CLEAR + "ligne 01 : |    1 allum.\n"
                      "ligne 02 : ||    2 allum.\n"
                      "ligne 03 : |||    3 allum.\n"
                      "ligne 04 : ||||    4 allum.\n"
                      "ligne 05 : |||||    5 allum.\n"
                      "ligne 06 : ||||||    6 allum.\n"
                      "ligne 07 : |||||||    7 allum.\n"
                      "ligne 08 : ||||||||    8 allum.\n"
                      "ligne 09 : |||||||||    9 allum.\n"
                      "ligne 10 : ||||||||||    10 allum.\n"
                      "ligne 11 : |||||||||||    11 allum.\n"
                      "ligne 12 : ||||||||||||    12 allum.\n");
    const std::vector<std::int32_t> empty = tab_of({});
    EXPECT_EQ(capture_output([&] { show_tab(empty.data()); }), CLEAR);
}

TEST(Board, DrawsLargeBoardsWhole) {
    const std::vector<std::int32_t> wide = tab_of({999998});
    const std::string line =
        capture_output([&] { show_tab(wide.data()); }).substr(CLEAR.size());
    EXPECT_EQ(line,
              "ligne 01 : " + std::string(999998, '|') + "    999998 allum.\n");
    std::vector<std::int32_t> tab(100001, 3);
    tab.back() = TAB_END;
    const std::string text = capture_output([&] { show_tab(tab.data()); });
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100000);
    EXPECT_TRUE(text.ends_with("ligne 99999 : |||    3 allum.\n"
                               "ligne 100000 : |||    3 allum.\n"));
}

} // namespace
