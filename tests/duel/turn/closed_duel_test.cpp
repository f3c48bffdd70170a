// Nothing of a duel acts after it has closed: a road whose cost, burn or damage decides the duel
// stops at the decision, and the end box is the duel's last; only the close's own boxes follow.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/opp_target_arms.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbYes;

class ClosedDuelTest : public testing::BoardTest {
public:
    ClosedDuelTest() {
        d.DuelStarted = 1;  // the board opens on the duel laid out here
        FormOf<BattleForm>().Show();
    }

    // The computer's face-up monster in zone 1 (of the effect code) with its card bound to it
    // that burns the player's last 500 Life Points when it leaves.
    void BurningBoundMonster(int code = 0) {
        PutMonster(kOpponent, 1, Define(902, {.effect = code, .atk = 1000}), {.turnsInPlay = 1});
        PutMagicTrap(kOpponent, 1, Define(904, {.cls = kClassMagic, .effect = 96_fx}),
                     {.target = 1});
        MagicTrapAt(kOpponent, 1).Param3 = 500;
        d.PlayerLP = 500;
    }

    // The board above with a 924 monster, staying while the computer has a Set card, and that
    // side's only Set card in zone 2, a Trap of the code.
    void Turning924(int code, int p1 = 0) {
        BurningBoundMonster(924_fx);
        PutMagicTrap(kOpponent, 2, Define(905, {.cls = kClassTrap, .effect = code, .p1 = p1}),
                     {.faceDown = 1});
    }

    // The board above with a 515 monster, staying while every face-up monster of its side is of
    // its Main-Type, and beside it in zone 2 the computer's face-down monster of another
    // Main-Type, of the code and Sub-Type: turned up, it destroys the 515 monster.
    void Turning515(int code, int subType = 0) {
        BurningBoundMonster(515_fx);
        PutMonster(kOpponent, 2,
                   Define(906, {.effect = code, .atk = 500, .subType = subType, .mainType = 2}),
                   {.faceDown = 1, .turnsInPlay = 1});
    }

    // The boxes from the end box on, as "text | title".
    std::vector<std::string> FromEndBox(const std::string& endBox) const {
        std::vector<std::string> out;
        bool seen = false;
        for (const auto& b : ui.Boxes) {
            seen = seen || b.Text == endBox;
            if (seen) out.push_back(b.Text + " | " + b.Title);
        }
        return out;
    }
};

// A road that decides the duel in its middle.
struct ClosingRoad {
    const char* name;
    std::function<void(ClosedDuelTest&)> arrange;
    std::function<void()> run;
    const char* endBox = "You have lost the duel!";
};

TEST_F(ClosedDuelTest, ARoadWhoseCostOrBurnDecidesTheDuelStopsAtTheDecision) {
    using T = ClosedDuelTest;
    const std::vector<ClosingRoad> roads = {
        {"89 leaving the field, its cost paid with the last Life Points",
         [](T& t) {
             t.PutNewMagicTrap(kPlayer, 1, 700, 89_fx, {.p3 = 500}, kClassTrap);
             t.d.PlayerLP = 500;
             t.ui.QueueAnswer(vbYes);
         },
         [] { DestroyMagicTrap(kPlayer, 1); }},
        {"661 in the Standby Phase, its cost equal to the Life Points",
         [](T& t) {
             t.DefinePlain(453, "", 661_fx, {.p1 = 1, .p2 = 500});
             t.DefinePlain(454);
             t.SetHand(kPlayer, {454});
             t.SetCemetery(kPlayer, {453});
             t.d.PlayerLP = 500;
         },
         [] { StandbyEffects(kPlayer); }},
        {"312 destroyed in battle, its burn taking the computer's last Life Points",
         [](T& t) {
             t.PutNewMonster(kPlayer, 1, 700, 312_fx, {.p1 = 500});
             t.d.OppLP = 500;
             t.ui.QueueAnswer(vbYes);
         },
         [] { DestroyMonster(kPlayer, 1, Destroyed::ByBattle); }, "You have won the duel!"},
        {"the computer's Sacrifice summon, its first Sacrifice's bound card burning the last Life "
         "Points",
         [](T& t) {
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             const int weak = t.Define(902, {.atk = 1000});
             t.PutMonster(kOpponent, 1, weak, {.turnsInPlay = 1});
             t.PutMonster(kOpponent, 2, weak, {.turnsInPlay = 1});
             // Bound to the first Sacrifice, it burns as it goes with it.
             t.PutMagicTrap(kOpponent, 1, t.Define(904, {.cls = kClassMagic, .effect = 96_fx}),
                            {.target = 1});
             MagicTrapAt(kOpponent, 1).Param3 = 500;
             t.SetHand(kOpponent, {t.Define(903, {.atk = 2500, .level = 7})});
             t.d.PlayerLP = 500;
         },
         [] { oppTributeSummon(); }},
        {"a monster destroyed, the card bound to it burning the last Life Points as it goes",
         [](T& t) { t.BurningBoundMonster(); },
         [] { DestroyMonster(kOpponent, 1, Destroyed::ByBattle); }},
        {"control taken of a monster whose bound card burns the last Life Points as it goes",
         [](T& t) { t.BurningBoundMonster(); },
         [] {
             field_actions::OppMonsterClickCall click{.slot = 1};
             field_actions::GainControl(click, 93_fx);
         }},
        {"a 173 monster sacrificed, the card bound to it burning the last Life Points as it goes",
         [](T& t) { t.BurningBoundMonster(173_fx); },
         [] { DestroyMonsterByEffect(kOpponent, 1, Cause::SacrificeSummon); }},
        // The computer's only Set card turned up: the refresh destroys its 924 monster, whose
        // bound card burns the player's last Life Points, and the road that turned it up stops.
        {"the computer's 134 turned up to answer the player's Magic card",
         [](T& t) { t.Turning924(134_fx, 500); },
         [] { CheckTrapResponse(kOpponent, kRespondToMagic, 0); }},
        {"the computer's 647 turned up in its Main Phase",
         [](T& t) {
             t.Turning924(647_fx);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 6));
         },
         [] { oppDrawAndDeckCards(); }},
        {"the computer's 701 turned up to survive a burn", [](T& t) { t.Turning924(701_fx); },
         [] { InflictDamage(kOpponent, 9000, {.source = kPlayer}); }},
        {"the computer's 321 turned up to answer a Magic card that destroys Magic/Trap cards",
         [](T& t) {
             t.Turning924(321_fx);
             // The player's Magic card is under way through its window: the close ends its play.
             t.d.PendingEffect.ArmedCode = 19_fx;
         },
         [] { CheckTrapResponse(kOpponent, kRespondToMagic, 0); }},
        {"the computer's 67 turned up as damage comes",
         [](T& t) {
             t.Turning924(67_fx, 300);
             t.PutMonster(kPlayer, 1, t.Define(907, {.atk = 1000}));
         },
         [] { InflictDamage(kOpponent, 100, {.source = kPlayer}); }},
        {"the computer's 615 turned up to answer the player's attack",
         [](T& t) {
             t.Turning924(615_fx);
             t.d.TurnSide = kPlayer;
             t.d.Phase = Phase::Battle;
             t.PutMonster(kPlayer, 1, t.Define(907, {.atk = 2000}), {.turnsInPlay = 1});
             t.d.Battle.AttackInProgress = 1;
             t.d.Battle.DirectAttack = 0;
         },
         [] {
             int target = 1;
             OppDefenseTraps(kPlayer, 1, target);
         }},
        {"the computer's Set Trap turned up as the cost of its 1218 monster",
         [](T& t) {
             t.Turning924(0);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.d.OppNormalSummoned = 1;
             t.SetHand(
                 kOpponent,
                 {t.Define(907, {.effect = 1218_fx, .atk = 2500, .p1 = 1, .p2 = kClassTrap})});
         },
         [] { oppSummonFromHand(); }},
        {"the computer's 874 turned up for the named monster in its hand",
         [](T& t) {
             t.Turning924(874_fx);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.SetHand(kOpponent, {t.Define(907, {.effect = 865_fx, .atk = 1000})});
         },
         [] { OppMainPhase1CemeterySearch(); }},
        {"the computer's 138 turned up against the player's counter to its 433, which finds "
         "nothing",
         [](T& t) {
             t.Turning924(138_fx);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.SetHand(
                 kOpponent,
                 {t.Define(907, {.cls = kClassMagic, .effect = 433_fx, .p1 = 11, .subKind = 4})});
             t.SetDeck(kOpponent, {t.Define(908, {.atk = 1000})});
             t.PutMagicTrap(kPlayer, 5, t.Define(909, {.cls = kClassTrap, .effect = 134_fx}),
                            {.faceDown = 1});
             t.ui.QueueAnswer(vbYes);
         },
         [] { oppSearchDeckCard(); }},
        // A face-down monster of the computer turned up: the refresh destroys its 515 monster,
        // which no longer shares the Main-Type of every face-up monster beside it.
        {"the computer's 676 monster turned up to answer the player's Magic card",
         [](T& t) { t.Turning515(676_fx); },
         [] { CheckTrapResponse(kOpponent, kRespondToMagic, 0); }},
        {"the computer's face-down monster turned up as the Sacrifice of its 1220 monster",
         [](T& t) {
             t.Turning515(0, 3);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.d.OppNormalSummoned = 1;
             t.SetHand(kOpponent,
                       {t.Define(907, {.effect = 1220_fx, .atk = 2500, .p1 = 1, .p2 = 3})});
         },
         [] { oppSummonFromHand(); }},
        {"the computer's face-down 732 monster Reverse Summoned in its Main Phase",
         [](T& t) {
             t.Turning515(732_fx);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.SetHand(kOpponent, {t.Define(907, {.atk = 2500, .level = 7})});
         },
         [] { OppMainPhase1CemeterySearch(); }},
        // The computer's gain burns: its 213 monster takes the player's last Life Points.
        {"the computer's 66 turned up as damage comes, its gain burning with a 213 monster",
         [](T& t) {
             t.PutMonster(kOpponent, 1, t.Define(906, {.effect = 213_fx, .atk = 1000, .p1 = 500}),
                          {.turnsInPlay = 1});
             t.PutMagicTrap(kOpponent, 2,
                            t.Define(905, {.cls = kClassTrap, .effect = 66_fx, .p1 = 300}),
                            {.faceDown = 1});
             t.d.PlayerLP = 500;
         },
         [] { InflictDamage(kOpponent, 100, {.source = kPlayer}); }},
        {"273 at the end of the turn, its price equal to the Life Points",
         [](T& t) {
             t.PutNewMonster(kPlayer, 1, 700, 273_fx, {.p2 = 500});
             t.d.PlayerLP = 500;
             t.ui.QueueAnswer(vbYes);
         },
         [] { EndTurn(kPlayer); }},
    };
    for (const ClosingRoad& road : roads) {
        SCOPED_TRACE(road.name);
        ClearBoard();
        d.DuelOver = 0;
        d.DuelResult = kDuelRunning;
        FormOf<BattleForm>().Show();
        ui.ClearRecords();
        road.arrange(*this);
        try {
            ui.RunCommand(road.run);
        } catch (const std::logic_error& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_TRUE(DuelIsOver());
        EXPECT_EQ(g.screen.RefreshState[0], 0) << "the board's upkeep guard is down again";
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0) << "the closed board's play cells stay fresh";
        const std::vector<std::string> after = FromEndBox(road.endBox);
        ASSERT_FALSE(after.empty()) << "the duel was decided";
        for (size_t i = 1; i < after.size(); ++i)
            EXPECT_NE(after[i].find("| Duel Points"), std::string::npos)
                << "after the end box: " << after[i];
    }
}

// The checked build names a box or a move of a closed duel's road where it is written; the
// close's own boxes and the game's around the duel stay free.
TEST_F(ClosedDuelTest, TheCheckedBuildNamesABoxOrAMoveAfterTheClose) {
#ifdef VANTOR_CHECK_MOVES
    DefinePlain(454);
    SetHand(kPlayer, {454});
    CloseDecidedDuel(kDuelLost);
    const auto message = [](const std::function<void()>& act) -> std::string {
        try {
            act();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "";
    };
    const std::string box = message([] { Announce(0, "A late box"); });
    EXPECT_NE(box.find("A late box"), std::string::npos) << box;
    EXPECT_NE(box.find("closed_duel_test.cpp"), std::string::npos) << "names the road: " << box;
    EXPECT_NE(message([] { AskYesNo(0, "A late question?"); }), "");
    EXPECT_NE(message([] { PutOnDeckTop(kPlayer, 454); }), "");
    EXPECT_NE(message([] { SendToCemetery(kPlayer, 454); }), "");
    EXPECT_EQ(message([] { BookDecidedDuel(); }), "") << "the close's own boxes";
#else
    GTEST_SKIP() << "the check is compiled out";
#endif
}

}  // namespace
}  // namespace vantor
