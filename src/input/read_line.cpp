#include "input/read_line.hpp"

#include "system/system.hpp"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The bytes asked of each read: one, so that no byte past the line feed of
// the line returned is ever taken from the descriptor.
constexpr std::int32_t READ_SIZE = 1;
constexpr char CTRL_Z = 26;

char read_buf[READ_SIZE];
int read_errno = 0;

// After a CR the next byte must be read to know whether the two end the
// line; when they do not, the result of that read is kept for the next
// call: 1 with held_byte, 0 for the end of input, or -1 for a failure.
// HELD_NOTHING: nothing is kept.
constexpr long HELD_NOTHING = -2;
long held = HELD_NOTHING;
char held_byte = 0;

// Ctrl-Z off a console: every later read gives the end of input.
bool ended = false;

long next_byte(int fd, char *c) {
    if (held != HELD_NOTHING) {
        const long n = held;
        *c = held_byte;
        held = HELD_NOTHING;
        return n;
    }
    const long n = read_byte(fd, c);
    if (n < 0)
        read_errno = errno;
    return n;
}

// Reads one byte into read_buf as a text-mode console delivers it: 1, or
// 0 at the end of input, or -1 when the read failed.
long fill_buffer(int fd) {
    if (ended)
        return 0;
    const long n = next_byte(fd, read_buf);
    if (n <= 0)
        return n;
    if (read_buf[0] == CTRL_Z) {
        ended = !is_console(fd);
        return 0;
    }
    if (read_buf[0] == '\r') {
        held = next_byte(fd, &held_byte);
        if (held == 1 && held_byte == '\n') {
            read_buf[0] = '\n';
            held = HELD_NOTHING;
        }
    }
    return 1;
}

// Adds the byte read to the line; a NUL byte from input is dropped. The
// line grows in place, so a long line costs time linear in its length.
void append_chunk(std::string &line) {
    if (read_buf[0] != '\0')
        line.push_back(read_buf[0]);
}

} // namespace

std::optional<std::string> read_line(std::int32_t fd) {
    std::optional<std::string> line;
    while (fill_buffer(fd) > 0) {
        if (!line)
            line.emplace();
        if (read_buf[0] == '\n')
            break;
        append_chunk(*line);
    }
    return line;
}

int read_failure() {
    return read_errno;
}

void reset_reader() {
    read_errno = 0;
    held = HELD_NOTHING;
    ended = false;
}
