/*
 * Writes cards, piles and zones straight into the game state, so a test starts from an exact
 * position without playing up to it. A card must be defined before it is placed, because the zone
 * helpers copy its effect code, and a monster's types, from the table at that moment. Cards reads
 * a pile back for comparison.
 */
#pragma once
// A small hand-built card table and helpers to lay out a board for the board tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "state/game.h"
#include "support/duel_invariants.h"
#include "support/game_test.h"

namespace vantor::testing {

class BoardTest : public GameTest {
protected:
    DuelState& d = g.duel;

    // Writes a card record; the rest keeps the defaults of a fresh record.
    CardRecord& Define(int number, const std::string& name, int cardClass = kClassMonster,
                       int subKind = 0, int effectCode = 0) {
        // Starts from a fresh record, so defining a number again also drops fields a test had set
        // on it.
        CardRecord r;
        r.Name = name;
        r.Class = cardClass;
        r.SubKind = subKind;
        r.EffectCode = effectCode;
        g.cards[number] = r;
        return g.cards[number];
    }

    void SetPile(const PileRef& pile, std::initializer_list<int> cards) {
        // Positions count from 1. The whole capacity is cleared, not just the used part, so no old
        // card remains beyond the new count.
        for (int i = 1; i <= pile.Capacity(); ++i) pile[i] = 0;
        pile.Count() = 0;
        for (int c : cards) pile.Append(c);
    }

    MonsterSlot& PutMonster(int side, int slot, int card, int faceDown = 0, int owned = 1) {
        MonsterSlot& m = MonsterAt(side, slot);
        // Clears whatever the previous monster left in the zone before the new values go in.
        m = MonsterSlot{};
        m.CardNumber = card;
        m.EffectCode = g.cards[card].EffectCode;
        m.Param1 = g.cards[card].Param1;
        m.MainType = g.cards[card].MainType;
        m.SubType = g.cards[card].SubType;
        m.FaceDown = faceDown;
        m.OwnedByController = owned;
        return m;
    }

    MagicTrapSlot& PutMagicTrap(int side, int slot, int card, int faceDown = 0, int owned = 1,
                                int target = 0) {
        MagicTrapSlot& z = MagicTrapAt(side, slot);
        z = MagicTrapSlot{};
        z.CardNumber = card;
        z.EffectCode = g.cards[card].EffectCode;
        z.FaceDown = faceDown;
        z.OwnedByController = owned;
        z.Target = target;
        z.TurnsInPlay = 1;
        return z;
    }

    std::vector<int> Cards(const PileRef& pile) {
        std::vector<int> v;
        for (int i = 1; i <= pile.Count(); ++i) v.push_back(pile[i]);
        return v;
    }
};

}  // namespace vantor::testing
