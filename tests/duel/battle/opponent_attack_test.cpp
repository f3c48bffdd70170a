// The computer's attack from its declaration to its result, told from the player's seat: the
// damage step by the defender's position and the battle state the road leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"

namespace vantor {
namespace {

// Pits a 1500-ATK computer monster in zone 1 against arranged defenders and checks the messages,
// Life Points, zones and battle flags once OpponentMonsterAttack has returned. Attacker sets up
// the duel anew and opens the computer's Battle Phase, so it has to run before a defender, a trap
// or a change of phase is put in place. Questions and windows come up inside the attack call,
// which is why answers and window handlers are registered ahead of it. Expected Life Points are
// counted down from 8000 on both sides.
class OpponentAttackTest : public testing::FieldTest {
public:
    // The computer's Battle Phase with a 1500-ATK attacker in its zone 1.
    void Attacker() {
        // Fresh comes first because the turn, the phase and the monster set below have to outlast
        // it; in the loops it also clears away the cards and losses of the round before.
        Fresh(0);
        d.TurnSide = 2;
        d.OppPhase = Phase::Battle;
        MonsterSlot& m = PutNewMonster(2, 1, 900, 0);
        // Base and current ATK are set together, so the 1500 holds whichever of the two the battle
        // reads.
        m.BaseAttack = m.CurrentAttack = 1500;
    }
    MonsterSlot& Defender(int slot, int attack, int defence, int position, int faceDown = 0,
                          int code = 0) {
        // The slot is returned by reference, so a test can go on adjusting the placed monster.
        // Position 0 is attack and 1 is defence; the battle weighs ATK in the first and DEF in the
        // second, and the other value is often left at 0.
        MonsterSlot& m = PutNewMonster(1, slot, 901, code, {}, faceDown);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = defence;
        m.Position = position;
        return m;
    }
};

constexpr const char* kOnMonster = "Your opponent's Card 900 attacks your Card 901! | Attack";

// Against attack position the losing side pays the difference: 1500 - 1000 = 500 leaves the player
// 7500, and 1800 - 1500 = 300 leaves the computer 7700. Against defence position a DEF of 2000
// costs the computer 2000 - 1500 = 500, while a beaten defender costs the player nothing unless
// the attacker pierces.
TEST_F(OpponentAttackTest, TheDamageStepByTheDefendersPosition) {
    const struct {
        const char* name;
        std::function<void(OpponentAttackTest&)> arrange;
        int target, direct;
        Lines boxes;
        int playerLP, oppLP;
        bool attackerStays, defenderStays;
    } cases[] = {
        {"a target zone against an empty field is a direct attack",
         [](OpponentAttackTest&) {},
         3,
         0,
         {"Your opponent's Card 900 attacks! | Attack",
          "Card 900 attacks you directly for 1500 damage! | Attack"},
         6500,
         8000,
         true,
         false},
        {"the attacker wins at attack position",
         [](OpponentAttackTest& t) { t.Defender(3, 1000, 2000, 0); },
         3,
         0,
         {kOnMonster, "Your Monster is destroyed! | Battle Result"},
         7500,
         8000,
         true,
         false},
        {"equal ATK destroys both",
         [](OpponentAttackTest& t) { t.Defender(3, 1500, 0, 0); },
         3,
         0,
         {kOnMonster, "Both monsters are destroyed!  No Life Points are lost! | Battle"},
         8000,
         8000,
         false,
         false},
        {"the defender wins at attack position",
         [](OpponentAttackTest& t) { t.Defender(3, 1800, 0, 0); },
         3,
         0,
         {kOnMonster, "Your opponent's Monster is destroyed! | Battle"},
         8000,
         7700,
         false,
         true},
        {"DEF equal to ATK defends without damage",
         [](OpponentAttackTest& t) { t.Defender(3, 0, 1500, 1); },
         3,
         0,
         {kOnMonster, "Your monster defends!  Nothing happens! | Battle"},
         8000,
         8000,
         true,
         true},
        {"DEF above ATK damages the attacker's side",
         [](OpponentAttackTest& t) { t.Defender(3, 0, 2000, 1); },
         3,
         0,
         {kOnMonster, "Your Monster defends! | Battle"},
         8000,
         7500,
         true,
         true},
        {"no damage through defence without piercing",
         [](OpponentAttackTest& t) { t.Defender(3, 0, 1000, 1); },
         3,
         0,
         {kOnMonster, "Your Monster is destroyed! | Battle"},
         8000,
         8000,
         true,
         false},
        {"piercing damage through defence",
         [](OpponentAttackTest& t) {
             // The arrange step runs after Attacker, so the attacker already stands in its zone
             // and can be given Piercing here. With it 1500 - 1000 = 500 comes through and leaves
             // 7500; the case before has the same monsters and stays at 8000.
             MonsterAt(2, 1).Piercing = 1;
             t.Defender(3, 0, 1000, 1);
         },
         3,
         0,
         {kOnMonster, "Your Monster is destroyed! | Battle"},
         7500,
         8000,
         true,
         false},
        {"a face-down defender is turned up unannounced",
         [](OpponentAttackTest& t) { t.Defender(3, 0, 2000, 1, 1); },
         3,
         0,
         {kOnMonster, "Your Monster defends! | Battle"},
         8000,
         7500,
         true,
         true},
        {"the direct flag passes the defender by",
         [](OpponentAttackTest& t) { t.Defender(3, 0, 2000, 1); },
         3,
         1,
         {"Your opponent's Card 900 attacks! | Attack",
          "Card 900 attacks you directly for 1500 damage! | Attack"},
         6500,
         8000,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacker();
        c.arrange(*this);
        OpponentMonsterAttack(1, c.target, c.direct);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PlayerLP, c.playerLP);
        EXPECT_EQ(d.OppLP, c.oppLP);
        // A CardNumber of 0 marks an empty zone. In the first case the defender's zone was empty
        // from the start, so its false means that nothing appeared there.
        EXPECT_EQ(MonsterAt(2, 1).CardNumber != 0, c.attackerStays);
        EXPECT_EQ(MonsterAt(1, 3).CardNumber != 0, c.defenderStays);
        // The face-down case depends on this check: DEF 2000 holds against 1500, so the card is
        // still in its zone and can be seen to have been turned up.
        if (c.defenderStays) {
            EXPECT_EQ(MonsterAt(1, 3).FaceDown, 0);
        }
        // Both flags have to be back at 0 however the fight ended, whether a monster fell, both
        // did or none.
        EXPECT_EQ(d.AttackResolving, 0);
        EXPECT_EQ(d.Battle.AttackNotCounted, 0);
    }
}

// The battle cells are kept by side, not by role: the player's zone and card stay in the
// player's cells while the computer attacks.
TEST_F(OpponentAttackTest, TheBattleCellsAreKeptBySide) {
    Attacker();
    // Zone 4 against zone 1 and card 901 against 900 differ on purpose, so that cells filled by
    // role instead of by side would fail the checks below.
    Defender(4, 0, 2000, 1);
    OpponentMonsterAttack(1, 4, 0);
    EXPECT_EQ(d.Battle.PlayerFighter.slot, 4);
    EXPECT_EQ(d.Battle.OppFighter.slot, 1);
    EXPECT_EQ(d.Battle.PlayerFighter.card, 901);
    EXPECT_EQ(d.Battle.OppFighter.card, 900);
    EXPECT_EQ(d.Battle.DirectAttack, 0);
    // The attacked monster carries AttackedThisTurn here, and the attacker notes the zone it went
    // for under index 4 of AttackedTarget.
    EXPECT_EQ(MonsterAt(1, 4).AttackedThisTurn, 1);
    EXPECT_EQ(MonsterAt(2, 1).AttackedTarget[4], 1);
}

// The player's counter-attack card makes the attack direct; the attacked monster's answer
// comes at the end, outside the player's Battle Phase, where it reaches no damage step.
TEST_F(OpponentAttackTest, TheCounterAttackCardTurnsTheAttackDirect) {
    for (int answer : {platform::vbYes, platform::vbNo}) {
        SCOPED_TRACE(answer);
        Attacker();
        Defender(3, 1000, 0, 0);
        PutNewMagicTrap(1, 2, 990, 1003_fx, {}, kClassTrap, 8, 1);
        ui.QueueAnswer(answer);
        OpponentMonsterAttack(1, 3, 0);
        const bool yes = answer == platform::vbYes;
        const Lines asked{
            "Your opponent is about to attack your [Card 901]. Would you like to activate this "
            "card? | Confirmation"};
        Lines boxes = asked;
        // Yes uses up the trap and spares the weaker monster, at the price of the full ATK: 8000 -
        // 1500 = 6500. No keeps the trap and lets the battle run, 1500 against 1000, which costs
        // the monster and 500 Life Points.
        if (yes) {
            boxes.push_back("Your opponent's Card 900 attacks! | Attack");
            boxes.push_back("Card 900 attacks you directly for 1500 damage! | Attack");
        } else {
            boxes.push_back(kOnMonster);
            boxes.push_back("Your Monster is destroyed! | Battle Result");
        }
        EXPECT_EQ(TakeBoxes(), boxes);
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, yes ? 0 : 990);
        EXPECT_EQ(d.PlayerLP, yes ? 6500 : 7500);
        EXPECT_EQ(MonsterAt(1, 3).CardNumber, yes ? 901 : 0);
        EXPECT_EQ(d.OppLP, 8000);
    }
}

// The computer's attack destroys the player's monster that calls a monster of its types from
// the deck. The deck window cannot be closed while a card can pass; every other card is refused
// and the window stays, until the player pages to the one card that fits, deep in the deck.
TEST_F(OpponentAttackTest, TheDeckWindowOfADestroyedMonsterIsFinishedByPagingToTheCardThatFits) {
    Attacker();
    // The three values of the effect are what the deck cards are measured by: ATK up to 1500,
    // Main-Type 1 and Sub-Type 4. Card 950 meets them, 951 is too strong at 1600, 952 has Sub-Type
    // 5, and 953 is no monster at all.
    const int caller = Define(902, {.effect = 1145_fx, .atk = 1000, .p1 = 1500, .p2 = 1, .p3 = 4});
    PutMonster(1, 3, caller);
    const int fit = Define(950, {.atk = 1300, .name = "Fit", .subType = 4, .mainType = 1});
    const int tooStrong = Define(951, {.atk = 1600, .subType = 4, .mainType = 1});
    const int otherType = Define(952, {.atk = 1300, .subType = 5, .mainType = 1});
    const int magic = Define(953, {.cls = kClassMagic, .level = 0});
    std::vector<int> deck;
    for (int i = 0; i < 30; ++i)
        deck.push_back(i % 3 == 0 ? tooStrong : i % 3 == 1 ? otherType : magic);
    deck.insert(deck.begin() + 26, fit);  // position 27 of 31
    SetDeck(1, deck);
    int tried = 0;
    bool closeEverEnabled = false;
    bool leftEarly = false;
    ui.OnModal("ShowDeckForm", [&](platform::Form& f) {
        auto& window = static_cast<ShowDeckForm&>(f);
        // The limit of 40 lies above the 31 cards of the deck, so it does not cut a proper search
        // short but still ends the loop if the window accepts nothing.
        while (f.Visible() && tried < 40) {
            closeEverEnabled = closeEverEnabled || window.Command3D1.Enabled;
            ++tried;
            // The caption is read before the click, because the click may close the window.
            // CloseButton is the control that tries to take the card on show; leaving without a
            // choice hangs on Command3D1.
            const bool fits = window.NamePanel.Caption == "Fit";
            ui.Click(window.CloseButton);
            if (!fits && !f.Visible()) leftEarly = true;
            if (f.Visible()) ui.Click(window.Command3D3);
        }
        // A window still open after 40 tries is unloaded, so that the attack call can return and
        // the checks can report the failure.
        if (f.Visible()) f.Unload();
    });
    OpponentMonsterAttack(1, 3, 0);
    EXPECT_FALSE(closeEverEnabled);
    EXPECT_FALSE(leftEarly);
    // Cards 1 to 26 are refused with a box and the 27th is taken, hence 27 tries and 26 refusals.
    EXPECT_EQ(tried, 27);
    EXPECT_EQ(CountBoxes("You can't choose that card."), 26);
    EXPECT_BOX("Your card's effect is activated!", "Triggered Effect");
    const int at = SlotOf(1, fit);
    ASSERT_GT(at, 0);
    EXPECT_EQ(MonsterAt(1, at).Position, 0);
    EXPECT_EQ(MonsterAt(1, at).FaceDown, 0);
    // Both lists are sorted, so the comparison asks which cards are left and how many copies of
    // each, and does not depend on the order of the deck after the search.
    std::vector<int> left = Cards(DeckPile(1));
    std::sort(left.begin(), left.end());
    std::vector<int> expected(deck.begin(), deck.end());
    expected.erase(std::find(expected.begin(), expected.end(), fit));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(CemeteryPile(1)[1], caller);
}

TEST_F(OpponentAttackTest, OutsideItsBattlePhaseNothingIsFought) {
    Attacker();
    d.OppPhase = Phase::Main1;
    // With 0 ATK in attack position this monster would cost the player 1500 Life Points if the
    // attack went through, so the untouched 8000 is a real sign that nothing was fought.
    Defender(3, 0, 0, 0);
    OpponentMonsterAttack(1, 3, 0);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(d.Battle.AttackInProgress, 0);
    EXPECT_EQ(d.PlayerLP, 8000);
    EXPECT_EQ(d.AttackResolving, 0);
}

}  // namespace
}  // namespace vantor
