// Pins the codes each play-effect and pick-window procedure handles. A change that adds a row
// adds its code here, so a row lost, filed in the wrong table or given to the wrong side shows.
#include "effects/play/play_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor::play_effects {
namespace {

// The codes whose row in the table has a handler for the side and that the procedure serves.
template <class Handler>
std::vector<int> Handled(const FxTable<Handler>& table, int side, bool (*serves)(int)) {
    std::vector<int> codes;
    for (int code : table.Codes())
        if (serves(code) && table.For(side, code)) codes.push_back(code);
    return codes;
}

bool Any(int) {
    return true;
}
// DoPlayEffect hands 1-500 and 606 to DoPlayEffect1, every other code to DoPlayEffect2.
bool FirstPlayHandler(int code) {
    return code <= 500 || code == 606;
}
bool SecondPlayHandler(int code) {
    return !FirstPlayHandler(code);
}

struct Case {
    const char* procedure;
    std::vector<int> (*handled)();
    std::vector<int> expected;
};

TEST(PlayTablesTest, EachTableBuildsAndEachProcedureHandlesItsPinnedCodes) {
    const Case cases[] = {
        {"resolveMTEffectPlayer", [] { return Handled(KeywordTable(), 1, Any); }, {1184, 1327}},
        {"resolveMTEffectOpponent", [] { return Handled(KeywordTable(), 2, Any); }, {1184, 1327}},
        {"DoPlayEffect1", [] { return Handled(PlayTable(), 1, FirstPlayHandler); }, {}},
        {"DoPlayEffect2", [] { return Handled(PlayTable(), 1, SecondPlayHandler); }, {}},
        {"DiscardForm.Command3D3_Click", [] { return Handled(DiscardPickTable(), 1, Any); }, {}},
        {"ShowDiscardForm.CloseButton_Click revive",
         [] { return Handled(CemeteryReviveTable(), 1, Any); },
         {}},
        {"ShowDiscardForm.CloseButton_Click",
         [] { return Handled(CemeteryPickTable(), 1, Any); },
         {}},
        {"ShowDeckForm.DeckFormChoose", [] { return Handled(DeckPickTable(), 1, Any); }, {}},
        {"frmHand.cmdChoose_Click", [] { return Handled(HandPickTable(), 1, Any); }, {}},
        {"OppHandForm.Command3D3_Click", [] { return Handled(OppHandPickTable(), 1, Any); }, {}},
        {"frmFusionDeck.cmdClose_Click", [] { return Handled(FusionDeckPickTable(), 1, Any); }, {}},
        {"frmRemoved.CloseButton_Click", [] { return Handled(RemovedPickTable(), 1, Any); }, {}},
        {"frmSelect.cmdChoose_Click", [] { return Handled(SelectPickTable(), 1, Any); }, {}},
        // The computer plays its Magic and Trap cards through its own routines and opens no
        // pick-list window: a computer handler in these tables would never run.
        {"DoPlayEffect, computer", [] { return Handled(PlayTable(), 2, Any); }, {}},
        {"DiscardForm, computer", [] { return Handled(DiscardPickTable(), 2, Any); }, {}},
        {"ShowDiscardForm revive, computer",
         [] { return Handled(CemeteryReviveTable(), 2, Any); },
         {}},
        {"ShowDiscardForm, computer", [] { return Handled(CemeteryPickTable(), 2, Any); }, {}},
        {"ShowDeckForm, computer", [] { return Handled(DeckPickTable(), 2, Any); }, {}},
        {"frmHand, computer", [] { return Handled(HandPickTable(), 2, Any); }, {}},
        {"OppHandForm, computer", [] { return Handled(OppHandPickTable(), 2, Any); }, {}},
        {"frmFusionDeck, computer", [] { return Handled(FusionDeckPickTable(), 2, Any); }, {}},
        {"frmRemoved, computer", [] { return Handled(RemovedPickTable(), 2, Any); }, {}},
        {"frmSelect, computer", [] { return Handled(SelectPickTable(), 2, Any); }, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.handled(), c.expected) << c.procedure;
}

}  // namespace
}  // namespace vantor::play_effects
