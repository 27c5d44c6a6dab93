#include "game/game.hpp"

int main(int argc, char **argv) {
    return play_game(argc, argv);
}
