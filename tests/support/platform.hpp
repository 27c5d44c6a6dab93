// What the tests need of the system beyond the C runtime's descriptors,
// one file per platform. POSIX systems have all of it; on Windows, a test
// of what only POSIX has is skipped, saying what is missing.
#pragma once

#include <string>
#include <sys/types.h>

#ifdef _WIN32
inline constexpr bool POSIX = false;
#else
inline constexpr bool POSIX = true;
#endif

// Skips the rest of the test where the system is not POSIX; what names
// what Windows lacks for it.
#define SKIP_WITHOUT_POSIX(what)                                               \
    if constexpr (!POSIX)                                                      \
    GTEST_SKIP() << "Windows has no " << what

// What the program wrote, as Linux writes it: on Windows, each CR LF that
// its text mode made of a line feed becomes the line feed again.
std::string as_on_linux(std::string text);

// Makes fd non-blocking; false where that cannot be done.
bool set_nonblocking(int fd);

// Makes the pipe of fd hold bytes at most, a page or more; false where that
// cannot be done.
bool set_pipe_capacity(int fd, int bytes);

// A descriptor open on path for writing, or for reading a directory; -1
// where it cannot be opened. Closed on exec.
int open_for_writing(const char *path);
int open_directory(const char *path);

// Ignores SIGPIPE in this process, so that a test fails instead of dying.
void ignore_sigpipe();

// The status of a program killed by SIGPIPE, as wait_matches gives it.
int sigpipe_status();

// The id of the calling thread, as processes.hpp takes it.
pid_t this_thread_id();

// Waits until fd can be read without waiting, for at most the seconds
// given; false when it cannot.
bool wait_readable(int fd, double seconds);
