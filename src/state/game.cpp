#include "state/game.h"

#include <stdexcept>
#include <string>

namespace vantor {

namespace detail {
Game* g_game = nullptr;

void FailNoGame() {
    throw std::logic_error("no game is in force");
}
}  // namespace detail

void SetGame(Game* g) {
    detail::g_game = g;
}

void FailSide(int side) {
    throw std::invalid_argument("side " + std::to_string(side) + " is neither 1 nor 2");
}

}  // namespace vantor
