#include "game/end_program.hpp"

#include "game/console.hpp"
#include "game/system.hpp"

#include <cstdlib>

void (*end_hook)(int status) = nullptr;

namespace {

[[noreturn]] void leave(int status) {
    if (end_hook != nullptr)
        end_hook(status);
    std::exit(status);
}

} // namespace

// A close can fail where the data only reach the disk at the close, as on a
// network file system: that output is lost just as if a write had failed.
void end_program(int status) {
    out_flush();
    if (const int err = close_descriptor(1); err != 0)
        die_io_error("write error", err);
    leave(status);
}

void die_io_error(const char *what, int err) {
    write_failure(what, err);
    leave(1);
}

// A failed allocation is a failed run, not a game played to its end.
void die_no_memory() {
    out_text("can't perform malloc, exiting\n");
    end_program(1);
}
