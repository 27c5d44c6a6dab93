/*
 * Builds the game's expected output as exact text: boards, name prompts and announcements start by
 * clearing the screen, while the two questions follow a board already drawn.
 */
#include "support/transcript.hpp"

const std::string CLEAR = "\x1b[H\x1b[2J\x1b[3J";

std::string line_of(long long r, long long m) {
    // A negative m draws no bars but still prints its number; r = 3 and m = 2 give "ligne 03 : ||
    // 2 allum."
    return "ligne " + std::string(r <= 9 ? "0" : "") + std::to_string(r) +
           " : " +
           std::string(static_cast<std::size_t>(std::max(m, 0ll)), '|') +
           "    " + std::to_string(m) + " allum.\n";
}

std::string board(const std::vector<int> &rows) {
    std::string text = CLEAR;
    for (std::size_t k = 0; k < rows.size(); ++k)
        text += line_of(static_cast<long long>(k) + 1, rows[k]);
    return text;
}

std::string name_prompt(int player) {
    return CLEAR + "Donnez le nom du joueur " + std::to_string(player) +
           "\n(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n# ";
}

std::string row_question(const std::string &name) {
    return "\n" + name + "\nTu veux retirer dans quelle ligne ?\n# ";
}

std::string count_question(const std::string &name, const std::string &row) {
    return "\n" + name + "\nRetirer combien sur la ligne " + row + " ?\n# ";
}

std::string attempt(const std::vector<int> &rows, const std::string &name,
                    const std::string &row) {
    // The board comes twice because each question stands on a freshly cleared screen of its own.
    return board(rows) + row_question(name) + board(rows) +
           count_question(name, row);
}

std::string announcement(const std::string &winner, const std::string &loser) {
    return CLEAR + "\n" + winner + " a gagne\nPar consequent " + loser +
           " a perdu\n\n";
}
