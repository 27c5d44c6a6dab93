// What the program prints, piece by piece, for building expected sessions.
#pragma once

#include <string>
#include <vector>

// The line that draws row r, of m matches.
std::string line_of(long long r, long long m);
// A cleared console and the board drawn on it.
std::string board(const std::vector<int> &rows);
// The clear and the name prompt of player i (1 or 2).
std::string name_prompt(int player);
std::string row_question(const std::string &name);
std::string count_question(const std::string &name, const std::string &row);
// Both questions of one attempt at a move, on the same board.
std::string attempt(const std::vector<int> &rows, const std::string &name,
                    const std::string &row);
// The last clear and the announcement.
std::string announcement(const std::string &winner, const std::string &loser);
// The clear and the usage line, for the program typed as argv0.
std::string usage(const std::string &argv0);
