// The Set cards usable in any battle hold the battle's two monsters by identity: a card whose
// monster gives way to another (here another copy of the same card) while it is offered is spent
// without effect, on the player's cards and the computer's. The newcomer gains or loses nothing,
// an equipment is not bound to it, and the empty record of zone 0 is never written.
#include <gtest/gtest.h>

#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "state/summon_kinds.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

struct TrapCase {
    const char* name;
    int code;
    int attackingSide;  // the player's attack from zone 1 on zone 3, or the computer's back
    int side;           // whose monster in the battle the card acts on, and gives way
    testing::Params p;
    int yeses = 1;                    // the player's question, and the partner's for 910
    const char* needle = "activate";  // the box at which the monster gives way
};

class HeldBattleTrapsTest : public testing::FieldTest {
public:
    // The player's monster in zone 1 and a face-up partner in zone 2; the computer's in zone 3
    // and a partner in zone 4.
    void Board() {
        Fresh(Phase::Battle);
        MonsterSlot& mine = PutNewMonster(kPlayer, 1, 900, 0);
        mine.BaseAttack = mine.CurrentAttack = 1500;
        mine.BaseDefense = mine.CurrentDefense = 1000;
        mine.SubType = 15;
        MonsterSlot& partner = PutNewMonster(kPlayer, 2, 902, 0);
        partner.BaseAttack = partner.CurrentAttack = 1000;
        partner.BaseDefense = partner.CurrentDefense = 1000;
        MonsterSlot& theirs = PutNewMonster(kOpponent, 3, 901, 0);
        theirs.BaseAttack = theirs.CurrentAttack = 1500;
        theirs.BaseDefense = theirs.CurrentDefense = 1000;
        MonsterSlot& theirPartner = PutNewMonster(kOpponent, 4, 903, 0);
        theirPartner.BaseAttack = theirPartner.CurrentAttack = 1000;
        theirPartner.BaseDefense = theirPartner.CurrentDefense = 1000;
        SetCemetery(kPlayer, {902});
        SetCemetery(kOpponent, {903});
    }
    static int BattleZone(int side) { return side == kPlayer ? 1 : 3; }
    // The side's Set card in zone 2 offered in a battle of the two zone-1 and zone-3 monsters.
    void Run(int cardSide, const TrapCase& c) {
        PutNewMagicTrap(cardSide, 2, 990, c.code, c.p, kClassTrap, 8, 1);
        const int slot = BattleZone(c.side);
        const int heldId = MonsterAt(c.side, slot).Id;
        testing::CopyAtBox(*this, c.side, slot, c.needle);
        if (cardSide == kPlayer) Yes(c.yeses);
        const int attacker = BattleZone(c.attackingSide);
        const int target = BattleZone(OtherSide(c.attackingSide));
        if (cardSide == kPlayer)
            PlayerBattleTraps(c.attackingSide, attacker, target);
        else
            OppBattleTraps(c.attackingSide, attacker, target);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& newcomer = MonsterAt(c.side, slot);
        ASSERT_NE(newcomer.Id, heldId) << "the monster gave way while the card was offered";
        EXPECT_EQ(newcomer.TurnAttackBonus, 0);
        EXPECT_EQ(newcomer.TurnDefenseBonus, 0);
        EXPECT_EQ(newcomer.EndTurnFate, 0);
        EXPECT_EQ(MonsterAt(c.side, 0).TurnAttackBonus, 0) << "the zone-0 record";
        EXPECT_EQ(MonsterAt(c.side, 0).TurnDefenseBonus, 0) << "the zone-0 record";
        EXPECT_EQ(MagicTrapAt(cardSide, 2).CardNumber, 0) << "the card is spent";
    }
};

TEST_F(HeldBattleTrapsTest, APlayersCardWhoseMonsterGaveWayIsSpentWithoutEffect) {
    const TrapCase cases[] = {
        {"54 equips the player's attacker", 54_fx, kPlayer, kPlayer, {}},
        {"906 equips the player's target", 906_fx, kOpponent, kPlayer, {}},
        {"169 weakens the computer's target", 169_fx, kPlayer, kOpponent, {.p1 = 700}},
        {"656 halves the computer's attacker", 656_fx, kOpponent, kOpponent, {}},
        {"360 strengthens the player's attacker", 360_fx, kPlayer, kPlayer, {.p1 = 100}},
        {"1566 strengthens the player's target", 1566_fx, kOpponent, kPlayer, {.p1 = 100}},
        {"73 strengthens the player's attacker", 73_fx, kPlayer, kPlayer, {.p1 = 300, .p2 = 300}},
        {"84 weakens the computer's attacker", 84_fx, kOpponent, kOpponent, {.p1 = 300, .p2 = 300}},
        {"771 lends the partners' DEF to the player's target", 771_fx, kOpponent, kPlayer, {}},
        {"910 lends a partner's ATK to the player's target", 910_fx, kOpponent, kPlayer, {}, 2},
        {"910's target gives way as its partner is chosen",
         910_fx,
         kOpponent,
         kPlayer,
         {},
         2,
         "Choose this Monster"},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        Run(kPlayer, c);
    }
}

TEST_F(HeldBattleTrapsTest, AComputersCardWhoseMonsterGaveWayIsSpentWithoutEffect) {
    const TrapCase cases[] = {
        {"54 equips the computer's target", 54_fx, kPlayer, kOpponent, {}},
        {"906 equips the computer's attacker", 906_fx, kOpponent, kOpponent, {}},
        {"169 weakens the player's attacker", 169_fx, kPlayer, kPlayer, {.p1 = 700}},
        {"656 halves the player's target", 656_fx, kOpponent, kPlayer, {}},
        {"360 strengthens the computer's attacker", 360_fx, kOpponent, kOpponent, {.p1 = 100}},
        {"1566 strengthens the computer's target", 1566_fx, kPlayer, kOpponent, {.p1 = 100}},
        {"73 strengthens the computer's target", 73_fx, kPlayer, kOpponent, {.p1 = 300, .p2 = 300}},
        {"84 weakens the player's attacker", 84_fx, kPlayer, kPlayer, {.p1 = 300, .p2 = 300}},
        {"910 lends a partner's ATK to the computer's target", 910_fx, kPlayer, kOpponent, {}},
        {"910's target gives way as its partner is told",
         910_fx,
         kPlayer,
         kOpponent,
         {},
         1,
         "chooses this card"},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        Run(kOpponent, c);
    }
}

// The computer's 771 is used only for its monster in defence position.
TEST_F(HeldBattleTrapsTest, TheComputers771WhoseMonsterGaveWayIsSpentWithoutEffect) {
    Board();
    MonsterAt(kOpponent, 3).Position = kDefencePosition;
    Run(kOpponent, {"771", 771_fx, kPlayer, kOpponent, {}});
}

}  // namespace
}  // namespace vantor
