#pragma once
// The save file's fixed numbers: the tag, the table sizes, the layout, and the guard values
// that the profile's companion and story words hold. A saved game depends on every value
// here; changing one breaks the games players have already saved.
#include <cstdint>

#include "state/card_table.h"

namespace vantor {

constexpr int kCharacterCount = 91;  // the computer duelists, numbered 1-91
constexpr int kDeckSlots = 3;
constexpr int kFlagWords = 20;
constexpr int kMarkerWords = 50;
constexpr int kStoryWords = 50;
constexpr int kSaveSlots = 6;

// The file: a tag, six header numbers, then the profile field by field.
constexpr const char* kSaveTag = "20070101";
constexpr int kSaveTextField = 40;    // bytes of a name, padded with spaces
constexpr int kStoredFlagCount = 19;  // selects all twenty flag words
constexpr int kSaveReservedWord = 62;
constexpr int kSaveHeaderSize = 52;
constexpr int kSaveDeckSlotSize = 2 + kSaveTextField + 2 * kDeckSize + 2 * kFusionDeckSize;
constexpr int kSaveStoryBlockSize = 2 * kStoryWords + 2 + 2;
constexpr int kSaveFileSize = 9768;

// Companion values: a word of UnlockMarkers holding its value vouches for the unlock flag of
// ProgressFlags that goes with it. The shop, the duel screen, the end of a duel, the map and
// the loader all test the same values.
constexpr int kMarkerWord11 = 4711;    // UnlockMarkers(1), with ProgressFlags(11)
constexpr int kMarkerWord12 = 4812;    // UnlockMarkers(2), with ProgressFlags(12)
constexpr int kMarkerWord13 = 5923;    // UnlockMarkers(3), with ProgressFlags(13)
constexpr int kMarkerWord14 = 6214;    // UnlockMarkers(5), with ProgressFlags(14)
constexpr int kMarkerWord15 = 6215;    // UnlockMarkers(5), with ProgressFlags(15) (and 14)
constexpr int kMarkerWord16 = 6216;    // UnlockMarkers(6), with ProgressFlags(16)
constexpr int kMarkerWord17 = 6217;    // UnlockMarkers(6), with ProgressFlags(17) (and 16)
constexpr int kMarkerWord18 = 6218;    // UnlockMarkers(7), with ProgressFlags(18)
constexpr int kMarkerStage1 = 3101;    // UnlockMarkers(8), first stage: card 45 bought
constexpr int kMarkerStage2 = 3102;    // UnlockMarkers(8), second stage: card 45 on the field
constexpr int kMarkerWord19 = 3119;    // UnlockMarkers(8), third stage, with ProgressFlags(19)
constexpr int kMarkerWord20 = 4720;    // UnlockMarkers(9), with ProgressFlags(20)
constexpr int kMemorialMarker = 7104;  // UnlockMarkers(4): the Memorial Stage is open

// StoryMarkers(1) and (2): a storyline finished once holds its finished value, one being
// replayed its replay value.
constexpr int kStory1Finished = 8101;
constexpr int kStory1Replay = 8102;
constexpr int kStory2Finished = 8201;
constexpr int kStory2Replay = 8202;

// The storylines' titles, as the status window names them.
inline constexpr const char* kStoryline1Title = "Ember";
inline constexpr const char* kStoryline2Title = "Ombrak";

}  // namespace vantor
