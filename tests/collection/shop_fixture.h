#pragma once
// A game for the shop tests: every card a named normal Magic card worth nothing, a few made
// worth something, and helpers to enter a shop and to read the boxes shown.
#include <string>
#include <utility>
#include <vector>

#include "collection/shop_counters.h"
#include "state/game.h"
#include "support/case_table.h"
#include "support/game_test.h"

namespace vantor::testing {

class ShopTest : public GameTest {
protected:
    ShopTest() {
        for (int c = 1; c <= kCardCount; ++c) {
            g.cards[c].Name = "Card " + std::to_string(c);
            g.cards[c].Class = kClassMagic;
            g.cards[c].Rarity = 1;
        }
        g.profile.DuelistLevel = 1;
    }
    ShopState& Shop() { return g.collection.shop; }
    // A card of value `value` (up to 24, or a multiple of 50): its single price is three times
    // that. A monster without level or attack is worth its Defense in hundreds; the Magic code
    // 698 is worth 50 times its first parameter.
    void Worth(int card, int value) {
        CardRecord& r = g.cards[card];
        const std::string name = r.Name;
        r = CardRecord{};
        r.Name = name;
        r.Rarity = 1;
        if (value <= 24) {
            r.Class = kClassMonster;
            r.Defense = 100 * value;
        } else {
            ASSERT_EQ(value % 50, 0);
            r.Class = kClassMagic;
            r.EffectCode = 698;
            r.Param1 = value / 50;
        }
    }
    ShopForm& EnterShop(int shop) {
        g.world.ShopNo = shop;
        auto& f = FormOf<ShopForm>();
        f.Show();
        return f;
    }
    Boxes Shown() const {
        Boxes shown;
        for (const auto& b : ui.Boxes) shown.emplace_back(b.Text, b.Title);
        return shown;
    }
};

}  // namespace vantor::testing
