#include "state/game.h"

#include <stdexcept>
#include <string>

namespace vantor {

namespace {
Game* g_game = nullptr;
}

Game& game() {
    if (!g_game) throw std::logic_error("no game is in force");
    return *g_game;
}

void SetGame(Game* g) {
    g_game = g;
}

void FailSide(int side) {
    throw std::invalid_argument("side " + std::to_string(side) + " is neither 1 nor 2");
}

}  // namespace vantor
