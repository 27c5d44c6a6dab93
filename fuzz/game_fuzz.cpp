// Runs the whole game in process on an arbitrary command line and standard
// input, and checks that it ends, with status 0 or 1, having printed only
// the game's own texts.
//
// Input: a first byte n, then up to n % 6 arguments each ended by a NUL
// byte; the rest is standard input.
#include "game/console.hpp"
#include "game/game.hpp"
#include "input/read_line.hpp"
#include "options/options.hpp"
#include "output_check.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct ProgramEnd {
    int status;
};

// Boards larger than this draw too much to play many games a second.
constexpr std::int64_t LARGEST = 40;

bool too_large(const std::vector<std::string> &args) {
    if (args.size() < 3)
        return false;
    if (args[1] != "-r" && args[1] != "-c")
        return false;
    if (args[1] == "-r" && args.size() != 3)
        return false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::int64_t v = arg_to_int(args[i].c_str());
        if (v > LARGEST && v <= MAX_ROW)
            return true;
    }
    return false;
}

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

// The program's exit, routed back to the harness.
void end_program(int status) {
    out_flush();
    throw ProgramEnd{status};
}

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

    const int in = memfd_create("stdin", 0);
    const int out = memfd_create("stdout", 0);
    check(in >= 0 && out >= 0);
    check(write(in, data + pos, size - pos) ==
          static_cast<ssize_t>(size - pos));
    lseek(in, 0, SEEK_SET);
    const int saved_in = dup(0), saved_out = dup(1);
    dup2(in, 0);
    dup2(out, 1);
    reset_reader();

    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int status = -1;
    try {
        play_game(static_cast<int>(args.size()), argv.data());
    } catch (const ProgramEnd &end) {
        status = end.status;
    }
    dup2(saved_in, 0);
    dup2(saved_out, 1);
    close(saved_in);
    close(saved_out);

    std::string text(static_cast<std::size_t>(lseek(out, 0, SEEK_END)), '\0');
    check(pread(out, text.data(), text.size(), 0) ==
          static_cast<ssize_t>(text.size()));
    close(in);
    close(out);
    check(status == 0 || status == 1);
    check(valid_session(text, status, args[0]));
    return 0;
}
