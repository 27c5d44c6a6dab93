// The course of one game, from the names to the announcement.
#pragma once

#include <cstdint>

// Normalises the board, asks the two names, plays the turns until no row
// is left, announces the winner and the loser, and ends the program.
[[noreturn]] void play_game(std::int32_t *tab);
