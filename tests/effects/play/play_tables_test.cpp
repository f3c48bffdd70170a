// Pins the codes each play-effect and pick-window procedure handles. A change that adds a row
// adds its code here, so a row lost, filed in the wrong table or given to the wrong side shows.
#include "effects/play/play_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/effect_codes.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

using testing::ExpectPinnedCodes;
using testing::HandledBy;

// DoPlayEffect hands 1-500 and 606 to DoPlayEffect1, every other code to DoPlayEffect2.
bool FirstPlayHandler(int code) {
    return code <= 500 || code == 606_fx;
}
bool SecondPlayHandler(int code) {
    return !FirstPlayHandler(code);
}

TEST(PlayTablesTest, EachTableBuildsAndEachProcedureHandlesItsPinnedCodes) {
    ExpectPinnedCodes({
        {"resolveMTEffectPlayer", [] { return HandledBy(KeywordTable(), 1); }, {1184_fx, 1327_fx}},
        {"resolveMTEffectOpponent",
         [] { return HandledBy(KeywordTable(), 2); },
         {1184_fx, 1327_fx}},
        {"DoPlayEffect1", [] { return HandledBy(PlayTable(), 1, FirstPlayHandler); }, {}},
        {"DoPlayEffect2", [] { return HandledBy(PlayTable(), 1, SecondPlayHandler); }, {}},
        {"DiscardForm.Command3D3_Click", [] { return HandledBy(DiscardPickTable(), 1); }, {}},
        {"ShowDiscardForm.CloseButton_Click revive",
         [] { return HandledBy(CemeteryReviveTable(), 1); },
         {}},
        {"ShowDiscardForm.CloseButton_Click", [] { return HandledBy(CemeteryPickTable(), 1); }, {}},
        {"ShowDeckForm.DeckFormChoose", [] { return HandledBy(DeckPickTable(), 1); }, {}},
        {"frmHand.cmdChoose_Click", [] { return HandledBy(HandPickTable(), 1); }, {}},
        {"OppHandForm.Command3D3_Click", [] { return HandledBy(OppHandPickTable(), 1); }, {}},
        {"frmFusionDeck.cmdClose_Click", [] { return HandledBy(FusionDeckPickTable(), 1); }, {}},
        {"frmRemoved.CloseButton_Click", [] { return HandledBy(RemovedPickTable(), 1); }, {}},
        {"frmSelect.cmdChoose_Click", [] { return HandledBy(SelectPickTable(), 1); }, {}},
        // The computer plays its Magic and Trap cards through its own routines and opens no
        // pick-list window: a computer handler in these tables would never run.
        {"DoPlayEffect, computer", [] { return HandledBy(PlayTable(), 2); }, {}},
        {"DiscardForm, computer", [] { return HandledBy(DiscardPickTable(), 2); }, {}},
        {"ShowDiscardForm revive, computer",
         [] { return HandledBy(CemeteryReviveTable(), 2); },
         {}},
        {"ShowDiscardForm, computer", [] { return HandledBy(CemeteryPickTable(), 2); }, {}},
        {"ShowDeckForm, computer", [] { return HandledBy(DeckPickTable(), 2); }, {}},
        {"frmHand, computer", [] { return HandledBy(HandPickTable(), 2); }, {}},
        {"OppHandForm, computer", [] { return HandledBy(OppHandPickTable(), 2); }, {}},
        {"frmFusionDeck, computer", [] { return HandledBy(FusionDeckPickTable(), 2); }, {}},
        {"frmRemoved, computer", [] { return HandledBy(RemovedPickTable(), 2); }, {}},
        {"frmSelect, computer", [] { return HandledBy(SelectPickTable(), 2); }, {}},
    });
}

}  // namespace
}  // namespace vantor::play_effects
