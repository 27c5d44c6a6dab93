#include "main/program.hpp"

#include "board/tab.hpp"
#include "game/game.hpp"
#include "options/options.hpp"
#include "output/output.hpp"

#include <cstdint>
#include <new>
#include <vector>

// The board is built here and held for the whole run; an empty argument
// vector is taken as no argument at all.
void run_program(int argc, char **argv) {
    // Every failed allocation ends the program the same way.
    std::set_new_handler(die_no_memory);
    answer_help_or_version(argc, argv);
    clear_console();
    std::vector<std::int32_t> tab =
        argc <= 1 ? make_rows(DEFAULT_ROWS) : parse_options(argc, argv);
    play_game(tab.data());
}
