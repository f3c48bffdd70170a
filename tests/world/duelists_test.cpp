// The duelist keyword table and the names the windows show.
#include "world/duelists.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "state/save_format.h"

namespace vantor {
namespace {

// Row numbers start at 1, and a row outside the table gives an empty string instead of failing.
// Row 95 already lies outside it.
TEST(DuelistsTest, KeywordsAreDistinctWordsOfThreeToEightCapitalsOneWithADigit) {
    std::set<std::string> seen;
    int withDigit = 0;
    for (int row = 1; row <= kKeywordRows; ++row) {
        const std::string k = KeywordOfRow(row);
        SCOPED_TRACE("row " + std::to_string(row) + " " + k);
        EXPECT_GE(k.size(), 3u);
        EXPECT_LE(k.size(), 8u);
        bool digit = false;
        for (char ch : k) {
            // The cast matters: the character tests are undefined for a negative char.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)) ||
                        std::isdigit(static_cast<unsigned char>(ch)));
            digit = digit || std::isdigit(static_cast<unsigned char>(ch));
        }
        // Only the characters' own rows are counted, since later rows hold keywords that end in 2.
        if (row <= kCharacterCount) withDigit += digit;
        EXPECT_TRUE(seen.insert(k).second) << "twice";
    }
    EXPECT_EQ(withDigit, 1);
    EXPECT_EQ(KeywordOfRow(0), "");
    EXPECT_EQ(KeywordOfRow(95), "");
}

TEST(DuelistsTest, CharacterNumbersFollowTheTable) {
    for (int row = 1; row <= kCharacterCount; ++row) {
        EXPECT_EQ(GetCharacterNumber(KeywordOfRow(row)), row);
        EXPECT_EQ(DuelistKeyword(row), KeywordOfRow(row));
        EXPECT_FALSE(DuelistName(row).empty()) << row;
    }
    struct Case {
        int duelist, second;
    };
    // These duelists have a second keyword, the first plus "2", with its own number. The table has
    // no gap where the numbers do, so number 97 stands in row 97 - 5 = 92.
    for (const Case c : {Case{26, 97}, Case{27, 98}, Case{28, 99}}) {
        const std::string first = DuelistKeyword(c.duelist);
        EXPECT_EQ(GetCharacterNumber(first + "2"), c.second);
        EXPECT_EQ(DuelistKeyword(c.second), first + "2");
        EXPECT_EQ(KeywordOfRow(c.second - 5), first + "2");
    }
    const std::string tamsin = DuelistKeyword(1);
    std::string lower = tamsin;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The lookup wants the whole keyword in capitals; anything else, even one extra blank, gives
    // 0.
    for (const std::string& none :
         {std::string(), lower, " " + tamsin, tamsin + " ", tamsin + ".DIA", std::string("X")})
        EXPECT_EQ(GetCharacterNumber(none), 0) << "'" << none << "'";
    for (int n : {0, 92, 96, 100, -1}) {
        EXPECT_EQ(DuelistKeyword(n), "") << n;
        // Numbers below 1 must have no name. For the others this line accepts either result, and
        // 92 is settled below.
        EXPECT_TRUE(DuelistName(n).empty() || n >= 1) << n;
    }
    EXPECT_TRUE(DuelistName(92).empty());
}

}  // namespace
}  // namespace vantor
