// The Equipment stage and the closing steps of the continuous-effect pass, and the Battle Phase
// modifiers, on small boards: each case lays out a board and checks the ATK/DEF it ends with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using testing::Params;

// The case tables hold lambdas that receive the fixture as a reference, so the helpers are public:
// C++ refuses protected access through a base-class reference, even from the test class that
// TEST_F derives from this one.
class EquipmentPassTest : public testing::BoardTest {
public:
    // Resets the whole slot first, so members not set here cannot keep values from an earlier
    // field card. The card itself is not defined here; callers do that with Define beforehand.
    void SetField(int card, int code, int param1) {
        Duel().FieldCard = FieldCardSlot{};
        Duel().FieldCard.CardNo = card;
        Duel().FieldCard.Owner = 1;
        Duel().FieldCard.EffectCode = code;
        Duel().FieldCard.Param1 = param1;
    }
    // A plain monster of 1000/1000 (Main-Type 2, Sub-Type 3) in the side's zone.
    void Plain(int side, int slot, int number, int faceDown = 0) {
        Define(number, {.atk = 1000, .def = 1000, .subType = 3, .mainType = 2});
        PutMonster(side, slot, number, {.faceDown = faceDown});
    }
    // Callers lay the monster first and its card second, so the target zone is already filled when
    // the card is placed.
    void Equip(int side, int slot, int number, int code, Params p, int target, int faceDown = 0) {
        PutNewMagicTrap(side, slot, number, code, p, kClassMagic, 3, faceDown, target);
    }
};

// Side is 1 for the player and 2 for the opponent; atk and def are compared with the monster's
// current values, not its printed ones.
struct Watched {
    int side, slot, atk, def;
};

struct PassCase {
    const char* name;
    std::function<void(EquipmentPassTest&)> arrange;
    std::vector<Watched> expect;
};

// The rows share one fixture and reuse card numbers such as 600 and 700 with new definitions, so
// each row has to define the cards it lays instead of leaning on an earlier one.
TEST_F(EquipmentPassTest, BoardsEndWithTheseValues) {
    const std::vector<PassCase> cases = {
        {"88 on a face-down monster still adds",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600, 1);
             // 1000 + 500 = 1500 ATK and 1000 + 300 = 1300 DEF, the same gain a face-up holder
             // would get.
             t.Equip(kPlayer, 1, 700, 88_fx, {.p1 = 500, .p2 = 300}, 1);
         },
         {{1, 1, 1500, 1300}}},
        {"a face-down Equipment card adds nothing",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600);
             // The trailing 1 turns the card itself face down. The holder is face up here, so it
             // is the card's own state that withholds the bonus.
             t.Equip(kPlayer, 1, 700, 88_fx, {.p1 = 500, .p2 = 300}, 1, 1);
         },
         {{1, 1, 1000, 1000}}},
        {"a face-down 171 bound to an opposing monster still subtracts",
         [](EquipmentPassTest& t) {
             t.Plain(kOpponent, 2, 600);
             // Target 8 is the opponent's zone 2 (8 - 6). The final 1 lays the card face down,
             // which stops an 88 but not a 171: 1000 - 400 = 600 and 1000 - 100 = 900.
             t.Equip(kPlayer, 1, 700, 171_fx, {.p1 = 400, .p2 = 100}, 8, 1);
         },
         {{2, 2, 600, 900}}},
        {"Target 8 is no own zone: the Equipment stage ignores it",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 2, 600);
             t.Plain(kOpponent, 2, 601);
             // Zone 2 is filled on both sides, so reading 8 as either side's zone 2 would show up
             // as a changed monster.
             t.Equip(kPlayer, 1, 700, 88_fx, {.p1 = 500, .p2 = 300}, 8);
         },
         {{1, 2, 1000, 1000}, {2, 2, 1000, 1000}}},
        {"the opponent's Equipment works on its own monsters",
         [](EquipmentPassTest& t) {
             t.Plain(kOpponent, 4, 600);
             // Target 4 is counted from the card's side, so it means the opponent's own zone 4.
             // Code 9 takes its gains from Param2 and Param3, where 88 uses Param1 and Param2.
             t.Equip(kOpponent, 3, 700, 9_fx, {.p2 = 200, .p3 = 100}, 4);
         },
         {{2, 4, 1200, 1100}}},
        {"258 counts its turns in play; none yet changes nothing",
         [](EquipmentPassTest& t) {
             t.Plain(kOpponent, 1, 600);
             t.Plain(kOpponent, 2, 601);
             t.Equip(kPlayer, 1, 700, 258_fx, {.p2 = 100, .p3 = 50}, 7);
             // Set after Equip, which fills the slot. Three turns multiply both penalties: 1000 -
             // 3 * 100 = 700 ATK and 1000 - 3 * 50 = 850 DEF.
             MagicTrapAt(kPlayer, 1).TurnsInPlay = 3;
             t.Equip(kPlayer, 2, 701, 258_fx, {.p2 = 100, .p3 = 50}, 8);
             // With zero turns the product is 0, so the monster in zone 2 keeps 1000/1000 although
             // the card is bound to it.
             MagicTrapAt(kPlayer, 2).TurnsInPlay = 0;
         },
         {{2, 1, 700, 850}, {2, 2, 1000, 1000}}},
        {"231 lowers every monster of its Main-Type, the equipped one and face-down ones too",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600);
             t.Plain(kOpponent, 3, 601, 1);
             // The holder gets both effects, 1000 + 500 - 300 = 1200, because it is itself of
             // Main-Type 2. The face-down monster opposite only loses: 1000 - 300 = 700. DEF is
             // left alone.
             t.Equip(kPlayer, 1, 700, 231_fx, {.p2 = 500, .p3 = 2, .p4 = 300}, 1);
         },
         {{1, 1, 1200, 1000}, {2, 3, 700, 1000}}},
        {"935 depends on any field card",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600);
             t.Plain(kOpponent, 1, 601);
             // No field card lies on this board, so both holders gain Param1's 100 and not
             // Param2's 700. The two sides carry the same card to show that the choice does not
             // depend on whose it is.
             t.Equip(kPlayer, 1, 700, 935_fx, {.p1 = 100, .p2 = 700}, 1);
             t.Equip(kOpponent, 1, 701, 935_fx, {.p1 = 100, .p2 = 700}, 1);
         },
         {{1, 1, 1100, 1000}, {2, 1, 1100, 1000}}},
        {"halving 1555 and 1557 gives 778 each; 0 stays 0",
         [](EquipmentPassTest& t) {
             // The odd values are chosen for rounding: 777.5 and 778.5 both go to the even
             // neighbour, 778. Truncating would give 777 and 778, rounding halves up 778 and 779.
             // The face-down monster in zone 1 is halved as well.
             t.Define(600, {.atk = 1555, .def = 10});
             t.Define(601, {.atk = 1557, .def = 10});
             t.Define(602, {.atk = 0, .def = 10});
             t.PutMonster(kPlayer, 1, 600, {.faceDown = 1});
             t.PutMonster(kPlayer, 2, 601);
             t.PutMonster(kPlayer, 3, 602);
             t.PutNewMagicTrap(kOpponent, 1, 700, 149_fx, {}, kClassMagic, 3);
         },
         {{1, 1, 778, 10}, {1, 2, 778, 10}, {1, 3, 0, 10}}},
        {"two 1091 monsters halve each other",
         [](EquipmentPassTest& t) {
             // Both start from the fixture's default ATK of 1000 and are cut once each, to 500.
             // Neither result may feed into the other's halving.
             t.PutNewMonster(kPlayer, 1, 600, 1091_fx);
             t.PutNewMonster(kOpponent, 1, 601, 1091_fx);
         },
         {{1, 1, 500, 0}, {2, 1, 500, 0}}},
        {"1167 zeroes ATK after a +1000 turn bonus",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600);
             // The order of steps decides this result: 1000 + 1000 = 2000 is set to 0 at the end.
             // Were the turn bonus added after the zeroing, 1000 would remain.
             MonsterAt(kPlayer, 1).TurnAttackBonus = 1000;
             t.PutNewMonster(kOpponent, 1, 601, 1167_fx, {.p1 = 2});
         },
         {{1, 1, 0, 1000}}},
        {"1281 alone is 0 before its bonus; with a namesake it takes its base",
         [](EquipmentPassTest& t) {
             t.PutNewMonster(kPlayer, 1, 600, 1281_fx, {.text = "Wisp"});
             // Here the bonus comes after the 1281 step, so the lone monster ends at 0 + 100 =
             // 100.
             MonsterAt(kPlayer, 1).TurnAttackBonus = 100;
             t.PutNewMonster(kOpponent, 1, 601, 1281_fx, {.text = "Wisp"});
             // The text "Wisp" is found inside the longer name. The ATK of 1300 is used for both
             // ATK and DEF of the 1281; the DEF of 1 is there to show that it is not copied. The
             // player's 1281 gains nothing from this monster, as it stands on the other side.
             t.Define(602, {.atk = 1300, .def = 1, .name = "Grey Wisp"});
             t.PutMonster(kOpponent, 2, 602);
         },
         {{1, 1, 100, 0}, {2, 1, 1300, 1300}}},
        {"field 145 gives +400 to a monster matching a Sub-Type and the Level",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600);
             t.Define(700, {.cls = kClassMagic, .atk = 9, .def = 9, .level = 3});
             // The gain here is 400 on both values, twice the 200 that the same code gives in the
             // 362 test below.
             t.SetField(700, 145_fx, 3);
         },
         {{1, 1, 1400, 1400}}},
        {"58 alone gains nothing; face-down with no peer it loses",
         [](EquipmentPassTest& t) {
             t.Define(
                 600,
                 {.effect = 58_fx, .atk = 1000, .def = 1000, .p1 = 2, .p2 = 100, .mainType = 2});
             t.PutMonster(kPlayer, 1, 600);
             // The face-up 58 opposite is no peer for this one, so it loses Param2 from both
             // values: 1000 - 100 = 900.
             t.PutMonster(kOpponent, 1, 600, {.faceDown = 1});
         },
         {{1, 1, 1000, 1000}, {2, 1, 900, 900}}},
        {"penalties below 0 clamp to 0",
         [](EquipmentPassTest& t) {
             t.Plain(kPlayer, 1, 600);
             // 1000 - 1700 would be -700; the stored ATK stops at 0 and DEF is untouched.
             t.Equip(kPlayer, 1, 700, 586_fx, {.p1 = 1700}, 1);
         },
         {{1, 1, 0, 1000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        // The second pass proves that the calculation starts again from the base values. If gains
        // piled up, the first case would read 1500 and then 2000.
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateMonsterStats();
            for (const auto& w : c.expect) {
                EXPECT_EQ(MonsterAt(w.side, w.slot).CurrentAttack, w.atk)
                    << "side " << w.side << " slot " << w.slot << ", pass " << pass;
                EXPECT_EQ(MonsterAt(w.side, w.slot).CurrentDefense, w.def)
                    << "side " << w.side << " slot " << w.slot << ", pass " << pass;
            }
        }
    }
}

// One single pass must both change the Sub-Type and let the field card act on the new one, so the
// Equipment stage has to come before the field card's.
TEST_F(EquipmentPassTest, TypeChangeOf362IsSeenByTheFieldCard) {
    Plain(kPlayer, 1, 600);
    Equip(kPlayer, 1, 700, 362_fx, {.p2 = 9, .p3 = 100}, 1);
    Define(701, {.cls = kClassMagic});
    SetField(701, 145_fx, 9);
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).SubType, 9);
    // 1000 + 100 from the 362 + 200 from the field card. DEF gets only the field card's 200.
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 1300);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentDefense, 1200);
}

struct LeftHolderCase {
    const char* name;
    int cardSide;  // the bound card's side
    int code;
    Params params;
    int target;    // as the card names it: 1-5 own zone, 7-11 the other side's
    int atk, def;  // the holder's values while it stands
};

// A bound card holds its monster by identity: once that monster has left, a copy of it or
// another monster brought into the same zone is neither raised nor lowered by the card.
TEST_F(EquipmentPassTest, ABoundCardNeverActsOnAMonsterThatCameIntoItsHoldersZone) {
    const std::vector<LeftHolderCase> cases = {
        {"88 raises its own monster", kPlayer, 88_fx, {.p1 = 500, .p2 = 300}, 2, 1500, 1300},
        {"the computer's 9", kOpponent, 9_fx, {.p2 = 200, .p3 = 100}, 4, 1200, 1100},
        {"586 lowers its own monster", kPlayer, 586_fx, {.p1 = 400}, 3, 600, 1000},
        {"171 bound to an opposing monster", kPlayer, 171_fx, {.p1 = 400, .p2 = 100}, 8, 600, 900},
        {"the computer's 250", kOpponent, 250_fx, {.p1 = 300, .p2 = 300}, 7, 700, 700},
        {"439 bound to an opposing attacker", kPlayer, 439_fx, {.p1 = 700}, 11, 300, 1000},
    };
    for (const auto& c : cases) {
        // The copy shares card number 600 with the old holder, so a binding checked by card number
        // alone would pass with 601 and fail with the copy.
        for (const bool copy : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (copy ? ", a copy came in" : ", another came in"));
            ClearBoard();
            const int holderSide = c.target <= 5 ? c.cardSide : OtherSide(c.cardSide);
            // Zones 7-11 map to 1-5: the 439 with target 11 holds zone 5 opposite, and 1000 - 700
            // leaves 300.
            const int zone = c.target <= 5 ? c.target : c.target - 6;
            Plain(holderSide, zone, 600);
            Equip(c.cardSide, 1, 700, c.code, c.params, c.target);
            RecalculateMonsterStats();
            // Checked before the swap, so that the plain 1000 expected later cannot come from a
            // card that had no effect in the first place.
            EXPECT_EQ(MonsterAt(holderSide, zone).CurrentAttack, c.atk) << "while it stands";
            EXPECT_EQ(MonsterAt(holderSide, zone).CurrentDefense, c.def) << "while it stands";
            // The holder leaves and a monster is brought into its zone, the bound card left
            // lying where it was.
            Plain(holderSide, zone, copy ? 600 : 601);
            RecalculateMonsterStats();
            EXPECT_EQ(MonsterAt(holderSide, zone).CurrentAttack, 1000);
            EXPECT_EQ(MonsterAt(holderSide, zone).CurrentDefense, 1000);
        }
    }
}

struct BoostCase {
    const char* name;
    // 0 is no Battle Phase, 1 the player's and 2 the opponent's.
    int battleFlag;
    std::vector<Watched> expect;  // ATK only; DEF stays 1000
};

// Player: 1 a face-up 338 (Param3 300), 2 a face-up 341 (500), 3 a face-up 342 (700),
// 4 a face-down 342. Opponent: 1 face-up plain, 2 face-down plain.
TEST_F(EquipmentPassTest, BattlePhaseModifiersFollowTheFlag) {
    const std::vector<BoostCase> cases = {
        {"outside every Battle Phase nothing acts",
         0,
         {{1, 1, 1000, 0}, {1, 2, 1000, 0}, {1, 3, 1000, 0}, {2, 1, 1000, 0}, {2, 2, 1000, 0}}},
        {"the opponent's Battle Phase: 338 and 341 act",
         2,
         {{1, 1, 1000, 0}, {1, 2, 1500, 0}, {1, 3, 1000, 0}, {2, 1, 700, 0}, {2, 2, 1000, 0}}},
        {"the player's Battle Phase: only a face-up 342 acts",
         1,
         {{1, 1, 1000, 0}, {1, 2, 1000, 0}, {1, 3, 1700, 0}, {1, 4, 1000, 0}, {2, 1, 1000, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int codes[] = {338_fx, 341_fx, 342_fx, 342_fx};
        for (int i = 0; i < 4; ++i) {
            // Param3 runs 300, 500, 700, 900, so each result tells which monster acted. In the
            // opponent's Battle Phase the 338 takes 300 from the face-up opposing monster (700)
            // and the 341 gives itself 500 (1500); a face-down 342 acting by mistake would show
            // 1900.
            Define(600 + i, {.effect = codes[i], .atk = 1000, .def = 1000, .p3 = 300 + 200 * i});
            PutMonster(kPlayer, i + 1, 600 + i, {.faceDown = i == 3 ? 1 : 0});
        }
        Plain(kOpponent, 1, 610);
        Plain(kOpponent, 2, 611, 1);
        Duel().BattleFlag = c.battleFlag;
        ApplyContinuousBoosts();
        for (const auto& w : c.expect) {
            EXPECT_EQ(MonsterAt(w.side, w.slot).CurrentAttack, w.atk)
                << "side " << w.side << " slot " << w.slot;
            // The def member of these rows is a filler 0 and is not read; DEF is covered by this
            // check.
            EXPECT_EQ(MonsterAt(w.side, w.slot).DefenseModifier, 0);
        }
    }
}

TEST_F(EquipmentPassTest, A342GainLastsUntilTheNextBoostCall) {
    PutNewMonster(kPlayer, 1, 600, 342_fx, {.p3 = 400});
    PutNewMonster(kOpponent, 1, 601, 382_fx, {.p2 = 1});
    Duel().BattleFlag = 1;
    ApplyContinuousBoosts();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 1400);
    EXPECT_EQ(MonsterAt(kOpponent, 1).Param2, 0) << "the 382 mark is cleared on every call";
    Duel().BattleFlag = 0;  // Main Phase 2: leaving the Battle Phase calls nothing
    // Recalculating keeps the 400 although the flag is already 0: the gain is stored, and only
    // ApplyContinuousBoosts weighs the flag again.
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 1400);
    ApplyContinuousBoosts();  // the next turn's start
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 1000);
}

}  // namespace
}  // namespace vantor
