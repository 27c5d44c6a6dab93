#include "support/descriptors.hpp"

#include "game/console.hpp"

#include <cstddef>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

// Every descriptor is binary, so that the bytes are the bytes, and not
// inherited: a started program gets only those it is handed.

namespace {

// A file of its own in the temporary folder, deleted when it is closed;
// tmpfile() fails when several programs under wine ask at once.
int temporary_file() {
    char folder[MAX_PATH + 1];
    char name[MAX_PATH + 1];
    if (GetTempPathA(sizeof folder, folder) == 0 ||
        GetTempFileNameA(folder, "mat", 0, name) == 0)
        return -1;
    return _open(name, _O_RDWR | _O_BINARY | _O_NOINHERIT | _O_TEMPORARY);
}

} // namespace

File::File(const std::string &bytes) : fd(temporary_file()) {
    for (std::size_t done = 0; done < bytes.size();) {
        const int n = _write(fd, bytes.data() + done,
                             static_cast<unsigned>(bytes.size() - done));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    _lseek(fd, 0, SEEK_SET);
}

Pipe::Pipe() {
    int p[2];
    if (_pipe(p, 1 << 16, _O_BINARY | _O_NOINHERIT) == 0) {
        read = p[0];
        write = p[1];
    }
}

Redirect::Redirect(int target, int fd) : target(target), saved(_dup(target)) {
    if (target == 1)
        out_flush();
    _dup2(fd, target);
}
