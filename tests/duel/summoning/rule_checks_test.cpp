// The rule checks: activation, use of face-up cards, targeting (with the two cases that cost the
// card being played), Special Summons under their locks, and taking control.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"

namespace vantor {
namespace {

// Builds small boards on a fresh duel and asks the rule checks for their verdicts, mostly as
// tables of rows run through one loop. Each loop calls Fresh() per row, then lets the row change
// only what it is about, so a row must not count on the one before it. Most of the checks just
// answer, but CanTargetMonster can also destroy cards, disarm the pending effect and show a box.
// Its tests therefore look at the boxes, the board and the piles after the call as well as at the
// returned value.
class RuleChecksTest : public testing::SummoningTest {};

TEST_F(RuleChecksTest, ActivationAndUseOfCards) {
    struct Row {
        const char* name;
        std::function<void(RuleChecksTest&)> arrange;
        bool trapActivates;   // CanActivateCard(kPlayer, Trap, zone 1)
        bool magicActivates;  // CanActivateCard(kPlayer, Magic, 0)
        bool trapUsable;      // CanUseFaceUpCard(1, zone 2), a face-up Trap
    };
    // The turn count goes to the face-down trap in zone 1 alone, 0 meaning it was set this turn.
    // The face-up trap in zone 2 exists for CanUseFaceUpCard, so a row can block one question and
    // leave the other open.
    const auto setTrap = [](RuleChecksTest& t, int turns) {
        t.PutNewMagicTrap(kPlayer, 1, 940, 0, {}, kClassTrap, 8, 1).TurnsInPlay = turns;
        t.PutNewMagicTrap(kPlayer, 2, 941, 0, {}, kClassTrap, 8, 0);
    };
    const Row rows[] = {
        {"a trap set earlier", [&](RuleChecksTest& t) { setTrap(t, 1); }, true, true, true},
        {"a trap set this turn waits", [&](RuleChecksTest& t) { setTrap(t, 0); }, false, true,
         true},
        {"unless a 209 card lies among the side's cards, face-down too",
         [&](RuleChecksTest& t) {
             setTrap(t, 0);
             // The last argument lays the 209 card face-down in the player's own zone 4. It still
             // lifts the wait of the trap in zone 1, whose TurnsInPlay is 0.
             t.PutNewMagicTrap(kPlayer, 4, 942, 209_fx, {}, kClassTrap, 8, 1);
         },
         true, true, true},
        {"a face-down 62 monster blocks activating traps, not using them",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             // Face-down by its last argument, the 62 monster stops the trap in zone 1 but not the
             // face-up one in zone 2. The next row differs only in that flag and loses both.
             t.PutNewMonster(kOpponent, 1, 943, 62_fx, {}, 1);
         },
         false, true, true},
        {"a face-up 62 monster blocks both",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             t.PutNewMonster(kOpponent, 1, 943, 62_fx);
         },
         false, true, false},
        {"the trap lock blocks both, Magic is free",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             t.d.PlayerTrapLock = -1;
         },
         false, true, false},
        {"the computer's trap lock is not the player's",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             t.d.OppTrapLock = -1;
         },
         true, true, true},
        {"a face-down 434 monster blocks Magic",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             t.PutNewMonster(kPlayer, 1, 943, 434_fx, {}, 1);
         },
         true, false, true},
        {"894 of the other side in a Battle Phase blocks traps",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             t.PutNewMonster(kOpponent, 1, 943, 894_fx);
             t.d.Phase = Phase::Battle;
         },
         false, true, true},
        {"1121 matching the other side's hand count and the class",
         [&](RuleChecksTest& t) {
             setTrap(t, 1);
             // Fresh() deals no hand here, so the player holds 0 cards and p1 = 0 matches. p2
             // names Magic, so only the Magic answer turns false and both trap answers stay true.
             t.PutNewMonster(kOpponent, 1, 943, 1121_fx, {.p1 = 0, .p2 = kClassMagic});
         },
         true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        row.arrange(*this);
        // All three questions are put to the same board. Zone 1 points at the trap whose age
        // matters, while zone 0 asks about a Magic card that lies in no zone.
        EXPECT_EQ(CanActivateCard(kPlayer, kClassTrap, 1), row.trapActivates);
        EXPECT_EQ(CanActivateCard(kPlayer, kClassMagic, 0), row.magicActivates);
        EXPECT_EQ(CanUseFaceUpCard(1, 2), row.trapUsable);
    }
}

// A Trap named by no zone (one in the hand) was not Set this turn: it needs no 209 card, and the
// locks still hold it.
TEST_F(RuleChecksTest, ATrapOutsideTheZonesNeedsNo209Card) {
    Fresh();
    EXPECT_TRUE(CanActivateCard(kPlayer, kClassTrap, 0));
    EXPECT_TRUE(CanActivateCard(kOpponent, kClassTrap, 0));
    // Only the player's lock is set, so the opponent's answer must stay true: the lock is read for
    // the side that activates.
    d.PlayerTrapLock = -1;
    EXPECT_FALSE(CanActivateCard(kPlayer, kClassTrap, 0));
    EXPECT_TRUE(CanActivateCard(kOpponent, kClassTrap, 0));
}

// The player asks to target the computer's zone 2 with a card of the row's class. Refusals in this
// table are quiet ones, told by the returned value alone.
TEST_F(RuleChecksTest, TargetingRefusesProtectedMonsters) {
    struct Row {
        const char* name;
        std::function<void(RuleChecksTest&)> arrange;  // the target is the computer's zone 2
        int cardClass;
        bool targetable;
    };
    const Row rows[] = {
        {"a plain monster", nullptr, kClassMagic, true},
        {"a God monster under a targeting code",
         [](RuleChecksTest& t) { MonsterAt(kOpponent, 2).MainType = 7; }, kClassMagic, false},
        {"a God monster while nothing is armed",
         [](RuleChecksTest& t) {
             MonsterAt(kOpponent, 2).MainType = 7;
             // With no code armed the God monster is still refused. It takes an armed code that
             // does not target, such as 4 in the next row, to let it through.
             t.d.PendingEffect.ArmedCode = 0;
         },
         kClassMagic, false},
        {"a God monster under a non-targeting code",
         [](RuleChecksTest& t) {
             MonsterAt(kOpponent, 2).MainType = 7;
             t.d.PendingEffect.ArmedCode = 4_fx;
         },
         kClassMagic, true},
        {"405 shields its Sub-Type on both sides",
         [](RuleChecksTest& t) {
             MonsterAt(kOpponent, 2).SubType = 9;
             // The 405 monster stands on the player's side and shields a monster on the
             // computer's, because its p1 = 9 equals the target's Sub-Type 9. Face-down, in the
             // next row, the same pair shields nothing.
             t.PutNewMonster(kPlayer, 3, 944, 405_fx, {.p1 = 9});
         },
         kClassTrap, false},
        {"405 face-down shields nothing",
         [](RuleChecksTest& t) {
             MonsterAt(kOpponent, 2).SubType = 9;
             t.PutNewMonster(kPlayer, 3, 944, 405_fx, {.p1 = 9}, 1);
         },
         kClassTrap, true},
        {"a face-down 536 may be targeted",
         [](RuleChecksTest& t) {
             MonsterAt(kOpponent, 2).EffectCode = 536_fx;
             // The flag is what keeps this row quiet: a face-up 536 is refused and can cost the
             // played card, as the next test shows.
             MonsterAt(kOpponent, 2).FaceDown = 1;
         },
         kClassMagic, true},
        {"580 refuses Magic in its controller's opponent's turn",
         [](RuleChecksTest& t) { MonsterAt(kOpponent, 2).EffectCode = 580_fx; }, kClassMagic,
         false},
        {"580 accepts a Trap",
         [](RuleChecksTest& t) { MonsterAt(kOpponent, 2).EffectCode = 580_fx; }, kClassTrap, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        // This default is armed before arrange runs, so that a row can replace it with 0 or 4.
        // Moved below the call, it would overwrite those rows' setting.
        d.PendingEffect.ArmedCode = 250_fx;
        PutNewMonster(kOpponent, 2, 945, 0);
        // Rows without a change hold nullptr, which makes an empty std::function; calling that
        // would throw, hence the test.
        if (row.arrange) row.arrange(*this);
        EXPECT_EQ(CanTargetMonster(kOpponent, 2, row.cardClass, kPlayer), row.targetable);
        EXPECT_TRUE(ui.Boxes.empty());
    }
}

// CanTargetMonster returns false in every case here, and what differs is the price. In the
// player's turn the target is destroyed, the played card goes to the Cemetery and the effect is
// disarmed; in the computer's turn nothing moves.
TEST_F(RuleChecksTest, AFaceUp536Or538CostsTheCardBeingPlayedInThePlayersTurn) {
    const int magic = Define(946, {.cls = kClassMagic, .subKind = 4});
    const int other = Define(947, {.cls = kClassMagic});
    const struct {
        const char* name;
        int code;
        int targetSide;
        int turnSide;
        int playSource;
        const char* text;  // nullptr: refused quietly, nothing lost
    } cases[] = {
        {"538 of the computer's, card from the hand", 538_fx, 2, 1, 1,
         "Your opponent's Monster is destroyed!"},
        {"536 of the player's, card from the hand", 536_fx, 1, 1, 1, "Your Monster is destroyed!"},
        {"536 in the computer's turn", 536_fx, 2, 2, 1, nullptr},
        {"538 with the card in its zone", 538_fx, 2, 1, 0, "Your opponent's Monster is destroyed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Magic card is second in the hand, which is why CurrentIndex and HoldPlayedCard both
        // take 2.
        Fresh({other, magic});
        d.TurnSide = c.turnSide;
        d.CurrentIndex = 2;
        d.PlaySource = c.playSource;
        if (c.playSource == 1) HoldPlayedCard(2);
        // For a card played from its zone, the Magic card moves to zone 4 and the hand shrinks to
        // the other card. Both ways of playing must then end alike: the other card in hand, the
        // Magic card in the Cemetery.
        if (c.playSource != 1) {
            PutMagicTrap(kPlayer, 4, magic);
            SetHand(kPlayer, {other});
            d.CurrentMTSlot = 4;
        }
        d.PendingEffect.ArmedCode = 250_fx;
        // The number is kept before the check runs, since the check may empty the zone.
        const int target = PutNewMonster(c.targetSide, 3, 948, c.code).CardNumber;
        Note();
        EXPECT_FALSE(CanTargetMonster(c.targetSide, 3, kClassMagic, kPlayer));
        if (c.text == nullptr) {
            EXPECT_TRUE(ui.Boxes.empty());
            EXPECT_EQ(MonsterAt(c.targetSide, 3).CardNumber, target);
            EXPECT_EQ(d.PendingEffect.ArmedCode, 250_fx);
            EXPECT_EQ(d.PlayerHandCount, 2);
        } else {
            EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{std::string(c.text) + " | Effect"}));
            EXPECT_EQ(MonsterAt(c.targetSide, 3).CardNumber, 0);
            // In the case with the player's own 536 monster, that monster goes to this pile too.
            // Only the last card is compared, which also proves that the played card follows it.
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)).back(), magic);
            EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{other});
            EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
            if (c.playSource != 1) {
                EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
            }
        }
        ExpectInvariantsHold();
    }
}

// The played card is named before the 536 monster goes: a piece (cards 7-11) reaching the
// Cemetery calls a 1028 card out of the hand in front of it, and the card then standing at the
// played card's old place went to the Cemetery in its stead.
TEST_F(RuleChecksTest, TheCardBeingPlayedIsFoundWhereItLiesAfterThe536MonsterWent) {
    const int magic = Define(946, {.cls = kClassMagic, .subKind = 4});
    const int other = Define(947, {.cls = kClassMagic});
    const int caller = Define(949, {.effect = 1028_fx});
    Fresh({other, caller, magic});
    // The Magic card starts third. Once the 1028 card has left second place it lies second, so the
    // index 3 noted here no longer finds it.
    d.CurrentIndex = 3;
    d.PlaySource = 1;
    HoldPlayedCard(3);
    d.PendingEffect.ArmedCode = 250_fx;
    // Card number 7 makes this 536 monster a piece, so its going sets off the 1028 card's call.
    PutNewMonster(kPlayer, 3, 7, 536_fx);
    ui.QueueAnswer(platform::vbYes);  // the 1028 card is summoned
    ui.QueueAnswer(platform::vbYes);  // in attack position
    Note();
    EXPECT_FALSE(CanTargetMonster(kPlayer, 3, kClassMagic, kPlayer));
    // This proves that the call really took place and the hand moved; without it the test would
    // not reach the case it is about.
    EXPECT_GT(SlotOf(kPlayer, caller), 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{other});
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)).back(), magic);
    ExpectInvariantsHold();
}

TEST_F(RuleChecksTest, A589CardBoundToTheTargetRefusesMagicAndCostsThePlayedCard) {
    const int magic = Define(946, {.cls = kClassMagic, .subKind = 4});
    Fresh({magic});
    d.PlaySource = 1;
    HoldPlayedCard(1);
    d.PendingEffect.ArmedCode = 250_fx;
    PutNewMonster(kOpponent, 2, 945, 0);
    // The last argument binds the 589 card to the monster in zone 2, and the 0 before it keeps the
    // card face-up.
    PutNewMagicTrap(kOpponent, 1, 949, 589_fx, {}, kClassMagic, 5, 0, 2);
    // The Trap question comes first because it leaves everything in place. The Magic question
    // after it uses up the played card and clears the armed code.
    EXPECT_TRUE(CanTargetMonster(kOpponent, 2, kClassTrap, kPlayer));
    EXPECT_FALSE(CanTargetMonster(kOpponent, 2, kClassMagic, kPlayer));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"That Magic card is destroyed! | Effect"});
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), magic);
    EXPECT_EQ(d.PlayerHandCount, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    // Unlike a 536 or 538 monster, the target itself survives; the played card is the whole cost.
    EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 945);
}

TEST_F(RuleChecksTest, SpecialSummonsAndTheirLocks) {
    struct Row {
        const char* name;
        testing::CardDef card;
        std::function<void(RuleChecksTest&)> arrange;
        bool special;
    };
    // The last rows set an allowance against a ban. 1422 with p1 = 3 refuses Main-Type 2 and lets
    // 3 through, while 1147 with p2 = 3 refuses exactly 3, here even from a face-down monster.
    const Row rows[] = {
        {"a plain monster", {}, nullptr, true},
        {"a Magic card", {.cls = kClassMagic}, nullptr, false},
        {"a code never Special Summoned", {.effect = 1031_fx}, nullptr, false},
        {"a card that can never be Special Summoned", {.effect = 486_fx}, nullptr, false},
        {"920 without its field card", {.effect = 920_fx, .p1 = 960}, nullptr, false},
        {"920 with its field card",
         {.effect = 920_fx, .p1 = 960},
         [](RuleChecksTest& t) { t.d.FieldCard.CardNo = 960; },
         true},
        {"920 with a field card counting as it",
         {.effect = 920_fx, .p1 = 960},
         [](RuleChecksTest& t) {
             t.Define(961, {.cls = kClassMagic});
             // The field card is matched by its RulesName and not just its number: 961 carrying
             // the name 960 satisfies p1 = 960.
             t.g.cards[961].RulesName = 960;
             t.d.FieldCard.CardNo = 961;
         },
         true},
        {"1422 naming another Main-Type",
         {.mainType = 2},
         [](RuleChecksTest& t) { t.PutNewMonster(kOpponent, 1, 962, 1422_fx, {.p1 = 3}); },
         false},
        {"1422 naming the card's Main-Type",
         {.mainType = 3},
         [](RuleChecksTest& t) { t.PutNewMonster(kOpponent, 1, 962, 1422_fx, {.p1 = 3}); },
         true},
        {"the opponent's 1147 lock on the Main-Type",
         {.mainType = 3},
         [](RuleChecksTest& t) { t.PutNewMonster(kOpponent, 1, 962, 1147_fx, {.p2 = 3}, 1); },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The same number is defined anew for each row, so the card has just the traits that row
        // lists.
        const int card = Define(950, row.card);
        Fresh();
        if (row.arrange) row.arrange(*this);
        EXPECT_EQ(CanSpecialSummon(kPlayer, card), row.special);
    }
    // The Main-Type lock alone: the normal summon obeys it, mode 4 leaves it out.
    const int card = Define(950, {.mainType = 3});
    Fresh();
    PutNewMonster(kOpponent, 1, 962, 1147_fx, {.p2 = 3});
    EXPECT_FALSE(IsSummonAllowedByLocks(1, card, 0));
    EXPECT_TRUE(IsSummonAllowedByLocks(1, card, 4));
    // The 1147 monster is still on the field here: its lock on summons does not block removal from
    // the Cemetery.
    EXPECT_FALSE(IsCemeteryRemovalBlocked(kPlayer, 6_fx));
}

// These steps share one board and build on each other, so their order matters. Each rule is shown
// first without and then with the condition that turns it, or the other way round.
TEST_F(RuleChecksTest, ControlAndUnions) {
    Fresh();
    PutNewMonster(kOpponent, 1, 963, 835_fx, {}, 1);
    EXPECT_TRUE(CanGainControl(2, 1));
    // Turning the 835 monster face-up is the only change, and it alone makes control impossible to
    // gain.
    MonsterAt(kOpponent, 1).FaceDown = 0;
    EXPECT_FALSE(CanGainControl(2, 1));
    PutNewMonster(kOpponent, 2, 964, 863_fx, {.p1 = 5});
    EXPECT_TRUE(CanGainControl(2, 2));
    // The 863 monster names Main-Type 5. It could be taken until the player, who would gain it,
    // has a monster of that type.
    PutNewMonster(kPlayer, 1, 965, 0).MainType = 5;
    EXPECT_FALSE(CanGainControl(2, 2));

    // A card of class Monster lies in a Magic/Trap zone, tied by the last argument to the monster
    // in zone 1. That is why zone 1 counts as equipped and zone 2 does not.
    PutNewMagicTrap(kPlayer, 3, 966, 435_fx, {}, kClassMonster, 0, 0, 1);
    EXPECT_TRUE(HasUnionEquipped(1, 1));
    EXPECT_FALSE(HasUnionEquipped(1, 2));
    MagicTrapAt(kPlayer, 3).FaceDown = 1;
    EXPECT_FALSE(HasUnionEquipped(1, 1));
}

}  // namespace
}  // namespace vantor
