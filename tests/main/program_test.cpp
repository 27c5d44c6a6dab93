// The run's set-up: every failed allocation ends the program with the
// same message and status 1.
#include "support/models/transcript.hpp"
#include "support/processes/run_matches.hpp"
#include "support/system/system.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// No line of 16 MiB fits in an address space of 16 MiB.
constexpr std::size_t SIZE = std::size_t{16} << 20;

const std::string NAME_TOO_LONG = std::string(SIZE, 'x') + "\nB\n";

TEST(Main, AFailedAllocationEndsWithAMessageAndStatus1) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the sanitizer's shadow memory cannot fit under an address limit";
#endif
    SKIP_WITHOUT_POSIX("limit on the address space (RLIMIT_AS)");
    if (program_is_emulated())
        GTEST_SKIP() << "the emulator running the program does not pass an "
                        "address-space limit on; "
                        "Main.AFailedMallocEndsTheSameWay runs there";
    const Session run = run_matches({}, NAME_TOO_LONG, {.address_limit = SIZE});
    EXPECT_EQ(run.out, name_prompt(1) + "can't perform malloc, exiting\n");
    EXPECT_EQ(run.status, 1);
}

// The same where no limit can be set: the C library's malloc fails, from
// 1 MiB on.
TEST(Main, AFailedMallocEndsTheSameWay) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stands in for malloc";
#endif
    SKIP_WITHOUT_POSIX("library to preload");
    if (program_is_static())
        GTEST_SKIP() << "the program is linked statically: no preloaded "
                        "library can stand in for its malloc; "
                        "Main.AFailedAllocationEndsWithAMessageAndStatus1 "
                        "covers it there";
    const Session run = run_matches({}, std::string(2 << 20, 'x') + "\nB\n",
                                    {.fault = "malloc_1MiB"});
    EXPECT_EQ(run.out, name_prompt(1) + "can't perform malloc, exiting\n");
    EXPECT_EQ(run.status, 1);
}

} // namespace
