#include "support/arm_universe.h"

#include "opponent/turn/self_summons.h"
#include "support/fx_tables.h"

namespace vantor::testing {

namespace {

// The tables whose rows are read as data (texts, values, scores, Tribute counts) rather than run
// as arms: the universe leaves them out.
bool ReadNotRun(const std::string& accessor) {
    return accessor.rfind("card_texts::", 0) == 0 || accessor == "opponent_turn::HandScoreTable" ||
           accessor == "opponent_turn::DefenseModeTable" ||
           accessor == "opponent_turn::TributeCountTable" ||
           accessor == "opponent_turn::TributeRuleTable";
}

}  // namespace

const ArmUniverse& Arms() {
    static const ArmUniverse arms = [] {
        ArmUniverse u;
        for (const FxTableEntry& t : AllFxTables()) {
            if (ReadNotRun(t.accessor)) continue;
            const FxTableView view = t.view();
            for (int code : view.player) u.tables[0][code].push_back(t.accessor);
            for (int code : view.computer) u.tables[1][code].push_back(t.accessor);
        }
        for (int code : OppSelfSummonCodes())
            u.tables[1][code].push_back("the computer's self-summons and fusions");
        return u;
    }();
    return arms;
}

}  // namespace vantor::testing
