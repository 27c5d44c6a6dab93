/*
 * Checks how bytes from a descriptor become lines, and how a failed read is told apart from the
 * end of input. read_line gives each line without its line feed, then no value; read_failure gives
 * the errno of the read that failed, or 0. The reader keeps state between calls, so the fixture
 * resets it before each test. Pipes, files, reset connections and terminals stand behind the
 * descriptors, as the rules differ between them.
 */
#include "input/read_line.hpp"
#include "support/cases.hpp"
#include "support/descriptors/descriptors.hpp"
#include "support/descriptors/failing_input.hpp"
#include "support/system/system.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Line = std::optional<std::string>;
using namespace std::string_literals;

// Each test reads as the program does at its start.
class Input : public testing::Test {
  protected:
    void SetUp() override {
        // A failure outlasts the call that met it, so one left by an earlier test in the same
        // process could be told in the next.
        reset_reader();
    }
};

// Where the reader stands in what fd reads.
off_t offset(int fd) {
    // A seek of 0 from the current place moves nothing and returns the position. It needs a file:
    // a pipe cannot seek.
    return lseek(fd, 0, SEEK_CUR);
}

struct Case {
    std::string input;
    std::vector<Line> lines; // then no line, again and again
};

SHOW_CASE(Case, c.input)

class Lines : public Input, public testing::WithParamInterface<Case> {};

TEST_P(Lines, AreReadAsATextModeConsoleDeliversThem) {
    Pipe pipe;
    const std::string &input = GetParam().input;
    // The whole input is written before anything reads it, so each case must stay small enough for
    // the pipe to hold, or the write would block for good.
    ASSERT_EQ(write(pipe.write, input.data(), input.size()),
              static_cast<ssize_t>(input.size()));
    // With the write end left open, the reads past the last byte would wait instead of finding the
    // end of input.
    pipe.close_write();
    for (const Line &expected : GetParam().lines)
        EXPECT_EQ(read_line(pipe.read), expected);
    // Asked twice, as the end must last: after "a\x1ab\n" gives "a", the "b" left behind the
    // Ctrl-Z must not come out as a line.
    EXPECT_EQ(read_line(pipe.read), std::nullopt);
    EXPECT_EQ(read_line(pipe.read), std::nullopt);
}

// In "\r\r\n" the second CR joins the line feed and the first stays, which gives "\r". Inputs with
// a NUL need the s suffix, or the string would stop at that byte. The literals are split after
// \x1a because a following "a" or "b" would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Input, Lines,
    testing::Values(Case{.input = "ab\ncd\n", .lines = {"ab", "cd"}},
                    Case{.input = "\n\n", .lines = {"", ""}},
                    Case{.input = "ab", .lines = {"ab"}},
                    Case{.input = "", .lines = {}},
                    Case{.input = "  \n\t x \n", .lines = {"  ", "\t x "}},
                    // CR LF is one line feed; any other CR stays.
                    Case{.input = "a\r\n", .lines = {"a"}},
                    Case{.input = "a\rb\n", .lines = {"a\rb"}},
                    Case{.input = "a\r", .lines = {"a\r"}},
                    Case{.input = "\r\r\n", .lines = {"\r"}},
                    Case{.input = "\r\n\r\n", .lines = {"", ""}},
                    Case{.input = "12\r", .lines = {"12\r"}},
                    Case{.input = "a\r\nb\r", .lines = {"a", "b\r"}},
                    // Every other byte is kept as it is.
                    Case{.input = "\xc3\xa9\x80\xff\x7f\n",
                         .lines = {"\xc3\xa9\x80\xff\x7f"}},
                    // NUL bytes are dropped, but still begin a line.
                    Case{.input = "a\0b\n"s, .lines = {"ab"}},
                    Case{.input = "\0\n"s, .lines = {""}},
                    Case{.input = "\0"s, .lines = {""}},
                    // Ctrl-Z ends the input for good off a terminal.
                    Case{.input = "a\x1a"
                                  "b\n",
                         .lines = {"a"}},
                    Case{.input = "\x1a"
                                  "ab\n",
                         .lines = {}},
                    Case{.input = "a\r\x1a"
                                  "b\n",
                         .lines = {"a\r"}}));

TEST_F(Input, TakesNoBytePastTheLineFeed) {
    const File file("ab\r\ncd\nrest");
    EXPECT_EQ(read_line(file.fd), "ab");
    // "ab\r\n" is 4 bytes and "cd\n" 3 more, hence 4 and then 7: whoever reads the descriptor next
    // finds "rest" whole.
    EXPECT_EQ(offset(file.fd), 4);
    EXPECT_EQ(read_line(file.fd), "cd");
    EXPECT_EQ(offset(file.fd), 7);
}

TEST_F(Input, ReturnsALineOfAMegabyteWhole) {
    const std::string big(1 << 20, 'x');
    const File file(big + "\nnext\n");
    EXPECT_EQ(read_line(file.fd), big);
    // The 1048576 bytes of the line and its line feed, and nothing of "next".
    EXPECT_EQ(offset(file.fd), (1 << 20) + 1);
    EXPECT_EQ(read_line(file.fd), "next");
}

TEST_F(Input, KeepsTheBytesBeforeAFailedReadAndTellsTheFailure) {
    FailingInput gone = failing_input(Failure::TerminalGone, "ab");
    if (!gone.made)
        GTEST_SKIP() << "this system makes no terminal to close";
    EXPECT_EQ(read_line(gone.fd), "ab");
    // The failure is known as soon as the cut line is returned, though that call did give a line.
    EXPECT_EQ(read_failure(), EIO);
    EXPECT_EQ(read_line(gone.fd), std::nullopt);
    EXPECT_EQ(read_failure(), EIO);
    close(gone.fd);
    const FailingInput closed = failing_input(Failure::Closed);
    EXPECT_EQ(read_line(closed.fd), std::nullopt);
    // No reset comes between the two descriptors: the newer failure takes the place of EIO.
    EXPECT_EQ(read_failure(), EBADF);
}

TEST_F(Input, KeepsAFailureThatAnEndOfInputFollows) {
    // A peer that resets the connection in the middle of a line: the read
    // that fails, then reads that find the end of the input.
    FailingInput reset = failing_input(Failure::ConnectionReset, "Rouge\nBl");
    if (!reset.made)
        GTEST_SKIP() << "this system makes no connection to reset";
    EXPECT_EQ(read_line(reset.fd), "Rouge");
    // "Rouge" was complete before the reset was met, so there is nothing to tell yet.
    EXPECT_EQ(read_failure(), 0);
    EXPECT_EQ(read_line(reset.fd), "Bl");
    EXPECT_EQ(read_failure(), ECONNRESET);
    EXPECT_EQ(read_line(reset.fd), std::nullopt);
    EXPECT_EQ(read_failure(), ECONNRESET);
    close(reset.fd);
}

TEST_F(Input, TellsNoFailureAtTheEndOfInput) {
    const File file("ab\ncd");
    EXPECT_EQ(read_line(file.fd), "ab");
    EXPECT_EQ(read_failure(), 0);
    // A last line without a line feed is still a line, and ending it this way is no failure.
    EXPECT_EQ(read_line(file.fd), "cd");
    EXPECT_EQ(read_line(file.fd), std::nullopt);
    EXPECT_EQ(read_failure(), 0);
}

TEST_F(Input, WaitsOnANonBlockingDescriptorWithoutCuttingTheLine) {
    SKIP_WITHOUT_POSIX("non-blocking descriptors");
    Pipe pipe;
    ASSERT_EQ(write(pipe.write, "ab", 2), 2);
    ASSERT_TRUE(set_nonblocking(pipe.read));
    // The rest comes once the reader waits for it in the middle of a line.
    const pid_t reader = this_thread_id();
    std::thread late([&] {
        // EXPECT and not ASSERT, so that the write and the close still happen if the wait fails;
        // without them the reader could wait for ever.
        EXPECT_TRUE(wait_blocked(reader, DEADLINE));
        EXPECT_EQ(write(pipe.write, "c\nd", 3), 3);
        pipe.close_write();
    });
    EXPECT_EQ(read_line(pipe.read), "abc");
    EXPECT_EQ(read_line(pipe.read), "d");
    EXPECT_EQ(read_line(pipe.read), std::nullopt);
    EXPECT_EQ(read_failure(), 0);
    // The lambda uses pipe by reference, and a thread destroyed before it is joined ends the whole
    // process.
    late.join();
}

TEST_F(Input, GoesOnAfterCtrlZFromATerminal) {
    SKIP_WITHOUT_POSIX("pseudo-terminal to open");
    const Terminal terminal = open_raw_terminal();
    ASSERT_GE(terminal.side, 0);
    ASSERT_EQ(write(terminal.master,
                    "a\x1a"
                    "b\n",
                    4),
              4);
    // Off a terminal this Ctrl-Z would end the input for good; here it ends only the line "a", and
    // the next call reads "b".
    EXPECT_EQ(read_line(terminal.side), "a");
    EXPECT_EQ(read_line(terminal.side), "b");
    close(terminal.master);
    close(terminal.side);
}

} // namespace
