#include "system/console_windows.hpp"

#include "texts/texts.hpp"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <io.h>
#include <string_view>
#include <windows.h>

// The console is read and written as characters, UTF-16, through its own
// API, and the program's bytes are converted on the way: so a name in any
// script is read whole and shown back as it was typed, whatever the
// console's code page.

namespace {

// The console behind descriptor fd, or INVALID_HANDLE_VALUE.
HANDLE console_of(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)
               ? handle
               : INVALID_HANDLE_VALUE;
}

HANDLE console_in() {
    static const HANDLE console = console_of(0);
    return console;
}

HANDLE console_out() {
    static const HANDLE console = console_of(1);
    return console;
}

// The console's characters of one read, as UTF-8, and how many of those
// bytes the program has taken. A line longer than a read comes in several
// reads; a high surrogate that ends one is held back until its low half
// comes with the next.
constexpr std::size_t READ_CHARS = 1024;
struct Typed {
    char bytes[3 * READ_CHARS + 4];
    std::size_t size = 0;
    std::size_t taken = 0;
    wchar_t held = 0;
};
Typed typed;

// The length of the UTF-8 character that starts at p, of the size bytes
// there: 1 to 4; or 0 where the bytes are no UTF-8 character (a byte that
// starts none, a continuation missing, an overlong form or a surrogate),
// and where size cuts one short.
std::size_t utf8_length(const unsigned char *p, std::size_t size) {
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    // The length the first byte gives, and the range of the second byte:
    // narrower after E0, ED, F0 and F4, so that no overlong form and no
    // surrogate passes.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        low = b == 0xE0 ? 0xA0 : low;
        high = b == 0xED ? 0x9F : high;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        low = b == 0xF0 ? 0x90 : low;
        high = b == 0xF4 ? 0x8F : high;
    }
    if (length == 0 || length > size || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    return length;
}

// How many of the size bytes at buf make whole characters: a character
// whose last bytes are not in buf yet, in UTF-8 or in the given code page,
// is left for the next write, unless it is all that buf holds.
std::size_t whole_characters(UINT page, const char *buf, std::size_t size) {
    // A UTF-8 character is 4 bytes at most: its first byte is among the
    // last 3 when it is cut short.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(buf[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0   ? 4
                                   : byte >= 0xE0 ? 3
                                   : byte >= 0xC0 ? 2
                                                  : 1;
        if (length > back)
            return size > back ? size - back : size;
        if (length == back)
            return size;
        break;
    }
    // Else a double-byte character of the code page, cut after its lead
    // byte.
    return size > 1 && IsDBCSLeadByteEx(page, static_cast<BYTE>(buf[size - 1]))
               ? size - 1
               : size;
}

// The characters of the n bytes at buf, into wide, which has room for n:
// each that is UTF-8, as UTF-8, and the others in the given code page, a
// double-byte character whole. So a name read from a file saved as UTF-8
// shows as it was written, and so does one in the console's own code
// page. A byte order mark shows as nothing, as it is meant to.
int to_wide(UINT page, const char *buf, std::size_t n, wchar_t *wide) {
    const auto *p = reinterpret_cast<const unsigned char *>(buf);
    int count = 0;
    for (std::size_t at = 0; at < n;) {
        // A run of characters of one kind.
        const bool utf8 = utf8_length(p + at, n - at) > 0;
        std::size_t end = at;
        while (end < n) {
            std::size_t length = utf8_length(p + end, n - end);
            if ((length > 0) != utf8)
                break;
            if (length == 0)
                length = end + 1 < n && IsDBCSLeadByteEx(page, p[end]) ? 2 : 1;
            end += length;
        }
        count += MultiByteToWideChar(utf8 ? CP_UTF8 : page, 0, buf + at,
                                     static_cast<int>(end - at), wide + count,
                                     static_cast<int>(n) - count);
        at = end;
    }
    int kept = 0;
    for (int k = 0; k < count; ++k)
        if (wide[k] != L'\ufeff')
            wide[kept++] = wide[k];
    return kept;
}

// Blanks every cell of the console's buffer, the scrollback above the
// window too, in the colours the console writes in now, and puts the
// window and the cursor at the buffer's top left.
void clear(HANDLE console) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(console, &info))
        return;
    const DWORD cells =
        static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterW(console, L' ', cells, {0, 0}, &done);
    FillConsoleOutputAttribute(console, info.wAttributes, cells, {0, 0}, &done);
    const SHORT height =
        static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top);
    const SMALL_RECT top = {
        0, 0, static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left),
        height};
    SetConsoleWindowInfo(console, TRUE, &top);
    SetConsoleCursorPosition(console, {0, 0});
}

// Shows at most CHUNK of the size bytes at buf, each line feed as CR LF,
// and gives how many it took, or -1. What is typed at the console comes as
// UTF-8; other bytes that are no UTF-8 are taken in the console's input
// code page, as a program of the console's writes them.
long show(HANDLE console, const char *buf, std::size_t size) {
    constexpr std::size_t CHUNK = 4096;
    const UINT page = GetConsoleCP();
    const std::size_t n =
        whole_characters(page, buf, size < CHUNK ? size : CHUNK);
    wchar_t wide[CHUNK];
    const int count = to_wide(page, buf, n, wide);
    wchar_t shown[2 * CHUNK];
    DWORD len = 0;
    for (int k = 0; k < count; ++k) {
        if (wide[k] == L'\n')
            shown[len++] = L'\r';
        shown[len++] = wide[k];
    }
    for (DWORD done = 0; done < len;) {
        DWORD wrote = 0;
        if (!WriteConsoleW(console, shown + done, len - done, &wrote,
                           nullptr) ||
            wrote == 0) {
            errno = EIO;
            return -1;
        }
        done += wrote;
    }
    return static_cast<long>(n);
}

// How many of the size bytes at buf come before the next clearing
// sequence, looked for from the second byte on; the whole size where
// there is none. 0 when buf starts with one.
std::size_t before_clear(const char *buf, std::size_t size) {
    if (std::string_view(buf, size).starts_with(CLEAR_SCREEN))
        return 0;
    const void *escape = std::memchr(buf + 1, CLEAR_SCREEN[0], size - 1);
    return escape ? static_cast<std::size_t>(static_cast<const char *>(escape) -
                                             buf)
                  : size;
}

} // namespace

bool input_is_console() {
    return console_in() != INVALID_HANDLE_VALUE;
}

bool output_is_console() {
    return console_out() != INVALID_HANDLE_VALUE;
}

long read_console(char *c) {
    while (typed.taken == typed.size) {
        wchar_t wide[READ_CHARS + 1];
        DWORD count = typed.held != 0 ? 1 : 0;
        wide[0] = typed.held;
        DWORD got = 0;
        if (!ReadConsoleW(console_in(), wide + count, READ_CHARS, &got,
                          nullptr)) {
            errno = EIO;
            return -1;
        }
        // Nothing read in line mode: Ctrl-C, whose handler ends the
        // program, or Ctrl-Break; the console is read again, and a held
        // high surrogate still waits.
        if (got == 0) {
            Sleep(10);
            continue;
        }
        typed.held = 0;
        count += got;
        if (count > 1 && IS_HIGH_SURROGATE(wide[count - 1]))
            typed.held = wide[--count];
        const int n = WideCharToMultiByte(CP_UTF8, 0, wide,
                                          static_cast<int>(count), typed.bytes,
                                          sizeof typed.bytes, nullptr, nullptr);
        typed.size = n > 0 ? static_cast<std::size_t>(n) : 0;
        typed.taken = 0;
    }
    *c = typed.bytes[typed.taken++];
    return 1;
}

long write_console(const char *buf, std::size_t size) {
    const std::size_t shown = before_clear(buf, size);
    if (shown != 0)
        return show(console_out(), buf, shown);
    clear(console_out());
    return static_cast<long>(CLEAR_SCREEN.size());
}

// Such a window lists this process alone, and bears the program's path or
// the shortcut's name as its title. Wine's console in a Unix terminal has
// no title, and the terminal stays when the program ends.
bool console_of_its_own() {
    DWORD processes[2];
    wchar_t title[1024];
    return input_is_console() && output_is_console() &&
           GetConsoleProcessList(processes, 2) == 1 &&
           GetConsoleTitleW(title, 1024) > 0;
}

// Standard output may be closed by now: the words go to the console's own
// screen.
void hold_console_window() {
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen != INVALID_HANDLE_VALUE) {
        (void)show(screen, PRESS_ENTER.data(), PRESS_ENTER.size());
        CloseHandle(screen);
    }
    // What was typed before is not the Enter asked for: the rest of a line
    // that was read, such as what follows a Ctrl-Z, and every key still
    // waiting, such as an Enter too many or the lines of a paste.
    typed.taken = typed.size;
    FlushConsoleInputBuffer(console_in());
    constexpr char CTRL_Z = 26;
    char c = 0;
    while (read_console(&c) == 1 && c != '\n' && c != CTRL_Z) {
    }
}
