// The computer's cards that bring back a monster from its Cemetery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Case = testing::ArmCase<LateStepsTest>;

// Checks how the computer plays cards that bring a monster back from its Cemetery, by running
// oppReviveAndEquip over tables of small boards. Each row holds a name, a layout step, the message
// boxes expected and a check of the board afterwards. The first test covers which monster is
// chosen and when a card is held back; the second covers negations and piles that change while a
// message box is up. The checks follow cards by number and by their order in a pile, so a change
// to a layout usually needs the same change in its check.
class ReviveAndEquipTest : public LateStepsTest {};

// Expected boxes are written as text, a bar, then the title; Played supplies the shared text in
// front of the title given here.
const std::string kActivation = LateStepsTest::Played("Card Activation");
const std::string kChooses = "Your opponent chooses this card. | Effect";

// A 266 card in the hand and the Cemetery's monsters by printed ATK.
void Arrange266(LateStepsTest& t, const std::vector<int>& attacks) {
    // The 800 in p1 is the Life Point cost, so a paid play takes the computer from 8000 to 7200.
    t.SetHand(kOpponent, {t.Magic(700, 266_fx, {.p1 = 800})});
    std::vector<int> cemetery;
    // The number follows the place in the list: attacks {1800, 2400, 2400} become cards 830, 831
    // and 832, in that Cemetery order.
    for (int i = 0; i < static_cast<int>(attacks.size()); ++i)
        cemetery.push_back(t.Beast(830 + i, attacks[static_cast<size_t>(i)], 0));
    t.SetCemetery(kOpponent, cemetery);
}

TEST_F(ReviveAndEquipTest, ChoiceAndConditions) {
    const std::vector<Case> cases = {
        {"the first of the two strongest is revived and bound to the card",
         [](LateStepsTest& t) {
             Arrange266(t, {1800, 2400, 2400});
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             // 831 and 832 tie at 2400, and the earlier one in the pile wins.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 831);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kAttackPosition);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 700);
             // Target holds the zone of the monster the card is bound to, not its card number.
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{830, 832}));
             EXPECT_EQ(t.d.OppLP, 7200);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"266 at 800 Life Points is not played",
         [](LateStepsTest& t) {
             Arrange266(t, {1800});
             // Paying 800 out of 800 would leave 0, so Life Points equal to the cost are not
             // enough.
             t.d.OppLP = 800;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"266 at 801 Life Points leaves 1",
         [](LateStepsTest& t) {
             Arrange266(t, {1800});
             t.d.OppLP = 801;
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 830);
         }},
        {"980 finds no ritual monster among fusion monsters; 981 is played",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent,
                       {t.Magic(700, 980_fx, {.p1 = 800}), t.Magic(701, 981_fx, {.p1 = 800})});
             // Both monsters are refused for 980 and open to 981, which takes 841 for its 2100 ATK
             // over 2000. The single pair of boxes shows that 980 is passed over without a
             // message.
             t.SetCemetery(kOpponent, {t.Define(840, {.atk = 2000, .subKind = 2}),
                                       t.Define(841, {.atk = 2100, .subKind = 12})});
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 841);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 701);
         }},
        {"four Magic/Trap cards: not played, no cost paid",
         [](LateStepsTest& t) {
             Arrange266(t, {1800});
             // Zone 5 is still free here, yet the card stays in the hand: four cards in the row
             // are already too many.
             for (int z = 1; z <= 4; ++z) t.PutMagicTrap(kOpponent, z, t.Magic(850 + z, 9999_fx));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"five monsters: not played, no cost paid",
         [](LateStepsTest& t) {
             Arrange266(t, {1800});
             for (int z = 1; z <= 5; ++z) t.Monster(kOpponent, z, t.Beast(860 + z, 100, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"a monster that cannot be Special Summoned is never chosen",
         [](LateStepsTest& t) {
             Arrange266(t, {1000});
             // This replaces the Cemetery laid by Arrange266 but reuses its card 830. By ATK alone
             // 870 would win with 3000 against 1000, so the result rests on its code 375.
             t.SetCemetery(kOpponent, {830, t.Beast(870, 3000, 0, 0, 4, 375_fx)});
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 830); }},
        {"1315 finds its keyword in other letter case, never an effect monster",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 1315_fx);
             // The keyword is written into the card table directly because the Magic helper takes
             // no text.
             t.g.cards[c].TextParam1 = "wyrm";
             t.SetHand(kOpponent, {c});
             t.SetCemetery(kOpponent,
                           {t.Define(880, {.atk = 3000, .name = "Wyrm King", .subKind = 1}),
                            t.Define(881, {.atk = 1000, .name = "Old WYRM"}),
                            t.Define(882, {.atk = 2000, .name = "Stone"})});
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             // 880 has the keyword and the highest ATK but is ruled out by subKind 1, and 882
             // lacks the keyword, so 881 comes back with just 1000.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 881);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, ChooseDefenseMode(kOpponent, 881));
             // Unlike 266, the used card goes to the Cemetery and leaves nothing in the Magic/Trap
             // row.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{880, 882, 700}));
             EXPECT_EQ(CountMagicTraps(kOpponent), 0);
         }},
    };
    RunArmCases(cases, oppReviveAndEquip);
}

TEST_F(ReviveAndEquipTest, AnswersAndWhatStaysAfter) {
    const std::vector<Case> cases = {
        {"266 negated: the cost is paid and the monster stays",
         [](LateStepsTest& t) {
             Arrange266(t, {1800});
             t.NegateNextWindow();
         },
         {kActivation, kChooses,
          "You have a Card 690 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             // The cost is paid before the player's window, so the negation does not give the 800
             // back.
             EXPECT_EQ(t.d.OppLP, 7200);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{830, 700}));
         }},
        {"the summon negated: the monster lies once in the Cemetery, the card bound to none",
         [](LateStepsTest& t) {
             Arrange266(t, {1800, 1000});
             // This Trap answers the summon and not the card, so 700 itself still resolves and
             // keeps its zone.
             t.PutMagicTrap(kPlayer, 1,
                            t.Define(901, {.cls = kClassTrap, .effect = 1060_fx, .subKind = 13}),
                            {.faceDown = 1});
             t.ui.QueueAnswer(platform::vbYes);
         },
         {kActivation, kChooses,
          "You have a Card 901 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             // 830 began in front of 831 and ends behind it: it left the pile for the summon and
             // was put back at the end, once.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{831, 830}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 700);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 0);
         }},
        {"a later placement leaves the card bound to the revived monster",
         [](LateStepsTest& t) { Arrange266(t, {1800}); },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             // The newcomer takes zone 2, and the bond must go on naming zone 1.
             PlaceMonster(kOpponent, t.Beast(890, 100, 0));
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 890);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 1);
         }},
        {"an answer that shortens the Cemetery before the chosen card",
         [](LateStepsTest& t) {
             Arrange266(t, {100, 2400, 900});
             // The done flag lives in the mutable lambda, so the removal happens once even if the
             // same text is shown again.
             t.ui.SetBoxWatch([done = false](const platform::MessageBoxRecord& b) mutable {
                 if (done || b.Text != "Your opponent chooses this card.") return;
                 done = true;
                 // Taking 830 out moves the chosen 831 from place 2 to place 1. A play that kept
                 // the old place would revive 832 instead.
                 RemoveCemeteryCardFromGame(kOpponent, 1);
             });
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             // The watch is taken off here so that it does not act on boxes shown after this case.
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 831);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{832});
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{830});
         }},
        {"an answer that discards the played card: the copy behind it stays in the hand",
         [](LateStepsTest& t) {
             Arrange266(t, {1800});
             t.SetHand(kOpponent, {700, 700});
             t.ui.SetBoxWatch([done = false](const platform::MessageBoxRecord& b) mutable {
                 if (done || b.Text != "Your opponent chooses this card.") return;
                 done = true;
                 // The first 700 leaves the hand while it is being announced, and the second moves
                 // up into place 1. The play must not take that copy for the card it announced.
                 MoveCard(700, {kOpponent, PileKind::Hand, 1}, {kOpponent, Landing::Cemetery});
             });
         },
         {kActivation, kChooses},
         [](LateStepsTest& t) {
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(CountMagicTraps(kOpponent), 0);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             // 830 was never revived, and the one 700 behind it is the copy discarded by the
             // watch.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{830, 700}));
         }},
    };
    RunArmCases(cases, oppReviveAndEquip);
}

}  // namespace
}  // namespace vantor
