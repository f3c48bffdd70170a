// Random profiles the game could hold come back whole from their save file, in memory and
// through the real files with the save-slot list. A failure names its seed;
// VANTOR_ROUND_TRIP_SEED moves the first one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "collection/after_load.h"
#include "collection/save_file.h"
#include "collection/save_list.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using Rng = std::mt19937_64;

// Without the variable the seeds start at 1, so ordinary runs always try the same ones. Text that
// does not begin with a number is read as 0.
uint64_t FirstSeed() {
    const char* seed = std::getenv("VANTOR_ROUND_TRIP_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

// Both ends are included, and least must not exceed most. The standard leaves the distribution's
// algorithm open, so a seed may give another profile with another standard library.
int Between(Rng& rng, int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(rng);
}

// A stored 16-bit word: most often a small count, sometimes anything.
int Word(Rng& rng) {
    // One draw in four covers the whole signed 16-bit range, one stays close to zero, where flags
    // and their edge cases lie, and the other two are counts up to 120.
    switch (Between(rng, 0, 3)) {
        case 0:
            return Between(rng, -32768, 32767);
        case 1:
            return Between(rng, -2, 3);
        default:
            return Between(rng, 0, 120);
    }
}

// Up to 40 Windows-1252 characters, without the blanks the file trims away.
std::string Name(Rng& rng) {
    // Built once, on the first call. It leaves out the control characters below 0x20, 0x7F and the
    // five bytes that Windows-1252 does not define, because those could not be relied on to
    // survive the conversion. That leaves 224 - 6 = 218 letters.
    static const std::string letters = [] {
        std::string s;
        for (int b = 0x20; b <= 0xFF; ++b) {
            if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                continue;
            s += static_cast<char>(b);
        }
        return s;
    }();
    std::string bytes;
    // A quarter of the names are drawn at the full 40 characters, so the end of the text field is
    // tried often and not by rare luck.
    const int length = Between(rng, 0, 3) == 0 ? 40 : Between(rng, 0, 40);
    for (int i = 0; i < length; ++i)
        bytes += letters[static_cast<size_t>(Between(rng, 0, int(letters.size()) - 1))];
    // Blanks inside the name stay; only those at the ends go. A name of nothing but blanks must
    // return early, since substr throws when it starts at npos.
    const size_t first = bytes.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    bytes = bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
    return platform::FromAnsi(bytes);
}

template <class A>
void Words(Rng& rng, A& words) {
    for (int& w : words) w = Word(rng);
}

// A profile with every field within what its place in the file keeps, the after-load checks
// already applied, and its overall results no more than the sums of the per-opponent ones.
// `forTheMap`: a storyline running short of its closing chapter, which the map the load opens
// leaves as it is.
PlayerProfile RandomProfile(Rng& rng, bool forTheMap = false) {
    PlayerProfile p;
    p.PlayerName = Name(rng);
    p.DuelistLevel = Word(rng);
    // The cast keeps the low 32 bits of a 64-bit draw, so negative and very large points occur as
    // well.
    p.DuelPoints = static_cast<int32_t>(rng());
    p.TotalDuelPoints = static_cast<int32_t>(rng());
    Words(rng, p.PasswordBuys);
    Words(rng, p.OwnedCopies);
    for (int d = 1; d <= kDeckSlots; ++d) {
        p.DeckSlotUsed[d] = Word(rng);
        p.DeckNames[d] = Name(rng);
        // About half the places are empty, with 0, and the rest hold a number up to kCardCount, so
        // decks with gaps are common.
        for (int& c : p.SavedDecks[d]) c = Between(rng, 0, 1) ? 0 : Between(rng, 0, kCardCount);
        for (int& c : p.SavedFusionDecks[d])
            c = Between(rng, 0, 1) ? 0 : Between(rng, 0, kCardCount);
    }
    for (int o = 1; o <= kCharacterCount; ++o) {
        p.OppWins[o] = Between(rng, 0, 300);
        p.OppLosses[o] = Between(rng, 0, 300);
        p.OppDraws[o] = Between(rng, 0, 300);
        p.WinCount += p.OppWins[o];
        p.LossCount += p.OppLosses[o];
        p.DrawCount += p.OppDraws[o];
    }
    // The sum is cut at 32767 because the count is stored as a 16-bit word: opponents adding up to
    // 40000 wins still allow at most 32767 overall. Lower and negative counts are allowed.
    for (int* count : {&p.WinCount, &p.LossCount, &p.DrawCount})
        *count = Between(rng, -32768, std::min(*count, 32767));
    for (int& f : p.ProgressFlags) f = Between(rng, 0, 2) ? Between(rng, -1, 2) : Word(rng);
    Words(rng, p.UnlockMarkers);
    Words(rng, p.StoryMarkers);
    // A random word would almost never hit this exact value, so half the profiles get it on
    // purpose.
    if (Between(rng, 0, 1)) p.StoryMarkers[1] = kStory1Finished;
    p.Storyline = Between(rng, 0, 5) ? Between(rng, -1, 2) : Between(rng, -32768, 2);
    p.StoryStep = Word(rng);
    // No storyline above 2 is drawn, so after this it is 1 or 2.
    if (forTheMap) {
        if (p.Storyline <= 0) p.Storyline = 1;
        if (p.StoryStep == 2170) p.StoryStep = 0;
    }
    // These come last because they may change fields set above. The profile returned is one they
    // have nothing more to change in, which the first test confirms by running them again.
    ValidateProgressFlags(p);
    CleanLoadedCollection(p);
    return p;
}

// The fields in which two profiles differ, to name in a failure.
std::string Differences(const PlayerProfile& a, const PlayerProfile& b) {
    std::string out;
    auto field = [&](const char* name, bool same) {
        if (!same) out += std::string(" ") + name;
    };
    field("PlayerName", a.PlayerName == b.PlayerName);
    field("DuelistLevel", a.DuelistLevel == b.DuelistLevel);
    field("DuelPoints", a.DuelPoints == b.DuelPoints && a.TotalDuelPoints == b.TotalDuelPoints);
    field("results", a.WinCount == b.WinCount && a.LossCount == b.LossCount &&
                         a.DrawCount == b.DrawCount && a.OppWins == b.OppWins &&
                         a.OppLosses == b.OppLosses && a.OppDraws == b.OppDraws);
    field("PasswordBuys", a.PasswordBuys == b.PasswordBuys);
    field("OwnedCopies", a.OwnedCopies == b.OwnedCopies);
    field("decks", a.DeckSlotUsed == b.DeckSlotUsed && a.DeckNames == b.DeckNames &&
                       a.SavedDecks == b.SavedDecks && a.SavedFusionDecks == b.SavedFusionDecks);
    field("ProgressFlags", a.ProgressFlags == b.ProgressFlags);
    field("UnlockMarkers", a.UnlockMarkers == b.UnlockMarkers);
    field("StoryMarkers", a.StoryMarkers == b.StoryMarkers);
    field("Storyline", a.Storyline == b.Storyline && a.StoryStep == b.StoryStep);
    return out;
}

using SaveRoundTrip = testing::GameTest;

TEST_F(SaveRoundTrip, RandomProfilesComeBackFromTheirBytes) {
    const uint64_t first = FirstSeed();
    // Every seed gets a generator of its own, so one failing seed can be run again without the
    // ones before it.
    for (uint64_t seed = first; seed < first + 10000; ++seed) {
        Rng rng(seed);
        const PlayerProfile p = RandomProfile(rng);
        PlayerProfile checked = p;
        ValidateProgressFlags(checked);
        CleanLoadedCollection(checked);
        ASSERT_TRUE(checked == p) << "the after-load checks changed profile seed " << seed;
        const std::string file = EncodeSaveFile(p);
        ASSERT_EQ(file.size(), static_cast<size_t>(kSaveFileSize)) << "seed " << seed;
        DecodedSave read;
        // The decoder returns an error text, and an empty one means success.
        ASSERT_EQ(DecodeSaveFile(file, read), "") << "seed " << seed;
        ASSERT_TRUE(read.profile == p)
            << "profile seed " << seed << " did not come back:" << Differences(read.profile, p);
        // RandomProfile keeps the overall wins at or below the sum over the opponents, so no win
        // may be left unaccounted for.
        ASSERT_LE(read.winsLeft, 0) << "seed " << seed;
        // Encoding again must give the same bytes, which also catches a value that two different
        // encodings would read back as equal.
        ASSERT_EQ(EncodeSaveFile(read.profile), file) << "seed " << seed;
    }
}

// Fewer draws: each save syncs two files to the disk.
TEST(SaveRoundTripFiles, RandomProfilesComeBackThroughTheSaveFilesAndTheList) {
    // One folder serves all the seeds, while the game and its UI are new each time. Each seed
    // therefore starts from the list and saves its forerunners left, and checks that the other
    // slots survive.
    testing::TempFolder folder;
    const uint64_t first = FirstSeed();
    for (uint64_t seed = first; seed < first + 100; ++seed) {
        platform::HeadlessUi ui;
        Game g;
        platform::SetProgramFolder(folder.Path());
        platform::SetUi(&ui);
        SetGame(&g);
        Rng rng(seed);
        const PlayerProfile p = RandomProfile(rng, true);
        const int slot = Between(rng, 1, kSaveSlots);
        LoadSaveList();
        SaveSlotList headers = g.collection.SaveSlotHeaders;
        // The headers are cleaned before they are stored, so the copy kept for comparison is
        // already in the form the list can hold. The line break between the two names gives the
        // cleaning something to do.
        headers[slot] = {CleanSaveComment(Name(rng) + "\r\n" + Name(rng)),
                         CleanSaveComment(Name(rng))};
        if (headers[slot].Comment.empty()) headers[slot].Comment = "x";
        g.collection.SaveSlotHeaders = headers;
        g.profile = p;
        ASSERT_TRUE(SaveGame(slot)) << "seed " << seed;
        // Empties the profile in memory, so that the comparison cannot pass on what was there
        // before the load.
        g.profile = PlayerProfile{};
        ASSERT_TRUE(LoadGame(slot)) << "seed " << seed;
        ASSERT_TRUE(g.profile == p)
            << "profile seed " << seed << " did not come back:" << Differences(g.profile, p);
        LoadSaveList();
        for (int s = 1; s <= kSaveSlots; ++s)
            ASSERT_EQ(g.collection.SaveSlotHeaders[s], headers[s])
                << "seed " << seed << " slot " << s;
        // A successful load opens the map. It is closed while the game and the UI still exist, and
        // both global pointers are then cleared, because the objects behind them end with this
        // pass of the loop.
        FormOf<GameMapForm>().Unload();
        SetGame(nullptr);
        platform::SetUi(nullptr);
    }
}

}  // namespace
}  // namespace vantor
