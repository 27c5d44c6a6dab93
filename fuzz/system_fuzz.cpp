// The system of the fuzz targets, in memory: each of its functions stands
// in for the platform's, which is then left out of the link.
#include "fuzz.hpp"

#include "system/system.hpp"

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

std::string input;
std::size_t taken = 0;
std::string written;

// How the program's end comes back to status_at_end.
struct ProgramEnd {
    int status;
};

} // namespace

void check(bool ok) {
    if (!ok)
        std::abort();
}

void give_input(const std::string &in) {
    input = in;
    taken = 0;
    written.clear();
}

std::size_t input_taken() {
    return taken;
}

const std::string &output() {
    return written;
}

int status_at_end(const std::function<void()> &body) {
    try {
        body();
    } catch (const ProgramEnd &end) {
        return end.status;
    }
    return -1;
}

long write_some(int fd, const char *buf, std::size_t size) {
    if (fd == 1)
        written.append(buf, size);
    return static_cast<long>(size);
}

long read_byte(int, char *c) {
    if (taken == input.size())
        return 0;
    *c = input[taken++];
    return 1;
}

std::string program_name(const char *argv0) {
    return argv0;
}

// Standard input is a file: Ctrl-Z ends it for good.
bool is_console(int) {
    return false;
}

bool has_manual_pages() {
    return true;
}

int close_descriptor(int) {
    return 0;
}

void exit_process(int status) {
    throw ProgramEnd{status};
}
