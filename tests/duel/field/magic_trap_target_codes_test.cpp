// The pending effects completed on a click on a Magic/Trap card of either side: what each code
// demands of the card and does to it, how the played card is used up, and whether the code
// stays armed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"
#include "platform/form.h"

namespace vantor {
namespace {

using Pile = std::vector<int>;

constexpr int kPlayed = 950;   // the played Magic card
constexpr int kKept = 951;     // a hand card that stays
constexpr int kTrap = 960;     // a Trap of the opponent's
constexpr int kMagic = 961;    // a Magic card of the opponent's
constexpr int kOwnCard = 962;  // a card of the player's zones that no code aims at
constexpr int kSource = 900;   // the player's monster whose effect is pending

// Each test arms one code in one of three ways and then clicks a target. The ways differ in where
// the used card sits: PlaySource 1 with CurrentIndex for the hand, PlaySource 0 with CurrentMTSlot
// for a zone, or SourceSlot for a monster, whose effect must cost the player neither hand nor zone
// card.
class MagicTrapTargetTest : public testing::FieldTest {
public:
    // The code armed by a card played from the hand (its second card).
    void ArmFromHand(int code) {
        Define(kPlayed, "Played", kClassMagic, 0);
        DefinePlain(kKept);
        // The played card stands second, so CurrentIndex and HoldPlayedCard below must both say 2.
        // Once it is used up the hand reads {951}; while the code is still waiting it reads {951,
        // 950}.
        SetHand(kPlayer, {kKept, kPlayed});
        d.PlaySource = 1;
        d.CurrentIndex = 2;
        HoldPlayedCard(2);
        d.PendingEffect.ArmedCode = code;
    }
    // The code armed by a card activated in the player's Magic/Trap zone 4, still Set.
    void ArmFromZone(int code, int cardClass = kClassMagic) {
        // The class is a parameter because 542 and 983 are armed by an activated Trap; the other
        // callers take the Magic default.
        Define(kPlayed, "Played", cardClass, 0);
        PutMagicTrap(kPlayer, 4, kPlayed, {.faceDown = 1});
        d.PlaySource = 0;
        // This must name the zone the card was put in above. Zone 4 stays clear of the target
        // zones 1 to 3, so a target and the activated card never share a slot.
        d.CurrentMTSlot = 4;
        d.PendingEffect.ArmedCode = code;
    }
    // The code armed by the player's monster in zone 1. The hand and a Set card in zone 4 are
    // left as a played card would leave them, so that an arm that wrongly uses them up shows.
    void ArmByMonster(int code, testing::Params p = {}) {
        // The monster carries the code itself and stands in zone 1, the zone SourceSlot names
        // below; the checks on EffectUsed read that same zone.
        PutNewMonster(kPlayer, 1, kSource, code, p);
        Define(kPlayed, "Played", kClassMagic, 0);
        DefinePlain(kKept);
        SetHand(kPlayer, {kKept, kPlayed});
        // Zone 4 holds another card than the hand does, and CurrentMTSlot points at it. An arm
        // that used up a zone card by mistake would empty this slot, and one that used up a hand
        // card would shorten the hand.
        PutNewMagicTrap(kPlayer, 4, kOwnCard, 0, {}, kClassMagic, 0, 1);
        d.PlaySource = 1;
        d.CurrentIndex = 2;
        HoldPlayedCard(2);
        d.CurrentMTSlot = 4;
        d.PendingEffect.ArmedCode = code;
        d.PendingEffect.SourceSlot = 1;
    }
    // The card carries no effect code of its own. The slot is returned so that a case can still
    // change it after placing, as the 368 case does when it gives the card to the other owner.
    MagicTrapSlot& OppCard(int slot, int card, int cls, int faceDown) {
        return PutNewMagicTrap(kOpponent, slot, card, 0, {}, cls, 0, faceDown);
    }
    // Use a zone other than 4 together with ArmFromZone or ArmByMonster, since both already fill
    // that one.
    MagicTrapSlot& OwnCard(int slot, int card, int cls, int faceDown) {
        return PutNewMagicTrap(kPlayer, slot, card, 0, {}, cls, 0, faceDown);
    }
    // Holds only for a board laid by ArmByMonster: hand {951, 950}, card 962 in zone 4, Cemetery
    // empty. Other zones are not looked at, so a case may add a target in zone 2, but as soon as
    // that target reaches the player's Cemetery this turns false.
    bool PlayerUntouched() const {
        return Cards(HandPile(kPlayer)) == std::vector<int>{kKept, kPlayed} &&
               MagicTrapAt(kPlayer, 4).CardNumber == kOwnCard && CemeteryPile(kPlayer).Count() == 0;
    }
};

// One row of a table: lay the board, click, then compare the boxes, the armed code and, if given,
// the board itself. The check may be null when the boxes and the code already tell the whole
// result.
struct ClickCase {
    const char* name;
    std::function<void(MagicTrapTargetTest&)> arrange;
    std::vector<int> clicks;  // zones clicked in order: 1-5 the opponent's, 11-15 the player's
    // Compared as a whole list, in order, so an empty list means that the clicks must raise no box
    // at all.
    std::vector<std::string> boxes;
    // Zero means only that the code no longer waits, not that the effect took place: 876 without
    // its discard also ends at 0. A refused target that may be chosen again leaves the code itself
    // here.
    int codeAfter;  // the code armed afterwards
    std::function<void(MagicTrapTargetTest&)> check;
};

// Runs the rows one after another on the same fixture object, so whatever a row sets up must be
// undone here or by the next Fresh. The comparisons are EXPECTs, so a row that fails does not keep
// later rows from running.
void RunClickCases(MagicTrapTargetTest& t, const std::vector<ClickCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the arrange step: the rows reuse the same zones and card numbers and
        // each counts on an empty board.
        t.Fresh(Phase::Main1);
        c.arrange(t);
        // The result is dropped on purpose. Boxes raised while the board was laid are cleared, so
        // the second call below returns only what the clicks raised.
        t.TakeBoxes();
        t.Note();
        for (int zone : c.clicks) {
            // Zones above 10 are the player's: 12 clicks the player's zone 2 and 14 the zone 4
            // that ArmFromZone fills, while 3 clicks the opponent's zone 3. All clicks of a row
            // act on the same board, so a second click meets what the first one left.
            if (zone > 10)
                OwnMagicTrapClick(zone - 10);
            else
                OppMagicTrapClick(zone);
        }
        // Takes away the answer that DiscardShownCard may have installed. The fixture outlives the
        // row, so the answer of a paid row would otherwise still be there in the unpaid row that
        // follows it.
        t.ui.OnModal("DiscardForm", nullptr);
        EXPECT_EQ(t.TakeBoxes(), c.boxes);
        EXPECT_EQ(t.d.PendingEffect.ArmedCode, c.codeAfter);
        t.ExpectNoCardLost();
        // A row with nullptr gives an empty std::function, and calling that would throw, hence the
        // test.
        if (c.check) c.check(t);
    }
}

// The rows come in pairs where the source of the play matters: from the hand the played card
// leaves the hand, from a zone it leaves zone 4. In both cases it ends in the player's Cemetery,
// except for 170, whose card stays on the field.
TEST_F(MagicTrapTargetTest, PlayedCardsOnTheOpponentsCards) {
    using T = MagicTrapTargetTest;
    RunClickCases(
        *this,
        {
            {"19 on a Set Trap: revealed, refused, the card still used",
             [](T& t) {
                 // A refusal that still costs the card: two boxes, yet the code ends at 0 and the
                 // hand shrinks from {951, 950} to {951}.
                 t.OppCard(3, kTrap, kClassTrap, 1);
                 t.ArmFromHand(19_fx);
             },
             {3},
             {"This card is revealed. | Effect", "That target is invalid. | Can't"},
             0,
             [](T& t) {
                 // Being revealed is only told in a box; the card itself stays Set. Code 170
                 // differs, since it really turns the Trap up.
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).FaceDown, 1);
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), Pile{kKept});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
                 EXPECT_EQ(t.d.CurrentIndex, 2);  // the shown position is kept
             }},
            {"19 on a Set Magic card from a zone: destroyed, the activated card to the Cemetery",
             [](T& t) {
                 // The same reveal box as for the Trap above, but the class fits, so no refusal
                 // follows and the target goes to its owner's Cemetery.
                 t.OppCard(3, kMagic, kClassMagic, 1);
                 t.ArmFromZone(19_fx);
             },
             {3},
             {"This card is revealed. | Effect"},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), Pile{kMagic});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
                 EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
             }},
            {"19 on a face-up Trap: nothing said, the card used up first",
             [](T& t) {
                 t.OppCard(3, kTrap, kClassTrap, 0);
                 t.ArmFromHand(19_fx);
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, kTrap);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
                 // The position moves from 2 to 1, the place of the one card left in the hand. In
                 // the Set Trap case above it stays at 2, so the two roads through code 19 must
                 // not be merged without care for this value.
                 EXPECT_EQ(t.d.CurrentIndex, 1);
             }},
            {"20 refuses a Set card and keeps the code",
             [](T& t) {
                 t.OppCard(3, kTrap, kClassTrap, 1);
                 t.ArmFromHand(20_fx);
             },
             {3},
             {"That target is invalid. | Can't"},
             20_fx,
             [](T& t) {
                 // The full hand shows that this refusal costs nothing, unlike that of code 19.
                 // The outer parentheses are needed because the macro would otherwise split its
                 // arguments at the comma inside the braces.
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), (Pile{kKept, kPlayed}));
             }},
            {"20 on a face-up Trap from a zone: destroyed, the card to the Cemetery",
             [](T& t) {
                 t.OppCard(3, kTrap, kClassTrap, 0);
                 t.ArmFromZone(20_fx);
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), Pile{kTrap});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
             }},
            {"161 on a Set card of the named class: every copy of both decks removed",
             [](T& t) {
                 t.OppCard(3, kTrap, kClassTrap, 1);
                 t.DefinePlain(970);
                 // Three copies of 960 around one 970, two of them side by side. A search that
                 // removes a copy and then steps on would skip its neighbour; here it must find
                 // all three, one box for each.
                 t.SetDeck(kPlayer, {kTrap, kTrap, 970, kTrap});
                 t.SetDeck(kOpponent, {970, kTrap});
                 t.ArmFromZone(161_fx);
                 // The named class is the target's own class, which is what sets off the search of
                 // both decks. The next case names the same class against a Magic card and gets no
                 // search.
                 t.g.effects.PickResult1 = kClassTrap;
             },
             {3},
             {"Your deck is searched! | Effect",
              "A copy of the card is removed from your deck! | Effect",
              "A copy of the card is removed from your deck! | Effect",
              "A copy of the card is removed from your deck! | Effect",
              "Your opponent's deck is searched! | Effect",
              "A copy of the card is removed from your opponent's deck! | Effect"},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(DeckPile(kPlayer)), Pile{970});
                 EXPECT_EQ(t.Cards(DeckPile(kOpponent)), Pile{970});
                 EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), (Pile{kTrap, kTrap, kTrap}));
                 // Two copies: the one that was clicked in zone 3 and the one from the deck {970,
                 // 960}. Only the deck copy has a box of its own.
                 EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (Pile{kTrap, kTrap}));
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
                 // The card it named was the play's own: the play's end takes it too.
                 EXPECT_EQ(t.g.effects.PickResult1, 0);
             }},
            {"161 on a Set card of another class: only the card is removed",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 1);
                 // A copy of the target lies in the deck to show that it stays there when the
                 // class does not match: one 961 remains in the deck and only the clicked one is
                 // removed.
                 t.SetDeck(kOpponent, {kMagic});
                 t.ArmFromHand(161_fx);
                 t.g.effects.PickResult1 = kClassTrap;
             },
             {3},
             {"There is no additional effect. | Effect"},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(DeckPile(kOpponent)), Pile{kMagic});
                 EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), Pile{kMagic});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
             }},
            {"161 refuses a face-up card",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.ArmFromHand(161_fx);
             },
             {3},
             {"That target is not valid. | Can't"},
             161_fx,
             nullptr},
            {"170 turns a Set Trap up and refuses it; a face-up Magic card then completes it",
             [](T& t) {
                 // The Trap in zone 3 is clicked first and refused, which must leave the code
                 // armed, or the click on the Magic card in zone 2 would do nothing.
                 t.OppCard(3, kTrap, kClassTrap, 1);
                 t.OppCard(2, kMagic, kClassMagic, 0);
                 t.ArmFromHand(170_fx);
             },
             {3, 2},
             {"That target is invalid. | Can't"},
             0,
             [](T& t) {
                 // The refused Trap stays face up. The player has learned what it is, and turning
                 // it is not taken back.
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).FaceDown, 0);
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), Pile{kMagic});
                 // The card played from the hand ends face up in the player's first zone, which
                 // was free, and not in the Cemetery.
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 0);
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), Pile{kKept});
             }},
            {"170 activated in its zone stays there face-up",
             [](T& t) {
                 // The target is Set here, and no box is expected: a Set Magic card is accepted
                 // without the reveal message that code 19 gives.
                 t.OppCard(3, kMagic, kClassMagic, 1);
                 t.ArmFromZone(170_fx);
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), Pile{kMagic});
                 EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, kPlayed);
                 // ArmFromZone laid this card face down, so 0 shows that completing the effect
                 // turned it up in place.
                 EXPECT_EQ(MagicTrapAt(kPlayer, 4).FaceDown, 0);
             }},
            {"325 sends the card back to its owner's hand",
             [](T& t) {
                 t.OppCard(3, kTrap, kClassTrap, 1);
                 t.ArmFromZone(325_fx);
             },
             {3},
             {},
             0,
             [](T& t) {
                 // The target was Set and a Trap, so neither its face nor its class stops 325, and
                 // it goes to the opponent's hand, not to the Cemetery.
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), Pile{kTrap});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
             }},
            {"368 on the opponent's side: the played card goes before the target",
             [](T& t) {
                 // The target belongs to the player, so both land on one Cemetery.
                 SetOwned(kOpponent, t.OppCard(3, kMagic, kClassMagic, 0), 0);
                 t.ArmFromHand(368_fx);
             },
             {3},
             {},
             0,
             [](T& t) {
                 // The pile lists cards in the order they arrived, so this reads 950 and then 961.
                 // On the player's own side the same code gives the opposite order, and both
                 // orders are pinned.
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (Pile{kPlayed, kMagic}));
             }},
            {"1568 activated in a zone: the target turned down, the card destroyed",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.ArmFromZone(1568_fx);
             },
             {3},
             {},
             0,
             [](T& t) {
                 // The target stays in its zone and only changes its face from 0 to 1; the
                 // activated card is the one that leaves.
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).FaceDown, 1);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
             }},
            {"1568 refuses a Set card",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 1);
                 t.ArmFromHand(1568_fx);
             },
             {3},
             {"You can't choose that card. | Can't"},
             1568_fx,
             nullptr},
        });
}

// The same codes aimed at the player's own side do not answer as they do on the opponent's: boxes,
// the fate of the played card and the order of the Cemetery can all differ. Clicks on 12 reach the
// player's zone 2.
TEST_F(MagicTrapTargetTest, PlayedCardsOnThePlayersOwnCards) {
    using T = MagicTrapTargetTest;
    RunClickCases(*this,
                  {
                      {"19 turns a Set Trap up, refuses it and keeps the code",
                       [](T& t) {
                           // Here the refused Trap is left face up and the code goes on waiting.
                           // On the opponent's side the same choice leaves the Trap Set and uses
                           // the played card up.
                           t.OwnCard(2, kTrap, kClassTrap, 1);
                           t.ArmFromHand(19_fx);
                       },
                       {12},
                       {"That card is not a Magic card. | Invalid Target"},
                       19_fx,
                       [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0); }},
                      {"19 on a face-up Trap: nothing said, the code kept",
                       [](T& t) {
                           // No box and no change, though on the opponent's side a face-up Trap
                           // ends code 19 and costs the card.
                           t.OwnCard(2, kTrap, kClassTrap, 0);
                           t.ArmFromHand(19_fx);
                       },
                       {12},
                       {},
                       19_fx,
                       nullptr},
                      {"19 on a Set Magic card: destroyed, then the activated card to the Cemetery",
                       [](T& t) {
                           t.OwnCard(2, kMagic, kClassMagic, 1);
                           t.ArmFromZone(19_fx);
                       },
                       {12},
                       {},
                       0,
                       [](T& t) {
                           // The target reaches the Cemetery before the activated card, so the
                           // list is {961, 950}. Both belong to the player, which is what makes
                           // the order visible in one pile.
                           EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (Pile{kMagic, kPlayed}));
                           EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
                       }},
                      {"19 on the activated card itself: it goes once",
                       [](T& t) { t.ArmFromZone(19_fx); },
                       {14},
                       {},
                       0,
                       [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed}); }},
                      {"20 refuses a Set card",
                       [](T& t) {
                           t.OwnCard(2, kTrap, kClassTrap, 1);
                           t.ArmFromHand(20_fx);
                       },
                       {12},
                       {"That card is not face up. | Invalid Target"},
                       20_fx,
                       nullptr},
                      {"20 on a face-up Magic card: nothing happens",
                       [](T& t) {
                           // Wrong class but face up, so the face-up refusal does not apply; the
                           // click is passed over in silence and the code waits.
                           t.OwnCard(2, kMagic, kClassMagic, 0);
                           t.ArmFromHand(20_fx);
                       },
                       {12},
                       {},
                       20_fx,
                       nullptr},
                      {"20 on a face-up Trap: destroyed, then the card",
                       [](T& t) {
                           t.OwnCard(2, kTrap, kClassTrap, 0);
                           t.ArmFromHand(20_fx);
                       },
                       {12},
                       {},
                       0,
                       [](T& t) {
                           EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (Pile{kTrap, kPlayed}));
                       }},
                      {"368 on the player's side: the target goes before the played card",
                       [](T& t) {
                           t.OwnCard(2, kMagic, kClassMagic, 0);
                           t.ArmFromHand(368_fx);
                       },
                       {12},
                       {},
                       0,
                       [](T& t) {
                           // The reverse of the opponent's side: the target 961 first, the played
                           // 950 after it.
                           EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (Pile{kMagic, kPlayed}));
                           EXPECT_EQ(t.d.CurrentIndex, 1);
                       }},
                      {"684 waits for a monster: a click on an own Magic card changes nothing",
                       [](T& t) {
                           // The code is not one that takes a Magic/Trap card, so the click must
                           // neither spend the played card nor touch the clicked one; hand, zone
                           // and Cemetery are each checked below.
                           t.OwnCard(2, kMagic, kClassMagic, 0);
                           t.ArmFromHand(684_fx);
                       },
                       {12},
                       {},
                       684_fx,
                       [](T& t) {
                           EXPECT_EQ(t.Cards(HandPile(kPlayer)), (Pile{kKept, kPlayed}));
                           EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kMagic);
                           EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{});
                       }},
                      {"1568 from the hand: the player's card turned down",
                       [](T& t) {
                           t.OwnCard(2, kMagic, kClassMagic, 0);
                           t.ArmFromHand(1568_fx);
                       },
                       {12},
                       {},
                       0,
                       [](T& t) {
                           // Turned down, not destroyed: the card is still in zone 2, and only the
                           // played card goes to the Cemetery.
                           EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 1);
                           EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
                       }},
                  });
}

// The source is a monster, so nothing of the player's may be used up as a played card would be,
// whether the target is taken or refused. ArmByMonster lays the cards that would show it.
TEST_F(MagicTrapTargetTest, MonsterEffectsLeaveThePlayersCardsAlone) {
    using T = MagicTrapTargetTest;
    // Shared by the rows where the player's cards are all that is left to check; rows that look at
    // more call PlayerUntouched themselves or compare the piles.
    const auto untouched = [](T& t) { EXPECT_TRUE(t.PlayerUntouched()); };
    RunClickCases(*this, {
                             {"414 refuses a Set card",
                              [](T& t) {
                                  t.OppCard(3, kTrap, kClassTrap, 1);
                                  t.ArmByMonster(414_fx);
                              },
                              {3},
                              {"That target is illegal. | Can't"},
                              414_fx,
                              untouched},
                             {"414 destroys a face-up card",
                              [](T& t) {
                                  t.OppCard(3, kTrap, kClassTrap, 0);
                                  t.ArmByMonster(414_fx);
                              },
                              {3},
                              {},
                              0,
                              [](T& t) {
                                  EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), Pile{kTrap});
                                  EXPECT_TRUE(t.PlayerUntouched());
                              }},
                             {"415 refuses a face-up card",
                              [](T& t) {
                                  // The mirror of 414: that code takes a face-up card and refuses
                                  // a Set one, this one the other way round, with the same refusal
                                  // text. Both are tried with the same Trap, so only the face
                                  // decides.
                                  t.OppCard(3, kTrap, kClassTrap, 0);
                                  t.ArmByMonster(415_fx);
                              },
                              {3},
                              {"That target is illegal. | Can't"},
                              415_fx,
                              untouched},
                             {"415 destroys a Set card",
                              [](T& t) {
                                  t.OppCard(3, kTrap, kClassTrap, 1);
                                  t.ArmByMonster(415_fx);
                              },
                              {3},
                              {},
                              0,
                              untouched},
                             {"417 destroys any card",
                              [](T& t) {
                                  t.OppCard(3, kMagic, kClassMagic, 1);
                                  t.ArmByMonster(417_fx);
                              },
                              {3},
                              {},
                              0,
                              untouched},
                             {"467 refuses a Set card",
                              [](T& t) {
                                  // Code 467 asks for two things, a face-up card and a Trap, and
                                  // has a box for each. This Trap fails only by its face, and the
                                  // Magic card in the next row only by its class.
                                  t.OppCard(3, kTrap, kClassTrap, 1);
                                  t.ArmByMonster(467_fx);
                              },
                              {3},
                              {"That target is not face-up. | Can't"},
                              467_fx,
                              untouched},
                             {"467 refuses a face-up Magic card",
                              [](T& t) {
                                  t.OppCard(3, kMagic, kClassMagic, 0);
                                  t.ArmByMonster(467_fx);
                              },
                              {3},
                              {"That card is illegal. | Can't"},
                              467_fx,
                              untouched},
                             {"467 destroys a face-up Trap",
                              [](T& t) {
                                  t.OppCard(3, kTrap, kClassTrap, 0);
                                  t.ArmByMonster(467_fx);
                              },
                              {3},
                              {},
                              0,
                              untouched},
                             {"467 on the player's own Set card: refused",
                              [](T& t) {
                                  // The card in zone 2 comes on top of the board PlayerUntouched
                                  // expects and does not disturb it. The empty Cemetery it asks
                                  // for shows that the refused card was not destroyed.
                                  t.ArmByMonster(467_fx);
                                  t.OwnCard(2, kTrap, kClassTrap, 1);
                              },
                              {12},
                              {"That target is not face-up. | Can't"},
                              467_fx,
                              untouched},
                             {"507 destroys one of the player's own cards, nothing else",
                              [](T& t) {
                                  t.ArmByMonster(507_fx);
                                  t.OwnCard(2, kTrap, kClassTrap, 1);
                              },
                              {12},
                              {},
                              0,
                              [](T& t) {
                                  // PlayerUntouched cannot serve here, since the destroyed card
                                  // lies in the player's Cemetery. Its parts are checked one by
                                  // one instead, with that single Trap as the only change.
                                  EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
                                  EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kTrap});
                                  EXPECT_EQ(t.Cards(HandPile(kPlayer)), (Pile{kKept, kPlayed}));
                                  EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, kOwnCard);
                              }},
                             {"507 destroys an opponent's card",
                              [](T& t) {
                                  t.OppCard(3, kMagic, kClassMagic, 0);
                                  t.ArmByMonster(507_fx);
                              },
                              {3},
                              {},
                              0,
                              untouched},
                             {"1007 removes the card and spends the monster's effect",
                              [](T& t) {
                                  t.OppCard(3, kMagic, kClassMagic, 0);
                                  t.ArmByMonster(1007_fx);
                              },
                              {3},
                              {},
                              0,
                              [](T& t) {
                                  EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), Pile{kMagic});
                                  // The mark is set on the monster in zone 1, the one SourceSlot
                                  // names, and it is set along with the removal.
                                  EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
                                  EXPECT_TRUE(t.PlayerUntouched());
                              }},
                         });
}

// The discard window picks the card on show.
void DiscardShownCard(MagicTrapTargetTest& t) {
    // Must be called while the board is laid, because the window opens during the click. The cast
    // relies on the name registered here being that of a DiscardForm. The fixture is captured by
    // reference, which holds because RunClickCases drops the answer before the row ends.
    t.ui.OnModal("DiscardForm",
                 [&t](platform::Form& f) { t.ui.Click(static_cast<DiscardForm&>(f).Command3D3); });
}

// Each cost is tried paid and unpaid, except that of 542. What an unpaid cost does depends on the
// source: a monster keeps its effect unspent, while an activated Trap is used up all the same. In
// both cases the code stops waiting.
TEST_F(MagicTrapTargetTest, CostDiscardsPaidOrNot) {
    using T = MagicTrapTargetTest;
    RunClickCases(
        *this,
        {
            {"542: the target, then the activated Trap",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.ArmFromZone(542_fx, kClassTrap);
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), Pile{kMagic});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
             }},
            {"876 with no discard: the card stays, the effect unspent",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 // Laid by hand and not through ArmByMonster, so the hand gets no cards and there
                 // is nothing to discard. The code and SourceSlot therefore have to be set here
                 // too.
                 t.PutNewMonster(kPlayer, 1, kSource, 876_fx, {.p1 = 1, .p2 = 0});
                 t.d.PendingEffect.ArmedCode = 876_fx;
                 t.d.PendingEffect.SourceSlot = 1;
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, kMagic);
                 // The code ends at 0, but the monster's effect does not count as used, as nothing
                 // was paid and the target stayed.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
             }},
            {"876 paid: the card back to its owner's hand",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.PutNewMonster(kPlayer, 1, kSource, 876_fx, {.p1 = 1, .p2 = 0});
                 t.DefinePlain(kKept);
                 // One card in the hand, so the card on show in the discard window can only be
                 // this one, and the Cemetery must then hold exactly 951.
                 t.SetHand(kPlayer, {kKept});
                 t.d.PendingEffect.ArmedCode = 876_fx;
                 t.d.PendingEffect.SourceSlot = 1;
                 DiscardShownCard(t);
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), Pile{kMagic});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kKept});
                 EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
             }},
            {"964 with no discard: nothing happens",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.ArmByMonster(964_fx);
                 // ArmByMonster has just dealt two cards; the hand is emptied after it so that no
                 // cost can be paid. Done before that call, this would be undone by it.
                 t.SetHand(kPlayer, {});
                 t.d.CurrentIndex = 1;
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, kMagic);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
             }},
            {"983 with no discard: the Trap used, the target stays",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.ArmFromZone(983_fx, kClassTrap);
                 t.g.effects.PickResult2 = 1;
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, kMagic);
                 // Unlike the monsters of 876 and 964, the activated Trap goes to the Cemetery
                 // even though the discard was not made and the target is still in zone 3.
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kPlayed});
             }},
            {"983 paid: the target under its owner's deck",
             [](T& t) {
                 t.OppCard(3, kMagic, kClassMagic, 0);
                 t.DefinePlain(970);
                 // One card already in the deck makes the two ends differ. With an empty deck, a
                 // target put on top would look the same as one put underneath.
                 t.SetDeck(kOpponent, {970});
                 t.DefinePlain(kKept);
                 t.SetHand(kPlayer, {kKept});
                 t.ArmFromZone(983_fx, kClassTrap);
                 t.g.effects.PickResult2 = 1;
                 DiscardShownCard(t);
             },
             {3},
             {},
             0,
             [](T& t) {
                 EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (Pile{970, kMagic}));  // the top first
                 // The cost is paid before the Trap is used up, so the discarded 951 lies in the
                 // Cemetery ahead of the Trap 950.
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (Pile{kKept, kPlayed}));
             }},
        });
}

}  // namespace
}  // namespace vantor
