// The end of the computer's Main Phase 1: its monsters turning face down, its Reverse summons,
// the two position passes and its closing cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "opponent/late_steps_fixture.h"
#include "opponent/turn/tail_steps.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

// Declared ahead because the Case alias below names the class before its definition.
class ClosingTest;
using Case = testing::ArmCase<ClosingTest>;

// Adds nothing to the base but its own suite name and its own type for the rows' functions. A row
// holds a name, an arrangement, the messages expected in order, and a check of the board
// afterwards; RunArmCases plays the given step between arrangement and check. An empty message
// list means the step must stay silent.
class ClosingTest : public LateStepsTest {};

// Text and title of one message box, joined as the expected lists write them.
const std::string kReverse = "Your opponent Reverse Summons this Monster! | Reverse Summon";

// Which face-down monsters are turned up depends on the player's field. While he holds a monster,
// only a listed code such as 40 is summoned, and not one placed this turn; once his field is
// empty, code 1 is summoned as well. Zones are taken in ascending order, which fixes the order of
// the messages.
TEST_F(ClosingTest, ReverseSummonsOfTheComputersFaceDownMonsters) {
    const std::vector<Case> cases = {
        {"a 40 monster placed this turn waits",
         [](ClosingTest& t) {
             // The helper returns the slot itself, so the row can set a field that the options do
             // not offer. PlacedNormally is what holds this monster back; the next row has the
             // same monster without it.
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 500, 0, 4, 40_fx),
                       {.position = 1, .faceDown = 1})
                 .PlacedNormally = 1;
             // Its strength is not the point: it keeps the player's field from being empty, which
             // would have every monster summoned.
             t.Monster(kPlayer, 1, t.Beast(730, 3000, 3000));
         },
         {},
         [](ClosingTest&) { EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 1); }},
        {"with the player holding monsters only the listed code is summoned",
         [](ClosingTest& t) {
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 500, 0, 4, 40_fx),
                       {.position = 1, .faceDown = 1});
             // Differs from its neighbour in nothing but card number and code, so the code alone
             // explains why it stays down.
             t.Monster(kOpponent, 2, t.Beast(721, 1000, 500, 0, 4, 1_fx),
                       {.position = 1, .faceDown = 1});
             t.Monster(kPlayer, 1, t.Beast(730, 3000, 3000));
         },
         {kReverse},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             // The mark keeps the later position passes from moving the monster a second time in
             // the turn.
             EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 1);
         }},
        {"the player has no monster: every one is summoned, even one his 178 card holds",
         [](ClosingTest& t) {
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 500, 0, 4, 40_fx),
                       {.position = 1, .faceDown = 1});
             t.Monster(kOpponent, 2, t.Beast(721, 1000, 500, 0, 4, 1_fx),
                       {.position = 1, .faceDown = 1});
             // A card's target counts the other side's zones from 6 up, so 2 + 6 is the computer's
             // zone 2, the monster with code 1.
             t.PutMagicTrap(kPlayer, 1, t.Magic(731, 178_fx), {.target = 2 + 6});
         },
         // The 40 monster's Reverse effect counts the player's Magic/Trap card.
         {kReverse, "Your opponent's Monster's effect is activated! | Reverse Effect", kReverse},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 0);
         }},
        {"a face-up 967 turns face down, then is Reverse-summoned at once",
         [](ClosingTest& t) {
             // Starts face-up and also ends face-up in attack position, so the final board alone
             // would not show that anything happened. The messages and EffectUsed prove that it
             // went down and came up again.
             t.Monster(kOpponent, 3, t.Beast(722, 1000, 500, 0, 4, 967_fx), {.turnsInPlay = 1});
             t.Monster(kPlayer, 1, t.Beast(730, 3000, 3000));
         },
         // The Reverse summon sets off the monster's own 967, which returns none at Param1 0.
         {"Your opponent activates this Monster's effect! | Effect", kReverse,
          "Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 730);
             EXPECT_EQ(MonsterAt(kOpponent, 3).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 3).Position, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 3).EffectUsed, 1);
         }},
    };
    RunArmCases(cases, OppMainPhase1TailFlips);
}

// Runs the same step as the Reverse summons, whose last part is this pass. It moves monsters
// without any message, unlike the second pass, so every list here is empty and the proof lies in
// Position and PositionChanged.
TEST_F(ClosingTest, TheFirstPositionPass) {
    // Only the level varies. The attacker's 1500 cannot beat 3000 in either row, yet Level 2 turns
    // to defence and Level 3 stays.
    const auto weak = [](ClosingTest& t, int level) {
        t.Monster(kOpponent, 1, t.Beast(720, 1500, 500, 0, level));
        t.Monster(kPlayer, 1, t.Beast(730, 3000, 3000));
    };
    const std::vector<Case> cases = {
        {"a Level 2 attacker of 1500/500 goes to defence",
         [&](ClosingTest& t) { weak(t, 2); },
         {},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 1);
         }},
        {"the same monster of Level 3 stays",
         [&](ClosingTest& t) { weak(t, 3); },
         {},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 0);
         }},
        {"a defender of 1000/1800 stays although it beats the player",
         [](ClosingTest& t) {
             // ATK 1000 would beat the player's 500, but DEF 1800 is the higher value and keeps it
             // in defence. The next row reverses the balance with 2000/500, and that monster
             // attacks.
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 1800), {.position = 1});
             t.Monster(kPlayer, 1, t.Beast(730, 500, 0));
         },
         {},
         [](ClosingTest&) { EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1); }},
        {"a defender of 2000/500 that beats the player attacks",
         [](ClosingTest& t) {
             t.Monster(kOpponent, 1, t.Beast(720, 2000, 500), {.position = 1});
             t.Monster(kPlayer, 1, t.Beast(730, 500, 0));
         },
         {},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 1);
         }},
    };
    RunArmCases(cases, OppMainPhase1TailFlips);
}

// The monster turned up in the tail is held across its Reverse effect's answers: a copy brought
// into its zone there is neither Reverse-summoned nor moved by the first position pass.
TEST_F(ClosingTest, ACopyBroughtInTheReverseWindowIsNotTheMonsterTurnedUp) {
    const struct {
        const char* name;
        // Each code opens a window when its monster is turned up, and the copy is brought in
        // during that window.
        int code;
        int level;
        int position;
        int atk, def;
    } cases[] = {
        // Reverse-summoned: the summon's answers would find the copy (the player's 366
        // destroys a summoned monster of ATK 0 or more).
        {"a Reverse summon", 100_fx, 4, kDefencePosition, 1000, 500},
        // The first pass's weak attacker turns to defence and up: the pass marks what it moved.
        {"the first position pass", 242_fx, 2, kAttackPosition, 1500, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Accepts whatever is offered, so the player's 366 card would be used if the step ever
        // asked about the copy.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
        const int card = Beast(720, c.atk, c.def, 0, c.level, c.code);
        Monster(kOpponent, 1, card, {.position = c.position, .faceDown = 1});
        Monster(kPlayer, 1, Beast(730, 3000, 3000));
        const int trap = Define(731, {.cls = kClassTrap, .effect = 366_fx});
        PutMagicTrap(kPlayer, 1, trap, {.faceDown = 1});
        // The check below compares Ids, so the cards are identified once all of them are in place
        // and before the copying starts.
        IdentifyCards();
        testing::CopyInWindows(*this, kOpponent, 1, 1);
        OppMainPhase1TailFlips();
        // Ends the copying and tells which Id the copy received; 0 means that no copy was made.
        const int copyId = testing::StopCopying().copyId;
        // Put back before the ASSERT, which leaves the test at once when it fails.
        ui.SetBoxPolicy(nullptr);
        // Without a copy the row would prove nothing about one, so it stops here.
        ASSERT_NE(copyId, 0);
        // A copy has the same card number as the monster it replaces, so only the Id shows which
        // of them stands in the zone.
        EXPECT_EQ(MonsterAt(kOpponent, 1).Id, copyId);
        EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 0);
        // The trap is still in its zone although every question was answered with yes: the copy
        // was not treated as a summoned monster.
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, trap);
    }
}

// The second position pass turns a weak attacker to defence; the player's 905 Set card answers
// that change and opens a window: what stands in the zone after it was not moved by the pass.
TEST_F(ClosingTest, ACopyBroughtInTheDefenceChangesWindowIsNotMarkedAsMoved) {
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
    Monster(kOpponent, 1, Beast(720, 1000, 500));
    Monster(kPlayer, 1, Beast(730, 3000, 3000));
    const int trap = Define(731, {.cls = kClassTrap, .effect = 905_fx});
    PutMagicTrap(kPlayer, 1, trap, {.faceDown = 1});
    IdentifyCards();
    testing::CopyInWindows(*this, kOpponent, 1, 1);
    // Called directly, without the closing cards that come before it in the phase, so the 905
    // card's window is the one under test.
    OppPositionPass();
    const int copyId = testing::StopCopying().copyId;
    ui.SetBoxPolicy(nullptr);
    ASSERT_NE(copyId, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 1).Id, copyId);
    EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 0);
    // The turn to defence belonged to the monster that left; the copy keeps the attack position it
    // came with.
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kAttackPosition);
}

// Each card is shown with the condition that holds it back or the rule by which it picks its
// monster. The step ends with the second position pass, so a row's monsters must either have no
// reason to move or have the move in the expected messages.
TEST_F(ClosingTest, TheClosingCards) {
    const std::string activates = "Your opponent activates this card! | Card Activation";
    const std::vector<Case> cases = {
        {"741 with one own monster is not played",
         [](ClosingTest& t) {
             // With p1 6 and p2 5 the card wants a partner of each Sub-Type; the single monster of
             // Sub-Type 6 leaves it in the hand.
             t.SetHand(kOpponent, {t.Magic(1187, 741_fx, {.p1 = 6, .p2 = 5})});
             t.Monster(kOpponent, 2, t.Beast(720, 1000, 700, 6));
         },
         {},
         [](ClosingTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"741 chooses the candidate in zone 4",
         [](ClosingTest& t) {
             t.SetHand(kOpponent, {t.Magic(1187, 741_fx, {.p1 = 6, .p2 = 5})});
             t.Monster(kOpponent, 2, t.Beast(720, 1000, 700, 6));
             t.Monster(kOpponent, 4, t.Beast(721, 1000, 900, 5));
             // Matches zone 4 in Sub-Type and values but stands in defence, and it is not the one
             // chosen.
             t.Monster(kOpponent, 5, t.Beast(722, 1000, 900, 5), {.position = 1});
         },
         // The second position pass follows: the defender beats the player's empty field.
         {activates, "Your opponent chooses this card | Chosen",
          "Your opponent changes this card to attack mode! | Mode Change"},
         [](ClosingTest& t) {
             // The 900 equals the chosen monster's own DEF. A bonus taken from zone 2 would have
             // been 700.
             EXPECT_EQ(MonsterAt(kOpponent, 4).TurnAttackBonus, 900);
             EXPECT_EQ(MonsterAt(kOpponent, 4).EndTurnFate, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 2).EndTurnFate, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{1187});
         }},
        {"767 with every player monster in defence returns the lowest zone's",
         [](ClosingTest& t) {
             t.PutMagicTrap(kOpponent, 3, t.Define(1223, {.cls = kClassTrap, .effect = 767_fx}),
                            {.faceDown = 1});
             // Both defenders have the same values, so nothing but the zone order can decide
             // between them.
             t.Monster(kPlayer, 2, t.Beast(730, 1000, 2000), {.position = 1});
             t.Monster(kPlayer, 4, t.Beast(731, 1000, 2000), {.position = 1});
         },
         {activates, "Your opponent chooses this Monster of yours. | Choice"},
         [](ClosingTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 731);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{730});
             EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
         }},
        {"992 whose only candidate already attacks directly is not played",
         [](ClosingTest& t) {
             t.SetHand(kOpponent, {t.Magic(1490, 992_fx, {.p1 = 3, .p2 = 2000})});
             // The flag is what this card would grant, so a monster that already has it is no
             // candidate, and the card stays in the hand.
             t.Monster(kOpponent, 1, t.Beast(720, 1800, 0, 3)).EffectFlag = 1;
         },
         {},
         [](ClosingTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"992 lets the last candidate attack directly",
         [](ClosingTest& t) {
             t.SetHand(kOpponent, {t.Magic(1490, 992_fx, {.p1 = 3, .p2 = 2000})});
             // Three monsters of the named Sub-Type 3 around the limit p2 of 2000: 1800 and
             // exactly 2000 qualify, 2100 does not. Of the two that do, the later zone is taken,
             // so zone 3 receives the flag.
             t.Monster(kOpponent, 1, t.Beast(720, 1800, 0, 3));
             t.Monster(kOpponent, 3, t.Beast(721, 2000, 0, 3));
             t.Monster(kOpponent, 4, t.Beast(722, 2100, 0, 3));
         },
         {activates, "Your opponent chooses this card. | Chosen"},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).EffectFlag, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectFlag, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 4).EffectFlag, 0);
         }},
        {"901 once per turn, on the player's named monster too",
         [](ClosingTest& t) {
             const int card = t.Magic(1374, 901_fx, {.p1 = 134, .p2 = 2700});
             // The copies are kept apart by another card, so the second is not passed over merely
             // because it moved up into the place of the first. It stays because of the
             // once-per-turn rule.
             t.SetHand(kOpponent, {card, t.Magic(701, 1_fx), card});
             t.Monster(kPlayer, 2, t.Beast(134, 1200, 0));
         },
         {LateStepsTest::Played("Card Activation")},
         [](ClosingTest& t) {
             // The bonus lifts the named monster to p2: 2700 - 1200 = 1500.
             EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, 1500);
             EXPECT_EQ(t.d.PlayerTrapLock, -1);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{701, 1374}));
         }},
    };
    RunArmCases(cases, OppMainPhase1Closing);
}

// No closing card is in play in these rows, so the step comes down to its position pass, which
// announces each change. It sends an attacker that beats nothing to defence and a defender that
// beats something to attack.
TEST_F(ClosingTest, TheSecondPositionPass) {
    const std::vector<Case> cases = {
        {"an attacker that beats nothing defends",
         [](ClosingTest& t) {
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 1000));
             t.Monster(kPlayer, 1, t.Beast(730, 2000, 2000));
         },
         {"Your opponent changes this card to defense mode! | Mode Change"},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).PositionChanged, 1);
         }},
        {"a face-down defender that beats the player attacks face-up",
         [](ClosingTest& t) {
             // ATK 2500 beats the player's 2000. The one change of position also turns the monster
             // face-up, with a single message and no Reverse Summon.
             t.Monster(kOpponent, 1, t.Beast(720, 2500, 1000), {.position = 1, .faceDown = 1});
             t.Monster(kPlayer, 1, t.Beast(730, 2000, 2000));
         },
         {"Your opponent changes this card to attack mode! | Mode Change"},
         [](ClosingTest&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
         }},
        {"a monster moved by the first pass is not moved again",
         [](ClosingTest& t) {
             // The values are those of the first row, where the monster turned to defence. The
             // mark, set by hand in place of the first pass, is the only difference.
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 1000)).PositionChanged = 1;
             t.Monster(kPlayer, 1, t.Beast(730, 2000, 2000));
         },
         {},
         [](ClosingTest&) { EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0); }},
        {"a monster that attacked keeps its position",
         [](ClosingTest& t) {
             // Again the first row's monster, this time held in place by having attacked.
             t.Monster(kOpponent, 1, t.Beast(720, 1000, 1000)).AttackedThisTurn = 1;
             t.Monster(kPlayer, 1, t.Beast(730, 2000, 2000));
         },
         {},
         [](ClosingTest&) { EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0); }},
    };
    RunArmCases(cases, OppMainPhase1Closing);
}

}  // namespace
}  // namespace vantor
