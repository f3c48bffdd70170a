// The computer's summons from the hand by its monsters' own conditions.
#include <gtest/gtest.h>

#include <functional>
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

// Runs oppSummonFromHand against arranged duels and checks which cards come out of the computer's
// hand, what they cost and where everything ends up. A case pairs a function that builds the board
// with the message boxes expected in order and, where needed, a check of piles, zones and Life
// Points afterwards; an empty box list means that nothing may happen. Cards are defined by number
// first, and their p1, p2 and p3 values must match the board for a block to act. Later tests add
// answers that change the board while a cost or a summon is still under way.
class HandSummonsTest : public LateStepsTest {};

// The two summon boxes share their text and differ only in the part after the bar. The cases for
// 927, 482 and 713 expect kPutBox, so swapping the constants in a case would change which box it
// asks for.
const std::string kSummonBox = "Your opponent Special Summons this card! | Special Summon";
const std::string kPutBox = "Your opponent Special Summons this card! | Summon";

// The turn's Normal Summon is used up, so only the blocks summon.
void NormalSummonUsed(LateStepsTest& t) {
    t.d.OppNormalSummoned = 1;
}

// Plain Magic cards that no block takes, to fill the hand.
std::vector<int> Fillers(LateStepsTest& t, int n) {
    std::vector<int> cards;
    // Numbers run upward from 1900 in hand order, so a case can tell which filler was taken: with
    // n = 2 the cards are 1900 and 1901. The second argument, 0, leaves them without an effect.
    for (int k = 0; k < n; ++k) cards.push_back(t.Magic(1900 + k, 0));
    return cards;
}

// Positions count from 1. A position past the hand's count gives 0 instead of whatever the array
// still holds there, so a check on a card that has left fails plainly.
int Hand(int position) {
    return position <= Duel().OppHandCount ? Duel().OppHand[position] : 0;
}

// Blocks that replace, pay, remove and discard, and the Magic card that brings copies.
TEST_F(HandSummonsTest, CostsAndPlacementsOfTheFirstBlocks) {
    // The entries give name, board, expected boxes and an optional check. A case that ends after
    // its boxes relies on the boxes alone.
    const std::vector<Case> cases{
        {"31 replaces the one monster that stood long enough, face up by its ATK",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // Two turns in play just reach the p2 of 2 on the card below, so this case sits on
             // the limit. Card 800 is the one that p1 names.
             t.Monster(kOpponent, 2, t.Beast(800, 1000, 1000), {.turnsInPlay = 2});
             t.SetHand(kOpponent, {t.Beast(801, 2000, 1000, 0, 4, 31_fx, {.p1 = 800, .p2 = 2})});
         },
         {"Your opponent Normal Summons this card! | Summon"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{800});
             // Card 800 stood in zone 2, yet its replacement lands in zone 1: the newcomer takes
             // the first free zone, not the one that was given up.
             EXPECT_EQ(t.SlotOf(kOpponent, 801), 1);
             EXPECT_EQ(CountMonsters(kOpponent), 1);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"31 with more DEF than ATK is Set",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Monster(kOpponent, 3, t.Beast(800, 1000, 1000), {.turnsInPlay = 1});
             // DEF 1000 against ATK 500 turns the choice from a face-up summon to a Set. The p2 of
             // 1 is met by the one turn that 800 has been in play.
             t.SetHand(kOpponent, {t.Beast(801, 500, 1000, 0, 4, 31_fx, {.p1 = 800, .p2 = 1})});
         },
         {"Your opponent Sets this card. | Summon"},
         [](LateStepsTest& t) {
             const int z = t.SlotOf(kOpponent, 801);
             // SlotOf gives 0 for a card that is not on the field. The assertion leaves the check
             // at that point, so zone 0 is not read as if it held the monster.
             ASSERT_GT(z, 0);
             EXPECT_EQ(MonsterAt(kOpponent, z).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kOpponent, z).Position, 1);
         }},
        {"31 whose monster came out this turn waits",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // Zero turns in play fall short of the p2 of 1. ATK, DEF and the named monster would
             // otherwise allow the replacement, so the wait is the only thing being tested.
             t.Monster(kOpponent, 2, t.Beast(800, 1000, 1000), {.turnsInPlay = 0});
             t.SetHand(kOpponent, {t.Beast(801, 2000, 1000, 0, 4, 31_fx, {.p1 = 800, .p2 = 1})});
         },
         {}},
        {"927 at 1499 Life Points is not summoned",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // 1499 would cover the payment of 1000 and the card is still refused. Together with
             // the next case this fixes the border between 1499 and 1500; the rest of the board is
             // the same in both.
             t.d.OppLP = 1499;
             t.Monster(kPlayer, 1, t.Beast(802, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(803, 2000, 1000, 0, 4, 927_fx, {.p1 = 1000})});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 1499); }},
        {"927 at 1500 pays 1000 and is summoned",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.d.OppLP = 1500;
             t.Monster(kPlayer, 1, t.Beast(802, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(803, 2000, 1000, 0, 4, 927_fx, {.p1 = 1000})});
         },
         {kPutBox},
         [](LateStepsTest& t) {
             // 1500 less the p1 of 1000 leaves 500, so the payment is taken once.
             EXPECT_EQ(t.d.OppLP, 500);
             EXPECT_GT(t.SlotOf(kOpponent, 803), 0);
         }},
        {"482 removes the first Light and the first Dark card to the Removed pile, the Normal "
         "Summon left unused",
         [](LateStepsTest& t) {
             t.Define(804, {.name = "Dark", .mainType = 6});
             t.Define(805, {.name = "Light", .mainType = 5});
             t.Define(806, {.name = "Light2", .mainType = 5});
             // The Dark card 804 lies before the Light card 805, and a second Light card follows.
             // This order lets the check tell the order of removal from the order in the pile.
             t.SetCemetery(kOpponent, {804, 805, 806});
             t.SetHand(kOpponent, {t.Beast(807, 2000, 1000, 0, 4, 482_fx)});
         },
         {"Your opponent removes this card from his or her Cemetery. | Effect",
          "Your opponent removes this card from his or her Cemetery. | Effect", kPutBox},
         [](LateStepsTest& t) {
             // 805 comes before 804 although it lies behind it in the Cemetery: the Light card is
             // looked for first, then the Dark one. 806 stays because only the first match of its
             // kind is taken.
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{805, 804}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{806});
             EXPECT_GT(t.SlotOf(kOpponent, 807), 0);
             // This case does not call NormalSummonUsed, so the 0 shows that the block did not
             // spend the Normal Summon. With the flag set beforehand the check could not show
             // that.
             EXPECT_EQ(t.d.OppNormalSummoned, 0);
         }},
        {"141 with the player two monsters ahead",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // Three player monsters against the computer's one make a lead of 2, which just meets
             // the p1 of 2. The computer's 814 in zone 1 is also why 815 is expected in zone 2.
             for (int z = 1; z <= 3; ++z) t.Monster(kPlayer, z, t.Beast(810 + z, 1000, 1000));
             t.Monster(kOpponent, 1, t.Beast(814, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(815, 2000, 1000, 0, 4, 141_fx, {.p1 = 2})});
         },
         {kSummonBox},
         [](LateStepsTest& t) { EXPECT_EQ(t.SlotOf(kOpponent, 815), 2); }},
        {"a second 141 behind the one just summoned waits for the next pass",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             for (int z = 1; z <= 3; ++z) t.Monster(kPlayer, z, t.Beast(810 + z, 1000, 1000));
             const int card = t.Beast(815, 2000, 1000, 0, 4, 141_fx, {.p1 = 2});
             // After the first copy is out the player still leads 3 to 1, which meets the p1 of 2
             // again. So the second copy stays in the hand because the block moves on, not because
             // its condition has failed.
             t.SetHand(kOpponent, {card, card});
         },
         {kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(CountMonsters(kOpponent), 1);
         }},
        {"786 at hand position 6 is not looked at",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.d.FieldCard.CardNo = 820;
             t.Monster(kOpponent, 1, t.Beast(821, 1000, 1000));
             // Five fillers push the 786 card to position 6. The field card 820 and the partner
             // 821 are both in place, so the position alone keeps it from being summoned.
             std::vector<int> hand = Fillers(t, 5);
             hand.push_back(t.Beast(822, 2000, 1000, 0, 4, 786_fx, {.p1 = 820, .p2 = 821}));
             t.SetHand(kOpponent, hand);
         },
         {}},
        {"786 gives up its partner",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // p1 is compared with the field card's number and p2 names the monster to give up;
             // both must be there before the block acts.
             t.d.FieldCard.CardNo = 820;
             t.Monster(kOpponent, 2, t.Beast(821, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(822, 2000, 1000, 0, 4, 786_fx, {.p1 = 820, .p2 = 821})});
         },
         {"Your opponent sacrifices this card! | Sacrifice", kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{821});
             // The partner was in zone 2 and zone 1 was free, so the newcomer goes to zone 1.
             EXPECT_EQ(t.SlotOf(kOpponent, 822), 1);
         }},
        {"713 removes the first of its Sub-Type",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Define(830, {.name = "A", .subType = 3});
             t.Define(831, {.name = "B", .subType = 1});
             t.Define(832, {.name = "C", .subType = 3});
             t.Define(833, {.name = "D", .subType = 3});
             // With p1 = 2 cards wanted of Sub-Type p2 = 3, 830 and 832 are taken. 831 is passed
             // over for its Sub-Type, and 833 fits but comes third, so it stays.
             t.SetCemetery(kOpponent, {830, 831, 832, 833});
             t.SetHand(kOpponent, {t.Beast(834, 2000, 1000, 0, 4, 713_fx, {.p1 = 2, .p2 = 3})});
         },
         {"Your opponent removes this card from his or her Cemetery. | Effect",
          "Your opponent removes this card from his or her Cemetery. | Effect", kPutBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{830, 832}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{831, 833}));
         }},
        {"726 discards the first other card of the hand",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             const std::vector<int> fillers = Fillers(t, 2);
             // The summoned card lies between two fillers, so the first other card is at position
             // 1, in front of it. A search that began behind the 726 card would discard 1901
             // instead.
             t.SetHand(kOpponent,
                       {fillers[0], t.Beast(835, 2000, 1000, 0, 4, 726_fx, {.p1 = 1}), fillers[1]});
         },
         {"Your opponent discards this card. | Discard", kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{1900});
             EXPECT_EQ(t.d.OppHandCount, 1);
             // Both the discard and the summon have taken a card out by now. The hand closes up,
             // so the filler from position 3 is now at position 1.
             EXPECT_EQ(Hand(1), 1901);
         }},
        {"865 pays while its named card is face up",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // The named card 840 lies on the player's side. It matches the p1 of the 865 card,
             // whose p2 is the payment of 1000 that the check below finds missing from the
             // computer's 8000 Life Points.
             t.PutNewMagicTrap(kPlayer, 2, 840, 0);
             t.SetHand(kOpponent,
                       {t.Beast(841, 2000, 1000, 0, 4, 865_fx, {.p1 = 840, .p2 = 1000})});
         },
         {kSummonBox},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 7000); }},
    };
    RunArmCases(cases, &oppSummonFromHand);
}

// 730 gives up its named monster for one copy per player monster while they fit.
TEST_F(HandSummonsTest, TheCopiesCardCountsThePlayersMonsters) {
    struct Row {
        const char* name;
        int theirs;
        int copies;  // 0: not played
    };
    // The computer starts with two monsters and gives up one, which leaves one in its five zones.
    // Three copies make 4 and four copies make exactly 5, while five would need a sixth zone, so
    // the card is not played at all instead of bringing fewer copies.
    const Row rows[] = {
        {"three player monsters", 3, 3}, {"four still fit", 4, 4}, {"five do not", 5, 0}};
    for (const Row& row : rows) {
        Case c{
            row.name,
            [theirs = row.theirs](LateStepsTest& t) {
                NormalSummonUsed(t);
                for (int z = 1; z <= theirs; ++z)
                    t.Monster(kPlayer, z, t.Beast(850 + z, 1000, 1000));
                t.Monster(kOpponent, 1, t.Beast(856, 1000, 1000));
                t.Monster(kOpponent, 2, t.Beast(857, 1000, 1000));
                // This only defines card 300, so that the p2 of the Magic card has something to
                // copy. No 300 is in a pile or on the field before the card is played.
                t.Beast(300, 500, 500);
                t.SetHand(kOpponent, {t.Magic(858, 730_fx, {.p1 = 857, .p2 = 300})});
            },
            row.copies > 0
                ? std::vector<std::string>{"Your opponent activates this card! | Card Activation"}
                : std::vector<std::string>{},
            [copies = row.copies](LateStepsTest& t) {
                if (copies == 0) {
                    // A card that is not played must stay in the hand, with nothing given up for
                    // it. The early return skips the checks that fit only a played card.
                    EXPECT_EQ(t.d.OppHandCount, 1);
                    return;
                }
                // The 1 is card 856, which the Magic card does not name and which must outlast the
                // Sacrifice of 857.
                EXPECT_EQ(CountMonsters(kOpponent), 1 + copies);
                // The order matters: the named monster arrives first as the cost, and the Magic
                // card itself follows.
                EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{857, 858}));
            }};
        // The copies come from no pile, so the case states how many new 300s the duel gains. The
        // row with no copies leaves this unset.
        if (row.copies > 0) c.made = {{300, row.copies}};
        RunArmCase(c, &oppSummonFromHand);
    }
}

// Five own monsters, the last of which brings a monster of its Sub-Type back from the
// Cemetery when it is given up: the freed zone is filled again.
void FiveWithARefill(LateStepsTest& t, const std::string& lastName) {
    NormalSummonUsed(t);
    for (int z = 1; z <= 4; ++z) t.Monster(kOpponent, z, t.Beast(860 + z, 1000, 1000));
    // The p1 of 4 asks for Sub-Type 4, which is what 866 in the Cemetery has. The name is a
    // parameter because 1341 finds its monster by name, while 871 finds it by number.
    t.Define(865, {.effect = 668_fx, .atk = 1000, .p1 = 4, .name = lastName, .subType = 4});
    // With zones 1 to 4 taken, this fills the last one. The field has to be full, or the summon
    // would find another zone even after the refill.
    t.Monster(kOpponent, 5, 865);
    t.Define(866, {.atk = 900, .name = "Back", .subType = 4});
    t.SetCemetery(kOpponent, {866});
}

// No summon box follows the choice of the returning monster. A block that went on without a free
// zone would show one more box and fail the case.
const std::vector<std::string> kRefillBoxes{
    "Your opponent sacrifices this card! | Effect",
    "Your opponent's Monster's effect is activated! | Effect",
    "Your opponent chooses this card? | Effect"};

// The cost is not given back: 865 stays in the Cemetery while 866 has left it for the field. Only
// the card in the hand is kept, because the block has to look for a zone again after the
// Sacrifice.
void ExpectKeptAfterRefill(LateStepsTest& t, int card) {
    EXPECT_EQ(t.d.OppHandCount, 1);
    EXPECT_EQ(Hand(1), card);
    EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{865});
    EXPECT_GT(t.SlotOf(kOpponent, 866), 0);
}

// Blocks that give up, remove or count pieces, and what they keep when no zone is left.
TEST_F(HandSummonsTest, GivingUpAndCountingBlocks) {
    const std::vector<Case> cases{
        {"871 gives up the last copy of its named monster",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             const int named = t.Beast(870, 1000, 1000);
             t.Monster(kOpponent, 1, named);
             // The second copy is face down and is still the one given up, so the search goes by
             // number without regard to facing.
             t.Monster(kOpponent, 4, named, {.faceDown = 1});
             t.SetHand(kOpponent, {t.Beast(871, 2500, 1000, 0, 4, 871_fx, {.p1 = 870})});
         },
         {"Your opponent sacrifices this card! | Effect", kSummonBox},
         [](LateStepsTest& t) {
             // Finding 870 in zone 1 proves that the copy in zone 4 went. Had the first copy gone,
             // 870 would be in zone 4 and the newcomer in zone 1.
             EXPECT_EQ(t.SlotOf(kOpponent, 870), 1);
             EXPECT_EQ(t.SlotOf(kOpponent, 871), 2);
         }},
        {"871 whose Sacrifice fills its zone again keeps its card",
         [](LateStepsTest& t) {
             FiveWithARefill(t, "Five");
             t.SetHand(kOpponent, {t.Beast(871, 2500, 1000, 0, 4, 871_fx, {.p1 = 865})});
         },
         kRefillBoxes, [](LateStepsTest& t) { ExpectKeptAfterRefill(t, 871); }},
        {"1341 whose Sacrifice fills its zone again keeps its card",
         [](LateStepsTest& t) {
             FiveWithARefill(t, "Ace Five");
             // The lower-case "ace" has to match the name "Ace Five", so the comparison ignores
             // case and accepts a part of the name.
             t.Define(872, {.effect = 1341_fx, .atk = 2500, .p1 = 1, .text1 = "ace"});
             t.SetHand(kOpponent, {872});
         },
         kRefillBoxes, [](LateStepsTest& t) { ExpectKeptAfterRefill(t, 872); }},
        {"994 removes its named monster from the game",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Monster(kOpponent, 3, t.Beast(873, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(874, 2500, 1000, 0, 4, 994_fx, {.p1 = 873})});
         },
         {"Your opponent removes this card from the game! | Effect", kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{873});
         }},
        {"1026 discards its pieces from the hand",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             for (int piece = 7; piece <= 9; ++piece) t.Beast(piece, 0, 0);
             // The pieces lie on both sides of the 1026 card, and there is one more than its p1 of
             // 2 asks for. 7 and 8 go in hand order and 9 is left over.
             t.SetHand(kOpponent, {7, t.Beast(875, 2500, 1000, 0, 4, 1026_fx, {.p1 = 2}), 8, 9});
         },
         {"Your opponent discards this card! | Discard",
          "Your opponent discards this card! | Discard", kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{7, 8}));
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{9});
         }},
        {"1031 counting a 1056 card removes the pieces there are, then comes out",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Beast(7, 0, 0);
             t.Beast(8, 0, 0);
             // The two pieces alone are one short of the 3 that the 1031 card wants. The 1056 card
             // adds its p1 of 1, so 2 + 1 meets it.
             t.Define(876, {.effect = 1056_fx, .p1 = 1});
             t.SetCemetery(kOpponent, {7, 876, 8});
             t.SetHand(kOpponent, {t.Beast(877, 2500, 1000, 0, 4, 1031_fx, {.p1 = 3})});
         },
         {"Your opponent removes this card in the Cemetery from the game! | Effect",
          "Your opponent removes this card in the Cemetery from the game! | Effect", kSummonBox},
         [](LateStepsTest& t) {
             // 8 is removed before 7, so the Cemetery is gone through from its end. Taking cards
             // out in that direction does not shift the ones still to be looked at. The 1056 card
             // counts but is not removed.
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{8, 7}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{876});
             EXPECT_GT(t.SlotOf(kOpponent, 877), 0);
         }},
        {"1040 alone in the hand comes out",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Beast(7, 0, 0);
             t.SetCemetery(kOpponent, {7});
             // One piece in the Cemetery meets the p1 of 1. No removal box is expected, so the
             // piece is counted and not spent.
             t.SetHand(kOpponent, {t.Beast(878, 2500, 1000, 0, 4, 1040_fx, {.p1 = 1})});
         },
         {kSummonBox}},
        {"1040 beside another card waits",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Beast(7, 0, 0);
             t.SetCemetery(kOpponent, {7});
             std::vector<int> hand = Fillers(t, 1);
             // The Cemetery is the same as in the case before; the single filler is the only
             // difference, so it must be what holds the card back.
             hand.push_back(t.Beast(878, 2500, 1000, 0, 4, 1040_fx, {.p1 = 1}));
             t.SetHand(kOpponent, hand);
         },
         {}},
        {"1097 takes its ATK and DEF from the cards it removes",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.Define(880, {.name = "A", .subType = 2});
             t.Define(881, {.name = "B", .subType = 1});
             t.Define(882, {.name = "C", .subType = 2});
             t.SetCemetery(kOpponent, {880, 881, 882});
             // The card is defined with ATK and DEF 0, so whatever it shows on the field was given
             // to it by the summon.
             t.SetHand(kOpponent, {t.Beast(883, 0, 0, 0, 4, 1097_fx, {.p1 = 2, .p2 = 500})});
         },
         {"Your opponent removes this card in his or her Cemetery from the game! | Effect",
          "Your opponent removes this card in his or her Cemetery from the game! | Effect",
          kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{880, 882}));
             const int z = t.SlotOf(kOpponent, 883);
             ASSERT_GT(z, 0);
             // Two cards of Sub-Type 2 are removed at a p2 of 500 each: 2 x 500 = 1000. 881 has
             // another Sub-Type and adds nothing.
             EXPECT_EQ(MonsterAt(kOpponent, z).BaseAttack, 1000);
             EXPECT_EQ(MonsterAt(kOpponent, z).BaseDefense, 1000);
         }},
        {"1218 sends its own Magic cards to the Cemetery, turned face up",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             t.PutNewMagicTrap(kOpponent, 1, 884, 0, {}, kClassMagic, 4, 1);
             // The Trap card lies between the two Magic cards, so the block has to step over it to
             // reach its p1 of 2. Taking the first two cards by zone would send 885 instead of
             // 886.
             t.PutNewMagicTrap(kOpponent, 3, 885, 0, {}, kClassTrap);
             t.PutNewMagicTrap(kOpponent, 4, 886, 0, {}, kClassMagic);
             t.SetHand(kOpponent,
                       {t.Beast(887, 2500, 1000, 0, 4, 1218_fx, {.p1 = 2, .p2 = kClassMagic})});
         },
         {"Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect", kSummonBox},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{884, 886}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 885);
         }},
        {"526 without its face-up partner waits",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // The right partner is there but face down, and that does not count for 526.
             t.Monster(kOpponent, 1, t.Beast(890, 1000, 1000), {.faceDown = 1});
             t.SetHand(kOpponent, {t.Beast(891, 500, 500, 0, 4, 526_fx, {.p1 = 890})});
         },
         {}},
        {"526 is linked to the last face-up partner",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             const int partner = t.Beast(890, 1000, 1000);
             t.Monster(kOpponent, 1, partner);
             t.Monster(kOpponent, 3, partner);
             t.SetHand(kOpponent, {t.Beast(891, 500, 500, 0, 4, 526_fx, {.p1 = 890})});
         },
         {kSummonBox},
         [](LateStepsTest& t) {
             const int z = t.SlotOf(kOpponent, 891);
             ASSERT_EQ(z, 2);
             // Partners stand in zones 1 and 3. The link is kept in Param2 as the zone of the last
             // one, 3, while the linked monster itself takes the free zone 2.
             EXPECT_EQ(MonsterAt(kOpponent, z).Param2, 3);
         }},
        {"872 with five fitting monsters gives up exactly the first two",
         [](LateStepsTest& t) {
             NormalSummonUsed(t);
             // The five monsters are numbered 893 to 897, and their values 1 and 4 match the p1
             // and p2 of the 872 card. Its p3 of 2 sets how many go, so three fitting monsters
             // must be left alone.
             for (int z = 1; z <= 5; ++z)
                 t.Monster(kOpponent, z, t.Beast(892 + z, 500, 500, 1, 4),
                           {.faceDown = z == 2 ? 1 : 0});
             t.SetHand(kOpponent,
                       {t.Define(899, {.effect = 872_fx, .atk = 2500, .p1 = 1, .p2 = 4, .p3 = 2})});
         },
         {"Your opponent sacrifices this Monster! | Sacrifice",
          "Your opponent sacrifices this Monster! | Sacrifice", kSummonBox},
         [](LateStepsTest& t) {
             // 894 in zone 2 was face down and is given up like the other. Zone 1 is then the
             // first free one, which is where 899 is expected.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{893, 894}));
             EXPECT_EQ(t.SlotOf(kOpponent, 899), 1);
         }},
    };
    RunArmCases(cases, &oppSummonFromHand);
}

// 872's first Sacrifice opens a window as it goes; an answer there replaces the second one, and
// the newcomer in its zone, never chosen, stays.
TEST_F(HandSummonsTest, A872SacrificeReplacedInAnEarlierOnesWindowStays) {
    NormalSummonUsed(*this);
    // Only this monster carries an effect. Its Sacrifice opens the window in which zone 2 gets its
    // new monster, before the second Sacrifice is made.
    Monster(kOpponent, 1, Beast(893, 500, 500, 1, 4, 173_fx));
    Monster(kOpponent, 2, Beast(894, 500, 500, 1, 4));
    SetHand(kOpponent, {Define(899, {.effect = 872_fx, .atk = 2500, .p1 = 1, .p2 = 4, .p3 = 2})});
    testing::CopyInWindows(*this, kOpponent, 2, 1);
    oppSummonFromHand();
    const testing::CopiesMade made = testing::StopCopying();
    // These two assertions prove that a window opened and a copy was made. Without them the test
    // could pass on a plain run, since 893 and 894 end up in the Cemetery there too.
    ASSERT_GT(made.windows, 0);
    ASSERT_NE(made.copyId, 0);
    // Comparing the Id and not the card number shows that it is the very copy made in the window
    // that still stands here.
    EXPECT_EQ(MonsterAt(kOpponent, 2).Id, made.copyId);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{893, 894}));
    EXPECT_NE(SlotOf(kOpponent, 899), 0);
}

// Once a copy's own summon effect decides the duel, no later copy, block or summon follows.
TEST_F(HandSummonsTest, NothingActsOnceTheDuelIsDecided) {
    Case c{"730's first copy burns the player out",
           [](LateStepsTest& t) {
               NormalSummonUsed(t);
               // 500 Life Points are exactly what the effect of the first copy takes, so the duel
               // ends while the Magic card is still bringing out monsters.
               t.d.PlayerLP = 500;
               // Three player monsters would allow three copies. The case declares only one as
               // made, so a second copy after the end of the duel would show up.
               for (int z = 1; z <= 3; ++z) t.Monster(kPlayer, z, t.Beast(850 + z, 1000, 1000));
               t.Monster(kOpponent, 1, t.Beast(857, 1000, 1000));
               t.Beast(300, 500, 500, 0, 4, 534_fx, {.p1 = 500});
               // The second card gives a later block something to summon. No summon box is
               // expected for it, as the last boxes are those that end the duel.
               t.SetHand(kOpponent, {t.Magic(858, 730_fx, {.p1 = 857, .p2 = 300}),
                                     t.Beast(859, 2000, 1000, 0, 4, 1038_fx, {.p1 = 0})});
           },
           {"Your opponent activates this card! | Card Activation",
            "Your opponent's Monster's effect is activated! | Effect",
            "You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
           [](LateStepsTest&) { EXPECT_TRUE(DuelIsOver()); }};
    c.made = {{300, 1}};
    RunArmCase(c, &oppSummonFromHand);
}

// The player's Set card that answers the computer's summon by sending every copy of the summoned
// card from the computer's hand to its Cemetery; with it answered Yes, a summoned card that still
// lay in the hand would stand on the field and in the Cemetery at once.
void CopiesAnswer(LateStepsTest& t) {
    NormalSummonUsed(t);
    // Zone 5 stays clear of the boards built afterwards: the 865 case puts a card into the
    // player's zone 2.
    t.PutMagicTrap(kPlayer, 5, t.Define(690, {.cls = kClassTrap, .effect = 109_fx, .p1 = 9000}),
                   {.faceDown = 1});
}

const std::string kCopiesQuestion = "Would you like to activate this card? | Confirmation";

// Every block whose card used to leave the hand after its placement takes it out first, so
// nothing that answers the summon finds it there too.
TEST_F(HandSummonsTest, ASummonedCardHasLeftTheHandBeforeTheAnswers) {
    struct Row {
        const char* name;
        int card;
        std::function<void(LateStepsTest&)> arrange;
        // These are the boxes shown before the summon, in order. The list is empty for a block
        // that gives up nothing or, like 865, pays Life Points without a box.
        std::vector<std::string> costs;
        std::vector<std::string> after{};  // the computer's own answers to the Set card
    };
    const std::vector<Row> rows{
        {"141",
         815,
         [](LateStepsTest& t) {
             for (int z = 1; z <= 3; ++z) t.Monster(kPlayer, z, t.Beast(810 + z, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(815, 2000, 1000, 0, 4, 141_fx, {.p1 = 2})});
         },
         {}},
        {"786",
         822,
         [](LateStepsTest& t) {
             t.d.FieldCard.CardNo = 820;
             t.Monster(kOpponent, 2, t.Beast(821, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(822, 2000, 1000, 0, 4, 786_fx, {.p1 = 820, .p2 = 821})});
         },
         {"Your opponent sacrifices this card! | Sacrifice"}},
        {"726",
         835,
         [](LateStepsTest& t) {
             t.SetHand(kOpponent,
                       {t.Magic(1900, 0), t.Beast(835, 2000, 1000, 0, 4, 726_fx, {.p1 = 1})});
         },
         {"Your opponent discards this card. | Discard"}},
        {"578",
         836,
         [](LateStepsTest& t) {
             // The card that 578 names lies on the computer's own side and stays there, so no cost
             // box comes before the summon.
             t.PutNewMagicTrap(kOpponent, 1, 837, 0, {}, kClassMagic, 4);
             t.SetHand(kOpponent, {t.Beast(836, 2000, 1000, 0, 4, 578_fx, {.p1 = 837})});
         },
         {}},
        {"865",
         841,
         [](LateStepsTest& t) {
             t.PutNewMagicTrap(kPlayer, 2, 840, 0);
             t.SetHand(kOpponent,
                       {t.Beast(841, 2000, 1000, 0, 4, 865_fx, {.p1 = 840, .p2 = 1000})});
         },
         {}},
        {"871",
         871,
         [](LateStepsTest& t) {
             t.Monster(kOpponent, 1, t.Beast(870, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(871, 2500, 1000, 0, 4, 871_fx, {.p1 = 870})});
         },
         {"Your opponent sacrifices this card! | Effect"}},
        {"994",
         874,
         [](LateStepsTest& t) {
             t.Monster(kOpponent, 3, t.Beast(873, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(874, 2500, 1000, 0, 4, 994_fx, {.p1 = 873})});
         },
         {"Your opponent removes this card from the game! | Effect"}},
        {"1215",
         876,
         [](LateStepsTest& t) {
             t.Define(875, {.atk = 1000, .name = "Ace One"});
             t.Monster(kOpponent, 1, 875);
             // "ace" is matched against the name "Ace One" set above, so this card finds its
             // Sacrifice by text and not by number.
             t.Define(876, {.effect = 1215_fx, .atk = 2500, .text1 = "ace"});
             t.SetHand(kOpponent, {876});
         },
         {"Your opponent sacrifices this card! | Effect"}},
        {"1020",
         877,
         [](LateStepsTest& t) {
             t.Monster(kPlayer, 1, t.Beast(878, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(877, 2500, 1000, 0, 4, 1020_fx)});
         },
         {}},
        {"526",
         891,
         [](LateStepsTest& t) {
             t.Monster(kOpponent, 1, t.Beast(890, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(891, 500, 500, 0, 4, 526_fx, {.p1 = 890})});
         },
         {}},
        {"929",
         892,
         [](LateStepsTest& t) {
             t.Monster(kOpponent, 1, t.Beast(890, 1000, 1000));
             t.SetHand(kOpponent, {t.Beast(892, 500, 500, 0, 4, 929_fx, {.p1 = 890})});
         },
         {}},
        {"872",
         899,
         [](LateStepsTest& t) {
             // Exactly as many fitting monsters as the p3 of 2 asks for, so both are given up and
             // the field is empty when 899 comes out.
             for (int z = 1; z <= 2; ++z) t.Monster(kOpponent, z, t.Beast(892 + z, 500, 500, 1, 4));
             t.SetHand(kOpponent,
                       {t.Define(899, {.effect = 872_fx, .atk = 2500, .p1 = 1, .p2 = 4, .p3 = 2})});
         },
         {"Your opponent sacrifices this Monster! | Sacrifice",
          "Your opponent sacrifices this Monster! | Sacrifice"},
         // The summoned 872 negates the Set card itself.
         {"Your opponent activates this card's effect! | Effect Activation"}},
    };
    for (const Row& row : rows) {
        // The boxes are put together in the order of play: costs, summon, the question about the
        // Set card, then the computer's own answers. For 786 that is Sacrifice, Special Summon,
        // question; for 872 it makes five boxes.
        std::vector<std::string> boxes = row.costs;
        boxes.push_back(kSummonBox);
        boxes.push_back(kCopiesQuestion);
        boxes.insert(boxes.end(), row.after.begin(), row.after.end());
        Case c{row.name,
               [&row](LateStepsTest& t) {
                   // The Set card is placed before the board of the row is built. This call also
                   // uses up the Normal Summon, which is why the rows do not do so themselves.
                   CopiesAnswer(t);
                   row.arrange(t);
               },
               boxes,
               [card = row.card](LateStepsTest& t) {
                   EXPECT_GT(t.SlotOf(kOpponent, card), 0);
                   // The rows deal only the summoned card, apart from 726, whose second card is
                   // discarded as its cost. So the hand must be empty, and the check above shows
                   // that the card is on the field and was not swept away by the answer.
                   EXPECT_EQ(t.d.OppHandCount, 0);
               },
               2,
               {platform::vbYes}};
        RunArmCase(c, &oppSummonFromHand);
    }
}

// The player counters the computer's 141 and the computer's discarder pays for its answer with
// the only card of its hand: the 141, once in the hand during the answer, stood on the field and
// in the Cemetery at once. Out of the hand first, the discarder has nothing to pay with, the
// counter stands and the negated 141 goes to the Cemetery alone.
TEST_F(HandSummonsTest, TheComputersDiscardDuringTheAnswerNoLongerFindsTheSummonedCard) {
    Case c{"141 answered by a counter the computer's discarder would pay for",
           [](LateStepsTest& t) {
               NormalSummonUsed(t);
               for (int z = 1; z <= 3; ++z) t.Monster(kPlayer, z, t.Beast(810 + z, 1000, 1000));
               // The discarder is the computer's only monster, so the player leads 3 to 1. That is
               // more than the p1 of 1 on the 141 card, and the summon goes ahead.
               t.Monster(kOpponent, 5, t.Beast(816, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
               // Card 691 is defined without a name, and the question in the expected boxes calls
               // it "Card 691".
               t.PutMagicTrap(kPlayer, 5, t.Define(691, {.cls = kClassTrap, .effect = 188_fx}),
                              {.faceDown = 1});
               t.SetHand(kOpponent, {t.Beast(815, 2000, 1000, 0, 4, 141_fx, {.p1 = 1})});
           },
           {kSummonBox,
            "You have a Card 691 placed. Would you like to activate it now? | Confirmation"},
           [](LateStepsTest& t) {
               EXPECT_EQ(t.SlotOf(kOpponent, 815), 0);
               // Comparing the whole pile also catches a second 815, which would appear if the
               // card were both discarded from the hand and sent from the field.
               EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{815});
               EXPECT_EQ(t.d.OppHandCount, 0);
           },
           2,
           {platform::vbYes}};
    RunArmCase(c, &oppSummonFromHand);
}

// The computer's 526 is linked to the partner it chose, not to its zone: a monster that came into
// that zone in the answers to its summon is not its partner, and the linked monster goes.
TEST_F(HandSummonsTest, The526IsLinkedToThePartnerNotToItsZone) {
    Case c{"a newcomer in the partner's zone in the answers",
           [](LateStepsTest& t) {
               NormalSummonUsed(t);
               t.Monster(kOpponent, 3, t.Beast(890, 1000, 1000));
               // Defines 892 without placing it. It enters only through the window, where it takes
               // zone 3 from the partner.
               t.Beast(892, 2500, 2000);
               t.SetHand(kOpponent, {t.Beast(891, 500, 500, 0, 4, 526_fx, {.p1 = 890})});
               testing::CopyInWindows(t, kOpponent, 3, 1, 892);
           },
           {kSummonBox, "Your opponent's card is destroyed! | Effect"},
           [](LateStepsTest& t) {
               // Ends the copying and at the same time makes sure that at least one window opened;
               // without one, the partner would never have been replaced.
               EXPECT_GE(testing::StopCopying().windows, 1);
               EXPECT_EQ(t.SlotOf(kOpponent, 891), 0);
               EXPECT_EQ(t.Top(CemeteryPile(kOpponent)), 891);
               // The newcomer holds the partner's old zone and stays. A link that went by zone
               // alone would have taken it for the partner and kept 891 on the field.
               EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 892);
           }};
    // The newcomer is a card the answer brings into the duel.
    c.made = {{892, +1}};
    RunArmCase(c, &oppSummonFromHand);
}

// 1026 leaves the hand first, then discards its pieces by card: the first piece's arrival in the
// Cemetery calls a monster out of the hand, which moves the second piece.
TEST_F(HandSummonsTest, The1026DiscardsItsPiecesWhereTheyLie) {
    Case c{"a piece's arrival calls a 1028 monster out of the hand between the discards",
           [](LateStepsTest& t) {
               NormalSummonUsed(t);
               for (int piece = 7; piece <= 9; ++piece) t.Beast(piece, 0, 0);
               // Once 875 is out, the hand is 7, 876, 8. Discarding 7 and calling out 876 leaves 8
               // at position 1. A position noted before the discards would be 3, past the end of
               // the hand, so the second piece has to be looked up again.
               t.SetHand(kOpponent, {7, t.Beast(875, 2500, 1000, 0, 4, 1026_fx, {.p1 = 2}),
                                     t.Beast(876, 1000, 1000, 0, 4, 1028_fx), 8});
           },
           {"Your opponent discards this card! | Discard",
            "Your opponent Special Summons this card from his or her hand! | Special Summon",
            "Your opponent discards this card! | Discard", kSummonBox},
           [](LateStepsTest& t) {
               // Both pieces arrive in order although the hand changed between them, and 876 is
               // not discarded in place of the second one.
               EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{7, 8}));
               EXPECT_GT(t.SlotOf(kOpponent, 875), 0);
               EXPECT_GT(t.SlotOf(kOpponent, 876), 0);
               EXPECT_EQ(t.d.OppHandCount, 0);
           }};
    RunArmCase(c, &oppSummonFromHand);
}

}  // namespace
}  // namespace vantor
