// The fixed picture names of the characters.
#include "world/character_pictures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "state/game.h"
#include "support/picture_fixture.h"

namespace vantor {
namespace {

using testing::CharacterNamed;

TEST(CharacterPictureNames, SixtyFourFixedNamesAndTwentySevenGaps) {
    Game g;
    SetGame(&g);
    // Seeded before the call, so the last check can tell a slot left alone from one overwritten or
    // cleared.
    g.world.CharacterPictures[20] = "KEEP.JPG";
    SetCharacterPictures();
    int named = 0;
    for (int n = 1; n <= kCharacterCount; ++n) {
        const std::string& name = g.world.CharacterPictures[n];
        if (n == 20) continue;
        // Checks both ways: a missing name and an unexpected one each fail.
        EXPECT_EQ(!name.empty(), CharacterNamed(n)) << n;
        if (name.empty()) continue;
        ++named;
        // Drops the four characters of the extension: "KEEP.JPG" would give "KEEP".
        const std::string base = name.substr(0, name.size() - 4);
        EXPECT_EQ(name.substr(name.size() - 4), ".JPG");
        EXPECT_GE(base.size(), 3u);
        EXPECT_LE(base.size(), 8u);
        for (char ch : base) EXPECT_TRUE(std::isupper(ch) || std::isdigit(ch)) << name;
    }
    // Slot 20 is skipped before the count, so its seeded name is not among the 64.
    EXPECT_EQ(named, 64);
    EXPECT_EQ(g.world.CharacterPictures[20], "KEEP.JPG");  // untouched
    // g is a local, so it is detached before it is destroyed.
    SetGame(nullptr);
}

}  // namespace
}  // namespace vantor
