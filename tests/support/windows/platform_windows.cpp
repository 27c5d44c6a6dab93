#include "support/platform.hpp"

#include <cstddef>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/types.h>
#include <windows.h>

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
