#include "game/console.hpp"
#include "game/end_program.hpp"
#include "game/game.hpp"
#include "game/tab.hpp"
#include "options/options.hpp"

#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

void play_game(int argc, char **argv) {
    // Every failed allocation ends the program the same way.
    std::set_new_handler(die_no_memory);
    std::int32_t turn = 0;
    std::int32_t game_on = GAME_ON;
    clear_console();
    // An empty argument vector is taken as no argument at all.
    std::vector<std::int32_t> tab =
        argc <= 1 ? make_rows(DEFAULT_ROWS) : parse_options(argc, argv);
    std::int32_t rows = clean_tab(tab.data(), tab_len(tab.data()));
    std::array<std::string, 2> name;
    name[0] = ask_name(0);
    clear_console();
    name[1] = ask_name(1);
    while (game_on != 0) {
        game_on = play_turn(tab.data(), rows, name[turn % 2]);
        ++turn;
    }
    clear_console();
    announce_result(turn % 2, name);
    end_program(0);
}
