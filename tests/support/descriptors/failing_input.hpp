// Inputs that fail, each as the system makes it fail, for the program or
// the line reader to read: some bytes, then a read that fails.
#pragma once

#include <string>

enum class Failure {
    Closed,          // no descriptor at all: EBADF
    Directory,       // a directory opened for reading: EISDIR
    TerminalGone,    // a terminal whose far side has closed: EIO
    ConnectionReset, // a connection its peer has reset: ECONNRESET
};

struct FailingInput {
    int fd = -1;        // what to read; -1 for Closed, which is -1 itself
    std::string reason; // what the system says of the failure
    bool made = false;  // false where the system has no such input
};

// The bytes given, then the failure; a directory holds no bytes. The caller
// closes fd.
FailingInput failing_input(Failure failure, const std::string &before = "");
