/*
 * Checks a loaded PlayerProfile in place, in two passes that share no data. ValidateProgressFlags
 * clears unlock flags whose win counts, purchases or companion words don't support them, then sets
 * again the flags that a companion word grants by itself. CleanLoadedCollection trims OwnedCopies,
 * first by rules for every profile and then by rules that end once storyline 1 is finished. Both
 * change the profile directly and report nothing to the caller.
 */
#include "collection/after_load.h"

#include <span>

#include "board/predicates.h"

namespace vantor {

namespace {

bool HoldsAny(int word, std::span<const int> values) {
    for (int v : values) {
        if (word == v) return true;
    }
    return false;
}

constexpr int kOnly11[] = {kMarkerWord11};
constexpr int kOnly12[] = {kMarkerWord12};
constexpr int kOnly13[] = {kMarkerWord13};
constexpr int kWord5[] = {kMarkerWord14, kMarkerWord15};
constexpr int kOnly15[] = {kMarkerWord15};
constexpr int kWord6[] = {kMarkerWord16, kMarkerWord17};
constexpr int kOnly17[] = {kMarkerWord17};
constexpr int kOnly18[] = {kMarkerWord18};
constexpr int kStages19[] = {kMarkerStage1, kMarkerStage2, kMarkerWord19};
constexpr int kOnly20[] = {kMarkerWord20};

// An unlock flag 11-20 counts only while its companion word holds one of its values.
struct Companion {
    int flag;
    int word;
    std::span<const int> values;
    bool clearWord;  // a word shared with an earlier unlock stays
};

// Rows 14 and 15 share word 5, and 16 and 17 share word 6. kMarkerWord15 supports both flags 14
// and 15, so the row for 15 must not clear a word that flag 14 may still rest on.
const Companion kCompanions[] = {
    {11, 1, kOnly11, true},  {12, 2, kOnly12, true},  {13, 3, kOnly13, true},
    {14, 5, kWord5, true},   {15, 5, kOnly15, false}, {16, 6, kWord6, true},
    {17, 6, kOnly17, false}, {18, 7, kOnly18, true},  {19, 8, kStages19, true},
    {20, 9, kOnly20, true},
};

// Flags that their companion word alone grants again.
struct Restore {
    int flag;
    int word;
    std::span<const int> values;
};

const Restore kRestores[] = {
    {14, 5, kWord5}, {15, 5, kOnly15}, {16, 6, kWord6}, {17, 6, kOnly17}, {18, 7, kOnly18},
};

}  // namespace

bool IsOneCopyCard(int card) {
    return card == 254 || card == 255 || card == 256 || card == 903 ||
           (card >= 1153 && card <= 1160);
}

void ValidateProgressFlags(PlayerProfile& p) {
    auto& flags = p.ProgressFlags;
    // Each rule looks only at a flag holding exactly 1; later rules see what earlier ones did.
    auto withdrawIf = [&](int flag, bool broken) {
        if (flags[flag] == 1 && broken) flags[flag] = 0;
    };
    withdrawIf(4, p.OppWins[2] < 10);
    // The order carries a loss down the chain: if flag 6 falls here because only four champions
    // have 20 wins, flag 7 sees flags[6] at 0 and falls too, and then flag 8 follows.
    withdrawIf(5, flags[1] == 0);
    int champions = 0;
    for (int o = 15; o <= 19; ++o) {
        if (p.OppWins[o] >= 20) ++champions;
    }
    withdrawIf(6, champions < 5 || flags[1] == 0);
    withdrawIf(7, flags[6] == 0 || p.OppWins[32] < 15);
    withdrawIf(8, flags[7] == 0 || p.OppWins[2] < 30 || p.OppWins[33] < 30);
    int bought = 0;
    for (int copies : p.PasswordBuys) {
        if (copies > 0) ++bought;
    }
    withdrawIf(9, bought < 100);
    withdrawIf(10, p.LossCount < 20);
    for (const Companion& c : kCompanions) {
        if (flags[c.flag] != 1 || HoldsAny(p.UnlockMarkers[c.word], c.values)) continue;
        flags[c.flag] = 0;
        if (c.clearWord) p.UnlockMarkers[c.word] = 0;
    }
    // This looks only at the word, so a flag that was 0 on loading is set as well: word 5 holding
    // kMarkerWord15 sets both 14 and 15.
    for (const Restore& r : kRestores) {
        if (HoldsAny(p.UnlockMarkers[r.word], r.values)) flags[r.flag] = 1;
    }
}

void CleanLoadedCollection(PlayerProfile& p) {
    auto& owned = p.OwnedCopies;
    for (int card = 1; card <= kCardCount; ++card) {
        if (IsTokenCard(card)) owned[card] = 0;
    }
    for (int card = 1; card <= kCardCount; ++card) {
        if (IsOneCopyCard(card) && owned[card] > 1) owned[card] = 1;
    }
    for (int card : {1151, 1152}) {
        if (owned[card] > 0) owned[card] = 0;
    }
    // The first storyline's prizes come with its chapters until it has been finished once.
    if (StorylineFinished(p, 1)) return;
    // At step 10 both cards go; at step 11 card 1154 stays and 1155 still goes; from step 71 both
    // stay.
    if (p.Storyline == 1) {
        if (p.StoryStep <= 10) owned[1154] = 0;
        if (p.StoryStep <= 70) owned[1155] = 0;
    }
    for (int card : {1153, 1156, 1157, 1158, 1159, 1160}) owned[card] = 0;
}

}  // namespace vantor
