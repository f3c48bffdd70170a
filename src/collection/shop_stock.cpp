/*
 * Holds the fixed stock of both shops and the arithmetic that turns wins and card prices into
 * offers and amounts. The lookups take shop numbers and positions counted from 1 and shift them to
 * the zero-based tables. Singles and packs answer an out-of-range request with 0 or nullptr, while
 * special sets clamp it to the nearest entry. The price and offer rules go through RoundHalfEven,
 * so halves fall the same way throughout. Apart from AddOwnedCopy, which changes the player's
 * profile, nothing here alters game state.
 */
#include "collection/shop_stock.h"

#include <algorithm>
#include <cmath>

#include "state/game.h"

namespace vantor {

namespace {

constexpr int kPackSlotsUsed = 5;

// A card number does not identify a position: card 40 stands at both 8 and 14 in the second shop.
constexpr int kSingles[2][30] = {
    {385, 413, 180, 332, 1,    468,  252,  380,  39,   361,  186,  370,  43,   528,  403,
     835, 850, 936, 975, 1084, 1092, 1454, 1469, 1723, 1794, 1481, 1487, 1725, 1814, 1621},
    {5,   137, 177,  147,  38,   331,  547,  40,   297,  45,   146,  42,   18,   40,   272,
     907, 908, 1010, 1048, 1309, 1334, 1483, 1697, 1348, 1427, 1625, 1672, 1384, 1578, 940},
};

// Row 0 stands for set indexes 0 and 1.
const SpecialSet kSpecialSets[2][20] = {
    {
        {{0, 152, 0, 153, 0}, "Bellwarden Set"},
        {{17, 135, 0, 134, 136}, "Zephyrkite Set"},
        {{7, 8, 9, 10, 11}, "Sealed Colossus Set"},
        {{0, 658, 0, 659, 0}, "Gloamthorn Set"},
        {{161, 0, 159, 0, 163}, "Skyreaver Set"},
        {{860, 861, 862, 863, 866}, "Thornfield Set"},
        {{956, 0, 850, 0, 1492}, "Korisk Set"},
        {{1337, 1338, 0, 1347, 1336}, "Luskirk Set"},
        {{857, 0, 858, 0, 859}, "Amber Warren Set"},
        {{1296, 0, 1297, 0, 1298}, "Ossolk Set"},
        {{1421, 1422, 0, 41, 1423}, "Vaelstrandmoor Set"},
        {{1226, 0, 1227, 0, 1228}, "Ruin and Respite Set"},
        {{1403, 1404, 1405, 1406, 1402}, "Wayfarer Set"},
        {{1519, 1520, 1521, 41, 1894}, "Prism Sentinel Set"},
        {{1485, 1486, 0, 1487, 1488}, "Iruvia Set"},
        {{1800, 1801, 1802, 1803, 1844}, "Qoradrim Set"},
        {{1935, 1936, 1937, 41, 1963}, "Jadeforge Set"},
        {{1662, 0, 1663, 0, 1326}, "Last Lantern Set"},
        {{1746, 1742, 1777, 1743, 1773}, "Eclipse Set"},
        {{1785, 1786, 1787, 1788, 1789}, "Sablequill Set"},
    },
    {
        {{129, 130, 0, 131, 132}, "Morrowdeep Set"},
        {{0, 150, 0, 151, 0}, "Gloamspire Set"},
        {{0, 437, 0, 438, 0}, "Dawnbreak Set"},
        {{245, 246, 0, 375, 376}, "Emberfall Set"},
        {{397, 398, 399, 400, 401}, "Verdant Maw Set"},
        {{1287, 1286, 0, 1285, 1267}, "Ularren Set"},
        {{1355, 0, 1445, 0, 1482}, "Ashondel Set"},
        {{1303, 0, 1304, 0, 1305}, "Qyx Legion Set"},
        {{1167, 1168, 0, 1169, 1171}, "Faloth Set"},
        {{1301, 0, 1302, 0, 1354}, "Qyx Shadow Set"},
        {{747, 748, 749, 750, 751}, "Weeping Crag Set"},
        {{886, 887, 888, 41, 1371}, "Cobalt Kraken Set"},
        {{1307, 45, 0, 1491, 1327}, "Chrysalis Set"},
        {{1421, 1422, 0, 41, 1828}, "Gearhold Set"},
        {{1503, 1504, 0, 1505, 1506}, "Ironclad Set"},
        {{1958, 1959, 0, 1660, 1661}, "Brindlemoor Set"},
        {{1938, 1938, 0, 41, 1964}, "Driftreach Set"},
        {{1369, 1626, 1683, 1749, 1706}, "Seventh Bridge Set"},
        {{1982, 1983, 0, 1984, 1985}, "Skyhallow Set"},
        {{1986, 1987, 0, 1988, 1989}, "Drowned Bell Set"},
    },
};

// A row with a null name marks a place without a pack, and PackAt turns it into nullptr. An empty
// picture string is different: the pack exists but has no image.
const PackKind kPacks[2][kPackSlotsUsed] = {
    {
        {"Pack One", "pack_a.jpg", 1, 0},
        {"Pack Two", "pack_b.jpg", 2, 0},
        {"Pack Three", "pack_c.jpg", 3, 0},
        {"Pack Six", "", 6, 4},
        {"Pack Eleven", "", 11, 5},
    },
    {
        {"Pack Four", "pack_d.jpg", 4, 0},
        {"Pack Five", "pack_e.jpg", 5, 0},
        {"Pack Seven", "pack_f.jpg", 7, 0},
        {"Pack Twelve", "", 12, 4},
        {nullptr, nullptr, 0, 0},
    },
};

}  // namespace

long long RoundHalfEven(double value) {
    // The default rounding mode rounds a half to the even neighbour.
    return std::llrint(value);
}

void AddOwnedCopy(int card) {
    int& copies = game().profile.OwnedCopies[card];
    // At the limit the count stays where it is, so a further copy is absorbed without any sign to
    // the caller.
    copies = std::min(copies + 1, kShopLimit);
}

int SingleCardAt(int shop, int position) {
    if (shop < 1 || shop > 2 || position < 1 || position > 30) return 0;
    return kSingles[shop - 1][position - 1];
}

int OfferedSingles(int wins) {
    // Starts at 3 and grows by one for every ten wins: 5 wins give 3.5, rounded to 4, and 15 wins
    // give 4.5, also 4. From 270 wins on it stays at 30, the length of the table.
    return static_cast<int>(std::min<long long>(RoundHalfEven(wins / 10.0 + 3), 30));
}

int SpecialSetIndex(int wins) {
    // 400 wins give 20, the last set. 420 wins give 21, which wraps to 1 and not to 0, so index 0
    // occurs only at the very start, up to 10 wins.
    long long n = RoundHalfEven(wins / 20.0);
    while (n > 20) n -= 20;
    return static_cast<int>(std::max<long long>(n, 0));
}

const SpecialSet& SpecialSetOf(int shop, int n) {
    // Index 0 is raised to 1, so it shares row 0 with index 1; index 20 reaches row 19, the last.
    const int row = std::clamp(n, 1, 20) - 1;
    return kSpecialSets[std::clamp(shop, 1, 2) - 1][row];
}

int SetPrice(int normalPrice) {
    // A set costs a tenth less than its cards bought singly: 1000 becomes 900.
    return static_cast<int>(RoundHalfEven(normalPrice * 0.9));
}

int SellPrice(int shopPrice) {
    // Selling brings a sixth of the single price: 100 gives 16.67, paid as 17, and 15 gives 2.5,
    // paid as 2 because the half goes to the even side.
    return static_cast<int>(RoundHalfEven(shopPrice / 6.0));
}

const PackKind* PackAt(int shop, int slot) {
    // The tables hold five places per shop, so a sixth place on the counter gets nullptr here and
    // is hidden by LayOut.
    if (shop < 1 || shop > 2 || slot < 1 || slot > kPackSlotsUsed) return nullptr;
    const PackKind& p = kPacks[shop - 1][slot - 1];
    return p.name ? &p : nullptr;
}

}  // namespace vantor
