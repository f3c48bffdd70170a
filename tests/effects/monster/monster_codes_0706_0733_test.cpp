// The monster effects of codes 706-733: discards for extra attacks, skipped phases and draws,
// ATK gained in battle and a sacrifice for copies, both sides where both have an arm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

// Returns the number Define gives back, so a case can define a Magic card and put it in a hand or
// a zone within one expression.
int Magic(T& t, int number) {
    return t.Define(number, {.cls = kClassMagic});
}

// The box text and its title are joined by " | ", the form used for the expected boxes in the
// tables below. For 713, Yes leads to the discard effect, No to the one paid in Life Points, and
// Cancel ends the activation at no cost.
const std::string kFirstOrSecond =
    "Activate this card's first effect? (If not, the second effect will be activated) | "
    "Confirmation";

// The hand picker, answered with its first card each time it opens; opened counts the showings.
testing::FormAnswer DiscardFirst(int& opened) {
    // The lambda keeps a reference to opened, so the counter must outlive the whole Run that uses
    // this answer. The cast below is unchecked and relies on the name given here matching a form
    // that really is a DiscardForm.
    return {"DiscardForm", [&opened](platform::Form& f) {
                ++opened;
                static_cast<DiscardForm&>(f).Command3D3_Click();
            }};
}

TEST_F(MonsterArmTest, DiscardForEachAttack) {
    // A row holds a name, the setup, the boxes expected in order and the checks on the board
    // afterwards; rows that ask something add their answers behind these. An empty box list stands
    // for an effect that runs, or stops, without a word.
    Run({
        {"706 asks about the Magic card only, marks the monster and leaves nothing armed",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(kOpponent, 2, 760, 0);
             // The plain card comes before the Magic card on purpose. With just one question
             // expected, the pass through the hand has to skip 780 without asking about it.
             t.SetHand(kPlayer, {t.Plain(780), Magic(t, 781)});
             t.Activates(kPlayer, 706_fx, 1, 1);
         },
         {"Discard this card? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781});
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{780});
             // Param2 goes from 0 to 1 once the discard is made, which is how the monster
             // remembers it. The refused case below checks that it stays 0.
             EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 1);
             // Nothing is left waiting for a click on a target; compare 713's first effect further
             // down, which leaves armed at 713.
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {platform::vbYes}},
        {"706 without a Magic card in the hand is refused as written",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(kOpponent, 2, 760, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 706_fx, 1, 1);
         },
         {"You can activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 0); },
         1},
        {"the computer's 706 discards its first Magic card and leaves nothing armed",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 706_fx, {.p1 = 1});
             // Two opposing monsters are enough for the computer to activate 706; the last case of
             // this test has one and nothing happens.
             t.Monster(kPlayer, 2, 760, 0);
             t.Monster(kPlayer, 3, 761, 0);
             // Two Magic cards behind a plain one show the choice: 780 is passed over, 781 is
             // taken as the first match, and 782 stays in the hand.
             t.SetHand(kOpponent, {t.Plain(780), Magic(t, 781), Magic(t, 782)});
             t.Activates(kOpponent, 706_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(MonsterAt(kOpponent, 1).Param2, 1);
             EXPECT_EQ(t.armed, 0);
         }},
        {"the computer's 706 against one monster does nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(kPlayer, 2, 760, 0);
             // A Magic card is ready to be discarded, so the cost can't be what holds the computer
             // back; the single opposing monster does. It stops before announcing anything, hence
             // the empty box list.
             t.SetHand(kOpponent, {Magic(t, 781)});
             t.Activates(kOpponent, 706_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).Param2, 0); }},
    });
}

TEST_F(MonsterArmTest, SkipsAndBattleGains) {
    Run({
        {"714's ignition pays and skips the computer's next Battle Phase, silently",
         [](T& t) {
             // For 714, p3 is the cost of the ignition: 8000 - 1500 leaves the 6500 checked below.
             t.Monster(kPlayer, 1, 700, 714_fx, {.p3 = 1500});
             t.Activates(kPlayer, 714_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 6500);
             EXPECT_EQ(t.d.OppBattleSkips, 1);
         },
         1},
        {"714's ignition without the Life Points is refused under its own title",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 714_fx, {.p3 = 1500});
             // One point below the cost of 1500, the highest total that can't pay it. The check
             // then wants both the Life Points and the skip counter untouched.
             t.d.PlayerLP = 1499;
             t.Activates(kPlayer, 714_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't'"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 1499);
             EXPECT_EQ(t.d.OppBattleSkips, 0);
         },
         1},
        {"714 in the Battle Phase skips the computer's next draw",
         [](T& t) {
             // The phase selects the other half of 714. In the Battle Phase it costs nothing, so
             // the Life Points stay at 8000, and it counts up a skipped draw instead of a skipped
             // Battle Phase.
             t.d.Phase = Phase::Battle;
             t.Monster(kPlayer, 1, 700, 714_fx, {.p3 = 1500});
             t.Activates(kPlayer, 714_fx, 1);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppSkipDraws, 1);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         },
         1},
        {"the computer's 714 skips the player's next draw",
         [](T& t) {
             // The computer's side mirrors the player's Battle Phase case: the skip is counted
             // against the player in PlayerSkipDraws.
             t.Monster(kOpponent, 1, 700, 714_fx, {.p3 = 1500});
             t.Activates(kOpponent, 714_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerSkipDraws, 1); }},
        {"723 raises the base ATK for good",
         [](T& t) {
             // The monster starts at 1200 and p1 adds 700, giving 1900. The check reads BaseAttack
             // and not TurnAttackBonus, where 716's bonus goes, because this gain is meant to
             // last.
             t.Monster(kPlayer, 1, 700, 723_fx, {.p1 = 700}, 1200);
             t.Activates(kPlayer, 723_fx, 1, 2);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1900); },
         1},
        {"the computer's 723 raises its base ATK",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 723_fx, {.p1 = 700}, 1200);
             t.Activates(kOpponent, 723_fx, 1, 2);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 1900); }},
    });
}

TEST_F(MonsterArmTest, SacrificeForCopies) {
    Run({
        {"732 with four monsters is refused, though the sacrifice would free a zone",
         [](T& t) {
             // For 732, p1 is the number of copies and p2 the card to place. Plain both defines
             // 781 and hands its number over.
             t.Monster(kPlayer, 1, 700, 732_fx, {.p1 = 2, .p2 = t.Plain(781)});
             // Fills slots 2 to 4 with cards 760, 761 and 762, so the source is the fourth
             // monster. The room for two copies is judged with the source still on the field, and
             // the refusal leaves it in slot 1.
             for (int slot = 2; slot <= 4; ++slot) t.Monster(kPlayer, slot, 758 + slot, 0);
             t.Activates(kPlayer, 732_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 700); },
         1},
        {"732 gives itself up for two copies",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 732_fx, {.p1 = 2, .p2 = t.Plain(781)});
             // This monster keeps slot 2 occupied, so the two copies can't land side by side.
             t.Monster(kPlayer, 2, 760, 0);
             t.Activates(kPlayer, 732_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700});
             EXPECT_EQ(CountMonsters(kPlayer), 3);
             // The first copy takes slot 1, which is free only because the source went to the
             // Cemetery before any copy was placed. The second passes over 760 in slot 2 and lands
             // in slot 3, so the count is 1 + 2 = 3.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 781);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 781);
         },
         1,
         {},
         {},
         {{781, 2}}},
        {"the computer's 732 says so, gives itself up and places the copies",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 732_fx, {.p1 = 2, .p2 = t.Plain(781)});
             // Unlike the player's 732, the computer's is announced with a box. With no other
             // monster around, the source leaves and two copies arrive, so the count ends at 2.
             t.Activates(kOpponent, 732_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T&) { EXPECT_EQ(CountMonsters(kOpponent), 2); },
         2,
         {},
         {},
         {{781, 2}}},
    });
}

// The source of 732 is held across the activation window, on both sides: a monster that comes
// into the source's zone while the window is open (another card, or another copy of the
// source's own card) is not the source. The arm neither takes its values nor sacrifices it.
TEST_F(MonsterArmTest, SacrificeForCopiesHoldsItsSource) {
    constexpr int kSource = 700, kCopy = 781, kOther = 782, kAnswer = 783, kCounter = 784;
    // Each side is paired with both kinds of newcomer. In the kSource rows the newcomer has the
    // source's own card number, so comparing numbers would take it for the source; only the Id
    // tells them apart.
    const struct {
        const char* name;
        int side;      // the side activating 732
        int newcomer;  // the card that comes into the source's zone
    } cases[] = {
        {"the player's 732, another monster comes in", kPlayer, kOther},
        {"the player's 732, a copy of it comes in", kPlayer, kSource},
        {"the computer's 732, another monster comes in", kOpponent, kOther},
        {"the computer's 732, a copy of it comes in", kOpponent, kSource},
    };
    for (const auto& c : cases) {
        // These rows don't go through Run, so the trace is what names the failing row in the
        // output.
        SCOPED_TRACE(c.name);
        // Every row needs its own board, or the monsters and traps of the row before would still
        // be in the zones.
        NewCaseBoard();
        Monster(c.side, 1, kSource, 732_fx, {.p1 = 2, .p2 = Plain(kCopy)});
        // The other monster carries the same effect and values as the source. If the arm wrongly
        // went on with it, it would have all it needs to sacrifice it and place two copies, and
        // the checks below would show that.
        Define(kOther, {.effect = 732_fx, .p1 = 2, .p2 = kCopy});
        // The other side's Set 1089 answers; against the player's 732 the player's Set 138
        // negates it, against the computer's the player refuses it: the effect goes on.
        PutMagicTrap(OtherSide(c.side), 1, Define(kAnswer, {.cls = kClassTrap, .effect = 1089_fx}),
                     {.faceDown = 1});
        // Both branches end with 732 not negated, so the arm really gets as far as looking for its
        // source again. Had the activation been stopped, the newcomer would survive for the wrong
        // reason.
        if (c.side == kPlayer) {
            PutMagicTrap(kPlayer, 2, Define(kCounter, {.cls = kClassTrap, .effect = 138_fx}),
                         {.faceDown = 1});
            Yes();
        } else {
            No();
        }
        // Read before the activation, because the newcomer overwrites this slot while the window
        // is open.
        const int heldId = MonsterAt(c.side, 1).Id;
        int newcomerId = 0;
        // At the window's first box the source gives way to the newcomer.
        ui.SetBoxWatch([&, done = false](const platform::MessageBoxRecord&) mutable {
            // More than one box can open during the activation. Without this flag each would put
            // in a new monster, and newcomerId would no longer belong to the one placed first.
            if (done) return;
            // Set before the placement, so a box shown from within PutMonster couldn't place a
            // second newcomer.
            done = true;
            newcomerId = PutMonster(c.side, 1, c.newcomer).Id;
        });
        // Passes the number of the card that was in the slot at the start. The fourth argument is
        // 1 for the player's ignition and 0 for the computer's, as in the table cases.
        MonsterEffect(c.side, 732_fx, 1, c.side == kPlayer ? 1 : 0, kSource);
        // The watch holds references to locals of this pass through the loop, so it has to be
        // removed before they go out of scope.
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& m = MonsterAt(c.side, 1);
        EXPECT_EQ(m.CardNumber, c.newcomer);
        // The card number alone proves nothing in the kSource rows. A different Id shows the
        // source is gone, and the match with newcomerId shows that the monster in the slot is the
        // very one put there, not a later arrival.
        EXPECT_NE(m.Id, heldId);
        EXPECT_EQ(m.Id, newcomerId);
        // One monster on the side and no kCopy in any slot: the newcomer was not given up, and no
        // copy was placed beside it.
        EXPECT_EQ(CountMonsters(c.side), 1);
        EXPECT_EQ(SlotOf(c.side, kCopy), 0);
    }
}

TEST_F(MonsterArmTest, DiscardAndPayForDestruction) {
    // Declared outside Run because the setup, the check and the form answer of the first case all
    // refer to it.
    int opened = 0;
    Run({
        {"713's first effect with one card and one to discard opens the picker once, then asks "
         "for the target",
         [&](T& t) {
             // Reset in the setup, so the count covers this case alone.
             opened = 0;
             // For 713, p3 is the number of cards to discard for the first effect and p4 the Life
             // Points paid for the second.
             t.Monster(kPlayer, 1, 700, 713_fx, {.p3 = 1, .p4 = 2000});
             t.Monster(kOpponent, 2, 760, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 713_fx, 1, 1);
         },
         {kFirstOrSecond, "Choose a target on your opponent's Field. | Effect"},
         [&](T& t) {
             EXPECT_EQ(opened, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             // The discard is already paid, but the destruction waits for the player to choose a
             // target: the effect stays armed under its code and 760 is still on the field.
             EXPECT_EQ(t.armed, 713);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 760);
         },
         1,
         {platform::vbYes},
         {DiscardFirst(opened)}},
        {"713 cancelled does nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 713_fx, {.p3 = 1, .p4 = 2000});
             t.Monster(kOpponent, 2, 760, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 713_fx, 1, 1);
         },
         {kFirstOrSecond},
         [](T& t) {
             // Cancel must come before either cost: the card is still in the hand and the Life
             // Points are whole.
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {platform::vbCancel}},
        {"713's second effect pays and destroys every opposing monster",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 713_fx, {.p3 = 1, .p4 = 2000});
             t.Monster(kOpponent, 2, 760, 0);
             // The two monsters stand in slots 2 and 4 with a gap between them, so a sweep that
             // stopped at the first empty zone would leave 761 behind.
             t.Monster(kOpponent, 4, 761, 0);
             t.Activates(kPlayer, 713_fx, 1, 1);
         },
         {kFirstOrSecond},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 6000);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             // Every monster goes, so there is no target to wait for, unlike the first effect.
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {platform::vbNo}},
        {"the computer's 713 facing one monster takes the first effect",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 713_fx, {.p3 = 1, .p4 = 2000});
             t.Monster(kPlayer, 3, 760, 0);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 713_fx, 1);
         },
         {"Your opponent activates this card's first effect! | Effect",
          "Your opponent discards this card. | Discard",
          "Your opponent destroys this Monster of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             // The Life Points show which effect ran: the second would have cost the computer
             // 2000.
             EXPECT_EQ(t.d.OppLP, 8000);
             // The flag is set to -1, not to 1 as EffectUsed on a monster is, so code that
             // compares it must expect that value.
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, -1);
             EXPECT_EQ(t.armed, 0);
         }},
    });
}

TEST_F(MonsterArmTest, RandomDiscardsAndPaidHands) {
    Run({
        {"715 in the Battle Phase against two cards: the computer never pays and discards both",
         [](T& t) {
             t.d.Phase = Phase::Battle;
             // For 715, p3 is the price per card of keeping the hand after battle damage, and p4
             // is the cost of the ignition.
             t.Monster(kPlayer, 1, 700, 715_fx, {.p3 = 300, .p4 = 1500});
             t.SetHand(kOpponent, {t.Plain(780), t.Plain(781)});
             t.Activates(kPlayer, 715_fx, 1);
         },
         {"Your Monster's effect is activated! | Triggered Effect",
          "Your opponent chooses not to pay the Life Points. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.d.OppCemeteryCount, 2);
             // The computer had 8000 and would have needed only 2 x 300 = 600 to keep its hand; it
             // still lets both cards go.
             EXPECT_EQ(t.d.OppLP, 8000);
         },
         1},
        {"the computer's 715 ignition at 3750 Life Points runs",
         [](T& t) {
             // The lowest total at which the computer uses the ignition. It pays 1500 and keeps
             // 2250; being merely able to pay is not enough, as the next case shows.
             t.d.OppLP = 3750;
             t.Monster(kOpponent, 1, 700, 715_fx, {.p3 = 300, .p4 = 1500});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kOpponent, 715_fx, 1);
         },
         {"Your opponent activates this card's second effect! | Triggered Effect",
          "Your discard this card from your hand. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 2250);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, -1);
         }},
        {"the computer's 715 ignition at 3749 Life Points does nothing",
         [](T& t) {
             // One point less and the computer holds back, though it could pay the 1500 twice
             // over. The player's card stays in the hand.
             t.d.OppLP = 3749;
             t.Monster(kOpponent, 1, 700, 715_fx, {.p3 = 300, .p4 = 1500});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kOpponent, 715_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 1); }},
        {"the computer's 715 after battle damage: a player who can't pay is not asked",
         [](T& t) {
             t.d.OppPhase = Phase::Battle;
             // Keeping two cards costs 2 x 300 = 600, more than the 500 the player has. The
             // question is skipped, both cards are discarded and the 500 stay untouched.
             t.d.PlayerLP = 500;
             t.Monster(kOpponent, 1, 700, 715_fx, {.p3 = 300, .p4 = 1500});
             t.SetHand(kPlayer, {t.Plain(780), t.Plain(781)});
             t.Activates(kOpponent, 715_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.d.PlayerLP, 500);
         }},
        {"the computer's 715 after battle damage: the player keeps the hand and pays",
         [](T& t) {
             t.d.OppPhase = Phase::Battle;
             t.Monster(kOpponent, 1, 700, 715_fx, {.p3 = 300, .p4 = 1500});
             t.SetHand(kPlayer, {t.Plain(780), t.Plain(781)});
             t.Activates(kOpponent, 715_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect",
          "Would you like to keep your hand? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             // Two cards at 300 each are paid from 8000, leaving 7400, and the hand stays at 2.
             EXPECT_EQ(t.d.PlayerLP, 7400);
         },
         2,
         {platform::vbYes}},
    });
}

TEST_F(MonsterArmTest, DiscardForBonusAndHalfForEveryCard) {
    int opened = 0;
    Run({
        {"716 twice gives each face-up monster twice the bonus",
         [&](T& t) {
             opened = 0;
             // For 716, p3 is the number of cards to discard for each activation and p4 the bonus
             // it gives.
             t.Monster(kPlayer, 1, 700, 716_fx, {.p3 = 2, .p4 = 1000});
             t.Monster(kPlayer, 2, 760, 0);
             // The last argument puts this monster face-down, so it must be left out of the bonus.
             t.Monster(kPlayer, 3, 761, 0, {}, 1000, 1000, 1);
             // Exactly enough for two activations of two discards each, which leaves the hand
             // empty.
             t.SetHand(kPlayer, t.DefinePlainCards(780, 4));
             // Two activations have to run within one case, so the action is written out here
             // instead of using Activates.
             t.act = [] {
                 MonsterEffect(kPlayer, 716_fx, 1, 1, 700);
                 MonsterEffect(kPlayer, 716_fx, 1, 1, 700);
             };
         },
         {},
         [&](T& t) {
             // The picker opens once for each card, 2 x 2 = 4 times, which is why four form
             // answers are queued below.
             EXPECT_EQ(opened, 4);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             // The second bonus is added to the first, 1000 + 1000, and does not replace it.
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 2000);
             EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, 2000);
             // Piercing is a flag and not a count: it is still 1 after two activations.
             EXPECT_EQ(MonsterAt(kPlayer, 2).Piercing, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 3).TurnAttackBonus, 0);
         },
         1,
         {},
         {DiscardFirst(opened), DiscardFirst(opened), DiscardFirst(opened), DiscardFirst(opened)}},
        {"733 at 801 Life Points pays 400 against a total of 2",
         [](T& t) {
             // Half of 801 is 400.5, and the payment is 400. Together with 803 below, where 401.5
             // becomes 402, this pins rounding of halves to the even number; cutting off or always
             // rounding up would fail one of the two cases.
             t.d.PlayerLP = 801;
             t.Monster(kPlayer, 1, 700, 733_fx, {.p1 = 300}, 1000);
             t.PutMagicTrap(kOpponent, 3, Magic(t, 790));
             t.Activates(kPlayer, 733_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 401);
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), V{790});
             // The source doesn't count itself: one other card was removed, so 1000 + 300 = 1300.
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1300);
         },
         1},
        {"733 at 803 Life Points pays 402 and removes every other card",
         [](T& t) {
             t.d.PlayerLP = 803;
             t.Monster(kPlayer, 1, 700, 733_fx, {.p1 = 300}, 1000);
             t.Monster(kPlayer, 2, 760, 0);
             t.Monster(kOpponent, 4, 761, 0);
             t.PutMagicTrap(kOpponent, 3, Magic(t, 790));
             t.Activates(kPlayer, 733_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 401);
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), V{760});
             // The monster is removed before the Magic card, and the pile keeps that order. The
             // extra parentheses are needed because the macro would otherwise split its arguments
             // at the comma inside the braces.
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (V{761, 790}));
             // Three other cards, from both sides of the field, give 3 x 300 on top of 1000.
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1900);
         },
         1},
        {"733 alone on the field is refused",
         [](T& t) {
             // With no other card to remove, the refusal comes before the payment, so the Life
             // Points stay at 8000.
             t.Monster(kPlayer, 1, 700, 733_fx, {.p1 = 300}, 1000);
             t.Activates(kPlayer, 733_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); },
         1},
    });
}

}  // namespace
}  // namespace vantor
