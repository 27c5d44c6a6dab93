/*
 * Starts the program with a range of command lines and compares what it prints and its exit status
 * with what is expected. One table holds the refused command lines with their messages, another
 * the accepted ones with the rows the game must then draw. The largest row counts and the help and
 * version answers have tests of their own. Where the program must end before the game starts, the
 * input left over is compared too.
 */
#include "support/cases.hpp"
#include "support/models/texts.hpp"
#include "support/models/transcript.hpp"
#include "support/processes/run_matches.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// args follow the program's name on the command line; message is all that may come after CLEAR on
// standard output, since the output is compared whole.
struct Refusal {
    std::vector<std::string> args;
    std::string message;
};

SHOW_CASE(Refusal, c.args)

class Refused : public testing::TestWithParam<Refusal> {};

// argv0 is fixed because the usage text quotes the name the program was started by.
TEST_P(Refused, PrintsOneLineOnTheClearedConsoleAndFails) {
    const Session run =
        run_matches(GetParam().args, "A\nB\n", {.argv0 = "./jeu"});
    EXPECT_EQ(run.out, CLEAR + GetParam().message);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
    // Both names are still there: a refused command line must end the program before it takes any
    // input.
    EXPECT_EQ(run.rest, "A\nB\n");
}

// The name in the middle must be the same as the argv0 given to the runs, or the cases that expect
// USAGE fail.
const std::string USAGE = USAGE_HEAD + "./jeu" + USAGE_TAIL;

// The largest row accepted is 999998, so 999999 is the first one refused. 4294967297 is 2^32 + 1
// and -4294967295 is 1 - 2^32: cut to 32 bits, both would pass as 1. With -c, one count that is
// negative or too large refuses the whole line, even among good ones, as in 3 -1. Zeros alone are
// refused as well, since they leave no row.
INSTANTIATE_TEST_SUITE_P(
    Options, Refused,
    testing::Values(
        Refusal{.args = {"-r"}, .message = R_COUNT},
        Refusal{.args = {"-r", "5", "6"}, .message = R_COUNT},
        Refusal{.args = {"-c"}, .message = C_FEW},
        Refusal{.args = {"-x"}, .message = USAGE},
        Refusal{.args = {"-R"}, .message = USAGE},
        Refusal{.args = {"-rc"}, .message = USAGE},
        Refusal{.args = {"-r5"}, .message = USAGE},
        Refusal{.args = {"5"}, .message = USAGE},
        Refusal{.args = {""}, .message = USAGE},
        Refusal{.args = {"5", "-r", "3"}, .message = USAGE},
        Refusal{.args = {"-r", "0"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "-4"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "x"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "999999"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "12345678901234567890"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "4294967297"}, .message = R_LIMIT},
        // Negative past every unsigned wrap: read as unsigned, it is 1.
        Refusal{.args = {"-r", "-18446744073709551615"}, .message = R_LIMIT},
        // Decimal only: a leading 0x is a 0 and then a letter.
        Refusal{.args = {"-r", "0x10"}, .message = R_LIMIT},
        Refusal{.args = {"-c", "0x10"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "0", "0"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "x"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "3", "-1"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "999999", "1"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "1", "-999999", "2"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "2", "12345678901234567890"},
                .message = C_LIMIT},
        // Past 32 bits, not wrapped round to a row of 1.
        Refusal{.args = {"-c", "4294967297"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "-4294967295"}, .message = C_LIMIT},
        Refusal{.args = {"-c", "-99999999999999999999999999"},
                .message = C_LIMIT},
        // What atoi reads as no number, or as one below 1.
        Refusal{.args = {"-r", "x7"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "  -12"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "\b5"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "- 5"}, .message = R_LIMIT},
        Refusal{.args = {"-r", "-"}, .message = R_LIMIT},
        Refusal{.args = {"-r", ""}, .message = R_LIMIT},
        // Only these two words ask for help or the version.
        Refusal{.args = {"--Help"}, .message = USAGE},
        Refusal{.args = {"-help"}, .message = USAGE},
        Refusal{.args = {"--help="}, .message = USAGE},
        Refusal{.args = {"--versio"}, .message = USAGE},
        Refusal{.args = {"-r", "--help"}, .message = R_LIMIT},
        Refusal{.args = {"5", "--version"}, .message = USAGE}));

// rows is the board after normalising, not the counts as typed: zeros are gone and the rest stand
// in ascending order.
struct Board {
    std::vector<std::string> args;
    std::vector<int> rows;
};

SHOW_CASE(Board, c.args)

class Accepted : public testing::TestWithParam<Board> {};

TEST_P(Accepted, StartsTheGameOnTheNormalisedBoard) {
    const Session run = run_matches(GetParam().args, "A\nB\n");
    const std::vector<int> &rows = GetParam().rows;
    // The two names use up the input, so the game ends at its first question, put to A, with a
    // line feed and status 0. The rows show only in the two drawings before it.
    EXPECT_EQ(run.out, name_prompt(1) + name_prompt(2) + board(rows) +
                           board(rows) + row_question("A") + "\n");
    EXPECT_EQ(run.status, 0);
}

// -r 5 makes rows of 1 to 5, while -c makes one row of each count. A word that reads as 0 drops
// out just as a 0 does: in 010 0x10 07 the counts are 10, 0 and 7, which leaves 7, 10. After -c,
// -r is such a word too, so -c -r 3 is a single row of 3.
INSTANTIATE_TEST_SUITE_P(
    Options, Accepted,
    testing::Values(
        Board{.args = {"-r", "5"}, .rows = {1, 2, 3, 4, 5}},
        Board{.args = {"-r", "7abc"}, .rows = {1, 2, 3, 4, 5, 6, 7}},
        Board{.args = {"-r", "+3"}, .rows = {1, 2, 3}},
        // Decimal, whatever zeros lead.
        Board{.args = {"-r", "010"}, .rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        Board{.args = {"-c", "010", "0x10", "07"}, .rows = {7, 10}},
        Board{.args = {"-r", " \t3"}, .rows = {1, 2, 3}},
        Board{.args = {"-r", "1"}, .rows = {1}},
        // Every blank that atoi skips.
        Board{.args = {"-r", "\n\v\f\r 2"}, .rows = {1, 2}},
        Board{.args = {"-c", "\n4", "\v3", "\f2", "\r1"}, .rows = {1, 2, 3, 4}},
        Board{.args = {"-c", "4"}, .rows = {4}},
        Board{.args = {"-c", "3", "0", "5", "1"}, .rows = {1, 3, 5}},
        Board{.args = {"-c", "x", "2"}, .rows = {2}},
        Board{.args = {"-c", "x7", "2"}, .rows = {2}},
        Board{.args = {"-c", "-r", "3"}, .rows = {3}},
        Board{.args = {"-c", "999998", "0"}, .rows = {999998}}));

TEST(Options, AcceptsTheLargestBoards) {
    // Drawing them would take hours: the game ends at the first name prompt.
    for (const std::string rows : {"999998", "+999998abc"}) {
        const Session run = run_matches({"-r", rows}, "");
        // A refusal would begin with CLEAR and give status 1, so the prompt alone shows that the
        // size was accepted.
        EXPECT_EQ(run.out, name_prompt(1) + "\n") << rows;
        EXPECT_EQ(run.status, 0);
    }
}

// Asked as the first argument, whatever follows: an answer on standard
// output, no clear of the console, and status 0.
TEST(Options, AnswersHelpAndVersionAndEnds) {
    // Each pair is a command line and its whole output. The extra arguments must change nothing,
    // not even -r 3, which by itself would start a game.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases =
        {{{"--help"}, USAGE + HELP},
         {{"--help", "-r", "3"}, USAGE + HELP},
         {{"--version"}, "matches " MATCHES_VERSION "\n"},
         {{"--version", "x"}, "matches " MATCHES_VERSION "\n"}};
    for (const auto &[args, out] : cases) {
        const Session run = run_matches(args, "A\nB\n", {.argv0 = "./jeu"});
        // All the cases share one test, so the arguments are added to tell which of them failed.
        EXPECT_EQ(run.out, out) << testing::PrintToString(args);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.rest, "A\nB\n");
    }
}

} // namespace
