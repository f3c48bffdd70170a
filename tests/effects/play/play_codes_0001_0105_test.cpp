// Pins the player's arms of play_codes_0001_0105.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_tables.h"
#include "support/board_fixture.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0001To0105Test, HoldsItsPinnedArms) {
    // The list is compared with the codes the play table holds, so a new arm has to be entered
    // here in the same change. Numbers left out, such as 8 or 11, are expected to have no arm in
    // this range.
    testing::ExpectPinnedCodes({
        {"play effects 1-105",
         [] { return testing::HandledInRange(PlayTable(), 1, 1_fx); },
         {
             // clang-format off
             1_fx,
             2_fx,
             3_fx,
             4_fx,
             5_fx,
             6_fx,
             7_fx,
             9_fx,
             10_fx,
             12_fx,
             13_fx,
             14_fx,
             15_fx,
             16_fx,
             17_fx,
             19_fx,
             20_fx,
             29_fx,
             35_fx,
             37_fx,
             38_fx,
             43_fx,
             45_fx,
             46_fx,
             48_fx,
             50_fx,
             69_fx,
             70_fx,
             71_fx,
             72_fx,
             73_fx,
             77_fx,
             79_fx,
             80_fx,
             81_fx,
             82_fx,
             90_fx,
             93_fx,
             95_fx,
             97_fx,
             104_fx,
             // clang-format on
         }},
    });
}

// Plays a card directly on the plain board, without the case runner that the later tests use.
class PlayCodes0001To0105Arms : public testing::BoardTest {
public:
    PlayCodes0001To0105Arms() {
        // The play is made in the first main phase, with card 301 already defined for the test to
        // put in the hand.
        d.Phase = Phase::Main1;
        Define(301, {.cls = kClassMagic, .effect = 1_fx, .p1 = 1000, .name = "Mending Light"});
    }
};

TEST_F(PlayCodes0001To0105Arms, Code1GivesThePlayerParam1LifePointsAndSpendsTheCard) {
    SetHand(kPlayer, {301});
    // Hand positions count from 1, so this picks the single card 301.
    d.CurrentIndex = 1;
    // Read before the click, so the check is on the gain of 1000 and does not depend on the
    // starting total.
    const int before = LifePoints(kPlayer);
    PlayCardClick();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(LifePoints(kPlayer), before + 1000);
    EXPECT_TRUE(Cards(HandPile(kPlayer)).empty());
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{301}));
    // Code 1 needs no target, so nothing may be left waiting for a later click.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

using testing::PlayArmTest;
using testing::PlayCase;
using V = std::vector<int>;
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

class PlayArms1To105 : public PlayArmTest {};

// A Magic card of code 1 to play after the arm: it plays at once when nothing is left armed.
void PlayNextMagic(PlayArmTest& t) {
    t.Magic(399, 1_fx, {.p1 = 100});
    // Replaces the whole hand, so checks on the hand have to come before a call to this function,
    // and position 1 is sure to be card 399.
    t.SetHand(kPlayer, V{399});
    t.d.CurrentIndex = 1;
    // Earlier effects of the case may have changed the Life Points, so the gain is measured from
    // here and not from 8000.
    const int before = t.d.PlayerLP;
    PlayCardClick();
    EXPECT_EQ(t.d.PlayerLP, before + 100) << "the next Magic card was not played";
}

TEST_F(PlayArms1To105, DrawsDiscardsAndTheHands) {
    Run({
        {"7 draws two, discards one and leaves nothing armed",
         [](PlayArmTest& t) {
             // Param1 = 2 is the number drawn and Param2 = 1 the number discarded. The Ox is
             // already in the hand, so it stands ahead of the drawn cards.
             t.Hand({t.Magic(300, 7_fx, {.p1 = 2, .p2 = 1}), t.Monster(310, "Ox")});
             t.SetDeck(kPlayer, {t.Monster(311, "Elk"), t.Monster(312, "Yak")});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             // The discard window opens on the Ox, the oldest card left, which follows the played
             // card into the Cemetery.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
             // One card kept plus two drawn makes 3, and the discard leaves 2.
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             PlayNextMagic(t);
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) { static_cast<DiscardForm&>(f).Command3D3_Click(); }}}},
        {"7 whose draw ends the duel asks for no discard",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 7_fx, {.p1 = 3, .p2 = 1}), t.Monster(310, "Ox")});
             // One card cannot cover a draw of three, so the player loses during the draw. No
             // handler for a discard window is given, since the play must stop there.
             t.SetDeck(kPlayer, {t.Monster(311, "Elk")});
         },
         {"You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](PlayArmTest& t) { EXPECT_TRUE(DuelIsOver()); }},
        {"82 played alone: the player draws nothing, the opponent renews its hand",
         [](PlayArmTest& t) {
             // The played card is the player's whole hand. Nothing is left to discard, and so
             // nothing is drawn in return.
             t.Hand({t.Magic(300, 82_fx)});
             t.SetHand(kOpponent, {t.Monster(320, "A"), t.Monster(321, "B")});
             t.SetDeck(kPlayer, {t.Monster(311, "Elk")});
             // Three cards for a hand of two: the opponent draws as many as it discarded and not
             // the whole deck.
             t.SetDeck(kOpponent, {t.Monster(322, "C"), t.Monster(323, "D"), t.Monster(324, "E")});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             // The Elk remains in the deck, which shows that the played card is not counted as
             // part of the hand to be renewed.
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320, 321}));
             EXPECT_EQ(t.d.OppHandCount, 2);
         }},
        {"38 counts the opposing hand before the answer",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 38_fx, {.p1 = 200})});
             // Three cards at Param1 = 200 make 600 damage, which takes 8000 to 7400.
             t.SetHand(kOpponent, {t.Monster(320, "A"), t.Monster(321, "B"), t.Monster(322, "C")});
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 7400); }},
        {"46 pays before a negation and keeps it paid",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 46_fx, {.p1 = 1000, .p2 = 2})});
             // Enough cards for the draw of Param2 = 2, so an empty hand afterwards is due to the
             // negation.
             t.SetDeck(kPlayer, {t.Monster(311, "Elk"), t.Monster(312, "Yak")});
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             // The cost of 1000 is taken before the play can be answered, so the negation stops
             // the draw but does not refund it.
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"80 answered No stays in the hand, its play ended",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 80_fx, {.p1 = 1000, .p2 = 1})}); },
         {"Your opponent will gain 1000 Life Points when you play this card.  Do you wish to? | "
          "Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0) << "no click completes 80";
             // The question comes before any Life Points are given, so a No costs nothing and the
             // card can be played later.
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.d.OppLP, 8000);
         },
         1,
         {kNo}},
    });
}

TEST_F(PlayArms1To105, FieldWideDestruction) {
    Run({
        {"4 activated in its zone is answered as itself, not as the hand card on show",
         [](PlayArmTest& t) {
             // 39 sweeps both sides and is answered by 140; 40 would be answered by 141.
             t.Hand({t.Magic(40, 4_fx, {.p1 = 2}, "Sweep")});
             // Param1 = 0 hits both sides, while the hand card has 2. Each of the two cards also
             // has its own answer, so using the hand card by mistake would change the box and the
             // result.
             t.SetInZone(3, t.Magic(39, 4_fx, {.p1 = 0}, "Raze"));
             t.PutMagicTrap(kOpponent, 1, t.Magic(140, 0, {}, "Shield"), {.faceDown = 1});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kOpponent, 2, t.Monster(311, "Elk"));
         },
         {"Your opponent activates a Shield! | Reaction"},
         [](PlayArmTest& t) {
             // The Shield covers the opponent's side alone: the player's own Ox is still destroyed
             // and the Elk is not.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 311);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{40}));
             // The card that was activated leaves its zone, while the hand card on show stays
             // where it is.
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
         }},
        {"43 destroys zone by zone, the player's zone before the opponent's",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 43_fx, {.p1 = 5})});
             // Each Halver halves its owner's Life Points when destroyed, so the boxes reveal the
             // order of destruction. The subType 5 matches Param1.
             const int halver =
                 t.Define(330, {.effect = 125_fx, .atk = 1000, .name = "Halver", .subType = 5});
             t.PutMonster(kPlayer, 1, halver);
             t.PutMonster(kPlayer, 2, halver);
             t.PutMonster(kOpponent, 1, halver);
         },
         {"You lose half of your Life Points! | Ability Activation",
          "Your opponent loses half of his or her Life Points! | Ability Activation",
          "You lose half of your Life Points! | Ability Activation"},
         [](PlayArmTest& t) {
             // Zone 1 takes the player from 8000 to 4000 and the opponent from 8000 to 4000; zone
             // 2 then takes the player from 4000 to 2000.
             EXPECT_EQ(t.d.PlayerLP, 2000);
             EXPECT_EQ(t.d.OppLP, 4000);
             EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0);
         }},
        {"72 destroys the one weakest without a question",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 72_fx)});
             t.PutMonster(kOpponent, 1, t.Monster(320, "Big", 1000));
             // The weakest monster stands in the second zone, so taking the first one found would
             // destroy the wrong card.
             t.PutMonster(kOpponent, 2, t.Monster(321, "Small", 500));
         },
         {"Your opponent's Small is destroyed! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 320);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"72 with two of 500: Yes then No leaves the card in the hand",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 72_fx)});
             t.PutMonster(kOpponent, 1, t.Monster(320, "Small", 500));
             // Equal attack in zones 1 and 3 leaves no single weakest, which brings up the choice.
             // A Yes destroys nothing by itself here: with a No as the last answer both monsters
             // stay.
             t.PutMonster(kOpponent, 3, t.Monster(321, "Tiny", 500));
         },
         {"Your opponent has more than one monster with the lowest attack.  Choose which to "
          "destroy. | Choose",
          "Would you like to destroy this monster? | Confirmation",
          "Would you like to destroy this monster? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0) << "no click completes 72";
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
             EXPECT_EQ(CountMonsters(kOpponent), 2);
         },
         1,
         {kYes, kNo}},
        {"35 with Param1 2 pays per opposing card and its Field card, sparing the player's",
         [](PlayArmTest& t) {
             // Param2 = 300 is the price for each card destroyed and has nothing to do with the
             // card number 300.
             t.Hand({t.Magic(300, 35_fx, {.p1 = 2, .p2 = 300})});
             const int trap = t.Define(330, {.cls = kClassTrap, .name = "Pit"});
             t.PutMagicTrap(kPlayer, 1, trap);
             t.PutMagicTrap(kOpponent, 1, trap, {.faceDown = 1});
             t.PutMagicTrap(kOpponent, 2, trap);
             const int field = t.Magic(331, 0, {}, "Mire", 11);
             t.d.FieldCard.CardNo = field;
             // Owner 0 makes the Field card the opponent's, so it is destroyed and paid for with
             // that side.
             t.d.FieldCard.Owner = 0;
         },
         {},
         [](PlayArmTest& t) {
             // Three cards are paid for, the face-down trap, the face-up trap and the Field card:
             // 3 * 300 = 900.
             EXPECT_EQ(t.d.PlayerLP, 8000 - 900);
             EXPECT_EQ(CountMagicTraps(kOpponent), 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 330);
         }},
        {"104 sends every Magic/Trap card home and leaves nothing armed",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 104_fx)});
             const int trap = t.Define(330, {.cls = kClassTrap, .name = "Pit"});
             t.PutMagicTrap(kPlayer, 2, trap);
             // Face-down cards return as well, so the opponent's copy is Set to cover that.
             t.PutMagicTrap(kOpponent, 4, trap, {.faceDown = 1});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             // The returned trap is the whole hand: the played card goes to the Cemetery and does
             // not come back with the others.
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{330}));
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{330}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             PlayNextMagic(t);
         }},
    });
}

TEST_F(PlayArms1To105, Summons) {
    Run({
        {"16 with the required card face-down is refused",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 16_fx, {.p1 = 340, .p2 = 341})});
             // Param1 = 340 is on the Field, but a face-down monster does not meet the
             // requirement.
             t.PutMonster(kPlayer, 1, t.Monster(340, "Key"), {.faceDown = 1});
         },
         {"The required card isn't on the Field. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         }},
        {"16 from its zone keeps the hand card on show",
         [](PlayArmTest& t) {
             // The second card is on show and has to remain so, although the play starts from a
             // zone.
             t.Hand({t.Monster(310, "Ox"), t.Monster(311, "Elk")}, 2);
             // Param2 = 341 is in neither the hand nor the deck. The requirement is met this time,
             // and the play fails at the later search.
             t.SetInZone(1, t.Magic(300, 16_fx, {.p1 = 340, .p2 = 341}));
             t.PutMonster(kPlayer, 1, t.Monster(340, "Key"));
         },
         {"You have no legal cards in your hand or deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(t.d.CurrentIndex, 2);
             // The failed search still uses up the card, unlike the refusal in the case before,
             // which left it in the hand.
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{310, 311}));
         }},
        {"70 with two cards puts the other into play",
         [](PlayArmTest& t) {
             // With the Wheel itself left out there is one card to choose, so the random pick is
             // certain to be the Ox.
             t.Hand({t.Magic(300, 70_fx, {.p1 = 1000}, "Wheel of Chance"), t.Monster(310, "Ox")});
         },
         {"You must pay 1000 Life Points in order to play this card. Would you like to? | "
          "Confirmation",
          "The Wheel of Chance cycles through your hand! | Effect",
          "It chooses a Ox!  It is put into play! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 310);
             // The Yes pays Param1 = 1000 before the effect, taking 8000 to 7000.
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         },
         1,
         {kYes}},
        {"5 goes on to the fusion through the clicks on the materials",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 5_fx)});
             t.Define(350, {.atk = 2000, .name = "Chimera", .subKind = 2});
             // The fusion needs one monster for each of slots 1 and 2, which the two clicks below
             // supply in turn.
             t.g.cards[350].MaterialCount = 2;
             t.g.cards[350].Material[1] = 310;
             t.g.cards[350].Material[2] = 311;
             t.SetPile(FusionPile(kPlayer), {350});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Monster(311, "Elk"));
             t.then = [] {
                 OwnMonsterClick(1);
                 OwnMonsterClick(2);
             };
         },
         {"Choose the Fusion Monster from your Fusion Deck | Choose",
          "Would you like to fuse any cards from your hand? | Confirmation",
          "Select the Monsters to be fused from the Field. | Choose",
          "There are still 1 Fusion Material Monsters needed. | Left",
          "Would you like to fuse the selected Monsters? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PlayArmTest& t) {
             // The play itself ends with code 5 armed, and the clicks on the materials depend on
             // that.
             EXPECT_EQ(t.armedAfter, 5_fx);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 350);
             EXPECT_EQ(t.d.PlayerFusionCount, 0);
             // Materials first, then the played card, since the card is spent only once the fusion
             // goes through.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 311, 300}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1,
         {kNo, kYes, kYes},
         {{"frmFusionDeck",
           [](platform::Form& f) { static_cast<frmFusionDeck&>(f).cmdClose_Click(); }}}},
        {"29 from a zone counts the Levels of its own card and goes on to the ritual",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Magic(300, 29_fx, {.p1 = 4, .p2 = 355}, "Rite", 7));
             // The ritual monster is the hand card on show. The Level total must come from Param1
             // = 4 of the card in the zone and not from this card.
             t.Hand({t.Monster(355, "Ritual Lord", 2500, 0, 4, 3)});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.then = [] { OwnMonsterClick(1); };
         },
         {"Would you like to sacrifice any cards from your hand? | Confirmation",
          "Select the Monsters to be sacrificed from the Field. | Choose",
          "Would you like to sacrifice the selected Monsters? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 29_fx);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 355);
             // The zone the Rite was played from is emptied when the ritual is completed.
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 300}));
         },
         1,
         {kNo, kYes, kYes}},
        {"5 with a fusion of no materials clears the code and keeps the card",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 5_fx)});
             t.Define(350, {.atk = 2000, .name = "Chimera", .subKind = 2});
             // With no materials to collect there is nothing to click, so the play stops after the
             // hand question and never asks for monsters on the Field.
             t.g.cards[350].MaterialCount = 0;
             t.SetPile(FusionPile(kPlayer), {350});
         },
         {"Choose the Fusion Monster from your Fusion Deck | Choose",
          "Would you like to fuse any cards from your hand? | Confirmation"},
         [](PlayArmTest& t) {
             // An armed code would wait for clicks that cannot complete it, so it has to be
             // cleared before the play ends.
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.d.PlayerFusionCount, 1);
         },
         1,
         {kNo},
         {{"frmFusionDeck",
           [](platform::Form& f) { static_cast<frmFusionDeck&>(f).cmdClose_Click(); }}}},
    });
}

TEST_F(PlayArms1To105, PilesAndTheOpposingHand) {
    Run({
        {"69 is refused after the answer with an empty Cemetery",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 69_fx, {.p1 = 1500})}); },
         {"You have no cards in your Cemetery. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300})); }},
        {"90 on an empty hand is spent",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 90_fx, {.p1 = 1000})}); },
         {"Your opponent has no cards in hand. | Can't"},
         [](PlayArmTest& t) {
             // The card is spent although it did nothing, whereas code 69 above stays in the hand
             // when it is refused.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             // The opponent's empty hand is found before the cost, so Param1 = 1000 is not paid.
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        // The opponent's hand card answers a forced discard even once the play is negated.
        {"82 negated: the opponent's hand card still answers",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 82_fx)});
             // Puts a card into the opponent's hand that answers a discard, before the negation is
             // set up, so that both can meet in one play.
             t.DiscardAnswerInHand();
             t.NegateMagic();
         },
         {PlayArmTest::kDiscardAnswer},
         [](PlayArmTest& t) {
             // Card 992 has gone to the Cemetery and 993 stands in the hand in its stead, the
             // trace of an answer that took place in spite of the negation.
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{993}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{992}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"90 negated: the opponent's hand card still answers",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 90_fx, {.p1 = 1000})});
             t.DiscardAnswerInHand();
             t.NegateMagic();
         },
         {PlayArmTest::kDiscardAnswer},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{993}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             // No cost is taken when code 90 is negated, in contrast to code 46, which keeps its
             // payment.
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"95 negated: the opponent's hand card still answers",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 95_fx, {.p1 = 1000, .p2 = 1})});
             t.DiscardAnswerInHand();
             t.NegateMagic();
         },
         {PlayArmTest::kDiscardAnswer},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{993}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             // The payment question of code 95 does not appear either; the discard answer is the
             // one box of the case.
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"95 against one card discards it and cancels the second effect",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 95_fx, {.p1 = 1000, .p2 = 1})});
             // One card is enough for the random discard but leaves none for the second effect,
             // which is then cancelled with a box of its own.
             t.SetHand(kOpponent, {t.Monster(320, "Lone")});
         },
         {"You must pay 1000 Life Points in order to play this card.  Would you like to? | "
          "Confirmation",
          "A random card is chosen from your opponent's hand! | Effect",
          "A Lone is chosen.  It is discarded. | Effect",
          "Your opponent has no more cards in hand.  The second effect is cancelled. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320}));
             // The 1000 Life Points stay paid although half of the effect is cancelled.
             EXPECT_EQ(t.d.PlayerLP, 7000);
         },
         1,
         {kYes}},
    });
}

}  // namespace
}  // namespace vantor::play_effects
