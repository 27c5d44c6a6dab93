#include "support/processes/run_matches.hpp"

#include "support/descriptors/descriptors.hpp"

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <vector>

const char *program() {
    const char *named = std::getenv("MATCHES_PROGRAM");
    return named != nullptr && *named != '\0' ? named : MATCHES_BINARY;
}

namespace {

// The emulator that runs the program, as the build names it: its words.
// A program named by MATCHES_PROGRAM is of the build's architecture too,
// as the static game of a release is: the tests of one build run on that
// architecture alone.
std::vector<std::string> emulator() {
    std::vector<std::string> words;
#ifdef MATCHES_EMULATOR
    std::istringstream in(MATCHES_EMULATOR);
    for (std::string word; in >> word;)
        words.push_back(word);
#endif
    return words;
}

// The library of a fault (faults/fault_*.cpp), to preload; none on
// Windows, which preloads nothing.
std::string fault_library(const char *fault) {
    if (fault == nullptr)
        return "";
#ifdef MATCHES_FAULTS
    return std::string(MATCHES_FAULTS) + "/libmatches_fault_" + fault + ".so";
#else
    return "";
#endif
}

} // namespace

pid_t start_matches(const std::vector<std::string> &args,
                    const Descriptors &descriptors, const Run &run) {
    // Under an emulator, which is named as ctest names it, to be found on
    // the PATH, and told the program's argv[0].
    std::vector<std::string> words = emulator();
    const std::string path = words.empty() ? program() : words[0];
    if (!words.empty())
        words.insert(words.end(), {"-0", run.argv0, program()});
    else
        words.push_back(run.argv0);
    words.insert(words.end(), args.begin(), args.end());
    return spawn(path, words, descriptors,
                 {.address_limit = run.address_limit,
                  .preload = fault_library(run.fault),
                  .ignore_sigpipe = run.ignore_sigpipe});
}

int wait_matches(pid_t pid, double seconds) {
    return wait_for_end(pid, seconds);
}

// Standard input is a file, so that what the program leaves unread can be
// seen at the shared file offset afterwards. Standard error goes to a
// file, so that it never blocks the program while standard output is read.
Session run_matches(const std::vector<std::string> &args, const std::string &in,
                    const Run &run) {
    const File input(in), errors;
    Pipe out;
    const pid_t pid =
        start_matches(args, {input.fd, out.write, errors.fd}, run);
    out.close_write();
    Session session;
    session.out = as_on_linux(read_all(out.read));
    session.status = wait_for_end(pid);
    session.rest = read_all(input.fd);
    session.err = as_on_linux(errors.contents());
    return session;
}

// The program is started waiting for a name, and the system asked which
// file the process runs.
bool program_is_emulated() {
    static const bool emulated = [] {
        Pipe in;
        const File out;
        const pid_t pid = start_matches({}, {in.read, out.fd, 2});
        in.close_read();
        wait_blocked(pid, DEADLINE);
        const bool itself = runs_file(pid, program());
        in.close_write();
        wait_matches(pid);
        return !itself;
    }();
    return emulated;
}

bool program_is_static() {
    static const bool linked_statically = is_static_executable(program());
    return linked_statically;
}
