#include "game/console.hpp"

#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

// Nothing is allocated here, so that this works when memory has run out,
// and nothing more goes to standard output, which may be what failed.
void die_io_error(const char *what, int err) {
    const char *reason = std::strerror(err);
    char prefix[] = "matches: ";
    char colon[] = ": ";
    char newline[] = "\n";
    iovec parts[] = {{prefix, std::strlen(prefix)},
                     {const_cast<char *>(what), std::strlen(what)},
                     {colon, std::strlen(colon)},
                     {const_cast<char *>(reason), std::strlen(reason)},
                     {newline, 1}};
    // If standard error fails too, the status is all that is left to say.
    (void)!writev(2, parts, 5);
    std::exit(1);
}
