#include "system/system.hpp"

#include "system/console_windows.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

// Descriptors here are the C runtime's, and the runtime has no
// non-blocking ones, so a write or a read simply waits. A console on
// standard input or output is the console itself (console_windows.cpp).
//
// Standard output to a file or a pipe stays in the runtime's text mode, so
// that each line feed arrives as CR LF, as a Windows program writes it.
// Standard input is read in binary mode: the line reader applies a
// console's text rules itself, and the runtime's text mode would fold CR
// LF before it could.

namespace {

// What a write to a pipe whose reader has gone fails with: Windows says
// ERROR_NO_DATA, wine ERROR_PIPE_NOT_CONNECTED.
bool reader_gone(DWORD error) {
    return error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED ||
           error == ERROR_BROKEN_PIPE;
}

} // namespace

long write_some(int fd, const char *buf, std::size_t size) {
    if (fd == 1 && output_is_console())
        return write_console(buf, size);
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
    if (fd == 0 && input_is_console())
        return read_console(c);
    // Set at every read, which costs little beside it, since the reader is
    // handed a descriptor at each call.
    _setmode(fd, _O_BINARY);
    return _read(fd, c, 1);
}

// The first word of the command line, as the C runtime takes argv[0]
// from it: within quotes up to the closing one, else up to a blank, with
// no escapes.
std::string program_name(const char *argv0) {
    std::wstring word;
    bool quoted = false;
    for (const wchar_t *c = GetCommandLineW(); *c != L'\0'; ++c) {
        if (*c == L'"')
            quoted = !quoted;
        else if (!quoted && (*c == L' ' || *c == L'\t'))
            break;
        else
            word += *c;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, word.data(),
                                         static_cast<int>(word.size()), nullptr,
                                         0, nullptr, nullptr);
    std::string name(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, word.data(), static_cast<int>(word.size()),
                        name.data(), size, nullptr, nullptr);
    return size > 0 ? name : argv0;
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
        hold_console_window();
    std::exit(status);
}
