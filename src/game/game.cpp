// One game, read from the top: the names, the turn loop, a person's move,
// the announcement. The board is main's; the game keeps its row count,
// which every turn hands on, so that nothing walks the board to find it.
#include "game/game.hpp"

#include "board/tab.hpp"
#include "computer/computer_move.hpp"
#include "input/read_line.hpp"
#include "input/str_to_int.hpp"
#include "output/output.hpp"
#include "texts/texts.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr std::int32_t GAME_ON = 42;
constexpr char COMPUTER_MARK = '*';

std::string ask_name(std::int32_t i);
std::int32_t play_turn(std::int32_t *tab, std::int32_t &rows,
                       const std::string &name);
void human_move(std::int32_t *tab, std::int32_t rows, const std::string &name);
void announce_result(std::int32_t winner, std::array<std::string, 2> &name);
std::string str_tail(const std::string &s, std::int32_t p);
std::string read_answer();

} // namespace

void play_game(std::int32_t *tab) {
    std::int32_t turn = 0;
    std::int32_t game_on = GAME_ON;
    std::int32_t rows = clean_tab(tab, tab_len(tab));
    std::array<std::string, 2> name;
    name[0] = ask_name(0);
    clear_console();
    name[1] = ask_name(1);
    while (game_on != 0) {
        game_on = play_turn(tab, rows, name[turn % 2]);
        ++turn;
    }
    clear_console();
    announce_result(turn % 2, name);
    end_program(0);
}

namespace {

std::string ask_name(std::int32_t i) {
    out_text(NAME_HEAD);
    out_int(i + 1);
    out_text(NAME_TAIL);
    return read_answer();
}

// One turn on a board of rows rows, which it sets to the rows left after
// the move; GAME_ON while one is left, else 0. The mark is looked for on
// the name as typed, at every turn.
std::int32_t play_turn(std::int32_t *tab, std::int32_t &rows,
                       const std::string &name) {
    show_tab(tab);
    if (!name.empty() && name[0] == COMPUTER_MARK)
        computer_move(tab, rows);
    else
        human_move(tab, rows, name);
    rows = clean_tab(tab, rows);
    return rows != 0 ? GAME_ON : 0;
}

// Both questions, until the answers are a move, which is then made; a
// refused answer gets no word, only the questions again.
void human_move(std::int32_t *tab, std::int32_t rows, const std::string &name) {
    std::array<std::string, 2> get_s;
    std::array<std::int32_t, 2> get_i{};
    std::int32_t flag = GAME_ON;
    while (flag != 0) {
        show_tab(tab);
        out_text(BEFORE_NAME);
        out_text(name);
        out_text(ROW_QUESTION);
        get_s[0] = read_answer();
        show_tab(tab);
        out_text(BEFORE_NAME);
        out_text(name);
        out_text(COUNT_HEAD);
        out_text(get_s[0]);
        out_text(COUNT_TAIL);
        get_s[1] = read_answer();
        get_i[0] = str_to_int(get_s[0]);
        get_i[1] = str_to_int(get_s[1]);
        if (get_i[0] >= 1 && get_i[1] >= 1 && get_i[0] <= rows)
            flag = 0;
    }
    std::int32_t &row = tab[get_i[0] - 1];
    if (row >= get_i[1])
        row -= get_i[1];
    else
        row = 0;
}

// A computer player is announced without its mark.
void announce_result(std::int32_t winner, std::array<std::string, 2> &name) {
    for (std::string &n : name)
        if (!n.empty() && n[0] == COMPUTER_MARK)
            n = str_tail(n, 2);
    out_text(WON_HEAD);
    out_text(name[winner]);
    out_text(WON);
    out_text(name[winner == 0 ? 1 : 0]);
    out_text(LOST);
}

std::string str_tail(const std::string &s, std::int32_t p) {
    return s.substr(static_cast<std::size_t>(p - 1));
}

// The answer to the prompt just printed. A player who ends the input
// leaves the game, as at any console game. Input that failed, now or while
// the last answer was typed, is no choice of the player's, and says so.
std::string read_answer() {
    out_flush();
    std::optional<std::string> line = read_line(0);
    if (!line) {
        out_text(INPUT_ENDED);
        out_flush();
        if (const int err = read_failure(); err != 0)
            die_io_error(READ_ERROR, err);
        end_program(0);
    }
    return std::move(*line);
}

} // namespace
