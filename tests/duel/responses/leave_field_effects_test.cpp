// What a destroyed monster sets off as it leaves: its own effect for each side, the 1279
// monsters that bring it back, and the costs and floors on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Tests that play several cases call Fresh before each one, since they share one fixture. Tests
// with a single board skip it, because googletest builds a new fixture for every TEST_F.
class LeaveFieldEffectsTest : public testing::BoardTest {
protected:
    // Brings the duel back to a known start, including Life Points of 8000, which the case tables
    // count on after an earlier row has lowered them. Card definitions survive it, so a test may
    // define its cards once ahead of its loop.
    void Fresh() {
        ClearBoard();
        d.Phase = Phase::Main1;
        d.AttackResolving = -1;
    }
};

TEST_F(LeaveFieldEffectsTest, EachSidesOwnEffectByCauseAndOwner) {
    // One destruction and its complete outcome. The boxes are compared as a whole list, so an
    // extra box or a changed order fails as well as a wrong text.
    struct Case {
        const char* what;
        int side;
        testing::CardDef card;
        int byBattle;
        std::function<void(LeaveFieldEffectsTest&)> arrange;
        std::vector<std::string> boxes;
        int playerLp, oppLp;
        // 1 means the card belongs to the side that controls it, 0 that it belongs to the other
        // side. It comes last with a default, so that only the row about a borrowed card has to
        // name it.
        int owned = 1;
    };
    // Halves go to the even neighbour: 7999 / 2 = 3999.5 costs 4000 and leaves 3999, while 5 / 2 =
    // 2.5 costs 2 and leaves 3. The 304 would reach -31900 - 500 = -32400 and is held at -32000.
    // In the first 962 row the player's shield absorbs the 700, so only the computer drops, to
    // 7300; in the borrowed-card row the controller pays, though the box calls the monster the
    // player's.
    const Case cases[] = {
        {"125 of the player's: half of 7999 is 4000",
         1,
         {.effect = 125_fx},
         0,
         [](LeaveFieldEffectsTest& t) { t.d.PlayerLP = 7999; },
         {"You lose half of your Life Points! | Ability Activation"},
         3999,
         8000},
        {"125 of the computer's: half of 5 is 2",
         2,
         {.effect = 125_fx},
         1,
         [](LeaveFieldEffectsTest& t) { t.d.OppLP = 5; },
         {"Your opponent loses half of his or her Life Points! | Ability Activation"},
         8000,
         3},
        {"156 of the player's destroyed by an effect does nothing",
         1,
         {.effect = 156_fx, .p1 = 500},
         0,
         nullptr,
         {},
         8000,
         8000},
        {"156 of the player's destroyed in battle",
         1,
         {.effect = 156_fx, .p1 = 500},
         1,
         nullptr,
         {"You gain 500 Life Points! | Ability Activation"},
         8500,
         8000},
        {"156 of the computer's destroyed by an effect does nothing",
         2,
         {.effect = 156_fx, .p1 = 500},
         0,
         nullptr,
         {},
         8000,
         8000},
        {"962 of the computer's in battle hits both, the player first, as the computer's",
         2,
         {.effect = 962_fx, .p1 = 700},
         1,
         [](LeaveFieldEffectsTest& t) { t.d.PlayerDamageShield = -1; },
         {"Your opponent's Monster's effect is triggered! | Triggered Effect"},
         8000,
         7300},
        {"962 of the player's in battle hits both",
         1,
         {.effect = 962_fx, .p1 = 700},
         1,
         nullptr,
         {"Your Monster's effect is triggered! | Triggered Effect"},
         7300,
         7300},
        {"962 of the player's card under the computer's control, by an effect: the computer",
         2,
         {.effect = 962_fx, .p1 = 700},
         0,
         nullptr,
         {"Your Monster's effect is triggered! | Triggered Effect"},
         8000,
         7300,
         0},
        {"304 of the player's lowers the Life Points directly, not below -32000",
         1,
         {.effect = 304_fx, .p2 = 500},
         0,
         [](LeaveFieldEffectsTest& t) { t.d.PlayerLP = -31900; },
         {"Your Monster's effect is activated! | Effect"},
         -32000,
         8000},
        {"304 of the computer's after its 1279 answers",
         2,
         {.effect = 304_fx, .p2 = 500},
         1,
         nullptr,
         {"Your opponent's monster's effect is activated! | Effect"},
         8000,
         7500},
        {"1123 face-up burns its own side by its printed ATK",
         2,
         {.effect = 1123_fx, .atk = 1200},
         0,
         nullptr,
         {"Your opponent's card's effect is activated! | Triggered Effect"},
         8000,
         6800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Runs after Fresh, which would otherwise overwrite the Life Points and the shield that a
        // row sets. Rows without special state pass nullptr, which makes an empty std::function.
        if (c.arrange) c.arrange(*this);
        const int card = Define(600, c.card);
        PutMonster(c.side, 3, card, {.owned = c.owned});
        // Drops whatever the setup recorded, so that TakeBoxes returns just the boxes of the
        // destruction.
        ui.ClearRecords();
        DestroyMonster(c.side, 3, c.byBattle ? Destroyed::ByBattle : Destroyed::ByEffect);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PlayerLP, c.playerLp);
        EXPECT_EQ(d.OppLP, c.oppLp);
    }
}

// The field holds five monsters. Once the caller has gone three remain, so two of the three copies
// find a zone and the third has to stay in the Cemetery.
TEST_F(LeaveFieldEffectsTest, CopiesComeBackFromTheCemeteryUntilTheFieldIsFull) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Fresh();
        const int copy = Define(601, {.atk = 500});
        const int other = Define(602, {.atk = 100});
        // Param1 names the card to bring back, which is why the copy is defined before its caller.
        const int caller = Define(600, {.effect = 899_fx, .p1 = copy});
        PutMonster(side, 1, other);
        PutMonster(side, 2, other);
        PutMonster(side, 4, other);
        PutMonster(side, 3, caller);
        SetCemetery(side, {copy, other, copy, copy});
        // Two answers for two copies; the third is not asked about, as the field is full by then.
        // The computer decides for itself and needs none.
        if (side == kPlayer) ui.QueueAnswer(vbYes), ui.QueueAnswer(vbYes);
        DestroyMonster(side, 3);
        EXPECT_EQ(CountMonsters(side), 5);
        EXPECT_EQ(CountInCemetery(side, copy), 1);
        // The order shows which copies left: the one in front of the other card is gone, so the
        // pile is searched from its start. The caller ends up last.
        EXPECT_EQ(Cards(CemeteryPile(side)), (std::vector<int>{other, copy, caller}));
    }
}

// The two 1279 monsters stand in zones 2 and 4 and are examined in that order. The first is
// stopped by the other side's 1089, which is used up on it, so the second can succeed.
TEST_F(LeaveFieldEffectsTest, ANegated1279IsDestroyedAndTheNextOneIsExamined) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Fresh();
        const int other = OtherSide(side);
        const int wolf = Define(600, {.atk = 1000, .name = "Grey Wolf"});
        // The text "wolf" has to match the name "Grey Wolf", so the search looks inside the name
        // and ignores case.
        const int caller = Define(601, {.effect = 1279_fx, .text1 = "wolf"});
        const int answer = Define(602, {.cls = kClassTrap, .effect = 1089_fx});
        PutMonster(side, 1, wolf);
        PutMonster(side, 2, caller);
        PutMonster(side, 4, caller);
        PutMagicTrap(other, 1, answer, {.faceDown = 1});
        if (side == kPlayer) {
            ui.QueueAnswer(vbYes);  // the first 1279
            ui.QueueAnswer(vbYes);  // the second
        } else {
            // One answer is enough here: the computer's 1279 monsters act without asking, and only
            // the player's Trap needs consent.
            ui.QueueAnswer(vbYes);  // the player's 1089 against the first
        }
        DestroyMonster(side, 1, Destroyed::ByBattle);
        EXPECT_EQ(MonsterAt(side, 2).CardNumber, 0);
        EXPECT_EQ(MonsterAt(side, 4).CardNumber, caller);
        // The second 1279 stays on the field and is marked as used, unlike the first, which was
        // destroyed.
        EXPECT_EQ(MonsterAt(side, 4).EffectUsed, 1);
        const auto& flags = side == kPlayer ? d.PlayerSlotFlags : d.OppSlotFlags;
        // The flag is indexed by the zone the monster left and holds its card number. Zone 2 stays
        // 0, so the 1279 destroyed along the way is not itself recorded for a return.
        EXPECT_EQ(flags[1], wolf);
        EXPECT_EQ(flags[2], 0);
        EXPECT_EQ(MagicTrapAt(other, 1).CardNumber, 0);
    }
    // Destroyed by an effect, no 1279 answers.
    Fresh();
    const int wolf = Define(600, {.atk = 1000, .name = "Grey Wolf"});
    PutMonster(kOpponent, 1, wolf);
    PutMonster(kOpponent, 2, Define(601, {.effect = 1279_fx, .text1 = "wolf"}));
    // Called without a cause, which counts as destruction by an effect; the same board in battle
    // would have set the flag.
    DestroyMonster(kOpponent, 1);
    EXPECT_EQ(d.OppSlotFlags[1], 0);
    EXPECT_TRUE(ui.Boxes.empty());
}

// 404 and 1567 need destruction by an effect while the other side is acting. 951 is recorded even
// when its own side acts, but not after battle.
TEST_F(LeaveFieldEffectsTest, RevivalsAreRecordedOnlyForTheirCause) {
    const struct {
        int side, code, byBattle, acting;
        bool recorded;
    } cases[] = {
        {1, 404_fx, 0, 2, true},  {1, 404_fx, 1, 2, false},  {1, 404_fx, 0, 1, false},
        {2, 1567_fx, 0, 1, true}, {2, 1567_fx, 0, 2, false}, {1, 951_fx, 0, 1, true},
        {2, 951_fx, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << " " << c.code << " " << c.byBattle);
        Fresh();
        // Has to be set after Fresh and before the destruction, which reads it to tell whose
        // effect is at work.
        d.ActingSide = c.acting;
        const int card = Define(600, {.effect = c.code});
        PutMonster(c.side, 2, card);
        DestroyMonster(c.side, 2, c.byBattle ? Destroyed::ByBattle : Destroyed::ByEffect);
        const bool a = c.code != 951_fx;
        // 404 and 1567 share the A record and 951 uses the C record, one of each per side. Element
        // 1 is the mark and element 2 the card number, and both stay 0 when nothing is recorded.
        const Pair& record = c.side == kPlayer ? (a ? d.PlayerReviveA : d.PlayerReviveC)
                                               : (a ? d.OppReviveA : d.OppReviveC);
        EXPECT_EQ(record[1], c.recorded ? 1 : 0);
        EXPECT_EQ(record[2], c.recorded ? card : 0);
    }
}

// Two Traps of the computer wait for the same monster. They are tried in zone order, and the
// second is reached only if the first did not bring the monster back.
TEST_F(LeaveFieldEffectsTest, ReturnTrapsBringTheMonsterBackOnceAndOnlyFromItsCemetery) {
    const int strong = Define(600, {.atk = 1800});
    const int back = Define(601, {.cls = kClassTrap, .effect = 318_fx});
    const int costly = Define(602, {.cls = kClassTrap, .effect = 426_fx});
    const int counter = Define(603, {.cls = kClassTrap, .effect = 138_fx});
    const int filler = Define(604, {.atk = 100});
    const struct {
        const char* what;
        bool playerNegates;
        int owned;
        int backInZone;   // the computer's zone the monster comes back to, 0 none
        bool secondUsed;  // the 426 trap, paid for with the hand
    } cases[] = {
        {"the first trap brings it back, the second waits", false, 1, 1, false},
        {"the first is negated, the second brings it back", true, 1, 1, true},
        {"the player's card went to the player's Cemetery: both try, nothing comes", false, 0, 0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The single hand card is the price of the 426, so the hand count below tells whether that
        // Trap was played.
        SetHand(kOpponent, {filler});
        PutMonster(kOpponent, 1, strong, {.owned = c.owned});
        PutMagicTrap(kOpponent, 1, back, {.faceDown = 1});
        PutMagicTrap(kOpponent, 2, costly, {.faceDown = 1});
        if (c.playerNegates) {
            // The player's 138 is spent on the first Trap, which leaves nothing to stop the 426
            // behind it.
            PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
            ui.QueueAnswer(vbYes);
        }
        DestroyMonster(kOpponent, 1, Destroyed::ByBattle);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, c.backInZone == 1 ? strong : 0);
        // Holds for all three cases: the first Trap leaves its zone whether it works, is negated
        // or finds no monster.
        EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
        EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, c.secondUsed ? 0 : costly);
        // In the borrowed-card case the hand is paid although nothing returns: the cost is taken
        // before the Cemetery turns out not to hold the monster.
        EXPECT_EQ(d.OppHandCount, c.secondUsed ? 0 : 1);
        EXPECT_EQ(CountInCemetery(kOpponent, strong), 0);
        // A destroyed card goes to its owner's Cemetery, not its controller's. That is why the
        // computer's Traps miss the borrowed monster.
        EXPECT_EQ(CountInCemetery(kPlayer, strong), c.owned == 0 ? 1 : 0);
    }
}

// The player's answer to the monster's return destroys the computer's 426 Trap: the monster still
// gets the bonus the Trap stood with, and none from the empty zone.
int gWindowsHeard = 0;
// The listener is a plain function pointer and cannot capture, so the count lives in a global.
// Comparing with exactly 2 makes it act once; windows opened later, even by this destruction, pass
// without effect.
void DestroyThe426AtThePlacement(int, int, int) {
    if (++gWindowsHeard == 2) DestroyMagicTrap(kOpponent, 2);
}

TEST_F(LeaveFieldEffectsTest, The426BonusIsTheTrapsAsItLastStood) {
    const int strong = Define(600, {.atk = 1800});
    const int costly = Define(602, {.cls = kClassTrap, .effect = 426_fx, .p1 = 500});
    Fresh();
    PutMonster(kOpponent, 1, strong);
    PutMagicTrap(kOpponent, 2, costly, {.faceDown = 1});
    // The counter is global and outlives a test, so it has to start from 0 before the listener is
    // set.
    gWindowsHeard = 0;
    SetResponseWindowListener(&DestroyThe426AtThePlacement);
    DestroyMonster(kOpponent, 1, Destroyed::ByBattle);
    // Taken out before the assertions, because a failing ASSERT returns at once and would leave
    // the listener set for later tests.
    SetResponseWindowListener(nullptr);
    // Without a second window the Trap would not have been destroyed midway, and the checks below
    // would prove nothing.
    ASSERT_GE(gWindowsHeard, 2);
    ASSERT_EQ(MonsterAt(kOpponent, 1).CardNumber, strong);
    // 1800 + 500 = 2300. A bonus read from the emptied zone would leave 1800.
    EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 2300);
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
    EXPECT_EQ(d.CurrentMTSlot, 0);
}

TEST_F(LeaveFieldEffectsTest, HandCardsSummonTheirMonsterAgain) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Fresh();
        const int named = Define(600, {.atk = 1000});
        // Param3 holds the number of the monster this card summons again.
        const int reviver = Define(601, {.cls = kClassMagic, .effect = 600_fx, .p3 = named});
        SetHand(side, {reviver, reviver});
        PutMonster(side, 2, named);
        // Both revivers have the same card number, so they need identities to be told apart; the
        // second one's is noted before anything moves.
        IdentifyCards();
        const int second = HandPile(side).Id(2);
        if (side == kPlayer) {
            ui.QueueAnswer(vbYes);  // the first reviver
            // The player answers twice for one reviver, once to use it and once for the position.
            // The computer's turn of the loop queues nothing.
            ui.QueueAnswer(vbYes);  // attack position
        }
        DestroyMonster(side, 2);
        EXPECT_EQ(CountMonsters(side), 1);
        // The second is not offered: the monster has left the Cemetery. The copy offered is the
        // one that went, and the second stays in the hand.
        EXPECT_EQ(Cards(HandPile(side)), std::vector<int>{reviver});
        // Piles count from 1. With the first reviver gone, the second has moved up from place 2 to
        // place 1 and kept its identity.
        EXPECT_EQ(HandPile(side).Id(1), second);
        // The monster has left the Cemetery again and only the used reviver lies there.
        EXPECT_EQ(Cards(CemeteryPile(side)), std::vector<int>{reviver});
    }
}

TEST_F(LeaveFieldEffectsTest, TheComputersLevelCallerTakesTheStrongestOfItsLevel) {
    const int gone = Define(600, {.atk = 100});
    // Param1 is the price in Life Points, 8000 - 500 = 7500, and Param2 the Level that is looked
    // for.
    const int caller = Define(601, {.cls = kClassTrap, .effect = 736_fx, .p1 = 500, .p2 = 4});
    const int weak = Define(602, {.atk = 1200, .def = 1500, .level = 4});
    const int strong = Define(603, {.atk = 1700, .def = 1000, .level = 4});
    const int twin = Define(604, {.atk = 1700, .def = 100, .level = 4});
    const int high = Define(605, {.atk = 2500, .level = 5});
    // Level 5 rules out the 2500 in spite of its higher ATK. The two cards of 1700 tie, and the
    // one nearer the front of the deck is expected, so a later equal must not replace the first.
    SetDeck(kOpponent, {weak, high, strong, twin});
    PutMonster(kOpponent, 1, gone);
    PutMagicTrap(kOpponent, 3, caller, {.faceDown = 1});
    DestroyMonster(kOpponent, 1);
    EXPECT_EQ(d.OppLP, 7500);
    // The summoned monster lands in zone 1, the one the destroyed monster has just left.
    EXPECT_EQ(SlotOf(kOpponent, strong), 1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
    EXPECT_EQ(d.OppDeckCount, 3);
    EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
    EXPECT_BOX("Your opponent chooses this card.", "Effect");
}

TEST_F(LeaveFieldEffectsTest, TheComputersOwnEffectsKeepToWhatIsThere) {
    // 1110 comes back only from its own Cemetery, after a piece is removed from play.
    const int piece = Define(610, {.atk = 100});
    const int returner = Define(600, {.effect = 1110_fx, .p1 = 611, .p2 = piece});
    // With owned 1 the monster lies in the computer's Cemetery and returns. With 0 it went to the
    // player's, so it cannot return, yet one piece is still removed.
    for (int owned : {1, 0}) {
        SCOPED_TRACE(owned);
        Fresh();
        SetCemetery(kOpponent, {piece, piece});
        PutMonster(kOpponent, 2, returner, {.owned = owned});
        DestroyMonster(kOpponent, 2, Destroyed::ByBattle);
        EXPECT_EQ(Cards(RemovedPile(kOpponent)), std::vector<int>{piece});
        // It left zone 2 but comes back in zone 1, the first free one.
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, owned ? returner : 0);
        EXPECT_EQ(CountInCemetery(kPlayer, returner), owned ? 0 : 1);
    }
    // 449 puts the player's Cemetery cards under the player's deck; a full deck takes none.
    const int filler = Define(612, {.atk = 100});
    const int mover = Define(601, {.effect = 449_fx, .p1 = 2});
    // With 3 cards there is room for both of Param1's two: 3 + 2 = 5 in the deck and 3 - 2 = 1
    // left in the Cemetery. At 40 nothing moves, and no card may vanish from the Cemetery on the
    // way.
    for (int deckSize : {3, 40}) {
        SCOPED_TRACE(deckSize);
        Fresh();
        SetDeck(kPlayer, std::vector<int>(deckSize, filler));
        SetCemetery(kPlayer, {piece, piece, piece});
        PutMonster(kOpponent, 2, mover);
        DestroyMonster(kOpponent, 2, Destroyed::ByBattle);
        EXPECT_EQ(d.PlayerDeckCount, deckSize == 40 ? 40 : 5);
        EXPECT_EQ(d.PlayerCemeteryCount, deckSize == 40 ? 3 : 1);
    }
    // 460 takes the player's first face-up monster, else its own first monster.
    const int breaker = Define(602, {.effect = 460_fx});
    // The counts are taken after the breaker itself has left. In the last row that leaves the
    // computer without a monster, and the player's face-down one is no target, so only a notice
    // appears.
    const struct {
        bool playerFaceUp, playerFaceDown, ownMonster;
        int playerLeft, ownLeft;
        const char* box;
    } cases[] = {
        {true, true, true, 1, 1, "Your Monster is destroyed!"},
        {false, true, true, 1, 0, "Your opponent's Monster is destroyed!"},
        {false, true, false, 1, 0, "There are no legal targets on the Field."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Fresh();
        if (c.playerFaceDown) PutMonster(kPlayer, 1, filler, {.faceDown = 1});
        if (c.playerFaceUp) PutMonster(kPlayer, 3, filler);
        if (c.ownMonster) PutMonster(kOpponent, 4, filler);
        // Placed in zone 2, ahead of the filler in zone 4; choosing its own first monster must
        // still pass over the breaker that is being destroyed.
        PutMonster(kOpponent, 2, breaker);
        DestroyMonster(kOpponent, 2, Destroyed::ByBattle);
        EXPECT_EQ(CountMonsters(kPlayer), c.playerLeft);
        EXPECT_EQ(CountMonsters(kOpponent), c.ownLeft);
        EXPECT_NE(Box(c.box), nullptr);
    }
}

TEST_F(LeaveFieldEffectsTest, ThePlayersDeckWalkRepeatsUntilACardIsChosen) {
    const std::string ask = "Would you like to activate this monster's ability? | Confirmation";
    const std::string offer = "Summon this card to the field? | Confirmation";
    // Param1 is the Main-Type wanted and Param2 the highest ATK allowed. So 1400 of type 3 fits,
    // 1600 is too strong and the third card has the wrong type.
    const int caller = Define(600, {.effect = 311_fx, .p1 = 3, .p2 = 1500});
    const int fits = Define(601, {.atk = 1400, .mainType = 3});
    const int strong = Define(602, {.atk = 1600, .mainType = 3});
    const int other = Define(603, {.atk = 100, .mainType = 2});
    const struct {
        const char* what;
        std::vector<int> deck, answers;
        std::vector<std::string> boxes;
        int summoned;
    } cases[] = {
        {"No to the only card walks the deck again",
         {other, fits, strong},
         {vbYes, vbNo, vbYes},
         {ask, offer, offer},
         fits},
        {"declined", {fits}, {vbNo}, {ask}, 0},
        {"none fits",
         {strong, other},
         {vbYes},
         {ask, "There are no legal monsters left in your deck. | Can't"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SetDeck(kPlayer, c.deck);
        PutMonster(kPlayer, 2, caller);
        for (int a : c.answers) ui.QueueAnswer(a);
        DestroyMonster(kPlayer, 2, Destroyed::ByBattle);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // The caller stood in zone 2, so a summoned card in zone 1 shows that the first free zone
        // is used. 0 means the zone stayed empty.
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, c.summoned);
        // Declining the ability, or finding nothing that fits, must leave the deck at its full
        // count.
        EXPECT_EQ(d.PlayerDeckCount, static_cast<int>(c.deck.size()) - (c.summoned ? 1 : 0));
    }
}

// The card a destroyed monster calls has left its pile before it arrives: a 1222 that calls
// copies of itself from the deck found itself there and came twice.
TEST_F(LeaveFieldEffectsTest, ACalledCardHasLeftItsPileWhenItsArrivalLooksThere) {
    const int caller = Define(600, {.effect = 311_fx, .p1 = 3, .p2 = 1500});
    // It meets the 311's conditions, Main-Type 3 and ATK up to 1500, and has an arrival effect of
    // its own that searches the same deck.
    const int copier = Define(601, {.effect = 1222_fx, .atk = 1400, .mainType = 3});
    SetDeck(kPlayer, {copier});
    PutMonster(kPlayer, 2, caller);
    // Notes the cards for ExpectNoCardLost at the end, so it has to come after the setup and
    // before the destruction.
    Note();
    // The answers are for the caller's ability, the summon and the copier's own effect. The last
    // search then finds an empty deck, which the fourth box reports.
    for (int a : {vbYes, vbYes, vbYes}) ui.QueueAnswer(a);
    DestroyMonster(kPlayer, 2, Destroyed::ByBattle);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               "Would you like to activate this monster's ability? | Confirmation",
                               "Summon this card to the field? | Confirmation",
                               "Would you like to activate this card's effect? | Confirmation",
                               "You have no legal cards in your deck. | Can't"}));
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, copier);
    EXPECT_EQ(CountMonsters(kPlayer), 1);
    EXPECT_EQ(d.PlayerDeckCount, 0);
    ExpectNoCardLost();
}

// A monster called out of a pile has left it before the other side's Set 109 answers its
// summon by sending the copies still in the hand or deck to the Cemetery: the card itself is no
// such copy, and the other copies go.
TEST_F(LeaveFieldEffectsTest, ACalledMonsterHasLeftItsPileWhenTheSummonIsAnswered) {
    // Built to satisfy all the callers below: Main-Type 3 and ATK up to 1500 for the 311 and the
    // 1145, which keep these two limits in opposite parameters, and Level 4 for the 913.
    const int fits = Define(601, {.atk = 1400, .mainType = 3, .level = 4});
    const int other = Define(603, {.atk = 100, .mainType = 2, .level = 2});
    const std::string playersCopy = "A copy of the card is removed from your deck! | Effect";
    // Each row takes the called monster from a deck or a hand and has the other side answer with
    // its 109. A row's box list would grow by a removal message if the called card were still
    // counted in its pile.
    const struct {
        const char* what;
        int side;  // whose destroyed monster calls
        testing::CardDef caller;
        std::vector<int> deck, hand;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        int cemetery;  // cards in the calling side's Cemetery after, the caller and copies
    } cases[] = {
        {"the player's 311 from the deck, one more copy there",
         1,
         {.effect = 311_fx, .p1 = 3, .p2 = 1500},
         {other, fits, fits},
         {},
         {vbYes, vbYes},
         {"Would you like to activate this monster's ability? | Confirmation",
          "Summon this card to the field? | Confirmation",
          "Your opponent activates a card! | Trap Activation", playersCopy},
         2},
        {"the player's 913 from the hand",
         1,
         {.effect = 913_fx, .p1 = 4},
         {other},
         {other, fits},
         {vbYes, vbYes},
         {"Special Summon this card? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation",
          "Your opponent activates a card! | Trap Activation"},
         1},
        {"the computer's 1145 from the deck",
         2,
         {.effect = 1145_fx, .p1 = 1500, .p2 = 3},
         {fits, other},
         {},
         {vbYes},
         {"Your opponent's card's effect is activated! | Triggered Effect",
          "Your opponent Special Summons this card! | Special Summon",
          "Would you like to activate this card? | Confirmation"},
         1},
        {"the computer's 913 from the hand",
         2,
         {.effect = 913_fx, .p1 = 4},
         {},
         {fits, other},
         {vbYes},
         {"Your opponent Special Summons this card! | Special Summon",
          "Would you like to activate this card? | Confirmation"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const int caller = Define(600, c.caller);
        SetDeck(c.side, c.deck);
        SetHand(c.side, c.hand);
        PutMonster(c.side, 2, caller);
        // 3 - side turns 1 into 2 and 2 into 1, so the Trap lies face down opposite the calling
        // side.
        PutNewMagicTrap(3 - c.side, 1, 610, 109_fx, {.p1 = 5000}, kClassTrap, 8, 1);
        // The answers serve different askers: for the player's callers they accept the summon, for
        // the computer's the one Yes plays the player's own 109.
        for (int a : c.answers) ui.QueueAnswer(a);
        Note();
        DestroyMonster(c.side, 2, Destroyed::ByBattle);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        ExpectNoCardLost();
        EXPECT_EQ(MonsterAt(c.side, 1).CardNumber, fits);
        // Two cards in the first row, the caller and the spare copy from the deck; one in the
        // others, where no second copy exists to be sent away.
        EXPECT_EQ(CemeteryPile(c.side).Count(), c.cemetery);
    }
}

// The effect cannot be refused: when all the targets have been declined, the round begins again
// with the computer's monsters.
TEST_F(LeaveFieldEffectsTest, ThePlayersDestroyerOffersTheComputersMonstersFirst) {
    const int breaker = Define(600, {.effect = 460_fx});
    const int filler = Define(601, {.atk = 100});
    PutMonster(kOpponent, 2, filler, {.faceDown = 1});
    PutMonster(kPlayer, 4, filler);
    PutMonster(kPlayer, 1, breaker);
    // Gives the turn to the computer, so that the check of ActingSide at the end can tell the
    // turn's side from the player, whose effect this is.
    d.TurnSide = kOpponent;
    for (int a : {vbNo, vbNo, vbNo, vbYes}) ui.QueueAnswer(a);
    DestroyMonster(kPlayer, 1, Destroyed::ByBattle);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "Your Monster's effect is activated! | Effect",
                  "Destroy this Monster of your opponent's? (Monster Slot 2) | Confirmation",
                  "Destroy this Monster of yours? (Monster Slot 4) | Confirmation",
                  "Destroy this Monster of your opponent's? (Monster Slot 2) | Confirmation",
                  "Destroy this Monster of yours? (Monster Slot 4) | Confirmation"}));
    // Zero because both are gone: the breaker that started this and the filler in zone 4 accepted
    // in the second round.
    EXPECT_EQ(CountMonsters(kPlayer), 0);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, filler);
    EXPECT_EQ(d.ActingSide, 2);
}

// The computer's face-down monster is offered as a card back; the player's own face-down
// monster is shown as the card it is.
TEST_F(LeaveFieldEffectsTest, ThePlayersDestroyerHidesOnlyTheComputersSetMonsters) {
    const int breaker = Define(600, {.effect = 460_fx});
    const int theirs = Define(601, {.atk = 100});
    const int mine = Define(602, {.atk = 200});
    PutMonster(kOpponent, 2, theirs, {.faceDown = 1});
    PutMonster(kPlayer, 4, mine, {.faceDown = 1});
    PutMonster(kPlayer, 1, breaker);
    std::vector<int> shown;
    // DisplayCard changes from box to box, so it has to be read while each box is up, not
    // afterwards.
    ui.SetBoxWatch(
        [this, &shown](const platform::MessageBoxRecord&) { shown.push_back(d.DisplayCard); });
    for (int a : {vbNo, vbYes}) ui.QueueAnswer(a);
    DestroyMonster(kPlayer, 1, Destroyed::ByBattle);
    // The watch holds a reference to the local vector, so it is removed before that goes out of
    // scope.
    ui.SetBoxWatch(nullptr);
    // The first entry belongs to the notice about the breaker's own effect; the two offers follow,
    // with -1 standing for the card back.
    EXPECT_EQ(shown, (std::vector<int>{breaker, -1, mine}));
    EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, theirs);
}

}  // namespace
}  // namespace vantor
