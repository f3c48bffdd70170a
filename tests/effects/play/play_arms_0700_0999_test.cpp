// The player's arms of codes 717-720 and 858-999, played from the hand or a zone: every box in
// order, the cards moved and what the play leaves armed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "support/board_fixture.h"

namespace vantor::play_effects {
namespace {

using testing::PlayArmTest;
using testing::PlayCase;
using V = std::vector<int>;
// Scripted replies to yes/no boxes. A case gives them in the order its boxes appear, so adding or
// dropping a box in an arm shifts each later reply onto the wrong question.
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

// Expected boxes are written as the message, then " | ", then the title. Yes takes the deck
// search, No the effect that needs the partner in the Cemetery.
const std::string kWhichEffect =
    "Choose this card's first effect?  (If not, the second effect will be chosen) | "
    "Confirmation";
// The refusal for the second effect. The card is not spent when this box shows: the cases that
// expect it also expect 300 still in the hand.
const std::string kCantEffect = "You can't activate that effect. | Can't";

// Adds nothing to the fixture and only gives these tests their own suite name. The case callbacks
// take the base type because `PlayCase` is built on `PlayArmTest`.
class PlayArms700To999 : public PlayArmTest {};

// The pair card of `code` in the hand with its partner 600; 601 only counts as the partner.
void PairCard(PlayArmTest& t, int code, int amount = 0) {
    // p1 holds the partner's card number and p2 the code's own amount: 2 for 718, 800 for 719,
    // 1000 for 720. Code 717 is run with the default 0. `Hand` leaves position 1 shown, so 300 is
    // the card played.
    t.Hand({t.Magic(300, code, {.p1 = 600, .p2 = amount})});
    t.Monster(600, "Partner");
    // 601 keeps its own card number and shares only its RulesName with 600. That lets a case tell
    // a match on the number from a match on the name.
    t.Define(601, "Partner's double").RulesName = 600;
    // Neither the partner nor its double: filler for decks, and a body for hands and fields.
    t.Monster(602, "Other");
}

// Each case starts with the same question. The Yes cases search the deck; the No cases need 600
// itself in the Cemetery and then meet the code's own conditions.
TEST_F(PlayArms700To999, NamedPairsFetchThePartnerOrNeedItInTheCemetery) {
    Run({
        {"the first effect fetches a partner from the deck",
         [](PlayArmTest& t) {
             PairCard(t, 717_fx);
             // Two partners with another card between them: only one may be fetched, so the count
             // falls from 3 to 2.
             t.SetDeck(kPlayer, {600, 602, 600});
         },
         {kWhichEffect},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{600}));
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes}},
        {"no partner in the deck: refused, yet the card is spent",
         [](PlayArmTest& t) {
             PairCard(t, 718_fx, 2);
             // The double is in the deck, yet the search finds nothing legal, so the deck search
             // matches the card number and not RulesName. Unlike a refused second effect, this
             // path still sends 300 to the Cemetery.
             t.SetDeck(kPlayer, {601, 602});
         },
         {kWhichEffect, "You have no legal cards in your deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
         },
         1,
         {kYes}},
        {"negated: the partner stays in the deck",
         [](PlayArmTest& t) {
             PairCard(t, 720_fx, 1000);
             t.SetDeck(kPlayer, {600});
             // The question is still asked under the negating card, so the negation takes hold
             // after the choice. 300 is spent while the deck stays whole.
             t.NegateMagic();
         },
         {kWhichEffect},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{600}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         },
         1,
         {kYes}},
        {"717 with the partner in the Cemetery arms its target",
         [](PlayArmTest& t) {
             PairCard(t, 717_fx);
             t.SetCemetery(kPlayer, {600});
         },
         {kWhichEffect, "Choose a Monster on your opponent's Field. | Choose"},
         [](PlayArmTest& t) {
             // Checked through `armedAfter` because `Play` resets the live ArmedCode to 0 when the
             // case has no `then`. The card is still in the hand at this point: arming a target
             // does not spend it.
             EXPECT_EQ(t.armedAfter, 717_fx);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         },
         1,
         {kNo}},
        {"a card counting as the partner satisfies neither effect",
         [](PlayArmTest& t) {
             PairCard(t, 717_fx);
             // Only the double is in the Cemetery, so the second effect is refused just as the
             // deck search was: the shared name does not count here either.
             t.SetCemetery(kPlayer, {601});
         },
         {kWhichEffect, kCantEffect},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         },
         1,
         {kNo}},
        {"718 against a single opposing card discards that one",
         [](PlayArmTest& t) {
             PairCard(t, 718_fx, 2);
             t.SetCemetery(kPlayer, {600});
             // p2 asks for 2 cards but the opponent holds 1. The arm must stop at what is there,
             // so one discard box appears and not two.
             t.SetHand(kOpponent, {602});
         },
         {kWhichEffect, "Your opponent discards this card. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{602}));
         },
         1,
         {kNo}},
        {"719 is refused on an empty opposing hand",
         [](PlayArmTest& t) {
             PairCard(t, 719_fx, 800);
             t.SetCemetery(kPlayer, {600});
             // The partner is in the Cemetery and a face-up opposing monster is in play, so the
             // empty opposing hand is the only thing left to cause the refusal.
             t.PutMonster(kOpponent, 1, 602);
         },
         {kWhichEffect, kCantEffect},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300})); },
         1,
         {kNo}},
        {"719 lowers the face-up monsters of both sides",
         [](PlayArmTest& t) {
             PairCard(t, 719_fx, 800);
             t.SetCemetery(kPlayer, {600});
             // This card only meets the need for a non-empty opposing hand; without it the case
             // would end in the refusal tested above.
             t.SetHand(kOpponent, {t.Monster(603, "Card")});
             t.PutMonster(kPlayer, 2, t.Monster(604, "Own", 1000));
             t.PutMonster(kOpponent, 1, t.Monster(605, "Theirs", 2000));
             t.PutMonster(kOpponent, 3, t.Monster(606, "Hidden", 1500), {.faceDown = 1});
         },
         {kWhichEffect},
         [](PlayArmTest& t) {
             // With p2 = 800, the player's own monster goes from 1000 to 200 and the opponent's
             // from 2000 to 1200. The face-down one keeps its 1500.
             EXPECT_EQ(t.d.PlayerMonsters[2].BaseAttack, 200);
             EXPECT_EQ(t.d.OppMonsters[1].BaseAttack, 1200);
             EXPECT_EQ(t.d.OppMonsters[3].BaseAttack, 1500);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{600, 300}));
         },
         1,
         {kNo}},
        {"720 passes the answer, then arms its target",
         [](PlayArmTest& t) {
             PairCard(t, 720_fx, 1000);
             t.SetCemetery(kPlayer, {600});
             t.PutMonster(kPlayer, 1, 602);
         },
         {kWhichEffect, "Choose a Monster on your Field. | Choose"},
         [](PlayArmTest& t) { EXPECT_EQ(t.armedAfter, 720_fx); },
         1,
         {kNo}},
    });
}

// These four handlers act for the person when a window opens. The cast is unchecked, so each must
// be listed in a case under the name of the very form it casts to.
void DiscardShown(platform::Form& f) {
    static_cast<DiscardForm&>(f).Command3D3_Click();
}
// Nothing is selected before closing, so the case takes the card the window offers by default.
void ChooseInCemetery(platform::Form& f) {
    static_cast<ShowDiscardForm&>(f).CloseButton_Click();
}
// Also closes on the default choice; the 870 case relies on that being the first removed card,
// 321.
void ChooseRemoved(platform::Form& f) {
    static_cast<frmRemoved&>(f).CloseButton_Click();
}
void ReturnFromHand(platform::Form& f) {
    static_cast<frmHand&>(f).cmdChoose_Click();
}

// The played card never pays for its own cost. With Param1 = n the hand must hold n others, so n +
// 1 cards in all when the card is played from the hand.
TEST_F(PlayArms700To999, HandCostsCountTheOtherHandCards) {
    Run({
        {"903 with exactly Param1 cards, the played one among them, is refused and stays in the "
         "hand",
         [](PlayArmTest& t) {
             // Two cards in the hand less the played one leaves 1, short of p1 = 2. The Cemetery
             // does hold a monster, so the hand count alone decides this case.
             t.Hand({t.Magic(300, 903_fx, {.p1 = 2, .p2 = kClassMonster}), t.Monster(310, "Ox")});
             t.SetCemetery(kPlayer, {t.Monster(320, "Elk")});
         },
         {"You have no legal targets in your Cemetery. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300, 310}));
             EXPECT_EQ(t.armedAfter, 0);
         }},
        {"903 with Param1 other cards discards them and takes the Cemetery card back",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 903_fx, {.p1 = 1, .p2 = kClassMonster}), t.Monster(310, "Ox")});
             t.SetCemetery(kPlayer, {t.Monster(320, "Elk")});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{320}));
             // The order matters: the played card reaches the Cemetery before the discard that
             // pays for it.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"ShowDiscardForm", &ChooseInCemetery}, {"DiscardForm", &DiscardShown}}},
        {"973 with Param1 cards in the hand is refused",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 973_fx, {.p1 = 2}), t.Monster(310, "Ox")});
             t.SetCemetery(kPlayer, {t.Monster(320, "Elk")});
         },
         {"You can't activate that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300, 310}));
         }},
        {"973 with Param1 + 1 cards discards and puts an older card on the deck",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 973_fx, {.p1 = 1}), t.Monster(310, "Ox")});
             t.SetCemetery(kPlayer, {t.Monster(320, "Elk")});
             t.SetDeck(kPlayer, {t.Monster(330, "Yak")});
         },
         {},
         [](PlayArmTest& t) {
             // 320 lands ahead of the 330 already in the deck. By then 300 is in the Cemetery too,
             // so this also shows that the played card is not the one returned.
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{320, 330}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"ShowDiscardForm", &ChooseInCemetery}, {"DiscardForm", &DiscardShown}}},
        {"975 short of hand cards shows two boxes and stays",
         [](PlayArmTest& t) {
             // The played card is the whole hand, leaving 0 others against p1 = 1. Both boxes are
             // expected, in this order, and the opposing monster must survive.
             t.Hand({t.Magic(300, 975_fx, {.p1 = 1})});
             t.PutMonster(kOpponent, 1, t.Monster(320, "Elk"));
         },
         {"You don't have enough of cards in your hand. | Can't",
          "You can't activate that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 320);
         }},
        {"975 destroys every face-up opposing monster and leaves nothing armed",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 975_fx, {.p1 = 1}), t.Monster(310, "Ox")});
             t.PutMonster(kOpponent, 1, t.Monster(320, "Elk"));
             t.PutMonster(kOpponent, 2, t.Monster(321, "Hidden"), {.faceDown = 1});
             t.PutMonster(kOpponent, 4, t.Monster(322, "Yak"));
         },
         {},
         [](PlayArmTest& t) {
             // Slots 1 and 4 are emptied while the face-down monster in slot 2 stays, so the arm
             // has to go through all the zones and skip by facing.
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320, 322}));
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 321);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
        {"904 puts a high-Level card under a full deck into the Cemetery, and stays",
         [](PlayArmTest& t) {
             t.SetInZone(3, t.Magic(300, 904_fx, {.p1 = 7, .p2 = 1}, "Vault", kPermanentMagic));
             // `SetInZone` places the card face-down, so it is turned up afterwards; in the other
             // order the placement would undo it.
             t.d.PlayerMagicTraps[3].FaceDown = 0;
             t.Hand({t.Monster(310, "Low", 1000, 0, 4), t.Monster(311, "High", 2800, 0, 8)});
             V deck;
             for (int i = 0; i < kDeckSize; ++i) deck.push_back(t.Monster(400 + i, "Deck"));
             t.SetDeck(kPlayer, deck);
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311}));
             // 311 leaves the hand and one card comes from the deck: 2 - 1 + 1 = 2, which is why
             // the deck ends at kDeckSize - 1.
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.PlayerDeckCount, kDeckSize - 1);
             EXPECT_EQ(t.d.PlayerMagicTraps[3].CardNumber, 300);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kNo, kYes}},
        {"984 with two copies in the Cemetery draws three and returns one",
         [](PlayArmTest& t) {
             t.Define(300, {.cls = kClassTrap, .effect = 984_fx, .p1 = 1, .p2 = 1});
             t.SetInZone(2, 300);
             t.SetCemetery(kPlayer, {300, 300});
             t.SetDeck(kPlayer, {t.Monster(331, "A"), t.Monster(332, "B"), t.Monster(333, "C"),
                                 t.Monster(334, "D")});
         },
         {},
         [](PlayArmTest& t) {
             // Three drawn and one returned: the hand is 0 + 3 - 1 = 2 and the deck 4 - 3 + 1 = 2.
             // The activated copy then joins the two in the Cemetery.
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 300, 300}));
         },
         1,
         {},
         {{"frmHand", &ReturnFromHand}}},
    });
}

TEST_F(PlayArms700To999, LifePointsDrawsAndTheTurn) {
    // p1 is the highest Life Points at which the card may be played, p2 the total it restores. The
    // cases capture this lambda by reference, which holds because `Run` finishes before the test
    // body ends.
    auto restore = [](PlayArmTest& t, int lp) {
        t.Hand({t.Magic(300, 937_fx, {.p1 = 1000, .p2 = 8000})});
        t.d.PlayerLP = lp;
    };
    Run({
        {"937 at exactly Param1 Life Points restores Param2",
         [&](PlayArmTest& t) { restore(t, 1000); },
         {},
         [](PlayArmTest& t) {
             // The limit is inclusive: 1000 passes and 1001 is refused. Life Points are set to p2,
             // not raised by it, or the result would be 9000.
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"937 one Life Point above is refused",
         [&](PlayArmTest& t) { restore(t, 1001); },
         {"You can't play that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 1001);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         }},
        {"861 against an empty Cemetery deals nothing and is spent",
         [](PlayArmTest& t) {
             t.Define(300, {.cls = kClassTrap, .effect = 861_fx, .p1 = 100});
             t.SetInZone(1, 300);
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 8000);
             // Dealing 0 is not a refusal: the trap is spent although OppLP has not moved.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"939 outside the Standby Phase stays set",
         [](PlayArmTest& t) {
             t.Define(300, {.cls = kClassTrap, .effect = 939_fx, .p1 = 7});
             // `NewCaseBoard` leaves the phase at Main1, so no further setup is needed to make the
             // phase wrong.
             t.SetInZone(1, 300);
         },
         {"You can't activate that card. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 300); }},
    });
}

// The draw of 939 ends the turn; the card has gone and its text shows before the opponent plays.
TEST_F(PlayArms700To999, Code939LeavesBeforeTheTurnMovesOn) {
    // This test looks at the board in the middle of a play, so it calls the setup and `Play`
    // itself and does not use a case table.
    NewCaseBoard();
    // Must follow `NewCaseBoard`, which sets Main1; in that phase the trap would be refused.
    d.Phase = Phase::Standby;
    Define(300, {.cls = kClassTrap, .effect = 939_fx, .p1 = 1});
    SetInZone(1, 300);
    SetDeck(kPlayer, {Monster(331, "A"), Monster(332, "B")});
    // The opponent's turn runs inside `Play`, so its deck needs cards to draw as well.
    SetDeck(kOpponent, {Monster(341, "C"), Monster(342, "D"), Monster(343, "E")});
    bool seen = false;
    // The opponent's turn may raise boxes this test does not list, so each one is answered No.
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbNo; });
    ui.SetBoxWatch([&](const platform::MessageBoxRecord&) {
        // Only the first box is checked. Later ones come after the opponent has begun to act, when
        // the board may have changed for other reasons.
        if (seen) return;
        seen = true;
        EXPECT_EQ(d.PlayerMagicTraps[1].CardNumber, 0);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
        EXPECT_FALSE(Board().DialogueBox.Text.empty());
    });
    Play();
    // The watch captures `seen` by reference, so it must be removed before the test body ends.
    ui.SetBoxWatch(nullptr);
    ui.SetBoxPolicy(nullptr);
    // The checks inside the watch run only if a box appears; without this line the test could pass
    // with none of them made.
    EXPECT_TRUE(seen) << "the opponent's turn showed no box";
    EXPECT_NE(d.Phase, 2);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
}

TEST_F(PlayArms700To999, SummonsRevivalsAndSacrifices) {
    Run({
        {"870 with four own monsters opens the Removed window once",
         [](PlayArmTest& t) {
             t.Define(300, {.cls = kClassTrap, .effect = 870_fx});
             t.SetInZone(1, 300);
             // Zones 1 to 4 are filled, leaving only zone 5. Three removed cards are available,
             // but just one can return, so the window must not open again.
             for (int z = 1; z <= 4; ++z) t.PutMonster(kPlayer, z, t.Monster(310 + z, "Own"));
             t.SetRemoved(kPlayer, {t.Monster(321, "A"), t.Monster(322, "B"), t.Monster(323, "C")});
         },
         {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(t.d.PlayerMonsters[5].CardNumber, 321);
             EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{322, 323}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         },
         1,
         {kYes},
         {{"frmRemoved", &ChooseRemoved}}},
        {"980 negated from the hand: spent, nothing paid",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 980_fx, {.p1 = 800})});
             // A monster waits in the Cemetery, so the negation is what stops the play. Life
             // Points stay at 8000, not 7200: the 800 is not charged.
             t.SetCemetery(kPlayer, {t.Monster(320, "Rite", 2000, 0, 6, 3)});
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{320, 300}));
         }},
        {"978 reaches the card to summon at hand position 7",
         [](PlayArmTest& t) {
             t.Monster(350, "Sacrifice");
             t.Monster(351, "Summoned", 2500, 0, 7);
             V hand{t.Magic(300, 978_fx, {.p1 = 350, .p2 = 351})};
             // Five fillers put 351 at position 1 + 5 + 1 = 7, to catch a search that stops too
             // early in the hand. Afterwards 300 and 351 are gone, leaving the 5 fillers.
             for (int i = 0; i < 5; ++i) hand.push_back(t.Monster(360 + i, "Filler"));
             hand.push_back(351);
             t.Hand(hand);
             t.PutMonster(kPlayer, 3, 350);
         },
         {"Sacrifice this card? (Slot 3) | Confirmation",
          "Special Summon this card from your hand? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 351);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{350, 300}));
             EXPECT_EQ(t.d.PlayerHandCount, 5);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes, kYes}},
        {"997 negated: the Sacrifice is lost, the trap goes, the draws are watched",
         [](PlayArmTest& t) {
             t.Define(300, {.cls = kClassTrap, .effect = 997_fx, .p1 = 6, .p2 = 2000, .p3 = 1500});
             t.SetInZone(4, 300);
             // The Sacrifice has to fit the trap: mainType 6 equals p1, and its attack of 2200 is
             // above p2 = 2000. CurrentAttack is written as well, so the monster in the zone
             // carries the same value.
             t.PutMonster(kPlayer, 2, t.Define(350, {.atk = 2200, .mainType = 6})).CurrentAttack =
                 2200;
             t.PutMonster(kOpponent, 1, t.Monster(320, "Elk", 1000));
             t.PutMonster(kOpponent, 5,
                          t.Define(991, {.effect = 872_fx, .atk = 100, .name = "Warden"}));
         },
         {"Would you like to sacrifice this Monster? | Confirmation",
          "Your opponent activates this card's effect! | Effect Activation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{350, 300}));
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 320);
             // The negation spares the monster on the field but not the later draws: the watch is
             // still set, with p3 = 1500 as its attack value.
             EXPECT_EQ(t.d.DrawVirusD[1], 1500);
             EXPECT_EQ(t.d.DrawVirusD[2], 3);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes}},
    });
}

// Effects that draw plainly: a Set card that answers draws is not offered.
TEST_F(PlayArms700To999, DrawsAnswerNoSetCard) {
    Run({
        {"936 at low Life Points draws Param2 cards",
         [](PlayArmTest& t) {
             // If either Set card answered, its owner would draw 1 more, giving 3 or 1 in the
             // checks below. The empty box list also fails the case if the answer is merely
             // offered.
             t.SetDrawAnswers();
             t.Hand({t.Magic(300, 936_fx, {.p1 = 8000, .p2 = 2})});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"875 clears out, then draws Param1 cards",
         [](PlayArmTest& t) {
             t.SetDrawAnswers();
             // 300 is the whole hand and leaves it when played, so the final count is exactly the
             // number of cards drawn.
             t.Hand({t.Magic(300, 875_fx, {.p1 = 2})});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
