/*
 * Reports a failed allocation on standard output and ends with status 1.
 */
#include "game/console.hpp"
#include "game/game.hpp"

void die_no_memory() {
    out_text("can't perform malloc, exiting\n");
    end_program(1);
}
