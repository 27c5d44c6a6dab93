#include "system/system.hpp"

#include "texts/texts.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string_view>
#include <windows.h>

// Descriptors here are the C runtime's. Standard input is read in binary
// mode: the reader applies the console's text rules itself, and the
// runtime's text mode would apply them a second time. The runtime has no
// non-blocking descriptors, so a write or a read simply waits.
//
// Standard input from a console is read from the console itself, as the
// characters typed, a line at a time in the console's own line mode (its
// echo, editing, Ctrl-Z and Ctrl-C), and handed to the game as their UTF-8
// bytes; so a name in any script is read whole, whatever the console's
// code page. A console gives a line as CR LF, and Ctrl-Z as the character
// 26, as the runtime gave them: the reader's rules stay the same.
//
// Standard output to a file or a pipe stays in the runtime's text mode, so
// that each line feed arrives as CR LF, as a Windows program writes it.
// Standard output to a console goes to the console itself: the bytes are
// shown as the characters they are, in UTF-8 where standard input is the
// console too, else in the console's input code page, so that a name
// comes back as it was typed; and the clearing sequence is
// carried out through the console's API, which every console has, rather
// than left to a virtual-terminal mode that some consoles accept and do
// not act on.

namespace {

// The console that standard output shows on, or INVALID_HANDLE_VALUE.
HANDLE console_of(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)
               ? handle
               : INVALID_HANDLE_VALUE;
}

HANDLE console_out() {
    static const HANDLE console = console_of(1);
    return console;
}

HANDLE console_in() {
    static const HANDLE console = console_of(0);
    return console;
}

// What a read of the console gave, in UTF-8, and how much of it the game
// has taken. A line longer than a read is given over several reads; a
// high surrogate at the end of one waits for its low half.
constexpr std::size_t READ_CHARS = 1024;
struct Typed {
    char bytes[3 * READ_CHARS + 4];
    std::size_t size = 0;
    std::size_t taken = 0;
    wchar_t held = 0;
};
Typed typed;

long read_console_byte(HANDLE console, char *c) {
    while (typed.taken == typed.size) {
        wchar_t wide[READ_CHARS + 1];
        DWORD count = typed.held != 0 ? 1 : 0;
        wide[0] = typed.held;
        DWORD got = 0;
        if (!ReadConsoleW(console, wide + count, READ_CHARS, &got, nullptr)) {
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

// How many of the size bytes at buf end before a character cut at the
// end, in UTF-8 or in the given code page.
std::size_t whole_characters(UINT page, const char *buf, std::size_t size) {
    if (page != CP_UTF8)
        return size > 1 &&
                       IsDBCSLeadByteEx(page, static_cast<BYTE>(buf[size - 1]))
                   ? size - 1
                   : size;
    // The last lead byte among the last three, and whether its character
    // is whole.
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

// Blanks the whole buffer, the scrollback with it, and puts the cursor and
// the window at its top.
void clear_console(HANDLE console) {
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

// Shows size bytes on the console as characters, each line feed as CR LF;
// gives how many bytes it took, or -1. A character cut at the end waits
// for the bytes after it.
long show_on_console(HANDLE console, const char *buf, std::size_t size) {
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

// How much of buf to show before the next clearing sequence; 0 when buf
// starts with one.
std::size_t before_clear(const char *buf, std::size_t size) {
    if (std::string_view(buf, size).starts_with(CLEAR_SCREEN))
        return 0;
    const void *escape = std::memchr(buf + 1, CLEAR_SCREEN[0], size - 1);
    return escape ? static_cast<std::size_t>(static_cast<const char *>(escape) -
                                             buf)
                  : size;
}

// What a write to a pipe whose reader has gone fails with: Windows says
// ERROR_NO_DATA, wine ERROR_PIPE_NOT_CONNECTED.
bool reader_gone(DWORD error) {
    return error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED ||
           error == ERROR_BROKEN_PIPE;
}

// A console window that lists this process alone was made for it, by a
// double click or a shortcut, and bears the program's path or the
// shortcut's name as its title: it closes when the program ends. Wine's
// console in a Unix terminal has no title, and the terminal stays.
bool console_of_its_own() {
    DWORD processes[2];
    wchar_t title[1024];
    return console_out() != INVALID_HANDLE_VALUE &&
           console_in() != INVALID_HANDLE_VALUE &&
           GetConsoleProcessList(processes, 2) == 1 &&
           GetConsoleTitleW(title, 1024) > 0;
}

// Keeps such a window until Enter, or the end of input, so that the
// program's last words, an announcement or a failure, can be read.
// Standard output may be closed by now: the words go to the console's own
// screen.
void hold_window() {
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen != INVALID_HANDLE_VALUE) {
        (void)show_on_console(screen, PRESS_ENTER.data(), PRESS_ENTER.size());
        CloseHandle(screen);
    }
    // What is left of a line typed before, such as the end of a line that
    // a Ctrl-Z ended, is not the Enter asked for.
    typed.taken = typed.size;
    constexpr char CTRL_Z = 26;
    char c = 0;
    while (read_console_byte(console_in(), &c) == 1 && c != '\n' &&
           c != CTRL_Z) {
    }
}

} // namespace

long write_some(int fd, const char *buf, std::size_t size) {
    if (fd == 1 && console_out() != INVALID_HANDLE_VALUE) {
        const std::size_t shown = before_clear(buf, size);
        if (shown != 0)
            return show_on_console(console_out(), buf, shown);
        clear_console(console_out());
        return static_cast<long>(CLEAR_SCREEN.size());
    }
    const auto count = static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
    const int n = _write(fd, buf, count);
    if (n == 0) {
        errno = ENOSPC;
        return -1;
    }
    // A pipe whose reader has gone: the runtime gives EINVAL, and Windows
    // has no SIGPIPE; it is reported as Linux reports it.
    if (n < 0 && reader_gone(GetLastError()))
        errno = EPIPE;
    return n;
}

long read_byte(int fd, char *c) {
    if (fd == 0 && console_in() != INVALID_HANDLE_VALUE)
        return read_console_byte(console_in(), c);
    // Set at every read, which costs little beside it, since the reader is
    // handed a descriptor at each call.
    _setmode(fd, _O_BINARY);
    return _read(fd, c, 1);
}

bool is_console(int fd) {
    return _isatty(fd) != 0;
}

int close_descriptor(int fd) {
    return _close(fd) == 0 ? 0 : errno;
}

// Windows has no manual pages: the guide is README.txt, beside the exe.
bool has_manual_pages() {
    return false;
}

void exit_process(int status) {
    if (console_of_its_own())
        hold_window();
    std::exit(status);
}
