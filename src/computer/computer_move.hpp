// The computer player: fixed rules, chosen by the number of rows.
#pragma once

#include <cstdint>

// Makes one move on a normalised board of n rows, in place; prints nothing.
void computer_move(std::int32_t *tab, std::int32_t n);

// Each rule returns 1 when it has moved, 0 when it has not.
std::int32_t one_row_move(std::int32_t n, std::int32_t *tab);
std::int32_t two_row_move(std::int32_t n, std::int32_t *tab);
std::int32_t many_row_move(std::int32_t n, std::int32_t *tab);
