#pragma once
// A small card table and a duel laid out by hand for the turn-flow tests.
#include <string>
#include <vector>

#include "support/board_fixture.h"

namespace vantor::testing {

class TurnFlowTest : public BoardTest {
protected:
    using BoardTest::Cards;

    TurnFlowTest() {
        g.settings.CardPicPath = folder.Path() + "/CARD_PIC/";
        for (int n = 1; n <= 60; ++n) DefineCard(n, "Card " + std::to_string(n));
        g.profile.DuelistLevel = 1;
        g.world.CurrentOpponent = 5;
        g.world.CurrentArea = 1;
        // Every Yes/No question nobody scripted is a failure with its text.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return std::nullopt; });
    }

    // A card of the duel's decks: 1000 attack, common, of the given class and effect.
    CardRecord& DefineCard(int number, const std::string& name, int cardClass = kClassMonster,
                           int effectCode = 0) {
        CardRecord& r = Define(number, name, cardClass, 0, effectCode);
        r.Attack = 1000;
        r.Rarity = 1;
        return r;
    }

    static std::vector<int> Cards(int first, int count) {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(first + i);
        return v;
    }
};

}  // namespace vantor::testing
