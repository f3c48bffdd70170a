// Values, faces and attack permissions changed on the player's own clicked monster: the two
// clicks of 12 and 288, the refusals, the companions barred, and sums kept within the word.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/zones.h"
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

// The fifth value is an effect code here, not a defence as in the helper of the same name in the
// removal tests; both sit in unnamed namespaces, so they do not clash. Base and current attack are
// set together, and a turn bonus is then measured from a known value.
MonsterSlot& Strong(OwnTargetTest& t, int side, int slot, int card, int attack, int code = 0) {
    MonsterSlot& m = t.PutNewMonster(side, slot, card, code);
    m.BaseAttack = m.CurrentAttack = attack;
    return m;
}

// 12: half the attack (a half to the even neighbour) taken at the first click; the second click
// on the same monster gives it back.
TEST_F(OwnTargetTest, HalvedAttackTakenAndGivenBack) {
    // 3 halves to 1.5 and goes up to the even 2, while 1 halves to 0.5 and goes down to 0. Always
    // rounding up would fail the last row, and always cutting off would fail the middle one.
    const struct { int attack, half; } cases[] = {{1500, 750}, {3, 2}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        Fresh(Phase::Main1);
        Strong(*this, 1, 2, 901, c.attack);
        ArmFromHand(12_fx);
        // With no pick held, the click below is taken as the first of the two.
        g.effects.PickResult1 = g.effects.PickResult2 = 0;
        TakeBoxes();
        Note();
        OwnMonsterClick(2);
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping: the comma between the two strings would otherwise split the macro's arguments.
        EXPECT_EQ(TakeBoxes(), (Lines{"Your monster's Attack is halved! | Effect",
                                      "Choose the next target. | Effect"}));
        // The loss is booked as a bonus for the turn, -750 for an attack of 1500, and that is what
        // the second click can undo.
        EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, -c.half);
        // The card is spent at the first click although the code is still armed, so the second
        // click has to work without a played card in the hand.
        EXPECT_TRUE(PlayedInCemetery());
        EXPECT_EQ(d.PendingEffect.ArmedCode, 12_fx);
        OwnMonsterClick(2);
        EXPECT_EQ(TakeBoxes(), Lines{});
        EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        // The held pick is cleared as the effect ends, so that a later two-click effect does not
        // begin with a first target already chosen.
        EXPECT_EQ(g.effects.PickResult2, 0);
        ExpectNoCardLost();
    }
}

// Most rows read the turn bonuses, which keep a change apart from the base values. A refusal may
// keep the code armed, as for 520, 1202 and 370, or end the effect, as for 741. Where the check is
// null, the box and the code left armed are the whole expectation.
TEST_F(OwnTargetTest, StatChangesAndTheirRefusals) {
    testing::RunOwnClickCases(
        *this,
        {
            {"288 on two own monsters switches with the opponent's of the first zone's number",
             [](OwnTargetTest& t) {
                 // The first click gives only a zone number, 2, which is carried over to the
                 // opponent's side and finds 902 with 1800. The second click picks the player's
                 // 901 with 1000. The gap of 800 is added to one and taken from the other, while
                 // 900 and 903 are there to show that they stay untouched.
                 Strong(t, 1, 2, 900, 1200);
                 Strong(t, 1, 3, 901, 1000);
                 Strong(t, 2, 2, 902, 1800);
                 Strong(t, 2, 3, 903, 500);
                 t.ArmFromHand(288_fx);
                 t.g.effects.PickResult2 = 0;
             },
             {2, 3},
             {"Choose the next target. | Effect", "The statistics have been switched! | Effect"},
             0,
             [](OwnTargetTest& t) {
                 // 1000 + 800 gives 1800 and 1800 - 800 gives 1000, so each monster ends with the
                 // other's attack.
                 EXPECT_EQ(MonsterAt(kPlayer, 3).TurnAttackBonus, 800);
                 EXPECT_EQ(MonsterAt(kOpponent, 2).TurnAttackBonus, -800);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).TurnAttackBonus, 0);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"73 adds both values, kept within the word",
             [](OwnTargetTest& t) {
                 MonsterSlot& m = t.PutNewMonster(kPlayer, 1, 900, 0);
                 // 32000 + 1000 would be 33000, past the signed 16-bit limit, so the sum stops at
                 // 32767. The defence is added on its own and reaches its plain 300.
                 m.TurnAttackBonus = 32000;
                 t.ArmFromHand(73_fx, {.p1 = 1000, .p2 = 300}, kClassTrap);
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 32767);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).TurnDefenseBonus, 300);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"520 refuses a face-up monster",
             [](OwnTargetTest& t) {
                 // The target has to be face-down, the reverse of most refusals here. The card
                 // stays in the hand and 520 stays armed.
                 t.PutNewMonster(kPlayer, 1, 900, 0);
                 t.ArmFromHand(520_fx);
             },
             {1},
             {"That is not a legal target. | Can't"},
             520_fx,
             [](OwnTargetTest& t) { EXPECT_TRUE(t.PlayedInHand()); }},
            {"520 turns a face-down monster up",
             [](OwnTargetTest& t) {
                 t.PutNewMonster(kPlayer, 1, 900, 0, {}, 1);
                 // Played from a Set zone this time, so the row also covers sending the card from
                 // that zone to the Cemetery.
                 t.ArmFromZone(520_fx);
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 0);
                 EXPECT_TRUE(t.PlayedInCemetery());
             }},
            {"1202 sets the attack and bars the companions of the Sub-Type",
             [](OwnTargetTest& t) {
                 // Zones 1 and 2 share Sub-Type 5 and zone 3 has 6. Only zone 2 should be barred:
                 // the clicked monster is exempt, and zone 3 does not match.
                 Strong(t, 1, 1, 900, 1000).SubType = 5;
                 t.PutNewMonster(kPlayer, 2, 901, 0).SubType = 5;
                 t.PutNewMonster(kPlayer, 3, 902, 0).SubType = 6;
                 t.ArmFromHand(1202_fx);
                 // This cell holds the Sub-Type the click must match, and EffectAmount the attack
                 // to be reached. The bonus is the difference, 2500 - 1000 = 1500, not the whole
                 // amount.
                 t.g.effects.PickResult2 = 5;
                 t.d.EffectAmount = 2500;
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 1500);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).AttackedThisTurn, 1);
                 EXPECT_EQ(MonsterAt(kPlayer, 3).AttackedThisTurn, 0);
             }},
            {"1202 on another Sub-Type",
             [](OwnTargetTest& t) {
                 t.PutNewMonster(kPlayer, 3, 902, 0).SubType = 6;
                 t.ArmFromHand(1202_fx);
                 // The clicked monster has 6 where 5 is wanted, so 1202 refuses it and stays
                 // armed.
                 t.g.effects.PickResult2 = 5;
             },
             {3},
             {"That target is not legal. | Can't"},
             1202_fx,
             nullptr},
            {"856 on a monster that has attacked does nothing",
             [](OwnTargetTest& t) {
                 // The number matches the pick, so the attack already made is the one thing that
                 // stops the click. No box appears and 856 stays armed.
                 t.PutNewMonster(kPlayer, 1, 901, 0).AttackedThisTurn = 1;
                 t.ArmFromHand(856_fx);
                 t.g.effects.PickResult1 = 901;
             },
             {1},
             {},
             856_fx,
             [](OwnTargetTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
            {"856 deals the attack and bars every face-up copy",
             [](OwnTargetTest& t) {
                 // The attack of 1200 comes off the opponent's 8000 and leaves 6800. The second
                 // 901 in zone 4 was not clicked, yet it is barred as a copy of the same number.
                 Strong(t, 1, 1, 901, 1200);
                 t.PutMonster(kPlayer, 4, 901);
                 t.ArmFromHand(856_fx);
                 t.g.effects.PickResult1 = 901;
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(t.d.OppLP, 6800);
                 EXPECT_EQ(MonsterAt(kPlayer, 4).AttackedThisTurn, 1);
                 // The chosen number is cleared with the code, so it does not carry over into the
                 // next effect.
                 EXPECT_EQ(t.g.effects.PickResult1, 0);
             }},
            {"1566 with empty Cemeteries adds 0; a Set card sends it away at the end",
             [](OwnTargetTest& t) {
                 t.PutNewMonster(kPlayer, 1, 901, 0);
                 // With no monsters to count, 0 x 300 adds nothing, but the effect still
                 // completes. Playing it from a Set zone is what marks the monster for the end of
                 // the turn; the next row plays it from the hand and expects a mark of 0.
                 t.ArmFromZone(1566_fx, {.p1 = 300}, kClassTrap);
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).EndTurnFate, 1);
             }},
            {"1566 counts the monsters of both Cemeteries",
             [](OwnTargetTest& t) {
                 t.PutNewMonster(kPlayer, 1, 901, 0);
                 t.DefinePlain(910);
                 t.DefinePlain(911);
                 t.Define(912, "Magic", kClassMagic, 0);
                 // Two monsters lie around a Magic card that must not count: 2 x 300 gives 600,
                 // where counting all three would give 900.
                 t.SetCemetery(kOpponent, {910, 912, 911});
                 t.ArmFromHand(1566_fx, {.p1 = 300}, kClassTrap);
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 600);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).EndTurnFate, 0);
             }},
            {"220 reads the pending source, not a stale trade cell",
             [](OwnTargetTest& t) {
                 // The source in zone 2 and the decoy in zone 4 have different parameters, so the
                 // amounts show whose were read. Following TradeOfferNo would use the decoy's 1
                 // and 1 instead of 400 and 200.
                 t.ArmFromMonster(220_fx, 2, 900, {.p1 = 400, .p2 = 200});
                 t.PutNewMonster(kPlayer, 4, 904, 220_fx, {.p1 = 1, .p2 = 1});
                 t.PutNewMonster(kPlayer, 1, 901, 0);
                 t.g.world.TradeOfferNo = 4;
             },
             {1},
             {"Your Card 900's statistics increase! | Effect"},
             0,
             [](OwnTargetTest& t) {
                 // The clicked monster is the price of the increase and leaves the field.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, 400);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).TurnDefenseBonus, 200);
                 EXPECT_EQ(MonsterAt(kPlayer, 4).TurnAttackBonus, 0);
             }},
            {"370 refuses the source itself",
             [](OwnTargetTest& t) { t.ArmFromMonster(370_fx, 2); },
             {2},
             {"You can't sacrifice the user of the effect. | Can't"},
             370_fx,
             nullptr},
            {"370 takes in the printed values, clamped",
             [](OwnTargetTest& t) {
                 // The sacrificed monster's attack would carry 32000 past 32767, so the sum stops
                 // there. The gain goes into the base attack and not into a turn bonus.
                 MonsterSlot& s = t.ArmFromMonster(370_fx, 2);
                 s.BaseAttack = 32000;
                 t.PutNewMonster(kPlayer, 3, 901, 0).BaseDefense = 700;
             },
             {3},
             {},
             0,
             [](OwnTargetTest& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 2).BaseAttack, 32767);
                 EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
                 EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
             }},
            {"741 with neither Sub-Type ends",
             [](OwnTargetTest& t) {
                 // Sub-Type 3 is neither of the two allowed, 4 and 5. The effect ends at once, but
                 // the card is not spent.
                 t.PutNewMonster(kPlayer, 1, 901, 0).SubType = 3;
                 t.ArmFromHand(741_fx, {.p1 = 4, .p2 = 5});
             },
             {1},
             {"That target is not valid. | Can't"},
             0,
             [](OwnTargetTest& t) { EXPECT_TRUE(t.PlayedInHand()); }},
            {"992 lets a weak enough monster of the Sub-Type attack directly",
             [](OwnTargetTest& t) {
                 // The attack equals the limit in the second parameter, so 1000 against 1000 still
                 // passes. The permission is the flag checked below.
                 Strong(t, 1, 1, 901, 1000).SubType = 4;
                 t.ArmFromHand(992_fx, {.p1 = 4, .p2 = 1000});
             },
             {1},
             {"This Monster can attack your opponent directly during this turn. | Effect"},
             0,
             [](OwnTargetTest& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).EffectFlag, 1); }},
            {"1185 destroys the face-up namesakes of both fields and grows by each",
             [](OwnTargetTest& t) {
                 // The text is matched without regard to case and anywhere in the name: "MASK"
                 // finds both "Mask of Ash" and "Grey mask". "Masked One" would match too, but it
                 // lies face-down and is spared.
                 t.PutNewMonster(kPlayer, 1, 901, 0);
                 t.Define(902, "Mask of Ash");
                 t.PutMonster(kPlayer, 2, 902);
                 t.Define(903, "Grey mask");
                 t.PutMonster(kOpponent, 1, 903);
                 t.Define(904, "Masked One");
                 t.PutMonster(kOpponent, 2, 904, {.faceDown = 1});
                 t.ArmFromHand(1185_fx, {.p1 = 901, .p2 = 300, .text = "MASK"});
             },
             {1},
             {},
             0,
             [](OwnTargetTest& t) {
                 // Two namesakes fall, so the growth is 2 x 300 = 600, and it is written to the
                 // base attack.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1600);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 904);
             }},
        });
}

// 288's first click holds the monster it chose, on either side: when a command between the
// clicks takes it away and brings another monster into its zone, a second click on the other
// side spends the card without effect; while it stands the two switch.
TEST_F(OwnTargetTest, SwitchedAttacksHoldTheFirstClicksMonster) {
    // The two loops give four runs: either side clicked first, with its monster left standing or
    // exchanged between the clicks.
    for (bool firstOwn : {true, false}) {
        for (bool replaced : {false, true}) {
            // The leading colons reach the test library's own namespace; inside vantor, a plain
            // testing would find vantor::testing first.
            SCOPED_TRACE(::testing::Message()
                         << "first own " << firstOwn << " replaced " << replaced);
            Fresh(Phase::Main1);
            MonsterSlot& own = PutNewMonster(kPlayer, 2, 900, 0);
            own.BaseAttack = own.CurrentAttack = 1000;
            MonsterSlot& other = PutNewMonster(kOpponent, 3, 902, 0);
            other.BaseAttack = other.CurrentAttack = 1800;
            ArmFromHand(288_fx);
            g.effects.PickResult2 = 0;
            firstOwn ? OwnMonsterClick(2) : OppMonsterClick(3);
            // An assertion that stops the test, since the rest means nothing if the first click
            // did not leave 288 waiting for a second.
            ASSERT_EQ(d.PendingEffect.ArmedCode, 288_fx);
            const Side firstSide = firstOwn ? kPlayer : kOpponent;
            const int firstZone = firstOwn ? 2 : 3;
            // Read before the exchange and given to the newcomer. The two monsters then have the
            // same zone and the same attack, so the numbers alone cannot tell them apart.
            const int attack = MonsterAt(firstSide, firstZone).CurrentAttack;
            if (replaced) {
                // The zone is emptied directly and 900 or 902 reaches no pile, which is why this
                // test does not end with the count of cards.
                ClearMonsterSlot(firstSide, firstZone);
                MonsterSlot& newcomer = PutNewMonster(firstSide, firstZone, 903, 0);
                newcomer.BaseAttack = newcomer.CurrentAttack = attack;
            }
            firstOwn ? OppMonsterClick(3) : OwnMonsterClick(2);
            EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
            // Left standing, the attacks of 1000 and 1800 trade their gap of 800. After the
            // exchange neither side changes, and the newcomer gets no bonus either.
            EXPECT_EQ(MonsterAt(kPlayer, 2).TurnAttackBonus, replaced ? 0 : 800);
            EXPECT_EQ(MonsterAt(kOpponent, 3).TurnAttackBonus, replaced ? 0 : -800);
            // The card is spent in all four runs, so a switch that comes to nothing still costs
            // the player the card.
            EXPECT_TRUE(PlayedInCemetery());
        }
    }
}

}  // namespace
}  // namespace vantor
