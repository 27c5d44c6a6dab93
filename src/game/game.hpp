// The course of one game, from the names to the announcement.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr std::int32_t GAME_ON = 42;
inline constexpr char COMPUTER_MARK = '*';

// The whole run: builds the board, asks the names, plays, announces, and
// ends the program.
[[noreturn]] void play_game(int argc, char **argv);

// The name typed for player i (0 or 1).
std::string ask_name(std::int32_t i);
// One turn on a board of rows rows, which it sets to the rows left after
// the move; GAME_ON while one is left, else 0.
std::int32_t play_turn(std::int32_t *tab, std::int32_t &rows,
                       const std::string &name);
// A person's move on a board of rows rows: both questions until the
// answers are a move, which is then made.
void human_move(std::int32_t *tab, std::int32_t rows, const std::string &name);
void announce_result(std::int32_t winner, std::array<std::string, 2> &name);
std::string str_tail(const std::string &s, std::int32_t p);

// The answer to the prompt just printed. At the end of input the game ends
// quietly instead, and after a failed read with a message and status 1.
std::string read_answer();
