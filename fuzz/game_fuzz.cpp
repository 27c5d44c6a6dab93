// Runs the whole game in process on an arbitrary command line and standard
// input, and checks that it ends, with status 0 or 1, having printed only
// the game's own texts.
//
// Input: a first byte n, then up to n % 6 arguments each ended by a NUL
// byte; the rest is standard input.
#include "input/read_line.hpp"
#include "main/program.hpp"
#include "output/output.hpp"
#include "support/descriptors/descriptors.hpp"
#include "support/models/session_check.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct ProgramEnd {
    int status;
};

// The program's end, routed back to the harness.
void throw_end(int status) {
    throw ProgramEnd{status};
}

// Boards larger than this draw too much to play many games a second;
// larger counts than the command line takes are refused at once.
constexpr std::int64_t LARGEST = 40;
constexpr std::int64_t MAX_ROW = 999998;

bool too_large(const std::vector<std::string> &args) {
    if (args.size() < 3)
        return false;
    if (args[1] != "-r" && args[1] != "-c")
        return false;
    if (args[1] == "-r" && args.size() != 3)
        return false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        // Read as the command line reads it, as atoi does.
        const std::int64_t v = std::strtoll(args[i].c_str(), nullptr, 10);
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

    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const File in(std::string(data + pos, data + size)), out;
    int status = -1;
    end_hook = throw_end;
    reset_reader();
    try {
        const Redirect input(0, in.fd), output(1, out.fd);
        run_program(static_cast<int>(args.size()), argv.data());
    } catch (const ProgramEnd &end) {
        status = end.status;
    }
    check(status == 0 || status == 1);
    check(valid_session(out.contents(), status, args[0]));
    return 0;
}
