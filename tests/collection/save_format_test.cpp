// The guard values are part of every saved game: a changed value makes old saves lose their
// unlocks and storylines, so each is pinned here with the rules the values must keep.
#include "state/save_format.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vantor {
namespace {

// Each row sets the constant beside the literal number that old saves carry. The test fails on
// purpose when only one of them is edited, and the saves already on players' disks still hold the
// old number.
TEST(SaveFormat, GuardValuesArePinned) {
    const struct {
        const char* name;
        int value, pinned;
    } values[] = {
        {"flag 11", kMarkerWord11, 4711},        {"flag 12", kMarkerWord12, 4812},
        {"flag 13", kMarkerWord13, 5923},        {"flag 14", kMarkerWord14, 6214},
        {"flag 15", kMarkerWord15, 6215},        {"flag 16", kMarkerWord16, 6216},
        {"flag 17", kMarkerWord17, 6217},        {"flag 18", kMarkerWord18, 6218},
        {"stage 1", kMarkerStage1, 3101},        {"stage 2", kMarkerStage2, 3102},
        {"flag 19", kMarkerWord19, 3119},        {"flag 20", kMarkerWord20, 4720},
        {"Memorial", kMemorialMarker, 7104},     {"story 1 finished", kStory1Finished, 8101},
        {"story 1 replay", kStory1Replay, 8102}, {"story 2 finished", kStory2Finished, 8201},
        {"story 2 replay", kStory2Replay, 8202},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.value, v.pinned);
        EXPECT_NE(v.value, 0);
        // Marker words take two bytes in the file, so a value outside the signed 16-bit range
        // would not come back as itself.
        EXPECT_GE(v.value, -32768);
        EXPECT_LE(v.value, 32767);
    }
}

TEST(SaveFormat, ValuesSharingAWordDiffer) {
    // Each inner list holds the values that can stand in one word. The set drops duplicates, so
    // two equal values leave it smaller than the list: 6214 and 6215 give 2 of 2, while 6214 twice
    // would give 1 of 2.
    const std::vector<std::vector<int>> words = {
        {kMarkerWord14, kMarkerWord15},                 // UnlockMarkers(5)
        {kMarkerWord16, kMarkerWord17},                 // UnlockMarkers(6)
        {kMarkerStage1, kMarkerStage2, kMarkerWord19},  // UnlockMarkers(8)
        {kStory1Finished, kStory1Replay, kStory2Finished, kStory2Replay},
    };
    for (const auto& values : words) {
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size());
    }
}

TEST(SaveFormat, TheLayoutAddsUpToTheFileSize) {
    // A factor of 2 is the width of a stored word, so 3 * 2 * kCharacterCount is three words for
    // each character. A field added to the file needs its own term here.
    const int size = kSaveHeaderSize + kSaveTextField + 2 + 4 + 4 + 3 * 2 + 2 * 2 * kCardCount +
                     kDeckSlots * kSaveDeckSlotSize + 3 * 2 * kCharacterCount + 2 * kFlagWords +
                     2 * kMarkerWords + kSaveStoryBlockSize;
    EXPECT_EQ(size, kSaveFileSize);
    EXPECT_EQ(kSaveDeckSlotSize, 162);
}

}  // namespace
}  // namespace vantor
