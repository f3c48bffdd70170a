// The click routines of the board's zones: what a click means, the response window for a
// targeted effect, the refusals that keep the code armed, and the exits.
#include "duel/field/click_frame.h"

#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "effects/play/play_effects.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// An answer chain in window gZoneCopyAt destroys the player's card in Magic/Trap zone 2 and
// brings a copy of it into that zone.
testing::BoardTest* gZoneCopier = nullptr;
int gZoneCopyId = 0;
int gZoneCopyAt = 1;
int gWindowsSeen = 0;
void CopyThePlayedZoneCard(int, int, int) {
    if (gZoneCopier == nullptr || gZoneCopyId != 0 || ++gWindowsSeen != gZoneCopyAt) return;
    const int card = MagicTrapAt(kPlayer, 2).CardNumber;
    if (card <= 0) return;
    ClearMagicTrapSlot(kPlayer, 2);
    SendToCemetery(kPlayer, card);
    gZoneCopier->PutMagicTrap(kPlayer, 2, card);
    IdentifyCards();
    gZoneCopyId = MagicTrapAt(kPlayer, 2).Id;
}

class ClickFrameTest : public testing::FieldTest {
public:
    // The Magic card 950 played from the hand (942 beside it), its effect `code` armed for a
    // click on a monster.
    void PlayingMagicCard(int code) {
        Define(950, "Played", kClassMagic, 4);
        DefinePlain(942);
        SetHand(kPlayer, {942, 950});
        d.CurrentIndex = 2;
        d.PlaySource = 1;
        HoldPlayedCard(2);
        d.ResponseEvent = kClassMagic;
        d.PendingEffect.ArmedCode = code;
    }
};

// An Instant Magic card played after the declaration: the attack first, then the effect on the
// same zone.
TEST_F(ClickFrameTest, OneClickRunsTheDeclaredAttackThenThePendingEffect) {
    Fresh(Phase::Battle);
    PutNewMonster(kPlayer, 1, 900, 0);
    // A defender that holds, so both monsters stay for the pending effect.
    MonsterSlot& defender = PutNewMonster(kOpponent, 3, 901, 0);
    defender.Position = 1;
    defender.BaseDefense = defender.CurrentDefense = 1000;
    d.AttackDeclared = 1;
    NameAttacker(kPlayer, 1);
    // The player's monster in zone 2 asked for an opposing monster to lock.
    PutNewMonster(kPlayer, 2, 902, 185_fx);
    d.PendingEffect.ArmedCode = 33_fx;
    field_actions::HoldPendingSource(2);
    d.Play.InstantMagicPlaying = -1;
    g.effects.PickResult1 = 2;
    OppMonsterClick(3);
    EXPECT_EQ(TakeBoxes(),
              (Lines{"Your Card 900 attacks your opponent's Monster! | Attack",
                     "This is your opponent's Monster. | Reverse",
                     "The Defending monster defends!  Nothing happens! | Battle",
                     "Your opponent's Card 901 cannot attack while your monster is in play! | "
                     "Effect"}));
    const MonsterSlot& attacker = MonsterAt(kPlayer, 1);
    EXPECT_EQ(attacker.AttackedTarget[3], 1);
    EXPECT_EQ(attacker.AttackedThisTurn, 1);
    EXPECT_EQ(attacker.PositionChanged, 1);
    EXPECT_EQ(d.AttackDeclared, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 3).LockedBySlot, 2);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// A code without an arm at the place clicked (one that another place completes: 14 on the
// computer's monsters, 5 on the player's) stays armed.
TEST_F(ClickFrameTest, CodesWithoutAnArmAndTargetsTheCodeMayNotTake) {
    const struct {
        const char* name;
        int phase;
        bool own;  // a click on the player's monster (else the opponent's)
        bool god;  // the clicked monster may not be targeted
        int code;
        Lines boxes;
    } cases[] = {
        {"own monster the code may not target: its ignition step, code kept",
         3,
         true,
         true,
         14_fx,
         {}},
        {"own monster, code without an arm",
         3,
         true,
         false,
         14_fx,
         {"This effect not yet implemented. | Not Implemented"}},
        {"opponent's monster, code without an arm, Main Phase",
         5,
         false,
         false,
         5_fx,
         {"This effect not yet implemented. | Can't"}},
        {"opponent's monster, code without an arm, Battle Phase", 4, false, false, 5_fx, {}},
        {"opponent's monster the code may not target", 3, false, true, 33_fx, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.phase);
        MonsterSlot& m = PutNewMonster(c.own ? 1 : 2, 2, 900, 0);
        if (c.god) m.MainType = 7;
        d.PendingEffect.ArmedCode = c.code;
        d.ResponseEvent = kClassMagic;
        if (c.own) {
            OwnMonsterClick(2);
        } else {
            OppMonsterClick(2);
        }
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.code);
        EXPECT_EQ(MonsterAt(kOpponent, 2).LockedBySlot, 0);
    }
}

// The targeted monster's own answer is asked only for a card played from the hand; a negation
// loses the card and clears the code.
TEST_F(ClickFrameTest, ATargetingNegatedByTheTargetLosesThePlayedCard) {
    for (bool fromHand : {true, false}) {
        SCOPED_TRACE(fromHand);
        Fresh(Phase::Main1);
        Define(950, "Played", kClassMagic, 4);
        PutNewMonster(kOpponent, 1, 900, 386_fx);  // answers only being targeted by Magic
        if (fromHand) {
            SetHand(kPlayer, {942, 950});
            DefinePlain(942);
            d.CurrentIndex = 2;
            d.PlaySource = 1;
            HoldPlayedCard(2);
        } else {
            PutMagicTrap(kPlayer, 4, 950, {.faceDown = 1});
            d.PlaySource = 0;
            d.CurrentMTSlot = 4;
        }
        d.ResponseEvent = kClassMagic;
        PutNewMonster(kPlayer, 3, 902, 185_fx);
        d.PendingEffect.ArmedCode = 33_fx;
        field_actions::HoldPendingSource(3);
        g.effects.PickResult1 = 3;
        Note();
        OppMonsterClick(1);
        if (fromHand) {
            EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{942}));
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{950}));
            EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
            EXPECT_EQ(MonsterAt(kOpponent, 1).LockedBySlot, 0);
            EXPECT_EQ(TakeBoxes(), Lines{});
        } else {
            // No targeting answer on this road: the arm runs.
            EXPECT_EQ(MonsterAt(kOpponent, 1).LockedBySlot, 3);
            EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 950);
        }
        ExpectNoCardLost();
    }
}

// The targeting window opens between the click and the arm: an answer chain there may destroy
// the clicked monster and bring a copy of the same card into its zone. The arm was aimed at the
// monster that left, so the copy stands as it came and the played card's price is not paid.
TEST_F(ClickFrameTest, AMonsterReplacedInTheTargetingWindowIsNotTheTarget) {
    const struct {
        int code;
        std::vector<int> answers;
    } cases[] = {
        {14_fx, {}},       // changes it to Defense mode
        {33_fx, {}},       // locks it
        {45_fx, {vbYes}},  // destroys it for Life Points
        {93_fx, {}},       // takes control of it
        {417_fx, {}},      // destroys it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Fresh(Phase::Main1);
        PutNewMonster(kOpponent, 1, 900, 0);
        PlayingMagicCard(c.code);
        d.Summoning.SelectionRemaining = 500;
        g.effects.PickResult1 = 3;
        for (int a : c.answers) ui.QueueAnswer(a);
        IdentifyCards();
        const int lifePoints = LifePoints(kPlayer);
        testing::CopyInWindows(*this, kOpponent, 1);
        OppMonsterClick(1);
        testing::StopCopying();
        const MonsterSlot& copy = MonsterAt(kOpponent, 1);
        EXPECT_EQ(copy.CardNumber, 900);
        EXPECT_EQ(copy.Position, 0);
        EXPECT_EQ(copy.FaceDown, 0);
        EXPECT_EQ(copy.LockedBySlot, 0);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{900}));
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
        EXPECT_EQ(LifePoints(kPlayer), lifePoints);
    }
}

// 193 chooses the player's monster first and the opponent's with the second click, whose
// targeting window may destroy the first choice and bring a copy of it into its zone. The copy
// was not chosen: it stays, and the exchange waits for the player's monster to be chosen again.
TEST_F(ClickFrameTest, AnExchangesFirstChoiceReplacedInTheSecondWindowIsChosenAgain) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 1, 800, 0);
    PutNewMonster(kOpponent, 1, 900, 0);
    PlayingMagicCard(193_fx);
    d.Summoning.SelectionList[1] = d.Summoning.SelectionList[2] = 0;
    IdentifyCards();
    OwnMonsterClick(1);
    EXPECT_EQ(TakeBoxes(), Lines{"Now choose one of your opponent's monsters. | Choose"});
    testing::CopyInWindows(*this, kPlayer, 1);
    OppMonsterClick(1);
    testing::StopCopying();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 800);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 900);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{800}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 193_fx);
    EXPECT_EQ(TakeBoxes(), Lines{});
    // Chosen now, the copy goes over in exchange for the opponent's monster.
    OwnMonsterClick(1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{900}));
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The lost card leaves the hand at once, and what the hand's count feeds follows it: a 389
// monster, stronger while its side holds fewer hand cards, gains its bonus in the same click.
TEST_F(ClickFrameTest, ATargetingNegatedRecountsWhatTheHandFeeds) {
    Fresh(Phase::Main1);
    Define(950, "Played", kClassMagic, 4);
    DefinePlain(942);
    DefinePlain(943);
    DefinePlain(944);
    PutNewMonster(kOpponent, 1, 900, 386_fx);
    MonsterSlot& own = PutNewMonster(kPlayer, 2, 901, 389_fx, {.p1 = 800});
    SetHand(kPlayer, {942, 950});
    SetHand(kOpponent, {943, 944});
    d.CurrentIndex = 2;
    d.PlaySource = 1;
    HoldPlayedCard(2);
    d.ResponseEvent = kClassMagic;
    d.PendingEffect.ArmedCode = 33_fx;
    EXPECT_EQ(own.CurrentAttack, 1000);
    OppMonsterClick(1);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{942}));
    EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentAttack, 1800);
}

TEST_F(ClickFrameTest, AClickOnAnEmptyOwnZoneClearsThePendingEffectAndTheDeclaredAttack) {
    Fresh(Phase::Battle);
    d.PendingEffect.ArmedCode = 33_fx;
    d.AttackDeclared = 1;
    d.Play.InstantMagicPlaying = -1;
    OwnMonsterClick(2);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(d.AttackDeclared, 0);
    EXPECT_EQ(d.Play.InstantMagicPlaying, 0);
    EXPECT_EQ(TakeBoxes(), Lines{});
}

TEST_F(ClickFrameTest, MagicTrapClicks) {
    Fresh(Phase::Main1);
    PutNewMagicTrap(kOpponent, 1, 960, 0, {}, kClassTrap, 0, 1);
    OppMagicTrapClick(1);  // nothing armed: no window, nothing changes
    EXPECT_EQ(TakeBoxes(), Lines{});
    d.PendingEffect.ArmedCode = 777_fx;
    OppMagicTrapClick(1);  // no arm: nothing shown, the code stays
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(d.PendingEffect.ArmedCode, 777_fx);

    d.PendingEffect.ArmedCode = 0;
    PutNewMagicTrap(kPlayer, 2, 961, 0, {}, kClassTrap, 0, 1).TurnsInPlay = 0;
    OwnMagicTrapClick(2);  // a Trap Set this turn may not be activated: no question
    EXPECT_EQ(TakeBoxes(), Lines{});
    MagicTrapAt(kPlayer, 2).TurnsInPlay = 1;
    ui.QueueAnswer(vbNo);
    OwnMagicTrapClick(2);
    EXPECT_EQ(TakeBoxes(), (Lines{"Would you like to activate the placed card? | Confirmation"}));
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 1);
}

// The pending card that makes both players lose Life Points: a win on the first loss ends the
// click there.
TEST_F(ClickFrameTest, AClickThatDecidesTheDuelStopsThere) {
    Fresh(Phase::Battle);
    PutNewMonster(kPlayer, 2, 900, 0).CurrentAttack = 1000;
    d.OppLP = 500;
    d.PendingEffect.ArmedCode = 81_fx;
    ui.RunCommand([] { OwnMonsterClick(2); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(d.PlayerLP, 8000);
    EXPECT_EQ(CountBoxes("You have won the duel!"), 1);
}

TEST_F(ClickFrameTest, ThePendingCardForBothPlayersRefusesAFaceDownMonster) {
    Fresh(Phase::Battle);
    SetHand(kPlayer, {950});
    Define(950, "Played", kClassMagic, 4);
    d.PlaySource = 1;
    HoldPlayedCard(1);
    PutNewMonster(kPlayer, 2, 900, 0, {}, 1).TurnsInPlay = 1;
    PutNewMonster(kPlayer, 3, 901, 0);
    d.PendingEffect.ArmedCode = 81_fx;
    OwnMonsterClick(2);
    EXPECT_EQ(TakeBoxes(), (Lines{"That target is illegal. | Can't"}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 81_fx);
    OwnMonsterClick(3);
    EXPECT_EQ(d.PlayerLP, 7000);
    EXPECT_EQ(d.OppLP, 7000);
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{901, 950}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// A hand card leaving while the played card waits for its target click moves the shown position
// back to the first card: the played card is still the one that is used up.
TEST_F(ClickFrameTest, ThePlayedCardIsUsedUpAfterAnotherCardLeftTheHand) {
    Fresh(Phase::Battle);
    Define(950, "Played", kClassMagic, 4);
    SetHand(kPlayer, {960, 961, 950});
    d.CurrentIndex = 3;
    d.PlaySource = 1;
    HoldPlayedCard(3);
    PutNewMonster(kPlayer, 3, 901, 0);
    d.PendingEffect.ArmedCode = 81_fx;
    ASSERT_TRUE(MoveCard(961, {kPlayer, PileKind::Hand, 2}, {kPlayer, Landing::Cemetery}));
    ASSERT_EQ(d.CurrentIndex, 1);
    OwnMonsterClick(3);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{960}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{961, 901, 950}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// A card played from its Magic/Trap zone waits for its target; the targeting window destroys it
// and brings a copy into its zone. The completed effect disposes of the card that was played,
// which has gone already: the copy stays.
TEST_F(ClickFrameTest, ACopyInThePlayedCardsZoneIsNotDisposedOfAtTheCompletion) {
    Fresh(Phase::Main1);
    PutNewMonster(kOpponent, 1, 900, 0);
    Define(950, {.cls = kClassMagic, .effect = 45_fx, .p1 = 100, .name = "Played"});
    PutMagicTrap(kPlayer, 2, 950);
    IdentifyCards();
    const int playedId = MagicTrapAt(kPlayer, 2).Id;
    d.PlaySource = 0;
    d.CurrentMTSlot = 2;
    DoPlayEffect(kPlayer, 950, 0, 2);
    ASSERT_EQ(d.PendingEffect.ArmedCode, 45_fx);
    ui.QueueAnswer(vbYes);  // pay for the destruction
    gZoneCopier = this;
    gZoneCopyId = 0;
    gZoneCopyAt = 1;
    gWindowsSeen = 0;
    SetResponseWindowListener(&CopyThePlayedZoneCard);
    OppMonsterClick(1);
    SetResponseWindowListener(nullptr);
    gZoneCopier = nullptr;
    ASSERT_NE(gZoneCopyId, 0) << "no window opened";
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    const MagicTrapSlot& copy = MagicTrapAt(kPlayer, 2);
    EXPECT_EQ(copy.CardNumber, 950);
    EXPECT_EQ(copy.Id, gZoneCopyId);
    EXPECT_NE(copy.Id, playedId);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{950}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// 113 revives the monsters it names, then leaves the field: its own monster, held from the
// click. A copy of it that an answer to a revival brought into its zone is another monster.
TEST_F(ClickFrameTest, A113LeavesButACopyBroughtIntoItsZoneStays) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 1, 960, 113_fx, {.p1 = 801});
    DefinePlain(801, "Imp");
    SetCemetery(kPlayer, {801});
    IdentifyCards();
    const int sourceId = MonsterAt(kPlayer, 1).Id;
    ui.QueueAnswer(vbYes);  // activate
    ui.QueueAnswer(vbYes);  // the Imp from the Cemetery
    testing::CopyInWindows(*this, kPlayer, 1, 1);
    OwnMonsterClick(1);
    const testing::CopiesMade made = testing::StopCopying();
    ASSERT_NE(made.copyId, 0) << "no window opened";
    const MonsterSlot& copy = MonsterAt(kPlayer, 1);
    EXPECT_EQ(copy.CardNumber, 960);
    EXPECT_EQ(copy.Id, made.copyId);
    EXPECT_NE(copy.Id, sourceId);
    EXPECT_EQ(SlotOf(kPlayer, 801), 2);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{960}));
}

// The player's Set counter card answers in Magic/Trap zone 2, and the computer's window on it
// destroys it and brings a copy into its zone. The counter card is used up only while it stands:
// the copy stays.
TEST_F(ClickFrameTest, ACopyInACounterCardsZoneIsNotUsedUpWithIt) {
    Fresh(Phase::Main1);
    PutNewMagicTrap(kPlayer, 2, 951, 134_fx, {.p1 = 100}, kClassTrap, 8, 1);
    IdentifyCards();
    const int answerId = MagicTrapAt(kPlayer, 2).Id;
    ui.QueueAnswer(vbYes);  // the 134 answers
    gZoneCopier = this;
    gZoneCopyId = 0;
    gZoneCopyAt = 2;  // the computer's window on the answer
    gWindowsSeen = 0;
    SetResponseWindowListener(&CopyThePlayedZoneCard);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    SetResponseWindowListener(nullptr);
    gZoneCopier = nullptr;
    ASSERT_NE(gZoneCopyId, 0) << "no window on the answer";
    const MagicTrapSlot& copy = MagicTrapAt(kPlayer, 2);
    EXPECT_EQ(copy.CardNumber, 951);
    EXPECT_EQ(copy.Id, gZoneCopyId);
    EXPECT_NE(copy.Id, answerId);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{951}));
    EXPECT_EQ(d.EffectNegated, 1);
}

}  // namespace
}  // namespace vantor
