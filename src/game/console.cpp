/*
 * Gathers output in one buffer until out_flush writes it to descriptor 1. Text is copied in by
 * out_text; a drawing may instead write straight from out_cursor up to out_limit, and must then
 * call out_advance, or its bytes are not counted.
 */
#include "game/console.hpp"

#include "game/end_program.hpp"
#include "game/system.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

char out_buf[OUT_SIZE];
std::size_t out_len = 0;

} // namespace

// A failed write ends the program: output that is cut short must not pass
// for a game played to its end.
void out_flush() {
    for (std::size_t done = 0; done < out_len;) {
        // A write may take only part of the bytes, so the next starts after those taken.
        const long n = write_some(1, out_buf + done, out_len - done);
        if (n < 0)
            die_io_error("write error", errno);
        done += static_cast<std::size_t>(n);
    }
    out_len = 0;
}

void out_text(std::string_view text) {
    while (!text.empty()) {
        if (out_len == OUT_SIZE)
            out_flush();
        // With 10 bytes free, a text of 25 goes in as 10, then 15 after a flush.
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

// The caller must go on from the pointer returned, the buffer's start.
char *out_flush_from(char *end) {
    out_advance(end);
    out_flush();
    return out_buf;
}

void clear_console() {
    out_text(CLEAR_SCREEN);
}
