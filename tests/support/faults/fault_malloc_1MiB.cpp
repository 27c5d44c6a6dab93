// Preloaded into a started program (LD_PRELOAD): malloc of 1 MiB or more
// fails, as where memory is short. It holds where an address-space limit
// does not, as under an emulator that does not pass the limit on.
#include <cerrno>
#include <cstddef>

extern "C" void *__libc_malloc(std::size_t size);

extern "C" void *malloc(std::size_t size) {
    if (size >= std::size_t{1} << 20) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
