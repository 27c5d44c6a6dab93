/*
 * Checks which row the computer changes and to what, first on chosen boards and then over whole
 * games and over every small sorted board. A move edits the board in place and may leave a zero or
 * an out-of-order row, so clean_tab has to run before the next move. The self-play helper repeats
 * that pair of steps until no row is left, and the exhaustive test reuses it to show that play
 * ends.
 */
#include "board/tab.hpp"
#include "computer/computer_move.hpp"
#include "support/cases.hpp"
#include "support/models/tabs.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The board as given, then straight after the move, then after clean_tab. The middle one keeps row
// positions and zeros: {1, 2, 3} becomes {1, 2, 1} and only then {1, 1, 2}.
struct MoveCase {
    std::vector<std::int32_t> before, moved, cleaned;
};

SHOW_CASE(MoveCase, c.before)

class Move : public testing::TestWithParam<MoveCase> {};

TEST_P(Move, FollowsTheRuleForItsBoard) {
    std::vector<std::int32_t> tab = tab_of(GetParam().before);
    const std::int32_t n = tab_len(tab.data());
    computer_move(tab.data(), n);
    // Whole vectors are compared, so the end marker must survive the move too.
    EXPECT_EQ(tab, tab_of(GetParam().moved));
    // The old n still holds here, since a row the move emptied stays in place as a zero until this
    // call drops it.
    clean_tab(tab.data(), n);
    EXPECT_EQ(rows_of(tab), GetParam().cleaned);
}

// With three rows or more and a single row above one, the cut leaves an even number of ones: {1,
// 1, 4} empties the 4, while {1, 1, 1, 4} cuts it to 1. With several such rows the last is cut to
// 1.
INSTANTIATE_TEST_SUITE_P(
    Computer, Move,
    testing::Values(
        MoveCase{.before = {1}, .moved = {0}, .cleaned = {}},
        MoveCase{.before = {5}, .moved = {1}, .cleaned = {1}},
        MoveCase{.before = {1, 1}, .moved = {0, 1}, .cleaned = {1}},
        MoveCase{.before = {3, 3}, .moved = {2, 3}, .cleaned = {2, 3}},
        MoveCase{.before = {1, 4}, .moved = {1, 0}, .cleaned = {1}},
        MoveCase{.before = {2, 5}, .moved = {2, 2}, .cleaned = {2, 2}},
        MoveCase{.before = {1, 1, 1}, .moved = {1, 1, 0}, .cleaned = {1, 1}},
        MoveCase{.before = {1, 1, 1, 1},
                 .moved = {1, 1, 1, 0},
                 .cleaned = {1, 1, 1}},
        MoveCase{.before = {1, 1, 4}, .moved = {1, 1, 0}, .cleaned = {1, 1}},
        MoveCase{.before = {1, 1, 1, 4},
                 .moved = {1, 1, 1, 1},
                 .cleaned = {1, 1, 1, 1}},
        MoveCase{.before = {1, 1, 1, 1, 4},
                 .moved = {1, 1, 1, 1, 0},
                 .cleaned = {1, 1, 1, 1}},
        MoveCase{.before = {1, 2, 3}, .moved = {1, 2, 1}, .cleaned = {1, 1, 2}},
        MoveCase{.before = {2, 2, 2}, .moved = {2, 2, 1}, .cleaned = {1, 2, 2}},
        MoveCase{.before = {1, 1, 3, 3},
                 .moved = {1, 1, 3, 1},
                 .cleaned = {1, 1, 1, 3}},
        MoveCase{.before = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                 .moved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1},
                 .cleaned = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // Off the normal form: the two-row rule finds nothing and the
        // fallback cuts the last row; a board without rows is left alone.
        MoveCase{.before = {1, 0}, .moved = {1, 1}, .cleaned = {1, 1}},
        MoveCase{.before = {}, .moved = {}, .cleaned = {}}));

// Plays the computer against itself and returns the board after each move.
std::vector<std::vector<std::int32_t>> self_play(std::vector<std::int32_t> rows,
                                                 std::size_t limit = 10000) {
    std::vector<std::int32_t> tab = tab_of(std::move(rows));
    std::int32_t n = clean_tab(tab.data(), tab_len(tab.data()));
    std::vector<std::vector<std::int32_t>> boards;
    // A board that is empty once cleaned gives no moves. The limit stops a game that would never
    // end, and the result then holds exactly limit boards.
    while (n != 0 && boards.size() < limit) {
        computer_move(tab.data(), n);
        n = clean_tab(tab.data(), n);
        boards.push_back(rows_of(tab));
    }
    return boards;
}

TEST(Computer, PlaysItselfOnTheSmallBoardsAsGiven) {
    using Boards = std::vector<std::vector<std::int32_t>>;
    EXPECT_EQ(self_play({1, 2, 3}), (Boards{{1, 1, 2}, {1, 1}, {1}, {}}));
    // Equal rows lose one match from the first, giving {1, 2}; beside a row of one, the larger row
    // is then emptied.
    EXPECT_EQ(self_play({2, 2}), (Boards{{1, 2}, {1}, {}}));
    EXPECT_EQ(self_play({5}), (Boards{{1}, {}}));
}

TEST(Computer, CutsTheDefaultBoardToOnesThenTakesThemOneByOne) {
    const auto boards = self_play(rows_of(make_rows(DEFAULT_ROWS)));
    // Ten cuts to one, the 2 cut to 1, then twelve single matches taken: 10 + 1 + 12 = 23. An
    // assertion, because the indexing below relies on it.
    ASSERT_EQ(boards.size(), 23u);
    // Moves 1 to 10 each cut the largest row to one match.
    for (std::size_t move = 1; move <= 10; ++move) {
        // After move 1 there are two ones followed by 2 to 11; after move 10, eleven ones and a 2.
        std::vector<std::int32_t> expected(move + 1, 1);
        for (std::int32_t v = 2; v <= 12 - static_cast<std::int32_t>(move); ++v)
            expected.push_back(v);
        EXPECT_EQ(boards[move - 1], expected) << "move " << move;
    }
    // Move 11 leaves twelve rows of one; 12 to 21 empty one row each.
    for (std::size_t move = 11; move <= 21; ++move)
        EXPECT_EQ(boards[move - 1], std::vector<std::int32_t>(23 - move, 1))
            << "move " << move;
    EXPECT_EQ(boards[21], std::vector<std::int32_t>{1});
    EXPECT_EQ(boards[22], std::vector<std::int32_t>{});
}

// Every normalised board of up to 6 rows of up to 6 matches.
void for_each_board(const std::function<void(std::vector<std::int32_t>)> &f,
                    std::vector<std::int32_t> &rows) {
    if (!rows.empty())
        f(rows);
    if (rows.size() == 6)
        return;
    // Starting from the last value keeps rows ascending, so each set of sizes comes up once.
    for (std::int32_t v = rows.empty() ? 1 : rows.back(); v <= 6; ++v) {
        rows.push_back(v);
        for_each_board(f, rows);
        // Undoes the push, so the shared vector is back as it was before the next value.
        rows.pop_back();
    }
}

TEST(Computer, MakesASoundMoveOnEverySmallBoard) {
    std::vector<std::int32_t> rows;
    int boards = 0;
    for_each_board(
        [&](std::vector<std::int32_t> start) {
            ++boards;
            // Guard entries around the board catch a write outside it.
            std::vector<std::int32_t> block = {7777};
            block.insert(block.end(), start.begin(), start.end());
            block.push_back(TAB_END);
            block.push_back(7777);
            computer_move(block.data() + 1,
                          static_cast<std::int32_t>(start.size()));
            EXPECT_EQ(block.front(), 7777);
            EXPECT_EQ(block.back(), 7777);
            EXPECT_EQ(block[block.size() - 2], TAB_END);
            int changed = 0;
            for (std::size_t k = 0; k < start.size(); ++k) {
                // The front guard shifts each row by one place in the block.
                const std::int32_t after = block[k + 1];
                EXPECT_GE(after, 0);
                EXPECT_LE(after, start[k]);
                changed += after != start[k];
            }
            // Together with the bounds above, this means exactly one row got smaller.
            EXPECT_EQ(changed, 1) << "board of " << start.size() << " rows";
            // Reaching the default limit of 10000 would mean the game did not finish.
            EXPECT_LT(self_play(start).size(), 10000u);
        },
        rows);
    // Ascending boards of 0 to 6 rows with sizes 1 to 6 number C(12, 6) = 924, less the empty one.
    EXPECT_EQ(boards, 923);
}

} // namespace
