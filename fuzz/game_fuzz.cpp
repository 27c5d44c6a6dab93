// Runs the whole game in process on an arbitrary command line and standard
// input, and checks that it ends, with status 0 or 1, having printed only
// the game's own texts.
//
// Input: a first byte n, then up to n % 6 arguments each ended by a NUL
// byte; the rest is standard input.
#include "fuzz.hpp"
#include "session_check.hpp"

#include "input/read_line.hpp"
#include "main/program.hpp"
#include "options/options.hpp"
#include "support/argv.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Boards with more rows, or larger rows, draw too much to play many games
// a second.
constexpr std::size_t LARGEST = 40;

// Whether the program's own parser makes of the command line a board too
// large; one it refuses is played, since the refusal is quick.
bool too_large(std::vector<std::string> args) {
    if (args.size() < 2)
        return false;
    std::vector<char *> argv = argv_of(args);
    std::vector<std::int32_t> tab;
    give_input("");
    if (status_at_end([&] {
            tab = parse_options(static_cast<std::int32_t>(args.size()),
                                argv.data());
        }) != -1)
        return false;
    return tab.size() > LARGEST ||
           std::any_of(tab.begin(), tab.end(), [](std::int32_t m) {
               return m > static_cast<std::int32_t>(LARGEST);
           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
    if (size == 0)
        return 0;
    std::vector<std::string> args = {"matches"};
    std::size_t pos = 1;
    for (int n = data[0] % 6; n > 0 && pos < size; --n) {
        std::string arg;
        while (pos < size && data[pos] != 0)
            arg.push_back(static_cast<char>(data[pos++]));
        ++pos;
        args.push_back(arg);
    }
    if (too_large(args))
        return -1;
    pos = std::min(pos, size);

    std::vector<char *> argv = argv_of(args);
    give_input(std::string(data + pos, data + size));
    reset_reader();
    const int status = status_at_end(
        [&] { run_program(static_cast<int>(args.size()), argv.data()); });
    check(status == 0 || status == 1);
    check(valid_session(output(), status, args[0]));
    return 0;
}
