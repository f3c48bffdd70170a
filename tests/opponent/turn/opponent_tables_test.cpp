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

// Pins list one code per line so that rows added side by side merge. The formatter packs a list of
// 20 or more into columns: such a list stands between `clang-format off` and `on`.

struct TableRead {
    // For a look-up table these are the codes that Codes() gives; for a card-play list they are
    // the row codes in the order the rows stand.
    std::vector<int> codes;
    std::vector<int> badRows;  // rows with a player handler or without a computer one
};

// Appends to read and clears nothing, so each caller hands in a fresh TableRead. Both Read
// overloads share it, because the two kinds of table hold rows of the same FxRow type.
template <class Handler>
void ReadRows(const std::vector<FxRow<Handler>>& rows, TableRead& read) {
    for (const FxRow<Handler>& row : rows) {
        read.codes.push_back(row.code);
        // A row that breaks both conditions still adds its code once. Keeping the code rather than
        // a count lets a failed comparison print which cards are wrong.
        if (row.player != nullptr || row.computer == nullptr) read.badRows.push_back(row.code);
    }
}

// Look-up tables by their code set; the card plays by their order, which is the game's.
template <class Handler>
TableRead Read(const FxTable<Handler>& table) {
    TableRead read;
    ReadRows(table.Rows(), read);
    // Replaces the row-order codes that ReadRows has just collected; for this kind of table the
    // rows are walked only to fill badRows. The pins of the look-up tables ascend, so Codes() has
    // to come back in ascending order to match them.
    read.codes = table.Codes();
    return read;
}
// The codes stay as ReadRows gathered them, in row order, so two swapped rows fail although the
// set of codes is the same. With its first two rows exchanged, oppLifePointCards would read
// 700_fx, 1_fx, 561_fx and differ from its pin at the first element.
template <class Handler>
TableRead Read(const FxOrderedList<Handler>& list) {
    TableRead read;
    ReadRows(list.Rows(), read);
    return read;
}

struct TableCase {
    // Only labels a failure. No table is looked up by it, so two entries may cover separate tables
    // of one procedure, as the two oppTributeSummon entries do.
    std::string procedure;
    // A table that throws while it is built has to do so inside the test, where the throw is
    // caught and reported. An exception during the initialisation of kTables would end the program
    // before any test ran.
    std::function<TableRead()> read;  // builds the table on first use
    // Compared element by element, so order and length both count, for the look-up tables too.
    std::vector<int> expected;
};

namespace ot = opponent_turn;
namespace cp = card_plays;

// The first five entries are look-up tables, pinned in ascending order. From oppDrawAndDeckCards
// on, the pins follow the order of the rows and must not be sorted. A new look-up code goes to its
// place by number, a new card play to the position its row has in the table. One code may stand in
// several tables, as 733_fx does in three of the first five and 1074_fx in two of the card plays,
// because each table is read by itself.
const TableCase kTables[] = {
    {"oppMonsterEffects",
     [] { return Read(ot::MonsterEffectTable()); },
     {
         // clang-format off
         11_fx,
         44_fx,
         51_fx,
         151_fx,
         414_fx,
         415_fx,
         416_fx,
         417_fx,
         507_fx,
         512_fx,
         569_fx,
         570_fx,
         620_fx,
         672_fx,
         678_fx,
         680_fx,
         683_fx,
         706_fx,
         713_fx,
         714_fx,
         715_fx,
         716_fx,
         733_fx,
         753_fx,
         754_fx,
         773_fx,
         775_fx,
         779_fx,
         783_fx,
         786_fx,
         843_fx,
         844_fx,
         846_fx,
         876_fx,
         880_fx,
         881_fx,
         928_fx,
         952_fx,
         963_fx,
         964_fx,
         971_fx,
         972_fx,
         994_fx,
         999_fx,
         1006_fx,
         1007_fx,
         1014_fx,
         1037_fx,
         1038_fx,
         1076_fx,
         1130_fx,
         1149_fx,
         1211_fx,
         1218_fx,
         1224_fx,
         1243_fx,
         1264_fx,
         1268_fx,
         1278_fx,
         1289_fx,
         1309_fx,
         1365_fx,
         1475_fx,
         1495_fx,
         // clang-format on
     }},
    {"oppTributeSummon counts",
     [] { return Read(ot::TributeCountTable()); },
     {
         381_fx,
         448_fx,
         522_fx,
         663_fx,
         675_fx,
         897_fx,
         960_fx,
     }},
    {"oppTributeSummon rules",
     [] { return Read(ot::TributeRuleTable()); },
     {
         128_fx,
         379_fx,
         380_fx,
         505_fx,
         602_fx,
         682_fx,
         924_fx,
         1032_fx,
         1034_fx,
     }},
    {"SortOppHand",
     [] { return Read(ot::HandScoreTable()); },
     {
         60_fx,
         369_fx,
         459_fx,
         477_fx,
         596_fx,
         621_fx,
         707_fx,
         733_fx,
         776_fx,
     }},
    {"ChooseDefenseMode",
     [] { return Read(ot::DefenseModeTable()); },
     // clang-format off
     {
         60_fx,
         75_fx,
         78_fx,
         101_fx,
         142_fx,
         143_fx,
         158_fx,
         159_fx,
         190_fx,
         201_fx,
         213_fx,
         218_fx,
         226_fx,
         242_fx,
         270_fx,
         330_fx,
         344_fx,
         369_fx,
         378_fx,
         382_fx,
         391_fx,
         398_fx,
         401_fx,
         440_fx,
         451_fx,
         460_fx,
         462_fx,
         473_fx,
         477_fx,
         484_fx,
         509_fx,
         510_fx,
         522_fx,
         621_fx,
         666_fx,
         672_fx,
         679_fx,
         708_fx,
         709_fx,
         733_fx,
         841_fx,
         846_fx,
         882_fx,
         884_fx,
         1097_fx,
         1218_fx,
     }},
    // clang-format on
    {"oppDrawAndDeckCards",
     [] { return Read(cp::DrawAndDeckTable()); },
     {
         457_fx,
         936_fx,
         3_fx,
         46_fx,
         1043_fx,
         80_fx,
         7_fx,
         691_fx,
         1546_fx,
         123_fx,
         647_fx,
         1046_fx,
         984_fx,
         628_fx,
     }},
    {"oppLifePointCards",
     [] { return Read(cp::LifePointTable()); },
     {
         1_fx,
         700_fx,
         561_fx,
         48_fx,
         115_fx,
         770_fx,
     }},
    {"oppActivateSetCards",
     [] { return Read(cp::ActivateSetTable()); },
     // clang-format off
     {
         861_fx,
         1134_fx,
         2_fx,
         794_fx,
         1022_fx,
         695_fx,
         856_fx,
         644_fx,
         690_fx,
         689_fx,
         686_fx,
         443_fx,
         205_fx,
         38_fx,
         152_fx,
         37_fx,
         1045_fx,
         1052_fx,
         727_fx,
         640_fx,
     }},
    // clang-format on
    {"oppDestroyMonsterCards",
     [] { return Read(cp::DestroyMonsterTable()); },
     {
         685_fx,
         279_fx,
         626_fx,
         790_fx,
         4_fx,
         627_fx,
         975_fx,
         568_fx,
         195_fx,
         546_fx,
         659_fx,
         542_fx,
         71_fx,
         1049_fx,
         43_fx,
         696_fx,
     }},
    {"oppDestroyMagicTrapCards",
     [] { return Read(cp::DestroyMagicTrapTable()); },
     {
         815_fx,
         35_fx,
         368_fx,
         325_fx,
         20_fx,
     }},
    {"oppContinuousCards",
     [] { return Read(cp::ContinuousTable()); },
     {
         28_fx,
         976_fx,
         260_fx,
         442_fx,
         560_fx,
         646_fx,
         658_fx,
         812_fx,
         1055_fx,
         977_fx,
         974_fx,
         1254_fx,
         1549_fx,
     }},
    {"oppForceDiscardCards",
     [] { return Read(cp::ForceDiscardTable()); },
     {
         124_fx,
         244_fx,
         90_fx,
         95_fx,
         174_fx,
         694_fx,
         1050_fx,
     }},
    {"oppControlCards",
     [] { return Read(cp::ControlTable()); },
     {
         93_fx,
         300_fx,
         606_fx,
         1490_fx,
     }},
    {"oppChoiceCards",
     [] { return Read(cp::ChoiceTable()); },
     {
         429_fx,
         717_fx,
         718_fx,
         719_fx,
         720_fx,
         1313_fx,
     }},
    {"oppMiscCards",
     [] { return Read(cp::MiscTable()); },
     {
         479_fx,
         1074_fx,
         329_fx,
         481_fx,
         70_fx,
         77_fx,
         1070_fx,
         6_fx,
         548_fx,
         541_fx,
         697_fx,
         1545_fx,
         1547_fx,
     }},
    {"oppReviveAndEquip",
     [] { return Read(cp::ReviveAndEquipTable()); },
     {
         266_fx,
         980_fx,
         981_fx,
         1315_fx,
     }},
    {"oppEquipCards",
     [] { return Read(cp::EquipTable()); },
     // clang-format off
     {
         9_fx,
         10_fx,
         858_fx,
         362_fx,
         608_fx,
         148_fx,
         110_fx,
         88_fx,
         586_fx,
         587_fx,
         588_fx,
         589_fx,
         590_fx,
         89_fx,
         585_fx,
         96_fx,
         625_fx,
         299_fx,
         200_fx,
         684_fx,
         699_fx,
         692_fx,
         935_fx,
         1047_fx,
         183_fx,
         573_fx,
         13_fx,
         17_fx,
         1312_fx,
     }},
    // clang-format on
    {"oppSearchDeckCard",
     [] { return Read(cp::SearchDeckTable()); },
     {
         433_fx,
         145_fx,
         144_fx,
     }},
    {"oppSwapSummonCard",
     [] { return Read(cp::SwapSummonTable()); },
     {
         761_fx,
         1074_fx,
     }},
};

// Only the computer column is used: a row without a computer handler would drop its card from
// the computer's turn (a player handler, which would never run, fails the list of all tables too).
TEST(OpponentTablesTest, EveryTableBuildsWithItsCodesInTheComputerColumn) {
    for (const TableCase& c : kTables) {
        // The assertions below are the same lines for every table, so without this label a failure
        // would not tell which one it belongs to.
        SCOPED_TRACE(c.procedure);
        // Declared outside the macro, which wraps its statement in a block of its own, and fresh
        // on each pass, so that no bad row is carried over to the next table.
        TableRead read;
        // A code standing twice surfaces here as an exception. ASSERT leaves the whole test, so
        // the tables after the one that throws are not checked in that run.
        ASSERT_NO_THROW(read = c.read());
        // EXPECT lets the loop go on: wrong codes and bad rows are both reported for one table,
        // and a mismatch here does not hide one in a later table.
        EXPECT_EQ(read.codes, c.expected);
        EXPECT_EQ(read.badRows, std::vector<int>{});
    }
}

}  // namespace
}  // namespace vantor
