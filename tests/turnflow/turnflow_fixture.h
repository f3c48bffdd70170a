/*
 * Gives turn-flow tests a duel they can lay out directly, without playing up to it. The
 * constructor fills the card table and the world state, then the helpers write piles and zones
 * straight into the game state that the tested functions read. A card's record has to be defined
 * before the card is put in a zone, since the slot copies its effect code at that moment.
 */
#pragma once
// A small card table and a duel laid out by hand for the turn-flow tests.
#include <algorithm>
#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "state/game.h"
#include "support/game_test.h"

namespace vantor::testing {

class TurnFlowTest : public GameTest {
protected:
    DuelState& d = g.duel;

    TurnFlowTest() {
        g.settings.CardPicPath = folder.Path() + "/CARD_PIC/";
        for (int n = 1; n <= 60; ++n) Define(n, "Card " + std::to_string(n));
        g.profile.DuelistLevel = 1;
        g.world.CurrentOpponent = 5;
        g.world.CurrentArea = 1;
        // Every Yes/No question nobody scripted is a failure with its text.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return std::nullopt; });
    }

    // Replaces the whole record, so parameters set earlier on the same number are lost; a test
    // sets further fields through the returned reference.
    CardRecord& Define(int number, const std::string& name, int cardClass = kClassMonster,
                       int effectCode = 0) {
        CardRecord r;
        r.Name = name;
        r.Class = cardClass;
        r.EffectCode = effectCode;
        r.Attack = 1000;
        r.Rarity = 1;
        g.cards[number] = r;
        return g.cards[number];
    }

    void SetPile(const PileRef& pile, const std::vector<int>& cards) {
        // Positions run from 1 to the capacity; all are zeroed so that no card of a longer earlier
        // pile remains behind the new ones.
        for (int i = 1; i <= pile.Capacity(); ++i) pile[i] = 0;
        pile.Count() = 0;
        for (int c : cards) pile.Append(c);
    }

    static std::vector<int> Cards(int first, int count) {
        // Consecutive numbers: Cards(5, 3) gives 5, 6, 7.
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(first + i);
        return v;
    }

    MagicTrapSlot& PutMagicTrap(int side, int slot, int card, int faceDown = 0) {
        MagicTrapSlot& z = MagicTrapAt(side, slot);
        z = MagicTrapSlot{};
        z.CardNumber = card;
        z.EffectCode = g.cards[card].EffectCode;
        z.Param1 = g.cards[card].Param1;
        z.FaceDown = faceDown;
        z.OwnedByController = 1;
        return z;
    }

    // The slot is reset first and takes no attack from the record, so a test that needs attack
    // values sets them on the returned slot.
    MonsterSlot& PutMonster(int side, int slot, int card) {
        MonsterSlot& m = MonsterAt(side, slot);
        m = MonsterSlot{};
        m.CardNumber = card;
        m.EffectCode = g.cards[card].EffectCode;
        m.OwnedByController = 1;
        return m;
    }

    int CountBoxes(const std::string& text) const {
        return static_cast<int>(std::count_if(ui.Boxes.begin(), ui.Boxes.end(),
                                              [&](const auto& b) { return b.Text == text; }));
    }
    // Position of the first box with the text at or after `from`; -1 when none.
    int BoxIndex(const std::string& text, int from = 0) const {
        for (int i = from; i < static_cast<int>(ui.Boxes.size()); ++i)
            if (ui.Boxes[static_cast<size_t>(i)].Text == text) return i;
        return -1;
    }
};

}  // namespace vantor::testing
