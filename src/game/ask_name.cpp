/*
 * Asks player i, counted from 0 but shown from 1, for a name.
 */
#include "game/console.hpp"
#include "game/game.hpp"
#include <cstdint>
#include <string>

std::string ask_name(std::int32_t i) {
    out_text("Donnez le nom du joueur ");
    out_int(i + 1);
    out_text(
        "\n(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n# ");
    return read_answer();
}
