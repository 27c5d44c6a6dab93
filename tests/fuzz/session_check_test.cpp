// The game fuzzer's judge must accept what the program prints and refuse
// what it could not print, or fuzzing proves nothing.
#include "session_check.hpp"

#include "support/processes/run_matches.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Sample {
    std::vector<std::string> args;
    std::string in;
};

// In the fourth sample, on rows of 3 and 5, "x" with an empty count is refused, 2 and 7 empty the
// row of 5, and the input stops after B's row, before a count.
const std::vector<Sample> SAMPLES = {
    {{"-r", "2"}, "Rouge\nBleu\n2\n5\n2\n1\n1\n1\n"},
    {{}, "*a\n*b\n"},
    {{"-c", "1", "2", "3"}, "*Ordi\nMoi\n3\n2\n1\n1\n"},
    {{"-c", "3", "5"}, "A\nB\nx\n\n2\n7\n1"},
    {{}, "A\n"},
    {{"-x"}, ""},
    {{"-c", "0"}, ""},
    {{"--help"}, ""},
    {{"--version"}, "A\n"}};

TEST(Models, AcceptsWhatTheProgramPrints) {
    for (const Sample &s : SAMPLES) {
        const Session run = run_matches(s.args, s.in);
        // The judge gets the status the run really had: the same output with another status can be
        // a fault.
        EXPECT_TRUE(valid_session(run.out, run.status, "matches"))
            << testing::PrintToString(s.args) << " " << s.in;
    }
}

TEST(Models, RefusesWhatItCouldNotPrint) {
    const Session run = run_matches({"-r", "3"}, "A\nB\n3\n1\n*\n");
    // The untouched output must pass first, or the refusals below could come from the run and not
    // from the fault put in.
    ASSERT_TRUE(valid_session(run.out, 0, "matches"));
    EXPECT_FALSE(valid_session(run.out, 1, "matches"));
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"||    2 allum.", "||    3 allum."},
        {"ligne 03", "ligne 3"},
        {"ligne 02 : ||    2", "ligne 02 : ||     2"},
        {"\nB\nTu veux", "\n*B\nTu veux"},
        {"dans quelle ligne ?\n# ", "dans quelle ligne ?\n#"},
        {"\x1b[3J", "\x1b[2J"}};
    for (const auto &[from, to] : faults) {
        std::string out = run.out;
        const std::size_t at = out.find(from);
        // Without a match there would be no fault to refuse, and replace would throw at npos.
        ASSERT_NE(at, std::string::npos) << from;
        out.replace(at, from.size(), to);
        EXPECT_FALSE(valid_session(out, 0, "matches")) << from;
    }
    // The length must be exact too: one byte more or one less at the end is refused.
    EXPECT_FALSE(valid_session(run.out + "\n", 0, "matches"));
    EXPECT_FALSE(
        valid_session(run.out.substr(0, run.out.size() - 1), 0, "matches"));
}

} // namespace
