// The player's arms of codes 1000-1568 that resolve in the play, from the hand or a zone: every
// box in order, the cards moved, the costs and what the play leaves armed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "support/board_fixture.h"

namespace vantor::play_effects {
namespace {

using testing::PlayArmTest;
using V = std::vector<int>;
// Answers a case queues for its Yes/No boxes, listed in the order in which the boxes come up.
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

// Expected boxes are written as the text, a bar and the title. This one closes a summon, so its
// answer stands last in a case's list of answers.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

class PlayArms1000To1568 : public PlayArmTest {};

// The opponent's face-up monster that answers every Trap activation with a negation.
void NegateTraps(PlayArmTest& t) {
    // Zone 5 keeps the Warden clear of the Elk that the 1108 case puts into the opponent's zone 1.
    t.PutMonster(kOpponent, 5, t.Define(991, {.effect = 872_fx, .atk = 100, .name = "Warden"}));
}
const std::string kWardenAnswers =
    "Your opponent activates this card's effect! | Effect Activation";

void Pieces(PlayArmTest& t) {
    // Defines the pieces, numbers 7 to 11, without placing them. Each case then puts the numbers
    // it needs into a hand, a deck or a Cemetery.
    for (int n = 7; n <= 11; ++n) t.Monster(n, "Piece");
}

void ChooseInDeck(platform::Form& f) {
    // The handler receives the base form, so the cast is right only under the matching window
    // name: registered for another window, it would be undefined behaviour.
    static_cast<ShowDeckForm&>(f).CloseButton_Click();
}
void ChooseInCemetery(platform::Form& f) {
    // Closing the window accepts the card on show. The cases that use this put a single card in
    // the Cemetery, so no stepping is needed.
    static_cast<ShowDiscardForm&>(f).CloseButton_Click();
}
void DiscardShown(platform::Form& f) {
    // Discards the card the window opens on. The played card has left the hand by then, so in
    // these two-card hands that is the one card remaining.
    static_cast<DiscardForm&>(f).Command3D3_Click();
}

TEST_F(PlayArms1000To1568, FivePieceCards) {
    // Each case gives its name, the set-up, the boxes expected in order and the checks after the
    // play. Where boxes need answers or windows open, the answers and the handlers by window name
    // follow. An empty box list means that the play should show none.
    Run({
        {"1043 with two pieces at exactly their cost in Life Points is refused",
         [](PlayArmTest& t) {
             Pieces(t);
             t.Hand({t.Magic(300, 1043_fx, {.p1 = 500})});
             t.SetCemetery(kPlayer, {7, 8});
             // Two pieces at Param1 = 500 cost 1000, the whole of these Life Points. The cost must
             // leave at least one, so equality is already a refusal.
             t.d.PlayerLP = 1000;
         },
         {"You can't play that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 1000);
             // A refusal is not a spent play: the card is still in the hand and can be tried
             // again.
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         }},
        {"1043 one Life Point above pays and draws a card per piece",
         [](PlayArmTest& t) {
             Pieces(t);
             t.Hand({t.Magic(300, 1043_fx, {.p1 = 500})});
             t.SetCemetery(kPlayer, {7, 8});
             // One card more than the two to be drawn, so the hand count shows the number of
             // pieces and not the size of the deck.
             t.SetDeck(kPlayer, {t.Monster(320, "A"), t.Monster(321, "B"), t.Monster(322, "C")});
             // 1001 - 2 * 500 = 1, the smallest total with which two pieces can be paid for.
             t.d.PlayerLP = 1001;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 1);
             // Card 300 has left the hand, so both cards counted here were drawn.
             EXPECT_EQ(t.d.PlayerHandCount, 2);
         }},
        {"1045 discards a piece, then burns, leaving nothing armed",
         [](PlayArmTest& t) {
             Pieces(t);
             // Param1 and Param2 name two pieces, and either will do: the hand holds 8 but not 7.
             // Param3 is the damage, taking 8000 to 6500.
             t.Hand({t.Magic(300, 1045_fx, {.p1 = 7, .p2 = 8, .p3 = 1500}), 8});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 6500);
             // The played card reaches the Cemetery before the discard, so the order of the pile
             // also pins the order of the steps.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 8}));
             // Zero means that the effect resolved within the play and waits for no further click.
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
        // Refused for want of the named piece, nothing else happens: the card stays for later.
        {"1045 without either piece is refused and deals no damage",
         [](PlayArmTest& t) {
             Pieces(t);
             // Card 9 is a piece too, but neither 7 nor 8. Being some piece is not enough; the
             // number must match one of the two parameters.
             t.Hand({t.Magic(300, 1045_fx, {.p1 = 7, .p2 = 8, .p3 = 1500}), 9});
         },
         {"You can't play that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 8000);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300, 9}));
             EXPECT_EQ(t.d.PlayerCemeteryCount, 0);
         }},
        {"1046 without its piece is refused and draws nothing",
         [](PlayArmTest& t) {
             Pieces(t);
             // The hand holds piece 8 while Param1 asks for 7. Param2 = 4 would be the number of
             // cards drawn.
             t.Hand({t.Magic(300, 1046_fx, {.p1 = 7, .p2 = 4}), 8});
             // Two cards are fewer than the four to be drawn, so a draw that slipped past the
             // refusal would empty the deck and show in the count.
             t.SetDeck(kPlayer, {t.Monster(320, "A"), t.Monster(321, "B")});
         },
         {"You can't play that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300, 8}));
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 0);
         }},
        {"1050 without its piece is refused and mills nothing",
         [](PlayArmTest& t) {
             Pieces(t);
             // The hand offers piece 7 where the parameters name 8, the reverse of the mismatch in
             // the 1046 case.
             t.Hand({t.Magic(300, 1050_fx, {.p1 = 8, .p2 = 8}), 7});
             t.SetDeck(kOpponent, {t.Monster(320, "A"), t.Monster(321, "B")});
         },
         {"You can't play that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300, 7}));
             EXPECT_EQ(t.d.OppDeckCount, 2);
             // The opponent's piles are checked on both sides, since milling would lower the deck
             // and raise the Cemetery.
             EXPECT_EQ(t.d.OppCemeteryCount, 0);
         }},
        {"1050 mills the opponent's last three cards into its Cemetery",
         [](PlayArmTest& t) {
             Pieces(t);
             t.Hand({t.Magic(300, 1050_fx, {.p1 = 8, .p2 = 8}), 8});
             t.SetDeck(kOpponent, {t.Monster(320, "A"), t.Monster(321, "B"), t.Monster(322, "C")});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppDeckCount, 0);
             // The milled cards arrive in deck order, 320 first, not reversed as they would be if
             // taken one at a time from the end.
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320, 321, 322}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 8}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
        {"1052 negated: no piece moves, yet the damage is dealt",
         [](PlayArmTest& t) {
             Pieces(t);
             // Param2 is the damage. It does not hang on the negation: 8000 - 1000 = 7000 even
             // though the play is negated.
             t.Hand({t.Magic(300, 1052_fx, {.p1 = 1, .p2 = 1000})});
             t.SetDeck(kPlayer, {7, t.Monster(320, "A")});
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             // The one card is the played card itself. Had piece 7 been moved as well, the count
             // would be 2 and the deck would hold 1.
             EXPECT_EQ(t.d.PlayerCemeteryCount, 1);
             EXPECT_EQ(t.d.OppLP, 7000);
         }},
        {"1054 without a piece in the deck pays nothing and is spent",
         [](PlayArmTest& t) {
             Pieces(t);
             t.Hand({t.Magic(300, 1054_fx, {.p1 = 1000})});
             // The deck is not empty but has no piece in it, so it is the search for a piece that
             // fails and not a lack of cards.
             t.SetDeck(kPlayer, {t.Monster(320, "A")});
         },
         {"You have no legal cards in your deck. | Can't"},
         [](PlayArmTest& t) {
             // The search comes before the payment of Param1 = 1000, so a failed search costs no
             // Life Points, although the card itself is used up.
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
    });
}

TEST_F(PlayArms1000To1568, NamedCardSummonsMoveTheCardFound) {
    // Defines two pairs: 341 counts as 340 and 352 counts as 351 through RulesName. The cases use
    // the doubles to tell a match by rules name from a match by number, and to check that the card
    // moved is the one found.
    auto named = [](PlayArmTest& t) {
        t.Monster(340, "Offering");
        t.Define(341, "Offering's double").RulesName = 340;
        t.Monster(351, "Summoned", 2500, 0, 7);
        t.Define(352, "Summoned's double").RulesName = 351;
    };
    Run({
        {"1070 after a Normal Summon is refused before any cost",
         [&](PlayArmTest& t) {
             named(t);
             t.Hand({t.Magic(300, 1070_fx, {.p1 = 340, .p2 = 351})});
             t.SetCemetery(kPlayer, {340});
             t.SetDeck(kPlayer, {351});
             // The rest of the set-up is complete, with 340 in the Cemetery and 351 in the deck,
             // so the used Normal Summon is the one thing left to refuse the play.
             t.d.PlayerNormalSummoned = 1;
         },
         {"You can't activate that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         }},
        {"1070 summons the deck card counting as Param2 and spends the Normal Summon",
         [&](PlayArmTest& t) {
             named(t);
             t.Hand({t.Magic(300, 1070_fx, {.p1 = 340, .p2 = 351})});
             t.SetCemetery(kPlayer, {340});
             // The deck holds the double alone. A search for the number 351 itself would find
             // nothing.
             t.SetDeck(kPlayer, {352});
         },
         {kAttackMode},
         [](PlayArmTest& t) {
             // The cost takes 8000 down to 4000, although the card states no amount: both of its
             // parameters are card numbers.
             EXPECT_EQ(t.d.PlayerLP, 4000);
             // The zone must hold 352, the card that was in the deck. Placing Param2 directly
             // would put 351 here and leave the found card unaccounted for.
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 352);
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
             // The summon uses up the turn's Normal Summon, the same count that refuses the play
             // in the case before.
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         },
         1,
         {kYes}},
        {"1252 with Param3 nowhere makes its Sacrifices and stops silently",
         [&](PlayArmTest& t) {
             named(t);
             // Param1 is the number of Sacrifices, Param2 the card they must count as and Param3
             // the card to summon. No pile holds Param3 here.
             t.Hand({t.Magic(300, 1252_fx, {.p1 = 2, .p2 = 340, .p3 = 351})});
             t.PutMonster(kPlayer, 1, 340);
             // The double is accepted as a Sacrifice next to the real 340, which makes up the two
             // that Param1 asks for.
             t.PutMonster(kPlayer, 3, 341);
         },
         {"Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             // The Sacrifices are not given back when the summon finds no card, and no box reports
             // it: the box list ends with the two Sacrifice questions.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 340, 341}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes}},
        {"1252 takes the deck card counting as Param3",
         [&](PlayArmTest& t) {
             named(t);
             t.Hand({t.Magic(300, 1252_fx, {.p1 = 1, .p2 = 340, .p3 = 351})});
             // The Sacrifice stands in zone 2 while the summoned monster is expected in zone 1, so
             // it takes the first free zone and not the one just emptied.
             t.PutMonster(kPlayer, 2, 340);
             t.SetDeck(kPlayer, {352});
         },
         {"Sacrifice this card? | Confirmation",
          "Would you like to Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 352);
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         },
         1,
         {kYes, kYes, kYes}},
        {"1331 answered No stays face-up in its zone",
         [&](PlayArmTest& t) {
             named(t);
             // The Trap is played from its zone, not from the hand, so its own zone is what the
             // checks look at afterwards.
             t.SetInZone(2, t.Define(300, {.cls = kClassTrap, .effect = 1331_fx, .p1 = 351}));
             t.SetHand(kPlayer, {351});
         },
         {"Would you like to Special Summon this card from your hand or deck? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[2].CardNumber, 300);
             // Activation turned the card over, and the No does not turn it back.
             EXPECT_EQ(t.d.PlayerMagicTraps[2].FaceDown, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{351}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kNo}},
        {"1331 summons the hand card counting as Param1",
         [&](PlayArmTest& t) {
             named(t);
             t.SetInZone(2, t.Define(300, {.cls = kClassTrap, .effect = 1331_fx, .p1 = 351}));
             // With the double in the hand, a second question confirms the hand as the source
             // before the battle mode is asked.
             t.SetHand(kPlayer, {352});
         },
         {"Would you like to Special Summon this card from your hand or deck? | Confirmation",
          "Special Summon from your hand? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 352);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             // The Trap stays in its zone after a successful summon too, unlike the Magic cards
             // above, which go to the Cemetery.
             EXPECT_EQ(t.d.PlayerMagicTraps[2].CardNumber, 300);
         },
         1,
         {kYes, kYes, kYes}},
        {"1187 Sacrifices two and one, then summons from the hand",
         [&](PlayArmTest& t) {
             named(t);
             t.Monster(345, "Second offering");
             // Two of Param1 = 340 and one of Param2 = 345 are given up for Param3 = 351, which
             // waits in the hand next to the played card.
             t.Hand({t.Magic(300, 1187_fx, {.p1 = 340, .p2 = 345, .p3 = 351}), 351});
             t.PutMonster(kPlayer, 1, 340);
             // The 345 stands between the two 340s, so the order of the Cemetery tells a walk by
             // zones from a walk by parameter.
             t.PutMonster(kPlayer, 2, 345);
             t.PutMonster(kPlayer, 3, 340);
         },
         {"Would you like to sacrifice this card? | Confirmation",
          "Would you like to sacrifice this card? | Confirmation",
          "Would you like to sacrifice this card? | Confirmation",
          "Would you like to Special Summon this card from your hand? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 351);
             EXPECT_EQ(CountMonsters(kPlayer), 1);
             // After the played card come 340, 345, 340: zone order. Taking both copies of Param1
             // first would give 340, 340, 345.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 340, 345, 340}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes, kYes, kYes, kYes}},
    });
}

TEST_F(PlayArms1000To1568, FusionAndRitualGoOnThroughTheMaterialClicks) {
    Run({
        {"1017 fuses a monster of Sub-Type Param1 with the clicked materials",
         [](PlayArmTest& t) {
             // Param1 = 15 is the Sub-Type the Fusion Monster must have, and it matches the
             // subType given to the Chimera below.
             t.Hand({t.Magic(300, 1017_fx, {.p1 = 15})});
             t.Define(350, {.atk = 2000, .name = "Chimera", .subType = 15, .subKind = 2});
             t.g.cards[350].MaterialCount = 2;
             // Material slots count from 1, so slot 0 is left alone and MaterialCount = 2 covers
             // slots 1 and 2.
             t.g.cards[350].Material[1] = 310;
             t.g.cards[350].Material[2] = 311;
             t.SetPile(FusionPile(kPlayer), {350});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Monster(311, "Elk"));
             // The play ends while it still waits for materials, and these clicks carry it on.
             // After the first click one material is still missing, which brings the box with the
             // count of 1; the second completes the pair.
             t.then = [] {
                 OwnMonsterClick(1);
                 OwnMonsterClick(2);
             };
         },
         {"Choose the Fusion Monster from your Fusion Deck. | Choose",
          "Would you like to fuse any cards from your hand? | Confirmation",
          "Select the Monsters to be fused from the Field. | Choose",
          "There are still 1 Fusion Material Monsters needed. | Left",
          "Would you like to fuse the selected Monsters? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             // Here a code left armed is correct: it is what makes the clicks on the player's
             // monsters count as choosing materials.
             EXPECT_EQ(t.armedAfter, 1017_fx);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 350);
             // The materials come before the played card, the reverse of the effects that resolve
             // within the play, because the card is spent when the fusion is completed.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 311, 300}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1,
         {kNo, kYes, kYes},
         {{"frmFusionDeck",
           [](platform::Form& f) { static_cast<frmFusionDeck&>(f).cmdClose_Click(); }}}},
        {"1277 from a zone counts its own Level total",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Magic(300, 1277_fx, {.p1 = 4, .p2 = 355}, "Rite", 7));
             t.Monster(355, "Ritual Lord", 2500, 0, 4, 3);
             // The ritual monster waits in the Fusion Deck, so the summon has to take it from
             // there and lower that count to zero.
             t.SetPile(FusionPile(kPlayer), {355});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             // One click is enough to bring up the final question: the Ox alone meets the Level
             // total of 4 in Param1.
             t.then = [] { OwnMonsterClick(1); };
         },
         {"Would you like to sacrifice any cards from your hand? | Confirmation",
          "Select the Monsters to be sacrificed from the Field. | Choose",
          "Would you like to sacrifice the selected Monsters? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 1277_fx);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 355);
             // The card was played from zone 1, so that zone has to be cleared when the ritual is
             // done.
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerFusionCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 300}));
         },
         1,
         {kNo, kYes, kYes}},
    });
}

TEST_F(PlayArms1000To1568, ImmediateAndFieldWideEffects) {
    Run({
        {"1546 whose own name holds the keyword needs another keyword card",
         [](PlayArmTest& t) {
             // The keyword is lower case and the name is not, so the match ignores case. The
             // played card matches its own keyword and must not count as the card to discard.
             t.Hand({t.Magic(300, 1546_fx, {.p1 = 2, .text = "wolf"}, "Wolf Call"),
                     t.Monster(310, "Ox")});
         },
         {"You don't have the required card in your hand. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300, 310}));
         }},
        {"1546 discards the other keyword card and draws",
         [](PlayArmTest& t) {
             // Grey Wolf holds the keyword in its name, so there is now a match besides the played
             // card.
             t.Hand({t.Magic(300, 1546_fx, {.p1 = 2, .text = "wolf"}, "Wolf Call"),
                     t.Monster(310, "Grey Wolf")});
             t.SetDeck(kPlayer, {t.Monster(320, "A"), t.Monster(321, "B")});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
             // Both starting cards are gone, so these are the two cards that Param1 = 2 draws.
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
        {"1022 at exactly Param2 is refused and leaves Play Card free",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 1022_fx, {.p1 = 1000, .p2 = 3000})});
             // The opponent stands exactly on the limit of Param2 = 3000, and equality is refused.
             t.d.OppLP = 3000;
         },
         {"You can't activate that card. | Can't"},
         [](PlayArmTest& t) {
             // After a refusal nothing may stay armed, or the next play would be held up. Playing
             // a card of code 1 proves it: 8000 + 100 = 8100.
             EXPECT_EQ(t.armedAfter, 0);
             t.Magic(399, 1_fx, {.p1 = 100});
             t.SetHand(kPlayer, V{399});
             t.d.CurrentIndex = 1;
             PlayCardClick();
             EXPECT_EQ(t.d.PlayerLP, 8100);
         }},
        {"1107 with four copies instead of three is refused",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 1107_fx, {.p1 = 3, .p2 = 340})});
             t.Monster(340, "Brother");
             // One copy more than Param1 = 3. The number must match exactly, so too many copies
             // fail as surely as too few.
             for (int z = 1; z <= 4; ++z) t.PutMonster(kPlayer, z, 340);
             t.PutMonster(kOpponent, 1, t.Monster(320, "Elk"));
         },
         {"You don't have the correct number of required cards on the Field. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 320); }},
        {"1108 negated keeps its cost paid",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 1108_fx, {.p1 = 1000, .p2 = 15})});
             // The Elk has the Sub-Type 15 that Param2 names. It is a fitting target, so its
             // survival is owed to the negation.
             t.PutMonster(kOpponent, 1, t.Monster(320, "Elk", 1000, 15));
             NegateTraps(t);
         },
         {kWardenAnswers},
         [](PlayArmTest& t) {
             // The 1000 Life Points of Param1 are paid before the Warden answers and are not
             // returned.
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 320);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
    });
}

TEST_F(PlayArms1000To1568, Code1547HalvesTheCemeteryCardsLevel) {
    // Half the Level of the Cemetery card limits the Level of the deck card, and halves round to
    // the even number: 7 gives 3.5 and so 4, 5 gives 2.5 and so 2. The deck's Levels 3 and 4 tell
    // this from other roundings: rounding down would bar the Grey Wolf at 7, and rounding up would
    // admit the Cub at 5.
    auto setUp = [](PlayArmTest& t, int level) {
        t.SetInZone(3, t.Define(300, {.cls = kClassTrap, .effect = 1547_fx, .text1 = "wolf"}));
        t.SetCemetery(kPlayer, {t.Monster(360, "Old Wolf", 2000, 0, level)});
        t.SetDeck(kPlayer,
                  {t.Monster(361, "Wolf Cub", 500, 0, 3), t.Monster(362, "Grey Wolf", 1000, 0, 4)});
    };
    Run({
        {"Level 7 allows Level 4",
         [&](PlayArmTest& t) { setUp(t, 7); },
         {kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 362);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{361}));
             // The chosen wolf stays in the Cemetery; it is a measure for the limit and not a
             // cost.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{360, 300}));
         },
         1,
         {kYes},
         {{"ShowDiscardForm", &ChooseInCemetery},
          {"ShowDeckForm",
           [](platform::Form& f) {
               auto& deck = static_cast<ShowDeckForm&>(f);
               // The window opens on the Cub, the first card of the deck. One step moves on to the
               // Grey Wolf, and closing then accepts it.
               deck.Command3D3_Click();
               deck.CloseButton_Click();
           }}}},
        {"Level 5 allows Level 2 only",
         [&](PlayArmTest& t) { setUp(t, 5); },
         {"You don't have any legal cards in your deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             // The choice in the Cemetery is made before the deck is found to have no fitting
             // card, so the Trap is spent all the same.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{360, 300}));
         },
         1,
         {},
         {{"ShowDiscardForm", &ChooseInCemetery}, {"ShowDeckForm", &ChooseInDeck}}},
        // A keyword Magic card has Level 0 and passes any limit; it is no monster to summon.
        {"a keyword Magic card in the deck is not summoned",
         [](PlayArmTest& t) {
             t.SetInZone(3, t.Define(300, {.cls = kClassTrap, .effect = 1547_fx, .text1 = "wolf"}));
             auto banner = [&](int number) {
                 return t.Define(number, {.cls = kClassMagic, .name = "Wolf Banner", .level = 0});
             };
             // The Cemetery card has Level 0, and half of that is a limit of 0. The banner in the
             // deck passes it by Level, so its class alone has to keep it out.
             t.SetCemetery(kPlayer, {banner(360)});
             t.SetDeck(kPlayer, {banner(361), t.Monster(362, "Grey Wolf")});
         },
         {"You don't have any legal cards in your deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{361, 362}));
         },
         1,
         {},
         {{"ShowDiscardForm", &ChooseInCemetery}, {"ShowDeckForm", &ChooseInDeck}}},
    });
}

// Effects that draw plainly: a Set card that answers draws is not offered.
TEST_F(PlayArms1000To1568, DrawsAnswerNoSetCard) {
    Run({
        {"1043 draws a card per piece",
         [](PlayArmTest& t) {
             // Gives the opponent's side its chance to answer a draw. The expected boxes stay
             // empty, so the draw must not offer it.
             t.SetDrawAnswers();
             Pieces(t);
             t.Hand({t.Magic(300, 1043_fx, {.p1 = 500})});
             t.SetCemetery(kPlayer, {7});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             // If the draw were answered, the opponent's hand could gain cards; it has to stay
             // empty.
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"1046 discards its piece, then draws Param2 cards",
         [](PlayArmTest& t) {
             t.SetDrawAnswers();
             Pieces(t);
             // Param1 is the piece to discard and Param2 the number of cards drawn. With both
             // starting cards gone, a hand of 2 is the draw alone.
             t.Hand({t.Magic(300, 1046_fx, {.p1 = 7, .p2 = 2}), 7});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
    });
}

// Plays that fetch for a summon are answered as summons: the opponent's Set card that answers
// only those (1060) may negate them.
TEST_F(PlayArms1000To1568, SummonFetchesAreAnsweredAsSummons) {
    const auto summonAnswer = [](PlayArmTest& t) {
        // Set face-down in zone 1. Its box appearing in a case is the proof that the play was put
        // to it as a summon.
        t.PutMagicTrap(kOpponent, 1,
                       t.Define(995, {.cls = kClassTrap, .effect = 1060_fx, .name = "Ward"}),
                       {.faceDown = 1});
    };
    Run({
        {"1181 negated: nothing leaves the Cemetery and nothing is drawn",
         [summonAnswer](PlayArmTest& t) {
             summonAnswer(t);
             t.Hand({t.Magic(300, 1181_fx, {.p1 = 1, .p2 = kClassMonster, .p3 = 1})});
             t.SetCemetery(kPlayer, {t.Monster(320, "A")});
             t.SetDeck(kPlayer, {t.Monster(321, "B")});
         },
         {"Your opponent activates this card! | Card Activation"},
         [](PlayArmTest& t) {
             // Card 320 keeps its place and the played card lands behind it. Had 320 been fetched
             // and returned, it would stand last.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{320, 300}));
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         }},
        {"1263 negated: the deck is left alone",
         [summonAnswer](PlayArmTest& t) {
             summonAnswer(t);
             t.Hand({t.Magic(300, 1263_fx, {.p1 = 320, .p2 = 321})});
             // Both named cards are in the deck, so the play could succeed and only the negation
             // stops it.
             t.SetDeck(kPlayer, {t.Monster(320, "A"), t.Monster(321, "B")});
         },
         {"Your opponent activates this card! | Card Activation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{320, 321}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
