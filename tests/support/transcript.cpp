#include "support/transcript.hpp"

const std::string CLEAR = "\x1b[H\x1b[2J\x1b[3J";

std::string board(const std::vector<int> &rows) {
    std::string text = CLEAR;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        text +=
            "ligne " + std::string(k < 9 ? "0" : "") + number + " : " +
            std::string(static_cast<std::size_t>(std::max(rows[k], 0)), '|') +
            "    " + std::to_string(rows[k]) + " allum.\n";
    }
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
    return board(rows) + row_question(name) + board(rows) +
           count_question(name, row);
}

std::string announcement(const std::string &winner, const std::string &loser) {
    return CLEAR + "\n" + winner + " a gagne\nPar consequent " + loser +
           " a perdu\n\n";
}
