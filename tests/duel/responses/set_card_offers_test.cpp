// The Set-card offers and the cards that act on an event: which cards are offered, who is
// asked, and what each code does for each side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/responses/responses.h"
#include "support/answer_chains.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

class SetCardOffersTest : public testing::BoardTest {
protected:
    // Rows of a table share one fixture, so each starts here: a cleared board, Main Phase 1, and
    // -1 in AttackResolving instead of whatever the last row left. Card definitions survive it:
    // the coin test defines its cards once and calls this in each pass.
    void Fresh() {
        ClearBoard();
        d.Phase = Phase::Main1;
        d.AttackResolving = -1;
    }
};

// In these rows age holds back the Trap but not the Magic card: face down with turnsInPlay 0 the
// Trap gets no offer, with 1 it does, while the Magic card is offered at 0.
TEST_F(SetCardOffersTest, ATrapSetThisTurnWaitsUnlessA209CardIsUp) {
    const struct {
        const char* what;
        int cls, turnsInPlay;
        bool with209, offered;
    } cases[] = {
        {"a Trap Set this turn", kClassTrap, 0, false, false},
        {"a Trap Set before", kClassTrap, 1, false, true},
        {"a Magic card Set this turn", kClassMagic, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const int card = Define(600, {.cls = c.cls, .effect = 168_fx});
        PutMagicTrap(kPlayer, 2, card, {.faceDown = 1, .turnsInPlay = c.turnsInPlay});
        if (c.with209) PutMagicTrap(kPlayer, 4, Define(601, {.cls = kClassTrap, .effect = 209_fx}));
        // The Yes is queued even for the row that expects no offer, so an offer made by mistake
        // would be accepted and turn the card face up.
        ui.QueueAnswer(vbYes);
        TriggerSetCards(kPlayer, 168_fx, 0, SetOffer::First);
        EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, c.offered ? 0 : 1);
        EXPECT_EQ(CountBoxes("You have a Card 600 placed.  Would you like to activate it?"),
                  c.offered ? 1 : 0);
    }
    // Without the offer asked for, nothing is offered; the computer uses its card at once.
    Fresh();
    const int card = Define(600, {.cls = kClassTrap, .effect = 168_fx});
    PutMagicTrap(kPlayer, 2, card, {.faceDown = 1});
    // Skip silences the offer of the player's 168, but it is no general off switch: the 246 and
    // 905 cards further down act under Skip.
    TriggerSetCards(kPlayer, 168_fx, 0, SetOffer::Skip);
    EXPECT_TRUE(ui.Boxes.empty());
    PutMagicTrap(kOpponent, 3, card, {.faceDown = 1});
    TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
    EXPECT_EQ(MagicTrapAt(kOpponent, 3).FaceDown, 0);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"Your opponent activates a Card 600! | Trap Card 1"}));
}

TEST_F(SetCardOffersTest, TheCoinCardsTossUntilHeads) {
    // Whatever the tosses give, a second card tosses only after tails, and heads takes the
    // attacker's strength away.
    const int coin = Define(600, {.cls = kClassTrap, .effect = 234_fx});
    const int attacker = Define(601, {.atk = 1500});
    bool sawTailsThenSecond = false, sawHeadsFirst = false;
    // The clock value is what the test changes from pass to pass to get different tosses. The loop
    // ends once both wanted outcomes have been seen; the limit of 40 makes tosses that never vary
    // fail at the end instead of running on.
    for (int ms = 0; ms < 40 && !(sawTailsThenSecond && sawHeadsFirst); ++ms) {
        Fresh();
        ui.SetClock(0, 1000.0 * ms);
        PutMagicTrap(kPlayer, 1, coin);
        PutMagicTrap(kPlayer, 2, coin);
        PutMonster(kOpponent, 3, attacker);
        // The attacker has to be named before the trigger, because the call itself does not say
        // whom to weaken: it gets the side, the code, a value of 0 and the offer mode.
        NameAttacker(kOpponent, 3);
        RefreshBoard();
        TriggerSetCards(kPlayer, 234_fx, 0, SetOffer::First);
        const int activations = CountBoxes("Your Trap card is activated!");
        const int heads =
            CountBoxes("It is heads!  Your opponent's attack strength is reduced to 0!");
        const int tails = CountBoxes("It is tails!  Nothing happens.");
        // Each activation ends in exactly one result box. Heads at once gives 1 = 1 + 0, tails
        // then heads 2 = 1 + 1, and two tails 2 = 0 + 2.
        EXPECT_EQ(activations, heads + tails);
        EXPECT_LE(heads, 1);
        // Tails on the first card always leads to the second.
        if (tails >= 1) {
            EXPECT_EQ(activations, 2);
        }
        if (heads == 1 && tails == 0) sawHeadsFirst = true;
        if (tails >= 1) sawTailsThenSecond = true;
        // Heads works through a modifier of minus the full strength, 1500 - 1500 = 0; after two
        // tails the modifier is 0 and the attack stays at 1500.
        EXPECT_EQ(MonsterAt(kOpponent, 3).AttackModifier, heads == 1 ? -1500 : 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CurrentAttack, heads == 1 ? 0 : 1500);
    }
    EXPECT_TRUE(sawTailsThenSecond);
    EXPECT_TRUE(sawHeadsFirst);
}

TEST_F(SetCardOffersTest, EachCodeForEachSide) {
    const int filler = Define(610, {.atk = 100});
    struct Case {
        const char* what;
        int side, code;
        testing::CardDef card;
        int faceDown;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        // These are totals after the trigger, not changes. Each side starts a row with 3 cards in
        // hand and 3 in the deck, so a 94 with p1 = 2 leaves its side 5 and 1.
        int playerLp, oppLp;
        int playerHand, oppHand, playerDeck, oppDeck;
        // What the event passes along; only the 357 row sets it. There it is 1, the player's side,
        // and the player loses 400, from 8000 to 7600, although the card is the opponent's.
        int value = 0;
    };
    // Two limits sit in the numbers. The 247 asks for 5 discards from a hand of 3 and stops after
    // three boxes. The 246 limit is inclusive: 8000 Life Points meet p1 = 8000 but not 7999.
    const Case cases[] = {
        {"the player's 94 draws on Yes",
         1,
         94_fx,
         {.cls = kClassTrap, .effect = 94_fx, .p1 = 2},
         0,
         {vbYes},
         {"You have a Card 600 placed.  Would you like to draw 2 cards? | Confirmation"},
         8000,
         8000,
         5,
         3,
         1,
         3},
        {"the computer's 94 draws",
         2,
         94_fx,
         {.cls = kClassTrap, .effect = 94_fx, .p1 = 2},
         0,
         {},
         {"Your opponent uses Card 600 and draws 2 cards! | Trap Activate 2"},
         8000,
         8000,
         3,
         5,
         3,
         1},
        {"each of the player's 230 gains",
         1,
         230_fx,
         {.cls = kClassTrap, .effect = 230_fx, .p1 = 300},
         0,
         {},
         {"You gain 300 Life Points! | Triggered Effect"},
         8300,
         8000,
         3,
         3,
         3,
         3},
        {"357 burns the side whose monster went",
         2,
         357_fx,
         {.cls = kClassTrap, .effect = 357_fx, .p1 = 400},
         0,
         {},
         {"Your opponent's Card 600 is activated! | Trap Activation"},
         7600,
         8000,
         3,
         3,
         3,
         3,
         1},
        {"the player's 247 discards from the computer's hand",
         1,
         247_fx,
         {.cls = kClassTrap, .effect = 247_fx, .p1 = 5},
         0,
         {},
         {"Your Card 600 is activated! | Trap Reaction",
          "Your opponent discards this card. | Effect",
          "Your opponent discards this card. | Effect",
          "Your opponent discards this card. | Effect"},
         8000,
         8000,
         3,
         0,
         3,
         3},
        {"the computer's 768 mills the player's deck",
         2,
         768_fx,
         {.cls = kClassTrap, .effect = 768_fx, .p1 = 2},
         0,
         {},
         {"Your opponent's Card 600 is activated! | Trap Reaction",
          "You put this card into the Cemetery. | Effect",
          "You put this card into the Cemetery. | Effect"},
         8000,
         8000,
         3,
         3,
         1,
         3},
        {"the player's 246 while the computer is low",
         1,
         246_fx,
         {.cls = kClassTrap, .effect = 246_fx, .p1 = 8000},
         1,
         {vbYes},
         {"You have a Card 600 placed. Would you like to activate it now? | Confirmation"},
         8000,
         8000,
         3,
         3,
         3,
         3},
        {"the computer's 246 waits while the player is high",
         2,
         246_fx,
         {.cls = kClassTrap, .effect = 246_fx, .p1 = 7999},
         1,
         {},
         {},
         8000,
         8000,
         3,
         3,
         3,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Life Points must be back at 8000 here as well: the 230 row ends at 8300, and the row
        // after it expects 7600, which is 8000 - 400.
        Fresh();
        for (int s : {1, 2}) {
            SetHand(s, {filler, filler, filler});
            SetDeck(s, {filler, filler, filler});
        }
        const int card = Define(600, c.card);
        PutMagicTrap(c.side, 2, card, {.faceDown = c.faceDown});
        for (int a : c.answers) ui.QueueAnswer(a);
        TriggerSetCards(c.side, c.code, c.value,
                        c.code == 246_fx ? SetOffer::Skip : SetOffer::First);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PlayerLP, c.playerLp);
        EXPECT_EQ(d.OppLP, c.oppLp);
        EXPECT_EQ(d.PlayerHandCount, c.playerHand);
        EXPECT_EQ(d.OppHandCount, c.oppHand);
        EXPECT_EQ(d.PlayerDeckCount, c.playerDeck);
        EXPECT_EQ(d.OppDeckCount, c.oppDeck);
    }
}

TEST_F(SetCardOffersTest, OnlyTheComputersFirst230GivesAndANegatedOneIsDestroyed) {
    const int gainer = Define(600, {.cls = kClassTrap, .effect = 230_fx, .p1 = 300});
    PutMagicTrap(kOpponent, 1, gainer);
    PutMagicTrap(kOpponent, 2, gainer);
    TriggerSetCards(kOpponent, 230_fx, 0, SetOffer::First);
    // 8000 + 300 with two gainers in play: the opponent's side uses one of them per trigger, where
    // the player's side uses each.
    EXPECT_EQ(d.OppLP, 8300);
    // The player's counter negates the first: it is destroyed and the second does nothing.
    PutMagicTrap(kPlayer, 1, Define(601, {.cls = kClassTrap, .effect = 138_fx}), {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    TriggerSetCards(kOpponent, 230_fx, 0, SetOffer::First);
    // Still 8300: the negated card used up the trigger, so the second 230 does not step in for it.
    EXPECT_EQ(d.OppLP, 8300);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, gainer);
}

TEST_F(SetCardOffersTest, TheDefenceSweepWaitsForAMonsterAndDestroysDefenders) {
    const int sweep = Define(600, {.cls = kClassTrap, .effect = 905_fx});
    const int wall = Define(601, {.atk = 100, .def = 2000});
    const int striker = Define(602, {.atk = 2000});
    PutMagicTrap(kOpponent, 1, sweep, {.faceDown = 1});
    TriggerSetCards(kOpponent, 905_fx, 0, SetOffer::Skip);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, sweep);  // the player has no monster
    PutMonster(kPlayer, 1, wall, {.position = 1});
    PutMonster(kPlayer, 2, striker);
    // The sweep goes by position, not by which way a card faces: this face-down defender is
    // destroyed with the face-up one in zone 1, and only the striker, placed without a position,
    // stays.
    PutMonster(kPlayer, 3, wall, {.position = 1, .faceDown = 1});
    TriggerSetCards(kOpponent, 905_fx, 0, SetOffer::Skip);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, striker);
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
}

// The 357 offered while a monster is destroyed: the player's 138 negates the computer's 357,
// and the player's 1299 clears the row, the monster being destroyed with it, and comes into its
// zone. The newcomer is another copy of that card; the destruction ended with the monster that
// left, and the newcomer stays.
TEST_F(SetCardOffersTest, AMonsterThatCameIntoTheDestroyedMonstersZoneStays) {
    Fresh();
    const int taker = testing::RowTaker(*this, 604);
    PutMonster(kPlayer, 1, taker);
    // The copy in the hand has the same card number as the monster on the field, so the number
    // cannot tell them apart. The Id can, and it is read now, while the card is still at hand
    // position 1.
    SetHand(kPlayer, {taker});
    const int newcomer = HandPile(kPlayer).Id(1);
    PutMagicTrap(kOpponent, 1, Define(600, {.cls = kClassTrap, .effect = 357_fx, .p1 = 400}),
                 {.faceDown = 1});
    PutMagicTrap(kPlayer, 5, Define(601, {.cls = kClassTrap, .effect = 138_fx, .p1 = 100}),
                 {.faceDown = 1});
    for (int i = 0; i < 3; ++i) ui.QueueAnswer(vbYes);  // the 138; the 1299, in attack position
    DestroyMonster(kPlayer, 1);
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, taker);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Id, newcomer);
    // One copy of the taker is here, the one that left, beside the spent 138; a newcomer destroyed
    // as well would add a second.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{601, taker}));
}

TEST_F(SetCardOffersTest, NoLowLifeOfferOnceTheDuelIsDecided) {
    // The limit of 8000 is met at 100 Life Points and at 0 alike, so the missing box at the end
    // cannot come from the limit; the decided duel is what stops the offer.
    const int low = Define(600, {.cls = kClassTrap, .effect = 246_fx, .p1 = 8000});
    PutMagicTrap(kOpponent, 1, low, {.faceDown = 1});
    // Damage that decides the duel ends its road there: nothing is offered after it.
    d.PlayerLP = 100;
    // 100 - 100 leaves the player 0 Life Points, which decides the duel inside this command.
    ui.RunCommand([] { InflictDamage(kPlayer, 100, {.source = kOpponent}); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(CountBoxes("Your opponent activates a " + Card(low).Name + "!"), 0);
}

}  // namespace
}  // namespace vantor
