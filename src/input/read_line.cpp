#include "input/read_line.hpp"

#include "input/text_read.hpp"

#include <cerrno>

namespace {

char read_buf[READ_SIZE];
std::int32_t read_pos = 0;
std::int32_t read_len = 0;
// The errno of the last refill when it failed, else 0.
int read_errno = 0;

} // namespace

std::optional<std::string> read_line(std::int32_t fd) {
    std::optional<std::string> line;
    std::int32_t i = 0;
    for (;;) {
        if (read_pos >= read_len) {
            if (fill_buffer(fd) <= 0)
                return line;
            i = 0;
        }
        if (read_buf[read_pos + i] == '\n') {
            append_chunk(line, i);
            return line;
        }
        if (read_pos + i == read_len - 1)
            append_chunk(line, i + 1);
        ++i;
    }
}

std::int32_t fill_buffer(std::int32_t fd) {
    read_len = static_cast<std::int32_t>(text_read(fd, read_buf, READ_SIZE));
    read_errno = read_len < 0 ? errno : 0;
    read_pos = 0;
    return read_len;
}

// The line grows in place, so a long line costs time linear in its length.
// A NUL byte from input is dropped.
void append_chunk(std::optional<std::string> &line, std::int32_t n) {
    if (!line)
        line.emplace();
    for (std::int32_t k = 0; k < n; ++k)
        if (read_buf[read_pos + k] != '\0')
            line->push_back(read_buf[read_pos + k]);
    read_pos += n + 1;
}

int read_failure() {
    return read_errno;
}

void reset_reader() {
    read_pos = 0;
    read_len = 0;
    read_errno = 0;
    text_read_reset();
}
