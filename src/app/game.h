#pragma once
// The one game object: all state of a running game, one plain struct per owner. Procedures
// reach it through game(); each test builds a fresh one.
#include <map>
#include <memory>
#include <typeindex>

#include "app/settings.h"
#include "board/duel_state.h"
#include "board/screen/screen_state.h"
#include "cards/card_library.h"
#include "collection/profile.h"
#include "effects/effects_state.h"
#include "platform/form.h"
#include "platform/random.h"
#include "world/world_state.h"

namespace vantor {

struct Game {
    Settings settings;
    CardLibrary cards;
    DuelState duel;
    ScreenState screen;
    WorldState world;
    PlayerProfile profile;
    EffectsState effects;
    platform::Random rng;

    // Windows are created on first use and live as long as the game.
    template <class F>
    F& Form() {
        auto& slot = forms_[std::type_index(typeid(F))];
        if (!slot) slot = std::make_unique<F>();
        return static_cast<F&>(*slot);
    }

private:
    std::map<std::type_index, std::unique_ptr<platform::Form>> forms_;
};

Game& game();
void SetGame(Game* g);

// The window of the given class, as game code names it: FormOf<TitleForm>().Show().
template <class F>
F& FormOf() {
    return game().Form<F>();
}

// Shorthands for the card table.
inline const CardRecord& Card(int number) {
    return game().cards[number];
}

}  // namespace vantor
