// Standard input that fails ends the game with one line on standard error
// and status 1, at the first prompt that gets no answer; a true end of
// input ends it with status 0. The program runs with real descriptors of
// each kind.
#include "support/cases.hpp"
#include "support/descriptors/descriptors.hpp"
#include "support/descriptors/failing_input.hpp"
#include "support/models/transcript.hpp"
#include "support/processes/run_matches.hpp"
#include "support/system/system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Runs a game of two people on one row of 3 whose input is fd, and returns
// what it printed; the status and standard error are checked by the caller.
// Before it waits for the end, the caller may act on the running game.
struct Failed {
    std::string out;
    int status;
    std::string err;
};

template <typename Act> Failed play_on_input(int fd, Act act) {
    const File out, errors;
    const pid_t pid = start_matches({"-c", "3"}, {fd, out.fd, errors.fd});
    act(pid);
    const int status = wait_matches(pid, DEADLINE);
    return {as_on_linux(out.contents()), status,
            as_on_linux(errors.contents())};
}

Failed play_on_input(int fd) {
    return play_on_input(fd, [](pid_t) {});
}

// What that game prints, A and B its players, when the input fails or ends
// at A's first question.
std::string cut_at_first_question() {
    return name_prompt(1) + name_prompt(2) + board({3}) + board({3}) +
           row_question("A") + "\n";
}

void expect_cut_at_first_question(const Failed &run, const char *reason) {
    EXPECT_EQ(run.out, cut_at_first_question());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("matches: read error: ") + reason + "\n");
}

// An input that fails after the bytes given, and what the game printed
// before it told the failure.
struct Cut {
    Failure failure;
    std::string before;
    std::string out;
};

const char *kind(Failure failure) {
    switch (failure) {
    case Failure::Closed:
        return "closed";
    case Failure::Directory:
        return "a directory";
    case Failure::TerminalGone:
        return "a terminal gone";
    case Failure::ConnectionReset:
        return "a connection reset";
    }
    return "";
}

SHOW_CASE(Cut, kind(c.failure) + std::string(" after ") + c.before)

class FailedInput : public testing::TestWithParam<Cut> {};

TEST_P(FailedInput, IsToldAtTheFirstPromptThatGetsNoAnswer) {
    FailingInput input = failing_input(GetParam().failure, GetParam().before);
    if (!input.made)
        GTEST_SKIP() << "this system makes no such input";
    const Failed run = play_on_input(input.fd);
    if (input.fd >= 0)
        close(input.fd);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "matches: read error: " + input.reason + "\n");
}

// A read that fails in the middle of a line gives the bytes before it as
// the line, and reads after it may find the end of input: the failure must
// still be told at the next prompt that gets no line. So must a failure of
// the read that looks behind a CR for a line feed.
INSTANTIATE_TEST_SUITE_P(
    Game, FailedInput,
    testing::Values(Cut{.failure = Failure::Closed,
                        .before = "",
                        .out = name_prompt(1) + "\n"},
                    Cut{.failure = Failure::Directory,
                        .before = "",
                        .out = name_prompt(1) + "\n"},
                    Cut{.failure = Failure::TerminalGone,
                        .before = "A\nB\n",
                        .out = cut_at_first_question()},
                    Cut{.failure = Failure::ConnectionReset,
                        .before = "A\nB",
                        .out = cut_at_first_question()},
                    Cut{.failure = Failure::ConnectionReset,
                        .before = "A\nB\r",
                        .out = cut_at_first_question()}));

TEST(Game, ReportsATerminalThatWentAwayInTheMiddleOfAName) {
    SKIP_WITHOUT_POSIX("pseudo-terminal to open");
    // The game's side of a raw terminal whose far side closes while the
    // game waits for the rest of a name: EIO, then the end of input.
    const Terminal terminal = open_raw_terminal();
    ASSERT_GE(terminal.side, 0);
    ASSERT_EQ(write(terminal.master, "A\nB", 3), 3);
    // The bytes reach the side's line discipline later than the write
    // returns: the far side may close only once the game has taken them all.
    ASSERT_TRUE(wait_unread(terminal.side, 3, DEADLINE));
    const Failed run = play_on_input(terminal.side, [&](pid_t pid) {
        EXPECT_TRUE(wait_unread(terminal.side, 0, DEADLINE));
        close(terminal.side);
        EXPECT_TRUE(wait_blocked(pid, DEADLINE));
        close(terminal.master);
    });
    expect_cut_at_first_question(run, "Input/output error");
}

// At a terminal in line mode without CR mapping, a CR then Ctrl-D ends a
// line on its CR, and the look behind it for a line feed finds the end of
// input that the second Ctrl-D gives: the answer ends at the CR. A
// terminal's end of input ends that line alone, and the game reads on:
// "2" answers the count, the move is refused, and Ctrl-D at the next
// prompt ends the game.
TEST(Game, EndsAnAnswerAtAnEndOfInputBehindALoneCrAtATerminal) {
    SKIP_WITHOUT_POSIX("pseudo-terminal to open");
    const Terminal terminal = open_line_terminal();
    ASSERT_GE(terminal.master, 0);
    const std::string typed = "A\nB\n1\r\x04\x04"
                              "2\n\x04";
    ASSERT_EQ(write(terminal.master, typed.data(), typed.size()),
              static_cast<ssize_t>(typed.size()));
    const Failed run = play_on_input(terminal.side);
    close(terminal.side);
    close(terminal.master);
    EXPECT_EQ(run.out, name_prompt(1) + name_prompt(2) + board({3}) +
                           board({3}) + row_question("A") + board({3}) +
                           count_question("A", "1\r") + board({3}) +
                           row_question("A") + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

// The reason told is the failed read's own, whatever the output met
// since: here standard output is a non-blocking pipe left full just as
// the game writes its last line feed, so that it waits there first.
TEST(Game, TellsTheReasonOfTheReadAfterAWaitOnOutput) {
    SKIP_WITHOUT_POSIX("non-blocking pipes");
    FailingInput reset = failing_input(Failure::ConnectionReset, "A\nB");
    ASSERT_TRUE(reset.made);
    Pipe out;
    constexpr int CAPACITY = 4096;
    if (!set_pipe_capacity(out.write, CAPACITY))
        GTEST_SKIP() << "this system sets no pipe's capacity";
    ASSERT_TRUE(set_nonblocking(out.write));
    // Room for all the game writes but its last line feed.
    const std::string before = cut_at_first_question();
    const std::string filler(CAPACITY - (before.size() - 1), '.');
    ASSERT_EQ(write(out.write, filler.data(), filler.size()),
              static_cast<ssize_t>(filler.size()));
    const File errors;
    const pid_t pid =
        start_matches({"-c", "3"}, {reset.fd, out.write, errors.fd});
    out.close_write();
    close(reset.fd);
    EXPECT_TRUE(wait_blocked(pid, DEADLINE));
    EXPECT_EQ(read_all(out.read), filler + before);
    EXPECT_EQ(wait_matches(pid, DEADLINE), 1);
    EXPECT_EQ(errors.contents(), "matches: read error: " + reset.reason + "\n");
}

TEST(Game, EndsWithStatus0AtATrueEndOfInput) {
    for (const std::string in : {"", "A\nB\n", "A\nB\n1\x1a"}) {
        const File file(in);
        const Failed run = play_on_input(file.fd);
        EXPECT_EQ(run.status, 0) << testing::PrintToString(in);
        EXPECT_EQ(run.err, "");
    }
}

} // namespace
