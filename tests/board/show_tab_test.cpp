#include "board/tab.hpp"
#include "output/output.hpp"
#include "support/cases.hpp"
#include "support/descriptors/descriptors.hpp"
#include "support/models/tabs.hpp"
#include "support/models/texts.hpp"
#include "support/models/transcript.hpp"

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

// The last line that each board draws, written out in full.
struct RowCase {
    std::vector<std::int32_t> rows;
    std::string last;
};

SHOW_CASE(RowCase, c.last)

class Row : public testing::TestWithParam<RowCase> {};

TEST_P(Row, IsDrawnOnOneLine) {
    const RowCase &c = GetParam();
    const std::vector<std::int32_t> tab = tab_of(c.rows);
    const std::string drawn = capture_output([&] { show_tab(tab.data()); });
    EXPECT_TRUE(drawn.ends_with("\n" + c.last) || drawn == CLEAR + c.last)
        << drawn.substr(drawn.size() - std::min(drawn.size(), c.last.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Board, Row,
    testing::Values(RowCase{.rows = {1}, .last = "ligne 01 : |    1 allum.\n"},
                    RowCase{.rows = std::vector<std::int32_t>(9, 3),
                            .last = "ligne 09 : |||    3 allum.\n"},
                    RowCase{.rows = std::vector<std::int32_t>(10, 2),
                            .last = "ligne 10 : ||    2 allum.\n"},
                    RowCase{.rows = std::vector<std::int32_t>(123, 1),
                            .last = "ligne 123 : |    1 allum.\n"},
                    RowCase{.rows = {0}, .last = "ligne 01 :     0 allum.\n"},
                    RowCase{.rows = {-5}, .last = "ligne 01 :     -5 allum.\n"},
                    RowCase{.rows = {INT32_MIN},
                            .last = "ligne 01 :     -2147483648 allum.\n"}));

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

std::vector<int> repeated(std::vector<int> rows, int copies) {
    std::vector<int> all;
    for (int k = 0; k < copies; ++k)
        all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

// n rows of one match, then the rows given.
std::vector<int> ones_then(std::size_t n, std::vector<int> rows) {
    rows.insert(rows.begin(), n, 1);
    return rows;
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
        // A run of one size that ends a row short of ten lines.
        ones_then(18, {2}), ones_then(28, {2, 2}),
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
    // The widest sizes, a row of one match, the longest rows whose bars are
    // copied with their line and the shortest whose bars are not, after
    // row numbers of one digit and of two.
    const std::vector<std::vector<int>> boards = {{INT32_MIN},
                                                  {30},
                                                  {1},
                                                  std::vector<int>(9, 20),
                                                  std::vector<int>(10, 23),
                                                  std::vector<int>(10, 48),
                                                  {70000}};
    for (const std::vector<int> &rows : boards) {
        const std::vector<std::int32_t> tab =
            tab_of({rows.begin(), rows.end()});
        const std::string drawn = board(rows);
        expect_drawn_whole(std::min<std::size_t>(drawn.size() + 10, 1000),
                           drawn, [&] { show_tab(tab.data()); });
    }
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
