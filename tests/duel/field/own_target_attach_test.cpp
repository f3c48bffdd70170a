// Cards bound to the player's own clicked monster: the face-down reactions, the tests of each
// Equipment code from the hand and from a Set zone with their refusals, and the Union moves.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/own_target_fixture.h"

namespace vantor {
namespace {

using testing::kKept;
using testing::kPlayed;
using testing::OwnClickCase;
using testing::OwnTargetTest;
using Lines = std::vector<std::string>;

// A face-down own monster: five codes ignore it, the rest say so; the code waits either way.
TEST_F(OwnTargetTest, FaceDownTargetsKeepTheCodeWithOrWithoutAWord) {
    // The silent flag picks the expected boxes: an empty list, or the single face-down notice. It
    // changes nothing else, since the checks on the armed code, the hand and the zone are the same
    // for both groups.
    const struct {
        int code;
        bool silent;
    } cases[] = {
        {10_fx, true},  {362_fx, true}, {608_fx, true},  {858_fx, true},  {1012_fx, true},
        {13_fx, false}, {9_fx, false},  {118_fx, false}, {625_fx, false}, {17_fx, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh board per code keeps a card or an armed effect left by the previous row from
        // deciding this one.
        Fresh(Phase::Main1);
        PutNewMonster(kPlayer, 2, 900, 0, {}, 1);
        ArmFromHand(c.code);
        // Empties the box list after arming, so that the check after the click sees only what the
        // click itself raised.
        TakeBoxes();
        // Has to come before the click: it pairs with ExpectNoCardLost at the end of the loop,
        // which needs the state from before the click to compare with.
        Note();
        OwnMonsterClick(2);
        EXPECT_EQ(TakeBoxes(), c.silent ? Lines{} : Lines{"That Monster is face-down. | Can't"});
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.code);
        EXPECT_TRUE(PlayedInHand());
        // Zone 1 is where a card bound from the hand lands in the tests below, so an empty zone 1
        // shows that nothing was bound.
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
        ExpectNoCardLost();
    }
}

// The types live in the record, which the board is redrawn from.
MonsterSlot& Typed(OwnTargetTest& t, int slot, int card, int mainType, int subType) {
    // The definition belongs to the card number, so two monsters of different types need two
    // numbers, as 900 and 901 in the 118 case. Define has to run before the card is put down. The
    // designated initializers must follow the order of CardDef's fields, which is why subType
    // precedes mainType here although the parameters come the other way round.
    t.Define(card, testing::CardDef{.effect = 0, .subType = subType, .mainType = mainType});
    return t.PutMonster(kPlayer, slot, card);
}

TEST_F(OwnTargetTest, EquipmentTestsAndRefusals) {
    // A row reads: title, setup, the slots clicked in order, the boxes expected, the code still
    // armed afterwards (0 when the effect is over), and a closing check that may be nullptr.
    // Because the clicks come after the setup, answers to questions must be queued in the setup.
    testing::RunOwnClickCases(
        *this, {
                   {"13 from the hand binds to any face-up monster",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 3, 900, 0);
                        t.ArmFromHand(13_fx, {}, kClassMagic, 5);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
                        // Target holds the slot number of the monster carrying the card, so it
                        // equals the slot clicked, 3.
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 3);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 0);
                        // Only the played card may leave the hand; the other one has to remain.
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kKept});
                        EXPECT_EQ(t.d.CurrentIndex, 1);
                    }},
                   {"13 Set in its zone turns up there, bound, the play's source cleared",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 3, 900, 0);
                        t.ArmFromZone(13_fx);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        // The card stays in zone 4, where it was Set, instead of moving to zone 1
                        // as a card from the hand does.
                        EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, kPlayed);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 4).Target, 3);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 4).FaceDown, 0);
                        EXPECT_EQ(t.d.CurrentMTSlot, 0);
                    }},
                   {"54, a trap, bound: its play ends with its zone",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 3, 900, 0);
                        t.ArmFromZone(54_fx, {}, kClassTrap);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MagicTrapAt(kPlayer, 4).Target, 3);
                        EXPECT_EQ(t.d.CurrentMTSlot, 0);
                    }},
                   {"118 refuses the wrong Sub-Type and keeps the code for the right one",
                    [](OwnTargetTest& t) {
                        // Two clicks but one box: slot 1 has Sub-Type 5 against the wanted 7 and
                        // is refused with the code still armed, then slot 2 has 7 and binds.
                        // Target 2 in the check proves that the second click did it.
                        Typed(t, 1, 900, 1, 5);
                        Typed(t, 2, 901, 1, 7);
                        t.ArmFromHand(118_fx, {.p1 = 7});
                    },
                    {1, 2},
                    {"That target is invalid. | Can't"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2); }},
                   {"110 wants both types",
                    [](OwnTargetTest& t) {
                        // Half a match on purpose: Sub-Type 7 equals Param2, but Main-Type 2 is
                        // not the 3 in Param1. A test that accepted either type would bind here.
                        Typed(t, 1, 900, 2, 7);
                        t.ArmFromHand(110_fx, {.p1 = 3, .p2 = 7});
                    },
                    {1},
                    {"That target is invalid. | Can't"},
                    110_fx,
                    [](OwnTargetTest& t) { EXPECT_TRUE(t.PlayedInHand()); }},
                   {"10 with the wrong Sub-Type ends the effect, the card stays in the hand",
                    [](OwnTargetTest& t) {
                        // The same mismatch as in the 118 case, 5 against 7, but this code ends on
                        // refusal: the armed code expected afterwards is 0, and no second monster
                        // can be tried.
                        Typed(t, 1, 900, 1, 5);
                        t.ArmFromHand(10_fx, {.p1 = 7});
                    },
                    {1},
                    {"That target is not valid. | Effect"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_TRUE(t.PlayedInHand()); }},
                   {"9 Set with the wrong Main-Type: silent, kept",
                    [](OwnTargetTest& t) {
                        // Main-Type 2 against the wanted 4, the same numbers as in the next row.
                        // Only the card's source differs: from a Set zone the click is ignored and
                        // the card stays face-down, while from the hand a box appears and the
                        // effect ends.
                        Typed(t, 1, 900, 2, 0);
                        t.ArmFromZone(9_fx, {.p1 = 4});
                    },
                    {1},
                    {},
                    9_fx,
                    [](OwnTargetTest& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 4).FaceDown, 1); }},
                   {"9 from the hand with the wrong Main-Type ends",
                    [](OwnTargetTest& t) {
                        Typed(t, 1, 900, 2, 0);
                        t.ArmFromHand(9_fx, {.p1 = 4});
                    },
                    {1},
                    {"That target is not valid. | Can't"},
                    0,
                    nullptr},
                   {"148 asks first and still refuses the wrong Sub-Type",
                    [](OwnTargetTest& t) {
                        Typed(t, 1, 900, 1, 5);
                        t.ArmFromHand(148_fx, {.p1 = 7});
                        // Queued ahead because the click itself asks the question. The expected
                        // boxes also fix the order: the question comes first, the Sub-Type test
                        // after it, so even a Yes ends in the refusal.
                        t.Yes();
                    },
                    {1},
                    {"Do you choose Attack? (If not, Defense will be chosen.) | Confirmation",
                     "That target is not valid. | Can't"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_TRUE(t.PlayedInHand()); }},
                   {"148 answered No keeps only the defence bonus",
                    [](OwnTargetTest& t) {
                        Typed(t, 1, 900, 1, 7);
                        // Sub-Type 7 matches, so the card binds and the answer alone decides the
                        // bonuses: of 500 and 300, No turns Param2 to 0 and leaves Param3 at 300.
                        t.ArmFromHand(148_fx, {.p1 = 7, .p2 = 500, .p3 = 300});
                        t.No();
                    },
                    {1},
                    {"Do you choose Attack? (If not, Defense will be chosen.) | Confirmation"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).Param2, 0);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).Param3, 300);
                    }},
                   {"17 takes a monster that counts as the named card",
                    [](OwnTargetTest& t) {
                        t.DefinePlain(930);
                        // The card on the field is number 931 while Param2 asks for 930, so a
                        // comparison of card numbers alone would refuse it. The match has to come
                        // through RulesName.
                        t.Define(931, "Namesake").RulesName = 930;
                        t.PutMonster(kPlayer, 2, 931);
                        t.ArmFromHand(17_fx, {.p1 = 5, .p2 = 930});
                    },
                    {2},
                    {},
                    0,
                    [](OwnTargetTest& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2); }},
                   {"625 by the keyword in the name",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.ArmFromHand(625_fx);
                        t.d.Summoning.PlayKeyword = "dragon";
                    },
                    {2},
                    {"That target is invalid. | Can't"},
                    625_fx,
                    nullptr},
                   {"1250 by the card recorded at arming, refused with the code kept",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.ArmFromHand(1250_fx);
                        // The recorded card is 902 and the clicked one is 901, so the test fails.
                        // It is written after arming, so that arming cannot replace it.
                        t.g.effects.PickResult2 = 902;
                    },
                    {2},
                    {"You can't choose that Monster. | Can't"},
                    1250_fx,
                    nullptr},
                   {"588 binds, then one discard",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.ArmFromHand(588_fx);
                        t.DiscardShownCard();
                    },
                    {2},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
                        // The card paid is the one kept in the hand, not the Equipment, which
                        // stays in zone 1. With one card bound and the other discarded, the hand
                        // count drops to 0.
                        EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kKept});
                        EXPECT_EQ(t.d.PlayerHandCount, 0);
                    }},
               });
}

// 858: a Fusion or Ritual monster (or its Effect twin) of at most Param1's Level.
TEST_F(OwnTargetTest, LevelAndKindOfTheLimitedEquipment) {
    // Param1 is 6 and Param2 is 2 in all rows. Level 6 passes as the limit itself and 7 is one too
    // many. Kinds 2 and 12 pass, while 10 fails even at Level 4 and 1 fails at Level 6, so both
    // conditions are needed.
    const struct {
        int level, kind;
        bool binds;
    } cases[] = {
        {6, 12, true}, {7, 12, false}, {6, 2, true}, {4, 10, false}, {6, 1, false},
    };
    for (const auto& c : cases) {
        // Packs both values into one readable number, for example Level 6 and kind 12 give 612.
        // The five rows give five different numbers.
        SCOPED_TRACE(c.level * 100 + c.kind);
        Fresh(Phase::Main1);
        MonsterSlot& m = PutNewMonster(kPlayer, 2, 901, 0);
        // Level and kind are written on the slot through the returned reference, not in the card's
        // record as Typed does.
        m.Level = c.level;
        m.SubKind = c.kind;
        ArmFromHand(858_fx, {.p1 = 6, .p2 = 2});
        TakeBoxes();
        Note();
        OwnMonsterClick(2);
        EXPECT_EQ(TakeBoxes(), c.binds ? Lines{} : Lines{"That target is not valid. | Can't"});
        // Zero for both outcomes: a refusal here ends the effect, unlike a click on a face-down
        // monster, which leaves 858 armed.
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, c.binds ? kPlayed : 0);
        ExpectNoCardLost();
    }
}

TEST_F(OwnTargetTest, UnionMonstersMoveOntoTheirMonster) {
    testing::RunOwnClickCases(
        *this, {
                   {"412 onto the named monster: the Union's zone empties",
                    [](OwnTargetTest& t) {
                        // Card 905 in monster slot 4 is the Union being moved, and Param1 names
                        // the partner it accepts, 901.
                        t.ArmFromMonster(412_fx, 4, 905, {.p1 = 901});
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                    },
                    {2},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        // The move is checked from both ends: slot 4 is empty and the same card
                        // 905 stands in Magic/Trap zone 1, so it is neither duplicated nor lost.
                        EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 905);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).UnionEquipped, 1);
                    }},
                   {"413 also takes its second card",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(413_fx, 4, 905, {.p1 = 901, .p2 = 902});
                        // Only 902 is on the board, the number in Param2, so binding cannot be
                        // explained by the first parameter.
                        t.PutNewMonster(kPlayer, 2, 902, 0);
                    },
                    {2},
                    {},
                    0,
                    [](OwnTargetTest& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2); }},
                   {"412 onto another monster",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(412_fx, 4, 905, {.p1 = 901});
                        t.PutNewMonster(kPlayer, 2, 902, 0);
                    },
                    {2},
                    {"That target is illegal. | Can't"},
                    412_fx,
                    [](OwnTargetTest& t) { EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 905); }},
                   {"885 by Sub-Type",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(885_fx, 4, 905, {.p1 = 6});
                        Typed(t, 2, 902, 1, 5);
                    },
                    {2},
                    {"You can't choose that card. | Can't"},
                    885_fx,
                    nullptr},
                   {"a monster already carrying a Union is refused before the test",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(412_fx, 4, 905, {.p1 = 901});
                        // 902 would fail the partner test as well, since Param1 is 901. Expecting
                        // the Union box alone is what proves the order of the two checks.
                        t.PutNewMonster(kPlayer, 2, 902, 0);
                        // The last argument ties this card to the monster in slot 2, which makes
                        // that monster the one already carrying a Union.
                        t.PutNewMagicTrap(kPlayer, 3, 906, 435_fx, {}, kClassMonster, 0, 0, 2);
                    },
                    {2},
                    {"That Monster already has a Union Monster Equipped on it. | Can't"},
                    412_fx,
                    nullptr},
                   {"five Magic/Trap cards: refused, the Union stays in its zone",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(412_fx, 4, 905, {.p1 = 901});
                        // The partner is the right one, so the full row, cards 961 to 965 in zones
                        // 1 to 5, is the only reason to refuse. Room must be checked before the
                        // Union leaves its slot, or 905 would have nowhere to go.
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        for (int z = 1; z <= 5; ++z) t.PutNewMagicTrap(kPlayer, z, 960 + z, 0);
                    },
                    {2},
                    {"You already have five Magic/Trap cards in play. | Can't"},
                    412_fx,
                    [](OwnTargetTest& t) { EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 905); }},
               });
}

// A Union monster the player has taken from the computer, for good or until the end of the
// turn, stays the computer's card once it equips itself: destroyed, it lands in the computer's
// Cemetery, and the player's stays empty.
TEST_F(OwnTargetTest, ATakenUnionMonsterStaysItsOwnersCardOnceEquipped) {
    for (int code : {412, 413, 435, 436, 555, 557, 572, 885}) {
        // The two values are the two ways of having taken the monster; both must lead to the same
        // Cemetery.
        for (int owned : {0, -1}) {
            SCOPED_TRACE(::testing::Message() << code << " owned " << owned);
            Fresh(Phase::Main1);
            // 885 compares the Sub-Type and the other codes compare the card number. The partner
            // below is given both, number 901 and Sub-Type 6, so one board serves all eight codes.
            const int partnerParam = code == 885 ? 6 : 901;
            // The ownership mark is set on the monster slot before the click, so it has to be
            // carried over to the Magic/Trap zone when the Union moves.
            SetOwned(kPlayer, ArmFromMonster(code, 4, 905, {.p1 = partnerParam}), owned);
            PutNewMonster(kPlayer, 2, 901, 0).SubType = 6;
            OwnMonsterClick(2);
            // An ASSERT, because the checks after it mean nothing if the card was not bound. A
            // failure leaves the whole test, so later codes are not run.
            ASSERT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 905);
            EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 2);
            SendMagicTrapToCemetery(kPlayer, 1);
            // A mark dropped during the move would send 905 to the player's pile instead, which is
            // why both Cemeteries are checked.
            EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{905});
            EXPECT_TRUE(Cards(CemeteryPile(kPlayer)).empty());
        }
    }
}

// A monster whose effect starts when it is equipped (965) starts it only when the click bound
// the Equipment card to it: a refused equip, or a pending equip the clicked side has no arm
// for, binds nothing and must change nothing on the board.
TEST_F(OwnTargetTest, TheEquippedMonstersEffectStartsOnlyWhenTheCardIsBound) {
    const struct {
        const char* name;
        int mainType;  // of the player's 965 monster; the card asks for 3
        bool clickOpponent;
        Lines boxes;
        bool equipped;
    } cases[] = {
        {"the wrong Main-Type refused", 4, false, {"That target is not valid. | Can't"}, false},
        {"the opponent's 965 monster clicked under an own-monster code",
         3,
         true,
         {"This effect not yet implemented. | Can't"},
         false},
        {"bound: the effect destroys the opposing monster chosen",
         3,
         false,
         {"Your Monster's effect is triggered! | Triggered Effect",
          "Choose this card of your opponent's? (Slot 1) | Confirmation"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(Phase::Main1);
        // Both sides get a monster with effect 965, so the effect could show itself whichever
        // monster is clicked. Only the Main-Type of the player's one varies: 4 fails against the 3
        // in Param1, 3 passes.
        Define(900, testing::CardDef{.effect = 965_fx, .mainType = c.mainType});
        PutMonster(kPlayer, 2, 900);
        Define(901, testing::CardDef{.effect = 965_fx});
        PutMonster(kOpponent, 1, 901);
        ArmFromHand(9_fx, {.p1 = 3}, kClassMagic, 5);
        TakeBoxes();
        Note();
        // Only the bound case reaches the question about the opposing card, so only there is a Yes
        // queued. It answers the second of the two expected boxes.
        if (c.equipped) ui.QueueAnswer(platform::vbYes);
        if (c.clickOpponent)
            OppMonsterClick(1);
        else
            OwnMonsterClick(2);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 900);
        // The opposing monster serves as the sign that the effect ran: its slot is empty only in
        // the bound case and still holds 901 in the other two.
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, c.equipped ? 0 : 901);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, c.equipped ? kPlayed : 0);
        if (!c.equipped) {
            EXPECT_TRUE(PlayedInHand());
        }
        // Holds for the bound case too, where 901 has been destroyed: leaving the field does not
        // count as being lost.
        ExpectNoCardLost();
    }
}

}  // namespace
}  // namespace vantor
