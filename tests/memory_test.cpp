/*
 * Runs the program under an address-space limit that its first input line can't fit in, and checks
 * the message and the exit status.
 */
#include "support/platform.hpp"
#include "support/run_matches.hpp"
#include "support/transcript.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(Memory, AFailedAllocationEndsWithAMessageAndStatus1) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the sanitizer's shadow memory cannot fit under an address limit";
#endif
    SKIP_WITHOUT_POSIX("limit on the address space (RLIMIT_AS)");
    // No line of 16 MiB fits in an address space of 16 MiB.
    constexpr std::size_t size = std::size_t{16} << 20;
    const Session run =
        run_matches_limited({}, std::string(size, 'x') + "\nB\n", size);
    // The prompt is expected first: the allocation fails while the first name is being read.
    EXPECT_EQ(run.out, name_prompt(1) + "can't perform malloc, exiting\n");
    EXPECT_EQ(run.status, 1);
}

} // namespace
