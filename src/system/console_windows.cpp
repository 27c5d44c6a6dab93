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

// How many of the size bytes at buf make whole characters, in UTF-8 or in
// the given code page: a character whose last bytes are not in buf yet is
// left for the next write.
std::size_t whole_characters(UINT page, const char *buf, std::size_t size) {
    if (page != CP_UTF8)
        return size > 1 &&
                       IsDBCSLeadByteEx(page, static_cast<BYTE>(buf[size - 1]))
                   ? size - 1
                   : size;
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
        return length > back && size > back ? size - back : size;
    }
    return size;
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
// and gives how many it took, or -1. The bytes are UTF-8 where standard
// input is the console too, since what is typed comes as UTF-8, else in
// the console's input code page.
long show(HANDLE console, const char *buf, std::size_t size) {
    constexpr std::size_t CHUNK = 4096;
    const UINT page =
        console_in() != INVALID_HANDLE_VALUE ? CP_UTF8 : GetConsoleCP();
    const std::size_t n =
        whole_characters(page, buf, size < CHUNK ? size : CHUNK);
    wchar_t wide[CHUNK];
    const int count = MultiByteToWideChar(page, 0, buf, static_cast<int>(n),
                                          wide, static_cast<int>(CHUNK));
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
    // What is left of a line typed before, such as the end of a line that
    // a Ctrl-Z ended, is not the Enter asked for.
    typed.taken = typed.size;
    constexpr char CTRL_Z = 26;
    char c = 0;
    while (read_console(&c) == 1 && c != '\n' && c != CTRL_Z) {
    }
}
