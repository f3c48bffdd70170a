/*
 * Holds the pointer behind game(), the window slot counter and the throwing failure paths.
 */
#include "state/game.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace vantor {

namespace detail {
Game* g_game = nullptr;

void FailNoGame() {
    throw std::logic_error("no game is in force");
}

std::size_t NextFormSlot() {
    // Atomic, so concurrent first uses get different slots, from 0 up.
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

// Takes no ownership; after null, game() throws.
void SetGame(Game* g) {
    detail::g_game = g;
}

void FailSide(int side) {
    throw std::invalid_argument("side " + std::to_string(side) + " is neither 1 nor 2");
}

}  // namespace vantor
