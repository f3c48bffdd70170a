#pragma once
// World, area and story state shared with the rest of the game.
#include <string>

#include "platform/array1.h"

namespace vantor {

constexpr int kCharacterCount = 91;

// Companion values of the unlock markers: a marker holding its value vouches for the unlock
// word that goes with it. The map, the save loader, the shop and the duel screen share them.
constexpr int kMarkerWord11 = 4711;  // UnlockMarkers(1), with ProgressFlags(11)
constexpr int kMarkerWord13 = 5923;  // UnlockMarkers(3), with ProgressFlags(13)
constexpr int kMarkerStage1 = 3101;  // UnlockMarkers(8), first stage: card 45 bought
constexpr int kMarkerStage2 = 3102;  // UnlockMarkers(8), second stage: card 45 on the field
constexpr int kMarkerWord19 = 3119;  // UnlockMarkers(8), third stage, with ProgressFlags(19)

// The clock unlocks that the end of a won duel earns.
constexpr int kMarkerWord14 = 6214;       // UnlockMarkers(5), with ProgressFlags(14)
constexpr int kMarkerWord14Block = 6215;  // UnlockMarkers(5): ProgressFlags(14) never again
constexpr int kMarkerWord16 = 6216;       // UnlockMarkers(6), with ProgressFlags(16)
constexpr int kMarkerWord18 = 6218;       // UnlockMarkers(7), with ProgressFlags(18)

struct WorldState {
    // The duel in hand and where it leads back to.
    int StoryDuel = 0;          // -1 for a duel started by a story script
    int DuelStake = 0;          // Duel Points of a win in the current area
    int AreaDialogueState = 0;  // the area window's step: 3 after a win, 4 after a loss/draw
    int Storyline = 0;          // 0 none, 1 or 2
    int StoryStep = 0;
    // The player's results against each opponent.
    Array1<int, kCharacterCount> OppWins{};
    Array1<int, kCharacterCount> OppLosses{};
    Array1<int, kCharacterCount> OppDraws{};
    // The current opponent's lines after a player win and after a player loss.
    Array1<std::string, 5> WinLines{};
    Array1<std::string, 5> LoseLines{};
    int TradeGiveCard = 0;

    Array1<std::string, kCharacterCount> CharacterPictures{};
    int CurrentOpponent = 0;
    int CurrentArea = 0;
    std::string GameStartTime;  // time of day the new game began
    Array1<int, 50> UnlockMarkers{};
};

}  // namespace vantor
