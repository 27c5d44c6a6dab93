// Standard input that fails ends the game with one line on standard error
// and status 1, at the first prompt that gets no answer; a true end of
// input ends it with status 0. The program runs with real descriptors of
// each kind.
#include "support/descriptors/descriptors.hpp"
#include "support/models/transcript.hpp"
#include "support/platform.hpp"
#include "support/posix/connection.hpp"
#include "support/posix/terminal.hpp"
#include "support/processes/processes.hpp"
#include "support/processes/run_matches.hpp"

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Far beyond what any of these runs takes.
constexpr double DEADLINE = 5;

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

TEST(Input, ReportsAReadThatFailsAtTheFirstPrompt) {
    const int directory = open_directory(".");
    std::vector<std::pair<int, std::string>> inputs = {
        {-1, "Bad file descriptor"}};
    // Windows opens no directory as a descriptor.
    if (directory >= 0)
        inputs.emplace_back(directory, "Is a directory");
    for (const auto &[fd, reason] : inputs) {
        const Failed run = play_on_input(fd);
        EXPECT_EQ(run.out, name_prompt(1) + "\n") << reason;
        EXPECT_EQ(run.status, 1) << reason;
        EXPECT_EQ(run.err, "matches: read error: " + reason + "\n");
    }
    if (directory >= 0)
        close(directory);
}

TEST(Input, ReportsATerminalThatWentAwayDuringTheGame) {
    SKIP_WITHOUT_POSIX("pseudo-terminal to open");
    // The far side of a terminal: what was typed, then EIO once it closes.
    const Terminal terminal = open_raw_terminal();
    ASSERT_GE(terminal.master, 0);
    ASSERT_EQ(write(terminal.side, "A\nB\n", 4), 4);
    close(terminal.side);
    const Failed run = play_on_input(terminal.master);
    close(terminal.master);
    expect_cut_at_first_question(run, "Input/output error");
}

// A read that fails in the middle of a line gives the bytes before it as
// the line, and reads after it may find the end of input: the failure must
// still be told at the next prompt that gets no line.
TEST(Input, ReportsAConnectionResetInTheMiddleOfAName) {
    SKIP_WITHOUT_POSIX("connection reset that a descriptor reads");
    const Connection connection = open_connection();
    ASSERT_GE(connection.near, 0);
    ASSERT_EQ(write(connection.far, "A\nB", 3), 3);
    reset_connection(connection.far);
    const Failed run = play_on_input(connection.near);
    close(connection.near);
    expect_cut_at_first_question(run, "Connection reset by peer");
}

TEST(Input, ReportsATerminalThatWentAwayInTheMiddleOfAName) {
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

TEST(Input, EndsWithStatus0AtATrueEndOfInput) {
    for (const std::string in : {"", "A\nB\n", "A\nB\n1\x1a"}) {
        const File file(in);
        const Failed run = play_on_input(file.fd);
        EXPECT_EQ(run.status, 0) << testing::PrintToString(in);
        EXPECT_EQ(run.err, "");
    }
}

} // namespace
