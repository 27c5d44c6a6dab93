#include "game/console.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Large enough to hold several screens, small enough to stay in cache.
constexpr std::size_t OUT_SIZE = 1 << 16;
char out_buf[OUT_SIZE];
std::size_t out_len = 0;

std::size_t out_room() {
    if (out_len == OUT_SIZE)
        out_flush();
    return OUT_SIZE - out_len;
}

} // namespace

void out_flush() {
    std::size_t done = 0;
    while (done < out_len) {
        const ssize_t n = write(1, out_buf + done, out_len - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Output that cannot be written is dropped: the game goes on.
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    out_len = 0;
}

void out_text(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = std::min(out_room(), text.size());
        std::memcpy(out_buf + out_len, text.data(), n);
        out_len += n;
        text.remove_prefix(n);
    }
}

void out_repeat(char c, std::size_t count) {
    while (count > 0) {
        const std::size_t n = std::min(out_room(), count);
        std::memset(out_buf + out_len, c, n);
        out_len += n;
        count -= n;
    }
}

void out_int(std::int32_t value) {
    char digits[12];
    char *end = digits + sizeof digits;
    char *p = end;
    // Work on the magnitude as unsigned, so that INT32_MIN prints too.
    std::uint32_t u = value < 0 ? 0u - static_cast<std::uint32_t>(value)
                                : static_cast<std::uint32_t>(value);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0)
        *--p = '-';
    out_text(std::string_view(p, static_cast<std::size_t>(end - p)));
}

void clear_console() {
    // Home, clear the screen, clear the scrollback.
    out_text("\x1b[H\x1b[2J\x1b[3J");
}
