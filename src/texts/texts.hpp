// Every text the program shows, in the order a run shows them: the
// command line's answers and refusals, the name prompts, the board, a
// person's questions, the announcement, and the ways a run fails. The game
// speaks French, the command line English. The ground floor, below even
// the system's: a text is the same on every platform, and a platform may
// have words of its own to show.
#pragma once

#include <string_view>

// The version comes from the build (the project's version in CMake).
#ifndef MATCHES_VERSION
#define MATCHES_VERSION "unknown"
#endif

// --help and --version, shown before the console is cleared. The help
// begins with the usage line, which names the program as it was typed.
inline constexpr std::string_view HELP =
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
// The help's last words: where the player's guide is, in the manual
// pages where the system has them, else beside the program.
inline constexpr std::string_view HELP_MANUAL = "The manual: man 6 matches\n";
inline constexpr std::string_view HELP_GUIDE =
    "The guide: README.txt, beside matches.exe\n";
inline constexpr std::string_view VERSION = "matches " MATCHES_VERSION "\n";

// The refusals of a command line, each alone on the cleared console.
inline constexpr std::string_view R_COUNT =
    "error in argument number for -r option\n";
inline constexpr std::string_view R_LIMIT =
    "row count for -r option must be from 1 to 999998\n";
inline constexpr std::string_view C_FEW = "too few arguments for -c option\n";
inline constexpr std::string_view C_LIMIT =
    "match counts for -c option must be from 0 to 999998, at least one "
    "above 0\n";
// The usage line: the head, the program's name as it was typed, the tail.
inline constexpr std::string_view USAGE_HEAD = "usage: ";
inline constexpr std::string_view USAGE_TAIL = " [-rc] [param...]\n";

// A name prompt: the head, the player's number (1 or 2), the tail.
inline constexpr std::string_view NAME_HEAD = "Donnez le nom du joueur ";
inline constexpr std::string_view NAME_TAIL =
    "\n(Tappez '*' avant le nom pour que le joueur soit un ordi)\n\n# ";

// A row's line, "ligne 07 : |||    3 allum.\n": the word, the row number
// (two digits at least), the colon, a bar per match, the gap, the size
// and the unit.
inline constexpr std::string_view ROW_WORD = "ligne ";
inline constexpr std::string_view ROW_COLON = " : ";
inline constexpr char BAR = '|';
inline constexpr std::string_view ROW_GAP = "    ";
inline constexpr std::string_view ROW_UNIT = " allum.\n";

// The questions of a move, below the board: a line feed, the person's
// name, then the question; the count question repeats the row as typed.
inline constexpr std::string_view BEFORE_NAME = "\n";
inline constexpr std::string_view ROW_QUESTION =
    "\nTu veux retirer dans quelle ligne ?\n# ";
inline constexpr std::string_view COUNT_HEAD =
    "\nRetirer combien sur la ligne ";
inline constexpr std::string_view COUNT_TAIL = " ?\n# ";

// The announcement, on the cleared console: the winner, then the loser.
inline constexpr std::string_view WON_HEAD = "\n";
inline constexpr std::string_view WON = " a gagne\nPar consequent ";
inline constexpr std::string_view LOST = " a perdu\n\n";

// Home, clear the screen, clear the scrollback: written in its place
// among the bytes of standard output, in one piece (see write_some).
inline constexpr std::string_view CLEAR_SCREEN = "\x1b[H\x1b[2J\x1b[3J";

// In a console window of the program's own, which closes as the program
// ends: its last words, on every way out, before it lets the window go.
inline constexpr std::string_view PRESS_ENTER =
    "(Appuyez sur Entree pour fermer)\n";

// What ends the input at a prompt puts the shell's prompt on a line of
// its own.
inline constexpr std::string_view INPUT_ENDED = "\n";

// A failed allocation, on standard output.
inline constexpr std::string_view NO_MEMORY = "can't perform malloc, exiting\n";

// A failed read or write, on standard error: "matches: what: reason".
inline constexpr std::string_view FAILURE_HEAD = "matches: ";
inline constexpr std::string_view WRITE_ERROR = "write error";
inline constexpr std::string_view READ_ERROR = "read error";
inline constexpr std::string_view FAILURE_SEPARATOR = ": ";
inline constexpr std::string_view FAILURE_END = "\n";
