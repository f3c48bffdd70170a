// Cards that act when discarded: only a discard forced by an effect sets the monsters off, and
// the other side's effect adds their second part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

// Discards one card from a hand and checks what its effect code does, depending on the side whose
// effect caused the discard and on the Discarded kind. Codes 1171, 1174 and 1175 bring the monster
// back to the field and 1172 draws. When the other side's effect is the cause, 1172 draws more,
// 1174 puts cards of the other hand under the deck and 1175 destroys cards. A case clears the
// board, lays out the cards, prepares the player's answers, then calls DiscardFromHand and
// compares boxes and card counts.
constexpr int kBack = 1686, kDraw = 1687, kBury = 1689, kSweep = 1690, kFiller = 1200, kTrap = 1201;
// The wording follows the side that held the discarded card, not the side that caused the discard.
const std::string kMine = "Your card's effect is triggered! | Triggered Effect";
const std::string kTheirs = "Your opponent's card's effect is triggered! | Triggered Effect";
// Asked when a monster of the player's returns; the computer's monsters come back without it.
const std::string kStance =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
const std::string kBuried = "Your opponent puts a card at the bottom of his or her deck.) | Effect";

class DiscardTriggersTest : public testing::BoardTest {
public:
    void SetUp() override {
        Define(kBack, {.effect = 1171_fx, .atk = 1000, .def = 500});
        // Param1 is drawn for either cause and Param2 is added for the other side's effect, so the
        // expected hands are 1 and 1 + 1 = 2.
        Define(kDraw, {.effect = 1172_fx, .p1 = 1, .p2 = 1});
        // For 1174 and 1175 Param1 is the number of repetitions, so at most two cards are buried
        // or destroyed.
        Define(kBury, {.effect = 1174_fx, .atk = 1000, .def = 500, .p1 = 2});
        Define(kSweep, {.effect = 1175_fx, .atk = 1000, .def = 500, .p1 = 2});
        Define(kFiller, {});
        Define(kTrap, {.cls = kClassTrap});
    }
};

TEST_F(DiscardTriggersTest, ForcedDiscardsTriggerAndTheOtherSidesCauseAddsTheSecondPart) {
    struct Case {
        const char* name;
        int side, card;
        Side causeSide;
        Discarded kind;
        int oppHand;  // cards in the other side's hand besides nothing else
        std::vector<std::string> boxes;
        int handAfter, onField, otherHandAfter;
    };
    // A repetition of 1174 needs more than one card in the other hand: three cards go to two and
    // then to one, while a single card is left alone. The monster's return does not depend on
    // this, so the position question appears in those cases too.
    const std::vector<Case> cases = {
        {"1172 by its own side's effect draws Param1",
         1,
         kDraw,
         kPlayer,
         Discarded::ByEffect,
         0,
         {kMine},
         1,
         0,
         0},
        {"1172 by the other side's effect draws Param1 and Param2",
         1,
         kDraw,
         kOpponent,
         Discarded::ByEffect,
         0,
         {kMine},
         2,
         0,
         0},
        {"1172 paid as a cost does nothing", 1, kDraw, kPlayer, Discarded::AsCost, 0, {}, 0, 0, 0},
        {"1171 chosen in the discard window does nothing",
         1,
         kBack,
         kPlayer,
         Discarded::Chosen,
         0,
         {},
         0,
         0,
         0},
        {"fusion material does nothing",
         2,
         kBack,
         kOpponent,
         Discarded::AsMaterial,
         0,
         {},
         0,
         0,
         0},
        {"the computer's 1171 comes back without a question",
         2,
         kBack,
         kPlayer,
         Discarded::ByEffect,
         0,
         {kTheirs},
         0,
         1,
         0},
        {"1174 by the other side buries two of three cards",
         1,
         kBury,
         kOpponent,
         Discarded::ByEffect,
         3,
         {kMine, kStance, kBuried, kBuried},
         0,
         1,
         1},
        {"1174 skips every repetition against a single card",
         1,
         kBury,
         kOpponent,
         Discarded::ByEffect,
         1,
         {kMine, kStance},
         0,
         1,
         1},
        {"1174 by its own side only returns",
         1,
         kBury,
         kPlayer,
         Discarded::ByEffect,
         3,
         {kMine, kStance},
         0,
         1,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int other = OtherSide(c.side);
        SetHand(c.side, {c.card});
        // Three cards cover the largest draw in the table, which is two.
        SetDeck(c.side, {kFiller, kFiller, kFiller});
        SetHand(other, std::vector<int>(c.oppHand, kFiller));
        SetDeck(other, {kFiller});
        // Answers the position question in the cases that bring the player's monster back.
        Yes(1);
        // Drops anything recorded before the discard, so that the comparison sees the boxes of
        // this call alone.
        TakeBoxes();
        DiscardFromHand(c.side, 1, c.causeSide, c.kind);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(HandPile(c.side).Count(), c.handAfter);
        EXPECT_EQ(CountMonsters(c.side), c.onField);
        EXPECT_EQ(HandPile(other).Count(), c.otherHandAfter);
        // Cards that leave the other hand must turn up in its deck, which starts with one card: 1
        // + 3 - 1 = 3 when two are buried, 1 + 1 - 1 = 1 when none is.
        EXPECT_EQ(DeckPile(other).Count(), 1 + c.oppHand - c.otherHandAfter);
        // The discarded card is either on top of its side's Cemetery or back on the field; finding
        // it in both places, or in neither, fails here.
        EXPECT_EQ(Top(CemeteryPile(c.side)) == c.card, c.onField == 0);
    }
}

// The player chooses in sweeps until a card is chosen; a sweep with nothing to offer ends it.
TEST_F(DiscardTriggersTest, ThePlayers1175DestroysTheChosenCardsOfTheComputer) {
    const std::string second =
        "Would you like to activate this card's secondary effect? | Confirmation";
    // The slot numbers in these two texts must match the zones filled below, monster zone 3 and
    // Magic/Trap zone 2.
    const std::string monster3 = "Destroy this card? (Opponent's Monster Slot 3) | Confirmation";
    const std::string trap2 = "Destroy this card? (Opponent's Magic/Trap Slot 2) | Confirmation";
    struct Case {
        const char* name;
        bool oppCards;
        std::vector<int> answers;  // 1 Yes, 0 No, after the position question
        std::vector<std::string> boxes;
        int oppMonsters, oppMagicTraps;
    };
    // In the first case the leading Yes accepts the secondary effect, and two No answers finish a
    // sweep without a choice. The next sweep offers the monster again and gets a Yes; the last Yes
    // takes the trap, which uses up both repetitions.
    const std::vector<Case> cases = {
        {"No to every question sweeps again",
         true,
         {1, 0, 0, 1, 1},
         {kMine, kStance, second, monster3, trap2, monster3, trap2},
         0,
         0},
        {"declining the secondary effect", true, {0}, {kMine, kStance, second}, 1, 1},
        {"nothing to destroy ends the repetitions", false, {1}, {kMine, kStance, second}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        SetHand(kPlayer, {kSweep});
        if (c.oppCards) {
            PutMonster(kOpponent, 3, kFiller);
            PutMagicTrap(kOpponent, 2, kTrap, {.faceDown = 1});
        }
        // Answers are used in the order they were queued, so the one for the position question has
        // to come before the case's own.
        Yes(1);
        for (int a : c.answers) a ? Yes() : No();
        TakeBoxes();
        DiscardFromHand(kPlayer, 1, kOpponent, Discarded::ByEffect);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // The monster's return is separate from the secondary effect: it stands even when that
        // effect is declined or finds nothing.
        EXPECT_EQ(CountMonsters(kPlayer), 1);
        EXPECT_EQ(CountMonsters(kOpponent), c.oppMonsters);
        EXPECT_EQ(CountMagicTraps(kOpponent), c.oppMagicTraps);
    }
}

// The computer takes the player's monsters first, then Magic/Trap cards, then the field card,
// and stops when nothing is left.
TEST_F(DiscardTriggersTest, TheComputers1175DestroysThePlayersCardsInOrder) {
    const std::string used = "Your opponent activates this card's secondary effect! | Effect";
    const std::string chosen = "Your opponent chooses this card of yours. | Effect";
    // Defined once before the loop, since ClearBoard empties the board but leaves the card
    // definitions in place.
    const int field = Define(1202, {.cls = kClassMagic});
    // Two repetitions explain the field card's fate: with a monster and a trap present they are
    // used up before it is reached, while without the monster the second one takes it.
    const struct {
        const char* name;
        bool monster, magicTrap, fieldCard;
        int causeSide;
        std::vector<std::string> boxes;
        int monstersLeft, magicTrapsLeft;
        bool fieldLeft;
    } cases[] = {
        {"a monster, then a Magic/Trap card",
         true,
         true,
         true,
         1,
         {kTheirs, used, chosen, chosen},
         0,
         0,
         true},
        {"a Magic/Trap card, then the field card",
         false,
         true,
         true,
         1,
         {kTheirs, used, chosen, chosen},
         0,
         0,
         false},
        {"nothing left ends it", false, false, false, 1, {kTheirs, used}, 0, 0, false},
        {"its own side's effect: the return only", true, true, true, 2, {kTheirs}, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        SetHand(kOpponent, {kSweep});
        if (c.monster) PutMonster(kPlayer, 4, kFiller);
        if (c.magicTrap) PutMagicTrap(kPlayer, 2, kTrap, {.faceDown = 1});
        if (c.fieldCard) {
            d.FieldCard.CardNo = field;
            // Makes the field card the player's, so that the computer's effect may choose it.
            d.FieldCard.Owner = 1;
        }
        TakeBoxes();
        DiscardFromHand(kOpponent, 1, c.causeSide, Discarded::ByEffect);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(CountMonsters(kOpponent), 1);
        EXPECT_EQ(CountMonsters(kPlayer), c.monstersLeft);
        EXPECT_EQ(CountMagicTraps(kPlayer), c.magicTrapsLeft);
        // A case that places no field card expects false here as well, so false means destroyed
        // only where fieldCard is true.
        EXPECT_EQ(d.FieldCard.CardNo > 0, c.fieldLeft);
    }
}

// The computer's 1174 discarded by the player's effect: the player puts a hand card of the own
// choice at the bottom of the deck in the hand window, once per repetition while holding more
// than one card; a full deck sends the card to the Cemetery.
TEST_F(DiscardTriggersTest, TheComputers1174HasThePlayerBuryHandCards) {
    // Starting from three cards in hand and three in the deck, two windows leave 3 - 2 = 1 and 3 +
    // 2 = 5. With 40 in the deck the windows still open and the hand still shrinks, but the two
    // cards end in the Cemetery.
    const struct {
        const char* name;
        int causeSide, playerHand, playerDeck;
        int windows, handAfter, deckAfter, cemeteryAfter;
    } cases[] = {
        {"two cards of three go under the deck", 1, 3, 3, 2, 1, 5, 0},
        {"a single card is kept", 1, 1, 3, 0, 1, 3, 0},
        {"its own side's effect: the return only", 2, 3, 3, 0, 3, 3, 0},
        {"a full deck takes none: the cards go to the Cemetery", 1, 3, 40, 2, 1, 40, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        SetHand(kOpponent, {kBury});
        SetHand(kPlayer, std::vector<int>(c.playerHand, kFiller));
        SetDeck(kPlayer, std::vector<int>(c.playerDeck, kFiller));
        int windows = 0;
        // The handler stands in for the player whenever the hand window opens. It holds a
        // reference to this case's counter, so it is registered inside the loop, before the
        // discard that opens the window.
        ui.OnModal("frmHand", [&](platform::Form& f) {
            ++windows;
            // The armed code is set while the window is open and must be back at 0 once the
            // discard is done, which the last check of the loop confirms.
            EXPECT_EQ(d.PendingEffect.ArmedCode, 1174_fx);
            // No card is picked first; the hand holds copies of a single card, so it makes no
            // difference which one goes.
            ui.Click(static_cast<frmHand&>(f).cmdChoose);
            // Closes the window if the click has left it open, so that the modal call can return;
            // a window already closed is not unloaded twice.
            if (f.Visible()) f.Unload();
        });
        DiscardFromHand(kOpponent, 1, c.causeSide, Discarded::ByEffect);
        // The player's own burying shows no box, unlike the computer's, which announces each card.
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{kTheirs});
        EXPECT_EQ(CountMonsters(kOpponent), 1);
        EXPECT_EQ(windows, c.windows);
        EXPECT_EQ(HandPile(kPlayer).Count(), c.handAfter);
        EXPECT_EQ(DeckPile(kPlayer).Count(), c.deckAfter);
        EXPECT_EQ(CemeteryPile(kPlayer).Count(), c.cemeteryAfter);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

}  // namespace
}  // namespace vantor
