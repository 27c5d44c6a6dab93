/*
 * Asks a person for a row and a count until the two make a move, then takes the matches off the
 * board in place.
 */
#include "game/console.hpp"
#include "game/game.hpp"
#include "game/tab.hpp"
#include "input/str_to_int.hpp"
#include <array>
#include <cstdint>
#include <string>

void human_move(std::int32_t *tab, std::int32_t rows, const std::string &name) {
    std::array<std::string, 2> get_s;
    std::array<std::int32_t, 2> get_i{};
    std::int32_t flag = GAME_ON;
    while (flag != 0) {
        show_tab(tab);
        out_text("\n");
        out_text(name);
        out_text("\nTu veux retirer dans quelle ligne ?\n# ");
        get_s[0] = read_answer();
        show_tab(tab);
        out_text("\n");
        out_text(name);
        out_text("\nRetirer combien sur la ligne ");
        out_text(get_s[0]);
        out_text(" ?\n# ");
        get_s[1] = read_answer();
        get_i[0] = str_to_int(get_s[0]);
        get_i[1] = str_to_int(get_s[1]);
        // Non-digits read as -1 and an empty answer as 0, so both fail here and the questions
        // return; the bound by rows keeps the index below on the board.
        if (get_i[0] >= 1 && get_i[1] >= 1 && get_i[0] <= rows)
            flag = 0;
    }
    std::int32_t &row = tab[get_i[0] - 1];
    // Asking for more than the row holds empties it: 5 from a row of 3 leaves 0, not -2.
    if (row >= get_i[1])
        row -= get_i[1];
    else
        row = 0;
}
