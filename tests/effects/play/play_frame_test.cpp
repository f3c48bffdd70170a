// The frame every Magic/Trap play runs in: the Instant Magic lock, the default arm, the rules
// text in the dialogue box, and what the tail does with a used card.
#include <gtest/gtest.h>

#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_effects.h"
#include "effects/texts/card_texts.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using play_effects::PlayCall;
using play_effects::ScopedPlayArm;

// A code with no play arm, so a card that carries it falls through to the default arm.
constexpr int kNotBuilt = 9999_fx;
// A code whose play arm the tests supply; a click on the computer's monster completes it.
constexpr int kFixtureCode = 14_fx;

// Cards 201 and 202 reach the default arm, while 203 and 204 run whatever arm a test installs for
// kFixtureCode. Card 204 differs by its sub-kind 4, which makes it Instant Magic.
class PlayFrameTest : public testing::BoardTest {
public:
    PlayFrameTest() {
        d.Phase = Phase::Main1;
        Define(201, {.cls = kClassMagic, .effect = kNotBuilt, .name = "Unfinished Spell"});
        Define(202, {.cls = kClassMagic, .effect = kNotBuilt, .name = "Second Spell"});
        Define(203, {.cls = kClassMagic, .effect = kFixtureCode, .p1 = 7, .name = "Fixture"});
        Define(204,
               {.cls = kClassMagic, .effect = kFixtureCode, .name = "Quick Fixture", .subKind = 4});
    }
    // The description goes into one shared text that the next lookup overwrites, so a copy is
    // returned.
    std::string TextOf(int card) {
        GetCardDescription(card);
        return g.effects.DescriptionText;
    }
    std::string Dialogue() { return Board().DialogueBox.Text; }
};

// The refusal ends the play: nothing stays armed, so Play Card plays the next Magic card at once.
TEST_F(PlayFrameTest, AnUnbuiltEffectKeepsTheCardShowsItsTextAndEndsThePlay) {
    SetHand(kPlayer, {201, 202});
    // Play Card takes the hand card at this position, counted from 1.
    d.CurrentIndex = 1;
    PlayCardClick();
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"This effect has not yet been implemented. | Can't"}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{201, 202}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(d.PlaySource, 0);
    EXPECT_EQ(Dialogue(), TextOf(201));

    // The refused card stayed in the hand, so the second card is still at position 2.
    d.CurrentIndex = 2;
    PlayCardClick();
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"This effect has not yet been implemented. | Can't"}));
    // The box now shows the second card's text, so this press started a play of its own and did
    // not merely end the first.
    EXPECT_EQ(Dialogue(), TextOf(202));
}

TEST_F(PlayFrameTest, OnlyAFaceUpOpposing769LocksInstantMagic) {
    struct Case {
        const char* name;
        int faceDown;
        std::vector<std::string> boxes;
        int armed;
    };
    // Both rows end in a refusal, and the box tells them apart: the face-up row stops at the lock,
    // while the face-down row gets past it and reaches the default arm.
    const Case cases[] = {
        {"face-up", 0, {"You can't play that card. | Can't"}, 0},
        {"face-down", 1, {"This effect has not yet been implemented. | Can't"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Define(205, {.cls = kClassMagic, .effect = kNotBuilt, .subKind = 4});
        PutNewMonster(kOpponent, 1, 150, 769_fx, {}, c.faceDown);
        SetHand(kPlayer, {205});
        DoPlayEffect(kPlayer, 205, 1, 0);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.armed);
        // The flag is raised only after the lock has let the card through: 0 means the play
        // stopped there, and -1 that it went on, even though the default arm then refused it.
        EXPECT_EQ(d.Play.InstantMagicPlaying, c.faceDown ? -1 : 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{205}));
    }
}

// Fixture arms: the card is used; negated; armed for a target.
void UseIt(PlayCall& call) {}
void NegatedUse(PlayCall& call) {
    Duel().EffectNegated = 1;  // as a Counter Trap leaves it: the card is used without effect
}
// Arms the call's own code, so the armed code a test reads back is kFixtureCode. The arm then
// returns with the card unused, and the tail must leave it where it is.
void ArmForTarget(PlayCall& call) {
    play_effects::ArmTarget(call, call.code, "Choose a target for the effect.", "Choose");
}

// Each row installs its arm, arranges the board, plays, and compares the boxes before its check
// runs. The rows cover the places a card can be played from: the hand, a Magic/Trap zone and the
// Cemetery list.
TEST_F(PlayFrameTest, TheTailTakesAUsedCardOutOfPlay) {
    struct Case {
        const char* name;
        play_effects::PlayHandler arm;
        std::function<void(PlayFrameTest&)> arrange;
        std::function<void(PlayFrameTest&)> play;
        std::vector<std::string> boxes;
        std::function<void(PlayFrameTest&)> check;
    };
    const Case cases[] = {
        {"the last hand card used",
         &UseIt,
         [](PlayFrameTest& t) {
             t.SetHand(kPlayer, {203});
             t.d.CurrentIndex = 1;
         },
         [](PlayFrameTest&) { DoPlayEffect(kPlayer, 203, 1, 0); },
         {},
         [](PlayFrameTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             // With the hand empty the index stays at 1 and does not drop to 0.
             EXPECT_EQ(t.d.CurrentIndex, 1);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{203}));
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"a negated Instant Magic card still boosts",
         &NegatedUse,
         [](PlayFrameTest& t) {
             t.PutNewMonster(kPlayer, 1, 150, 358_fx, {.p2 = 300});
             // The played card sits between two others, so taking the wrong position out of the
             // hand would show in the check.
             t.SetHand(kPlayer, {100, 204, 101});
         },
         [](PlayFrameTest&) { DoPlayEffect(kPlayer, 204, 2, 0); },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](PlayFrameTest& t) {
             // The 358 monster adds its Param2 of 300 although the arm set EffectNegated: the
             // boost answers the use of the card, not its effect.
             EXPECT_EQ(t.d.PlayerMonsters[1].TurnAttackBonus, 300);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{100, 101}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{204}));
         }},
        {"a zone-3 card is destroyed after its text is shown",
         &UseIt,
         [](PlayFrameTest& t) { t.PutMagicTrap(kPlayer, 3, 203, {.faceDown = 1}); },
         [](PlayFrameTest& t) {
             t.d.CurrentMTSlot = 3;
             DoPlayEffect(kPlayer, 203, 0, 3);
         },
         {},
         [](PlayFrameTest& t) {
             // The zone is empty by now, so the text must have been shown before the card was
             // destroyed.
             EXPECT_EQ(t.Dialogue(), t.TextOf(203));
             EXPECT_EQ(t.d.PlayerMagicTraps[3].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{203}));
         }},
        {"a Cemetery-list card stays in the Cemetery",
         &UseIt,
         [](PlayFrameTest& t) {
             t.SetCemetery(kPlayer, {203});
             // Tells the play that the card comes from the Cemetery list. Hand position and zone
             // are both 0 in the call, since it is in neither.
             t.d.FieldActions.PlayFromList = -1;
         },
         [](PlayFrameTest&) { DoPlayEffect(kPlayer, 203, 0, 0); },
         {},
         [](PlayFrameTest& t) {
             // Exactly one copy: the tail neither takes the card out nor adds it a second time.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{203}));
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             EXPECT_EQ(t.Dialogue(), t.TextOf(203));
         }},
        {"<< after an arming arm clears the code and keeps the card",
         &ArmForTarget,
         [](PlayFrameTest& t) {
             t.SetHand(kPlayer, {100, 203});
             t.d.CurrentIndex = 2;
         },
         [](PlayFrameTest& t) {
             PlayCardClick();
             // Checked between the two clicks, so that the 0 found afterwards means the code was
             // cleared and not that it was never armed.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, kFixtureCode);
             Board().LeftCardButton_Click();
         },
         {"Choose a target for the effect. | Choose"},
         [](PlayFrameTest& t) {
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{100, 203}));
         }},
        {"the computer's side does nothing",
         &UseIt,
         [](PlayFrameTest& t) { t.SetHand(kPlayer, {203}); },
         [](PlayFrameTest&) { DoPlayEffect(kOpponent, 203, 1, 0); },
         {},
         [](PlayFrameTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{203}));
             // Even the card's text is not shown, so the call returns before the frame does any of
             // its work.
             EXPECT_EQ(t.Dialogue(), "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d.Phase = Phase::Main1;
        DefinePlain(100);
        DefinePlain(101);
        // Holds the row's arm for kFixtureCode only until the end of this pass, so every row
        // starts with its own.
        ScopedPlayArm arm(kFixtureCode, c.arm);
        // Emptied by hand because the last row expects an empty box and would otherwise find the
        // text of an earlier one.
        Board().DialogueBox.Text = "";
        c.arrange(*this);
        c.play(*this);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        c.check(*this);
    }
}

TEST_F(PlayFrameTest, TheFirstHalfReadsTheSubKindAndTheSecondTheFourthParameter) {
    // Static so that the lambdas below can write to it without a capture.
    static PlayCall seen;
    static int eventAtArm = 0;  // the play's own event, cleared again when the play ends
    ScopedPlayArm low(kFixtureCode, [](PlayCall& c) {
        seen = c;
        eventAtArm = vantor::Duel().ResponseEvent;
    });
    ScopedPlayArm high(900_fx, [](PlayCall& c) { seen = c; });
    Define(206, {.cls = kClassMagic, .effect = 900_fx, .p4 = 9, .subKind = 6});
    Define(207, {.cls = kClassMagic, .effect = kFixtureCode, .p4 = 9, .subKind = 4});
    SetHand(kPlayer, {206, 207});
    // A value no card here has: if the 900 play wrote the sub-kind, it would become 6.
    d.Play.PlayedSubKind = -5;
    DoPlayEffect(kPlayer, 206, 1, 0);
    EXPECT_EQ(seen.param4, 9);
    EXPECT_EQ(d.Play.PlayedSubKind, -5);
    // Position 1 again, because the 206 was used and has left the hand.
    DoPlayEffect(kPlayer, 207, 1, 0);
    // Card 207 does have a fourth parameter of 9, but a code of the first half is given 0 and
    // finds the sub-kind, 4, in PlayedSubKind instead.
    EXPECT_EQ(seen.param4, 0);
    EXPECT_EQ(d.Play.PlayedSubKind, 4);
    EXPECT_EQ(eventAtArm, kClassMagic);
    EXPECT_EQ(d.ResponseEvent, 0);
}

}  // namespace
}  // namespace vantor
