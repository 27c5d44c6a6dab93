// The tests' one seam, as the program's src/system/ is its own: all that
// the tests, the benchmarks and the fuzz targets need of the system beyond
// the C runtime's descriptors, one file per platform, and nothing of the
// program under test (processes/ knows that). POSIX systems have all of
// it; on Windows, a test of what only POSIX has is skipped, saying what is
// missing, and the functions for it answer that they cannot.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// Whether the system is a POSIX one, with all that the seam offers.
bool is_posix();

// Skips the rest of the test where the system is not POSIX; what names
// what Windows lacks for it.
#define SKIP_WITHOUT_POSIX(what)                                               \
    do {                                                                       \
        if (!is_posix())                                                       \
            GTEST_SKIP() << "Windows has no " << what;                         \
    } while (false)

// ---- Descriptors. None of them is handed to a started program unless it
// is given one: they are closed on exec, or not inherited.

// A file for reading and writing, gone once it is closed; -1 on failure.
int open_scratch_file();

// The two ends of a pipe, read then write; false on failure.
bool open_pipe(int ends[2]);

// A copy of descriptor fd, to put back later.
int save_descriptor(int fd);

// A descriptor open on path for writing, or for reading a directory; -1
// where it cannot be opened.
int open_for_writing(const char *path);
int open_directory(const char *path);

// Makes fd non-blocking; false where that cannot be done.
bool set_nonblocking(int fd);

// Makes the pipe of fd hold bytes at most, a page or more; false where that
// cannot be done.
bool set_pipe_capacity(int fd, int bytes);

// Waits until fd can be read without waiting, for at most the seconds
// given; false when it cannot.
bool wait_readable(int fd, double seconds);

// What the program wrote, as Linux writes it: on Windows, each CR LF that
// its text mode made of a line feed becomes the line feed again.
std::string as_on_linux(std::string text);

// A TCP connection over the loopback, to hand one end to the program as its
// standard input.
struct Connection {
    int near = -1; // the end a program reads
    int far = -1;  // the peer's end
};

// Both ends, or -1 for both when no connection could be made.
Connection open_connection();

// Closes fd so that the peer's next read fails with ECONNRESET: SO_LINGER
// with a time of 0 sends a reset instead of an end of data.
void reset_connection(int fd);

// A pseudo-terminal: the far side, where a terminal emulator would be, and
// the side a program reads and writes as its terminal.
struct Terminal {
    int master = -1;
    int side = -1;
};

// Both descriptors, or -1 for both when no terminal could be opened. A raw
// terminal passes every byte as it is; a line terminal is in line mode, as
// a person types into it, but with neither echo nor the mapping of CR to a
// line feed: a CR stays a byte of the line, and Ctrl-D ends a line without
// a line feed, or the input.
Terminal open_raw_terminal();
Terminal open_line_terminal();

// ---- Processes.

// How long a wait of the tests may take, in seconds: far beyond what any
// run of the tests needs, so that a wait that passes it has found a fault,
// such as a program that went on playing, and not a slow machine.
inline constexpr double DEADLINE = 30;

// A started program's descriptors 0, 1 and 2; -1 leaves one closed.
struct Descriptors {
    int in = -1;
    int out = -1;
    int err = -1;
};

// How a program is started, beyond its words: a limit on its address
// space in bytes (0 for none, the only choice on Windows), a library
// preloaded into it (POSIX only), and whether it starts with SIGPIPE
// ignored, as some shells and supervisors leave it.
struct Start {
    std::size_t address_limit = 0;
    std::string preload;
    bool ignore_sigpipe = false;
};

// Starts the program file at path, found on the PATH when the path has no
// folder, with words as its argv, argv[0] first, the descriptors given,
// and as start says; -1 when it could not be started.
pid_t spawn(const std::string &path, const std::vector<std::string> &words,
            const Descriptors &descriptors, const Start &start);

// Waits for the end of a started program, for as long as it takes, and
// gives its exit status, or 128 + signal.
int wait_for_end(pid_t pid);

// The same, for at most the seconds given: -1 when it still runs then, and
// it has then been killed.
int wait_for_end(pid_t pid, double seconds);

// Whether process pid runs the program file at path itself, rather than
// another that runs it, as an emulator does.
bool runs_file(pid_t pid, const std::string &path);

// Whether the program file at path is linked statically, so that no
// library preloaded into it (Start::preload) can stand in for its C
// library's calls; false where nothing can be preloaded anyway.
bool is_static_executable(const std::string &path);

// Ignores SIGPIPE in this process, so that a test fails instead of dying.
void ignore_sigpipe();

// The status of a program killed by SIGPIPE, as wait_for_end gives it.
int sigpipe_status();

// ---- What a running program is doing, read from /proc, so that a test
// waits for the event it needs instead of sleeping for a guess. Only what
// the kernel itself keeps is read, which holds when the program runs under
// an emulator too: there the system calls the kernel sees are the
// emulator's.

// The id of the calling thread, as wait_blocked takes it.
pid_t this_thread_id();

// Waits until thread or process id is asleep, blocked in a wait: a read, a
// write or a poll that has nothing to do yet. A test first makes sure that
// the program has taken what it was given, so that the wait it then sees
// is the one the test is about. False when it is not asleep after the
// given seconds.
bool wait_blocked(pid_t id, double seconds);

// Waits until fd holds exactly the given number of bytes not yet read
// (as FIONREAD counts them); false when it does not after the seconds.
bool wait_unread(int fd, int bytes, double seconds);

// The processor time, user and system, that process id has used so far,
// in seconds.
double cpu_seconds(pid_t id);
