// Whether a monster beaten in battle leaves the field: its own protections, the substitutes
// equipped to it, the chosen substitute, the shields, and the prediction that moves nothing.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Beaten sets up the fighting pair, Equip adds equipment to it, and ResolveBattleDestruction(side,
// zone, opposing zone) then answers whether the monster goes. The tests pass 2 and 4 because those
// are the zones Beaten fills.
class BattleDestructionTest : public testing::FieldTest {
public:
    // The beaten monster in zone 2 of the side, its opponent in zone 4 of the other side.
    MonsterSlot& Beaten(int side, int code, testing::Params p = {}) {
        // 3 - side turns 1 into 2 and 2 into 1, so the same setup serves both sides.
        PutNewMonster(3 - side, 4, 899, 0);
        return PutNewMonster(side, 2, 900, code, p);
    }
    // The final 2 is the zone Beaten fills, which ties the equipment to the beaten monster; if one
    // changes, the other must follow.
    MagicTrapSlot& Equip(int side, int zone, int number, int code) {
        return PutNewMagicTrap(side, zone, number, code, {}, kClassMagic, 5, 0, 2);
    }
};

// A third argument of 0 names no opposing zone and makes the call a prediction. Its answer can
// differ from the real one: 197 in its own turn is predicted as destroyed here, while MonsterRules
// has it stay once zone 4 is given.
TEST_F(BattleDestructionTest, APredictionShowsNothingAndMovesNothing) {
    const struct {
        const char* name;
        int code;
        bool equip;
        bool destroyed;
    } cases[] = {
        {"the substitute monster", 1063_fx, false, true},
        {"the absorbing monster", 51_fx, false, true},
        {"safe in its own turn", 197_fx, false, true},
        {"an equipped substitute still answers that it stays", 0, true, false},
        {"never destroyed in battle", 501_fx, false, false},
        {"an ATK threshold read against nothing", 281_fx, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        Beaten(1, c.code, {.p1 = 100});
        // Cards 901 and 902 give the side something to offer, so the silence expected for 1063
        // cannot be put down to an otherwise empty field.
        PutNewMonster(1, 3, 901, 0);
        PutNewMagicTrap(1, 5, 902, 0, {}, kClassTrap, 8, 1);
        if (c.equip) Equip(1, 1, 903, 412_fx);
        Note();
        EXPECT_EQ(ResolveBattleDestruction(1, 2, 0), c.destroyed);
        EXPECT_EQ(TakeBoxes(), Lines{});
        ExpectNoCardLost();
        EXPECT_EQ(CemeteryCount(1), 0);
    }
}

TEST_F(BattleDestructionTest, EverySubstituteEquipmentIsLostEvenUnderAShield) {
    for (bool shielded : {false, true}) {
        SCOPED_TRACE(shielded);
        Fresh(4);
        Beaten(1, 0);
        Equip(1, 1, 903, 412_fx);
        Equip(1, 3, 904, 1406_fx);
        d.PlayerBattleDamageBlock = shielded ? -1 : 0;
        EXPECT_FALSE(ResolveBattleDestruction(1, 2, 4));
        // Two boxes with the same text, one for each equipment: being saved by the first does not
        // spare the second, and a shield spares neither.
        EXPECT_EQ(TakeBoxes(), (Lines{"Your Equipment Monster is destroyed! | Effect",
                                      "Your Equipment Monster is destroyed! | Effect"}));
        EXPECT_EQ(CountMagicTraps(1), 0);
    }
}

TEST_F(BattleDestructionTest, ThePlayersOnlySubstitutesDoNotServeTheComputer) {
    Fresh(4);
    Beaten(2, 0);
    Equip(2, 1, 903, 1406_fx);
    EXPECT_TRUE(ResolveBattleDestruction(2, 2, 4));
    // The equipment is not spent in vain: 903 is still in its zone after the monster is lost.
    EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 903);
    EXPECT_EQ(TakeBoxes(), Lines{});
}

TEST_F(BattleDestructionTest, AShieldAloneKeepsTheMonster) {
    for (int side : {1, 2}) {
        Fresh(4);
        Beaten(side, 0);
        OfSide(side, d.PlayerDamageShield, d.OppDamageShield) = -1;
        EXPECT_FALSE(ResolveBattleDestruction(side, 2, 4));
        // The same pair with the roles swapped. The monster without a shield is still lost, so a
        // shield covers its own side alone.
        EXPECT_TRUE(ResolveBattleDestruction(3 - side, 4, 2));
    }
}

// For the player, 1063 first asks whether to use the effect, then offers the side's other cards
// one at a time, monsters before Magic/Trap cards. No moves on to the next card, and a pass that
// offered something starts again until a card is given.
TEST_F(BattleDestructionTest, TheSubstituteMonsterOfBothSides) {
    const std::string activate = "Would you like to activate this card's effect? | Confirmation";
    const std::string choose = "Would you like to choose this card? | Confirmation";
    const struct {
        const char* name;
        int side;
        std::function<void(BattleDestructionTest&)> arrange;
        std::vector<int> answers;
        Lines boxes;
        bool destroyed;
        std::vector<int> cemetery;
    } cases[] = {
        {"the player passes over a monster and gives a Magic/Trap card",
         1,
         [](auto& t) {
             t.PutNewMonster(1, 1, 901, 0);
             t.PutNewMagicTrap(1, 3, 902, 0, {}, kClassTrap, 8, 1);
         },
         {vbYes, vbNo, vbYes},
         {activate, choose, choose},
         false,
         {902}},
        {"declining every card repeats the pass",
         1,
         [](auto& t) { t.PutNewMonster(1, 1, 901, 0); },
         {vbYes, vbNo, vbYes},
         {activate, choose, choose},
         false,
         {901}},
        {"No to the effect: destroyed",
         1,
         [](auto& t) { t.PutNewMonster(1, 1, 901, 0); },
         {vbNo},
         {activate},
         true,
         {}},
        {"the player's only card: no offer", 1, [](auto&) {}, {}, {}, true, {}},
        {"a pass with nothing to offer ends the offer",
         1,
         [](auto& t) { t.PutNewMonster(2, 1, 905, 852_fx, {.p1 = 1}); },
         {vbYes},
         {activate},
         true,
         {}},
        {"the computer gives its lowest Magic/Trap card",
         2,
         [](auto& t) {
             // Zone 4 is filled before zone 3, so the choice of 902 cannot come from the order of
             // placing. Monster 901 is not given up.
             t.PutNewMonster(2, 1, 901, 0);
             t.PutNewMagicTrap(2, 4, 903, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(2, 3, 902, 0, {}, kClassTrap, 8, 1);
         },
         {},
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent chooses this card. | Effect"},
         false,
         {902}},
        {"the computer without a Magic/Trap card",
         2,
         [](auto& t) { t.PutNewMonster(2, 1, 901, 0); },
         {},
         {},
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        Beaten(c.side, 1063_fx);
        c.arrange(*this);
        // The answers are queued before the call because the boxes take them while it runs, in the
        // order listed in the case.
        for (int a : c.answers) ui.QueueAnswer(a);
        EXPECT_EQ(ResolveBattleDestruction(c.side, 2, 4), c.destroyed);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // Cases that end in destruction expect an empty pile, so the call reports the loss without
        // putting monster 900 there itself. Only the card given in its place shows up.
        EXPECT_EQ(Cards(CemeteryPile(c.side)), c.cemetery);
    }
}

TEST_F(BattleDestructionTest, MonsterRules) {
    const struct {
        const char* name;
        int code;
        testing::Params p;
        std::function<void(BattleDestructionTest&)> arrange;
        bool destroyed;
    } cases[] = {
        {"197 in its controller's turn", 197_fx, {}, [](auto&) {}, false},
        {"197 in the other side's turn", 197_fx, {}, [](auto& t) { t.d.TurnSide = 2; }, true},
        {"450 against an equal ATK", 450_fx, {}, [](auto&) {}, false},
        {"450 against a different ATK",
         450_fx,
         {},
         [](auto&) { MonsterAt(2, 4).CurrentAttack = 1200; },
         true},
        {"923 with a small hand", 923_fx, {.p1 = 1}, [](auto&) {}, false},
        {"378 while the marked zone is occupied", 378_fx, {.p2 = 4}, [](auto&) {}, false},
        {"378 unmarked", 378_fx, {}, [](auto&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        Beaten(1, c.code, c.p);
        // This runs after Beaten because the different-ATK case writes to the opponent in zone 4,
        // which has to be there first. For 378, p2 = 4 points at that same occupied zone.
        c.arrange(*this);
        EXPECT_EQ(ResolveBattleDestruction(1, 2, 4), c.destroyed);
    }
}

}  // namespace
}  // namespace vantor
