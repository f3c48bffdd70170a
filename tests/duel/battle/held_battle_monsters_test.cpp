// The monsters of a battle are held by identity across the answers to the attack: a monster that
// an answer brings into the attacker's or the target's zone (another card, or another copy of the
// same card) takes no part in the battle, on both roads; nor is it the attacker that a leave-field
// effect weakens, the target an answer acts on, or the target whose Reverse effect follows the
// battle. An answer's own monster, chosen as its price, is held the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

constexpr int kAttacker = 900;
constexpr int kTarget = 901;
constexpr int kClearer = 950;  // 1299: after its side's negation, clears its row and comes in
constexpr int kAnswer = 990;   // the defender's Set answer
constexpr int kCounter = 991;  // 138: negates a Trap card for Life Points
constexpr int kCounter2 = 992;

class HeldBattleMonstersTest : public testing::FieldTest {
public:
    MonsterSlot& Fighter(int side, int slot, int number, int attack, int position = 0) {
        MonsterSlot& m = PutMonster(side, slot, number, {.position = position});
        m.BaseAttack = m.CurrentAttack = attack;
        return m;
    }
    // 997 on the side's Set card 1, its fit Sacrifice in zone 4 beside the attacked monster, and
    // weak monsters on the attacking side and in its hand for its purge.
    static constexpr int k997Sacrifice = 905, k997Weak = 906, k997WeakInHand = 907;
    void Lay997Board(int side) {
        const int attacking = OtherSide(side);
        side == kPlayer ? ComputersTurn() : PlayersTurn();
        Define(k997Sacrifice, {.atk = 1800, .def = 1000, .mainType = 5});
        Define(k997Weak, {.atk = 500, .def = 500});
        Define(k997WeakInHand, {.atk = 400, .def = 400});
        Fighter(attacking, 1, kAttacker, 1500);
        Fighter(attacking, 2, k997Weak, 500);
        Fighter(side, 3, kTarget, 1000);
        Fighter(side, 4, k997Sacrifice, 1800);
        SetHand(attacking, {k997WeakInHand});
        SetTrap(side, 1, kAnswer, 997_fx, {.p1 = 5, .p2 = 1500, .p3 = 2000});
        d.Battle.AttackInProgress = 1;
        d.Battle.DirectAttack = 0;
    }
    // The card is spent and nothing of the attacking side is purged.
    void Expect997SpentWithoutEffect(int side) {
        const int attacking = OtherSide(side);
        EXPECT_EQ(MagicTrapAt(side, 1).CardNumber, 0) << "the card is spent";
        EXPECT_EQ(MonsterAt(attacking, 1).CardNumber, kAttacker);
        EXPECT_EQ(MonsterAt(attacking, 2).CardNumber, k997Weak);
        EXPECT_EQ(Cards(HandPile(attacking)), std::vector<int>{k997WeakInHand});
        EXPECT_EQ(d.DrawVirusC[1], 0);
        EXPECT_EQ(d.DrawVirusD[1], 0);
    }
    void DefineCards() {
        Define(kAttacker, {.atk = 1500, .def = 1000});
        Define(kTarget, {.atk = 1000, .def = 1000});
        // Of a Sub-Type no monster here has: it comes in without taking any monster with it.
        Define(kClearer, {.effect = 1299_fx, .atk = 2500, .def = 0, .p1 = 99, .name = "Clearer"});
    }
    MagicTrapSlot& SetTrap(int side, int zone, int number, int code, testing::Params p = {}) {
        return PutNewMagicTrap(side, zone, number, code, p, kClassTrap, 8, 1);
    }
    // The player's Battle Phase.
    void PlayersTurn() {
        Fresh(Phase::Battle);
        d.BattleFlag = 1;
        DefineCards();
    }
    // The computer's Battle Phase.
    void ComputersTurn() {
        Fresh(Phase::None);
        d.TurnSide = kOpponent;
        d.OppPhase = Phase::Battle;
        d.BattleFlag = 2;
        DefineCards();
    }
    // The player's attack as the board's clicks make it: the attacker, then the target.
    void PlayerAttacks(int attackerSlot, int targetSlot) {
        OwnMonsterClick(attackerSlot);
        OppMonsterClick(targetSlot);
    }
};

// The newcomer: the 1299 that the answers bring, or another copy of the replaced monster's card.
struct NewcomerCase {
    const char* name;
    bool copy;
};
const NewcomerCase kNewcomers[] = {{"the 1299 comes in", false},
                                   {"another copy of the same card comes in", true}};

// The computer's Set 615 answers the player's attack, the player's Set 138 negates it, and the
// player's 1299 clears the player's row, the attacker with it, and comes into the attacker's
// zone. The newcomer never attacked: it fights nothing and is not marked.
TEST_F(HeldBattleMonstersTest, ANewcomerInThePlayersAttackersZoneDoesNotFight) {
    for (const NewcomerCase& c : kNewcomers) {
        SCOPED_TRACE(c.name);
        PlayersTurn();
        Fighter(kPlayer, 1, kAttacker, 1500);
        Fighter(kOpponent, 3, kTarget, 1000);
        SetTrap(kOpponent, 1, kAnswer, 615_fx);
        SetTrap(kPlayer, 1, kCounter, 138_fx, {.p1 = 500});
        const int heldId = MonsterAt(kPlayer, 1).Id;
        if (c.copy) {
            testing::CopyAtBox(*this, kPlayer, 1, "Card 990", false);
            Yes();  // the 138
        } else {
            SetHand(kPlayer, {kClearer});
            Yes(3);  // the 138, the 1299, in attack position
        }
        PlayerAttacks(1, 3);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(kPlayer, 1);
        ASSERT_EQ(newcomer.CardNumber, c.copy ? kAttacker : kClearer);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.AttackedThisTurn, 0);
        EXPECT_EQ(newcomer.AttackedTarget[3], 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, kTarget);
        EXPECT_EQ(MonsterAt(kOpponent, 3).AttackedThisTurn, 0);
        EXPECT_EQ(d.OppLP, 8000);
        EXPECT_EQ(d.AttackResolving, 0);
    }
}

// The twin on the computer's attack: the player's Set 615 answers it, the computer's Set 138
// negates the answer and the computer's 1299 comes into its attacker's zone.
TEST_F(HeldBattleMonstersTest, ANewcomerInTheComputersAttackersZoneDoesNotFight) {
    for (const NewcomerCase& c : kNewcomers) {
        SCOPED_TRACE(c.name);
        ComputersTurn();
        Fighter(kOpponent, 1, kAttacker, 1500);
        Fighter(kPlayer, 3, kTarget, 1000);
        SetTrap(kPlayer, 1, kAnswer, 615_fx);
        SetTrap(kOpponent, 1, kCounter, 138_fx, {.p1 = 500});
        const int heldId = MonsterAt(kOpponent, 1).Id;
        if (c.copy) {
            testing::CopyAtBox(*this, kOpponent, 1, "Card 990", false);
        } else {
            SetHand(kOpponent, {kClearer});
        }
        Yes();  // the 615
        OpponentMonsterAttack(1, 3, 0);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(kOpponent, 1);
        ASSERT_EQ(newcomer.CardNumber, c.copy ? kAttacker : kClearer);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.AttackedTarget[3], 0);
        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, kTarget);
        EXPECT_EQ(MonsterAt(kPlayer, 3).AttackedThisTurn, 0);
        EXPECT_EQ(d.PlayerLP, 8000);
        EXPECT_EQ(d.AttackResolving, 0);
    }
}

// The player's battle trap 73 is negated by the computer's 138, and the computer's 1299 clears
// the computer's row, the target with it, and comes into the target's zone. The computer keeps
// its monster count, so the battle is not stopped; but the attacker fights no monster the
// player never chose, and nothing goes through to the computer's Life Points.
TEST_F(HeldBattleMonstersTest, ANewcomerInTheTargetsZoneOfThePlayersAttackIsNotFought) {
    for (const NewcomerCase& c : kNewcomers) {
        SCOPED_TRACE(c.name);
        PlayersTurn();
        Fighter(kPlayer, 1, kAttacker, 1500);
        Fighter(kOpponent, 1, kTarget, 1000);
        SetTrap(kPlayer, 1, kAnswer, 73_fx, {.p1 = 300});
        SetTrap(kOpponent, 1, kCounter, 138_fx, {.p1 = 500});
        const int heldId = MonsterAt(kOpponent, 1).Id;
        if (c.copy) {
            testing::CopyAtBox(*this, kOpponent, 1, "Card 990", false);
        } else {
            SetHand(kOpponent, {kClearer});
        }
        Yes();  // the 73
        PlayerAttacks(1, 1);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(kOpponent, 1);
        ASSERT_EQ(newcomer.CardNumber, c.copy ? kTarget : kClearer);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.AttackedThisTurn, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kAttacker);
        EXPECT_EQ(d.PlayerLP, 8000);
        EXPECT_EQ(d.OppLP, 8000 - 500);  // the 138's cost only
        EXPECT_EQ(d.Battle.AttackNotCounted, 0);
        EXPECT_EQ(d.AttackResolving, 0);
    }
}

// The twin on the computer's attack, through a counter chain: the player's Set 310 answers the
// attack, the computer's 138 answers the 310, the player's 138 negates that, and the player's
// 1299 clears the player's row, the target with it, and comes into the target's zone.
TEST_F(HeldBattleMonstersTest, ANewcomerInTheTargetsZoneOfTheComputersAttackIsNotFought) {
    for (const NewcomerCase& c : kNewcomers) {
        SCOPED_TRACE(c.name);
        ComputersTurn();
        Fighter(kOpponent, 1, kAttacker, 1500);
        Fighter(kPlayer, 1, kTarget, 1000);
        SetTrap(kPlayer, 1, kAnswer, 310_fx);
        SetTrap(kPlayer, 2, kCounter2, 138_fx, {.p1 = 500});
        SetTrap(kOpponent, 1, kCounter, 138_fx, {.p1 = 500});
        const int heldId = MonsterAt(kPlayer, 1).Id;
        if (c.copy) {
            testing::CopyAtBox(*this, kPlayer, 1, "Card 990", false);
            Yes(2);  // the 310, the 138
        } else {
            SetHand(kPlayer, {kClearer});
            Yes(4);  // the 310, the 138, the 1299, in attack position
        }
        OpponentMonsterAttack(1, 1, 0);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(kPlayer, 1);
        ASSERT_EQ(newcomer.CardNumber, c.copy ? kTarget : kClearer);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.AttackedThisTurn, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kAttacker);
        EXPECT_EQ(MonsterAt(kOpponent, 1).AttackedTarget[1], 0);
        EXPECT_EQ(d.OppLP, 8000 - 500);  // the 138's cost only
        EXPECT_EQ(d.AttackResolving, 0);
    }
}

// A 1476 attacker sends the monster it fought back to its owner's hand with itself: the target
// held from the declaration. A copy of the target's card brought into its zone as the effect is
// triggered never fought: it stays, on both sides' attacks.
TEST_F(HeldBattleMonstersTest, A1476AttackerReturnsNoCopyBroughtIntoTheTargetsZone) {
    constexpr int kReturner = 902;
    for (const bool players : {true, false}) {
        SCOPED_TRACE(players ? "the player's attack" : "the computer's attack");
        const int attacking = players ? kPlayer : kOpponent;
        const int defending = players ? kOpponent : kPlayer;
        if (players)
            PlayersTurn();
        else
            ComputersTurn();
        Define(kReturner, {.effect = 1476_fx, .atk = 1500, .def = 1000});
        Fighter(attacking, 1, kReturner, 1500);
        Fighter(defending, 1, kTarget, 1000);
        const int heldId = MonsterAt(defending, 1).Id;
        testing::CopyAtBox(*this, defending, 1, "Monster's effect is triggered", false);
        if (players)
            PlayerAttacks(1, 1);
        else
            OpponentMonsterAttack(1, 1, 0);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& copy = MonsterAt(defending, 1);
        EXPECT_EQ(copy.CardNumber, kTarget);
        EXPECT_NE(copy.Id, heldId);
        EXPECT_EQ(Cards(HandPile(defending)), std::vector<int>{});
        EXPECT_EQ(Cards(HandPile(attacking)), std::vector<int>{kReturner});
    }
}

// A computer's monster of code 350 destroyed in battle weakens the player's attacker, and only
// it: when the attacker fell in the same battle and its 961 called a copy of itself from the
// deck into its zone, the copy is another monster and keeps its values.
TEST_F(HeldBattleMonstersTest, TheLeaveFieldWeakeningReachesOnlyTheAttacker) {
    const struct {
        const char* name;
        int attack;  // the attacker's; the 350 monster has 1500
        int expectedBase;
    } cases[] = {{"the attacker that won is weakened", 2000, 1700},
                 {"a copy in the fallen attacker's zone is not", 1500, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayersTurn();
        Define(kAttacker, {.effect = 961_fx, .atk = c.attack, .def = 1000, .p1 = kAttacker});
        Define(kTarget, {.effect = 350_fx, .atk = 1500, .def = 1000, .p2 = 300});
        PutMonster(kPlayer, 1, kAttacker);
        PutMonster(kOpponent, 3, kTarget);
        SetDeck(kPlayer, {kAttacker});
        const int heldId = MonsterAt(kPlayer, 1).Id;
        Yes();  // the copy in attack position
        PlayerAttacks(1, 3);
        const MonsterSlot& m = MonsterAt(kPlayer, 1);
        ASSERT_EQ(m.CardNumber, kAttacker);
        EXPECT_EQ(m.Id != heldId, c.attack == 1500);
        EXPECT_EQ(m.BaseAttack, c.expectedBase);
        EXPECT_EQ(m.BaseDefense, 1000 - (c.attack - c.expectedBase));
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
    }
}

// The computer's Set answers that act on the player's attacker after their window: another copy
// of the attacker's card comes into its zone while the answer is announced. The attacker has
// left; the newcomer is neither destroyed, returned nor taken for its ATK, and the card is spent.
TEST_F(HeldBattleMonstersTest, AnAnswerToTheAttackLeavesANewcomerInTheAttackersZoneAlone) {
    const struct {
        int code;
        testing::Params p;
    } answers[] = {
        {615_fx, {}}, {767_fx, {}}, {81_fx, {}}, {194_fx, {}}, {800_fx, {}},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.code);
        PlayersTurn();
        Fighter(kPlayer, 1, kAttacker, 1500);
        Fighter(kOpponent, 3, kTarget, 1000);
        SetTrap(kOpponent, 1, kAnswer, a.code, a.p);
        const int heldId = MonsterAt(kPlayer, 1).Id;
        testing::CopyAtBox(*this, kPlayer, 1, "Card 990", false);
        PlayerAttacks(1, 3);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(kPlayer, 1);
        EXPECT_EQ(newcomer.CardNumber, kAttacker);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.AttackedThisTurn, 0);
        EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, kTarget);
        EXPECT_EQ(HandCount(kPlayer), 0);
        EXPECT_EQ(d.PlayerLP, 8000);
        EXPECT_EQ(d.OppLP, 8000);
    }
}

// The answers that act on the attacked monster after their window: 1210 destroys it with the
// attacker, 130 binds itself to it, 153 turns it to attack position and binds itself to it.
struct TargetAnswerCase {
    int code;
    testing::Params p;
    int position;  // the target's; 153 answers only a target in defence position
};
const TargetAnswerCase kTargetAnswers[] = {
    {1210_fx, {.p1 = kTarget, .p2 = 300}, 0},
    {130_fx, {}, 0},
    {153_fx, {}, 1},
};

// The player's answer to the computer's attack: the computer's 138 answers it, the player's 138
// negates that, and the player's 1299 clears the player's row, the target with it, and comes
// into the target's zone in defence position. The target has left: the answer is spent, and the
// newcomer is neither destroyed, bound nor turned; the computer loses only the 138's cost.
TEST_F(HeldBattleMonstersTest, ThePlayersAnswerLeavesANewcomerInTheTargetsZoneAlone) {
    for (const TargetAnswerCase& a : kTargetAnswers) {
        SCOPED_TRACE(a.code);
        ComputersTurn();
        Fighter(kOpponent, 1, kAttacker, 1500);
        Fighter(kPlayer, 1, kTarget, 1000, a.position);
        SetTrap(kPlayer, 1, kAnswer, a.code, a.p);
        SetTrap(kPlayer, 2, kCounter2, 138_fx, {.p1 = 500});
        SetTrap(kOpponent, 1, kCounter, 138_fx, {.p1 = 500});
        SetHand(kPlayer, {kClearer});
        Yes(3);  // the answer, the 138, the 1299
        No();    // in defence position
        OpponentMonsterAttack(1, 1, 0);
        const MonsterSlot& newcomer = MonsterAt(kPlayer, 1);
        EXPECT_EQ(newcomer.CardNumber, kClearer);
        EXPECT_EQ(newcomer.Position, 1);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kAttacker);
        EXPECT_EQ(d.OppLP, 8000 - 500);
    }
}

// The computer's answer to the player's attack: another copy of the target's card comes into its
// zone while the answer is announced. The answer is spent and leaves the copy as it came.
TEST_F(HeldBattleMonstersTest, TheComputersAnswerLeavesANewcomerInTheTargetsZoneAlone) {
    for (const TargetAnswerCase& a : kTargetAnswers) {
        SCOPED_TRACE(a.code);
        PlayersTurn();
        Fighter(kPlayer, 1, kAttacker, 1500);
        Fighter(kOpponent, 3, kTarget, 1000, a.position);
        SetTrap(kOpponent, 1, kAnswer, a.code, a.p);
        const int heldId = MonsterAt(kOpponent, 3).Id;
        testing::CopyAtBox(*this, kOpponent, 3, "Your opponent activates", false);
        PlayerAttacks(1, 3);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(kOpponent, 3);
        EXPECT_EQ(newcomer.CardNumber, kTarget);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.Position, 0);  // a copy comes in in attack position
        EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kAttacker);
        EXPECT_EQ(d.PlayerLP, 8000);
    }
}

// A face-down target of code 107 is turned up by the player's attack; the player's battle trap 73
// is negated by the computer's 138, and another copy of the target's card comes into its zone
// meanwhile. The Reverse effect that follows the battle is the departed target's: the copy is not
// marked by it.
TEST_F(HeldBattleMonstersTest, TheRevealedTargetsReverseEffectLeavesANewcomerAlone) {
    PlayersTurn();
    Define(kTarget, {.effect = 107_fx, .atk = 1000, .def = 1000});
    Fighter(kPlayer, 1, kAttacker, 1500);
    PutMonster(kOpponent, 1, kTarget, {.position = 1, .faceDown = 1});
    SetTrap(kPlayer, 1, kAnswer, 73_fx, {.p1 = 300});
    SetTrap(kOpponent, 1, kCounter, 138_fx, {.p1 = 500});
    const int heldId = MonsterAt(kOpponent, 1).Id;
    testing::CopyAtBox(*this, kOpponent, 1, "Card 990", false);
    Yes();  // the 73
    PlayerAttacks(1, 1);
    ui.SetBoxWatch(nullptr);
    const MonsterSlot& newcomer = MonsterAt(kOpponent, 1);
    EXPECT_EQ(newcomer.CardNumber, kTarget);
    EXPECT_NE(newcomer.Id, heldId);
    EXPECT_EQ(newcomer.EffectUsed, 0);
}

// The attacked Set 159 sends every monster to its owner's deck and deals anew: the attacker's
// own copy is dealt back into its zone, a new object that has not attacked.
TEST_F(HeldBattleMonstersTest, TheSameCopyDealtBackIntoTheAttackersZoneIsNotMarked) {
    PlayersTurn();
    Define(kTarget, {.effect = 159_fx, .atk = 1000, .def = 1000});
    Fighter(kPlayer, 1, kAttacker, 1500);
    PutMonster(kOpponent, 1, kTarget, {.position = 1, .faceDown = 1});
    SetDeck(kPlayer, {});
    SetDeck(kOpponent, {});
    const int heldId = MonsterAt(kPlayer, 1).Id;
    Note();
    PlayerAttacks(1, 1);
    const MonsterSlot& back = MonsterAt(kPlayer, 1);
    ASSERT_EQ(back.CardNumber, kAttacker);
    EXPECT_NE(back.Id, heldId);
    EXPECT_EQ(back.FaceDown, 1);
    EXPECT_EQ(back.AttackedThisTurn, 0);
    EXPECT_EQ(d.AttackResolving, 0);
    ExpectNoCardLost();
}

// 997 Sacrifices its own monster, chosen as it is activated, then purges the attacking side's
// weak monsters and hand. An answer in its window destroys the chosen monster and brings
// another copy of its card into the zone: the price is not paid, so the card is spent without
// effect; the copy stands as it came, and nothing of the attacking side is purged.
TEST_F(HeldBattleMonstersTest, A997WhoseSacrificeLeftInItsWindowIsSpentWithoutEffect) {
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 997" : "the computer's 997");
        const int attacking = OtherSide(side);
        Lay997Board(side);
        const int heldId = MonsterAt(side, 4).Id;
        Yes(2);  // the player's card, and its Sacrifice
        testing::CopyInWindows(*this, side, 4, 1);
        int target = 3;
        if (side == kPlayer)
            PlayerDefenseTraps(attacking, 1, target);
        else
            OppDefenseTraps(attacking, 1, target);
        EXPECT_NE(testing::StopCopying().copyId, 0) << "no copy came in the window";
        const Lines boxes =
            side == kPlayer
                ? Lines{"You have a Set [Card 990].  Would you like to activate it now? | "
                        "Confirmation",
                        "Sacrifice this monster? | Confirmation"}
                : Lines{"Your opponent activates this card! | Activation",
                        "Your opponent sacrifices this Monster. | Effect"};
        EXPECT_EQ(TakeBoxes(), boxes);
        const MonsterSlot& copy = MonsterAt(side, 4);
        ASSERT_EQ(copy.CardNumber, k997Sacrifice);
        EXPECT_NE(copy.Id, heldId) << "the chosen monster gave way in the window";
        Expect997SpentWithoutEffect(side);
    }
}

// 997 takes its Sacrifice after it is offered (the player's question, the computer's
// announcement). When no fit monster stands there any more (its one gave way to a weak monster
// at that box), it has no price to pay: the card is spent without effect and nothing of the
// attacking side is purged.
TEST_F(HeldBattleMonstersTest, A997WithNoFitSacrificeLeftAtItsOfferIsSpentWithoutEffect) {
    constexpr int kStandIn = 908;
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 997" : "the computer's 997");
        const int attacking = OtherSide(side);
        Define(kStandIn, {.atk = 300, .def = 300, .mainType = 5});
        Lay997Board(side);
        const std::string offer = side == kPlayer
                                      ? "You have a Set [Card 990].  Would you like to activate "
                                        "it now?"
                                      : "Your opponent activates this card!";
        ui.SetBoxWatch(
            [this, side, offer, done = false](const platform::MessageBoxRecord& box) mutable {
                if (done || box.Text != offer) return;
                done = true;
                PutMonster(side, 4, kStandIn);
            });
        Yes();  // the player's card
        int target = 3;
        if (side == kPlayer)
            PlayerDefenseTraps(attacking, 1, target);
        else
            OppDefenseTraps(attacking, 1, target);
        ui.SetBoxWatch(nullptr);
        EXPECT_EQ(TakeBoxes(),
                  Lines{offer + (side == kPlayer ? " | Confirmation" : " | Activation")});
        EXPECT_EQ(MonsterAt(side, 4).CardNumber, kStandIn);
        Expect997SpentWithoutEffect(side);
    }
}

// The computer's 240 and 582 act on the player's attack in the damage step, each in its window;
// an answer there destroys the attacker and brings another copy of its card into its zone. The
// attacker has left: no battle is fought, the copy is not marked as the attacker, the target
// stands, no battle damage is dealt and 582 deals no attacker's ATK (240 burns its own 300).
TEST_F(HeldBattleMonstersTest, AnAttackerThatLeftInTheDamageStepsWindowFightsNoBattle) {
    constexpr int kActing = 902;
    struct {
        int code;
        int playerLP;
    } const cases[] = {{240_fx, 7700}, {582_fx, 8000}};
    for (const auto& [code, playerLP] : cases) {
        SCOPED_TRACE(code);
        PlayersTurn();
        Define(kActing, {.effect = code, .atk = 1000, .def = 1000, .p1 = 300});
        Fighter(kPlayer, 1, kAttacker, 1500);
        PutNewMonster(kOpponent, 3, kActing, code, {.p1 = 300});
        const int heldId = MonsterAt(kPlayer, 1).Id;
        if (code == 240_fx) Yes();  // its damage box, either answer alike
        testing::CopyInWindows(*this, kPlayer, 1, 1);
        PlayerAttacks(1, 3);
        EXPECT_NE(testing::StopCopying().copyId, 0) << "no copy came in the window";
        const MonsterSlot& copy = MonsterAt(kPlayer, 1);
        ASSERT_EQ(copy.CardNumber, kAttacker);
        EXPECT_NE(copy.Id, heldId) << "the attacker gave way in the window";
        EXPECT_EQ(copy.AttackedTarget[3], 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, kActing);
        EXPECT_EQ(MonsterAt(kOpponent, 3).AttackedThisTurn, 0);
        EXPECT_EQ(d.OppLP, 8000);
        EXPECT_EQ(d.PlayerLP, playerLP);
        EXPECT_EQ(d.AttackResolving, 0);
    }
}

// A direct attacker whose own effect turns it to defence position after the damage: the other
// side's Set 905 answers the turn and destroys the defence-position monsters, the attacker with
// it. The attacker has left: it is neither marked nor turned, the sweep's card is spent and the
// damage dealt stays dealt, on both roads.
TEST_F(HeldBattleMonstersTest, ADirectAttackerSweptAwayAsItTurnsToDefenceIsNotMarked) {
    constexpr int kResting = 902;
    for (const int code : {181_fx, 355_fx, 420_fx, 1207_fx, 1347_fx}) {
        for (const bool players : {true, false}) {
            SCOPED_TRACE(std::to_string(code) + (players ? " the player's" : " the computer's"));
            const int attacking = players ? kPlayer : kOpponent;
            const int defending = OtherSide(attacking);
            if (players)
                PlayersTurn();
            else
                ComputersTurn();
            // 420's Param2 names a card whose presence offers it a direct attack: none here.
            Define(kResting, {.effect = code, .atk = 1500, .def = 1000, .p2 = 998});
            Fighter(attacking, 2, kResting, 1500);
            SetTrap(defending, 1, kAnswer, 905_fx);
            if (players && code == 1347_fx) Yes(2);  // its direct attack, its turn to defence
            if (!players) Yes();                     // the player's 905
            if (players)
                OwnMonsterClick(2);
            else
                OpponentMonsterAttack(2, 0, 1);
            EXPECT_EQ(MonsterAt(attacking, 2).CardNumber, 0);
            EXPECT_EQ(Cards(CemeteryPile(attacking)), std::vector<int>{kResting});
            EXPECT_EQ(MagicTrapAt(defending, 1).CardNumber, 0);
            EXPECT_EQ(players ? d.OppLP : d.PlayerLP, 8000 - 1500);
            EXPECT_EQ(d.AttackResolving, 0);
        }
    }
}

}  // namespace
}  // namespace vantor
