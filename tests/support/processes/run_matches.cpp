#include "support/processes/run_matches.hpp"

#include "support/descriptors/descriptors.hpp"

#include <string>
#include <sys/types.h>
#include <vector>

// Standard input is a file, so that what the program leaves unread can be
// seen at the shared file offset afterwards. Standard error goes to a
// file, so that it never blocks the program while standard output is read.
Session run_matches(const std::vector<std::string> &args, const std::string &in,
                    const Run &run) {
    const File input(in), errors;
    Pipe out;
    const pid_t pid = spawn(args, {input.fd, out.write, errors.fd}, run);
    out.close_write();
    Session session;
    session.out = as_on_linux(read_all(out.read));
    session.status = wait_for_end(pid);
    session.rest = read_all(input.fd);
    session.err = as_on_linux(errors.contents());
    return session;
}

pid_t start_matches(const std::vector<std::string> &args,
                    const Descriptors &descriptors, const Run &run) {
    return spawn(args, descriptors, run);
}
