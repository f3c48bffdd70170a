/*
 * Builds a filled-in player profile and edits the bytes of an encoded save. Tests encode the
 * profile, then alter the string in place: CutBytes shortens it, while PutWordAt keeps its length.
 */
#include "collection/profile_fixture.h"

namespace vantor::testing {

PlayerProfile DistinctProfile() {
    PlayerProfile p;
    p.PlayerName = "Marwen of the Salt Roads";
    p.DuelistLevel = 7;
    p.DuelPoints = 123456;
    p.TotalDuelPoints = -654321;
    for (int c = 1; c <= kCardCount; ++c) {
        p.PasswordBuys[c] = 10000 + c;
        p.OwnedCopies[c] = -20000 - c;
    }
    // Slots count from 1, so entry 0 only fills the gap. The spaces around the first deck's name
    // show whether a load trims it.
    const char* names[] = {"", "  Ember Deck  ", "Tide Deck", "Stone Deck"};
    for (int d = 1; d <= kDeckSlots; ++d) {
        p.DeckSlotUsed[d] = 40 + d;
        p.DeckNames[d] = names[d];
        for (int i = 1; i <= kDeckSize; ++i) p.SavedDecks(d, i) = 100 * d + i;
        for (int i = 1; i <= kFusionDeckSize; ++i) p.SavedFusionDecks(d, i) = 1000 + 100 * d + i;
    }
    for (int o = 1; o <= kCharacterCount; ++o) {
        p.OppWins[o] = o;
        p.OppLosses[o] = 2 * o;
        p.OppDraws[o] = 3 * o;
        p.WinCount += o;
        p.LossCount += 2 * o;
        p.DrawCount += 3 * o;
    }
    for (int f = 1; f <= kFlagWords; ++f) p.ProgressFlags[f] = 900 + f;
    for (int w = 1; w <= kMarkerWords; ++w) p.UnlockMarkers[w] = 30000 + w;
    for (int w = 1; w <= kStoryWords; ++w) p.StoryMarkers[w] = -30000 - w;
    p.Storyline = 2;
    p.StoryStep = 2050;
    return p;
}

void CutBytes(std::string& file, size_t offset, size_t count) {
    file.erase(offset, count);
}

void PutWordAt(std::string& file, size_t offset, int value) {
    // The cast keeps the low 16 bits, so -1 is stored as FF FF, low byte first. Both bytes must
    // already exist in the file.
    const auto v = static_cast<uint16_t>(value);
    file[offset] = static_cast<char>(v & 0xFF);
    file[offset + 1] = static_cast<char>(v >> 8);
}

}  // namespace vantor::testing
