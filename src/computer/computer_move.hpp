// The computer player: fixed rules, chosen by the number of rows.
#pragma once

#include <cstdint>

// Makes one move on a normalised board of n rows, in place; prints nothing.
void computer_move(std::int32_t *tab, std::int32_t n);
