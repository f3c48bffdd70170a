// Change Mode: every lock that refuses it, silently or with its message, and the changes it
// makes in the Main Phases.
#include <functional>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn_effects/turn_fixture.h"
#include "support/window_copy.h"

namespace vantor::testing {
namespace {

// Runs ChangePlayerMonsterMode on a monster of the player's and checks whether the slot turned,
// what was armed and what was said. Two tables face each other: in the first a lock must leave the
// slot untouched, in the second a similar board must let the change through. The remaining tests
// cover the phases and the limits within a turn, the effects a change arms, and a monster replaced
// by a copy during the change. A Main Phase has to be set before the call, because other phases
// refuse it.
class PositionChangeTest : public TurnFixture {};

TEST_F(PositionChangeTest, EveryLockRefusesTheChange) {
    struct Case {
        const char* name;
        std::function<void(TurnFixture&, MonsterSlot&)> arrange;
        bool withMessage;  // "You don't have the required card on the Field." ("Can't")
    };
    const std::vector<Case> cases = {
        {"151 on the player's side",
         [](TurnFixture& t, MonsterSlot&) {
             // This 151 is on the player's own side and the next case's is on the opponent's: the
             // lock holds from either.
             t.PutNewMagicTrap(1, 2, 701, 151_fx, {}, kClassMagic, 6);
         },
         false},
        {"151 on the opponent's monster",
         [](TurnFixture& t, MonsterSlot&) { t.PutNewMonster(2, 4, 702, 151_fx); }, false},
        {"587 of the opponent's",
         [](TurnFixture& t, MonsterSlot&) { t.PutNewMagicTrap(2, 1, 703, 587_fx); }, false},
        {"976 of the opponent's",
         [](TurnFixture& t, MonsterSlot&) { t.PutNewMagicTrap(2, 5, 704, 976_fx); }, false},
        {"placed this turn", [](TurnFixture&, MonsterSlot& m) { m.PlacedNormally = 1; }, false},
        {"420 counting down",
         [](TurnFixture&, MonsterSlot& m) {
             m.EffectCode = 420_fx;
             // A count still above zero locks the monster. The 181 case in the next table leaves
             // its count unset and may turn.
             m.Param1 = 2;
         },
         false},
        {"a face-down guardian without its Magic card",
         [](TurnFixture& t, MonsterSlot& m) {
             t.g.cards[700].EffectCode = 578_fx;
             // The needed Magic card, 705, is named in the card table rather than on the slot, and
             // no such card is put on the board.
             t.g.cards[700].Param1 = 705;
             m.EffectCode = 578_fx;
             m.FaceDown = 1;
             m.Position = 1;
         },
         false},
        {"bound by a Set 178 of the opponent's",
         [](TurnFixture& t, MonsterSlot&) {
             // Target 7 is the player's zone 1 seen from the opponent's side, 1 plus 6. The 1
             // before it lays the card face-down, so this binding works while Set.
             t.PutNewMagicTrap(2, 3, 706, 178_fx, {}, kClassTrap, 8, 1, 7);
         },
         false},
        {"bound by 439",
         [](TurnFixture& t, MonsterSlot&) {
             t.PutNewMagicTrap(2, 3, 707, 439_fx, {}, kClassTrap, 8, 0, 7);
         },
         false},
        {"602 without a monster of its keyword",
         [](TurnFixture& t, MonsterSlot& m) {
             t.g.cards[700].TextParam1 = "serpent";
             m.EffectCode = 602_fx;
         },
         true},
        {"920 face-down without its field card",
         [](TurnFixture& t, MonsterSlot& m) {
             m.EffectCode = 920_fx;
             m.Param1 = 708;
             // The need applies while the monster is face-down; the next table turns a face-up 920
             // with no field card put up.
             m.FaceDown = 1;
             m.Position = 1;
             t.Define(709, "Wrong Field", kClassMagic, 11);
             t.d.FieldCard.CardNo = 709;
         },
         true},
        {"1034 face-down without its card in the Cemetery",
         [](TurnFixture&, MonsterSlot& m) {
             m.EffectCode = 1034_fx;
             m.Param1 = 710;
             m.FaceDown = 1;
             m.Position = 1;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        MonsterSlot& m = PutNewMonster(1, 1, 700, 0);
        // A Main Phase is set so that a refusal comes from the lock and not from the phase.
        d.Phase = Phase::Main1;
        c.arrange(*this, m);
        // Copied by value after arrange and compared whole, so a change to a marker such as
        // PositionChanged fails the case too.
        const MonsterSlot before = MonsterAt(1, 1);
        ChangePlayerMonsterMode(1);
        EXPECT_EQ(MonsterAt(1, 1), before);
        if (c.withMessage) {
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, "You don't have the required card on the Field.");
            EXPECT_EQ(ui.Boxes[0].Title, "Can't");
        } else {
            EXPECT_TRUE(ui.Boxes.empty());
        }
    }
}

TEST_F(PositionChangeTest, LocksThatDoNotApply) {
    struct Case {
        const char* name;
        std::function<void(TurnFixture&, MonsterSlot&)> arrange;
    };
    const std::vector<Case> cases = {
        {"a 151 monster is free under its own lock",
         [](TurnFixture& t, MonsterSlot& m) {
             // The monster's own code is what frees it: the first table shows an opponent's 151
             // holding a monster without it.
             m.EffectCode = 151_fx;
             t.PutNewMonster(2, 1, 711, 151_fx);
         }},
        {"a face-down 587 does not lock",
         [](TurnFixture& t, MonsterSlot&) {
             t.PutNewMagicTrap(2, 1, 712, 587_fx, {}, kClassTrap, 8, 1);
         }},
        {"a binding card aimed at another zone",
         [](TurnFixture& t, MonsterSlot&) {
             // Target 8 is the player's zone 2, while the monster stands in zone 1.
             t.PutNewMagicTrap(2, 3, 713, 427_fx, {}, kClassTrap, 8, 0, 8);
         }},
        {"602 beside a monster of its keyword",
         [](TurnFixture& t, MonsterSlot& m) {
             t.g.cards[700].TextParam1 = "serpent";
             m.EffectCode = 602_fx;
             t.PutNewMonster(1, 4, 714, 0);
             t.g.cards[714].Name = "Sea Serpent";
         }},
        {"920 face-up needs nothing",
         [](TurnFixture&, MonsterSlot& m) {
             m.EffectCode = 920_fx;
             m.Param1 = 708;
         }},
        {"181 whose count is done", [](TurnFixture&, MonsterSlot& m) { m.EffectCode = 181_fx; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        MonsterSlot& m = PutNewMonster(1, 1, 700, 0);
        d.Phase = Phase::Main2;
        c.arrange(*this, m);
        ChangePlayerMonsterMode(1);
        EXPECT_EQ(MonsterAt(1, 1).Position, 1);
        EXPECT_EQ(MonsterAt(1, 1).PositionChanged, 1);
        EXPECT_TRUE(ui.Boxes.empty());
    }
}

TEST_F(PositionChangeTest, OnlyInTheMainPhasesAndOncePerTurn) {
    // None of these is a Main Phase, and nothing else on the board holds the monster back.
    for (int phase : {1, 2, 4, 6}) {
        ClearBoard();
        PutNewMonster(1, 2, 720, 0);
        d.Phase = phase;
        ChangePlayerMonsterMode(2);
        EXPECT_EQ(MonsterAt(1, 2).Position, 0) << phase;
    }
    ClearBoard();
    PutNewMonster(1, 2, 720, 0).AttackedThisTurn = 1;
    d.Phase = Phase::Main2;
    ChangePlayerMonsterMode(2);
    EXPECT_EQ(MonsterAt(1, 2).Position, 0);
    // Placed last turn: one change now, none after it; the end of the turn frees it again.
    ClearBoard();
    MonsterSlot& m = PutNewMonster(1, 2, 720, 0);
    m.PlacedNormally = 1;
    d.Phase = Phase::Main1;
    ChangePlayerMonsterMode(2);
    EXPECT_EQ(MonsterAt(1, 2).Position, 0);
    // Ending the turn lifts the placement mark. The phase is not set again, so the next call
    // relies on a Main Phase still being in force.
    EndTurn(1);
    ChangePlayerMonsterMode(2);
    EXPECT_EQ(MonsterAt(1, 2).Position, 1);
    // A second change would bring Position back to 0, so the 1 that remains shows it was refused.
    ChangePlayerMonsterMode(2);
    EXPECT_EQ(MonsterAt(1, 2).Position, 1);
}

TEST_F(PositionChangeTest, FlipArmsAndTargets) {
    // A face-down monster turns face-up in attack position; 87 then arms its target choice.
    PutNewMonster(1, 1, 730, 87_fx, {}, 1).Position = 1;
    d.Phase = Phase::Main1;
    ChangePlayerMonsterMode(1);
    EXPECT_EQ(MonsterAt(1, 1).FaceDown, 0);
    EXPECT_EQ(MonsterAt(1, 1).Position, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 87_fx);
    EXPECT_BOX("Choose a monster to return to a player's hand.", "Effect");

    // 86 arms only on the way into defence.
    ClearBoard();
    PutNewMonster(1, 2, 731, 86_fx).Position = 1;
    d.Phase = Phase::Main1;
    ChangePlayerMonsterMode(2);
    EXPECT_EQ(MonsterAt(1, 2).Position, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_TRUE(ui.Boxes.empty());
}

// The answers of the Reverse Summon, and those of the summon's own effects after it, may destroy
// the monster turned up and bring a copy of the same card into its zone: the copy did not turn
// up, so nothing of the turned monster's runs for it.
TEST_F(PositionChangeTest, AMonsterReplacedInTheReverseWindowRunsNothing) {
    const struct {
        int code;
        int p1;
        int window;  // 1 the Reverse Summon's answers, 2 those of its summon effects
        int armed;   // what the turned monster would arm
    } cases[] = {
        {87_fx, 0, 1, 87_fx},  // the return of a monster to a hand
        {87_fx, 0, 2, 87_fx},
        {350_fx, 200, 1, 0},  // the Reverse effect that grows the monster itself
        {350_fx, 200, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " at window " << c.window);
        ClearBoard();
        PutNewMonster(kPlayer, 1, 730, c.code, {.p1 = c.p1}, 1).Position = 1;
        d.Phase = Phase::Main1;
        d.PendingEffect.ArmedCode = 0;
        IdentifyCards();
        // This has to come before the change, since the windows open inside that one call.
        CopyInWindows(*this, kPlayer, 1, c.window);
        ChangePlayerMonsterMode(1);
        // Without this the case could pass merely because the window never opened and nothing was
        // replaced.
        EXPECT_GE(StopCopying().windows, c.window);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 730);
        // A freshly placed 730 has 1000, so growth from the 350 effect running on the copy would
        // show as a different number.
        EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1000);
        // The 350 rows arm nothing and carry 0, so they rest on the attack check above.
        if (c.armed != 0) {
            EXPECT_NE(d.PendingEffect.ArmedCode, c.armed);
        }
    }
}

}  // namespace
}  // namespace vantor::testing
