/*
 * Plays one turn: draws the board, lets the computer or a person move, and tells the caller
 * whether to go on.
 */
#include "computer/computer_move.hpp"
#include "game/game.hpp"
#include "game/tab.hpp"
#include <cstdint>
#include <string>

std::int32_t play_turn(std::int32_t *tab, std::int32_t &rows,
                       const std::string &name) {
    show_tab(tab);
    if (!name.empty() && name[0] == COMPUTER_MARK)
        computer_move(tab, rows);
    else
        human_move(tab, rows, name);
    // The caller's count is updated here, so the next move is checked against the rows left.
    rows = clean_tab(tab, rows);
    return rows != 0 ? GAME_ON : 0;
}
