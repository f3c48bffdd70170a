// The boards laid out for single arms whose cards ask for more than a road's common board.
#include <vector>

#include "duel/arms_check.h"

namespace vantor::testing {

const std::vector<ArmBoard>& ArmBoards() {
    static const std::vector<ArmBoard> boards = [] {
        std::vector<ArmBoard> all;
        for (auto* part : {&CardArmBoards, &PickArmBoards, &BattleArmBoards})
            for (const ArmBoard& b : part()) all.push_back(b);
        return all;
    }();
    return boards;
}

std::vector<ArmBoard> CardArmBoards() {
    return {};
}

}  // namespace vantor::testing
