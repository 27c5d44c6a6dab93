// Standard output or input that fails ends the game with one line on
// standard error and status 1; a descriptor left non-blocking loses
// nothing. The program runs with real descriptors of each kind.
#include "support/cases.hpp"
#include "support/connection.hpp"
#include "support/descriptors.hpp"
#include "support/platform.hpp"
#include "support/processes.hpp"
#include "support/run_matches.hpp"
#include "support/terminal.hpp"
#include "support/transcript.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Far beyond what any of these runs takes; a game that went on playing
// instead would take hours.
constexpr double DEADLINE = 5;

struct Sink {
    const char *path; // nullptr: standard output closed
    std::vector<std::string> args;
    std::string message;
};

SHOW_CASE(Sink, std::make_tuple(c.path ? c.path : "closed", c.args))

class WriteError : public testing::TestWithParam<Sink> {};

TEST_P(WriteError, EndsTheProgramWithTheReasonAndStatus1) {
    const Sink &sink = GetParam();
    if (sink.path != nullptr) {
        SKIP_WITHOUT_POSIX(sink.path);
    }
    const File in("*a\n*b\n"), errors;
    const int out = sink.path ? open_for_writing(sink.path) : -1;
    const pid_t pid = start_matches(sink.args, {in.fd, out, errors.fd});
    EXPECT_EQ(wait_matches(pid, DEADLINE), 1);
    EXPECT_EQ(as_on_linux(errors.contents()), sink.message);
    if (out >= 0)
        close(out);
}

const std::string NO_SPACE = "matches: write error: No space left on device\n";
const std::string BAD_FD = "matches: write error: Bad file descriptor\n";

INSTANTIATE_TEST_SUITE_P(
    Output, WriteError,
    testing::Values(
        // Two computers, which would play to the end, fail at the first
        // name prompt; a refused command line fails at the exit.
        Sink{"/dev/full", {"-r", "30"}, NO_SPACE},
        Sink{"/dev/full", {"-c", "3", "-1"}, NO_SPACE},
        Sink{"/dev/full", {"-x"}, NO_SPACE},
        Sink{nullptr, {"-r", "30"}, BAD_FD},
        Sink{nullptr, {"-r", "0"}, BAD_FD}));

struct Reader {
    bool ignore_sigpipe;
    int status;
    std::string message;
};

SHOW_CASE(Reader, c.ignore_sigpipe ? "SIGPIPE ignored" : "SIGPIPE default")

class ClosedEarly : public testing::TestWithParam<Reader> {};

// A reader that stops after 100 bytes, as head -c 100 does, on a board whose
// first drawing alone is half a terabyte. Windows has no SIGPIPE: there a
// reader that has gone is always a write error, as where it is ignored.
TEST_P(ClosedEarly, EndsTheGameAtOnce) {
    if (!GetParam().ignore_sigpipe) {
        SKIP_WITHOUT_POSIX("SIGPIPE");
    }
    const File in("*a\n*b\n"), errors;
    Pipe out;
    const pid_t pid =
        start_matches({"-r", "999998"},
                      {in.fd, out.write, errors.fd, GetParam().ignore_sigpipe});
    out.close_write();
    char head[100];
    for (std::size_t got = 0; got < sizeof head;) {
        const ssize_t n = read(out.read, head + got, sizeof head - got);
        ASSERT_GT(n, 0);
        got += static_cast<std::size_t>(n);
    }
    out.close_read();
    EXPECT_EQ(wait_matches(pid, DEADLINE), GetParam().status);
    EXPECT_EQ(as_on_linux(errors.contents()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Output, ClosedEarly,
                         testing::Values(
                             // Killed by the signal, as cat is.
                             Reader{false, sigpipe_status(), ""},
                             Reader{true, 1,
                                    "matches: write error: Broken pipe\n"}));

TEST(Output, WaitsWithoutSpinningForTheLateReaderOfANonBlockingPipe) {
    SKIP_WITHOUT_POSIX("non-blocking descriptors");
    const std::vector<std::string> args = {"-r", "100"};
    const Session blocking = run_matches(args, "*a\n*b\n");
    ASSERT_EQ(blocking.status, 0);
    ASSERT_GT(blocking.out.size(), 500'000u);
    const File in("*a\n*b\n"), errors;
    Pipe out;
    ASSERT_TRUE(set_nonblocking(out.write));
    const pid_t pid = start_matches(args, {in.fd, out.write, errors.fd});
    out.close_write();
    // The pipe fills up, and the game waits for room; while the reader is
    // away, the wait must take next to no processor time. A game that spun
    // instead would never be seen blocked, and would use all of it.
    EXPECT_TRUE(wait_polling(pid, DEADLINE));
    const double before = cpu_seconds(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(cpu_seconds(pid) - before, 0.1);
    const std::string got = read_all(out.read);
    EXPECT_EQ(got.size(), blocking.out.size());
    EXPECT_TRUE(got == blocking.out);
    EXPECT_EQ(wait_matches(pid, DEADLINE), 0);
    EXPECT_EQ(errors.contents(), "");
}

TEST(Input, WaitsOnANonBlockingPipeThatIsWrittenLate) {
    SKIP_WITHOUT_POSIX("non-blocking descriptors");
    // A program that gave up early must fail this test, not kill it.
    ignore_sigpipe();
    Pipe in;
    ASSERT_TRUE(set_nonblocking(in.read));
    const File out, errors;
    const pid_t pid =
        start_matches({"-c", "1", "2", "3"}, {in.read, out.fd, errors.fd});
    in.close_read();
    // The input arrives in pieces, each once the game waits for it, the
    // first break inside a name. The pipe stays open to the end: the game
    // must wake for the bytes, not for the writer's end.
    for (const std::string piece : {"*Ro", "uge\n*Bl", "eu\n"}) {
        EXPECT_TRUE(wait_polling(pid, DEADLINE));
        EXPECT_EQ(write(in.write, piece.data(), piece.size()),
                  static_cast<ssize_t>(piece.size()));
    }
    EXPECT_EQ(wait_matches(pid, DEADLINE), 0);
    in.close_write();
    EXPECT_EQ(out.contents(), name_prompt(1) + name_prompt(2) +
                                  board({1, 2, 3}) + board({1, 1, 2}) +
                                  board({1, 1}) + board({1}) +
                                  announcement("Rouge", "Bleu"));
    EXPECT_EQ(errors.contents(), "");
}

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
        EXPECT_TRUE(wait_reading(pid, DEADLINE));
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
