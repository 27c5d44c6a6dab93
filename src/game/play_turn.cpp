#include "computer/computer_move.hpp"
#include "game/game.hpp"
#include "game/tab.hpp"

std::int32_t play_turn(std::int32_t *tab, const std::string &name) {
    show_tab(tab);
    if (!name.empty() && name[0] == COMPUTER_MARK)
        computer_move(tab);
    else
        human_move(tab, name);
    clean_tab(tab);
    return tab_len(tab) != 0 ? GAME_ON : 0;
}
