#pragma once
// A board for the player's on-summon pass: the player's Main Phase in his turn, his new
// monster placed by hand, and the second stage of monster effects recorded instead of run.
#include <string>
#include <vector>

#include "duel/summoning/on_summon_opp_fixture.h"

namespace vantor::testing {

class OnSummonTest : public BoardTest {
public:
    static constexpr int kYes = platform::vbYes;
    static constexpr int kNo = platform::vbNo;
    static constexpr int kNew = 800;  // the player's new monster

    OnSummonTest() { monster_effects::gResolveTableOverride = &OnSummonResolves(); }
    ~OnSummonTest() override { monster_effects::gResolveTableOverride = nullptr; }

    void NewCaseBoard() override {
        ClearBoard();
        d.TurnSide = 1;
        d.Phase = 3;
        gOnSummonResolved.clear();
        summon = {};
    }

    struct Summon {
        int slot = 1;
        int card = kNew;
        int kind = kSummonNormal;
    } summon;

    // The player's new monster with its code, in its zone, summoned by the kind.
    MonsterSlot& Summoned(int code, Params p = {}, int kind = kSummonNormal, int slot = 1) {
        summon = {slot, kNew, kind};
        return PutNewMonster(1, slot, kNew, code, p);
    }
    // A plain monster of a side with fixed ATK and DEF.
    MonsterSlot& Plain(int side, int slot, int card, int atk, int def, int faceDown = 0) {
        Define(card, CardDef{.atk = atk, .def = def});
        MonsterSlot& m = PutMonster(side, slot, card, {.faceDown = faceDown});
        m.BaseAttack = m.CurrentAttack = atk;
        m.BaseDefense = m.CurrentDefense = def;
        return m;
    }
    // A Set trap of a side with a code, in play since the last turn.
    MagicTrapSlot& SetTrap(int side, int slot, int card, int code, Params p = {}) {
        return PutNewMagicTrap(side, slot, card, code, p, kClassTrap, 8, 1);
    }

    void RunPass() { OnSummonEffects(1, summon.slot, summon.card, summon.kind); }
    void Run(const std::vector<ArmCase<OnSummonTest>>& cases) {
        RunArmCases(cases, [this] { RunPass(); });
    }
};

}  // namespace vantor::testing
