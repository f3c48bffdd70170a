// The checks a loaded profile passes: unlock flags against their conditions and companion
// words, and the cards a collection may hold.
#include "collection/after_load.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "board/predicates.h"
#include "cards/card_library.h"
#include "support/game_test.h"

namespace vantor {
namespace {

struct FlagCase {
    const char* name;
    std::function<void(PlayerProfile&)> arrange;
    std::map<int, int> flags;    // flag -> value after the checks
    std::map<int, int> markers;  // UnlockMarkers word -> value after the checks
};

TEST(AfterLoad, FlagsAreWithdrawnOrRestoredByTheirConditionsAndCompanionWords) {
    auto wins = [](std::map<int, int> w) {
        return [w](PlayerProfile& p) {
            for (auto [o, n] : w) p.OppWins[o] = n;
        };
    };
    auto flagsAnd = [](std::map<int, int> f, std::function<void(PlayerProfile&)> more) {
        return [f, more](PlayerProfile& p) {
            for (auto [i, v] : f) p.ProgressFlags[i] = v;
            if (more) more(p);
        };
    };
    auto markers = [](std::map<int, int> m) {
        return [m](PlayerProfile& p) {
            for (auto [i, v] : m) p.UnlockMarkers[i] = v;
        };
    };
    const std::map<int, int> allFive = {{15, 20}, {16, 20}, {17, 20}, {18, 20}, {19, 20}};
    const FlagCase cases[] = {
        {"flag 4 with 9 wins over opponent 2", flagsAnd({{4, 1}}, wins({{2, 9}})), {{4, 0}}, {}},
        {"flag 4 with 10 wins over opponent 2", flagsAnd({{4, 1}}, wins({{2, 10}})), {{4, 1}}, {}},
        {"flag 5 without the finished game", flagsAnd({{5, 1}}, nullptr), {{5, 0}}, {}},
        {"flag 5 with the finished game", flagsAnd({{1, 1}, {5, 1}}, nullptr), {{5, 1}}, {}},
        {"flags 6-8 when one of opponents 15-19 has 19 wins",
         flagsAnd(
             {{1, 1}, {6, 1}, {7, 1}, {8, 1}},
             wins({{15, 20}, {16, 20}, {17, 19}, {18, 20}, {19, 20}, {32, 15}, {2, 30}, {33, 30}})),
         {{6, 0}, {7, 0}, {8, 0}},
         {}},
        {"flags 6-8 with all their wins",
         flagsAnd({{1, 1}, {6, 1}, {7, 1}, {8, 1}},
                  [allFive](PlayerProfile& p) {
                      for (auto [o, n] : allFive) p.OppWins[o] = n;
                      p.OppWins[32] = 15;
                      p.OppWins[2] = 30;
                      p.OppWins[33] = 30;
                  }),
         {{6, 1}, {7, 1}, {8, 1}},
         {}},
        {"flag 6 without the finished game", flagsAnd({{6, 1}}, wins(allFive)), {{6, 0}}, {}},
        {"flag 7 earned without flag 6",
         flagsAnd({{1, 1}, {7, 1}}, wins({{32, 20}})),
         {{7, 0}},
         {}},
        {"flag 9 with 99 cards bought by password",
         flagsAnd({{9, 1}},
                  [](PlayerProfile& p) {
                      for (int c = 1; c <= 99; ++c) p.PasswordBuys[c] = 1;
                  }),
         {{9, 0}},
         {}},
        {"flag 9 with 100 cards bought by password",
         flagsAnd({{9, 1}},
                  [](PlayerProfile& p) {
                      for (int c = 1; c <= 100; ++c) p.PasswordBuys[c] = 2;
                  }),
         {{9, 1}},
         {}},
        {"flag 10 with 19 losses",
         flagsAnd({{10, 1}}, [](PlayerProfile& p) { p.LossCount = 19; }),
         {{10, 0}},
         {}},
        {"flag 10 with 20 losses",
         flagsAnd({{10, 1}}, [](PlayerProfile& p) { p.LossCount = 20; }),
         {{10, 1}},
         {}},
        {"flag 11 without its word", flagsAnd({{11, 1}}, markers({{1, 0}})), {{11, 0}}, {{1, 0}}},
        {"flag 11's word without the flag",
         markers({{1, kMarkerWord11}}),
         {{11, 0}},
         {{1, kMarkerWord11}}},
        {"flag 12 with another flag's value",
         flagsAnd({{12, 1}}, markers({{2, kMarkerWord11}})),
         {{12, 0}},
         {{2, 0}}},
        {"flag 13 with its value",
         flagsAnd({{13, 1}}, markers({{3, kMarkerWord13}})),
         {{13, 1}},
         {{3, kMarkerWord13}}},
        {"word 5 at flag 15's value grants 14 and 15",
         markers({{5, kMarkerWord15}}),
         {{14, 1}, {15, 1}},
         {{5, kMarkerWord15}}},
        {"flag 15 at flag 14's value: 15 goes, the word stays",
         flagsAnd({{14, 1}, {15, 1}}, markers({{5, kMarkerWord14}})),
         {{14, 1}, {15, 0}},
         {{5, kMarkerWord14}}},
        {"flag 14 with a foreign word",
         flagsAnd({{14, 1}}, markers({{5, 17}})),
         {{14, 0}},
         {{5, 0}}},
        {"flag 17 at flag 16's value",
         flagsAnd({{17, 1}}, markers({{6, kMarkerWord16}})),
         {{16, 1}, {17, 0}},
         {{6, kMarkerWord16}}},
        {"word 6 at flag 17's value",
         markers({{6, kMarkerWord17}}),
         {{16, 1}, {17, 1}},
         {{6, kMarkerWord17}}},
        {"word 7 at flag 18's value",
         markers({{7, kMarkerWord18}}),
         {{18, 1}},
         {{7, kMarkerWord18}}},
        {"flag 18 without its word", flagsAnd({{18, 1}}, nullptr), {{18, 0}}, {{7, 0}}},
        {"flag 19 at the first stage value",
         flagsAnd({{19, 1}}, markers({{8, kMarkerStage1}})),
         {{19, 1}},
         {{8, kMarkerStage1}}},
        {"flag 19 at the second stage value",
         flagsAnd({{19, 1}}, markers({{8, kMarkerStage2}})),
         {{19, 1}},
         {{8, kMarkerStage2}}},
        {"flag 19 at its own value",
         flagsAnd({{19, 1}}, markers({{8, kMarkerWord19}})),
         {{19, 1}},
         {{8, kMarkerWord19}}},
        {"flag 19 with a foreign word",
         flagsAnd({{19, 1}}, markers({{8, kMarkerWord18}})),
         {{19, 0}},
         {{8, 0}}},
        {"flag 20 without its word", flagsAnd({{20, 1}}, markers({{9, 1}})), {{20, 0}}, {{9, 0}}},
        {"flag 20 with its word",
         flagsAnd({{20, 1}}, markers({{9, kMarkerWord20}})),
         {{20, 1}},
         {{9, kMarkerWord20}}},
        {"flags holding 2 or -1 are never withdrawn",
         flagsAnd({{4, 2}, {5, -1}, {11, 2}, {19, -1}, {20, 2}}, nullptr),
         {{4, 2}, {5, -1}, {11, 2}, {19, -1}, {20, 2}},
         {}},
        {"a flag at 2 is still set to 1 by its word",
         flagsAnd({{14, 2}, {18, -1}}, markers({{5, kMarkerWord14}, {7, kMarkerWord18}})),
         {{14, 1}, {18, 1}},
         {}},
        {"flags 1-3 are never changed",
         flagsAnd({{1, 1}, {2, 1}, {3, 1}}, nullptr),
         {{1, 1}, {2, 1}, {3, 1}},
         {}},
        {"the Memorial word is not examined", markers({{4, 12345}}), {}, {{4, 12345}}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile p;
        c.arrange(p);
        ValidateProgressFlags(p);
        for (auto [flag, value] : c.flags)
            EXPECT_EQ(p.ProgressFlags[flag], value) << "flag " << flag;
        for (auto [word, value] : c.markers)
            EXPECT_EQ(p.UnlockMarkers[word], value) << "word " << word;
    }
}

class CleanCollectionTest : public testing::GameTest {
protected:
    CleanCollectionTest() { LoadCardLibrary(); }
};

struct CollectionCase {
    const char* name;
    std::function<void(PlayerProfile&)> arrange;
    std::map<int, int> copies;  // card -> copies after the check
};

TEST_F(CleanCollectionTest, CardsBeyondTheirLimitsLeaveTheCollection) {
    auto own = [](std::map<int, int> cards, int story1, int line, int step) {
        return [=](PlayerProfile& p) {
            for (auto [card, n] : cards) p.OwnedCopies[card] = n;
            p.StoryMarkers[1] = story1;
            p.Storyline = line;
            p.StoryStep = step;
        };
    };
    const std::map<int, int> storyCards = {{1153, 2}, {1154, 2}, {1155, 2}, {1156, 2},
                                           {1157, 2}, {1158, 2}, {1159, 2}, {1160, 2}};
    const CollectionCase cases[] = {
        {"limited cards",
         own({{254, 3}, {255, 1}, {256, 2}, {903, 5}, {1151, 1}, {1152, 4}}, 0, 0, 0),
         {{254, 1}, {255, 1}, {256, 1}, {903, 1}, {1151, 0}, {1152, 0}}},
        {"negative counts stay",
         own({{254, -3}, {1151, -1}}, kStory1Finished, 0, 0),
         {{254, -3}, {1151, -1}}},
        {"first storyline never finished, not running",
         own(storyCards, 0, 0, 0),
         {{1153, 0}, {1154, 1}, {1155, 1}, {1156, 0}, {1157, 0}, {1158, 0}, {1159, 0}, {1160, 0}}},
        {"first storyline at step 10", own(storyCards, 0, 1, 10), {{1154, 0}, {1155, 0}}},
        {"first storyline at step 20", own(storyCards, 0, 1, 20), {{1154, 1}, {1155, 0}}},
        {"first storyline at step 80", own(storyCards, 0, 1, 80), {{1154, 1}, {1155, 1}}},
        {"the second storyline does not count",
         own(storyCards, 0, 2, 2000),
         {{1154, 1}, {1155, 1}, {1153, 0}}},
        {"first storyline finished",
         own(storyCards, kStory1Finished, 1, 0),
         {{1153, 1}, {1154, 1}, {1155, 1}, {1160, 1}}},
        {"first storyline replayed",
         own(storyCards, kStory1Replay, 1, 0),
         {{1153, 1}, {1154, 1}, {1156, 1}}},
        {"the second storyline's value does not count",
         own(storyCards, kStory2Finished, 0, 0),
         {{1153, 0}}},
    };
    for (const CollectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile p;
        c.arrange(p);
        CleanLoadedCollection(p);
        for (auto [card, n] : c.copies) EXPECT_EQ(p.OwnedCopies[card], n) << "card " << card;
    }
}

TEST_F(CleanCollectionTest, TokenCardsLoadAsNoneAndOtherCardsKeepTheirCopies) {
    PlayerProfile p;
    p.OwnedCopies.Fill(3);
    p.StoryMarkers[1] = kStory1Finished;
    CleanLoadedCollection(p);
    int tokens = 0;
    for (int card = 1; card <= kCardCount; ++card) {
        const bool limited = card == 254 || card == 255 || card == 256 || card == 903 ||
                             (card >= 1151 && card <= 1160);
        if (IsTokenCard(card)) {
            ++tokens;
            EXPECT_EQ(p.OwnedCopies[card], 0) << card;
        } else if (!limited) {
            EXPECT_EQ(p.OwnedCopies[card], 3) << card;
        }
    }
    EXPECT_GE(tokens, 2);  // 1087 and 1088 at least
    EXPECT_EQ(p.OwnedCopies[1087], 0);
}

}  // namespace
}  // namespace vantor
