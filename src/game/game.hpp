// The course of one game, from the names to the announcement.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int32_t GAME_ON = 42;
inline constexpr char COMPUTER_MARK = '*';

// The whole run: builds the board, asks the names, plays, announces.
int play_game(int argc, char **argv);

std::optional<std::string> ask_name(std::int32_t i);
std::int32_t play_turn(std::int32_t *tab, const std::string &name);
void human_move(std::int32_t *tab, const std::string &name);
void announce_result(std::int32_t winner, std::array<std::string, 2> &name);
std::string str_tail(const std::string &s, std::int32_t p);

// The line read; at end of input the game ends quietly instead, and on a
// failed read with a message and status 1.
std::string line_or_quit(std::optional<std::string> line);
// Reads the answer to a prompt already printed, as line_or_quit does.
std::string read_answer();

[[noreturn]] void die_no_memory();
