/*
 * Checks how read_line cuts the bytes of a descriptor into lines, and what read_failure tells
 * afterwards. A test fills a pipe, a file or a terminal, then compares the lines one by one;
 * std::nullopt means that there is no line. The reader keeps state between calls, so the fixture
 * resets it before each test.
 */
#include "input/read_line.hpp"
#include "support/terminal.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

using Line = std::optional<std::string>;
using namespace std::string_literals;

// A fresh reader over a pipe that holds the given bytes and is then closed.
class Reader : public testing::Test {
  protected:
    // The state is not held in the fixture: without the reset, a test could start with the end of
    // input or the failure left by another.
    void SetUp() override {
        reset_reader();
    }
    // Closes fd alone. A test that opens a writer or the other side of a terminal closes that
    // itself.
    void TearDown() override {
        if (fd >= 0)
            close(fd);
    }
    // The bytes are written before anything reads them, so they must fit in the pipe's buffer or
    // the write waits for ever. With keep_open the test must close writer, or the reader never
    // meets the end of input.
    void pipe_of(const std::string &bytes, bool keep_open = false) {
        int p[2];
        ASSERT_EQ(pipe(p), 0);
        ASSERT_EQ(write(p[1], bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
        if (keep_open)
            writer = p[1];
        else
            close(p[1]);
        fd = p[0];
    }
    void file_of(const std::string &bytes) {
        std::FILE *f = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fflush(f);
        // The duplicate keeps the file open once fclose has closed the stream's own descriptor.
        fd = dup(fileno(f));
        std::fclose(f);
        // Writing left the offset, which the duplicate shares, at the end of the bytes.
        lseek(fd, 0, SEEK_SET);
    }
    off_t offset() const {
        return lseek(fd, 0, SEEK_CUR);
    }
    int fd = -1;
    int writer = -1;
};

struct Case {
    std::string input;
    std::vector<Line> lines; // then no line, again and again
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << testing::PrintToString(c.input);
}

// Reader is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Lines : public Reader, public testing::WithParamInterface<Case> {};

TEST_P(Lines, AreReadAsATextModeConsoleDeliversThem) {
    pipe_of(GetParam().input);
    for (const Line &expected : GetParam().lines)
        EXPECT_EQ(read_line(fd), expected);
    EXPECT_EQ(read_line(fd), std::nullopt);
    // The end must last: after a Ctrl-Z, the b that follows it must not turn up as a line on a
    // later call.
    EXPECT_EQ(read_line(fd), std::nullopt);
}

// The literals are split after \x1a because a and b are hexadecimal digits and would join the
// escape. The s suffix keeps the bytes from a NUL on, where a plain literal would be cut.
INSTANTIATE_TEST_SUITE_P(
    LineInput, Lines,
    testing::Values(Case{"ab\ncd\n", {"ab", "cd"}}, Case{"\n\n", {"", ""}},
                    Case{"ab", {"ab"}}, Case{"", {}},
                    Case{"  \n\t x \n", {"  ", "\t x "}},
                    // CR LF is one line feed; any other CR stays.
                    Case{"a\r\n", {"a"}}, Case{"a\rb\n", {"a\rb"}},
                    Case{"a\r", {"a\r"}}, Case{"\r\r\n", {"\r"}},
                    Case{"\r\n\r\n", {"", ""}}, Case{"12\r", {"12\r"}},
                    // NUL bytes are dropped, but still begin a line.
                    Case{"a\0b\n"s, {"ab"}}, Case{"\0\n"s, {""}},
                    Case{"\0"s, {""}},
                    // Ctrl-Z ends the input for good off a terminal.
                    Case{"a\x1a"
                         "b\n",
                         {"a"}},
                    Case{"\x1a"
                         "ab\n",
                         {}},
                    Case{"a\r\x1a"
                         "b\n",
                         {"a\r"}}));

TEST_F(Reader, TakesNoBytePastTheLineFeed) {
    file_of("ab\r\ncd\nrest");
    EXPECT_EQ(read_line(fd), "ab");
    // ab, CR and LF make 4 bytes, and cd with its LF 3 more, hence 7 below. Reading ahead would
    // move the offset further.
    EXPECT_EQ(offset(), 4);
    EXPECT_EQ(read_line(fd), "cd");
    EXPECT_EQ(offset(), 7);
}

TEST_F(Reader, ReturnsALineOfAMegabyteWhole) {
    const std::string big(1 << 20, 'x');
    file_of(big + "\nnext\n");
    EXPECT_EQ(read_line(fd), big);
    EXPECT_EQ(offset(), (1 << 20) + 1);
    EXPECT_EQ(read_line(fd), "next");
}

TEST_F(Reader, KeepsTheBytesBeforeAFailedReadAndTellsTheFailure) {
    // The master side of a terminal whose other side has gone: the bytes
    // written before, then EIO.
    const Terminal terminal = open_raw_terminal();
    ASSERT_GE(terminal.master, 0);
    fd = terminal.master;
    ASSERT_EQ(write(terminal.side, "ab", 2), 2);
    close(terminal.side);
    EXPECT_EQ(read_line(fd), "ab");
    EXPECT_EQ(read_failure(), EIO);
    // The failure costs no bytes: ab came back as a line first, and only this call has none to
    // give.
    EXPECT_EQ(read_line(fd), std::nullopt);
    EXPECT_EQ(read_failure(), EIO);
    // The failure told is that of the latest call: EBADF takes the place of EIO.
    EXPECT_EQ(read_line(-1), std::nullopt);
    EXPECT_EQ(read_failure(), EBADF);
}

TEST_F(Reader, TellsNoFailureAtTheEndOfInput) {
    pipe_of("ab\ncd");
    EXPECT_EQ(read_line(fd), "ab");
    EXPECT_EQ(read_failure(), 0);
    EXPECT_EQ(read_line(fd), "cd");
    EXPECT_EQ(read_line(fd), std::nullopt);
    // The end of input and a failed read both give no line; a read_failure of 0 tells them apart.
    EXPECT_EQ(read_failure(), 0);
}

TEST_F(Reader, WaitsOnANonBlockingDescriptorWithoutCuttingTheLine) {
    pipe_of("ab", true);
    fcntl(fd, F_SETFL, O_NONBLOCK);
    std::thread late([&] {
        // The pause lets read_line use up ab and find the pipe empty but still open, where a
        // non-blocking read fails with EAGAIN. It must wait there and then return abc, not ab.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(write(writer, "c\nd", 3), 3);
        close(writer);
    });
    EXPECT_EQ(read_line(fd), "abc");
    EXPECT_EQ(read_line(fd), "d");
    EXPECT_EQ(read_line(fd), std::nullopt);
    EXPECT_EQ(read_failure(), 0);
    // A std::thread destroyed before it is joined ends the whole process.
    late.join();
}

TEST_F(Reader, GoesOnAfterCtrlZFromATerminal) {
    const Terminal terminal = open_raw_terminal();
    ASSERT_GE(terminal.side, 0);
    fd = terminal.side;
    ASSERT_EQ(write(terminal.master,
                    "a\x1a"
                    "b\n",
                    4),
              4);
    // On a terminal Ctrl-Z ends just the line, so b still arrives; from a pipe the same bytes give
    // a and then nothing.
    EXPECT_EQ(read_line(fd), "a");
    EXPECT_EQ(read_line(fd), "b");
    close(terminal.master);
}

} // namespace
