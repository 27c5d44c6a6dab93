// The tests' seam on Windows: the C runtime's descriptors, CreateProcess,
// and the answers "cannot" for what only POSIX has.
#include "support/system/system.hpp"

#include <cstddef>
#include <fcntl.h>
#include <io.h>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>
#include <windows.h>

bool is_posix() {
    return false;
}

// Every descriptor is binary, so that the bytes are the bytes, and not
// inherited.

// A file of its own in the temporary folder, deleted when it is closed;
// tmpfile() fails when several programs under wine ask at once.
int open_scratch_file() {
    char folder[MAX_PATH + 1];
    char name[MAX_PATH + 1];
    if (GetTempPathA(sizeof folder, folder) == 0 ||
        GetTempFileNameA(folder, "mat", 0, name) == 0)
        return -1;
    return _open(name, _O_RDWR | _O_BINARY | _O_NOINHERIT | _O_TEMPORARY);
}

bool open_pipe(int ends[2]) {
    return _pipe(ends, 1 << 16, _O_BINARY | _O_NOINHERIT) == 0;
}

int save_descriptor(int fd) {
    return _dup(fd);
}

std::string as_on_linux(std::string text) {
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k)
        if (text[k] != '\r' || k + 1 == text.size() || text[k + 1] != '\n')
            lf.push_back(text[k]);
    return lf;
}

// The C runtime's descriptors cannot be made non-blocking.
bool set_nonblocking(int) {
    return false;
}

bool set_pipe_capacity(int, int) {
    return false;
}

int open_for_writing(const char *path) {
    return _open(path, _O_WRONLY | _O_BINARY | _O_NOINHERIT);
}

int open_directory(const char *) {
    return -1;
}

void ignore_sigpipe() {}

int sigpipe_status() {
    return -1;
}

pid_t this_thread_id() {
    return static_cast<pid_t>(GetCurrentThreadId());
}

// A read of a pipe waits as long as it must; a test that hangs is ended by
// its time limit.
bool wait_readable(int, double) {
    return true;
}

// What only POSIX systems have, as Windows answers for it: nothing can be
// opened or watched. The tests that need it are skipped there.

bool wait_blocked(pid_t, double) {
    return false;
}

bool wait_unread(int, int, double) {
    return false;
}

double cpu_seconds(pid_t) {
    return 0;
}

Connection open_connection() {
    return {};
}

void reset_connection(int) {}

Terminal open_raw_terminal() {
    return {};
}

Terminal open_line_terminal() {
    return {};
}

namespace {

// One argument as the C runtime splits a command line: in quotes, with
// the backslashes before a quote, and the quote, escaped.
std::string quoted(const std::string &arg) {
    std::string q = "\"";
    std::size_t slashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        q.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
        slashes = 0;
        q.push_back(c);
    }
    q.append(2 * slashes, '\\');
    return q + "\"";
}

// An inheritable copy of descriptor fd's handle, for the started program
// alone; none for -1, which leaves that descriptor closed there.
HANDLE handed(int fd) {
    const auto own = fd < 0 ? INVALID_HANDLE_VALUE
                            : reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (own != INVALID_HANDLE_VALUE)
        DuplicateHandle(GetCurrentProcess(), own, GetCurrentProcess(), &copy, 0,
                        TRUE, DUPLICATE_SAME_ACCESS);
    return copy;
}

// The started programs, by id, until they are waited for.
std::map<pid_t, HANDLE> started;

} // namespace

// Windows sets no limit on the address space, and has neither SIGPIPE nor
// a library to preload: the tests that need them are skipped there.
pid_t spawn(const std::string &path, const std::vector<std::string> &words,
            const Descriptors &descriptors, const Start &) {
    std::string line = quoted(words.at(0));
    for (std::size_t k = 1; k < words.size(); ++k)
        line += " " + quoted(words[k]);
    STARTUPINFOA info{};
    info.cb = sizeof info;
    info.dwFlags = STARTF_USESTDHANDLES;
    info.hStdInput = handed(descriptors.in);
    info.hStdOutput = handed(descriptors.out);
    info.hStdError = handed(descriptors.err);
    PROCESS_INFORMATION process{};
    // Wine now and then fails a CreateProcess with ERROR_INTERNAL_ERROR,
    // about once in a thousand starts, before the program runs at all:
    // that start is made again. Any other failure stands.
    bool ok = false;
    for (int tries = 0; tries < 5 && !ok; ++tries) {
        ok = CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, TRUE,
                            0, nullptr, nullptr, &info, &process) != 0;
        if (!ok && GetLastError() != ERROR_INTERNAL_ERROR)
            break;
    }
    for (const HANDLE h : {info.hStdInput, info.hStdOutput, info.hStdError})
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    if (!ok)
        return -1;
    CloseHandle(process.hThread);
    const auto id = static_cast<pid_t>(process.dwProcessId);
    started[id] = process.hProcess;
    return id;
}

namespace {

// Its exit status, or -1 when it still runs after the milliseconds given,
// and has then been ended.
int wait_process(pid_t id, DWORD milliseconds) {
    const auto it = started.find(id);
    if (it == started.end())
        return -1;
    const HANDLE process = it->second;
    started.erase(it);
    DWORD status = 0;
    if (WaitForSingleObject(process, milliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
        CloseHandle(process);
        return -1;
    }
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    return static_cast<int>(status);
}

} // namespace

int wait_for_end(pid_t pid) {
    return wait_process(pid, INFINITE);
}

int wait_for_end(pid_t pid, double seconds) {
    return wait_process(pid, static_cast<DWORD>(seconds * 1000));
}

// Wine runs the program on the machine's own processor, as Windows would.
bool runs_file(pid_t, const std::string &) {
    return true;
}

// No library can be preloaded on Windows, whatever the exe's link.
bool is_static_executable(const std::string &) {
    return false;
}
