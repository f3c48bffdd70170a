// Checks of cards 1501-2096 beyond their numbers (codes, pictures, titles, name keywords, the
// odd records), and the checks of the whole table once every block holds its data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/predicates.h"
#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor {
namespace {

using namespace card_checks;

// A list of card numbers written as runs.
struct Run {
    // Both ends belong to the run, so a single card is written {n, n}, and a run whose first
    // exceeds its last adds no card.
    int first, last;
};
// Expands the runs into one sorted set: {{1501, 1501}, {1528, 1531}} gives 1501, 1528, 1529, 1530
// and 1531. Runs may stand in any order, and a number listed twice counts once, so an overlap
// between runs goes unnoticed.
std::set<int> Cards(std::initializer_list<Run> runs) {
    std::set<int> s;
    for (const Run& r : runs)
        for (int n = r.first; n <= r.last; ++n) s.insert(n);
    return s;
}

// Collects the cards of first to last, both included, that pass the test. The tests below compare
// the result as a whole set, so a card that passes without being listed fails just as a listed
// card that does not pass. The parameter is a plain function pointer, so a lambda with captures
// cannot be handed in.
std::set<int> Where(int first, int last, bool (*test)(const CardRecord&)) {
    std::set<int> s;
    for (int n = first; n <= last; ++n)
        if (test(Card(n))) s.insert(n);
    return s;
}

// The empty check matters because std::all_of is true for an empty range, which would make a card
// without a code look numeric. The lambda takes unsigned char because std::isdigit is undefined
// for negative char values.
bool Digits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
// Same shape as Digits: an empty string fails, and a digit or an underscore fails as well.
bool Capitals(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c) != 0; });
}
// Leading zeros count towards the eight, since the code is compared as text and not as a number.
bool EightDigitCode(const CardRecord& r) {
    return r.Code.size() == 8 && Digits(r.Code);
}
// Together with EightDigitCode this splits the cards three ways: no code, eight digits, or any
// other text. A seven-digit code would therefore count as custom.
bool CustomCode(const CardRecord& r) {
    return !r.Code.empty() && !EightDigitCode(r);
}
// Looks at the large picture alone. That this also answers for the small one is checked in
// Cards1501To2096PicturesWhereStated, which demands that both are empty or neither is.
bool HasPictures(const CardRecord& r) {
    return !r.Picture.empty();
}
// Drops the last four characters, whatever they are. For an empty Picture size() - 4 wraps round
// to a huge size_t, which substr cuts back to the length of the string, so the stem is empty and
// nothing is thrown. The underscore count of 1901-1950 relies on that.
std::string Stem(const CardRecord& r) {
    return r.Picture.substr(0, r.Picture.size() - 4);
}

// ---------------------------------------------------------------- codes

TEST_F(CardDataTest, Cards1501To2096CarryTheirCodesInTheStatedForms) {
    // A card of the range that stands in neither set must have no code at all, for example 1532 to
    // 1550 in the first row.
    struct Range {
        int first, last;
        std::set<int> eightDigits, custom;
    };
    // The rows join without a gap from 1501 to 2096, so each card of the block is held to one of
    // the three cases. When a card gains or loses a code, its row here has to change with it.
    const Range ranges[] = {
        {1501, 1550, Cards({{1502, 1506}, {1508, 1512}, {1514, 1527}}),
         Cards({{1501, 1501}, {1507, 1507}, {1513, 1513}, {1528, 1531}})},
        {1551, 1600, Cards({{1572, 1572}, {1577, 1581}, {1584, 1591}, {1593, 1596}, {1600, 1600}}),
         Cards({{1575, 1575}})},
        {1601, 1700,
         Cards({{1601, 1606},
                {1609, 1609},
                {1611, 1612},
                {1616, 1619},
                {1622, 1628},
                {1630, 1637},
                {1640, 1641},
                {1643, 1643},
                {1652, 1660},
                {1662, 1664},
                {1677, 1700}}),
         Cards({{1665, 1665}, {1667, 1668}, {1670, 1671}, {1674, 1676}})},
        {1701,
         1800,
         Cards({{1701, 1716},
                {1720, 1720},
                {1722, 1726},
                {1729, 1730},
                {1734, 1735},
                {1737, 1739},
                {1783, 1791},
                {1795, 1795},
                {1800, 1800}}),
         {}},
        // every programmed card but eight, and the one card of code 0
        {1801,
         1900,
         Cards({{1801, 1804}, {1806, 1806}, {1808, 1809}, {1811, 1815}, {1818, 1825}, {1829, 1835},
                {1837, 1837}, {1839, 1839}, {1844, 1844}, {1848, 1850}, {1853, 1853}, {1861, 1862},
                {1864, 1867}, {1869, 1869}, {1873, 1873}, {1875, 1875}, {1877, 1877}, {1881, 1881},
                {1883, 1887}, {1892, 1892}, {1896, 1896}}),
         {}},
        {1901,
         1950,
         Cards(
             {{1905, 1905}, {1918, 1919}, {1933, 1933}, {1935, 1937}, {1939, 1939}, {1950, 1950}}),
         {}},
        {1951,
         2000,
         Cards(
             {{1951, 1955}, {1963, 1963}, {1982, 1983}, {1985, 1985}, {1989, 1989}, {1993, 1993}}),
         {}},
        // the cards of a programmed code, but ten
        {2001, 2096,
         Cards(
             {{2009, 2015}, {2027, 2030}, {2032, 2037}, {2039, 2041}, {2048, 2049}, {2074, 2078}}),
         Cards({{2094, 2096}})},
    };
    for (const Range& range : ranges) {
        // Names the row in the failure message, since both expectations below are shared by all
        // the rows.
        SCOPED_TRACE("cards " + std::to_string(range.first) + "-" + std::to_string(range.last));
        EXPECT_EQ(Where(range.first, range.last, EightDigitCode), range.eightDigits);
        EXPECT_EQ(Where(range.first, range.last, CustomCode), range.custom);
    }
}

// Checks the inner form of the custom codes listed in the test above. Only the shape and the
// sharing of a tag are tested, so the tags themselves are not spelled out here.
TEST_F(CardDataTest, Cards1501To2096CustomCodesFollowTheirPatterns) {
    std::set<std::string> tails;  // the last four of 1501-1531's codes: one tag for all seven
    for (int n : {1501, 1507, 1513, 1528, 1529, 1530, 1531}) {
        const std::string& c = Card(n).Code;
        // Has to be an ASSERT: with a code shorter than four characters, c.begin() + 4 below would
        // run past the end of the string.
        ASSERT_EQ(c.size(), 8u) << n;
        // The first four characters may mix capitals and digits, while the last four must be
        // capitals throughout.
        EXPECT_TRUE(std::all_of(c.begin(), c.begin() + 4, [](unsigned char ch) {
            return std::isupper(ch) || std::isdigit(ch);
        })) << n;
        EXPECT_TRUE(Capitals(c.substr(4))) << n;
        tails.insert(c.substr(4));
    }
    // Seven equal tails collapse into one entry of the set; a single differing tail would make the
    // size 2.
    EXPECT_EQ(tails.size(), 1u);

    const std::string& c1575 = Card(1575).Code;  // four capitals, a digit, three capitals
    ASSERT_EQ(c1575.size(), 8u);
    // Splits the eight characters at index 4: 0 to 3 capitals, 4 the digit, 5 to 7 capitals. The
    // length check above keeps substr(5) from throwing on a short code.
    EXPECT_TRUE(Capitals(c1575.substr(0, 4)) && Digits(c1575.substr(4, 1)) &&
                Capitals(c1575.substr(5)));

    std::set<std::string> heads;  // the comic-based cards: one three-letter tag, four digits
    for (int n : {1665, 1667, 1668, 1670, 1671, 1674, 1675, 1676}) {
        const std::string& c = Card(n).Code;
        // Seven characters here, not eight: three for the tag and four for the digits.
        ASSERT_EQ(c.size(), 7u) << n;
        EXPECT_TRUE(Capitals(c.substr(0, 3)) && Digits(c.substr(3))) << n;
        heads.insert(c.substr(0, 3));
    }
    EXPECT_EQ(heads.size(), 1u);

    for (int n : {2094, 2095, 2096}) {  // three capitals, '_', a capital and three digits
        const std::string& c = Card(n).Code;
        ASSERT_EQ(c.size(), 8u) << n;
        // By index: 0 to 2 capitals, 3 the underscore, 4 one capital, 5 to 7 digits. This adds up
        // to the eight characters asserted above.
        EXPECT_TRUE(Capitals(c.substr(0, 3)) && c[3] == '_' && Capitals(c.substr(4, 1)) &&
                    Digits(c.substr(5)))
            << n;
    }
}

// Codes are text: the stated leading zeros belong to the code.
TEST_F(CardDataTest, Cards1501To2096LeadingZeros) {
    // front() needs a non-empty string. Card 1737 is listed with an eight-digit code in the codes
    // test, so an empty code here would also be a failure there.
    EXPECT_EQ(Card(1737).Code.front(), '0');
    // The empty check comes first because many cards of these two ranges have no code, and front()
    // on an empty string is undefined.
    auto zeroLed = [](int first, int last) {
        std::set<int> s;
        for (int n = first; n <= last; ++n)
            if (!Card(n).Code.empty() && Card(n).Code.front() == '0') s.insert(n);
        return s;
    };
    // Only the number of such cards is fixed for this range; for 1951-2000 the cards themselves
    // are named.
    EXPECT_EQ(zeroLed(1901, 1950).size(), 1u);
    EXPECT_EQ(zeroLed(1951, 2000), (std::set<int>{1983, 1989}));
}

// ---------------------------------------------------------------- pictures

TEST_F(CardDataTest, Cards1501To2096PicturesWhereStated) {
    // The sets list the cards without pictures; every other card of the range must have them.
    struct Range {
        int first, last;
        std::set<int> without;
    };
    // Taken from the data rather than listed, so the last row below tests that two fields agree: a
    // card of 2001-2096 has no picture exactly when its effect code is 9999.
    std::set<int> unprogrammed2001;
    for (int n = 2001; n <= 2096; ++n)
        if (Card(n).EffectCode == 9999_fx) unprogrammed2001.insert(n);
    const Range ranges[] = {
        {1501, 1550, Cards({{1507, 1507}, {1532, 1550}})},
        {1551, 1600, Cards({{1551, 1571}, {1573, 1575}, {1592, 1592}, {1595, 1595}, {1597, 1599}})},
        {1601, 1700,
         Cards({{1607, 1608},
                {1610, 1610},
                {1613, 1615},
                {1620, 1621},
                {1629, 1629},
                {1633, 1633},
                {1638, 1639},
                {1642, 1642},
                {1644, 1651},
                {1654, 1654},
                {1661, 1661},
                {1670, 1670},
                {1674, 1676}})},
        {1701, 1800,
         Cards({{1717, 1719},
                {1721, 1721},
                {1727, 1728},
                {1731, 1733},
                {1735, 1736},
                {1740, 1740},
                {1745, 1745},
                {1750, 1750},
                {1754, 1754},
                {1756, 1756},
                {1759, 1760},
                {1762, 1763},
                {1766, 1770},
                {1772, 1772},
                {1776, 1776},
                {1778, 1782},
                {1792, 1793},
                {1796, 1796}})},
        {1801, 1900,
         Cards({{1805, 1805},
                {1807, 1807},
                {1810, 1810},
                {1816, 1817},
                {1826, 1827},
                {1836, 1836},
                {1840, 1843},
                {1845, 1847},
                {1851, 1852},
                {1854, 1856},
                {1897, 1900}})},
        {1901, 1950,
         Cards(
             {{1901, 1904}, {1906, 1917}, {1920, 1920}, {1922, 1928}, {1938, 1938}, {1940, 1949}})},
        {1951, 2000,
         Cards({{1956, 1962},
                {1964, 1981},
                {1984, 1984},
                {1986, 1988},
                {1990, 1992},
                {1994, 1995},
                {1998, 2000}})},
        {2001, 2096, unprogrammed2001},  // exactly the cards that are not programmed
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE("cards " + std::to_string(range.first) + "-" + std::to_string(range.last));
        std::set<int> without;
        for (int n = range.first; n <= range.last; ++n) {
            // A card with one picture but not the other fails here, which is what lets HasPictures
            // test a single field.
            EXPECT_EQ(Card(n).Picture.empty(), Card(n).SmallPicture.empty()) << n;
            if (!HasPictures(Card(n))) without.insert(n);
        }
        EXPECT_EQ(without, range.without);
    }
    // Fixes the size of the derived set. Without it, a card that changed both its effect code and
    // its pictures would still satisfy the comparison above. With 96 cards in the range, 56 leaves
    // 40 programmed ones.
    EXPECT_EQ(unprogrammed2001.size(), 56u);
}

TEST_F(CardDataTest, Cards1501To2096PictureStems) {
    // The bounds are lengths of the stem without the last four characters of the file name, and
    // both are allowed values.
    struct Form {
        int first, last;
        size_t shortest, longest;
    };
    // The ranges with a length check are these four; stems of the other cards of 1501-2096 are not
    // measured. Equal bounds, as in 6 and 6, demand one exact length.
    for (const Form& f : {Form{1551, 1600, 5, 6}, Form{1701, 1800, 4, 6}, Form{1901, 1950, 6, 6},
                          Form{1951, 2000, 6, 6}}) {
        for (int n = f.first; n <= f.last; ++n) {
            // Cards without a picture have an empty stem, whose length 0 would fall below every
            // lower bound.
            if (!HasPictures(Card(n))) continue;
            const size_t size = Stem(Card(n)).size();
            EXPECT_TRUE(size >= f.shortest && size <= f.longest) << n;
        }
    }
    // One card keeps its large picture as its small one.
    EXPECT_EQ(Card(1716).SmallPicture, Card(1716).Picture);
    // Of the fifteen stems of 1901-1950, one holds an underscore.
    int underscored = 0;
    // Runs over all fifty cards without asking for a picture: the 35 without one give an empty
    // stem, find returns npos, and the comparison adds 0. Each stem with an underscore adds 1,
    // however many it holds.
    for (int n = 1901; n <= 1950; ++n) underscored += Stem(Card(n)).find('_') != std::string::npos;
    EXPECT_EQ(underscored, 1);
}

// ---------------------------------------------------------------- titles and texts

TEST_F(CardDataTest, Cards1501To2096TitlesAndTextParams) {
    // Takes a pointer to a string member, so one loop serves four fields. It returns the cards of
    // 1501-2096 where that field is not empty.
    auto carriers = [](std::string CardRecord::*field) {
        std::set<int> s;
        for (int n = 1501; n <= 2096; ++n)
            if (!(Card(n).*field).empty()) s.insert(n);
        return s;
    };
    EXPECT_EQ(carriers(&CardRecord::AttackName),
              (std::set<int>{1506, 1576, 1578, 1584, 1586, 1662, 1663, 1668, 1669}));
    // No card of the block has an AbilityName, so the first one to get it must be entered here.
    EXPECT_EQ(carriers(&CardRecord::AbilityName), std::set<int>{});
    EXPECT_EQ(carriers(&CardRecord::TextParam2), std::set<int>{2087});
    EXPECT_EQ(
        carriers(&CardRecord::TextParam1),
        Cards({{1517, 1517}, {1586, 1586}, {1609, 1609}, {1638, 1638}, {1642, 1642}, {1671, 1671},
               {1682, 1682}, {1701, 1701}, {1734, 1734}, {1775, 1775}, {1786, 1787}, {1789, 1789},
               {1795, 1795}, {1801, 1801}, {1803, 1803}, {1811, 1811}, {1829, 1829}, {1835, 1835},
               {1837, 1838}, {1848, 1850}, {1865, 1866}, {1877, 1877}, {1958, 1958}, {1971, 1971},
               {1982, 1982}, {1984, 1985}, {1990, 1991}, {2075, 2077}, {2080, 2080}, {2082, 2084},
               {2087, 2087}}));
}

// Every card of 1501-2096 is named and differs from the reset record in 4 to 20 fields.
TEST_F(CardDataTest, Cards1501To2096DifferFromTheResetInFourToTwentyFields) {
    // The yardstick for all the comparisons below: a field counts when its value is not that of
    // the reset record, whether or not a row sets it.
    const CardRecord d = DefaultCardRecord();
    for (int n = 1501; n <= 2096; ++n) {
        const CardRecord& r = Card(n);
        EXPECT_FALSE(r.Name.empty()) << n;
        int differ = 0;
        // Eight text fields, seventeen numbers and five material slots make 30 possible
        // differences. A placeholder record of 1701-1800 sits on the lower bound with its name,
        // Class, effect code and Rarity. A new field of CardRecord is not counted until it is
        // added to one of these lists.
        for (auto f : {&CardRecord::Name, &CardRecord::Code, &CardRecord::TextParam1,
                       &CardRecord::TextParam2, &CardRecord::AttackName, &CardRecord::AbilityName,
                       &CardRecord::Picture, &CardRecord::SmallPicture})
            differ += r.*f != d.*f;
        for (auto f :
             {&CardRecord::Class, &CardRecord::SubKind, &CardRecord::MainType, &CardRecord::SubType,
              &CardRecord::Level, &CardRecord::Attack, &CardRecord::Defense,
              &CardRecord::EffectCode, &CardRecord::Param1, &CardRecord::Param2,
              &CardRecord::Param3, &CardRecord::Param4, &CardRecord::CardSet, &CardRecord::Rarity,
              &CardRecord::RulesName, &CardRecord::Origin, &CardRecord::MaterialCount})
            differ += r.*f != d.*f;
        // Material slots are numbered from 1, so index 0 is left out. A slot counts as soon as it
        // is not 0.
        for (int i = 1; i <= 5; ++i) differ += r.Material[i] != 0;
        EXPECT_TRUE(differ >= 4 && differ <= 20) << n << ": " << differ;
    }
}

// ---------------------------------------------------------------- name keywords

// Each keyword of 1501-2096 and the names that hold it, over every defined name of the
// table. Where the rules name the members, these are they; elsewhere they are the family
// this game gives the keyword.
TEST_F(CardDataTest, NameKeywordsOf1501To2096StandInExactlyTheirNames) {
    // The two lists are independent: a card can look for a keyword that its own name does not
    // hold. The keyword of 1734 stands in the names of 1721 and 1722 but not in its own.
    struct Family {
        std::vector<int> carriers;  // cards whose TextParam1 is the keyword
        std::set<int> members;      // cards whose name holds it
    };
    // A new card whose name happens to hold one of these keywords changes that family, even if it
    // belongs to another block, and must then be added to its members.
    const Family families[] = {
        {{1517}, {1515, 1517, 1518}},
        {{1586}, {1584, 1586, 1588, 1593}},
        {{1609}, {1605, 1606, 1609}},
        {{1638}, {1636, 1637, 1638}},
        {{1642}, {1508, 1642}},
        {{1671}, {1665, 1666, 1667, 1668, 1671}},
        {{1682}, {1680, 1681, 1682}},
        {{1701}, {1701, 1747, 1748}},
        {{1734}, {1721, 1722}},
        {{1775}, {1744, 1745, 1768, 1769, 1775}},
        {{1786, 1787}, {1786, 1787, 1788, 1789}},
        {{1789}, {1785}},
        {{1795}, {1724, 1726, 1740, 1783, 1795}},
        {{1801, 1803, 1848, 1849, 1850, 1865, 1866, 1877},
         {1801, 1802, 1803, 1862, 1864, 1865, 1877, 1878, 1879}},
        {{1829, 1835, 1837, 1838}, {1828, 1829, 1830, 1831, 1832, 1891, 1892, 1893}},
        {{1811}, {1811}},
        {{1958}, {1958}},
        {{1971}, {1957, 1971}},
        {{1982, 1984, 1985}, {1982, 1983, 1984, 1985}},
        {{1990}, {1990}},
        {{1991}, {1991}},
        {{2075}, {2065, 2070, 2075}},
        {{2076}, {2001, 2006, 2076}},
        {{2077}, {2074, 2077}},
        {{2080}, {2081, 2086}},
        {{2082}, {2082, 2085}},
        {{2083}, {2083, 2085}},
        {{2084}, {2084}},
        {{2087}, {2087}},
    };
    for (const Family& f : families) {
        // The keyword text is read from the first carrier, so the table above needs only card
        // numbers. The loop over the carriers then holds the others to the same text.
        const std::string keyword = Card(f.carriers.front()).TextParam1;
        SCOPED_TRACE("keyword \"" + keyword + "\" of card " + std::to_string(f.carriers.front()));
        // Ends the whole test, so after an empty keyword the later families and the check of card
        // 2087 are not reached.
        ASSERT_FALSE(keyword.empty());
        for (int c : f.carriers) EXPECT_EQ(Card(c).TextParam1, keyword) << c;
        std::set<int> holders;
        // Searches the whole table, not just 1501-2096. Cards whose row is not defined yet are
        // passed over, so the test can run while other blocks are still empty.
        for (int n = 1; n <= kCardCount; ++n) {
            if (Defined(n) && NameContains(Card(n), keyword)) holders.insert(n);
        }
        EXPECT_EQ(holders, f.members);
    }
    // The second keyword of card 2087 stands in its own name only.
    std::set<int> holders;
    // The same search for TextParam2, which the families above do not cover.
    for (int n = 1; n <= kCardCount; ++n) {
        if (Defined(n) && NameContains(Card(n), Card(2087).TextParam2)) holders.insert(n);
    }
    EXPECT_EQ(holders, std::set<int>{2087});
}

TEST_F(CardDataTest, NameKeywordsOf1501To2096StatedRelations) {
    // The keyword is the full name of card 1744, and that name is also part of the names of 1745,
    // 1768, 1769 and 1775, as the family above lists.
    EXPECT_EQ(Card(1775).TextParam1, Card(1744).Name);
    // Here the keyword is again a full name, but 1785 is its one holder, so it singles out one
    // card.
    EXPECT_EQ(Card(1789).TextParam1, Card(1785).Name);
    // Pins the exact length, so that a lost or added character, a blank included, shows up.
    EXPECT_EQ(Card(2082).TextParam1.size(), 14u);
    // The keyword that the Set effect-1327 Traps look for is that of the card carrying 1327.
    EXPECT_EQ(Card(1849).EffectCode, 1327_fx);
    // The text exists twice, in the constant and in the card's row, and this ties the two
    // together. The family test holds 1801, 1803, 1848, 1850, 1865, 1866 and 1877 to the same
    // keyword, so a change has to reach all of them.
    EXPECT_EQ(Card(1849).TextParam1, kNameKeyword1327);
    // A code-1289 monster counts itself: its name holds its keyword.
    EXPECT_TRUE(NameContains(Card(1811), Card(1811).TextParam1));
}

// ---------------------------------------------------------------- odd records and mirrors

// The placeholder records of 1701-1800 store a name, a Class and 9999 and nothing else but
// Rarity 0.
TEST_F(CardDataTest, PlaceholderRecordsOf1701To1800) {
    // The two groups are kept apart because the expected Class depends on the group.
    const std::set<int> magic =
        Cards({{1727, 1728}, {1731, 1732}, {1736, 1736}, {1766, 1770}, {1772, 1772}, {1792, 1792}});
    const std::set<int> traps =
        Cards({{1733, 1733}, {1776, 1776}, {1778, 1782}, {1793, 1793}, {1796, 1796}});
    for (const std::set<int>* group : {&magic, &traps}) {
        for (int n : *group) {
            // Starts from the reset record and sets just the four stated fields, so the comparison
            // covers the untouched fields too. The name is copied from the card under test and so
            // is not checked here.
            CardRecord expected = DefaultCardRecord();
            expected.Name = Card(n).Name;
            // Compares addresses, not contents: group points at one of the two sets, and that
            // decides the Class.
            expected.Class = group == &magic ? kClassMagic : kClassTrap;
            expected.EffectCode = 9999_fx;
            expected.Rarity = 0;
            EXPECT_EQ(Card(n), expected) << n;
        }
    }
    // Twelve Magic and nine Trap records; this catches a slip in the runs above.
    EXPECT_EQ(magic.size() + traps.size(), 21u);
}

// The Token 1576 counts as card 45 and carries its monster values.
TEST_F(CardDataTest, Token1576MirrorsCard45) {
    // The values are compared with the live record of card 45, not with numbers written here.
    // Whoever changes the type, Level, Attack or Defense of 45 must change the Token as well.
    const CardRecord& token = Card(1576);
    const CardRecord& original = Card(45);
    EXPECT_EQ(token.RulesName, 45);
    EXPECT_EQ(token.MainType, original.MainType);
    EXPECT_EQ(token.SubType, original.SubType);
    EXPECT_EQ(token.Level, original.Level);
    EXPECT_EQ(token.Attack, original.Attack);
    EXPECT_EQ(token.Defense, original.Defense);
}

// Cards whose code reads a Main-Type in Param1 carry their own Main-Type there.
TEST_F(CardDataTest, OwnMainTypeInParam1) {
    // The Main-Type is stored twice in these nine records, so a correction of MainType has to be
    // repeated in Param1.
    for (int n : {1822, 1823, 1824, 1825, 1951, 1952, 1953, 1954, 1955}) {
        EXPECT_EQ(Card(n).Param1, Card(n).MainType) << n;
    }
}

// ---------------------------------------------------------------- the whole table

// The checks of the whole table wait until every block holds its rows.
class WholeTableTest : public CardDataTest {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so an incomplete table
    // reports these tests as skipped, with the open ranges in the message, and not as failed.
    void SetUp() override {
        const std::string missing = UndefinedRanges();
        if (!missing.empty()) GTEST_SKIP() << "waits for the card data of cards " << missing;
    }

    // Lists the cards without data as runs: if 5, 6, 7 and 10 were undefined, the result would be
    // "5-7, 10-10". An empty string means that the table is complete.
    static std::string UndefinedRanges() {
        std::string missing;
        for (int n = 1; n <= kCardCount; ++n) {
            if (Defined(n)) continue;
            int last = n;
            while (last < kCardCount && !Defined(last + 1)) ++last;
            missing +=
                (missing.empty() ? "" : ", ") + std::to_string(n) + "-" + std::to_string(last);
            // Jumps to the end of the run just written; the loop then goes on with the card after
            // it, so no card is reported twice.
            n = last;
        }
        return missing;
    }
};

// Counts the table by one field at a time and compares whole maps, so an unexpected value fails as
// an extra key even if the listed counts are right. Each full map adds up to 2096 cards; moving a
// card from one value to another therefore changes two entries.
TEST_F(WholeTableTest, Composition) {
    std::map<int, int> classes, ec, rarity, set, origin;
    // Keyed by Class and SubKind together, because the same SubKind occurs under different
    // Classes: 5 and 8 stand under both 2 and 3.
    std::map<std::pair<int, int>, int> subKinds;
    std::set<int> codes;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        ++classes[r.Class];
        ++subKinds[{r.Class, r.SubKind}];
        // Three groups: 0, 9999, and 1 for every other code, so a card with effect code 1327 is
        // counted under 1.
        ++ec[r.EffectCode == 0 ? 0 : r.EffectCode == 9999_fx ? 9999 : 1];
        // Gathers the distinct codes of 1 to 1568, which leaves out 0 and the 9999 of unprogrammed
        // cards.
        if (r.EffectCode >= 1 && r.EffectCode <= 1568) codes.insert(r.EffectCode);
        ++rarity[r.Rarity];
        ++set[r.CardSet];
        ++origin[r.Origin];
    }
    EXPECT_EQ(classes, (std::map<int, int>{{0, 1}, {1, 1352}, {2, 508}, {3, 235}}));
    EXPECT_EQ(subKinds, (std::map<std::pair<int, int>, int>{{{0, 0}, 1},
                                                            {{1, 0}, 405},
                                                            {{1, 1}, 847},
                                                            {{1, 2}, 23},
                                                            {{1, 3}, 13},
                                                            {{1, 10}, 10},
                                                            {{1, 12}, 54},
                                                            {{2, 0}, 289},
                                                            {{2, 4}, 32},
                                                            {{2, 5}, 85},
                                                            {{2, 6}, 43},
                                                            {{2, 7}, 27},
                                                            {{2, 8}, 6},
                                                            {{2, 11}, 26},
                                                            {{3, 0}, 163},
                                                            {{3, 5}, 11},
                                                            {{3, 8}, 41},
                                                            {{3, 9}, 1},
                                                            {{3, 13}, 19}}));
    EXPECT_EQ(ec[0], 382);
    EXPECT_EQ(ec[9999], 349);
    // Distinct codes, not cards: 2096 less 382 and 349 leaves 1365 cards with another code, so
    // some codes are shared.
    EXPECT_EQ(codes.size(), 1138u);
    EXPECT_EQ(rarity, (std::map<int, int>{{0, 68}, {1, 1153}, {2, 866}, {3, 8}, {8, 1}}));
    EXPECT_EQ(set, (std::map<int, int>{{0, 82},
                                       {1, 369},
                                       {2, 117},
                                       {3, 92},
                                       {4, 89},
                                       {5, 90},
                                       {6, 109},
                                       {7, 113},
                                       {8, 144},
                                       {9, 178},
                                       {10, 301},
                                       {11, 118},
                                       {12, 135},
                                       {13, 104},
                                       {14, 55}}));
    EXPECT_EQ(origin, (std::map<int, int>{{0, 1839}, {1, 31}, {2, 216}, {3, 8}, {4, 2}}));
}

TEST_F(WholeTableTest, SingledOutCards) {
    std::set<int> rarity0, rarity3, rarity8, origin4, classZero, rulesNamed;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (r.Rarity == 0) {
            rarity0.insert(n);
            // The reverse does not hold: Composition counts 82 cards of CardSet 0 but 68 of Rarity
            // 0, so fourteen cards outside the sets have another Rarity.
            EXPECT_EQ(r.CardSet, 0) << n;
        }
        if (r.Rarity == 3) rarity3.insert(n);
        if (r.Rarity == 8) rarity8.insert(n);
        if (r.Origin == 4) origin4.insert(n);
        if (r.Class == 0) classZero.insert(n);
        // 0 stands for no other card; a different value is the number of the card that this one
        // counts as.
        if (r.RulesName != 0) rulesNamed.insert(n);
    }
    EXPECT_EQ(rarity0.size(), 68u);
    EXPECT_EQ(rarity3, (std::set<int>{253, 254, 255, 256, 903, 1573, 1574, 1861}));
    EXPECT_EQ(rarity8, std::set<int>{1664});
    EXPECT_EQ(origin4, (std::set<int>{284, 285}));
    EXPECT_EQ(classZero, std::set<int>{1969});
    EXPECT_EQ(Card(1969).EffectCode, 9999_fx);
    EXPECT_EQ(rulesNamed, (std::set<int>{660, 883, 1361, 1362, 1576, 1746}));
    // The type written on the first pair fixes the element type of the list, and the other braces
    // convert to it. Three cards share the target 17.
    for (auto [n, named] :
         {std::pair{660, 17}, {1361, 17}, {1362, 17}, {883, 420}, {1576, 45}, {1746, 1519}}) {
        EXPECT_EQ(Card(n).RulesName, named) << n;
    }
}

TEST_F(WholeTableTest, TokensAreTheTwentyNineListed) {
    // Compared as a whole set below, so a new Token must be entered here and a card that stops
    // being one must be taken out.
    const std::set<int> listed = {322,  330,  444,  910,  982,  1087, 1088, 1098, 1100, 1102,
                                  1109, 1120, 1127, 1128, 1174, 1181, 1420, 1495, 1496, 1576,
                                  1582, 1583, 1666, 1673, 1797, 1798, 1860, 1863, 1934};
    std::set<int> tokens;
    for (int n = 1; n <= kCardCount; ++n) {
        if (!IsTokenCard(n)) continue;
        tokens.insert(n);
        // CardSet 0 is not among the sets of ShopSetsByRarity, so the Tokens stay out of those
        // counts.
        EXPECT_EQ(Card(n).CardSet, 0) << n;
    }
    EXPECT_EQ(tokens, listed);
}

TEST_F(WholeTableTest, CodesPicturesAndNames) {
    int withCode = 0, eightDigits = 0, withPictures = 0, withoutPictures = 0;
    std::map<std::string, std::vector<int>> names;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        withCode += !r.Code.empty();
        eightDigits += EightDigitCode(r);
        // A card with just one of its pictures would raise neither this count nor the next. The
        // expected 1569 and 527 add up to all 2096 cards, so no such card may exist.
        withPictures += !r.Picture.empty() && !r.SmallPicture.empty();
        withoutPictures += r.Picture.empty() && r.SmallPicture.empty();
        names[r.Name].push_back(n);
    }
    EXPECT_EQ(withCode, 1678);
    EXPECT_EQ(eightDigits, 1485);
    EXPECT_EQ(withPictures, 1569);
    EXPECT_EQ(withoutPictures, 527);
    // One name fewer than cards means that exactly one name is used twice; the next check says by
    // which cards. The numbers in each list ascend because the loop does.
    EXPECT_EQ(names.size(), static_cast<size_t>(kCardCount - 1));
    EXPECT_EQ(names[Card(797).Name], (std::vector<int>{797, 1335}));
}

TEST_F(WholeTableTest, Materials) {
    std::map<int, int> counts;
    std::set<int> fusionsWithout;
    int fusionsWith = 0, named = 0, subTypes = 0, anyMonster = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (IsRitualMonster(r)) {
            EXPECT_EQ(r.MaterialCount, 0) << n;
        }
        // Must come before the skip below, which leaves out every card without materials.
        if (IsFusion(r) && r.MaterialCount == 0) fusionsWithout.insert(n);
        if (r.MaterialCount == 0) continue;
        ++counts[r.MaterialCount];
        if (IsFusion(r)) {
            ++fusionsWith;
        } else {
            // Card 2084 is the one card with materials that is not a Fusion. It explains why the
            // counts below add up to 73 while fusionsWith is 72.
            EXPECT_EQ(n, 2084);
        }
        for (int i = 1; i <= r.MaterialCount; ++i) {
            // A positive entry is a card number, -1 to -20 a Sub-Type, and -9999 any monster.
            const int m = r.Material[i];
            named += m > 0;
            subTypes += m <= -1 && m >= -20;
            anyMonster += m == -9999;
        }
    }
    // These counts mean 59*2 + 11*3 + 1*4 + 2*5 = 165 used slots, which is also 159 + 5 + 1 from
    // the three kinds of entry. A used slot holding 0 or some other value would leave that sum
    // short.
    EXPECT_EQ(counts, (std::map<int, int>{{2, 59}, {3, 11}, {4, 1}, {5, 2}}));
    EXPECT_EQ(fusionsWith, 72);
    EXPECT_EQ(fusionsWithout, (std::set<int>{1893, 1894, 1895, 2042, 2043}));
    // 156 named entries would leave three slots of cards 1-199 that no card could meet; those
    // three name cards too.
    EXPECT_EQ(named, 159);
    EXPECT_EQ(subTypes, 5);
    EXPECT_EQ(anyMonster, 1);
}

// The shop packs draw their rare card from Rarity 2 and the others from Rarity 1.
TEST_F(WholeTableTest, ShopSetsByRarity) {
    std::map<int, std::pair<int, int>> got;  // set -> rare, normal
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        // Cards of any other Rarity are left out of both numbers. In set 2 the pair 31 and 85
        // makes 116, while Composition counts 117 cards there, so one card of that set is neither
        // rare nor normal.
        if (r.Rarity == 2) ++got[r.CardSet].first;
        if (r.Rarity == 1) ++got[r.CardSet].second;
    }
    // Sets 8, 9, 10, 13 and 14 are not listed, so their split into rare and normal is not checked
    // here.
    const std::pair<int, std::pair<int, int>> expected[] = {
        {1, {57, 312}}, {2, {31, 85}}, {3, {27, 65}},  {4, {35, 54}},  {5, {43, 47}},
        {6, {37, 72}},  {7, {46, 67}}, {11, {54, 64}}, {12, {62, 73}},
    };
    for (const auto& [set, counts] : expected) {
        // For a set without cards, got[set] creates the pair 0 and 0, so the comparison fails in
        // the ordinary way.
        EXPECT_EQ(got[set], counts) << "set " << set;
    }
}

}  // namespace
}  // namespace vantor
