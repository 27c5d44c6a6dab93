#include "output/output.hpp"

#include "system/system.hpp"
#include "texts/texts.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

char out_buf[OUT_SIZE];
std::size_t out_len = 0;

// Writes all of buf to fd; false when a write failed.
bool write_all(int fd, const char *buf, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const long n = write_some(fd, buf + done, size - done);
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

// A failed write ends the program: output that is cut short must not pass
// for a game played to its end.
void out_flush() {
    if (!write_all(1, out_buf, out_len))
        die_io_error(WRITE_ERROR, errno);
    out_len = 0;
}

void out_text(std::string_view text) {
    while (!text.empty()) {
        if (out_len == OUT_SIZE)
            out_flush();
        const std::size_t n = std::min(OUT_SIZE - out_len, text.size());
        std::memcpy(out_buf + out_len, text.data(), n);
        out_len += n;
        text.remove_prefix(n);
    }
}

void out_int(std::int32_t value) {
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

char *out_cursor() {
    return out_buf + out_len;
}

char *out_limit() {
    return out_buf + OUT_SIZE;
}

void out_advance(char *end) {
    out_len = static_cast<std::size_t>(end - out_buf);
}

char *out_flush_from(char *end) {
    out_advance(end);
    out_flush();
    return out_buf;
}

// The sequence goes out in one write, as write_some asks: where the buffer
// has no room for all of it, what the buffer holds goes first.
void clear_console() {
    if (OUT_SIZE - out_len < CLEAR_SCREEN.size())
        out_flush();
    out_text(CLEAR_SCREEN);
}

// A close can fail where the data only reach the disk at the close, as on a
// network file system: that output is lost just as if a write had failed.
void end_program(int status) {
    out_flush();
    if (const int err = close_descriptor(1); err != 0)
        die_io_error(WRITE_ERROR, err);
    exit_process(status);
}

// The line is made in place, since memory may have run out, and written
// with the same waits as standard output: standard error too may be a
// pipe that another program left non-blocking. If standard error fails as
// well, the status is all that is left to say.
void die_io_error(std::string_view what, int err) {
    char line[256];
    std::size_t len = 0;
    for (const std::string_view part :
         {FAILURE_HEAD, what, FAILURE_SEPARATOR,
          std::string_view(std::strerror(err)), FAILURE_END}) {
        const std::size_t n =
            std::min(part.size(), sizeof line - FAILURE_END.size() - len);
        std::memcpy(line + len, part.data(), n);
        len += n;
    }
    if (line[len - 1] != '\n')
        line[len++] = '\n';
    (void)write_all(2, line, len);
    exit_process(1);
}

// A failed allocation is a failed run, not a game played to its end.
void die_no_memory() {
    out_text(NO_MEMORY);
    end_program(1);
}
