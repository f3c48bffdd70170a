// The shops' stock as data, and the rules that turn wins and card values into what is offered
// and what it costs.
#include "collection/shop_stock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/card_library.h"
#include "support/game_test.h"

namespace vantor {
namespace {

// Compares the stock tables and the rounding rules with written-out values, calling the functions
// directly without a window. Shops, positions, sets and places count from 1 and the expected
// arrays from 0, hence the n - 1. A number outside a table gives card 0 or no pack, not an error.
// The last two tests need the game state, so they run on a fixture.
TEST(ShopStock, TheSinglesOfBothShops) {
    const int shop1[30] = {385,  413,  180,  332,  1,    468,  252,  380,  39,   361,
                           186,  370,  43,   528,  403,  835,  850,  936,  975,  1084,
                           1092, 1454, 1469, 1723, 1794, 1481, 1487, 1725, 1814, 1621};
    // Card 40 stands at positions 8 and 14, so a card number does not tell a position.
    const int shop2[30] = {5,    137,  177,  147,  38,   331,  547,  40,   297,  45,
                           146,  42,   18,   40,   272,  907,  908,  1010, 1048, 1309,
                           1334, 1483, 1697, 1348, 1427, 1625, 1672, 1384, 1578, 940};
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(SingleCardAt(1, i), shop1[i - 1]) << "shop 1 position " << i;
        EXPECT_EQ(SingleCardAt(2, i), shop2[i - 1]) << "shop 2 position " << i;
    }
    for (auto [shop, position] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 31}, {2, -1}})
        EXPECT_EQ(SingleCardAt(shop, position), 0) << shop << "/" << position;
}

TEST(ShopStock, TheSpecialSetsOfBothShops) {
    using Row = std::array<int, 5>;
    // A 0 is an empty slot, and its place counts: rows are compared slot by slot, so 152 and 153
    // moved to the front would fail.
    const Row shop1[20] = {
        {0, 152, 0, 153, 0},
        {17, 135, 0, 134, 136},
        {7, 8, 9, 10, 11},
        {0, 658, 0, 659, 0},
        {161, 0, 159, 0, 163},
        {860, 861, 862, 863, 866},
        {956, 0, 850, 0, 1492},
        {1337, 1338, 0, 1347, 1336},
        {857, 0, 858, 0, 859},
        {1296, 0, 1297, 0, 1298},
        {1421, 1422, 0, 41, 1423},
        {1226, 0, 1227, 0, 1228},
        {1403, 1404, 1405, 1406, 1402},
        {1519, 1520, 1521, 41, 1894},
        {1485, 1486, 0, 1487, 1488},
        {1800, 1801, 1802, 1803, 1844},
        {1935, 1936, 1937, 41, 1963},
        {1662, 0, 1663, 0, 1326},
        {1746, 1742, 1777, 1743, 1773},
        {1785, 1786, 1787, 1788, 1789},
    };
    const Row shop2[20] = {
        {129, 130, 0, 131, 132},     {0, 150, 0, 151, 0},         {0, 437, 0, 438, 0},
        {245, 246, 0, 375, 376},     {397, 398, 399, 400, 401},   {1287, 1286, 0, 1285, 1267},
        {1355, 0, 1445, 0, 1482},    {1303, 0, 1304, 0, 1305},    {1167, 1168, 0, 1169, 1171},
        {1301, 0, 1302, 0, 1354},    {747, 748, 749, 750, 751},   {886, 887, 888, 41, 1371},
        {1307, 45, 0, 1491, 1327},   {1421, 1422, 0, 41, 1828},   {1503, 1504, 0, 1505, 1506},
        {1958, 1959, 0, 1660, 1661}, {1938, 1938, 0, 41, 1964},   {1369, 1626, 1683, 1749, 1706},
        {1982, 1983, 0, 1984, 1985}, {1986, 1987, 0, 1988, 1989},
    };
    // Filled from both shops, so a name used once in each would also bring the count below 40.
    std::set<std::string> names;
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(SpecialSetOf(1, n).cards, shop1[n - 1]) << "shop 1 n " << n;
        EXPECT_EQ(SpecialSetOf(2, n).cards, shop2[n - 1]) << "shop 2 n " << n;
        for (int shop : {1, 2}) {
            const std::string name = SpecialSetOf(shop, n).name;
            EXPECT_TRUE(name.size() > 4 && name.ends_with(" Set")) << name;
            names.insert(name);
        }
    }
    EXPECT_EQ(names.size(), 40u) << "the names are all different";
    // Index 0 comes up at 10 wins or fewer. It must give the very entry of set 1, so the addresses
    // are compared.
    for (int shop : {1, 2}) EXPECT_EQ(&SpecialSetOf(shop, 0), &SpecialSetOf(shop, 1));
}

TEST(ShopStock, ThePacksByShopAndPlace) {
    // A place is not a set number: place 4 of shop 1 holds set 6. PackAt gets no player level, so
    // a pack with a minimum level is returned all the same.
    const struct {
        int shop, slot;
        const char* name;  // nullptr: no pack there
        const char* picture;
        int set, minLevel;
    } cases[] = {
        {1, 1, "Pack One", "pack_a.jpg", 1, 0},
        {1, 2, "Pack Two", "pack_b.jpg", 2, 0},
        {1, 3, "Pack Three", "pack_c.jpg", 3, 0},
        {1, 4, "Pack Six", "", 6, 4},
        {1, 5, "Pack Eleven", "", 11, 5},
        {1, 6, nullptr, "", 0, 0},
        {2, 1, "Pack Four", "pack_d.jpg", 4, 0},
        {2, 2, "Pack Five", "pack_e.jpg", 5, 0},
        {2, 3, "Pack Seven", "pack_f.jpg", 7, 0},
        {2, 4, "Pack Twelve", "", 12, 4},
        {2, 5, nullptr, "", 0, 0},
        {2, 6, nullptr, "", 0, 0},
        {3, 1, nullptr, "", 0, 0},
        {1, 0, nullptr, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shop) + "/" + std::to_string(c.slot));
        const PackKind* p = PackAt(c.shop, c.slot);
        if (!c.name) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->name, c.name);
        EXPECT_STREQ(p->picture, c.picture);
        EXPECT_EQ(p->set, c.set);
        EXPECT_EQ(p->minLevel, c.minLevel);
    }
}

// Every rounding of the shops sends a half to the even neighbour.
TEST(ShopStock, WinsAndPricesRoundHalvesToEven) {
    // A twentieth of the wins: 30 gives 1.5, so 2, and 50 gives 2.5, also 2. After set 20 the
    // count starts again at 1, not 0: 411 gives 20.55, so 21, which becomes 1.
    const std::pair<int, int> setIndex[] = {{0, 0},    {10, 0},  {11, 1},  {29, 1},
                                            {30, 2},   {50, 2},  {51, 3},  {70, 4},
                                            {410, 20}, {411, 1}, {420, 1}, {430, 2}};
    for (auto [wins, n] : setIndex) EXPECT_EQ(SpecialSetIndex(wins), n) << wins << " wins";
    // A tenth of the wins plus 3, at most 30, rounded after the addition: 5 wins give 3.5, so 4,
    // whereas 0.5 rounded first would leave 3.
    const std::pair<int, int> offered[] = {{0, 3},    {4, 3},    {5, 4},     {15, 4},
                                           {16, 5},   {24, 5},   {25, 6},    {65, 10},
                                           {255, 28}, {265, 30}, {1000, 30}, {32767, 30}};
    for (auto [wins, count] : offered) EXPECT_EQ(OfferedSingles(wins), count) << wins << " wins";
    // Nine tenths of the sum: 45 gives 40.5, so 40, and 75 gives 67.5, so 68.
    const std::pair<int, int> setPrice[] = {
        {100, 90}, {45, 40}, {75, 68}, {0, 0}, {163835, 147452}};
    for (auto [sum, price] : setPrice) EXPECT_EQ(SetPrice(sum), price) << "sum " << sum;
    // A sixth of the shop price: 9 gives 1.5, so 2, 15 gives 2.5, also 2, and 3 gives 0.5, so 0, a
    // sale for nothing.
    const std::pair<int, int> sellPrice[] = {{1, 0},  {3, 0},  {6, 1},  {9, 2},
                                             {15, 2}, {21, 4}, {30, 5}, {0, 0}};
    for (auto [shop, sell] : sellPrice) EXPECT_EQ(SellPrice(shop), sell) << "shop price " << shop;
}

class ShopStockData : public testing::GameTest {};

// The card table as built holds what the shops sell: named cards for every single and set
// slot, and a rare and a normal card in every set a shop pack draws from.
TEST_F(ShopStockData, TheCardTableHoldsWhatTheShopsSell) {
    LoadCardLibrary();
    for (int shop : {1, 2}) {
        for (int i = 1; i <= 30; ++i) EXPECT_NE(Card(SingleCardAt(shop, i)).Name, "") << i;
        for (int n = 1; n <= 20; ++n) {
            // A name is expected exactly where the slot holds a card; the record of card 0 must
            // have none.
            for (int c : SpecialSetOf(shop, n).cards) EXPECT_NE(Card(c).Name.empty(), c > 0) << c;
        }
        for (int slot = 1; slot <= 6; ++slot) {
            const PackKind* p = PackAt(shop, slot);
            if (!p) continue;
            int rare = 0, normal = 0;
            for (int c = 1; c <= kCardCount; ++c) {
                // Each comparison adds 1 when true, so these count the set's cards of rarity 2 and
                // of rarity 1.
                rare += Card(c).CardSet == p->set && Card(c).Rarity == 2;
                normal += Card(c).CardSet == p->set && Card(c).Rarity == 1;
            }
            EXPECT_GT(rare, 0) << p->name;
            EXPECT_GT(normal, 0) << p->name;
        }
    }
}

TEST_F(ShopStockData, ACopyCountStopsAtTheShopLimit) {
    // One below the limit, the first copy reaches it and the second changes nothing, so the count
    // neither passes the limit nor wraps.
    g.profile.OwnedCopies[5] = kShopLimit - 1;
    AddOwnedCopy(5);
    EXPECT_EQ(g.profile.OwnedCopies[5], kShopLimit);
    AddOwnedCopy(5);
    EXPECT_EQ(g.profile.OwnedCopies[5], kShopLimit);
}

}  // namespace
}  // namespace vantor
