#pragma once
// A board for the player's on-summon pass: the player's Main Phase in his turn, his new
// monster placed by hand, and the second stage of monster effects recorded instead of run.
#include <string>
#include <vector>

#include "duel/summoning/on_summon_opp_fixture.h"

namespace vantor::testing {

class OnSummonTest : public OnSummonBoard<kPlayer> {
public:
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
