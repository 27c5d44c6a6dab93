/*
 * Strips the computer mark from both names, in the caller's own array, then prints who won and who
 * lost.
 */
#include "game/console.hpp"
#include "game/game.hpp"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

void announce_result(std::int32_t winner, std::array<std::string, 2> &name) {
    for (std::string &n : name)
        if (!n.empty() && n[0] == COMPUTER_MARK)
            n = str_tail(n, 2);
    out_text("\n");
    out_text(name[winner]);
    out_text(" a gagne\nPar consequent ");
    out_text(name[winner == 0 ? 1 : 0]);
    out_text(" a perdu\n\n");
}

// p counts from 1: 2 drops one character, and 0 would wrap round and throw.
std::string str_tail(const std::string &s, std::int32_t p) {
    return s.substr(static_cast<std::size_t>(p - 1));
}
