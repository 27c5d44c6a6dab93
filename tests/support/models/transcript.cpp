/*
 * Builds the expected output from the pieces in texts.hpp, to be joined in the order of play. What
 * starts a new screen begins with the clear; the questions do not, as they follow a board already
 * drawn.
 */
#include "support/models/transcript.hpp"
#include "support/models/texts.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

std::string line_of(long long r, long long m) {
    // Row 3 of 2 matches gives "ligne 03 : ||    2 allum."; a negative m draws no bars, since the
    // cast would turn it into a huge length, but is still printed as a number.
    return ROW_WORD + (r <= 9 ? "0" : "") + std::to_string(r) + ROW_COLON +
           std::string(static_cast<std::size_t>(std::max(m, 0ll)), BAR) +
           ROW_GAP + std::to_string(m) + ROW_UNIT;
}

std::string board(const std::vector<int> &rows) {
    std::string drawn = CLEAR;
    for (std::size_t k = 0; k < rows.size(); ++k)
        drawn += line_of(static_cast<long long>(k) + 1, rows[k]);
    return drawn;
}

std::string name_prompt(int player) {
    return CLEAR + NAME_HEAD + std::to_string(player) + NAME_TAIL;
}

std::string row_question(const std::string &name) {
    return "\n" + name + "\n" + ROW_QUESTION;
}

std::string count_question(const std::string &name, const std::string &row) {
    return "\n" + name + "\n" + COUNT_HEAD + row + COUNT_TAIL;
}

std::string attempt(const std::vector<int> &rows, const std::string &name,
                    const std::string &row) {
    return board(rows) + row_question(name) + board(rows) +
           count_question(name, row);
}

std::string announcement(const std::string &winner, const std::string &loser) {
    return CLEAR + "\n" + winner + WON + LOST_HEAD + loser + LOST;
}

std::string usage(const std::string &argv0) {
    return CLEAR + USAGE_HEAD + argv0 + USAGE_TAIL;
}
