// The computer's Set Traps and its Magic cards that take the player's Life Points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"
#include "platform/random.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

// Checks the computer's burn cards and Set Traps, mostly by running oppActivateSetCards over
// tables of boards and comparing message boxes, Life Points and piles. Both sides stand at 8000
// unless a layout says otherwise, so an expected total is 8000 less the damage worked out from the
// card's parameters. A later test swaps the played Trap for a copy of itself during the response
// window, using a listener and a few globals, and also runs other groups of the computer's cards.
// The last tests cover negation, a target that answers, and a cost and burn that end the duel.
const std::string kPlays = "Your opponent plays this card! | Magic Card";
// The wording does not follow where a card is played from: the Set Traps use it, and so does 856
// from the hand.
const std::string kActivates = "Your opponent activates this card! | Card Activation";

int Trap(LateStepsTest& t, int number, int code, testing::Params p = {}) {
    return t.Define(number,
                    {.cls = kClassTrap, .effect = code, .p1 = p.p1, .p2 = p.p2, .p3 = p.p3});
}

// The player's Cemetery holds n plain cards.
void PlayerCemeteryOf(LateStepsTest& t, int n) {
    // One plain card is defined and its number repeated n times, so the pile has n cards but a
    // single card number.
    t.DefinePlain(740);
    t.SetCemetery(kPlayer, std::vector<int>(n, 740));
}

class SetAndBurnTest : public LateStepsTest {};

TEST_F(SetAndBurnTest, BurnCardsFromTheHand) {
    const std::vector<Case> cases = {
        {"two fixed burns side by side both play, one per try",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 2_fx, {.p1 = 300});
             // The second copy moves up a place when the first is played and must still be found:
             // 8000 - 300 - 300 = 7400.
             t.SetHand(kOpponent, {c, c});
         },
         {kPlays, kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7400);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{700, 700}));
         }},
        {"a face-up 162 in a Magic/Trap zone stops every hand card",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 2_fx, {.p1 = 300})});
             // The 162 lies on the player's side and still holds back the computer's card, which
             // would otherwise burn for 300 as in the case before.
             t.PutNewMagicTrap(kPlayer, 3, 720, 162_fx);
         },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(t.d.OppHandCount, 1);
         }},
        {"794 burns and heals by the same amount",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 794_fx, {.p1 = 500})}); },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             // The heal goes past the 8000 the computer started with.
             EXPECT_EQ(t.d.OppLP, 8500);
         }},
        {"1022 waits while the player is at or below its bound",
         [](LateStepsTest& t) {
             // The bound is p2, and the player stands exactly on it, so equality already makes the
             // card wait.
             t.SetHand(kOpponent, {t.Magic(700, 1022_fx, {.p1 = 500, .p2 = 8000})});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"695 against a hand without monsters plays and deals nothing",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 695_fx, {.p1 = 100})});
             // A Magic card adds no Level, so the damage is 0, but 695 is still spent.
             t.SetHand(kPlayer, {t.Magic(701, 1_fx)});
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"695 takes the highest Level of the player's monsters",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 695_fx, {.p1 = 100})});
             // The highest Level counts and not the sum: 7 x 100 = 700, where 3 + 7 would have
             // given 1000.
             t.SetHand(kPlayer, {t.Beast(710, 1000, 0, 0, 3), t.Beast(711, 1000, 0, 0, 7)});
         },
         {kPlays},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.PlayerLP, 7300); }},
        {"205 with no dice says 0 damage",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 205_fx, {.p1 = 0})}); },
         {kPlays, "It does 0 damage to you! | Damage"},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"38 counts the player's hand",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 38_fx, {.p1 = 200})});
             // Three cards at 200 each make 600, whatever their class.
             t.SetHand(kPlayer, {t.Magic(701, 1_fx), t.Magic(702, 1_fx), t.Magic(703, 1_fx)});
         },
         {kPlays},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.PlayerLP, 7400); }},
        {"152 counts its copies in both Cemeteries and reports the damage after",
         [](LateStepsTest& t) {
             // The damage is p1 plus p2 for each copy: one in the player's Cemetery and two in the
             // computer's give 200 + 3 x 300 = 1100. The copy being played is not counted; with it
             // the sum would be 1400.
             t.SetHand(kOpponent, {t.Magic(700, 152_fx, {.p1 = 200, .p2 = 300})});
             t.SetCemetery(kPlayer, {700});
             t.SetCemetery(kOpponent, {700, 700});
         },
         {"Your opponent plays this card! | Card Play", "It does 1100 damage to you! | Magic Card"},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.PlayerLP, 6900); }},
        {"37 hurts both sides, the player first",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 37_fx, {.p1 = 1000, .p2 = 500})});
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000 - 1000);
             EXPECT_EQ(t.d.OppLP, 8000 - 500);
         }},
        {"1045 discards the last own copy of a named card, then burns",
         [](LateStepsTest& t) {
             const int named = t.Magic(702, 1_fx);
             // p1 and p2 name the cards that may be discarded, and p3 is the damage. The named 702
             // lies at both ends of the hand, so the order left behind tells which copy went.
             t.SetHand(kOpponent, {named, t.Magic(700, 1045_fx, {.p1 = 702, .p2 = 703, .p3 = 900}),
                                   t.Magic(701, 1_fx), named});
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7100);
             // With the last 702 gone the hand reads 702, 701; discarding the first would have
             // left 701, 702.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{702, 701}));
             // 702 lies in front of 700, so the discard reaches the Cemetery before the played
             // card does.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{702, 700}));
         }},
        {"1052 with two rounds and one piece in the deck sends one and burns once",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 1052_fx, {.p1 = 2, .p2 = 400})});
             t.DefinePlain(730);
             // Card 7 is the one piece to be found. The second round finds none and adds no
             // damage, so the total is 7600 and not 7200.
             t.SetDeck(kOpponent, {730, 7});
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent chooses this card. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7600);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{730});
         }},
        {"727 takes the lower of two equal targets and stops the computer's attacks",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 727_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 2500, 0));
             t.Monster(kPlayer, 4, t.Beast(711, 2500, 0));
             t.Monster(kOpponent, 1, t.Beast(712, 1000, 0));
         },
         {"Your opponent plays this card! | Card Activation"},
         [](LateStepsTest& t) {
             // The damage is 1250, half of the target's 2500 ATK.
             EXPECT_EQ(t.d.PlayerLP, 6750);
             // Marking the monster as having attacked is how the card takes away its attack this
             // turn.
             EXPECT_EQ(MonsterAt(kOpponent, 1).AttackedThisTurn, 1);
         }},
        {"727 without a monster of 2000 stays",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 727_fx)});
             // One point under the 2000 the card asks for, which pins the lower edge of the
             // condition.
             t.Monster(kPlayer, 2, t.Beast(710, 1999, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"856 burns by its own ready monster and stops it attacking",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent,
                       {t.Define(700, {.cls = kClassMagic, .effect = 856_fx, .p1 = 712})});
             // p1 names the computer's own monster 712, whose 1200 ATK becomes the damage.
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             t.Monster(kOpponent, 1, t.Beast(712, 1200, 0));
             t.Monster(kOpponent, 3, 712);
         },
         {kActivates},
         [](LateStepsTest& t) {
             // Two copies of 712 are on the field but the burn counts one: 8000 - 1200 = 6800. The
             // lost attack, however, falls on both copies.
             EXPECT_EQ(t.d.PlayerLP, 6800);
             EXPECT_EQ(MonsterAt(kOpponent, 1).AttackedThisTurn, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 3).AttackedThisTurn, 1);
         }},
    };
    RunArmCases(cases, oppActivateSetCards);
}

TEST_F(SetAndBurnTest, CardsThatDestroyOrMill) {
    const std::vector<Case> cases = {
        {"644 destroys the player's face-up Magic cards and field card, not a Set one",
         [](LateStepsTest& t) {
             // p1 is the class to destroy and p2 the damage for each card destroyed.
             t.SetHand(kOpponent, {t.Magic(700, 644_fx, {.p1 = kClassMagic, .p2 = 300})});
             t.PutNewMagicTrap(kPlayer, 1, 720, 1_fx, {}, kClassMagic, 4);
             t.PutNewMagicTrap(kPlayer, 2, 721, 1_fx, {}, kClassMagic, 4, 1);
             // A face-up Trap, there to show that the class in p1 is respected.
             t.PutNewMagicTrap(kPlayer, 3, 722, 1_fx, {}, kClassTrap, 8);
             t.d.FieldCard.CardNo = t.Magic(723, 1_fx);
             // Owner 1 makes the field card the player's; 0 would make it the computer's.
             t.d.FieldCard.Owner = 1;
         },
         {"Your opponent plays this card! | Card Activation"},
         [](LateStepsTest& t) {
             // Two cards fall, 720 and the field card, so the damage is 2 x 300 = 600.
             EXPECT_EQ(t.d.PlayerLP, 7400);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 721);
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 722);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             // The pending effect has to be disarmed once the card is finished.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"644 with only a field card of the player stays",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 644_fx, {.p1 = kClassMagic, .p2 = 300})});
             // Neither this Set card nor the field card gives the computer a reason to play 644,
             // though the field card would be destroyed along with a face-up Magic card.
             t.PutNewMagicTrap(kPlayer, 2, 721, 1_fx, {}, kClassMagic, 4, 1);
             t.d.FieldCard.CardNo = t.Magic(723, 1_fx);
             t.d.FieldCard.Owner = 1;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"686 mills its top card and burns by its class",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 686_fx, {.p1 = 100, .p2 = 200, .p3 = 300})});
             // The first card of the list is the top of the deck. It is a Trap, which takes p3, so
             // the damage is 300.
             t.SetDeck(kOpponent, {Trap(t, 730, 1_fx), t.Beast(731, 1000, 0)});
         },
         {"Your opponent plays this card! | Effect",
          "This card is put into your opponent's Cemetery. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{731});
         }},
        {"a Set 861 Trap burns by the player's Cemetery and is destroyed",
         [](LateStepsTest& t) {
             t.PutMagicTrap(kOpponent, 2, Trap(t, 720, 861_fx, {.p1 = 100}), {.faceDown = 1});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             // Fifteen cards at 100 each make 1500 and leave the player 6500.
             PlayerCemeteryOf(t, 15);
         },
         {kActivates},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 6500);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{720});
         }},
        {"a Set 861 Trap placed this turn waits",
         [](LateStepsTest& t) {
             // The board matches the case before except for turnsInPlay 0, so the wait comes from
             // the turn it was Set.
             t.PutMagicTrap(kOpponent, 2, Trap(t, 720, 861_fx, {.p1 = 100}),
                            {.faceDown = 1, .turnsInPlay = 0});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             PlayerCemeteryOf(t, 15);
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 720); }},
        {"a Set 861 Trap waits while the player has no monster",
         [](LateStepsTest& t) {
             // Here the Trap has waited long enough and the Cemetery is full; the missing monster
             // alone holds it back.
             t.PutMagicTrap(kOpponent, 2, Trap(t, 720, 861_fx, {.p1 = 100}), {.faceDown = 1});
             PlayerCemeteryOf(t, 15);
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 720); }},
        {"a Set 1134 Trap with the computer's hand at its count rolls three dice",
         [](LateStepsTest& t) {
             // p1 is the hand count, met by an empty hand, p2 the number of dice and p3 the damage
             // for each point rolled.
             t.PutMagicTrap(kOpponent, 4, Trap(t, 720, 1134_fx, {.p1 = 0, .p2 = 3, .p3 = 100}),
                            {.faceDown = 1});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             t.NextRolls({4});
         },
         {kActivates, "The roll is a 4! | Die Roll", "The roll is a 4! | Die Roll",
          "The roll is a 4! | Die Roll"},
         [](LateStepsTest& t) {
             // Three rolls of 4 make 12 points, and 12 x 100 = 1200.
             EXPECT_EQ(t.d.PlayerLP, 6800);
             EXPECT_EQ(MagicTrapAt(kOpponent, 4).CardNumber, 0);
         }},
        {"a face-up 640 burns without a player monster",
         [](LateStepsTest& t) {
             // No faceDown is given, so the Trap lies face-up, and it burns for p2 on a board
             // where a Set 861 would wait for a player monster.
             t.PutMagicTrap(kOpponent, 1, Trap(t, 720, 640_fx, {.p1 = 1, .p2 = 600}));
             t.DefinePlain(740);
             t.SetCemetery(kOpponent, {740});
         },
         {kActivates},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7400);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
    };
    RunArmCases(cases, oppActivateSetCards);
}

// A Set Trap turned up where it lies is destroyed, or becomes a monster, after its window only
// while it lies there: a copy of it Set into its zone in the window is another card and stays.
SetAndBurnTest* gCopying = nullptr;
// The listener is a plain function pointer and cannot capture, so the fixture, the card to copy
// and the once-only flag reach it through globals.
int gCopyCard = 0;
bool gCopied = false;
void CopyIntoThePlayedZone(int, int, int) {
    // A play may open more than one window. Without this guard a later one would send the copy
    // away and Set yet another in its place.
    if (gCopied) return;
    gCopied = true;
    // The played card must leave first, since the copy goes into the very same zone.
    SendMagicTrapToCemetery(kOpponent, 2);
    gCopying->PutMagicTrap(kOpponent, 2, gCopyCard, {.faceDown = 1, .turnsInPlay = 0});
}

// Each row lays a Trap in zone 2 and names the function that plays it. The listener swaps the Trap
// for a fresh copy in the window, and the copy has to be there, still Set, when the play ends.
TEST_F(SetAndBurnTest, ACopySetIntoThePlayedTrapsZoneInItsWindowStays) {
    using T = SetAndBurnTest;
    const struct {
        const char* name;
        void (*lay)(T& t);  // the card played in zone 2, and what it asks for
        void (*play)();
    } cases[] = {
        {"861",
         [](T& t) {
             gCopyCard = Trap(t, 720, 861_fx, {.p1 = 100});
             t.PutMagicTrap(kOpponent, 2, gCopyCard, {.faceDown = 1});
             PlayerCemeteryOf(t, 15);
         },
         &oppActivateSetCards},
        {"647",
         [](T& t) {
             gCopyCard = Trap(t, 720, 647_fx);
             t.PutMagicTrap(kOpponent, 2, gCopyCard, {.faceDown = 1});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 6));
         },
         &oppDrawAndDeckCards},
        {"541",
         [](T& t) {
             gCopyCard = t.Define(795, {.cls = kClassTrap, .effect = 541_fx, .text1 = "wyrm"});
             t.PutMagicTrap(kOpponent, 2, gCopyCard, {.faceDown = 1});
             // The keyword "wyrm" is found inside a longer word and in other letter case, which
             // gives 541 something to work on.
             t.SetCemetery(kOpponent, {t.Define(797, {.name = "Ash Wyrmling", .subKind = 1})});
         },
         &oppMiscCards},
        // The Trap that turns into a monster: the copy is not summoned in its place.
        {"329",
         [](T& t) {
             gCopyCard = t.Define(796, {.cls = kClassTrap, .effect = 329_fx});
             t.PutMagicTrap(kOpponent, 2, gCopyCard, {.faceDown = 1});
         },
         &oppMiscCards},
        {"481",
         [](T& t) {
             gCopyCard = t.Define(796, {.cls = kClassTrap, .effect = 481_fx});
             t.PutMagicTrap(kOpponent, 2, gCopyCard, {.faceDown = 1});
         },
         &oppMiscCards},
        {"1549",
         [](T& t) {
             gCopyCard = 2078;
             // p1 names the field card 1844, which is laid below on the computer's side.
             t.PutNewMagicTrap(kOpponent, 2, 2078, 1549_fx, {.p1 = 1844, .p2 = 2});
             t.Define(1844, {.cls = kClassMagic, .effect = 1_fx});
             FieldCardSlot& f = t.d.FieldCard;
             f.CardNo = 1844;
             f.Owner = 0;
             f.Param1 = 10;
         },
         &oppContinuousCards},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one test body, so the board must be cleared by hand before each.
        Fresh();
        // The player's monster is needed by 861, which waits without one.
        Monster(kPlayer, 1, Beast(710, 1000, 0));
        c.lay(*this);
        // The number cannot tell the card from its copy, so the identity is noted before the play
        // and compared after it.
        const int playedId = MagicTrapAt(kOpponent, 2).Id;
        gCopying = this;
        gCopied = false;
        SetResponseWindowListener(&CopyIntoThePlayedZone);
        c.play();
        // Taken off at once, so that no later window calls a function that holds a pointer to this
        // fixture.
        SetResponseWindowListener(nullptr);
        const MagicTrapSlot& z = MagicTrapAt(kOpponent, 2);
        // Shows that a window did open, so the checks below speak of the copy and not of a card
        // that was never played.
        EXPECT_TRUE(gCopied);
        EXPECT_EQ(z.CardNumber, gCopyCard);
        EXPECT_NE(z.Id, playedId);
        // A play that mistook the copy for its own card would have turned it up, destroyed it or
        // summoned it.
        EXPECT_EQ(z.FaceDown, 1);
    }
}

TEST_F(SetAndBurnTest, ANegatedPlayCostsTheCardAndDoesNothingElse) {
    SetHand(kOpponent, {Magic(700, 644_fx, {.p1 = kClassMagic, .p2 = 300})});
    PutNewMagicTrap(kPlayer, 1, 720, 1_fx, {}, kClassMagic, 4);
    NegateNextWindow();
    oppActivateSetCards();
    // The same layout without the negation would destroy 720 and burn for 300.
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 720);
    EXPECT_EQ(d.PlayerLP, 8000);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
    // A negated play must leave nothing armed either, or the effect could outlast its card.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The targeted monster answers 727 after the window, negated or not; its 872 asks the player.
TEST_F(SetAndBurnTest, TheTargetedMonsterAnswersEvenANegated727) {
    for (const bool negated : {false, true}) {
        SCOPED_TRACE(negated ? "negated" : "not negated");
        Fresh();
        SetHand(kOpponent, {Magic(700, 727_fx)});
        Monster(kPlayer, 2, Beast(710, 2500, 0, 0, 4, 872_fx));
        if (negated) NegateNextWindow();
        // In the negated round this No stands behind the Yes queued by NegateNextWindow, so the
        // Yes goes to the window and the No to the question of 872. Swapping the two calls would
        // swap the answers.
        ui.QueueAnswer(platform::vbNo);
        oppActivateSetCards();
        EXPECT_EQ(CountBoxes("Would you like to negate the effect just played?"), 1);
        // The No lets the 727 stand, so the round without a negation takes 1250, half of 2500.
        EXPECT_EQ(d.PlayerLP, negated ? 8000 : 6750);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
    }
}

TEST_F(SetAndBurnTest, HalfItsLifePointsIsPaidFirstAndCanEndTheDuel) {
    // The second card is a witness: it must stay unplayed once the first has ended the duel.
    SetHand(kOpponent, {Magic(700, 689_fx), Magic(701, 443_fx, {.p2 = 8000, .p3 = 100})});
    // An odd total shows the rounding: 2500 is paid, half of 5001 rounded down, and 2501 stays.
    d.OppLP = 5001;
    // Exactly the 2500 the computer pays, so the burn brings the player to 0.
    d.PlayerLP = 2500;
    platform::ui().RunCommand([&] { oppActivateSetCards(); });
    EXPECT_EQ(d.OppLP, 2501);
    EXPECT_EQ(d.PlayerLP, 0);
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(CountBoxes("Your opponent plays this card!"), 1);  // nothing after the end
}

}  // namespace
}  // namespace vantor
