#include "game/console.hpp"
#include "game/tab.hpp"
#include "support/cases.hpp"
#include "support/descriptors.hpp"
#include "support/tabs.hpp"
#include "support/texts.hpp"
#include "support/transcript.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct QueryCase {
    std::vector<std::int32_t> rows;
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
    EXPECT_EQ(clean_tab(tab.data(), DEFAULT_ROWS), DEFAULT_ROWS);
    EXPECT_EQ(tab, make_rows(DEFAULT_ROWS));
}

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

struct RowCase {
    std::int32_t r, m;
    std::string line;
};

SHOW_CASE(RowCase, c.line)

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

std::vector<int> rows_from(int first, int last) {
    std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

std::vector<int> repeated(std::vector<int> rows, int copies) {
    std::vector<int> all;
    for (int k = 0; k < copies; ++k)
        all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

class Drawing : public testing::TestWithParam<std::vector<int>> {};

// The drawing keeps one line from row to row and changes in it only what
// differs: each board here changes it in one of the ways it can.
TEST_P(Drawing, DrawsEveryRowOfTheBoard) {
    const std::vector<int> &rows = GetParam();
    const std::vector<std::int32_t> tab = tab_of({rows.begin(), rows.end()});
    EXPECT_EQ(capture_output([&] { show_tab(tab.data()); }), board(rows));
}

INSTANTIATE_TEST_SUITE_P(
    Board, Drawing,
    testing::Values(
        // Rows that grow by one, into and past the longest whose bars fit
        // in the line's block (23 at rows 10 to 99), up to a size that
        // gains a digit; and rows that shrink back below it.
        rows_from(1, 25), rows_from(20, 30), rows_from(95, 105),
        rows_from(995, 1002), std::vector<int>{23, 24, 23, 24, 26, 99, 100},
        // Repeats of a long row, alone and as runs of ten and more.
        std::vector<int>(3, 30), std::vector<int>(25, 24),
        repeated({24, 25}, 12), repeated({30, 30, 31}, 5),
        // Runs of one size of every length around ten, from any digit.
        std::vector<int>(9, 1), std::vector<int>(10, 1),
        std::vector<int>(11, 1), repeated(rows_from(1, 13), 9),
        // Row numbers that gain a digit.
        std::vector<int>(101, 2), std::vector<int>(1001, 23)));

// Draws with the output buffer left with only so much room, from none to
// more than the drawing checks for at once, so that every check of room is
// met at its limit: a drawing that took more than it checked for would be
// cut, or written past the buffer.
void expect_drawn_whole(std::size_t most_room, const std::string &drawn,
                        const std::function<void()> &draw) {
    for (std::size_t room = 0; room <= most_room; ++room) {
        const std::string filler(OUT_SIZE - room, '.');
        const std::string out = capture_output([&] {
            out_text(filler);
            draw();
        });
        ASSERT_EQ(out.size(), filler.size() + drawn.size()) << "room " << room;
        ASSERT_TRUE(out == filler + drawn) << "room " << room;
    }
}

TEST(Board, DrawsALineWholeWhereverTheOutputBufferStands) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> rows = {
        {INT32_MIN, INT32_MIN},
        {INT32_MAX, 30},
        {1, 1},
        {9, 20},
        {10, 23},
        {10, 48},
        {123456, 70000}};
    for (const auto &[r, m] : rows)
        expect_drawn_whole(100, line_of(r, m), [&] { show_row(r, m); });
}

TEST(Board, DrawsRunsOfRowsWholeWhereverTheOutputBufferStands) {
    // Runs of rows of one size are drawn ten lines at a time, from a row
    // numbered ..0; a run may also end within ten. Rows 21 to 50 make the
    // longest lines whose bars are copied with them.
    std::vector<int> rows(20, 1);
    rows.insert(rows.end(), 30, 23);
    rows.insert(rows.end(), {2, 3, 17, 40, 99});
    rows.insert(rows.end(), 24, 100);
    const std::vector<std::int32_t> tab = tab_of({rows.begin(), rows.end()});
    expect_drawn_whole(1500, board(rows), [&] { show_tab(tab.data()); });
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

TEST(Board, CountsRowNumbersUpPastTenMillion) {
    // Every row number of up to eight digits. The lines are all of the
    // size their number gives them, and the lines where the number gains a
    // digit are drawn in full; the drawing goes through a pipe, and only
    // those lines are kept of it.
    constexpr std::int32_t rows = 10'000'001;
    std::vector<std::int32_t> tab(rows + 1, 1);
    tab.back() = TAB_END;
    std::vector<std::int32_t> kept_rows = {1, rows};
    for (std::int32_t power = 10; power <= 10'000'000; power *= 10)
        kept_rows.insert(kept_rows.end(), {power - 1, power});
    std::sort(kept_rows.begin(), kept_rows.end());
    // Where each kept line begins in the output: all lines of a number
    // width have the size of the first.
    auto offset_of = [](std::int32_t r) {
        std::size_t offset = CLEAR.size();
        for (std::int32_t first = 1, width_end = 10; first < r;
             first = width_end, width_end *= 10)
            offset += line_of(first, 1).size() *
                      static_cast<std::size_t>(std::min(r, width_end) - first);
        return offset;
    };
    std::vector<std::size_t> begin;
    for (const std::int32_t r : kept_rows)
        begin.push_back(offset_of(r));

    Pipe pipe;
    std::vector<std::string> kept(kept_rows.size());
    std::size_t received = 0;
    std::thread reader([&] {
        char buf[1 << 16];
        for (ssize_t n; (n = read(pipe.read, buf, sizeof buf)) > 0;) {
            const std::size_t end = received + static_cast<std::size_t>(n);
            for (std::size_t k = 0; k < kept.size(); ++k) {
                const std::size_t from = std::max(begin[k], received);
                const std::size_t to = std::min(begin[k] + 32, end);
                if (from < to)
                    kept[k].append(buf + (from - received), to - from);
            }
            received = end;
        }
    });
    {
        const Redirect redirect(1, pipe.write);
        pipe.close_write();
        show_tab(tab.data());
    }
    reader.join();
    EXPECT_EQ(received, offset_of(rows + 1));
    for (std::size_t k = 0; k < kept.size(); ++k)
        EXPECT_EQ(kept[k].substr(0, kept[k].find('\n') + 1),
                  line_of(kept_rows[k], 1));
}

} // namespace
