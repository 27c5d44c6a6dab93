#include "support/descriptors.hpp"

#include "game/console.hpp"

#include <cstddef>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

// Every descriptor is closed on exec, so that a started program gets only
// those it is handed.

File::File(const std::string &bytes)
    : fd(memfd_create("matches", MFD_CLOEXEC)) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    lseek(fd, 0, SEEK_SET);
}

Pipe::Pipe() {
    int p[2];
    if (pipe2(p, O_CLOEXEC) == 0) {
        read = p[0];
        write = p[1];
    }
}

Redirect::Redirect(int target, int fd)
    : target(target), saved(fcntl(target, F_DUPFD_CLOEXEC, 3)) {
    if (target == 1)
        out_flush();
    dup2(fd, target);
}
