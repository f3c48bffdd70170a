/*
 * Gives rules tests a duel with 8000 Life Points a side and short helpers to set up a position
 * without playing up to it. A test first writes cards into the game's card table, then puts them
 * into monster or Magic/Trap slots or lists them in piles by number. The slot helpers copy the
 * card's values at that moment, so a card must be defined before it is placed. After the rule
 * under test has run, the slots, the piles and the recorded message boxes show what it did.
 */
#pragma once
// A small duel board for the rules tests: cards are defined on the spot in the card table and
// placed straight into zones and piles.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "support/game_test.h"

namespace vantor::testing {

class BoardTest : public GameTest {
protected:
    BoardTest() {
        Duel().PlayerLP = 8000;
        Duel().OppLP = 8000;
    }
    DuelState& duel() { return Duel(); }

    // With nothing set this describes a level 4 monster with no effect and 0 attack and defense,
    // so a test names only the fields its rule depends on.
    struct Def {
        int cls = kClassMonster;
        int effect = 0;
        int atk = 0;
        int def = 0;
        int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
        std::string name{};
        std::string text1{};
        int subType = 0;
        int mainType = 0;
        int level = 4;
        int subKind = 0;
    };
    // Overwrites the listed fields of the record in place and leaves its other fields as they
    // were. Returns the number, so a call can stand directly where a card number is wanted.
    int Define(int number, const Def& d) {
        CardRecord& r = game().cards[number];
        // An unnamed card still gets a distinct name: number 12 becomes "Card 12".
        r.Name = d.name.empty() ? "Card " + std::to_string(number) : d.name;
        r.Class = d.cls;
        r.EffectCode = d.effect;
        r.Attack = d.atk;
        r.Defense = d.def;
        r.Param1 = d.p1;
        r.Param2 = d.p2;
        r.Param3 = d.p3;
        r.Param4 = d.p4;
        r.TextParam1 = d.text1;
        r.SubType = d.subType;
        r.MainType = d.mainType;
        r.Level = d.level;
        r.SubKind = d.subKind;
        return number;
    }
    MonsterSlot& PutMonster(int side, int slot, int card, int position = 0, int faceDown = 0) {
        MonsterSlot& m = MonsterAt(side, slot);
        // Starts from a blank slot, so that nothing of an earlier occupant, such as a changed
        // attack value, survives into the new one.
        m = MonsterSlot{};
        const CardRecord& r = game().cards[card];
        m.CardNumber = card;
        m.Class = r.Class;
        m.OwnedByController = 1;
        m.Position = position;
        m.FaceDown = faceDown;
        m.Level = r.Level;
        m.MainType = r.MainType;
        m.SubType = r.SubType;
        m.BaseAttack = r.Attack;
        m.BaseDefense = r.Defense;
        m.EffectCode = r.EffectCode;
        m.Param1 = r.Param1;
        m.Param2 = r.Param2;
        m.Param3 = r.Param3;
        m.Param4 = r.Param4;
        m.TextParam1 = r.TextParam1;
        // The card counts as having been in play for a turn already, not as freshly placed. A test
        // that needs another value sets it through the returned reference.
        m.TurnsInPlay = 1;
        return m;
    }
    // Works like PutMonster for the other row. target is stored as given, with 0 as the default.
    MagicTrapSlot& PutMagicTrap(int side, int slot, int card, int faceDown, int target = 0) {
        MagicTrapSlot& mt = MagicTrapAt(side, slot);
        mt = MagicTrapSlot{};
        const CardRecord& r = game().cards[card];
        mt.CardNumber = card;
        mt.FaceDown = faceDown;
        mt.Target = target;
        mt.TurnsInPlay = 1;
        mt.OwnedByController = 1;
        mt.EffectCode = r.EffectCode;
        mt.Param1 = r.Param1;
        mt.Param2 = r.Param2;
        mt.Param3 = r.Param3;
        mt.Param4 = r.Param4;
        mt.TextParam1 = r.TextParam1;
        return mt;
    }
    // Piles count from 1 and the last card listed is the top. Filling with {7, 9} sets Count to 0,
    // then writes 7 at index 1 and 9 at index 2, leaving Count at 2. Entries beyond the new count
    // are not erased.
    static void Fill(PileRef pile, std::initializer_list<int> cards) {
        pile.Count() = 0;
        for (int c : cards) pile[++pile.Count()] = c;
    }
    void SetHand(int side, std::initializer_list<int> cards) { Fill(HandPile(side), cards); }
    void SetDeck(int side, std::initializer_list<int> cards) { Fill(DeckPile(side), cards); }
    void SetCemetery(int side, std::initializer_list<int> cards) {
        Fill(CemeteryPile(side), cards);
    }
    void SetRemoved(int side, std::initializer_list<int> cards) { Fill(RemovedPile(side), cards); }
    // The card at index Count, or 0 for an empty pile, whose index 0 is never read.
    int Top(PileRef pile) { return pile.Count() > 0 ? pile[pile.Count()] : 0; }

    // The text and title of every box shown since the last call.
    std::vector<std::string> TakeBoxes() {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes) out.push_back(b.Text + " | " + b.Title);
        ui.Boxes.clear();
        return out;
    }
};

}  // namespace vantor::testing
