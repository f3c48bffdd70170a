// The revive magic: which Cemetery is offered, and the monster raised through the Cemetery window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"
#include "effects/play/pick_windows.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Runs the revive magic from the question about the Cemetery to the monster on the field.
// ChooseReviveCemetery asks about the player's own pile first and then the opponent's, opens the
// Cemetery window, asks for the position and raises the monster, all within one call. The answers
// and the clicks in the window are therefore queued beforehand, in the order in which they will be
// used. The expected piles are listed from the bottom up, so a card that has just been used stands
// last.
const std::string kMine = "Would you like to raise from your Cemetery? | Confirmation";
const std::string kTheirs = "Would you like to raise from your opponent's Cemetery? | Confirmation";
const std::string kAttackQuestion =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

// Keeps the card set and the window script that the tests share.
class RevivalTest : public testing::SummoningTest {
public:
    static constexpr int kMonster = 701, kOther = 702, kMagic = 703, kLocked = 704, kRevive = 705,
                         kHandCard = 706, kNotNormal = 707, kCounter = 708;

    // Called again in each case. A test that needs another version of a card defines it after this
    // call, which would otherwise put the usual one back.
    void DefineCards() {
        Define(kMonster, {.atk = 1500});
        Define(kOther, {.atk = 1100});
        Define(kMagic, {.cls = kClassMagic});
        Define(kLocked, {.effect = 484_fx});  // may not be Special Summoned
        Define(kRevive, {.cls = kClassMagic, .effect = 6_fx});
        Define(kHandCard, {});
        Define(kNotNormal, {.effect = 383_fx});  // never Normal Summoned, so never revived
        Define(kCounter, {.cls = kClassTrap, .effect = 1060_fx, .subKind = 13});
    }

    // The Cemetery window picks the card at `position` (pressing ">>" to reach it).
    void PickInWindow(int position) {
        ui.OnModal("ShowDiscardForm", [this, position](platform::Form& f) {
            auto& form = static_cast<ShowDiscardForm&>(f);
            for (int i = 1; i < position; ++i) ui.Click(form.Command3D3);
            ui.Click(form.CloseButton);
        });
    }
};

// Both piles are judged before a question is asked: a pile with nothing to raise is passed over,
// and with two such piles a single box ends it.
TEST_F(RevivalTest, OnlyACemeteryWithARevivableMonsterIsOffered) {
    const struct {
        const char* name;
        std::vector<int> mine, theirs;
        std::vector<std::string> boxes;
    } cases[] = {
        {"only the opponent's: the first question is skipped", {kMagic}, {kMonster}, {kTheirs}},
        {"Magic cards and locked monsters do not count",
         {kMagic, kLocked},
         {kLocked},
         {"There are no monsters in either cemetery. | Can't"}},
        {"monsters that cannot be Normal Summoned do not count",
         {kNotNormal},
         {kNotNormal, kMagic},
         {"There are no monsters in either cemetery. | Can't"}},
        {"declining the own Cemetery offers the other", {kMonster}, {kOther}, {kMine, kTheirs}},
        {"declining the own Cemetery with nothing on the other side ends it",
         {kMonster},
         {kMagic},
         {kMine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        Fresh({kRevive});
        SetCemetery(kPlayer, c.mine);
        SetCemetery(kOpponent, c.theirs);
        Note();
        // Queues one no for each question the case expects. Boxes that only inform take no answer,
        // and a spare one would be left in the queue.
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            if (c.boxes[i].find("Confirmation") != std::string::npos) No();
        ChooseReviveCemetery();
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(CountMonsters(kPlayer), 0);
        // Declining must leave the picker in its plain mode, or the next use of the Cemetery
        // window would start in the wrong one.
        EXPECT_EQ(d.PickerMode, kPickerPlain);
        ExpectInvariantsHold();
    }
}

// A monster that a Special Summon allows but that is never Normal Summoned (383, 865, 866, 880)
// is not counted, as the revive window will not raise it: alone in both Cemeteries it offers no
// raise; beside a monster the window does raise, choosing it does nothing and the other is
// raised.
TEST_F(RevivalTest, MonstersTheWindowWillNotRaiseAreNotCounted) {
    for (const int code : {383_fx, 865_fx, 866_fx, 880_fx}) {
        SCOPED_TRACE(code);
        DefineCards();
        Define(kNotNormal, {.effect = code});
        // Makes sure that the Special Summon rule alone would let the card through, so the refusal
        // below must come from the Normal Summon rule.
        ASSERT_TRUE(CanSpecialSummon(kPlayer, kNotNormal));
        Fresh({kRevive});
        SetCemetery(kPlayer, {kNotNormal});
        SetCemetery(kOpponent, {kNotNormal});
        Note();
        ChooseReviveCemetery();
        EXPECT_EQ(TakeBoxes(),
                  (std::vector<std::string>{"There are no monsters in either cemetery. | Can't"}));

        Fresh({kRevive});
        // Source 1 says that the card is played from the hand; HoldPlayedCard then marks which
        // hand card that is.
        d.PlaySource = 1;
        HoldPlayedCard(1);
        SetCemetery(kPlayer, {kNotNormal, kMonster});
        Note();
        Yes();
        ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
            auto& form = static_cast<ShowDiscardForm&>(f);
            // Choosing the card that cannot be raised leaves the window open, which is why the
            // script can step on and choose again.
            ui.Click(form.CloseButton);  // "Choose" on the first card
            ui.Click(form.Command3D3);
            ui.Click(form.CloseButton);
        });
        Yes();  // attack position
        ChooseReviveCemetery();
        // Just the two questions: the refused choice brings up no message of its own.
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{kMine, kAttackQuestion}));
        EXPECT_GT(SlotOf(kPlayer, kMonster), 0);
        // The raised monster is gone, the other one has kept its place, and the used revive card
        // lies on top.
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kNotNormal, kRevive}));
        ExpectInvariantsHold();
    }
}

// Three routes through the same revival. They differ in whose pile the monster leaves and in where
// the revive card has to be taken from afterwards.
TEST_F(RevivalTest, TheRaisedMonsterLeavesItsCemeteryAndThePlayedCardIsUsedUp) {
    const struct {
        const char* name;
        int cemeterySide;
        bool fromZone;  // the revive card was activated from Magic/Trap zone 3
    } cases[] = {
        {"own Cemetery, card played from the hand", 1, false},
        {"opponent's Cemetery, card played from the hand", 2, false},
        {"own Cemetery, card activated from its zone", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        Fresh(c.fromZone ? std::vector<int>{kHandCard} : std::vector<int>{kHandCard, kRevive});
        // From the hand, the revive card is the second of two cards. From a zone, the hand holds
        // just the other card, which must not be touched.
        d.CurrentIndex = c.fromZone ? 1 : 2;
        d.PlaySource = c.fromZone ? 0 : 1;
        if (!c.fromZone) HoldPlayedCard(2);
        if (c.fromZone) {
            PutMagicTrap(kPlayer, 3, kRevive);
            // With source 0, this is what tells the revival which zone to clear.
            d.CurrentMTSlot = 3;
        }
        // The wanted monster is second in either pile, so one window script fits all three cases.
        SetCemetery(kPlayer, c.cemeterySide == kPlayer ? std::vector<int>{kMagic, kMonster, kOther}
                                                       : std::vector<int>{kMagic});
        SetCemetery(kOpponent, c.cemeterySide == kOpponent ? std::vector<int>{kOther, kMonster}
                                                           : std::vector<int>{});
        Note();
        Yes();  // the own Cemetery, or the opponent's when it is the only one offered
        PickInWindow(2);
        Yes();  // attack position
        ChooseReviveCemetery();
        const auto boxes = TakeBoxes();
        EXPECT_EQ(boxes, (std::vector<std::string>{c.cemeterySide == kPlayer ? kMine : kTheirs,
                                                   kAttackQuestion}));
        const int zone = SlotOf(kPlayer, kMonster);
        // Needed before the zone is read below, as 0 means that the monster is not on the field.
        ASSERT_GT(zone, 0);
        // A monster from the opponent's pile stands on the player's side but still counts as the
        // opponent's.
        EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, zone)), c.cemeterySide == kPlayer ? 1 : 0);
        EXPECT_EQ(MonsterAt(kPlayer, zone).SummonKind, 3);
        EXPECT_EQ(MonsterAt(kPlayer, zone).Position, 0);
        // A revival is a Special Summon, so the normal summon of the turn is still free.
        EXPECT_EQ(d.PlayerNormalSummoned, 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{kHandCard}));
        EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
        if (c.cemeterySide == kPlayer) {
            // The gap left by the monster closes, and the revive card is added last.
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kMagic, kOther, kRevive}));
        } else {
            // The revive card goes to the player's Cemetery even when the monster came from the
            // other one.
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kMagic, kRevive}));
            EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{kOther}));
        }
        // Played from the hand, the index falls from 2 to 1 as the hand shrinks; played from a
        // zone, it stays at 1.
        EXPECT_EQ(d.CurrentIndex, 1);
        EXPECT_EQ(d.PickerMode, kPickerPlain);
        ExpectInvariantsHold();
    }
}

// The computer's counter trap negates the revival: the card goes back on top of its Cemetery
// and its old entry is taken out, so it lies there once.
TEST_F(RevivalTest, ANegatedRevivalLeavesTheCardOnceOnTopOfItsCemetery) {
    DefineCards();
    Fresh({kHandCard});
    d.PlaySource = 0;
    PutMagicTrap(kPlayer, 3, kRevive);
    d.CurrentMTSlot = 3;
    // The trap is the computer's, so its use needs no answer in the queue.
    PutMagicTrap(kOpponent, 1, kCounter, {.faceDown = 1});
    SetCemetery(kPlayer, {kMonster, kOther});
    Note();
    Yes();
    PickInWindow(1);
    Yes();
    ChooseReviveCemetery();
    const auto boxes = TakeBoxes();
    // Guards the two entries read below. Boxes after them, shown while the summon is being
    // answered, are left open.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], kMine);
    EXPECT_EQ(boxes[1], kAttackQuestion);
    EXPECT_EQ(CountMonsters(kPlayer), 0);
    // The monster was at the bottom and is now above the other card. Had the old entry stayed, it
    // would be listed twice.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kOther, kMonster, kRevive}));
    // The spent trap goes to its own side's Cemetery.
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{kCounter});
    ExpectInvariantsHold();
}

// The raised monster has left its Cemetery before its summon is answered: 925, which puts
// Cemetery cards into the hand, takes only what else lies there.
TEST_F(RevivalTest, TheSummonsAnswersNoLongerFindTheRaisedMonsterInItsCemetery) {
    constexpr int kTaker = 709;
    const std::string activated = "Your card's effect is activated! | Effect";
    const std::string taken = "This card is put into your hand. | Effect";
    const struct {
        const char* name;
        std::vector<int> cemetery;
        int pick;
        std::vector<std::string> boxes;
        std::vector<int> hand, cemeteryAfter;
    } cases[] = {
        {"the raised monster alone in the Cemetery: nothing to take",
         {kTaker},
         1,
         {kMine, kAttackQuestion},
         {kHandCard},
         {kRevive}},
        {"another card beside it is the one taken",
         {kTaker, kOther},
         1,
         {kMine, kAttackQuestion, activated, taken},
         {kHandCard, kOther},
         {kRevive}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        // Not part of the shared set, so it is defined here beside it.
        Define(kTaker, {.effect = 925_fx, .atk = 1400, .p1 = 2});
        Fresh({kHandCard, kRevive});
        d.CurrentIndex = 2;
        d.PlaySource = 1;
        HoldPlayedCard(2);
        SetCemetery(kPlayer, c.cemetery);
        Note();
        Yes();
        PickInWindow(c.pick);
        Yes();
        ChooseReviveCemetery();
        // The boxes tell the two cases apart: with nothing to take, the effect does not even
        // announce itself.
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(SlotOf(kPlayer, kTaker), 1);
        EXPECT_EQ(Cards(HandPile(kPlayer)), c.hand);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), c.cemeteryAfter);
        ExpectInvariantsHold();
    }
}

// A pick that names no monster, or a field with no room, raises nothing and uses nothing up.
TEST_F(RevivalTest, NothingIsRaisedWithoutAMonsterOrAZone) {
    const struct {
        const char* name;
        // Counts from 1. In the pile of this test, 1 is the Magic card, 2 the monster, and 3 lies
        // past the end.
        int index;
        bool fullField;
    } cases[] = {
        {"a Magic card at the index", 1, false},
        {"an index past the pile", 3, false},
        {"no free Monster zone", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefineCards();
        Fresh({kRevive});
        d.PlaySource = 1;
        HoldPlayedCard(1);
        // The index in this case names a proper monster, so the full field is the one thing that
        // can stop it.
        if (c.fullField)
            for (int z = 1; z <= 5; ++z) PutMonster(kPlayer, z, kOther);
        SetCemetery(kPlayer, {kMagic, kMonster});
        Note();
        // Called directly, past the questions and the window, so that indexes the window would not
        // pass on can be tried.
        ReviveChosenCard(1, c.index, 0);
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{}));
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kMagic, kMonster}));
        // The revive card is used up only by a revival that takes place, so here it is still in
        // the hand.
        EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{kRevive}));
        ExpectInvariantsHold();
    }
}

}  // namespace
}  // namespace vantor
