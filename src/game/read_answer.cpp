#include "game/console.hpp"
#include "game/game.hpp"
#include "input/read_line.hpp"

// A player who ends the input leaves the game, as at any console game; the
// line feed puts the shell's prompt on a line of its own. Input that fails
// is no choice of the player's, and says so.
std::string line_or_quit(std::optional<std::string> line) {
    if (!line) {
        out_text("\n");
        out_flush();
        if (const int err = read_failure(); err != 0)
            die_io_error("read error", err);
        end_program(0);
    }
    return std::move(*line);
}

std::string read_answer() {
    out_flush();
    return line_or_quit(read_line(0));
}
