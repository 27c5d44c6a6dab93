// The tests' one seam, as the program's src/system/ is its own: all that
// the tests, the benchmarks and the fuzz targets need of the system beyond
// the C runtime's descriptors, one file per platform. POSIX systems have
// all of it; on Windows, a test of what only POSIX has is skipped, saying
// what is missing, and the functions for it answer that they cannot.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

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

// The program under test: the one named by MATCHES_PROGRAM, such as an
// installed one, or else the one of this build tree.
const char *program();

// A started program's descriptors 0, 1 and 2; -1 leaves one closed.
struct Descriptors {
    int in = -1;
    int out = -1;
    int err = -1;
};

// How the program is run, beyond its arguments: its argv[0], a limit on
// its address space in bytes (0 for none, the only choice on Windows),
// a fault to put into it (POSIX only), by its name: close_stdout or
// malloc_1MiB (faults/fault_*.cpp), and whether it starts with SIGPIPE
// ignored, as some shells and supervisors leave it.
struct Run {
    std::string argv0 = "matches";
    std::size_t address_limit = 0;
    const char *fault = nullptr;
    bool ignore_sigpipe = false;
};

// Starts program() with the arguments given, its descriptors, and as run
// says; -1 when it could not be started.
pid_t spawn(const std::vector<std::string> &args,
            const Descriptors &descriptors, const Run &run);

// Waits for as long as it takes for the end of a started program, and
// gives its exit status, or 128 + signal.
int wait_for_end(pid_t pid);

// Its exit status, or 128 + signal; or -1 when it is still running after
// the given seconds, and has then been killed.
int wait_matches(pid_t pid, double seconds);

// Whether the program runs under an emulator, as a cross build's tests run
// it: seen from the system, the process started is then the emulator's.
bool program_is_emulated();

// Whether the program is linked statically, as a release's Linux game is:
// then no library preloaded into it (Run::fault) can stand in for its C
// library's calls.
bool program_is_static();

// Ignores SIGPIPE in this process, so that a test fails instead of dying.
void ignore_sigpipe();

// The status of a program killed by SIGPIPE, as wait_matches gives it.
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
