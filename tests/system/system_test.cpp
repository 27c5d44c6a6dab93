// Descriptors that another program left non-blocking are waited on, as
// blocking ones would be: nothing is lost, nothing cut, and the wait takes
// no processor time. The program runs with real descriptors.
#include "support/descriptors/descriptors.hpp"
#include "support/models/transcript.hpp"
#include "support/processes/run_matches.hpp"
#include "support/system/system.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(System, WaitsWithoutSpinningForTheLateReaderOfANonBlockingPipe) {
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
    // instead would never be seen asleep, and would use all of it.
    EXPECT_TRUE(wait_blocked(pid, DEADLINE));
    const double before = cpu_seconds(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(cpu_seconds(pid) - before, 0.1);
    const std::string got = read_all(out.read);
    EXPECT_EQ(got.size(), blocking.out.size());
    EXPECT_TRUE(got == blocking.out);
    EXPECT_EQ(wait_matches(pid, DEADLINE), 0);
    EXPECT_EQ(errors.contents(), "");
}

// Writes each piece once the game has taken all that came before and
// waits for more; the pipe stays open, so that the game must wake for the
// bytes, not for the writer's end.
void feed_when_waited(pid_t pid, int pipe_write,
                      const std::vector<std::string> &pieces) {
    for (const std::string &piece : pieces) {
        // FIONREAD counts what either end of a pipe holds.
        EXPECT_TRUE(wait_unread(pipe_write, 0, DEADLINE));
        EXPECT_TRUE(wait_blocked(pid, DEADLINE));
        EXPECT_EQ(write(pipe_write, piece.data(), piece.size()),
                  static_cast<ssize_t>(piece.size()));
    }
}

TEST(System, WaitsOnANonBlockingPipeThatIsWrittenLate) {
    SKIP_WITHOUT_POSIX("non-blocking descriptors");
    // A program that gave up early must fail this test, not kill it.
    ignore_sigpipe();
    Pipe in;
    ASSERT_TRUE(set_nonblocking(in.read));
    const File out, errors;
    const pid_t pid =
        start_matches({"-c", "1", "2", "3"}, {in.read, out.fd, errors.fd});
    in.close_read();
    // The first break falls inside a name.
    feed_when_waited(pid, in.write, {"*Ro", "uge\n*Bl", "eu\n"});
    EXPECT_EQ(wait_matches(pid, DEADLINE), 0);
    in.close_write();
    EXPECT_EQ(out.contents(), name_prompt(1) + name_prompt(2) +
                                  board({1, 2, 3}) + board({1, 1, 2}) +
                                  board({1, 1}) + board({1}) +
                                  announcement("Rouge", "Bleu"));
    EXPECT_EQ(errors.contents(), "");
}

TEST(System, EndsWithStatus0WhenANonBlockingPipeEndsAfterAWait) {
    SKIP_WITHOUT_POSIX("non-blocking descriptors");
    ignore_sigpipe();
    // Each wait began with a read that found nothing yet: that is no
    // failure, and the end of input that follows is a true one.
    Pipe in;
    ASSERT_TRUE(set_nonblocking(in.read));
    const File out, errors;
    const pid_t pid = start_matches({"-c", "3"}, {in.read, out.fd, errors.fd});
    in.close_read();
    feed_when_waited(pid, in.write, {"A\nB\n"});
    EXPECT_TRUE(wait_unread(in.write, 0, DEADLINE));
    in.close_write();
    EXPECT_EQ(wait_matches(pid, DEADLINE), 0);
    EXPECT_EQ(out.contents(), name_prompt(1) + name_prompt(2) + board({3}) +
                                  board({3}) + row_question("A") + "\n");
    EXPECT_EQ(errors.contents(), "");
}

} // namespace
