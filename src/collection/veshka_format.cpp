#include "collection/veshka_format.h"

#include <algorithm>
#include <string>

#include "board/screen/announce.h"
#include "collection/restricted_list.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

namespace {

// Only the built-in entries count here; the format was set when the list had exactly these.
constexpr size_t kVeshkaListedEntries = 100;
constexpr int kMostListedCards = 3;

bool IsNormalMonster(int card) {
    return Card(card).Class == kClassMonster && Card(card).SubKind == 0;
}

void Refuse(const std::string& why) {
    Announce(0, "This deck is not Veshka Format Legal.  " + why, "Can't", platform::vbCritical);
}

}  // namespace

bool IsVeshkaExempt(int card) {
    return (card >= 7 && card <= 11) || card == 38 || card == 789;
}

bool CheckVeshkaFormat() {
    bool legal = true;
    const auto list = ReadRestrictedList();
    const auto& deck = game().profile.SavedDecks[1];

    int cards = 0;
    for (int a = 1; a <= kDeckSize; ++a) cards += deck[a] > 0;
    if (cards < kDeckSize) {
        legal = false;
        Refuse("It has less than " + std::to_string(kDeckSize) + " cards.");
    }

    // A run of neighbouring copies counts once; copies split by other cards count per run.
    bool seen = false, broken = false;
    int previous = 0;
    for (int a = 1; a <= kDeckSize; ++a) {
        const int c = deck[a];
        int count = 1;
        if (c != previous) {
            for (int b = a + 1; b <= kDeckSize; ++b) count += deck[b] == c;
        }
        // Empty positions of a short deck are no repeated card; the size rule speaks for them.
        if (count > 1 && c > 0 && c <= kCardCount) {
            if (!IsNormalMonster(c) || seen) broken = true;
            seen = true;
        }
        previous = c;
    }
    if (broken) {
        legal = false;
        Refuse("You have exceeded the limit on multiple cards.");
    }

    const size_t entries = std::min(list.size(), kVeshkaListedEntries);
    int listed = 0;
    for (int a = 1; a <= kDeckSize; ++a) {
        const int c = deck[a];
        if (c < 1 || IsVeshkaExempt(c)) continue;
        for (size_t e = 0; e < entries; ++e) listed += list[e].CardNumber == c;
    }
    if (listed > kMostListedCards) {
        legal = false;
        Refuse("You have too many restricted cards in the deck.");
    }
    return legal;
}

}  // namespace vantor
