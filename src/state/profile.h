#pragma once
// The player's profile: everything a save file holds. A load fills a fresh profile and puts
// it in place whole, so a refused file leaves the running game as it was.
#include <cstdint>
#include <string>

#include "platform/array1.h"
#include "state/card_table.h"
#include "state/save_format.h"

namespace vantor {

// Duel Points after a gain or a cost, kept within the 32 bits the save file holds: a profile
// edited near the limit must not wrap.
inline int32_t PointsPlus(int32_t points, long long amount) {
    const long long sum = static_cast<long long>(points) + amount;
    return static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
}

struct PlayerProfile {
    std::string PlayerName;
    int DuelistLevel = 0;
    int32_t DuelPoints = 0;
    int32_t TotalDuelPoints = 0;  // all points ever won; drives the level
    // The player's results over all area duels; each equals the sum of its array below.
    int WinCount = 0;
    int LossCount = 0;
    int DrawCount = 0;
    // Copies bought through the password shop, per card: each makes the next one dearer.
    Array1<int, kCardCount> PasswordBuys{};
    Array1<int, kCardCount> OwnedCopies{};
    // The three saved decks: 40 main-deck and 20 Fusion Deck card numbers each.
    Array1<int, kDeckSlots> DeckSlotUsed{};  // 1 when that saved deck exists
    Array1<std::string, kDeckSlots> DeckNames{};
    Array2<int, kDeckSlots, kDeckSize> SavedDecks{};
    Array2<int, kDeckSlots, kFusionDeckSize> SavedFusionDecks{};
    // The player's results against each opponent.
    Array1<int, kCharacterCount> OppWins{};
    Array1<int, kCharacterCount> OppLosses{};
    Array1<int, kCharacterCount> OppDraws{};
    Array1<int, kFlagWords> ProgressFlags{};    // (1) the game is finished; (2)-(20) unlocks
    Array1<int, kMarkerWords> UnlockMarkers{};  // companion words of the unlocks
    Array1<int, kStoryWords> StoryMarkers{};    // (1), (2): the storylines' guard values
    int Storyline = 0;                          // 0 none, 1 or 2
    int StoryStep = 0;

    bool operator==(const PlayerProfile&) const = default;
};

// A storyline played to its end at least once: its word holds the finished or the replay value.
inline bool StorylineFinished(const PlayerProfile& p, int storyline) {
    const int word = p.StoryMarkers[storyline];
    return storyline == 1 ? word == kStory1Finished || word == kStory1Replay
                          : word == kStory2Finished || word == kStory2Replay;
}

}  // namespace vantor
