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

char *out_space(std::size_t n) {
    if (OUT_SIZE - out_len < n)
        out_flush();
    return out_buf + out_len;
}

void out_advance(char *end) {
    out_len = static_cast<std::size_t>(end - out_buf);
}

char *put_int(char *p, std::int32_t value) {
    // Work on the magnitude as unsigned, so that INT32_MIN prints too.
    std::uint32_t u = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    std::size_t digits = 1;
    for (std::uint64_t bound = 10; u >= bound && digits < 10; bound *= 10)
        ++digits;
    // Two digits at a time, from the end: boards print millions of numbers.
    static constexpr char PAIRS[] = "00010203040506070809"
                                    "10111213141516171819"
                                    "20212223242526272829"
                                    "30313233343536373839"
                                    "40414243444546474849"
                                    "50515253545556575859"
                                    "60616263646566676869"
                                    "70717273747576777879"
                                    "80818283848586878889"
                                    "90919293949596979899";
    char *end = p + digits;
    char *d = end;
    while (u >= 100) {
        const std::uint32_t pair = u % 100 * 2;
        u /= 100;
        *--d = PAIRS[pair + 1];
        *--d = PAIRS[pair];
    }
    if (u >= 10) {
        *--d = PAIRS[u * 2 + 1];
        *--d = PAIRS[u * 2];
    } else {
        *--d = static_cast<char>('0' + u);
    }
    return end;
}

void out_int(std::int32_t value) {
    out_advance(put_int(out_space(12), value));
}

void clear_console() {
    // Home, clear the screen, clear the scrollback.
    out_text("\x1b[H\x1b[2J\x1b[3J");
}
