// The computer's Fusion Summons with a Fusion card, and its contact fusions.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "opponent/late_steps_fixture.h"
#include "opponent/turn/opponent_turn.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Case = testing::ArmCase<LateStepsTest>;

// Runs the computer's Fusion code over tables of small boards, first with a Fusion card played
// from the hand and then with contact fusions that need no card. Each case pairs a setup with the
// exact list of boxes expected and usually a check of the piles and zones afterwards. The setups
// define the materials first, then the Fusion Deck, the field and the hand, since later steps use
// card numbers defined earlier. A case expecting no boxes shows that the computer gave up before
// announcing anything. Several cases change the board while a box is open, to see whether
// materials picked earlier are looked at again.
class FusionSummonsTest : public LateStepsTest {};

// The helpers below rely on this position: FuseWithCardAt1 plays hand position 1 and
// ExpectNothingPlayed looks for the card there, so each setup deals it first.
constexpr int kCard = 700;  // the Fusion card, at hand position 1
constexpr int kA = 701, kB = 702, kC = 703, kSub = 704, kSub2 = 705;
constexpr int kFusion = 720, kSecond = 721;

// Each expected entry is a box's text, then " | ", then its title. The two fuse lines come once
// for each material, so their order in a case shows where the first and second material were taken
// from.
const std::string kPlays = "Your opponent plays this card! | Card Play";
const std::string kFromHand = "Your opponent fuses this card from his or her hand! | Fuse";
const std::string kFromField = "Your opponent fuses this card from his or her Field! | Fuse";
const std::string kFused = "Your opponent Fusion Summons this card! | Fusion Summon";

// A Fusion Deck monster with its materials.
int FusionMonster(LateStepsTest& t, int number, std::initializer_list<int> materials, int code = 0,
                  int atk = 2500, int subType = 0) {
    t.Define(number, {.effect = code, .atk = atk, .def = 2000, .subType = subType, .level = 7});
    CardRecord& r = t.g.cards[number];
    r.SubKind = 2;
    r.MaterialCount = static_cast<int>(materials.size());
    // The Material entries are numbered from 1, so the first material goes to index 1 and not 0.
    int k = 1;
    for (int m : materials) r.Material[k++] = m;
    return number;
}

// The materials A, B, C and two substitutes, and the Fusion card of the code.
void DefineCards(LateStepsTest& t, int code = 5_fx, int p1 = 0) {
    t.Beast(kA, 1000, 500);
    t.Beast(kB, 1200, 300);
    t.Beast(kC, 800, 800, 3);
    t.Beast(kSub, 0, 0, 0, 4, 809_fx);
    t.Beast(kSub2, 0, 0, 0, 4, 950_fx);
    t.Magic(kCard, code, {.p1 = p1});
}

// How the turn hands the card over: by its hand position alone; its play starts with nothing
// armed, and a 1017 card's Sub-Type is its own.
void FuseWithCardAt1() {
    oppFusionSummon(1);
}

// The pending effect must be disarmed once the summon is done, or it would still be armed for
// whatever is played next.
void ExpectFused(LateStepsTest& t, int monster) {
    EXPECT_GT(t.SlotOf(kOpponent, monster), 0);
    EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
}

void ExpectNothingPlayed(LateStepsTest& t) {
    EXPECT_EQ(t.d.OppHand[1], kCard);
    // The stored count must agree with the cards really in the pile, so a monster half removed
    // from the Fusion Deck would show up here.
    EXPECT_EQ(t.d.OppFusionCount, static_cast<int>(t.Cards(FusionPile(kOpponent)).size()));
    // Other monsters may stand on the field in these cases; only the Fusion monster itself must
    // not.
    EXPECT_EQ(CountMonsters(kOpponent) > 0 && t.SlotOf(kOpponent, kFusion) > 0, false);
}

// Most of these cases ask for A and B and vary only where the copies lie or what stands in for
// them. The hand position, the Cemetery order and the zones left filled then tell which copies
// were chosen.
TEST_F(FusionSummonsTest, TheFusionCardPicksItsMaterials) {
    const std::vector<Case> cases{
        {"only the first eligible monster is tried",
         [](LateStepsTest& t) {
             DefineCards(t);
             // The first monster lacks B, while the second needs only C, which is in the hand.
             // Nothing is played, because the search does not go on to the second monster after
             // the first one fails.
             t.SetPile(FusionPile(kOpponent),
                       {FusionMonster(t, kFusion, {kA, kB}), FusionMonster(t, kSecond, {kC})});
             t.SetHand(kOpponent, {kCard, kA, kC});
         },
         {},
         ExpectNothingPlayed},
        {"a substitute and A make a monster of A and B",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             // The substitute stands in for B. It is dealt before A and also reaches the Cemetery
             // before A, while the Fusion card goes there ahead of both.
             t.SetHand(kOpponent, {kCard, kSub, kA});
         },
         {kPlays, kFromHand, kFromHand, kFused},
         [](LateStepsTest& t) {
             ExpectFused(t, kFusion);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kCard, kSub, kA}));
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.d.OppFusionCount, 0);
         }},
        {"two substitutes make nothing",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             // At least one material has to be the real card, so two substitutes do not make up
             // for A and B both being absent.
             t.SetHand(kOpponent, {kCard, kSub, kSub2});
         },
         {},
         ExpectNothingPlayed},
        {"1161 refuses a substitute in the hand",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 1161_fx)});
             // The same hand makes the Fusion in the case above; only code 1161 on the monster
             // turns it down.
             t.SetHand(kOpponent, {kCard, kSub, kA});
         },
         {},
         ExpectNothingPlayed},
        {"1244 refuses a substitute on the field",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 1244_fx)});
             // The substitute lies on the field this time, so the refusal by 1244 is tested apart
             // from the hand.
             t.Monster(kOpponent, 1, kSub);
             t.SetHand(kOpponent, {kCard, kA});
         },
         {},
         ExpectNothingPlayed},
        {"the hand copy is used before the field copy",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             // A is both here and in the hand, while B is only on the field. The hand copy is
             // spent and this one must still be in zone 1 afterwards.
             t.Monster(kOpponent, 1, kA);
             t.Monster(kOpponent, 2, kB);
             t.SetHand(kOpponent, {kCard, kA});
         },
         {kPlays, kFromHand, kFromField, kFused},
         [](LateStepsTest& t) {
             ExpectFused(t, kFusion);
             EXPECT_EQ(t.SlotOf(kOpponent, kA), 1);
         }},
        {"A and then any monster: the hand before the field",
         [](LateStepsTest& t) {
             DefineCards(t);
             // The entry -9999 accepts any monster. Both B on the field and C in the hand would
             // do, and C is taken because the hand is searched first.
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, -9999})});
             t.Monster(kOpponent, 1, kB);
             t.SetHand(kOpponent, {kCard, kA, kC});
         },
         {kPlays, kFromHand, kFromHand, kFused},
         [](LateStepsTest& t) {
             ExpectFused(t, kFusion);
             EXPECT_EQ(t.SlotOf(kOpponent, kB), 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kCard, kA, kC}));
         }},
        {"1067 takes the printed ATK and DEF of its materials",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 1067_fx)});
             // The bonus must not count. The ATK is 1000 + 1200 = 2200, where including the bonus
             // would give 2900, and the DEF is 500 + 300 = 800. Both replace the 2500 and 2000 the
             // Fusion monster was defined with.
             t.Monster(kOpponent, 3, kB).TurnAttackBonus = 700;
             t.SetHand(kOpponent, {kCard, kA});
         },
         {kPlays, kFromHand, kFromField, kFused},
         [](LateStepsTest& t) {
             const int z = t.SlotOf(kOpponent, kFusion);
             ASSERT_GT(z, 0);
             EXPECT_EQ(MonsterAt(kOpponent, z).BaseAttack, 2200);
             EXPECT_EQ(MonsterAt(kOpponent, z).BaseDefense, 800);
         }},
        {"a field material takes its Equipment card along, and a borrowed one goes home",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             t.Monster(kOpponent, 1, kA);
             // With owned at 0 this monster belongs to the player, so as a material it goes to the
             // player's Cemetery and not to the computer's.
             t.Monster(kOpponent, 2, kB, {.owned = 0});
             // The last argument ties the Equipment card to the monster in zone 1, so it has to
             // leave when A does. It therefore follows A directly in the computer's Cemetery.
             t.PutNewMagicTrap(kOpponent, 1, 730, 0, {}, kClassMagic, 4, 0, 1);
             t.SetHand(kOpponent, {kCard});
         },
         {kPlays, kFromField, kFromField, kFused},
         [](LateStepsTest& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kB});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kCard, kA, 730}));
             // The materials free zones 1 and 2, and the Fusion monster takes the lower one. It
             // belongs to the computer even though one material was borrowed.
             EXPECT_EQ(t.SlotOf(kOpponent, kFusion), 1);
             EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), 1);
         }},
        {"a borrowed material's control card finds the zone empty: no monster goes home twice",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             t.Monster(kOpponent, 1, kA);
             t.Monster(kOpponent, 2, kB, {.owned = 0});
             // This card holds the borrowed monster in zone 2 and goes to the Cemetery with it.
             // Its leaving would normally send the monster back to the player's field, but B is
             // already in the player's Cemetery.
             t.PutNewMagicTrap(kOpponent, 1, 730, 300_fx, {}, kClassMagic, 5, 0, 2);
             t.SetHand(kOpponent, {kCard});
         },
         {kPlays, kFromField, kFromField, kFused},
         [](LateStepsTest& t) {
             // A monster here would mean that B had gone home a second time, once as a spent
             // material and once by the control card's leaving.
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kB});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kCard, kA, 730}));
             EXPECT_EQ(t.SlotOf(kOpponent, kFusion), 1);
         }},
        {"five own monsters and only hand materials: the card is not played",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             // None of the five is a material, so using A and B from the hand frees no zone for
             // the Fusion monster. This must be noticed before the card is played, or the card and
             // materials would be lost for nothing.
             for (int z = 1; z <= 5; ++z) t.Monster(kOpponent, z, kC);
             t.SetHand(kOpponent, {kCard, kA, kB});
         },
         {},
         [](LateStepsTest& t) {
             ExpectNothingPlayed(t);
             EXPECT_EQ(t.d.OppHandCount, 3);
         }},
        {"a negated Fusion card is spent and nothing else moves",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             t.Monster(kOpponent, 1, kB);
             t.SetHand(kOpponent, {kCard, kA});
             // The player's counter answers the box that announces the card, which comes before
             // any material is fused. That is why the expected boxes stop at the confirmation.
             t.NegateNextWindow();
         },
         {kPlays, "You have a Card 690 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             // The Fusion card is gone from the hand, but A in the hand, B on the field and the
             // monster in the Fusion Deck are untouched.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kA});
             EXPECT_EQ(t.SlotOf(kOpponent, kB), 1);
             EXPECT_EQ(t.d.OppFusionCount, 1);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"a monster asking for more materials than it lists is never fused",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.Beast(706, 100, 100);
             t.Beast(707, 100, 100);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB, kC, 706, 707})});
             // Raises the count that FusionMonster set from 5 to 6, while only five materials are
             // listed. All five are in the hand, so only the sixth, which names no card, can stop
             // the Fusion.
             t.g.cards[kFusion].MaterialCount = 6;
             t.SetHand(kOpponent, {kCard, kA, kB, kC, 706, 707});
         },
         {},
         [](LateStepsTest& t) {
             ExpectNothingPlayed(t);
             EXPECT_EQ(t.d.OppHandCount, 6);
         }},
        {"a monster with no material list is never fused",
         [](LateStepsTest& t) {
             DefineCards(t);
             // An empty list gives a count of 0, which any hand would satisfy if the code merely
             // checked that no material was absent. Such a monster has to be turned down outright.
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {})});
             t.SetHand(kOpponent, {kCard, kA});
         },
         {},
         [](LateStepsTest& t) {
             ExpectNothingPlayed(t);
             EXPECT_EQ(t.d.OppHandCount, 2);
         }},
    };
    RunArmCases(cases, &FuseWithCardAt1);
}

// The materials are held as the copies picked when the card was played: the player's answer may
// take one away (a hand material discarded, a field one destroyed) or bring another copy of its
// card into its zone. The Fusion then does not complete: the card is spent, the monster stays in
// the Fusion Deck and the materials still there stay where they are.
TEST_F(FusionSummonsTest, TheFusionCompletesOnlyWhileEveryPickedMaterialIsStillThere) {
    const std::string kActivate162 =
        "You have a Card 691 placed. Would you like to activate it now? | Confirmation";
    // Shared by both cases, which lose a material in different ways. B's card is in zone 1 in
    // either case: as the new copy in the first and as the original in the second.
    const auto expectNotFused = [](LateStepsTest& t) {
        testing::StopCopying();
        EXPECT_EQ(t.SlotOf(kOpponent, kFusion), 0);
        EXPECT_EQ(t.Cards(FusionPile(kOpponent)), std::vector<int>{kFusion});
        EXPECT_EQ(t.SlotOf(kOpponent, kB), 1);
        EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
    };
    const std::vector<Case> cases{
        {"a copy of the field material's card came into its zone in the answer window",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             t.Monster(kOpponent, 1, kB);
             t.SetHand(kOpponent, {kCard, kA});
             // Arranged last, after the board is complete, so that the copy comes in during the
             // play and not while the setup is still running.
             testing::CopyInWindows(t, kOpponent, 1, 1);
         },
         {kPlays},
         [expectNotFused](LateStepsTest& t) {
             // Both copies have the same card number, so only the Id tells them apart. It is read
             // first and compared after the shared checks to show that the same copy is still in
             // the zone.
             const int copyId = MonsterAt(kOpponent, 1).Id;
             expectNotFused(t);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Id, copyId);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kA});
             // The original B reaches the Cemetery during the window and the Fusion card only
             // afterwards, hence this order. A is still in the hand because no material is spent
             // once one of them is found changed.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kB, kCard}));
         },
         2,
         {},
         {},
         {{kB, 1}}},
        {"the player's Set 162 answers, the computer's 1033 discards the 1272 hand material",
         [](LateStepsTest& t) {
             DefineCards(t);
             // Defines A again with code 1272 after DefineCards has made the plain version, so
             // that its discard sets off the triggered effect in the last expected box.
             t.Beast(kA, 1000, 500, 0, 4, 1272_fx);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB})});
             t.Monster(kOpponent, 1, kB);
             t.Monster(kOpponent, 2, t.Beast(708, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
             t.PutMagicTrap(kPlayer, 5, t.Define(691, {.cls = kClassTrap, .effect = 162_fx}),
                            {.faceDown = 1});
             // A is the only card in the hand besides the Fusion card, so the discard hits exactly
             // the material that was picked from the hand.
             t.SetHand(kOpponent, {kCard, kA});
         },
         {kPlays, kActivate162,
          "Your opponent activates this Monster's effect! | Effect Activation",
          "Your opponent discards this card. | Discard",
          "Your opponent's card's effect is triggered! | Triggered Effect"},
         [expectNotFused](LateStepsTest& t) {
             expectNotFused(t);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{691});
             // A is discarded while the answer is being resolved and the Fusion card is sent
             // afterwards, so A lies below it. B is not in the list because it was never used.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kA, kCard}));
         },
         2,
         {platform::vbYes}},
    };
    RunArmCases(cases, &FuseWithCardAt1);
}

// 1017 fuses only a monster of its Sub-Type, weaker than the computer's Life Points, after its
// first turn.
TEST_F(FusionSummonsTest, TheSubTypeFusionHasItsOwnLimits) {
    struct Row {
        const char* name;
        int turn;
        int lp;
        bool fused;
    };
    // Each of the first two rows breaks one limit alone. The Life Points have to be greater than
    // the ATK of 2500: 2500 fails and 2501 passes. The first turn is the one where OppTurnCount is
    // still 0.
    const Row rows[] = {{"in the computer's first turn", 0, 8000, false},
                        {"at Life Points equal to the ATK", 1, 2500, false},
                        {"later, with more Life Points", 1, 2501, true}};
    for (const Row& row : rows) {
        Case c{row.name,
               [row](LateStepsTest& t) {
                   DefineCards(t, 1017_fx, 3);
                   // The Fusion card's p1 is 3, and the two monsters differ only in Sub-Type, 2
                   // and 3. The first is passed over as not eligible, so the second is fused
                   // although it is not first in the pile.
                   t.SetPile(FusionPile(kOpponent),
                             {FusionMonster(t, kFusion, {kA, kB}, 0, 2500, 2),
                              FusionMonster(t, kSecond, {kA, kB}, 0, 2500, 3)});
                   t.d.OppTurnCount = row.turn;
                   t.d.OppLP = row.lp;
                   t.SetHand(kOpponent, {kCard, kA, kB});
               },
               row.fused ? std::vector<std::string>{kPlays, kFromHand, kFromHand, kFused}
                         : std::vector<std::string>{},
               [row](LateStepsTest& t) {
                   if (row.fused) {
                       ExpectFused(t, kSecond);
                   } else {
                       ExpectNothingPlayed(t);
                   }
               }};
        RunArmCase(c, &FuseWithCardAt1);
    }
}

// Runs the removing and the returning fusions one after the other, so a case does not have to say
// which of them its monster belongs to. An expected list without boxes means that neither acted.
void Contact() {
    oppContactFusionRemove(0);
    oppContactFusionReturn(0);
}

TEST_F(FusionSummonsTest, ContactFusionsTakeTheirMaterialsFromTheField) {
    const std::string removes = "Your opponent removes this card from the game! | Effect";
    const std::string returns = "Your opponent returns this card to his or her deck! | Effect";
    const std::string summons = "Your opponent Special Summons this card! | Special Summon";
    const std::vector<Case> cases{
        {"414 removes its materials",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 414_fx)});
             // B stands in a lower zone than A although the monster lists A first. The removed
             // pile ends as B, A, so the materials leave in zone order and not in list order.
             t.Monster(kOpponent, 2, kB);
             t.Monster(kOpponent, 4, kA);
         },
         {removes, removes, summons},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{kB, kA}));
             // The monster comes to the first empty zone, 1, and not to one of the zones 2 and 4
             // that its materials left.
             EXPECT_EQ(t.SlotOf(kOpponent, kFusion), 1);
             EXPECT_EQ(t.d.OppFusionCount, 0);
         }},
        {"414 whose second material was replaced by a copy as the first left: no summon",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 414_fx)});
             t.Monster(kOpponent, 2, kB);
             t.Monster(kOpponent, 4, kA);
             // Zone 4 gets a new copy of A while the first material's removal is being announced.
             // The second material is then no longer the one that was picked, although its card
             // number is the same.
             testing::ReplaceByCopyAtBox(t, kOpponent, 4, "removes this card");
         },
         {removes, removes},
         [](LateStepsTest& t) {
             t.ui.SetBoxWatch(nullptr);
             // B was already removed when the change was found, and it stays removed. The original
             // A is in the Cemetery, its copy keeps zone 4, and the monster stays in the Fusion
             // Deck.
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{kB});
             EXPECT_EQ(t.SlotOf(kOpponent, kA), 4);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{kA});
             EXPECT_EQ(t.Cards(FusionPile(kOpponent)), std::vector<int>{kFusion});
         },
         2,
         {},
         {},
         {{kA, 1}}},
        {"1007 naming two cards of five is never made",
         [](LateStepsTest& t) {
             DefineCards(t);
             FusionMonster(t, kFusion, {kA, kB}, 1007_fx);
             // The count is raised to 5 while the list names only A and B. Both stand on the
             // field, so a check of the named cards alone would let the summon through.
             t.g.cards[kFusion].MaterialCount = 5;
             t.SetPile(FusionPile(kOpponent), {kFusion});
             t.Monster(kOpponent, 1, kA);
             t.Monster(kOpponent, 2, kB);
         },
         {}},
        {"only the first contact monster is tried",
         [](LateStepsTest& t) {
             // The first monster needs B, which is not on the field. The second needs only A,
             // which is there, yet it must not be tried in its place.
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 415_fx),
                                               FusionMonster(t, kSecond, {kA}, 416_fx)});
             t.Monster(kOpponent, 1, kA);
         },
         {}},
        {"1365 returns its materials to the deck before the summon",
         [](LateStepsTest& t) {
             DefineCards(t);
             t.SetPile(FusionPile(kOpponent), {FusionMonster(t, kFusion, {kA, kB}, 1365_fx)});
             t.Monster(kOpponent, 1, kA);
             t.Monster(kOpponent, 3, kB);
             // Ten other cards make the effect on the deck countable: 10 + 2 returned materials =
             // 12.
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 10));
         },
         {returns, returns, summons},
         [](LateStepsTest& t) {
             const std::vector<int> deck = t.Cards(DeckPile(kOpponent));
             EXPECT_EQ(deck.size(), 12u);
             // The materials are counted and not looked up by position, so the test does not
             // depend on where in the deck they end up.
             EXPECT_EQ(std::count(deck.begin(), deck.end(), kA), 1);
             EXPECT_EQ(std::count(deck.begin(), deck.end(), kB), 1);
             EXPECT_EQ(t.SlotOf(kOpponent, kFusion), 1);
         }},
    };
    RunArmCases(cases, &Contact);
}

}  // namespace
}  // namespace vantor
