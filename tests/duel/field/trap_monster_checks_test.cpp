// The Set Trap cards that become monsters, or give the other side Tokens, when the other side
// begins its Battle Phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

// The tests run a side's trap pass on a board built from these card numbers. Each row clears the
// board, sets the trap and the piles it needs, and queues answers or hooks a box before the pass,
// because the boxes open while it runs. Afterwards the rows check the zones and, depending on the
// test, the recorded boxes or the Cemetery and the count of cards. Side 1 is the player, who is
// asked; side 2 is the computer, whose activation is only announced.
constexpr int kChooser = 511, kGuard = 911, kTokenTrap = 1033, kToken = 1087, kFiller = 1200;
// Recorded boxes compare as text, a bar, then the title, so a changed title fails a row just as a
// changed text does.
const std::string kAsk = "Would you like to activate this card? | Confirmation";
const std::string kTheirs = "Your opponent activates this card! | Card Activation";
const std::string kStance =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

class TrapMonsterChecksTest : public testing::BoardTest {
public:
    void SetUp() override {
        // The two monster traps share their class and values and differ in effect code alone, so
        // the position question asked for one and not the other comes from the code.
        Define(kChooser, {.cls = kClassTrap, .effect = 329_fx, .atk = 1000, .def = 1000});
        Define(kGuard, {.cls = kClassTrap, .effect = 481_fx, .atk = 1000, .def = 1000});
        // The first parameter is how many Tokens arrive and the second is their card number, hence
        // the three monsters expected on the other side.
        Define(kTokenTrap, {.cls = kClassTrap, .effect = 591_fx, .p1 = 3, .p2 = kToken});
        Define(kToken, {.atk = 0, .def = 0});
        Define(kFiller, {});
    }
};

TEST_F(TrapMonsterChecksTest, SetTrapsBecomeMonstersOrTokens) {
    struct Case {
        const char* name;
        int side;
        int card, faceDown, monstersBefore;
        std::vector<int> answers;  // 1 Yes, 0 No
        std::vector<std::string> boxes;
        int ownMonsters, otherMonsters;
        // 0 is attack and 1 is defence: a Yes to the stance question gives 0.
        int position;         // of the trap monster, -1 none placed
        bool zoneEmpty;       // the trap's zone after the pass
        // Rows that leave this out skip the ownership check. 1 means the Token belongs to the
        // player and 0 that it does not, whichever side it stands on.
        int tokenOwned = -1;  // Owned of the first Token, -1 none
    };
    const std::vector<Case> cases = {
        {"the computer's 329 becomes its fifth monster in defence",
         2,
         kChooser,
         1,
         4,
         {},
         {kTheirs},
         5,
         0,
         1,
         true},
        {"the computer's 329 waits while five monsters stand",
         2,
         kChooser,
         1,
         5,
         {},
         {},
         5,
         0,
         -1,
         false},
        {"the player's 329 asks for the position",
         1,
         kChooser,
         1,
         0,
         {1, 1},
         {kAsk, kStance},
         1,
         0,
         0,
         true},
        {"the player's 481 goes to defence without a question",
         1,
         kGuard,
         1,
         0,
         {1},
         {kAsk},
         1,
         0,
         1,
         true},
        {"declined, it stays Set", 1, kGuard, 1, 0, {0}, {kAsk}, 0, 0, -1, false},
        {"a face-up card is not offered", 1, kGuard, 0, 0, {}, {}, 0, 0, -1, false},
        {"the player's 591 gives the computer three Tokens it does not own",
         1,
         kTokenTrap,
         1,
         0,
         {1},
         {kAsk},
         0,
         3,
         -1,
         true,
         0},
        {"the computer's 591 gives the player Tokens owned by the player",
         2,
         kTokenTrap,
         1,
         0,
         {},
         {kTheirs},
         0,
         3,
         -1,
         true,
         1},
        {"591 whatever the number of monsters",
         1,
         kTokenTrap,
         1,
         5,
         {1},
         {kAsk},
         5,
         3,
         -1,
         true,
         0},
        {"declined 591 stays Set", 1, kTokenTrap, 1, 0, {0}, {kAsk}, 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int other = OtherSide(c.side);
        // Zones fill from 1 upwards, so 4 leaves only zone 5 free and 5 leaves no place for a trap
        // monster. Tokens go to the other side, which starts empty, so five monsters here do not
        // stop 591.
        for (int z = 1; z <= c.monstersBefore; ++z) PutMonster(c.side, z, kFiller);
        PutMagicTrap(c.side, 2, c.card, {.faceDown = c.faceDown});
        // Answers are used in the order queued: with {1, 1} the first accepts the activation and
        // the second chooses attack mode.
        for (int a : c.answers) a ? Yes() : No();
        // Empties the record, so the comparison after the pass sees only the boxes the pass itself
        // showed.
        TakeBoxes();
        TrapMonsterChecks(c.side);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(CountMonsters(c.side), c.ownMonsters);
        EXPECT_EQ(CountMonsters(other), c.otherMonsters);
        // The slot is 0 when the card is not among the side's monsters; the test below then yields
        // -1 instead of reading a zone 0.
        const int slot = SlotOf(c.side, c.card);
        EXPECT_EQ(slot > 0 ? MonsterAt(c.side, slot).Position : -1, c.position);
        EXPECT_EQ(MagicTrapAt(c.side, 2).CardNumber == 0, c.zoneEmpty);
        if (c.tokenOwned >= 0) {
            // The other side had no monsters, so its first Token stands in zone 1.
            EXPECT_EQ(Owned(other, MonsterAt(other, 1)), c.tokenOwned);
        }
    }
}

// What answers the activation may take the trap from its zone, or fill the field: the card then
// has nothing left to become or nowhere to stand, and it is neither placed as a second copy nor
// lost. Resolved, it has left its zone before it stands as a monster.
TEST_F(TrapMonsterChecksTest, TheAnswersToTheActivationMayLeaveItNothingToBecome) {
    const struct {
        const char* name;
        std::function<void()> answer;  // runs while the activation is announced
        int monsters;                  // the computer's afterwards
        std::vector<int> cemetery;
        int zoneCard;  // the trap's zone afterwards
    } rows[] = {
        {"the card is destroyed in its zone",
         [] { DestroyMagicTrap(kOpponent, 2); },
         4,
         {kChooser},
         0},
        {"the field is filled from the hand",
         [this] {
             // The identity is read before the hand is emptied and given to the monster placed, so
             // the card counts as moved and not as one lost and another created.
             const int id = HandPile(kOpponent).Id(1);
             SetHand(kOpponent, {});
             PutMonster(kOpponent, 5, kFiller).Id = id;
         },
         5,
         {},
         kChooser},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        // Zone 5 is the only free one, so the second row's answer takes the last place the trap
        // could stand in.
        for (int z = 1; z <= 4; ++z) PutMonster(kOpponent, z, kFiller);
        PutMagicTrap(kOpponent, 2, kChooser, {.faceDown = 1});
        SetHand(kOpponent, {kFiller});
        Note();
        // The watch runs inside the pass, between the announcement and the placing of the card. It
        // matches the text alone, without the title, and holds the row by reference, so it is
        // removed once the pass returns.
        ui.SetBoxWatch([&row](const platform::MessageBoxRecord& box) {
            if (box.Text == "Your opponent activates this card!") row.answer();
        });
        TrapMonsterChecks(2);
        ui.SetBoxWatch(nullptr);
        EXPECT_EQ(CountMonsters(kOpponent), row.monsters);
        EXPECT_EQ(SlotOf(kOpponent, kChooser), 0);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), row.cemetery);
        EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, row.zoneCard);
        ExpectNoCardLost();
    }
}

// The deck-calling trap after a direct attack: only on an empty field, only monsters of its
// keyword, at most its first parameter of them.
TEST_F(TrapMonsterChecksTest, TheEmptyFieldTrapCallsMonstersOfItsKeyword) {
    // At most two monsters are called, and the lower-case keyword has to match "Iron Knight", so
    // case must not matter.
    const int caller =
        Define(1671, {.cls = kClassTrap, .effect = 1157_fx, .p1 = 2, .text1 = "knight"});
    const int knight = Define(1300, {.atk = 1200, .name = "Iron Knight"});
    const int other = Define(1301, {.atk = 1500, .name = "Stone Giant"});
    const std::string summons = "Your opponent Special Summons this card! | Special Summon";
    const struct {
        const char* name;
        std::vector<int> deck;
        bool monsterOnField;
        std::vector<std::string> boxes;
        int knightsCalled;
        bool trapLeft;
    } cases[] = {
        {"two of three knights",
         {other, knight, knight, knight},
         false,
         {kTheirs, summons, summons},
         2,
         false},
        {"one knight", {knight, other}, false, {kTheirs, summons}, 1, false},
        {"no knight: not used", {other}, false, {}, 0, true},
        {"a monster on the field: not used", {knight}, true, {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        SetDeck(kOpponent, c.deck);
        PutMagicTrap(kOpponent, 3, caller, {.faceDown = 1});
        // This monster is not a knight, so the count of knights below stays 0 unless the trap
        // calls one.
        if (c.monsterOnField) PutMonster(kOpponent, 1, other);
        EmptyFieldTraps(2, 1157_fx);
        // One announcement is followed by one box for each monster called, so two knights make
        // three boxes. Taking them here also leaves the record empty for the next row.
        EXPECT_EQ(TakeBoxes(), c.boxes);
        int knights = 0;
        for (int z = 1; z <= 5; ++z)
            knights += MonsterAt(kOpponent, z).CardNumber == knight ? 1 : 0;
        EXPECT_EQ(knights, c.knightsCalled);
        EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber != 0, c.trapLeft);
    }
    // The player's card with no knight in the deck says so and is used up.
    ClearBoard();
    SetDeck(kPlayer, {other});
    PutMagicTrap(kPlayer, 2, caller, {.faceDown = 1});
    // The computer's trap stays Set without a box when its deck has no knight; the player is still
    // asked, and the Yes spends the trap although nothing can be called.
    Yes();
    EmptyFieldTraps(1, 1157_fx);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               kAsk, "You don't have any legal cards in your deck. | Can't"}));
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
}

}  // namespace
}  // namespace vantor
