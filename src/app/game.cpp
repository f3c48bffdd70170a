/*
 * Holds a non-owning pointer to the current game; game() throws without one.
 */
#include "app/game.h"

#include <stdexcept>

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

}  // namespace vantor
