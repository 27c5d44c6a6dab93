// A TCP connection over the loopback, to hand one end to the program as its
// standard input.
#pragma once

struct Connection {
    int near = -1; // the end a program reads
    int far = -1;  // the peer's end
};

// Both ends, or -1 for both when no connection could be made.
Connection open_connection();

// Closes fd so that the peer's next read fails with ECONNRESET: SO_LINGER
// with a time of 0 sends a reset instead of an end of data.
void reset_connection(int fd);
