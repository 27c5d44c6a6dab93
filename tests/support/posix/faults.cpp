// Preloaded into a started program (LD_PRELOAD), this library makes the
// call that MATCHES_FAULT names fail as the system can make it fail, but
// seldom will on demand:
//
//   close-stdout   close(1) closes, then fails with EIO, as on a network
//                  file system whose data reach the server only then;
//   malloc-1MiB   malloc of 1 MiB or more fails, as where memory is
//                  short; an emulator may not pass an address-space limit
//                  on, and this holds all the same.
//
// Any other call goes to the C library as it is.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" void *__libc_malloc(std::size_t size);

namespace {

bool fault_is(const char *name) {
    const char *fault = std::getenv("MATCHES_FAULT");
    return fault != nullptr && std::strcmp(fault, name) == 0;
}

} // namespace

extern "C" int close(int fd) {
    const long closed = syscall(SYS_close, fd);
    if (fd == 1 && closed == 0 && fault_is("close-stdout")) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(closed);
}

extern "C" void *malloc(std::size_t size) {
    if (size >= std::size_t{1} << 20 && fault_is("malloc-1MiB")) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
