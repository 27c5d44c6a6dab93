#include "support/run_matches.hpp"

#include "support/descriptors.hpp"
#include "support/platform.hpp"

#include <cstddef>
#include <cstdlib>
#include <io.h>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>
#include <windows.h>

namespace {

// The program under test: the one named by MATCHES_PROGRAM, such as an
// installed one, or else the one of this build tree.
const char *program() {
    const char *named = std::getenv("MATCHES_PROGRAM");
    return named != nullptr && *named != '\0' ? named : MATCHES_BINARY;
}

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

pid_t spawn(const std::string &argv0, const std::vector<std::string> &args,
            const Start &start) {
    std::string line = quoted(argv0);
    for (const std::string &a : args)
        line += " " + quoted(a);
    STARTUPINFOA info{};
    info.cb = sizeof info;
    info.dwFlags = STARTF_USESTDHANDLES;
    info.hStdInput = handed(start.in);
    info.hStdOutput = handed(start.out);
    info.hStdError = handed(start.err);
    PROCESS_INFORMATION process{};
    const bool ok = CreateProcessA(program(), line.data(), nullptr, nullptr,
                                   TRUE, 0, nullptr, nullptr, &info, &process);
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

// Its exit status, or -1 when it still runs after the milliseconds given,
// and has then been ended.
int wait_for(pid_t id, DWORD milliseconds) {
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

Session run_program(const std::string &argv0,
                    const std::vector<std::string> &args,
                    const std::string &in) {
    // As on POSIX systems: input from a file, whose shared offset shows what
    // was left unread, and standard error to a file.
    const File input(in), errors;
    Pipe out;
    const pid_t id = spawn(argv0, args, {input.fd, out.write, errors.fd});
    out.close_write();
    Session run;
    run.out = as_on_linux(read_all(out.read));
    run.status = wait_for(id, INFINITE);
    run.rest = read_all(input.fd);
    run.err = as_on_linux(errors.contents());
    return run;
}

} // namespace

Session run_matches_as(const std::string &argv0,
                       const std::vector<std::string> &args,
                       const std::string &in) {
    return run_program(argv0, args, in);
}

Session run_matches(const std::vector<std::string> &args,
                    const std::string &in) {
    return run_program("matches", args, in);
}

// Windows sets no limit on the address space; the test that needs one is
// skipped there.
Session run_matches_limited(const std::vector<std::string> &args,
                            const std::string &in, std::size_t) {
    return run_program("matches", args, in);
}

pid_t start_matches(const std::vector<std::string> &args, const Start &start) {
    return spawn("matches", args, start);
}

int wait_matches(pid_t pid, double seconds) {
    return wait_for(pid, static_cast<DWORD>(seconds * 1000));
}
