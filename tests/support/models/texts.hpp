// The texts the game prints, for the tests' model of a session and the
// game fuzzer's judge of one. They are written out here again rather than
// taken from the program, so that a slip in the program's own shows.
#pragma once

#include "system/system.hpp"

#include <string>

// Home, clear the screen, clear the scrollback.
inline const std::string CLEAR = "\x1b[H\x1b[2J\x1b[3J";

// A row's line: the word, its number (two digits at least), the colon, a
// bar per match, the gap, the number of matches, and the unit.
inline const std::string ROW_WORD = "ligne ";
inline const std::string ROW_COLON = " : ";
inline constexpr char BAR = '|';
inline const std::string ROW_GAP = "    ";
inline const std::string ROW_UNIT = " allum.\n";

// A name prompt: the head, the player's number (1 or 2), the tail.
inline const std::string NAME_HEAD = "Donnez le nom du joueur ";
inline const std::string NAME_TAIL =
    "\n(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n# ";

// The questions of a move, each after a line feed and the person's name
// on a line of its own; the count question names the row as typed.
inline const std::string ROW_QUESTION =
    "Tu veux retirer dans quelle ligne ?\n# ";
inline const std::string COUNT_HEAD = "Retirer combien sur la ligne ";
inline const std::string COUNT_TAIL = " ?\n# ";

// The announcement, after a line feed: winner, then loser.
inline const std::string WON = " a gagne\n";
inline const std::string LOST_HEAD = "Par consequent ";
inline const std::string LOST = " a perdu\n\n";

// The refusals of a command line, each alone on the cleared console.
inline const std::string R_COUNT = "error in argument number for -r option\n";
inline const std::string C_FEW = "too few arguments for -c option\n";
inline const std::string R_LIMIT =
    "row count for -r option must be from 1 to 999998\n";
inline const std::string C_LIMIT =
    "match counts for -c option must be from 0 to 999998, at least one "
    "above 0\n";
inline const std::string REFUSALS[] = {R_COUNT, C_FEW, R_LIMIT, C_LIMIT};
// The usage line: the head, the program's name as it was typed, the tail.
inline const std::string USAGE_HEAD = "usage: ";
inline const std::string USAGE_TAIL = " [-rc] [param...]\n";

inline const std::string NO_MEMORY = "can't perform malloc, exiting\n";

// The answer to --version: the head, then the version.
inline const std::string VERSION_HEAD = "matches ";

// The help, after the usage line, and its last words: where the player's
// guide is, the manual where the system has manual pages, else the text
// beside the program, as the program's system says.
inline const std::string HELP_HEAD =
    "Plays one game of matches between two players, each a person at the\n"
    "keyboard or the computer. Matches lie in rows; the players take in turn\n"
    "one or more matches from a single row, and whoever empties the board\n"
    "loses. The program asks for the two names; a name typed with a leading\n"
    "'*' is played by the computer.\n"
    "\n"
    "  (none)      12 rows of 1 to 12 matches\n"
    "  -r N        N rows of 1 to N matches, N from 1 to 999998\n"
    "  -c A B ...  rows of A, B, ... matches, each from 0 to 999998, at least\n"
    "              one above 0\n"
    "  --help      shows this help\n"
    "  --version   shows the version\n"
    "\n"
    "Each answer is a line; the end of input leaves the game. The texts of\n"
    "the game are French. ";
inline const std::string HELP_MANUAL = "The manual: man 6 matches\n";
inline const std::string HELP_GUIDE =
    "The guide: README.txt, beside matches.exe\n";
inline const std::string HELP =
    HELP_HEAD + (has_manual_pages() ? HELP_MANUAL : HELP_GUIDE);
