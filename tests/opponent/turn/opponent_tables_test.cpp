// The codes each of the computer's dispatch tables handles. A row added, dropped or moved shows
// here; a code standing twice in one table fails as the table is built.
#include "opponent/turn/opponent_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "opponent/cards/card_play_tables.h"

namespace vantor {
namespace {

struct TableRead {
    std::vector<int> codes;
    std::vector<int> badRows;  // rows with a player handler or without a computer one
};

// Look-up tables by their code set; the card plays by their order, which is the game's.
template <class Handler>
TableRead Read(const FxTable<Handler>& table, bool ordered) {
    TableRead read;
    for (const FxRow<Handler>& row : table.Rows()) {
        read.codes.push_back(row.code);
        if (row.player != nullptr || row.computer == nullptr) read.badRows.push_back(row.code);
    }
    if (!ordered) read.codes = table.Codes();
    return read;
}

struct TableCase {
    std::string procedure;
    std::function<TableRead()> read;  // builds the table on first use
    std::vector<int> expected;
};

namespace ot = opponent_turn;
namespace cp = card_plays;

const TableCase kTables[] = {
    {"oppMonsterEffects", [] { return Read(ot::MonsterEffectTable(), false); }, {}},
    {"oppTributeSummon counts",
     [] { return Read(ot::TributeCountTable(), false); },
     {381, 448, 522, 663, 675, 897, 960}},
    {"oppTributeSummon rules",
     [] { return Read(ot::TributeRuleTable(), false); },
     {128, 379, 380, 505, 602, 682, 924, 1032, 1034}},
    {"SortOppHand",
     [] { return Read(ot::HandScoreTable(), false); },
     {60, 369, 459, 477, 596, 621, 707, 733, 776}},
    {"ChooseDefenseMode",
     [] { return Read(ot::DefenseModeTable(), false); },
     {60,  75,  78,  101, 142, 143, 158, 159, 190, 201, 213, 218, 226,  242, 270, 330,
      344, 369, 378, 382, 391, 398, 401, 440, 451, 460, 462, 473, 477,  484, 509, 510,
      522, 621, 666, 672, 679, 708, 709, 733, 841, 846, 882, 884, 1097, 1218}},
    {"oppDrawAndDeckCards",
     [] { return Read(cp::DrawAndDeckTable(), true); },
     {457, 936, 3, 46, 1043, 80, 7, 691, 1546, 123, 647, 1046, 984, 628}},
    {"oppLifePointCards",
     [] { return Read(cp::LifePointTable(), true); },
     {1, 700, 561, 48, 115, 770}},
    {"oppActivateSetCards",
     [] { return Read(cp::ActivateSetTable(), true); },
     {861, 1134, 2,   794, 1022, 695, 856,  644,  690, 689,
      686, 443,  205, 38,  152,  37,  1045, 1052, 727, 640}},
    {"oppDestroyMonsterCards",
     [] { return Read(cp::DestroyMonsterTable(), true); },
     {685, 279, 626, 790, 4, 627, 975, 568, 195, 546, 659, 542, 71, 1049, 43, 696}},
    {"oppDestroyMagicTrapCards",
     [] { return Read(cp::DestroyMagicTrapTable(), true); },
     {815, 35, 368, 325, 20}},
    {"oppContinuousCards", [] { return Read(cp::ContinuousTable(), true); }, {}},
    {"oppForceDiscardCards",
     [] { return Read(cp::ForceDiscardTable(), true); },
     {124, 244, 90, 95, 174, 694, 1050}},
    {"oppControlCards", [] { return Read(cp::ControlTable(), true); }, {}},
    {"oppChoiceCards", [] { return Read(cp::ChoiceTable(), true); }, {}},
    {"oppMiscCards", [] { return Read(cp::MiscTable(), true); }, {}},
    {"oppReviveAndEquip", [] { return Read(cp::ReviveAndEquipTable(), true); }, {}},
    {"oppEquipCards",
     [] { return Read(cp::EquipTable(), true); },
     {9,  10,  858, 362, 608, 148, 110, 88,  586,  587, 588, 589, 590, 89,  585,
      96, 625, 299, 200, 684, 699, 692, 935, 1047, 183, 573, 13,  17,  1312}},
    {"oppSearchDeckCard", [] { return Read(cp::SearchDeckTable(), true); }, {433, 145, 144}},
    {"oppSwapSummonCard", [] { return Read(cp::SwapSummonTable(), true); }, {}},
};

// Only the computer column is used: a player handler would never run, and a row without a
// computer handler would drop its card from the computer's turn.
TEST(OpponentTablesTest, EveryTableBuildsWithItsCodesInTheComputerColumn) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.procedure);
        TableRead read;
        ASSERT_NO_THROW(read = c.read());
        EXPECT_EQ(read.codes, c.expected);
        EXPECT_EQ(read.badRows, std::vector<int>{});
    }
}

}  // namespace
}  // namespace vantor
