#include "system/system.hpp"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string_view>
#include <windows.h>

// Descriptors here are the C runtime's. Standard output stays in its text
// mode, so that each line feed arrives as CR LF, as a Windows console
// program writes it. Standard input is read in binary mode: the reader
// applies the console's text rules itself, and the runtime's text mode
// would apply them a second time. The runtime has no non-blocking
// descriptors, so a write or a read simply waits.

namespace {

// A console that does not understand the sequence (before Windows 10) is
// cleared through the console API instead.
HANDLE old_console = INVALID_HANDLE_VALUE;

void set_up_output() {
    const auto out = reinterpret_cast<HANDLE>(_get_osfhandle(1));
    DWORD mode = 0;
    if (out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode))
        return;
    if (!SetConsoleMode(out, mode | ENABLE_PROCESSED_OUTPUT |
                                 ENABLE_VIRTUAL_TERMINAL_PROCESSING))
        old_console = out;
}

void clear_old_console() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(old_console, &info))
        return;
    const DWORD cells =
        static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterA(old_console, ' ', cells, {0, 0}, &done);
    FillConsoleOutputAttribute(old_console, info.wAttributes, cells, {0, 0},
                               &done);
    SetConsoleCursorPosition(old_console, {0, 0});
}

// On an old console, how much of buf to write before the next clearing
// sequence; 0 when buf starts with one, which is then done by the API.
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

} // namespace

long write_some(int fd, const char *buf, std::size_t size) {
    static const bool ready = (set_up_output(), true);
    (void)ready;
    if (fd == 1 && old_console != INVALID_HANDLE_VALUE) {
        size = before_clear(buf, size);
        if (size == 0) {
            clear_old_console();
            return static_cast<long>(CLEAR_SCREEN.size());
        }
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
