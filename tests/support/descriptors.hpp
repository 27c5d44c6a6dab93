// Files and pipes to hand to the program as its descriptors.
#pragma once

#include <cstdio>
#include <string>

// Everything that can be read from fd until its end.
std::string read_all(int fd);

// A temporary file holding the bytes given, read from its start; closed
// at the end of the test.
struct File {
    std::FILE *file;
    explicit File(const std::string &bytes = "");
    ~File();
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    int fd() const;
    // All it holds, from its start.
    std::string contents() const;
};

// A pipe whose ends are not inherited by the program unless given to it.
struct Pipe {
    int read = -1, write = -1;
    Pipe();
    ~Pipe();
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    void close_read();
    void close_write();
};
