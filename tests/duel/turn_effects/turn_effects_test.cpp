// The Standby Phase, the end of a turn, the field-condition upkeep and Change Mode on small
// hand-built boards.
#include "duel/turn_effects/turn_effects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cards/effect_codes.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

class TurnEffectsTest : public BoardTest {
public:
    Game& G() { return g; }

    TurnEffectsTest() {
        d.PlayerLP = d.OppLP = 8000;
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            if (box.YesNo()) return std::nullopt;
            return platform::vbOK;
        });
    }
    // An Effect Monster record for `number` with the code and parameters, placed with 1000
    // attack.
    MonsterSlot& PutEffectMonster(int side, int slot, int number, int code, int p1 = 0, int p2 = 0,
                                  int p3 = 0) {
        CardRecord& r = Define(number, "Card " + std::to_string(number), kClassMonster, 1, code);
        r.Param1 = p1;
        r.Param2 = p2;
        r.Param3 = p3;
        MonsterSlot& m = PutMonster(side, slot, number);
        m.BaseAttack = 1000;
        return m;
    }
};

TEST_F(TurnEffectsTest, StandbyRunsTheMonsterStepsInTheirFixedOrder) {
    PutEffectMonster(1, 4, 101, 377_fx, 100);
    PutEffectMonster(1, 2, 102, 377_fx, 50);
    PutEffectMonster(2, 1, 103, 114_fx, 300);  // the other side's monster gives Life Points
    StandbyEffects(1);
    EXPECT_EQ(MonsterAt(1, 2).BaseAttack, 1050);
    EXPECT_EQ(MonsterAt(1, 4).BaseAttack, 1100);
    EXPECT_EQ(d.PlayerLP, 8300);
    const std::vector<std::string> want = {"Your Monster's effect is activated!",
                                           "Your Monster's effect is activated!",
                                           "You gain 300 Life Points!"};
    EXPECT_EQ(Texts(), want);
    EXPECT_EQ(d.DisplayCard, 103);  // the last card spoken of was shown
}

TEST_F(TurnEffectsTest, MaintenanceTheControllerCannotPayDestroysTheMonster) {
    PutEffectMonster(1, 1, 110, 597_fx, 1000);
    d.PlayerLP = 999;
    StandbyEffects(1);
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
    EXPECT_EQ(d.PlayerLP, 999);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "This card is destroyed.");
    EXPECT_EQ(ui.Boxes[0].Title, "Triggered Effect");

    // The opponent one point short of twice the cost gives its 480 monster up silently.
    ui.ClearRecords();
    PutEffectMonster(2, 3, 111, 480_fx, 500);
    d.OppLP = 999;
    StandbyEffects(2);
    EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(d.OppLP, 999);
}

TEST_F(TurnEffectsTest, MaintenancePaidWhenLifePointsSuffice) {
    PutEffectMonster(1, 1, 110, 597_fx, 1000);
    StandbyEffects(1);
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, 110);
    EXPECT_EQ(d.PlayerLP, 7000);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "You automatically pay the maintenance cost for this card.");
}

TEST_F(TurnEffectsTest, CountdownRunsAtEveryTurnEndAndWinsOnTheTurnItReachesZero) {
    Define(609, "Clock", kClassMagic);
    d.PlayerDelayedEffect[1] = 609_fx;
    d.PlayerDelayedEffect[2] = 3;
    platform::ui().RunCommand([&] { EndTurn(1); });
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), "There are 2 turns left in your countdown.");
    platform::ui().RunCommand([&] { EndTurn(2); });  // the other side's turn counts as well
    EXPECT_EQ(Texts().back(), "There is 1 turn left in your countdown.");
    EXPECT_EQ(d.DuelResult, 0);
    platform::ui().RunCommand([&] { EndTurn(1); });
    const auto t = Texts();
    auto win = std::find(t.begin(), t.end(), "You win!");
    ASSERT_NE(win, t.end());
    ASSERT_NE(win, t.begin());
    EXPECT_EQ(*(win - 1), "There are 0 turns left in your countdown.");
    EXPECT_EQ(d.DuelOver, 1);
    EXPECT_EQ(game().profile.WinCount, 1);
}

TEST_F(TurnEffectsTest, BothCountdownsAtZeroEndTheDuelOnceForTheOwnSide) {
    d.PlayerDelayedEffect[1] = d.OppDelayedEffect[1] = 609_fx;
    d.PlayerDelayedEffect[2] = d.OppDelayedEffect[2] = 1;
    platform::ui().RunCommand([&] { EndTurn(2); });
    int wins = 0;
    for (const auto& text : Texts()) wins += text == "You win!" || text == "Your opponent wins!";
    EXPECT_EQ(wins, 1);
    const auto t = Texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "Your opponent wins!"), t.end());
    EXPECT_EQ(game().profile.LossCount, 1);
}

TEST_F(TurnEffectsTest, EndTurnFateCountsDownOnlyAtTheControllersTurnEnd) {
    MonsterSlot& m = PutEffectMonster(1, 2, 120, 0);
    m.EndTurnFate = 3;
    EndTurn(2);
    EXPECT_EQ(MonsterAt(1, 2).EndTurnFate, 3);
    EndTurn(1);
    EXPECT_EQ(MonsterAt(1, 2).CardNumber, 120);
    EndTurn(1);
    EXPECT_EQ(MonsterAt(1, 2).CardNumber, 0);
    EXPECT_EQ(CemeteryPile(1)[1], 120);
}

TEST_F(TurnEffectsTest, DelayedReturnArrivesAtTheOwnersNextStandbyOnly) {
    Define(130, "Phoenix");
    SetPile(CemeteryPile(1), {130});
    d.PlayerReviveA[1] = 2;  // two returns pending, one copy in the Cemetery
    d.PlayerReviveA[2] = 130;
    StandbyEffects(2);
    EXPECT_EQ(d.PlayerReviveA[1], 2);
    EXPECT_EQ(CemeteryPile(1).Count(), 1);
    ui.QueueAnswer(platform::vbYes);  // attack position
    StandbyEffects(1);
    EXPECT_EQ(d.PlayerReviveA[1], 0);
    EXPECT_EQ(CemeteryPile(1).Count(), 0);
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, 130);
    EXPECT_EQ(MonsterAt(1, 1).Position, 0);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts()[0], "Your Monster is Special Summoned to the Field!");
}

TEST_F(TurnEffectsTest, AReturnRecordedAgainDuringItsOwnRevivalWaitsForTheNextStandby) {
    // The computer's 951 monster comes back, the player's 1474 monster negates the summon, the
    // negated monster is destroyed and records its return again.
    Define(150, "Card 150", kClassMonster, 1, 951_fx);
    SetPile(CemeteryPile(kOpponent), {150});
    d.OppReviveC[1] = 1;
    d.OppReviveC[2] = 150;
    PutEffectMonster(kPlayer, 1, 151, 1474_fx, 0, 100).BaseAttack = 2000;
    StandbyEffects(kOpponent);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(CemeteryPile(kOpponent).Count(), 1);
    EXPECT_EQ(d.OppReviveC[1], 1) << "the new return waits for the next Standby Phase";
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(),
                         "Your opponent's Monster is Special Summoned to the Field!"),
              1);
}

TEST_F(TurnEffectsTest, SlotFlagReturnIsConsumedWhetherOrNotTheCardIsThere) {
    Define(131, "Gone");
    d.OppSlotFlags[2] = 131;
    StandbyEffects(2);
    EXPECT_EQ(d.OppSlotFlags[2], 0);
    EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(TurnEffectsTest, CemeterySummonRecordWhoseCardLeftDoesNotLoop) {
    Define(140, "Lost");
    d.PlayerSlotCards(1, 1) = 140;
    d.PlayerSlotCards(1, 2) = 2;
    EndTurn(1);
    EXPECT_EQ(d.PlayerSlotCards(1, 1), 0);
    EXPECT_EQ(d.PlayerSlotCards(1, 2), 0);
}

TEST_F(TurnEffectsTest, FieldUpkeepDestroysLapsedCardsOnceEach) {
    PutEffectMonster(1, 1, 150, 619_fx).Position = 1;  // may not stand in defence
    Define(151, "Lonely Sword", kClassMagic, 5, 0);
    PutMagicTrap(2, 3, 151, {.target = 4});  // equips the opponent's empty zone 4
    CheckFieldConditions();
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(2, 3).CardNumber, 0);
    const std::vector<std::string> want = {"Your opponent's card is destroyed!",
                                           "Your Monster is destroyed!"};
    EXPECT_EQ(Texts(), want);
    // An equipment whose monster is being moved by an effect is spared.
    ui.ClearRecords();
    PutMagicTrap(1, 2, 151, {.target = 5});
    d.PendingEffect.ArmedCode = 300_fx;
    CheckFieldConditions();
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 151);
    EXPECT_TRUE(ui.Boxes.empty());
}

// An Equip card goes with its monster: one brought into that zone after it left (a copy of
// it or another card) neither keeps the card on the field nor is harmed by its going.
TEST_F(TurnEffectsTest, FieldUpkeepDestroysAnEquipCardWhoseMonsterLeftThoughAnotherCameIn) {
    struct Case {
        const char* name;
        int cardSide;
        int target;  // 1-5 the card's own side, 7-11 the other side's
        bool copy;
    };
    const Case cases[] = {
        {"the player's card on its own monster, a copy came in", kPlayer, 2, true},
        {"the player's card on its own monster, another came in", kPlayer, 2, false},
        {"the computer's card on its own monster, a copy came in", kOpponent, 4, true},
        {"the player's card on the computer's monster, another came in", kPlayer, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int holderSide = c.target <= 5 ? c.cardSide : OtherSide(c.cardSide);
        const int zone = c.target <= 5 ? c.target : c.target - 6;
        Define(150, "Holder");
        Define(152, "Newcomer");
        Define(151, "Faithful Sword", kClassMagic, 5, 0);
        PutMonster(holderSide, zone, 150);
        PutMagicTrap(c.cardSide, 3, 151, {.target = c.target});
        CheckFieldConditions();
        ASSERT_EQ(MagicTrapAt(c.cardSide, 3).CardNumber, 151) << "kept while its monster stands";
        PutMonster(holderSide, zone, c.copy ? 150 : 152);
        CheckFieldConditions();
        EXPECT_EQ(MagicTrapAt(c.cardSide, 3).CardNumber, 0);
        EXPECT_EQ(MonsterAt(holderSide, zone).CardNumber, c.copy ? 150 : 152);
    }
}

TEST_F(TurnEffectsTest, PositionChangeLocks) {
    struct Case {
        const char* name;
        std::function<void(TurnEffectsTest&)> arrange;
        const char* message;  // nullptr: refused silently
    };
    const std::vector<Case> cases = {
        {"field lock 151", [](TurnEffectsTest& t) { t.PutEffectMonster(2, 5, 160, 151_fx); },
         nullptr},
        {"placed this turn", [](TurnEffectsTest&) { MonsterAt(1, 1).PlacedNormally = 1; }, nullptr},
        {"bound by 427",
         [](TurnEffectsTest& t) {
             t.Define(161, "Chain", kClassTrap, 8, 427_fx);
             t.PutMagicTrap(2, 1, 161, {.faceDown = 1, .target = 7});
         },
         nullptr},
        {"counter 181",
         [](TurnEffectsTest&) {
             MonsterAt(1, 1).EffectCode = 181_fx;
             MonsterAt(1, 1).Param1 = 1;
         },
         nullptr},
        {"needs a named monster 602",
         [](TurnEffectsTest& t) {
             t.G().cards[170].TextParam1 = "Dragon";
             MonsterAt(1, 1).EffectCode = 602_fx;
         },
         "You don't have the required card on the Field."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 1; s <= 5; ++s) {
            ClearMonsterSlot(1, s);
            ClearMonsterSlot(2, s);
            ClearMagicTrapSlot(2, s);
        }
        ui.ClearRecords();
        PutEffectMonster(1, 1, 170, 0);
        d.Phase = Phase::Main1;
        c.arrange(*this);
        ChangePlayerMonsterMode(1);
        EXPECT_EQ(MonsterAt(1, 1).Position, 0);
        EXPECT_EQ(MonsterAt(1, 1).PositionChanged, 0);
        if (c.message) {
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, c.message);
            EXPECT_EQ(ui.Boxes[0].Title, "Can't");
        } else {
            EXPECT_TRUE(ui.Boxes.empty());
        }
    }
}

TEST_F(TurnEffectsTest, PositionChangeOncePerTurnInMainPhaseAndArms86) {
    PutEffectMonster(1, 1, 180, 86_fx);
    d.Phase = Phase::Battle;  // Battle Phase: nothing
    ChangePlayerMonsterMode(1);
    EXPECT_EQ(MonsterAt(1, 1).Position, 0);
    d.Phase = Phase::Main1;
    ChangePlayerMonsterMode(1);
    EXPECT_EQ(MonsterAt(1, 1).Position, 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 86_fx);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes.back().Text, "Choose a monster to destroy.");
    ChangePlayerMonsterMode(1);  // a second change in the same turn is refused
    EXPECT_EQ(MonsterAt(1, 1).Position, 1);
}

TEST_F(TurnEffectsTest, OpponentStandbyRepeatsOncePerAnsweringCard) {
    PutEffectMonster(2, 1, 190, 377_fx, 100);
    for (int s : {1, 2}) {
        Define(190 + s, "Again", kClassTrap, 8, 710_fx);
        PutMagicTrap(1, s, 190 + s);
    }
    ui.OnModal("DiscardForm", [](platform::Form& f) { f.Unload(); });
    ui.QueueAnswer(platform::vbYes);
    ui.QueueAnswer(platform::vbYes);
    StandbyEffects(2);
    EXPECT_EQ(MonsterAt(2, 1).BaseAttack, 1300);  // three Standby Phases
    EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
}

TEST_F(TurnEffectsTest, PlayerStandbyIsNotRepeatedWithoutAPaidCost) {
    PutEffectMonster(1, 1, 195, 377_fx, 100);
    Define(196, "Again", kClassTrap, 8, 710_fx);
    PutMagicTrap(2, 1, 196);
    StandbyEffects(1);
    EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1100);
    EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 196);
}

}  // namespace
}  // namespace vantor::testing
