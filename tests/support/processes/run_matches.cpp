#include "support/processes/run_matches.hpp"

#include "support/descriptors/descriptors.hpp"
#include "support/platform.hpp"
#include "support/processes/spawn.hpp"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <vector>

const char *program() {
    const char *named = std::getenv("MATCHES_PROGRAM");
    return named != nullptr && *named != '\0' ? named : MATCHES_BINARY;
}

namespace {

Session run_program(const std::string &argv0,
                    const std::vector<std::string> &args, const std::string &in,
                    std::size_t address_limit, const char *fault = nullptr) {
    // Standard input is a file, so that what the program leaves unread can
    // be seen at the shared file offset afterwards. Standard error goes to
    // a file, so that it never blocks the program while standard output is
    // read.
    const File input(in), errors;
    Pipe out;
    const pid_t pid =
        spawn(argv0, args, {input.fd, out.write, errors.fd, false, fault},
              address_limit);
    out.close_write();
    Session run;
    run.out = as_on_linux(read_all(out.read));
    run.status = wait_for_end(pid);
    run.rest = read_all(input.fd);
    run.err = as_on_linux(errors.contents());
    return run;
}

} // namespace

Session run_matches_as(const std::string &argv0,
                       const std::vector<std::string> &args,
                       const std::string &in) {
    return run_program(argv0, args, in, 0);
}

Session run_matches(const std::vector<std::string> &args,
                    const std::string &in) {
    return run_program("matches", args, in, 0);
}

Session run_matches_limited(const std::vector<std::string> &args,
                            const std::string &in, std::size_t address_limit) {
    return run_program("matches", args, in, address_limit);
}

Session run_matches_with_fault(const std::vector<std::string> &args,
                               const std::string &in, const char *fault) {
    return run_program("matches", args, in, 0, fault);
}

pid_t start_matches(const std::vector<std::string> &args, const Start &start) {
    return spawn("matches", args, start, 0);
}
