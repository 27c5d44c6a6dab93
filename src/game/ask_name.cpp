#include "game/console.hpp"
#include "game/game.hpp"
#include "input/read_line.hpp"

std::optional<std::string> ask_name(std::int32_t i) {
    out_text("Donnez le nom du joueur ");
    out_int(i + 1);
    out_text(
        "\n(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n# ");
    out_flush();
    return read_line(0);
}
