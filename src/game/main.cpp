/*
 * Hands the command line to play_game, which runs the whole game.
 */
#include "game/game.hpp"

int main(int argc, char **argv) {
    play_game(argc, argv);
}
