#include "support/descriptors/open_descriptors.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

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
