#include "support/descriptors/descriptors.hpp"
#include "support/models/tabs.hpp"
#include "support/models/transcript.hpp"
#include "support/processes/run_matches.hpp"
#include "support/system/system.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The two name prompts; the names typed are not echoed.
std::string names() {
    return name_prompt(1) + name_prompt(2);
}

TEST(Game, ShowsEveryScreenOfAGameBetweenTwoPeople) {
    const Session run =
        run_matches({"-r", "2"}, "Rouge\nBleu\n2\n5\n2\n1\n1\n1\n");
    EXPECT_EQ(run.out, names() + board({1, 2}) + attempt({1, 2}, "Rouge", "2") +
                           board({1}) + attempt({1}, "Bleu", "2") +
                           attempt({1}, "Bleu", "1") +
                           announcement("Rouge", "Bleu"));
    EXPECT_EQ(run.status, 0);
}

// Reads from fd until text has arrived whole, waiting at most five seconds
// for each piece.
std::string await(int fd, const std::string &text) {
    std::string got;
    char buf[4096];
    while (as_on_linux(got).size() < text.size() &&
           wait_readable(fd, DEADLINE)) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return as_on_linux(got);
}

TEST(Game, ShowsEachPromptBeforeItWaitsForTheAnswer) {
    // Each answer is typed only once the prompt before it has arrived, as
    // a person at the other end of a pipe would do; output held back in a
    // buffer would leave both sides waiting.
    const std::vector<std::pair<std::string, std::string>> dialogue = {
        {name_prompt(1), "Rouge\n"},
        {name_prompt(2), "Bleu\n"},
        {board({1, 2}) + board({1, 2}) + row_question("Rouge"), "2\n"},
        {board({1, 2}) + count_question("Rouge", "2"), "5\n"},
        {board({1}) + board({1}) + row_question("Bleu"), "2\n"},
        {board({1}) + count_question("Bleu", "2"), "1\n"},
        {board({1}) + row_question("Bleu"), "1\n"},
        {board({1}) + count_question("Bleu", "1"), "1\n"}};
    Pipe in, out;
    const pid_t pid = start_matches({"-r", "2"}, {in.read, out.write, 2});
    in.close_read();
    out.close_write();
    for (const auto &[prompt, answer] : dialogue) {
        ASSERT_EQ(await(out.read, prompt), prompt);
        ASSERT_EQ(write(in.write, answer.data(), answer.size()),
                  static_cast<ssize_t>(answer.size()));
    }
    in.close_write();
    EXPECT_EQ(as_on_linux(read_all(out.read)), announcement("Rouge", "Bleu"));
    EXPECT_EQ(wait_matches(pid, DEADLINE), 0);
}

TEST(Game, EndsAtTheLastMatchAndReadsNoFurther) {
    // Each move empties the smallest row; the twelfth move is player 2's.
    std::string in = "Rouge\nBleu\n";
    std::string out = names();
    for (int k = 1; k <= 12; ++k) {
        const std::string name = k % 2 == 1 ? "Rouge" : "Bleu";
        in += "1\n99\n";
        out += board(rows_from(k, 12)) + attempt(rows_from(k, 12), name, "1");
    }
    const Session run = run_matches({}, in + "left for the next reader\n");
    EXPECT_EQ(run.out, out + announcement("Rouge", "Bleu"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.rest, "left for the next reader\n");
}

TEST(Game, AsksBothQuestionsAgainAfterAnyRefusedAnswer) {
    const std::vector<int> rows = rows_from(1, 12);
    // Pairs of answers that are refused, each followed by a good move.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "1"},           {"1", ""},          {"0", "1"},  {"1", "0"},
        {"-1", "1"},         {"1", "-1"},        {"a", "1"},  {"1", "1a"},
        {" 1", "1"},         {"1", "1 "},        {"13", "1"}, {"+1", "1"},
        {"4294967296", "1"}, {"1", "2147483648"}};
    for (const auto &[row, count] : refused) {
        const Session run =
            run_matches({}, "A\nB\n" + row + "\n" + count + "\n12\n3\n");
        std::string out = names() + board(rows) + attempt(rows, "A", row) +
                          attempt(rows, "A", "12");
        // The game then waits for B, whose input has ended.
        const std::vector<int> after = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11};
        out += board(after) + board(after) + row_question("B") + "\n";
        EXPECT_EQ(run.out, out) << "answers " << row << " / " << count;
        EXPECT_EQ(run.status, 0);
    }
}

TEST(Game, EmptiesARowWhenMoreIsAskedThanItHolds) {
    const Session run =
        run_matches({"-c", "3", "5"}, "A\nB\n2\n7\n1\n2\n1\n1\n");
    EXPECT_EQ(run.out, names() + board({3, 5}) + attempt({3, 5}, "A", "2") +
                           board({3}) + attempt({3}, "B", "1") + board({1}) +
                           attempt({1}, "A", "1") + announcement("B", "A"));
}

TEST(Game, TakesAnyLineAsAName) {
    const Session run = run_matches({"-c", "1"}, "\n  le  joueur \r\n1\n1\n");
    EXPECT_EQ(run.out, names() + board({1}) + attempt({1}, "", "1") +
                           announcement("  le  joueur ", ""));
    // A CR is a byte of the name, but for the one that the line feed ends.
    const Session cr = run_matches({"-c", "1"}, "A\r\r\nB\n1\n1\n");
    EXPECT_EQ(cr.out, names() + board({1}) + attempt({1}, "A\r", "1") +
                          announcement("B", "A\r"));
}

TEST(Game, ShowsANameByteForByteAsTyped) {
    // Bytes from 0x80 up, as UTF-8 and Latin-1 write an accent; and a name
    // longer than the whole output buffer, which fills it more than once
    // from wherever the text before it left off.
    for (const std::string &name :
         {std::string("Ros\xc3\xa9"), std::string("Ros\xe9"),
          std::string("\xff\x80"), std::string(70000, 'n')}) {
        const Session run = run_matches({"-c", "1"}, name + "\nB\n1\n1\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, names() + board({1}) + attempt({1}, name, "1") +
                               announcement("B", name))
            << testing::PrintToString(name.substr(0, 8)) << ", " << name.size()
            << " bytes";
    }
}

TEST(Game, EndsQuietlyAtEndOfInputAtEveryPrompt) {
    const std::vector<int> rows = rows_from(1, 12);
    const std::string start = names() + board(rows);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", name_prompt(1)},
        {"A", names()},
        {"A\n", name_prompt(1) + name_prompt(2)},
        {"A\nB\n", start + board(rows) + row_question("A")},
        {"A\nB\n1", start + attempt(rows, "A", "1")},
        {"A\nB\n1\n", start + attempt(rows, "A", "1")},
        // A CR that ends the input stays in the answer, after a CR LF too.
        {"A\r\nB\r\n1\r", start + attempt(rows, "A", "1\r")},
        {"A\nB\n1\n1\x1a"
         "1\n1\n",
         start + attempt(rows, "A", "1") + board(rows_from(2, 12)) +
             board(rows_from(2, 12)) + row_question("B")}};
    for (const auto &[in, out] : cases) {
        const Session run = run_matches({}, in);
        EXPECT_EQ(run.out, out + "\n") << "input " << in;
        EXPECT_EQ(run.status, 0);
    }
}

} // namespace
