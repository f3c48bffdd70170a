// The player's attacks by mouse: the declaration with its refusals in order, the Sacrifice some
// attackers need, the target click, the bookkeeping on the attacker, and the cost paid only for
// an attack that happens.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// These tests drive the mouse handlers OwnMonsterClick and OppMonsterClick, then check the message
// boxes, the declaration state in d and the attacker's slot. A test calls Attacker first and
// builds the rest of the board after it, because Attacker starts the duel state afresh.
class AttackDeclarationTest : public testing::FieldTest {
public:
    // The player's Battle Phase with the attacker in zone 1.
    MonsterSlot& Attacker(int code = 0, testing::Params p = {}) {
        // The tests that loop over cases rely on this reset: Life Points are back at 8000 and the
        // opposing monsters of the previous case are gone.
        Fresh(Phase::Battle);
        MonsterSlot& m = PutNewMonster(kPlayer, 1, 900, code, p);
        // Makes the attacker count as in play since an earlier turn. With 0 and face-down it would
        // be refused as Set in this turn.
        m.TurnsInPlay = 1;
        return m;
    }
    // An opposing monster in defence position that the attack leaves where it is.
    void Holder(int slot, int number) {
        // The monster has to survive the battle, so that a test can go on attacking or read the
        // attacker's state with the board unchanged. Base and current defence are set together so
        // that the two agree.
        MonsterSlot& m = PutNewMonster(kOpponent, slot, number, 0);
        m.Position = 1;
        m.BaseDefense = m.CurrentDefense = 1000;
    }
    // A face-up card that adds 500 to every attack's cost.
    void Toll() { PutNewMagicTrap(kOpponent, 5, 990, 177_fx, {.p1 = 500}, kClassMagic, 6); }
};

// Each case starts from an attacker that could declare and spoils it just before the click. Empty
// boxes mean that the click is refused silently; the other refusals explain themselves in one box.
TEST_F(AttackDeclarationTest, DeclarationsRefusedInOrder) {
    const struct {
        const char* name;
        std::function<void(AttackDeclarationTest&)> arrange;
        Lines boxes;
    } cases[] = {
        {"the first player's first turn",
         [](auto& t) {
             t.g.screen.FirstMover = kPlayer;
             t.d.PlayerTurnCount = 1;
         },
         {"The first player cannot attack during the first turn. | Can't"}},
        {"Set in this turn",
         [](auto& t) {
             // Being face-down alone is refused without a box, as the next case shows. It is the 0
             // turns in play that brings the message.
             MonsterAt(kPlayer, 1).FaceDown = 1;
             MonsterAt(kPlayer, 1).TurnsInPlay = 0;
         },
         {"That monster cannot attack this turn. | Can't"}},
        {"face-down since an earlier turn", [](auto&) { MonsterAt(kPlayer, 1).FaceDown = 1; }, {}},
        {"already attacked", [](auto&) { MonsterAt(kPlayer, 1).AttackedThisTurn = 1; }, {}},
        {"in defence position", [](auto&) { MonsterAt(kPlayer, 1).Position = 1; }, {}},
        {"held by an opposing lock", [](auto&) { MonsterAt(kPlayer, 1).LockedBySlot = 2; }, {}},
        {"barred from attacking",
         [](auto&) { MonsterAt(kPlayer, 1).CannotAttack = 1; },
         {"That monster cannot attack. | Can't"}},
        {"a cost it cannot pay",
         [](auto& t) {
             // Code 52 makes Param1 the price of the attack in Life Points: 9000 is more than the
             // 8000 the player has.
             MonsterAt(kPlayer, 1).EffectCode = 52_fx;
             MonsterAt(kPlayer, 1).Param1 = 9000;
         },
         {"That monster cannot attack. | Can't"}},
        {"a held monster that is also barred is told so",
         [](auto& t) {
             // The lock alone is silent and the bar alone gives a message. Seeing the message with
             // both set proves that the bar is checked before the lock.
             MonsterAt(kPlayer, 1).LockedBySlot = 2;
             MonsterAt(kPlayer, 1).CannotAttack = 1;
         },
         {"That monster cannot attack. | Can't"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacker();
        PutNewMonster(kOpponent, 2, 901, 0);
        // Runs after the board is built, since Attacker would wipe out the change.
        c.arrange(*this);
        OwnMonsterClick(1);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.AttackDeclared, 0);
        // The silent cases are let through because "already attacked" sets this field to 1 itself.
        // Where a message is shown, the field must still be 0.
        EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn == 0 || c.boxes.empty(), true);
        EXPECT_EQ(d.PlayerLP, 8000);
    }
}

// A refused target does not cancel the declaration: AttackDeclared stays 1 and the player can
// click another monster.
TEST_F(AttackDeclarationTest, TheTargetClickRefusesAProtectedMonsterAndASecondAttackOnIt) {
    Attacker();
    PutNewMonster(kOpponent, 2, 901, 580_fx);
    PutNewMonster(kOpponent, 4, 902, 0);
    OwnMonsterClick(1);
    EXPECT_EQ(TakeBoxes(), (Lines{"Choose a target to attack. | Choose"}));
    EXPECT_EQ(d.AttackDeclared, 1);
    EXPECT_EQ(d.Battle.PlayerAttackerSlot, 1);
    OppMonsterClick(2);
    EXPECT_EQ(TakeBoxes(), (Lines{"That Monster cannot be attacked. | Can't"}));
    EXPECT_EQ(d.AttackDeclared, 1);
    // AttackedTarget is indexed by the opposing zone, so this marks the monster in zone 4 as
    // attacked before.
    MonsterAt(kPlayer, 1).AttackedTarget[4] = 1;
    OppMonsterClick(4);
    EXPECT_EQ(TakeBoxes(), (Lines{"You have already attacked that Monster. | Can't"}));
    EXPECT_EQ(d.AttackDeclared, 1);
    // The declared attacker already counts as having changed position, although both targets were
    // refused and no attack is recorded.
    EXPECT_EQ(MonsterAt(kPlayer, 1).PositionChanged, 1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 0);
}

TEST_F(AttackDeclarationTest, TheSacrificeForAnAttackIsATwoClickExchange) {
    Attacker(59_fx);
    PutNewMonster(kPlayer, 3, 903, 0);
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    ui.QueueAnswer(vbYes);
    OwnMonsterClick(1);
    EXPECT_EQ(TakeBoxes(), (Lines{"This monster cannot attack unless you sacrifice a monster. "
                                  "Would you like to? | Confirmation",
                                  "Choose a monster to sacrifice. | Effect"}));
    // While this code is armed, a click on an own monster chooses the sacrifice instead of
    // declaring an attack.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 59_fx);
    OwnMonsterClick(1);
    EXPECT_EQ(TakeBoxes(), (Lines{"You cannot sacrifice that monster to itself. | Can't"}));
    ui.QueueAnswer(vbYes);
    // The refused click on the attacker itself left the exchange armed, so zone 3 can be chosen
    // without starting again.
    OwnMonsterClick(3);
    EXPECT_EQ(TakeBoxes(), (Lines{"Would you like to sacrifice this monster? | Confirmation",
                                  "Your Card 900 can now attack during this turn! | Effect"}));
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
    // Param4 holds the permission bought by the sacrifice; with it set, the next click attacks
    // without asking again.
    EXPECT_EQ(MonsterAt(kPlayer, 1).Param4, 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    OwnMonsterClick(1);  // no opposing monster: a direct attack at once
    EXPECT_EQ(TakeBoxes(), (Lines{"Your Card 900 attacks! | Attack",
                                  "Your Card 900 attacks your opponent directly! | Attack"}));
    EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 1);
}

TEST_F(AttackDeclarationTest, AMonsterAllowedThreeAttacksAttacksThreeTimes) {
    Attacker(189_fx, {.p1 = 3});
    // Four targets for three attacks: one is left unattacked at the end, so the last click cannot
    // be refused for want of a fresh target, nor become a direct attack.
    for (int z = 1; z <= 4; ++z) Holder(z, 910 + z);
    for (int z = 1; z <= 3; ++z) {
        OwnMonsterClick(1);
        OppMonsterClick(z);
        EXPECT_EQ(TakeBoxes(),
                  (Lines{"Choose a target to attack. | Choose",
                         "Your Card 900 attacks your opponent's Monster! | Attack",
                         "This is your opponent's Monster. | Reverse",
                         "The Defending monster defends!  Nothing happens! | Battle"}));
        // Param3 counts the attacks made, 1, 2, 3, up to the allowance of 3 in Param1.
        EXPECT_EQ(MonsterAt(kPlayer, 1).Param3, z);
    }
    // With Param3 equal to Param1 the fourth declaration is refused without a box.
    OwnMonsterClick(1);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(d.AttackDeclared, 0);
}

// The helping card counts the attacks on monsters, not the direct ones.
TEST_F(AttackDeclarationTest, TheHelpingCardCountsEveryAttack) {
    for (bool onMonster : {true, false}) {
        SCOPED_TRACE(onMonster);
        Attacker();
        MagicTrapSlot& helper = PutNewMagicTrap(kPlayer, 2, 991, 590_fx, {}, kClassMagic, 6);
        if (onMonster) Holder(3, 901);
        OwnMonsterClick(1);
        if (onMonster) OppMonsterClick(3);
        // The declaration counts attacks on monsters, the direct attack counts itself.
        EXPECT_EQ(helper.Param2, 1);
        EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 1);
        // The card still helps: the monster may declare again.
        OwnMonsterClick(1);
        // A second attack on a monster waits for its target click, so the flag is 1. A direct
        // attack has no target to wait for and leaves it at 0.
        EXPECT_EQ(d.AttackDeclared, onMonster ? 1 : 0);
    }
}

// The Toll card sets the price at 500, so an attack that goes through leaves 8000 - 500 = 7500.
// The cases stop the attack at successive points to show when the payment falls.
TEST_F(AttackDeclarationTest, TheCostIsPaidOnlyForAnAttackThatHappens) {
    const struct {
        const char* name;
        int code;
        bool opposingMonster;
        std::function<void(AttackDeclarationTest&)> act;
        int lifePoints;
    } cases[] = {
        {"a locked monster pays nothing", 0, false,
         [](auto& t) {
             MonsterAt(kPlayer, 1).LockedBySlot = 3;
             OwnMonsterClick(1);
         },
         8000},
        {"No to the Sacrifice question pays nothing", 59_fx, false,
         [](auto& t) {
             t.ui.QueueAnswer(vbNo);
             OwnMonsterClick(1);
         },
         8000},
        {"a declaration waiting for its target pays nothing yet", 0, true,
         [](auto&) { OwnMonsterClick(1); }, 8000},
        {"a refused target pays nothing", 0, true,
         [](auto&) {
             OwnMonsterClick(1);
             // The protection is given after the declaration, so the refusal comes at the target
             // click, the last step before payment.
             MonsterAt(kOpponent, 3).EffectCode = 580_fx;
             OppMonsterClick(3);
         },
         8000},
        {"the accepted target pays", 0, true,
         [](auto&) {
             OwnMonsterClick(1);
             OppMonsterClick(3);
         },
         7500},
        {"a direct attack pays at once", 0, false, [](auto&) { OwnMonsterClick(1); }, 7500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacker(c.code);
        Toll();
        if (c.opposingMonster) PutNewMonster(kOpponent, 3, 901, 0);
        c.act(*this);
        EXPECT_EQ(d.PlayerLP, c.lifePoints);
    }
}

// The cost may have grown between the declaration and the target click.
TEST_F(AttackDeclarationTest, TheTargetClickChecksTheCostAgain) {
    // The cost of 1000 is covered by 8000 Life Points at the declaration, but no longer by the 900
    // set before the target click.
    Attacker(52_fx, {.p1 = 1000});
    PutNewMonster(kOpponent, 3, 901, 0);
    OwnMonsterClick(1);
    d.PlayerLP = 900;
    // Empties the boxes of the declaration, so that the next check sees those of the target click
    // alone.
    TakeBoxes();
    OppMonsterClick(3);
    EXPECT_EQ(TakeBoxes(), (Lines{"That monster cannot attack. | Can't"}));
    // Unlike a refused target, a cost that can no longer be paid ends the declaration.
    EXPECT_EQ(d.AttackDeclared, 0);
    EXPECT_EQ(d.PlayerLP, 900);
    EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedTarget[3], 0);
}

// After an attack on a monster the declaration turns it, after a direct attack the attack does.
TEST_F(AttackDeclarationTest, AfterAnAttackSomeAttackersTakeDefencePosition) {
    // Both ways of attacking must end with Position 1, the defence position, for an attacker with
    // code 181.
    for (bool onMonster : {true, false}) {
        SCOPED_TRACE(onMonster);
        Attacker(181_fx);
        if (onMonster) Holder(3, 901);
        OwnMonsterClick(1);
        if (onMonster) OppMonsterClick(3);
        EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
    }
}

// With a monster in the way, EffectFlag 1 and code 101 ask before attacking directly, while code
// 487 does so unasked. Answering No falls back to the ordinary choice of a target.
TEST_F(AttackDeclarationTest, DirectAttackOffers) {
    const struct {
        const char* name;
        int code;
        int effectFlag;
        int answer;
        Lines boxes;
        bool direct;
    } cases[] = {
        {"a flagged monster, Yes",
         0,
         1,
         vbYes,
         {"This monster can attack your opponent directly.  Would you like to? | Confirmation",
          "Your Card 900 attacks! | Attack",
          "Your Card 900 attacks your opponent directly! | Attack"},
         true},
        {"a flagged monster, No",
         0,
         1,
         vbNo,
         {"This monster can attack your opponent directly.  Would you like to? | Confirmation",
          "Choose a target to attack. | Choose"},
         false},
        {"101, Yes",
         101_fx,
         0,
         vbYes,
         {"This Monster can attack your opponent directly.  Would you like to? | Confirmation",
          "Your Card 900 attacks! | Attack",
          "Your Card 900 attacks your opponent directly! | Attack"},
         true},
        {"487 attacks directly unasked",
         487_fx,
         0,
         0,
         {"Your Card 900 attacks! | Attack",
          "Your Card 900 attacks your opponent directly! | Attack"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacker(c.code);
        MonsterAt(kPlayer, 1).EffectFlag = c.effectFlag;
        // Without an opposing monster the attack would be direct anyway, and the offer could not
        // be told from the ordinary case.
        PutNewMonster(kOpponent, 3, 901, 0);
        // An answer of 0 stands for a case that asks no question, so nothing is queued.
        if (c.answer != 0) ui.QueueAnswer(c.answer);
        OwnMonsterClick(1);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, c.direct ? 1 : 0);
        // A direct attack is finished within the click and closes the declaration; after No it
        // stays open for the target click.
        EXPECT_EQ(d.AttackDeclared, c.direct ? 0 : 1);
    }
}

}  // namespace
}  // namespace vantor
