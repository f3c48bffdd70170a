#pragma once
// A board for the computer's on-summon pass: the computer's Main Phase in its turn, its new
// monster placed by hand, and the second stage of monster effects recorded instead of run.
#include <string>
#include <vector>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_tables.h"
#include "platform/ui.h"
#include "support/board_fixture.h"

namespace vantor::testing {

inline std::vector<std::string> gOnSummonResolved;

inline void RecordOnSummonResolve(monster_effects::ResolveCall& c) {
    gOnSummonResolved.push_back("resolve " + std::to_string(c.side) + " " +
                                std::to_string(c.targetSide) + " " + std::to_string(c.code) + " " +
                                std::to_string(c.card) + " " + std::to_string(c.sourceSlot) + " " +
                                std::to_string(c.choice1) + " " + std::to_string(c.choice2));
}

inline const FxTable<monster_effects::ResolveHandler>& OnSummonResolves() {
    static const FxTable<monster_effects::ResolveHandler> table{[] {
        FxRange<monster_effects::ResolveHandler> range{"recording", 1_fx, 1568_fx, {}};
        for (int code :
             {218_fx, 381_fx, 411_fx, 507_fx, 1310_fx, 1403_fx, 1406_fx, 1407_fx, 1408_fx, 1430_fx})
            range.rows.push_back({code, &RecordOnSummonResolve, &RecordOnSummonResolve});
        return range;
    }()};
    return table;
}

// What both sides' on-summon boards share: the side's Main Phase in its turn, its new monster
// placed by hand, the second stage recorded instead of run.
template <int Side>
class OnSummonBoard : public BoardTest {
public:
    static constexpr int kYes = platform::vbYes;
    static constexpr int kNo = platform::vbNo;
    static constexpr int kNew = 800;  // the side's new monster

    OnSummonBoard() { monster_effects::gResolveTableOverride = &OnSummonResolves(); }
    ~OnSummonBoard() override { monster_effects::gResolveTableOverride = nullptr; }

    void NewCaseBoard() override {
        ClearBoard();
        d.TurnSide = Side;
        (Side == kPlayer ? d.Phase : d.OppPhase) = Phase::Main1;
        gOnSummonResolved.clear();
        summon = {};
    }

    struct Summon {
        int slot = 1;
        int card = kNew;
        int kind = kSummonNormal;
    } summon;

    // The side's new monster with its code, in its zone, summoned by the kind.
    MonsterSlot& Summoned(int code, Params p = {}, int kind = kSummonNormal, int slot = 1) {
        summon = {slot, kNew, kind};
        return PutNewMonster(Side, slot, kNew, code, p);
    }
    // A plain monster of a side with fixed ATK and DEF.
    MonsterSlot& Plain(int side, int slot, int card, int atk, int def, int faceDown = 0) {
        Define(card, CardDef{.atk = atk, .def = def});
        MonsterSlot& m = PutMonster(side, slot, card, {.faceDown = faceDown});
        m.BaseAttack = m.CurrentAttack = atk;
        m.BaseDefense = m.CurrentDefense = def;
        return m;
    }
};

class OnSummonOppTest : public OnSummonBoard<kOpponent> {
public:
    // The player's Set trap with a code, in play since the last turn.
    MagicTrapSlot& SetTrap(int slot, int card, int code, Params p = {}) {
        return PutNewMagicTrap(kPlayer, slot, card, code, p, kClassTrap, 8, 1);
    }

    void RunPass() { OnSummonEffectsOpp(summon.slot, summon.card, summon.kind); }
    void Run(const std::vector<ArmCase<OnSummonOppTest>>& cases) {
        RunArmCases(cases, [this] { RunPass(); });
    }
};

}  // namespace vantor::testing
