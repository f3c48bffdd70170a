// Destroying whole rows: every monster of a side with the Set answers to cards 39 and 40, and
// every Magic/Trap card of a side with the field card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Runs tables of cases against ResolveMassDestruction and CheckSweepCounterTrap on a fixture
// board. A case lays out the rows, queues the replies to the coming questions, makes the call,
// then compares the message boxes, the cards left standing and the Cemeteries.
// ResolveMassDestruction takes the side code by reference, so an answering card can rewrite it
// before the monsters go, and the tests read it back. Replies must be queued before the call,
// because the questions come up inside it.
class MassDestructionTest : public testing::BoardTest {
public:
    void SetUp() override {
        Define(39, {.cls = kClassMagic, .name = "Void Well"});
        Define(40, {.cls = kClassMagic, .name = "Rain of Ruin"});
        Define(140, {.cls = kClassTrap, .name = "Bulwark"});
        Define(141, {.cls = kClassTrap, .name = "Backlash"});
    }
};

TEST_F(MassDestructionTest, AnswersRewriteWhichMonstersGo) {
    struct Case {
        const char* name;
        // For ResolveMassDestruction, sides 0 empties both monster rows, 2 the computer's and 3
        // the player's. acting is 1 when the player acts and 2 when the computer does; the answers
        // in these cases come from the other side.
        int sides, card, acting;
        std::function<void(MassDestructionTest&)> arrange;
        std::vector<int> answers;
        // Questions and notices alike, in the order shown, as text, " | " and title. A notice uses
        // up no entry of answers, so the two lists can differ in length.
        std::vector<std::string> boxes;
        // Bulwark takes its user's side out of the sweep: 0 becomes 3 when the computer uses it
        // and 2 when the player does. Backlash turns the sweep round, from 3 to 2. A declined or
        // barred answer leaves the code as it was.
        int sidesAfter;
        bool playerStays, oppStays;
    };
    const std::vector<Case> cases = {
        {"the player's 39 against the computer's Set 140",
         0,
         39,
         1,
         [](MassDestructionTest& t) { t.PutMagicTrap(kOpponent, 3, 140, {.faceDown = 1}); },
         {},
         {"Your opponent activates a Bulwark! | Reaction"},
         3,
         false,
         true},
        {"the computer's 40 turned back by the player's 141",
         3,
         40,
         2,
         [](MassDestructionTest& t) { t.PutMagicTrap(kPlayer, 2, 141, {.faceDown = 1}); },
         {vbYes},
         {"You have a Backlash placed.  Would you like to use it? | Confirmation",
          "Your opponent's Monsters are destroyed instead! | Reaction"},
         2,
         true,
         false},
        {"the player declines 141",
         3,
         40,
         2,
         [](MassDestructionTest& t) { t.PutMagicTrap(kPlayer, 2, 141, {.faceDown = 1}); },
         {vbNo},
         {"You have a Backlash placed.  Would you like to use it? | Confirmation"},
         3,
         false,
         true},
        {"two 140s: the first declined, the second used",
         0,
         39,
         2,
         [](MassDestructionTest& t) {
             // Zones are asked in ascending order, so the queued No falls to zone 1 and the Yes to
             // zone 4.
             t.PutMagicTrap(kPlayer, 1, 140, {.faceDown = 1});
             t.PutMagicTrap(kPlayer, 4, 140, {.faceDown = 1});
         },
         {vbNo, vbYes},
         {"You have a Bulwark placed.  Would you like to use it? | Confirmation",
          "You have a Bulwark placed.  Would you like to use it? | Confirmation",
          "Your Monsters are protected from Void Well! | Reaction"},
         2,
         true,
         false},
        {"a face-up 62 anywhere bars every answer",
         0,
         39,
         1,
         [](MassDestructionTest& t) {
             t.PutMagicTrap(kOpponent, 3, 140, {.faceDown = 1});
             // The 62 monster stands on the acting player's own side and still silences the
             // computer's Set 140: no box appears, sides stays 0 and both rows go.
             t.PutNewMonster(kPlayer, 5, 605, 62_fx);
         },
         {},
         {},
         0,
         false,
         false},
        {"a monster's effect has no answer",
         2,
         0,
         2,
         [](MassDestructionTest& t) { t.PutMagicTrap(kPlayer, 3, 140, {.faceDown = 1}); },
         {},
         {},
         2,
         true,
         false},
        {"the wrong answer card stays Set",
         0,
         39,
         2,
         [](MassDestructionTest& t) { t.PutMagicTrap(kPlayer, 3, 141, {.faceDown = 1}); },
         {},
         {},
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        PutNewMonster(kPlayer, 1, 600, 0);
        PutNewMonster(kOpponent, 1, 601, 0);
        // Zones 2 and 3 are left empty, so the sweep has to carry on past a gap to reach this
        // monster.
        PutNewMonster(kOpponent, 4, 602, 0, {}, 1);
        c.arrange(*this);
        for (int a : c.answers) ui.QueueAnswer(a);
        // The call writes its result through this variable, so it needs a copy of the const case's
        // value.
        int sides = c.sides;
        ResolveMassDestruction(sides, c.card, c.acting);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(sides, c.sidesAfter);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, c.playerStays ? 600 : 0);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, c.oppStays ? 601 : 0);
        EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, c.oppStays ? 602 : 0);
    }
}

// Declining must cost nothing: the refused copy keeps its zone and stays Set, while the used one
// moves to the Cemetery.
TEST_F(MassDestructionTest, AUsedAnswerGoesAndTheOthersStay) {
    PutNewMonster(kPlayer, 1, 600, 0);
    PutMagicTrap(kPlayer, 1, 140, {.faceDown = 1});
    PutMagicTrap(kPlayer, 4, 140, {.faceDown = 1});
    No();
    Yes();
    int sides = 0;
    ResolveMassDestruction(sides, 39, 2);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 140);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 1);
    EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
    // Monster 600 is missing from this list because the used answer changed sides from 0 to 2 and
    // so spared the player's row.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{140});
}

TEST_F(MassDestructionTest, TheDialogueBoxNamesTheCard) {
    struct Case {
        int sides, card;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 39, "Void Well destroyed all Monsters."},
        {2, 40, "Rain of Ruin destroyed all of your opponent's Monsters."},
        {0, 7, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ClearBoard();
        // The preset text shows whether the box was written at all: card 7 has to leave it alone,
        // while 39 and 40 replace it with a sentence built from their defined names.
        Board().DialogueBox.Text = "unchanged";
        int sides = c.sides;
        ResolveMassDestruction(sides, c.card, 0);
        EXPECT_EQ(Board().DialogueBox.Text, c.text);
    }
}

TEST_F(MassDestructionTest, TheSweepTakesTheRowsAndTheFieldCardOnce) {
    // CheckSweepCounterTrap has its own side codes: 3 is both rows, 1 the player's, 2 the
    // computer's, and 4 sweeps nothing. fieldOwner is 1 for the player and 0 for the computer.
    struct Case {
        int sides, fieldOwner;
        std::vector<int> playerLeft, oppLeft;  // zones 1 and 2
        bool fieldStays;
        std::vector<int> playerCemetery, oppCemetery;
    };
    // When both rows go, the field card follows them into its owner's Cemetery, behind the row
    // cards: owner 1 gives {701, 702, 800}, owner 0 gives {703, 800}. Sweeping one row leaves a
    // field card owned by the other side in place.
    const std::vector<Case> cases = {
        {3, 1, {0, 0}, {0, 0}, false, {701, 702, 800}, {703}},
        {3, 0, {0, 0}, {0, 0}, false, {701, 702}, {703, 800}},
        {1, 0, {0, 0}, {703, 0}, true, {701, 702}, {}},
        {2, 1, {701, 702}, {0, 0}, true, {}, {703}},
        {4, 1, {701, 702}, {703, 0}, true, {}, {}},
    };
    Define(800, {.cls = kClassMagic, .subKind = 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sides << " owner " << c.fieldOwner);
        ClearBoard();
        PutNewMagicTrap(kPlayer, 1, 701, 0);
        PutNewMagicTrap(kPlayer, 2, 702, 0, {}, kClassMagic, 0, 1);
        PutNewMagicTrap(kOpponent, 1, 703, 0);
        Duel().FieldCard.CardNo = 800;
        Duel().FieldCard.Owner = c.fieldOwner;
        CheckSweepCounterTrap(c.sides);
        EXPECT_EQ((std::vector<int>{MagicTrapAt(kPlayer, 1).CardNumber,
                                    MagicTrapAt(kPlayer, 2).CardNumber}),
                  c.playerLeft);
        EXPECT_EQ((std::vector<int>{MagicTrapAt(kOpponent, 1).CardNumber,
                                    MagicTrapAt(kOpponent, 2).CardNumber}),
                  c.oppLeft);
        EXPECT_EQ(Duel().FieldCard.CardNo, c.fieldStays ? 800 : 0);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), c.playerCemetery);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), c.oppCemetery);
    }
}

}  // namespace
}  // namespace vantor
