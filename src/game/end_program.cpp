#include "game/console.hpp"

#include <cstdlib>

void end_program(int status) {
    out_flush();
    std::exit(status);
}
