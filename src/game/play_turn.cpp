#include "computer/computer_move.hpp"
#include "game/game.hpp"
#include "game/tab.hpp"

// The drawing counts the rows, and the count is handed on: on a large board
// each walk over the rows costs as much as drawing them. A person's turn
// waits on the person; only the computer's needs to be fast.
std::int32_t play_turn(std::int32_t *tab, const std::string &name) {
    const std::int32_t n = show_tab(tab);
    if (!name.empty() && name[0] == COMPUTER_MARK) [[likely]]
        computer_move(tab, n);
    else
        human_move(tab, name);
    return clean_tab(tab, n) != 0 ? GAME_ON : 0;
}
