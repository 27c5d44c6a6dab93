#include "game/console.hpp"
#include "game/end_program.hpp"
#include "game/game.hpp"
#include "input/read_line.hpp"

#include <optional>
#include <string>
#include <utility>

// A player who ends the input leaves the game, as at any console game; the
// line feed puts the shell's prompt on a line of its own. Input that failed,
// now or while the last answer was typed, is no choice of the player's, and
// says so.
std::string read_answer() {
    out_flush();
    std::optional<std::string> line = read_line(0);
    if (!line) {
        out_text("\n");
        out_flush();
        if (const int err = read_failure(); err != 0)
            die_io_error("read error", err);
        end_program(0);
    }
    return std::move(*line);
}
