/*
 * Checks the reading of the command line at two levels. Whole runs of the program show which
 * command lines are refused, with which message, and which board the accepted ones start. Direct
 * calls to arg_to_int, str_equal and str_count then pin down the rules for numbers and strings,
 * with no program started.
 */
#include "options/options.hpp"
#include "support/cases.hpp"
#include "support/run_matches.hpp"
#include "support/texts.hpp"
#include "support/transcript.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Refusal {
    std::vector<std::string> args;
    std::string message;
};

SHOW_CASE(Refusal, c.args)

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, PrintsOneLineOnTheClearedConsoleAndFails) {
    // The name given here comes back in the usage text, so it must match the one inside USAGE.
    const Session run = run_matches_as("./jeu", GetParam().args, "A\nB\n");
    EXPECT_EQ(run.out, CLEAR + GetParam().message);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
    // Nothing of the input may be taken before the refusal.
    EXPECT_EQ(run.rest, "A\nB\n");
}

const std::string USAGE = USAGE_HEAD + "./jeu" + USAGE_TAIL;

// A number is refused for its value, not for the letters after it: 0x10 reads as 0 and fails,
// while 7abc reads as 7 and is accepted further down. For -c, zeros are dropped before the board
// is judged, so 0 0 fails for want of any row.
INSTANTIATE_TEST_SUITE_P(
    Options, Refused,
    testing::Values(
        Refusal{{"-r"}, R_COUNT}, Refusal{{"-r", "5", "6"}, R_COUNT},
        Refusal{{"-c"}, C_FEW}, Refusal{{"-x"}, USAGE}, Refusal{{"-R"}, USAGE},
        Refusal{{"-rc"}, USAGE}, Refusal{{"-r5"}, USAGE}, Refusal{{"5"}, USAGE},
        Refusal{{""}, USAGE}, Refusal{{"5", "-r", "3"}, USAGE},
        Refusal{{"-r", "0"}, R_LIMIT}, Refusal{{"-r", "-4"}, R_LIMIT},
        Refusal{{"-r", "x"}, R_LIMIT}, Refusal{{"-r", "999999"}, R_LIMIT},
        Refusal{{"-r", "12345678901234567890"}, R_LIMIT},
        Refusal{{"-r", "4294967297"}, R_LIMIT},
        // Decimal only: a leading 0x is a 0 and then a letter.
        Refusal{{"-r", "0x10"}, R_LIMIT}, Refusal{{"-c", "0x10"}, C_LIMIT},
        Refusal{{"-c", "0", "0"}, C_LIMIT}, Refusal{{"-c", "x"}, C_LIMIT},
        Refusal{{"-c", "3", "-1"}, C_LIMIT},
        Refusal{{"-c", "999999", "1"}, C_LIMIT},
        Refusal{{"-c", "1", "-999999", "2"}, C_LIMIT},
        Refusal{{"-c", "2", "12345678901234567890"}, C_LIMIT},
        // Past 32 bits, not wrapped round to a row of 1.
        Refusal{{"-c", "4294967297"}, C_LIMIT},
        Refusal{{"-c", "-4294967295"}, C_LIMIT}));

// The rows are those drawn, sorted and without zeros: the counts 3 0 5 1 give 1, 3, 5.
struct Board {
    std::vector<std::string> args;
    std::vector<int> rows;
};

SHOW_CASE(Board, c.args)

class Accepted : public testing::TestWithParam<Board> {};

TEST_P(Accepted, StartsTheGameOnTheNormalisedBoard) {
    const Session run = run_matches(GetParam().args, "A\nB\n");
    const std::vector<int> &rows = GetParam().rows;
    // The input ends after the names, which stops the game at A's first question with status 0.
    EXPECT_EQ(run.out, name_prompt(1) + name_prompt(2) + board(rows) +
                           board(rows) + row_question("A") + "\n");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Accepted,
    testing::Values(Board{{"-r", "5"}, {1, 2, 3, 4, 5}},
                    Board{{"-r", "7abc"}, {1, 2, 3, 4, 5, 6, 7}},
                    Board{{"-r", "+3"}, {1, 2, 3}},
                    // Decimal, whatever zeros lead.
                    Board{{"-r", "010"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    Board{{"-c", "010", "0x10", "07"}, {7, 10}},
                    Board{{"-r", " \t3"}, {1, 2, 3}}, Board{{"-r", "1"}, {1}},
                    // Every blank that atoi skips.
                    Board{{"-r", "\n\v\f\r 2"}, {1, 2}},
                    Board{{"-c", "\n4", "\v3", "\f2", "\r1"}, {1, 2, 3, 4}},
                    Board{{"-c", "4"}, {4}},
                    Board{{"-c", "3", "0", "5", "1"}, {1, 3, 5}},
                    Board{{"-c", "x", "2"}, {2}}, Board{{"-c", "-r", "3"}, {3}},
                    Board{{"-c", "999998", "0"}, {999998}}));

TEST(Options, AcceptsTheLargestBoards) {
    // Drawing them would take hours: the game ends at the first name prompt.
    for (const std::string rows : {"999998", "+999998abc"}) {
        // Empty input ends the run before any board is drawn, yet after the arguments have been
        // accepted.
        const Session run = run_matches({"-r", rows}, "");
        EXPECT_EQ(run.out, name_prompt(1) + "\n") << rows;
        EXPECT_EQ(run.status, 0);
    }
}

// Blanks are skipped, then one sign is taken, then digits up to the first other character; without
// a digit the result is 0. In "- 5" the blank after the sign ends the number, and \b is not one of
// the blanks skipped.
TEST(Options, ReadsNumbersAsAtoiDoes) {
    EXPECT_EQ(arg_to_int("7abc"), 7);
    EXPECT_EQ(arg_to_int("x7"), 0);
    EXPECT_EQ(arg_to_int("+3"), 3);
    EXPECT_EQ(arg_to_int("  -12"), -12);
    EXPECT_EQ(arg_to_int(" \t\n\v\f\r5"), 5);
    EXPECT_EQ(arg_to_int("\b5"), 0);
    EXPECT_EQ(arg_to_int("- 5"), 0);
    EXPECT_EQ(arg_to_int("-"), 0);
    EXPECT_EQ(arg_to_int(""), 0);
    // A number too long for an int must stay on its own side of the accepted range, so that a
    // range check still refuses it. The exact value is left open.
    EXPECT_GT(arg_to_int("99999999999999999999999999"), MAX_ROW);
    EXPECT_LT(arg_to_int("-99999999999999999999999999"), 0);
}

// 0 means equal and -1 different, so the result can't be used as a truth value. A string that is
// only the start of the other differs, whichever comes first.
TEST(Options, ComparesStringsExactly) {
    EXPECT_EQ(str_equal("-r", "-r"), 0);
    EXPECT_EQ(str_equal("", ""), 0);
    EXPECT_EQ(str_equal("-r", "-R"), -1);
    EXPECT_EQ(str_equal("-r", "-rc"), -1);
    EXPECT_EQ(str_equal("-rc", "-r"), -1);
    EXPECT_EQ(str_count("-rc"), 3);
}

} // namespace
