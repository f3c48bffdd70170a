// The end of each pass of the computer's Main Phase 1 and the first steps of its tail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

// Gives these tests a suite name of their own; the rows' functions take the base fixture, since
// they need nothing beyond it. The tests drive two steps of the phase, OppMainPhase1LateSteps at
// the end of a pass and OppMainPhase1TailRemovals in the tail, and the last one calls single card
// plays directly.
class MainPhase1LateTest : public LateStepsTest {};

// Both cards name a Sub-Type in p1 and an amount in p2, and both ask for a face-up monster of it
// on the computer's side. They differ in reach: 204 gives a flat amount to both fields, 982 gives
// its own side the amount times the number of matches.
TEST_F(MainPhase1LateTest, SubTypeBoosts) {
    const std::vector<Case> cases = {
        {"204 without an own monster does nothing",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 204_fx, {.p1 = 6, .p2 = 300})});
             // Has the right Sub-Type on the wrong side: a boost that helped only the player must
             // not be played.
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0, 6));
         },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 0);
         }},
        {"204 boosts the named Sub-Type on both sides, counting only the computer's",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 204_fx, {.p1 = 6, .p2 = 300})});
             t.Monster(kOpponent, 2, t.Beast(710, 1000, 0, 6));
             t.Monster(kOpponent, 3, t.Beast(711, 1000, 0, 5));
             // The bare number places another monster of card 710, defined two lines above.
             t.Monster(kPlayer, 1, 710);
             // Face-down, so it must come away without the bonus its face-up twin in zone 1
             // receives.
             t.Monster(kPlayer, 4, 710, {.faceDown = 1});
         },
         {LateStepsTest::Played("Magic Card")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).TurnAttackBonus, 300);
             EXPECT_EQ(MonsterAt(kOpponent, 3).TurnAttackBonus, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 300);
             EXPECT_EQ(MonsterAt(kPlayer, 4).TurnAttackBonus, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"204 with the named Sub-Type only face-down on its side stays",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 204_fx, {.p1 = 6, .p2 = 300})});
             t.Monster(kOpponent, 2, t.Beast(710, 1000, 0, 6), {.faceDown = 1});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"982 gives each face-up own monster of the Sub-Type the count times its value",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 982_fx, {.p1 = 6, .p2 = 200})});
             t.Monster(kOpponent, 1, t.Beast(710, 1000, 0, 6));
             // Face-down, so it is neither counted nor boosted. The two face-up monsters receive 2
             // x 200 = 400 each; counting this one would have made it 600.
             t.Monster(kOpponent, 2, 710, {.faceDown = 1});
             t.Monster(kOpponent, 4, 710);
             t.Monster(kPlayer, 1, 710);
         },
         {LateStepsTest::Played("Magic Card")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).TurnAttackBonus, 400);
             EXPECT_EQ(MonsterAt(kOpponent, 2).TurnAttackBonus, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 4).TurnAttackBonus, 400);
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 0);
         }},
    };
    RunArmCases(cases, OppMainPhase1LateSteps);
}

// The target is the face-up monster with the highest ATK, and DEF decides between equals. Zones 2
// and 4 tie at 1800, so DEF 1200 beats 1000; the 2500 DEF in zone 5 does not help a monster of ATK
// 1000.
TEST_F(MainPhase1LateTest, TheStrongestMonsterOfThePlayersIsDestroyed) {
    // Both switches act on the whole arrangement: card 3 is the face-up monster that 195 requires
    // on the computer's side, and faceDown hides all three of the player's monsters together.
    const auto arrange = [](LateStepsTest& t, bool withCard3, int faceDown) {
        t.SetHand(kOpponent, {t.Magic(700, 195_fx)});
        if (withCard3) t.Monster(kOpponent, 1, t.Beast(3, 500, 500));
        t.Monster(kPlayer, 2, t.Beast(712, 1800, 1000), {.faceDown = faceDown});
        t.Monster(kPlayer, 4, t.Beast(714, 1800, 1200), {.faceDown = faceDown});
        t.Monster(kPlayer, 5, t.Beast(715, 1000, 2500), {.faceDown = faceDown});
    };
    const std::vector<Case> cases = {
        {"without card 3 face-up on its side nothing happens",
         [&](LateStepsTest& t) { arrange(t, false, 0); },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(CountMonsters(kPlayer), 3);
         }},
        {"equal ATK: the higher DEF in zone 4 goes",
         [&](LateStepsTest& t) { arrange(t, true, 0); },
         {LateStepsTest::Played("Magic Card"), "Your Card 714 is destroyed! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 712);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"every monster face-down: the card is spent and no zone is touched",
         [&](LateStepsTest& t) { arrange(t, true, 1); },
         {LateStepsTest::Played("Magic Card")},
         [](LateStepsTest& t) {
             // Hidden monsters do not stop the card from being played, they only leave it without
             // a target. It goes to the Cemetery and the field stays as it was.
             EXPECT_EQ(CountMonsters(kPlayer), 3);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{});
         }},
    };
    RunArmCases(cases, OppMainPhase1LateSteps);
}

// The request for another pass must come from something done in this one. No monster or card is
// placed here, so the flag has to stay at 0.
TEST_F(MainPhase1LateTest, NoMonsterEffectOrLeftoverPickAsksForAnotherPass) {
    // Planted as if an earlier choice had left it behind; a step that read it without making a
    // choice of its own would ask for a repeat.
    game().effects.PickResult1 = 1;
    d.OpponentTurn.RepeatMainPhase1 = 0;
    OppMainPhase1LateSteps();
    EXPECT_EQ(d.OpponentTurn.RepeatMainPhase1, 0);
}

// The equipped card pays for its bonus with another Equipment card from the computer's Cemetery,
// and without one it does nothing.
TEST_F(MainPhase1LateTest, Effect684RecyclesEquipmentIntoTheRemovedPile) {
    const auto arrange = [](LateStepsTest& t, std::vector<int> cemetery) {
        t.Define(720, {.cls = kClassMagic, .effect = 684_fx, .p1 = 700, .subKind = 6});
        // Sub-kind 5 is what the effect accepts as Equipment. Card 723, of sub-kind 4, is there to
        // be passed over.
        t.Define(721, {.cls = kClassMagic, .effect = 1_fx, .subKind = 5});
        t.Define(722, {.cls = kClassMagic, .effect = 1_fx, .subKind = 5});
        t.Define(723, {.cls = kClassMagic, .effect = 1_fx, .subKind = 4});
        t.Monster(kOpponent, 2, t.Beast(710, 1000, 0));
        // Target 2 ties the card to the monster in zone 2, which is where the bonus of p1, 700,
        // must arrive.
        t.PutMagicTrap(kOpponent, 1, 720, {.target = 2});
        t.SetCemetery(kOpponent, cemetery);
    };
    const std::vector<Case> cases = {
        {"the first Equipment card of the Cemetery is removed for the bonus",
         [&](LateStepsTest& t) {
             // The card that does not qualify lies first, so taking the top card blindly would
             // remove 723. Of the two that do, the one nearer the front goes and the other stays
             // in its order.
             arrange(t, {723, 721, 722});
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent removes this card from his or her Cemetery. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).TurnAttackBonus, 700);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{723, 722}));
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{721});
         }},
        {"no Equipment card in the Cemetery: nothing and no message",
         [&](LateStepsTest& t) { arrange(t, {723}); },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).TurnAttackBonus, 0);
             EXPECT_EQ(t.d.OppCemeteryCount, 1);
         }},
    };
    RunArmCases(cases, OppMainPhase1TailRemovals);
}

// The card costs p1 Life Points and is played only if some remain afterwards: 1000 is refused,
// 1001 leaves 1. It takes the first face-up monster in zone order without weighing strength.
TEST_F(MainPhase1LateTest, Effect45DestroysTheFirstTargetAtACost) {
    const auto arrange = [](LateStepsTest& t, int lp) {
        t.SetHand(kOpponent, {t.Magic(700, 45_fx, {.p1 = 1000})});
        t.d.OppLP = lp;
        // Face-down in the first zone, so the choice has to pass over it. Zone 3 with ATK 500 is
        // then taken before zone 4 with 2000.
        t.Monster(kPlayer, 1, t.Beast(711, 1000, 0), {.faceDown = 1});
        t.Monster(kPlayer, 3, t.Beast(713, 500, 0));
        t.Monster(kPlayer, 4, t.Beast(714, 2000, 0));
    };
    const std::vector<Case> cases = {
        {"Life Points equal to the cost: not played",
         [&](LateStepsTest& t) { arrange(t, 1000); },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(t.d.OppLP, 1000);
         }},
        {"one point more: the first face-up monster goes and the cost is paid",
         [&](LateStepsTest& t) { arrange(t, 1001); },
         {"Your opponent plays this card! Your Card 713 is destroyed! | Magic Card"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 714);
             EXPECT_EQ(t.d.OppLP, 1);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
    };
    RunArmCases(cases, OppMainPhase1TailRemovals);
}

// The cost and the destruction both belong to the effect, so a negated card loses only itself: it
// goes to the Cemetery while Life Points stay at 8000.
TEST_F(MainPhase1LateTest, ANegated45CostsNothingAndDestroysNothing) {
    SetHand(kOpponent, {Magic(700, 45_fx, {.p1 = 1000})});
    Monster(kPlayer, 1, Beast(711, 1000, 0));
    // Armed before the play, because it acts on the next window to open, the one this card's
    // announcement brings.
    NegateNextWindow();
    OppMainPhase1TailRemovals();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 711);
    EXPECT_EQ(d.OppLP, 8000);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
}

// The results are those of a scan that moves on one place after each play while the hand closes up
// behind it. With another card between them, the second copy slides into place 2 and is met there;
// side by side, it slides into place 1, already passed, and waits.
TEST_F(MainPhase1LateTest, Two45CardsApartBothPlayInOnePassSideBySideOnlyTheFirst) {
    for (bool apart : {true, false}) {
        SCOPED_TRACE(apart);
        Fresh();
        const int card = Magic(700, 45_fx, {.p1 = 1000});
        const int other = Magic(701, 1_fx);
        SetHand(kOpponent,
                apart ? std::vector<int>{card, other, card} : std::vector<int>{card, card});
        Monster(kPlayer, 1, Beast(711, 1000, 0));
        Monster(kPlayer, 2, Beast(712, 1000, 0));
        OppMainPhase1TailRemovals();
        EXPECT_EQ(CountMonsters(kPlayer), apart ? 0 : 1);
        // Each play costs 1000 from 8000, so two leave 6000 and one leaves 7000.
        EXPECT_EQ(d.OppLP, apart ? 6000 : 7000);
    }
}

// The computer's discarder answers the player's counter by discarding the first Magic card of the
// hand, which lies before the played card: the played card leaves from where it lies after the
// window, and the card behind it stays.
TEST_F(MainPhase1LateTest, A45WhoseHandMovedDuringTheWindowLeavesFromWhereItLies) {
    // The played card starts in place 2. Once 720 is discarded it lies in place 1 and 701 has
    // moved into place 2, so removing by the old place would throw away 701.
    SetHand(kOpponent, {Magic(720, 0), Magic(700, 45_fx, {.p1 = 1000}), Magic(701, 0)});
    Monster(kPlayer, 1, Beast(711, 1000, 0));
    // The discarder. Its discard happens inside the window, which is why 720 reaches the Cemetery
    // ahead of the played card.
    Monster(kOpponent, 1, Beast(716, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
    NegateNextWindow();
    OppMainPhase1TailRemovals();
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{720, 700}));
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{701});
}

// Another monster comes into the aimed monster's zone once the card is announced: it was never
// aimed at, so nothing happens to it and nothing is paid.
TEST_F(MainPhase1LateTest, ACardWhoseMonsterWasReplacedSpendsNothingElse) {
    const struct {
        const char* name;
        int code;
        void (*play)();
    } cases[] = {
        {"195, the strongest monster", 195_fx, OppMainPhase1LateSteps},
        {"45, the first monster at a cost", 45_fx, OppMainPhase1TailRemovals},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The p1 of 1000 is the price of 45, so Life Points still at 8000 show that it was not
        // paid.
        SetHand(kOpponent, {Magic(700, c.code, {.p1 = 1000})});
        Monster(kOpponent, 1, Beast(3, 1000, 0));  // what 195 needs face-up
        Monster(kPlayer, 1, Beast(711, 2000, 0));
        // Has to be armed before the play, since the exchange takes place when the card's message
        // appears. The returned number identifies the newcomer afterwards.
        const int newcomer = NewcomerInZone1WhenAnnounced();
        c.play();
        // Removed before the next row, so the watch does not act on boxes it was not meant for.
        ui.SetBoxWatch(nullptr);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, newcomer);
        EXPECT_EQ(CountBoxes("Your Card 713 is destroyed!"), 0);
        EXPECT_EQ(d.OppLP, 8000);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
    }
}

// The same answer to other plays that send their card to the Cemetery after the window: each
// card leaves from where it lies after the window, never the card behind it.
TEST_F(MainPhase1LateTest, PlayedCardsWhoseHandMovedDuringTheWindowLeaveFromWhereTheyLie) {
    const struct {
        const char* name;
        // The card's number; each row's arrange function defines it with its own class and code.
        int played;
        void (*arrange)(LateStepsTest&);
        void (*play)();
    } cases[] = {
        {"815, clearing the player's Magic/Trap cards", 702,
         [](LateStepsTest& t) {
             t.Define(702, {.cls = kClassTrap, .effect = 815_fx, .p1 = 717});
             // Card 717 is the one 815 names in p1. It stands in zone 3 because zone 1 is needed
             // for the discarder.
             t.Monster(kOpponent, 3, t.Beast(717, 1000, 0));
         },
         [] { oppDestroyMagicTrapCards(); }},
        {"the revive card", 703,
         [](LateStepsTest& t) {
             t.Define(703, {.cls = kClassMagic, .effect = 6_fx});
             // Gives the revive card a monster to bring back, so that there is a reason to play
             // it.
             t.SetCemetery(kPlayer, {t.Beast(718, 1500, 0)});
         },
         [] { OppPlayReviveMagic(2); }},
        {"700, whose player's draw follows the window", 704,
         [](LateStepsTest& t) {
             t.Define(704, {.cls = kClassMagic, .effect = 700_fx, .p1 = 500, .p2 = 2});
             t.SetDeck(kPlayer, {t.Beast(718, 0, 0), t.Beast(719, 0, 0)});
         },
         [] { oppLifePointCards(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Runs before the hand is dealt, because it defines the card that the hand contains.
        c.arrange(*this);
        SetHand(kOpponent, {Magic(720, 0), c.played, Magic(701, 0)});
        Monster(kOpponent, 1, Beast(716, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
        // The negation is the counter that the discarder answers; without it no card would leave
        // the hand early and the places would not shift.
        NegateNextWindow();
        c.play();
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{720, c.played}));
        EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{701});
    }
}

}  // namespace
}  // namespace vantor
