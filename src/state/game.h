#pragma once
// The one game object: all state of a running game, one plain struct per owner. Procedures
// reach it through game(), the running duel through Duel(); each test builds a fresh one.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/random.h"
#include "state/card_table.h"
#include "state/collection_state.h"
#include "state/duel_state.h"
#include "state/effects_state.h"
#include "state/profile.h"
#include "state/screen_state.h"
#include "state/settings.h"
#include "state/sides.h"
#include "state/world_state.h"

namespace vantor {

struct Game {
    Settings settings;
    CardLibrary cards;
    DuelState duel;
    ScreenState screen;
    WorldState world;
    PlayerProfile profile;
    CollectionState collection;
    // The effects' pick results and scratch answers are the card play's cells, reset with it.
    EffectsState& effects = duel.Effects;
    platform::Random rng;

    // Windows are created on first use and live as long as the game. Game code names the board
    // thousands of times a duel, so each window class has a fixed slot, not a keyed lookup.
    template <class F>
    F& Form();

private:
    std::vector<std::unique_ptr<platform::Form>> forms_;
};

namespace detail {
extern Game* g_game;
[[noreturn]] void FailNoGame();
// The next free window slot, one per window class for the whole program.
std::size_t NextFormSlot();
}  // namespace detail

template <class F>
F& Game::Form() {
    static const std::size_t id = detail::NextFormSlot();
    if (id >= forms_.size()) forms_.resize(id + 1);
    auto& slot = forms_[id];
    if (!slot) slot = std::make_unique<F>();
    return static_cast<F&>(*slot);
}

// Called on every rules step, so the test stays inline and the throw out of line.
inline Game& game() {
    if (!detail::g_game) detail::FailNoGame();
    return *detail::g_game;
}
void SetGame(Game* g);

// The state of the running (or last) duel.
inline DuelState& Duel() {
    return game().duel;
}

// True from the moment a duel is decided (a result is set or the board is closed) until the
// next duel is set up. No road of the duel asks it: the close ends the road that decided the
// duel by itself (EndDecidingRoad). The close asks it so that a duel is never ended twice.
inline bool DuelIsOver() {
    return Duel().DuelOver != 0 || Duel().DuelResult != kDuelRunning;
}

// The window of the given class, as game code names it: FormOf<TitleForm>().Show().
template <class F>
F& FormOf() {
    return game().Form<F>();
}

// The card table's record of a card number.
inline const CardRecord& Card(int number) {
    return game().cards[number];
}

// The record of a card number read from data; a number outside the table reads as the empty
// card 0, never past the table.
inline const CardRecord& CardOrEmpty(long long number) {
    return Card(number >= 0 && number <= kCardCount ? static_cast<int>(number) : 0);
}

}  // namespace vantor
