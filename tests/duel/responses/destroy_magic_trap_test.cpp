// Destroying Magic/Trap cards and the field card: where each card ends, what its leaving sets
// off on both sides, and every box shown on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

// Fixture for the Magic/Trap tests. A test arranges the board through the BoardTest helpers,
// queues answers for the questions it expects, calls DestroyMagicTrap or another call that empties
// a zone, then reads the boxes and the piles. Answers have to be queued before the card is
// destroyed, because the boxes come up during that call. Most situations are rows of a DestroyCase
// table run by one loop, and cards that come back or leave records have tests of their own.
class DestroyMagicTrapTest : public testing::BoardTest {
public:
    // Ten plain cards 501-510 in the player's deck, 501 on top.
    void TenCardDeck() {
        std::vector<int> deck;
        for (int n = 501; n <= 510; ++n) {
            DefinePlain(n);
            // Pushing in rising order puts 501 first, and the first element is the top of the
            // deck. A card placed on top later shows up in front of 501, so the whole order can be
            // compared.
            deck.push_back(n);
        }
        SetDeck(kPlayer, deck);
    }
};

// One row of the table: arrange builds the board and queues answers, DestroyMagicTrap gets side
// and slot, boxes must match exactly, and check looks at the result. An empty boxes list is a
// claim too: nothing may be shown or asked.
struct DestroyCase {
    const char* name;
    std::function<void(DestroyMagicTrapTest&)> arrange;
    // Side 1 is the player and 2 the computer. Slot is a zone from 1 to 5, or kFieldCardSlot for
    // the field card, which lives outside the zones.
    int side, slot;
    std::vector<std::string> boxes;  // "text | title", in order
    std::function<void(DestroyMagicTrapTest&)> check;
};

// The rows share one fixture object, so each has to set up whatever it relies on. The lambdas take
// the fixture as a parameter and capture nothing, which lets the table be built before any board
// exists.
TEST_F(DestroyMagicTrapTest, LeaveFieldEffects) {
    using T = DestroyMagicTrapTest;
    const std::vector<DestroyCase> cases = {
        {"the field card goes to its owner's Cemetery and the zones keep their cards",
         [](T& t) {
             t.PutNewMagicTrap(kPlayer, 1, 700, 0, {}, kClassMagic);
             t.PutNewMagicTrap(kPlayer, 4, 701, 0, {}, kClassTrap);
             t.Define(702, {.cls = kClassMagic});
             t.d.FieldCard.CardNo = 702;
             // Owner 0 stands for the computer. The row passes side 1 all the same, so the card
             // landing in the computer's Cemetery shows that the owner, not the side passed, picks
             // the pile.
             t.d.FieldCard.Owner = 0;
         },
         1,
         kFieldCardSlot,
         {},
         [](T& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(T::Cards(CemeteryPile(kOpponent)), std::vector<int>{702});
             EXPECT_TRUE(T::Cards(CemeteryPile(kPlayer)).empty());
             // Zones 1 and 4 are the control: taking the field card away must not clear or shift
             // the cards in the ordinary zones.
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 700);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 701);
         }},
        {"88 goes on top of a 10-card deck: 11 cards, the old ones in order below it",
         [](T& t) {
             t.TenCardDeck();
             t.PutNewMagicTrap(kPlayer, 2, 700, 88_fx, {}, kClassMagic);
         },
         1,
         2,
         {"Card 700 is placed on top of your deck! | Effect"},
         [](T& t) {
             // The complete list is compared, not just the top, so a card lost or swapped while
             // the others move down by one would be noticed.
             EXPECT_EQ(T::Cards(DeckPile(kPlayer)),
                       (std::vector<int>{700, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510}));
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             EXPECT_TRUE(T::Cards(CemeteryPile(kPlayer)).empty());
         }},
        {"88 onto a full deck goes to the Cemetery and the deck stays whole",
         [](T& t) {
             // The deck is filled to the pile's own capacity, so the row stays at the limit if
             // that limit changes. With no room left, the card must neither push out a deck card
             // nor vanish: it ends in the Cemetery, and the same box is shown as when there is
             // room.
             std::vector<int> deck(DeckPile(kPlayer).Capacity(), 600);
             t.DefinePlain(600);
             t.SetDeck(kPlayer, deck);
             t.PutNewMagicTrap(kPlayer, 2, 700, 88_fx, {}, kClassMagic);
         },
         1,
         2,
         {"Card 700 is placed on top of your deck! | Effect"},
         [](T& t) {
             EXPECT_EQ(DeckPile(kPlayer).Count(), DeckPile(kPlayer).Capacity());
             EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), std::vector<int>{700});
         }},
        {"the computer's 88 goes on top of the computer's deck",
         [](T& t) { t.PutNewMagicTrap(kOpponent, 5, 700, 88_fx, {}, kClassMagic); },
         2,
         5,
         {"Card 700 is placed on top of your opponent's deck! | Effect"},
         [](T& t) { EXPECT_EQ(T::Cards(DeckPile(kOpponent)), std::vector<int>{700}); }},
        {"89 answered No goes to the Cemetery and costs nothing",
         [](T& t) {
             t.PutNewMagicTrap(kPlayer, 1, 700, 89_fx, {.p3 = 500}, kClassTrap);
             // The answer is queued before the question exists. After No there is no second box,
             // the 500 points stay, and the card takes the normal way to the Cemetery.
             t.No();
         },
         1,
         1,
         {"Would you like to pay 500 Life Points to put the Card 700 on top of your deck? | "
          "Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), std::vector<int>{700});
         }},
        {"89 answered Yes pays and goes on top of the deck",
         [](T& t) {
             t.TenCardDeck();
             t.PutNewMagicTrap(kPlayer, 1, 700, 89_fx, {.p3 = 500}, kClassTrap);
             t.Yes();
         },
         1,
         1,
         {"Would you like to pay 500 Life Points to put the Card 700 on top of your deck? | "
          "Confirmation",
          "Card 700 is placed on top of your deck! | Effect"},
         [](T& t) {
             // The price is the card's Param3: 8000 - 500 = 7500. It is taken only after a Yes, as
             // the row before this one shows.
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(DeckPile(kPlayer).Count(), 11);
             // Piles are read from index 1, so [1] is the top card and Count() is the index of the
             // last one.
             EXPECT_EQ(DeckPile(kPlayer)[1], 700);
             EXPECT_TRUE(T::Cards(CemeteryPile(kPlayer)).empty());
         }},
        {"249 with 101 Life Points pays 50",
         [](T& t) {
             // Half of 101 is 50.5 and the loss is 50, leaving 51. Together with the next row this
             // fixes the rounding: a half goes to the even neighbour.
             t.d.PlayerLP = 101;
             t.PutNewMagicTrap(kPlayer, 1, 700, 249_fx, {}, kClassTrap);
         },
         1,
         1,
         {"Your Life Points are reduced by half! | Reaction"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 51); }},
        {"249 with 103 Life Points pays 52",
         [](T& t) {
             // Half of 103 is 51.5, which goes to the even 52 and again leaves 51. Plain
             // truncation would take 51 and leave 52, so this row fails if the halving is changed
             // to integer division.
             t.d.PlayerLP = 103;
             t.PutNewMagicTrap(kPlayer, 1, 700, 249_fx, {}, kClassTrap);
         },
         1,
         1,
         {"Your Life Points are reduced by half! | Reaction"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 51); }},
        {"328 takes the face-up 327/328 cards along and leaves the Set one",
         [](T& t) {
             t.PutNewMagicTrap(kPlayer, 1, 700, 328_fx, {}, kClassTrap);
             t.PutNewMagicTrap(kPlayer, 2, 701, 327_fx, {}, kClassTrap);
             t.PutNewMagicTrap(kPlayer, 3, 702, 328_fx, {}, kClassTrap);
             // The closing 1 puts this card face-down. It has the same code as 701, so being Set
             // is the only thing that spares it.
             t.PutNewMagicTrap(kPlayer, 4, 703, 327_fx, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(kOpponent, 2, 704, 327_fx, {}, kClassTrap);
         },
         1,
         1,
         {},
         [](T& t) {
             // The companions go in zone order, 701 and then 702, and the card that set it off
             // reaches the pile last. The computer's 704 stays, because only the side that lost
             // the card is swept.
             EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), (std::vector<int>{701, 702, 700}));
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 703);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 704);
         }},
        {"1250 with 2 + 3 cards destroys all five and deals 5 x Param3",
         [](T& t) {
             t.d.ResponseEvent = 1;
             // The last argument binds the card to zone 2, which is left empty here. That missing
             // monster is what lets the effect go off; the row with a monster in the zone shows
             // the opposite.
             t.PutNewMagicTrap(kPlayer, 1, 700, 1250_fx, {.p3 = 100}, kClassMagic, 3, 0, 2);
             t.PutNewMagicTrap(kPlayer, 3, 701, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(kOpponent, 1, 702, 0, {}, kClassTrap);
             t.PutNewMagicTrap(kOpponent, 2, 703, 0, {}, kClassTrap);
             t.PutNewMagicTrap(kOpponent, 5, 704, 0, {}, kClassTrap, 8, 1);
         },
         1,
         1,
         {"Your card's effect is triggered! | Triggered Effect"},
         [](T& t) {
             // The card itself and the two face-down cards count as well: 2 + 3 = 5 cards, 5 x 100
             // = 500, and 8000 - 500 = 7500.
             EXPECT_EQ(t.d.OppLP, 7500);
             // No armed code may remain once the sweep is over, or later destructions would run as
             // if this effect were still pending.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), (std::vector<int>{700, 701}));
             EXPECT_EQ(T::Cards(CemeteryPile(kOpponent)), (std::vector<int>{702, 703, 704}));
         }},
        {"the computer's 1250 sweeps its own zones first and burns the player",
         [](T& t) {
             t.d.ResponseEvent = 1;
             t.PutNewMagicTrap(kOpponent, 4, 700, 1250_fx, {.p3 = 200}, kClassMagic, 3, 0, 1);
             t.PutNewMagicTrap(kPlayer, 2, 701, 0, {}, kClassTrap);
         },
         2,
         4,
         {"Your oponent's card's effect is triggered! | Can't"},
         [](T& t) {
             // Two cards are destroyed, its own and the player's 701: 2 x 200 = 400, so 8000 - 400
             // = 7600. The damage goes to the side opposite the card.
             EXPECT_EQ(t.d.PlayerLP, 7600);
             EXPECT_EQ(T::Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), std::vector<int>{701});
         }},
        {"1250 whose monster is still there does nothing more",
         [](T& t) {
             t.d.ResponseEvent = 1;
             // Zone 2 is the bound zone, and its monster is the only thing that keeps the effect
             // quiet. The event and the binding are the same as in the row that triggers.
             t.PutNewMonster(kPlayer, 2, 600, 0);
             t.PutNewMagicTrap(kPlayer, 1, 700, 1250_fx, {.p3 = 100}, kClassMagic, 3, 0, 2);
             t.PutNewMagicTrap(kOpponent, 1, 702, 0, {}, kClassTrap);
         },
         1,
         1,
         {},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 8000);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 702);
         }},
        {"266 destroys the monster it is bound to",
         [](T& t) {
             t.PutNewMonster(kPlayer, 3, 600, 0);
             // Targets 1 to 5 mean a monster zone on the card's own side, so 3 is the player's
             // zone 3.
             t.PutNewMagicTrap(kPlayer, 1, 700, 266_fx, {}, kClassTrap, 8, 0, 3);
         },
         1,
         1,
         {"Your Card 600 is destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             // The monster's leaving destroys its bound card first; the card goes once.
             EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), (std::vector<int>{700, 600}));
         }},
        {"266 bound across to the other side's zone destroys that monster",
         [](T& t) {
             t.PutNewMonster(kPlayer, 2, 601, 0);
             t.PutNewMonster(kOpponent, 2, 600, 0);
             // Targets above 6 point across the board: the zone there is the target minus 6, so 8
             // is the computer's zone 2. The player's own zone 2 is filled as well, to catch a
             // target read without its side.
             t.PutNewMagicTrap(kPlayer, 1, 700, 266_fx, {}, kClassTrap, 8, 0, 8);
         },
         1,
         1,
         {"Your opponent's Card 600 is destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 601);
         }},
        {"266 destroyed while its own code is pending leaves the monster",
         [](T& t) {
             // With its own code already armed, the card is leaving as part of that effect, so its
             // leaving must not set off the destruction of the monster again.
             t.d.PendingEffect.ArmedCode = 266_fx;
             t.PutNewMonster(kPlayer, 3, 600, 0);
             t.PutNewMagicTrap(kPlayer, 1, 700, 266_fx, {}, kClassTrap, 8, 0, 3);
         },
         1,
         1,
         {},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 600); }},
        {"300 gives the borrowed monster back to the computer",
         [](T& t) {
             t.DefinePlain(600);
             // owned = 0 marks a monster that stands on this side but belongs to the other one.
             // Without the mark there would be nobody to give it back to.
             t.PutMonster(kPlayer, 2, 600, {.owned = 0});
             t.PutNewMagicTrap(kPlayer, 1, 700, 300_fx, {}, kClassMagic, 3, 0, 2);
         },
         1,
         1,
         {"You opponent regains control of the Monster! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             // SlotOf gives the zone where the card stands. The computer has no monsters here, so
             // the returned one takes the lowest zone, 1.
             EXPECT_EQ(T::SlotOf(kOpponent, 600), 1);
         }},
        {"300 whose owner has five monsters leaves the borrowed one in place",
         [](T& t) {
             t.DefinePlain(600);
             t.PutMonster(kPlayer, 2, 600, {.owned = 0});
             // All five zones of the owner are taken, so there is nowhere to move the monster. It
             // must stay where it is rather than be lost, and no box may announce a return.
             for (int s = 1; s <= 5; ++s) t.PutNewMonster(kOpponent, s, 610 + s, 0);
             t.PutNewMagicTrap(kPlayer, 1, 700, 300_fx, {}, kClassMagic, 3, 0, 2);
         },
         1,
         1,
         {},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 600); }},
        {"the computer's 585 always returns to its hand when attached",
         [](T& t) { t.PutNewMagicTrap(kOpponent, 1, 700, 585_fx, {}, kClassMagic, 3, 0, 1); },
         2,
         1,
         {"Your opponent returns this card to his or her hand. | Effect"},
         [](T& t) {
             EXPECT_EQ(T::Cards(HandPile(kOpponent)), std::vector<int>{700});
             EXPECT_TRUE(T::Cards(CemeteryPile(kOpponent)).empty());
         }},
        {"the computer's 585 is out of its zone before the player's hand answers its return",
         [](T& t) {
             t.PutNewMagicTrap(kOpponent, 1, 700, 585_fx, {}, kClassMagic, 3, 0, 1);
             // Card 640 in the player's hand reacts to a card returning to the computer's hand.
             // Its questions come up in the middle of the destruction, so the two answers are
             // needed: the first summons it, the second picks attack mode.
             t.SetHand(kPlayer, {t.Define(640, {.effect = 1455_fx, .atk = 2800, .level = 7})});
             t.Yes();
             t.Yes();
         },
         2,
         1,
         {"Your opponent returns this card to his or her hand. | Effect",
          "Would you like to Special Summon this card? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](T& t) {
             EXPECT_EQ(T::Cards(HandPile(kOpponent)), std::vector<int>{700});
             EXPECT_TRUE(T::Cards(CemeteryPile(kOpponent)).empty());
             // If the zone were cleared only after the reaction, the card could be in the hand and
             // on the field at once. One copy in the hand, none in the Cemetery and an empty zone
             // rule that out.
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
        {"the player's 585 answered No goes to the Cemetery",
         [](T& t) {
             t.PutNewMagicTrap(kPlayer, 1, 700, 585_fx, {}, kClassMagic, 3, 0, 1);
             t.No();
         },
         1,
         1,
         {"Would you like to return this card to your hand? | Confirmation"},
         [](T& t) { EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), std::vector<int>{700}); }},
        {"944 with five monsters summons nothing",
         [](T& t) {
             t.DefinePlain(650);
             // The zones are filled with 611 to 615, so 650 can only appear on the field if the
             // limit of five is ignored. SlotOf gives 0 for a card that is not there.
             for (int s = 1; s <= 5; ++s) t.PutNewMonster(kPlayer, s, 610 + s, 0);
             t.PutNewMagicTrap(kPlayer, 1, 700, 944_fx, {.p1 = 650}, kClassTrap);
         },
         1,
         1,
         {},
         [](T& t) { EXPECT_EQ(T::SlotOf(kPlayer, 650), 0); }},
        {"625 and the computer's twin burn with the card's and the zone's Param2",
         [](T& t) {
             t.PutNewMagicTrap(kOpponent, 1, 700, 625_fx, {.p2 = 300}, kClassTrap);
             // The zone's value is changed after the card is placed, so it differs from the 300 of
             // the card. The loss is 8000 - 7600 = 400, so the computer's card burns with the
             // zone's value.
             MagicTrapAt(kOpponent, 1).Param2 = 400;
         },
         2,
         1,
         {"Your opponent's card's effect is activated! | Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7600); }},
        {"a card the other side owns goes to that side's Cemetery",
         [](T& t) {
             t.Define(700, {.cls = kClassTrap});
             t.PutMagicTrap(kPlayer, 1, 700, {.owned = 0});
         },
         1,
         1,
         {},
         [](T& t) {
             EXPECT_EQ(T::Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's cards must be gone before the next is arranged, since the rows reuse
        // the same zones and card numbers.
        ClearBoard();
        c.arrange(*this);
        DestroyMagicTrap(c.side, c.slot);
        // The boxes are taken before check runs, so they are compared even for a row whose check
        // is left empty.
        EXPECT_EQ(TakeBoxes(), c.boxes);
        if (c.check) c.check(*this);
    }
}

// A binding card (171) that leaves the field comes back bound to another monster: it must then be
// on the field once, whichever way it left its zone.
TEST_F(DestroyMagicTrapTest, ABindingCardLeavingItsZoneComesBackOnce) {
    // One way for the binding card to leave. Each row gives the zone and target expected once
    // everything has settled.
    struct BindingCase {
        const char* name;
        int side;  // the side whose zone holds the binding card
        std::function<void(DestroyMagicTrapTest&)> leave;
        int zone, target;  // where it is afterwards: its own zone, freed first, is the lowest
    };
    const std::vector<BindingCase> cases = {
        {"the computer's, its monster destroyed in battle", 2,
         [](DestroyMagicTrapTest&) { DestroyMonster(kPlayer, 1, Destroyed::ByBattle); }, 1, 8},
        {"the computer's, destroyed itself", 2,
         [](DestroyMagicTrapTest&) { DestroyMagicTrap(kOpponent, 1); }, 1, 8},
        {"the computer's, sent to the Cemetery", 2,
         [](DestroyMagicTrapTest&) { SendMagicTrapToCemetery(2, 1); }, 1, 8},
        {"the player's, its monster destroyed in battle", 1,
         [](DestroyMagicTrapTest& t) {
             // Both answers must be queued before the battle result is applied, because the card
             // asks while the monster is being destroyed.
             t.Yes(2);  // activate, and choose the monster left
             DestroyMonster(kOpponent, 1, Destroyed::ByBattle);
         },
         1, 8},
        {"the computer's, all five zones in use: back into its own zone", 2,
         [](DestroyMagicTrapTest& t) {
             // With zones 2 to 5 filled, the card can only come back if its own zone 1 is free by
             // then. Clearing that zone too late would leave it without a place.
             for (int z = 2; z <= 5; ++z) t.PutMagicTrap(kOpponent, z, 702, {.faceDown = 1});
             DestroyMonster(kPlayer, 1, Destroyed::ByBattle);
         },
         1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int binder = Define(700, {.cls = kClassMagic, .effect = 171_fx, .subKind = 5});
        Define(701, {.atk = 1800, .def = 1000});
        Define(702, {.cls = kClassTrap});
        Define(703, {.atk = 2000, .def = 1000});
        // The sides are 1 and 2, so 3 minus one gives the other.
        const int other = 3 - c.side;
        PutMonster(other, 1, 701);
        PutMonster(other, 2, 703);  // the stronger: the computer's card binds itself to it
        RecalculateMonsterStats();
        // Target 7 is zone 1 on the other side, the 1800 monster. Coming back with target 8 means
        // the card is now bound to the 2000 one in zone 2.
        PutMagicTrap(c.side, 1, binder, {.target = 7});
        c.leave(*this);
        int onField = 0;
        for (int s = 1; s <= 2; ++s) {
            // Both sides' zones are searched, so a second copy is found wherever it ends, and a
            // card that never came back gives 0.
            for (int z = 1; z <= 5; ++z) onField += MagicTrapAt(s, z).CardNumber == binder ? 1 : 0;
        }
        EXPECT_EQ(onField, 1);
        EXPECT_EQ(MagicTrapAt(c.side, c.zone).CardNumber, binder);
        EXPECT_EQ(MagicTrapAt(c.side, c.zone).Target, c.target);
        EXPECT_TRUE(Cards(CemeteryPile(c.side)).empty());
        if (c.side == kOpponent) {
            // A second activation box would mean the return ran twice, even if the board looked
            // right afterwards.
            EXPECT_EQ(CountBoxes("Your opponent activates this card!"), 1);
        }
        ui.Boxes.clear();
    }
}

TEST_F(DestroyMagicTrapTest, Record1403CountsCopiesForTheEndPhase) {
    for (int time = 1; time <= 2; ++time) {
        PutNewMagicTrap(kPlayer, 2, 700, 1403_fx, {}, kClassTrap);
        // The computer is made the acting side while the player's card is destroyed; the record is
        // kept for a card the other side destroyed.
        d.ActingSide = kOpponent;
        DestroyMagicTrap(kPlayer, 2);
    }
    EXPECT_EQ(d.PlayerSlotCards(1, 1), 700);
    // The first row of the record holds the card number and then the number of copies. The second
    // destruction of 700 raises that number to 2 and opens no second row, which is why (2, 1) is
    // still 0.
    EXPECT_EQ(d.PlayerSlotCards(1, 2), 2);
    EXPECT_EQ(d.PlayerSlotCards(2, 1), 0);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{700, 700}));
    // Destroyed by its own side, nothing is recorded.
    ClearBoard();
    PutNewMagicTrap(kOpponent, 2, 700, 1403_fx, {}, kClassTrap);
    d.ActingSide = kOpponent;
    DestroyMagicTrap(kOpponent, 2);
    EXPECT_EQ(d.OppSlotCards(1, 1), 0);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DestroyMagicTrapTest, FieldCard1322CallsItsMonsterForTheSidePassed) {
    // Param1 is the number of counters needed and Param2 the monster to call, so 2 and 650. The
    // player owns the field card in all three parts; only the counters, the piles and the side
    // passed change.
    const auto arrange = [this](int counters) {
        ClearBoard();
        Define(702, {.cls = kClassMagic, .effect = 1322_fx, .p1 = 2, .p2 = 650});
        DefinePlain(650);
        DefinePlain(651);
        d.FieldCard.CardNo = 702;
        d.FieldCard.Owner = 1;
        d.FieldCard.Counters = counters;
    };
    arrange(1);
    DestroyMagicTrap(kOpponent, kFieldCardSlot);
    EXPECT_TRUE(TakeBoxes().empty());
    // One counter is below the two needed, so nothing is called. The computer's side was passed,
    // yet the card goes to the Cemetery of its owner, the player.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{702});

    // Enough counters: the computer takes the deck copy though the player owned the card.
    arrange(2);
    SetHand(kOpponent, {650});
    // 650 is in both the hand and the deck, so the pile checks further down show which copy was
    // taken: the deck loses its one and the hand keeps the other.
    SetDeck(kOpponent, {651, 650});
    DestroyMagicTrap(kOpponent, kFieldCardSlot);
    const auto boxes = TakeBoxes();
    // The size is asserted first because the next lines index the list. Boxes after the first two
    // are left open.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Your opponent's card's effect is triggered! | Triggered Effect");
    EXPECT_EQ(boxes[1],
              "Your opponent Special Summons this card from his or her deck! | Special Summon");
    EXPECT_EQ(SlotOf(kOpponent, 650), 1);
    EXPECT_EQ(Cards(DeckPile(kOpponent)), std::vector<int>{651});
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{650});

    // Nothing to call: the player is told so.
    arrange(3);
    DestroyMagicTrap(kPlayer, kFieldCardSlot);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"Your card's effect is triggered! | Triggered Effect",
                                        "You have no legal cards in your hand or deck. | Can't"}));
}

}  // namespace
}  // namespace vantor
