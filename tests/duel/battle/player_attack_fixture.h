/*
 * Stages one player attack at a time and compares what it shows and which monster effects it calls
 * with written expectations. Building the test class points two global table overrides at
 * recording tables, so an effect reached during the attack adds a text line to a shared list and
 * changes nothing on the board. A case then places its monsters, the attack runs, and boxes and
 * recorded lines are each compared in order. The list is global and outlives a test, so it has to
 * be emptied before an attack whose lines are checked.
 */
#pragma once
// A board for the effect codes of the player's attack: the player's Battle Phase with a
// 1500-ATK attacker in zone 1, monster effects recorded instead of run, and cases that name
// every box of the attack in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "effects/monster/monster_tables.h"

namespace vantor::testing {

// What the monster effects were asked to do, in order.
inline std::vector<std::string> gAttackEffects;

// The numbers after the word are side, code, position, target and card: "effect 1 505 1 3 900" is
// side 1, code 505, position 1, target 3, card 900.
inline void RecordEffect(monster_effects::MonsterCall& c) {
    std::string line = "effect " + std::to_string(c.side) + " " + std::to_string(c.code) + " " +
                       std::to_string(c.position) + " " + std::to_string(c.target) + " " +
                       std::to_string(c.card);
    // BattleDamage is read during the call, so the line keeps the figure the effect was handed
    // even if it changes later. Adding a code here changes the text its cases must expect.
    for (int code : {503_fx, 756_fx, 865_fx, 866_fx, 1293_fx, 1473_fx})
        if (c.code == code) line += " damage " + std::to_string(Duel().Battle.BattleDamage);
    if (c.code == 778_fx) line += " level " + std::to_string(game().effects.PickResult2);
    gAttackEffects.push_back(line);
}

inline void RecordResolve(monster_effects::ResolveCall& c) {
    gAttackEffects.push_back("resolve " + std::to_string(c.side) + " " +
                             std::to_string(c.targetSide) + " " + std::to_string(c.code) + " " +
                             std::to_string(c.card) + " " + std::to_string(c.sourceSlot) + " " +
                             std::to_string(c.choice1));
}

// The function static lives to the end of the program, so the override pointer stays valid across
// tests.
inline const FxTable<monster_effects::MonsterHandler>& RecordedMonsterEffects() {
    static const FxTable<monster_effects::MonsterHandler> table{[] {
        FxRange<monster_effects::MonsterHandler> range{"recorded", 1_fx, 1568_fx, {}};
        // Both handlers of a row are the same recorder; which side acted shows in the line's first
        // number.
        for (int code :
             {59_fx,   224_fx,  240_fx,  241_fx,  243_fx,  358_fx,  382_fx,  391_fx,  503_fx,
              505_fx,  528_fx,  579_fx,  582_fx,  650_fx,  652_fx,  723_fx,  751_fx,  756_fx,
              778_fx,  865_fx,  866_fx,  878_fx,  945_fx,  1000_fx, 1041_fx, 1093_fx, 1165_fx,
              1219_fx, 1287_fx, 1293_fx, 1408_fx, 1451_fx, 1473_fx})
            range.rows.push_back({code, &RecordEffect, &RecordEffect});
        return range;
    }()};
    return table;
}

inline const FxTable<monster_effects::ResolveHandler>& RecordedResolutions() {
    static const FxTable<monster_effects::ResolveHandler> table{
        {"recorded",
         1_fx,
         1568_fx,
         {{1355_fx, &RecordResolve, &RecordResolve},
          {1476_fx, &RecordResolve, &RecordResolve},
          {1477_fx, &RecordResolve, &RecordResolve}}}};
    return table;
}

class PlayerAttackCodesTest : public FieldTest {
public:
    PlayerAttackCodesTest() {
        monster_effects::gMonsterTableOverride = &RecordedMonsterEffects();
        monster_effects::gResolveTableOverride = &RecordedResolutions();
    }
    ~PlayerAttackCodesTest() override {
        // The overrides are global: left set, they would keep the recorders in place for later
        // tests in the same program.
        monster_effects::gMonsterTableOverride = nullptr;
        monster_effects::gResolveTableOverride = nullptr;
    }

    // The attacker, card 900, in zone 1.
    MonsterSlot& Att(int code = 0, Params p = {}, int attack = 1500) {
        MonsterSlot& m = PutNewMonster(1, 1, 900, code, p);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = 1000;
        return m;
    }
    // An opposing monster, card 900 + slot.
    MonsterSlot& Def(int slot, int attack, int defence, int position, int code = 0, Params p = {},
                     int faceDown = 0) {
        // Zone 3 gives card 903, which is why expected boxes and lines name 903. Position 0 is
        // attack and 1 is defence.
        MonsterSlot& m = PutNewMonster(2, slot, 900 + slot, code, p, faceDown);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = defence;
        m.Position = position;
        return m;
    }

    // The monster's Main-Type and Sub-Type, on its zone and on its card alike.
    void Types(MonsterSlot& m, int mainType, int subType) {
        // The card is found through the zone's CardNumber, so the monster must be placed first.
        m.MainType = g.cards[m.CardNumber].MainType = mainType;
        m.SubType = g.cards[m.CardNumber].SubType = subType;
    }

    struct Case {
        const char* name;
        std::function<void(PlayerAttackCodesTest&)> arrange;
        int target;  // 0: a direct attack
        Lines boxes;
        std::function<void(PlayerAttackCodesTest&)> check = nullptr;
        // Left empty, this is still a check: no effect may be recorded.
        std::vector<std::string> effects = {};
    };

    // One attack on a clear board in the player's Battle Phase.
    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        d.BattleFlag = 1;
        c.arrange(*this);
        // Emptied after the staging, so that only lines from the attack itself are compared.
        gAttackEffects.clear();
        PlayerMonsterAttack(1, {.slot = c.target, .direct = c.target == 0 ? 1 : 0});
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(gAttackEffects, c.effects);
        EXPECT_EQ(d.AttackResolving, 0);
        if (c.check) c.check(*this);
    }
};

inline constexpr const char* kOnMonster = "Your Card 900 attacks your opponent's Monster! | Attack";
inline constexpr const char* kShown = "This is your opponent's Monster. | Reverse";
inline constexpr const char* kDirect = "Your Card 900 attacks! | Attack";
inline constexpr const char* kDirectly = "Your Card 900 attacks your opponent directly! | Attack";
inline constexpr const char* kOppDestroyed = "Your opponent's Monster is destroyed! | Battle";
inline constexpr const char* kOwnDestroyed = "Your Monster is destroyed! | Battle";
inline constexpr const char* kDefends = "Your opponent's Monster defends! | Battle";
inline constexpr const char* kActivate =
    "Would you like to activate this card's effect? | Confirmation";

}  // namespace vantor::testing
