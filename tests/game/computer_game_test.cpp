#include "support/cases.hpp"
#include "support/models/transcript.hpp"
#include "support/processes/run_matches.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct SelfPlay {
    std::vector<std::string> args;
    std::vector<std::vector<int>> boards; // drawn at each turn
    std::string winner, loser;
};

SHOW_CASE(SelfPlay, c.args)

class ComputerGame : public testing::TestWithParam<SelfPlay> {};

TEST_P(ComputerGame, RunsWithoutInputToTheAnnouncement) {
    const SelfPlay &game = GetParam();
    const Session run = run_matches(game.args, "*Un\n*Deux\nrest\n");
    std::string out = name_prompt(1) + name_prompt(2);
    for (const std::vector<int> &rows : game.boards)
        out += board(rows);
    EXPECT_EQ(run.out, out + announcement(game.winner, game.loser));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.rest, "rest\n");
}

// The boards of a game that starts on n rows of one match and a row of
// two: the row of two is emptied first, then one row a turn.
std::vector<std::vector<int>> ones_and_a_two(std::size_t n) {
    std::vector<int> first(n, 1);
    first.push_back(2);
    std::vector<std::vector<int>> boards = {first};
    for (std::size_t rows = n; rows >= 1; --rows)
        boards.emplace_back(rows, 1);
    return boards;
}

INSTANTIATE_TEST_SUITE_P(
    Game, ComputerGame,
    testing::Values(
        SelfPlay{.args = {"-c", "1", "2", "3"},
                 .boards = {{1, 2, 3}, {1, 1, 2}, {1, 1}, {1}},
                 .winner = "Un",
                 .loser = "Deux"},
        SelfPlay{.args = {"-c", "2", "2"},
                 .boards = {{2, 2}, {1, 2}, {1}},
                 .winner = "Deux",
                 .loser = "Un"},
        SelfPlay{.args = {"-c", "5"},
                 .boards = {{5}, {1}},
                 .winner = "Un",
                 .loser = "Deux"},
        SelfPlay{.args = {"-c", "1"},
                 .boards = {{1}},
                 .winner = "Deux",
                 .loser = "Un"},
        // A run of rows of one size that stops a row short of ten lines.
        SelfPlay{.args = {"-c", "1", "1", "1", "1", "1", "1", "1", "1", "1",
                          "1",  "1", "1", "1", "1", "1", "1", "1", "1", "2"},
                 .boards = ones_and_a_two(18),
                 .winner = "Deux",
                 .loser = "Un"},
        // Rows of five and six digits, over many fills of the output
        // buffer.
        SelfPlay{.args = {"-c", "999998", "10000", "123456", "54321"},
                 .boards = {{10000, 54321, 123456, 999998},
                            {1, 10000, 54321, 123456},
                            {1, 1, 10000, 54321},
                            {1, 1, 1, 10000},
                            {1, 1, 1, 1},
                            {1, 1, 1},
                            {1, 1},
                            {1}},
                 .winner = "Un",
                 .loser = "Deux"}));

TEST(Game, TwoComputersPlayTheDefaultBoardAScreenAMoveAndPlayer2Wins) {
    const Session run = run_matches({}, "*\n**b\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\x1b'),
              3 * (2 + 23 + 1));
    EXPECT_TRUE(run.out.ends_with(announcement("*b", "")));
    EXPECT_EQ(run.status, 0);
}

TEST(Game, APersonSeesTheBoardAfterTheComputersMove) {
    // The computer cuts 1, 2, 3 to 1, 1, 2; the person takes the 2; the
    // computer faces 1, 1 and takes one; the person takes the last match.
    const Session run =
        run_matches({"-c", "1", "2", "3"}, "*Ordi\nMoi\n3\n2\n1\n1\n");
    EXPECT_EQ(run.out, name_prompt(1) + name_prompt(2) + board({1, 2, 3}) +
                           board({1, 1, 2}) + attempt({1, 1, 2}, "Moi", "3") +
                           board({1, 1}) + board({1}) +
                           attempt({1}, "Moi", "1") +
                           announcement("Ordi", "Moi"));
}

TEST(Game, TestsTheMarkOnTheNameAsTyped) {
    // A blank before the mark makes a person.
    const Session run = run_matches({"-c", "1"}, " *a\n*b\n1\n1\n");
    EXPECT_EQ(run.out, name_prompt(1) + name_prompt(2) + board({1}) +
                           attempt({1}, " *a", "1") + announcement("b", " *a"));
}

} // namespace
