// Files and pipes to hand to the program as its descriptors, and the one
// way the tests, benchmarks and fuzz targets put a descriptor in place of
// standard input or output.
#pragma once

#include <functional>
#include <string>

// Everything that can be read from fd until its end.
std::string read_all(int fd);

// A file in memory holding the bytes given, read from its start; closed
// at the end of its scope.
struct File {
    int fd = -1;
    explicit File(const std::string &bytes = "");
    ~File();
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    // All it holds, from its start.
    std::string contents() const;
};

// A pipe whose ends a started program gets only where it is given them.
struct Pipe {
    int read = -1, write = -1;
    Pipe();
    ~Pipe();
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    void close_read();
    void close_write();
};

// While it lives, descriptor target (0 or 1) is fd; then it is what it was.
// For standard output, what the program holds in its buffer is written
// out first, on either side, so that each byte lands where it was printed.
struct Redirect {
    int target;
    int saved;
    Redirect(int target, int fd);
    ~Redirect();
    Redirect(const Redirect &) = delete;
    Redirect &operator=(const Redirect &) = delete;
};

// Runs a piece of the program in process and returns what it printed.
std::string capture_output(const std::function<void()> &body);
