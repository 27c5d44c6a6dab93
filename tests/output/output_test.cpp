// Standard output that fails ends the game with one line on standard
// error and status 1. The program runs with real descriptors of each kind.
#include "support/cases.hpp"
#include "support/descriptors/descriptors.hpp"
#include "support/processes/run_matches.hpp"
#include "support/system/system.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// Where standard output goes: "/dev/full", "closed", or "failing close",
// a file whose close fails with EIO.
struct Sink {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

SHOW_CASE(Sink, std::make_tuple(c.name, c.args))

class WriteError : public testing::TestWithParam<Sink> {};

TEST_P(WriteError, EndsTheProgramWithTheReasonAndStatus1) {
    const Sink &sink = GetParam();
    if (sink.name != "closed") {
        SKIP_WITHOUT_POSIX(sink.name);
    }
    if (sink.name == "failing close" && program_is_static())
        GTEST_SKIP() << "the program is linked statically: no preloaded "
                        "library can stand in for its close, and no file "
                        "fails at its close at will";
    const File in("*a\n*b\n"), errors, file;
    const int out = sink.name == "/dev/full" ? open_for_writing("/dev/full")
                    : sink.name == "closed"  ? -1
                                             : file.fd;
    const char *fault = sink.name == "failing close" ? "close_stdout" : nullptr;
    const pid_t pid =
        start_matches(sink.args, {in.fd, out, errors.fd}, {.fault = fault});
    EXPECT_EQ(wait_matches(pid, DEADLINE), 1);
    EXPECT_EQ(as_on_linux(errors.contents()), sink.message);
    if (out >= 0 && out != file.fd)
        close(out);
}

const std::string NO_SPACE = "matches: write error: No space left on device\n";
const std::string BAD_FD = "matches: write error: Bad file descriptor\n";
const std::string IO_ERROR = "matches: write error: Input/output error\n";

INSTANTIATE_TEST_SUITE_P(
    Output, WriteError,
    testing::Values(
        // Two computers, which would play to the end, fail at the first
        // name prompt; a refused command line fails at the exit.
        Sink{.name = "/dev/full", .args = {"-r", "30"}, .message = NO_SPACE},
        Sink{.name = "/dev/full",
             .args = {"-c", "3", "-1"},
             .message = NO_SPACE},
        Sink{.name = "/dev/full", .args = {"-x"}, .message = NO_SPACE},
        Sink{.name = "closed", .args = {"-r", "30"}, .message = BAD_FD},
        Sink{.name = "closed", .args = {"-r", "0"}, .message = BAD_FD},
        // The whole game is written, and lost at the close.
        Sink{
            .name = "failing close", .args = {"-r", "30"}, .message = IO_ERROR},
        Sink{.name = "failing close",
             .args = {"--version"},
             .message = IO_ERROR}));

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
        start_matches({"-r", "999998"}, {in.fd, out.write, errors.fd},
                      {.ignore_sigpipe = GetParam().ignore_sigpipe});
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
                             Reader{.ignore_sigpipe = false,
                                    .status = sigpipe_status(),
                                    .message = ""},
                             Reader{.ignore_sigpipe = true,
                                    .status = 1,
                                    .message = "matches: write error: Broken "
                                               "pipe\n"}));

TEST(Output, TellsItsFailureOnAFullNonBlockingStandardError) {
    SKIP_WITHOUT_POSIX("non-blocking descriptors");
    // Standard error is a pipe left non-blocking, and full when standard
    // output fails: the line waits for room, as standard output does.
    Pipe err;
    ASSERT_TRUE(set_nonblocking(err.write));
    std::string filler;
    for (char block[4096] = {}; write(err.write, block, sizeof block) > 0;)
        filler.append(sizeof block, '\0');
    const File in("*a\n*b\n");
    const int full = open_for_writing("/dev/full");
    const pid_t pid = start_matches({"-r", "3"}, {in.fd, full, err.write});
    close(full);
    err.close_write();
    EXPECT_TRUE(wait_blocked(pid, DEADLINE));
    const std::string got = read_all(err.read);
    EXPECT_EQ(wait_matches(pid, DEADLINE), 1);
    EXPECT_EQ(got.substr(0, filler.size()), filler);
    EXPECT_EQ(got.substr(filler.size()), NO_SPACE);
}

} // namespace
