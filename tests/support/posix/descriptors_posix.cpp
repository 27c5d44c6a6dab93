/*
 * Opens the tests' descriptors with close-on-exec set in the same call.
 */
#include "support/descriptors/open_descriptors.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

int open_scratch_file() {
    return memfd_create("matches", MFD_CLOEXEC);
}

bool open_pipe(int ends[2]) {
    return pipe2(ends, O_CLOEXEC) == 0;
}

int save_descriptor(int fd) {
    // The copy is 3 or above, clear of the standard descriptors.
    return fcntl(fd, F_DUPFD_CLOEXEC, 3);
}
