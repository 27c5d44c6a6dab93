// Preloaded into a started program (LD_PRELOAD): close(1) closes, then
// fails with EIO, as on a network file system whose data reach the server
// only at the close. Every other close is the system's.
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int close(int fd) {
    const long closed = syscall(SYS_close, fd);
    if (fd == 1 && closed == 0) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(closed);
}
