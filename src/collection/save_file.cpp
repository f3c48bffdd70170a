#include "collection/save_file.h"

#include <cstdio>
#include <memory>

#include "board/screen/announce.h"
#include "collection/after_load.h"
#include "collection/card_listing_form.h"
#include "collection/credits_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/dev_tool_forms.h"
#include "collection/load_form.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/restricted_list.h"
#include "collection/save_form.h"
#include "collection/save_list.h"
#include "collection/shop_counters.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "effects/texts/display_form.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "platform/road_windows.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/game_map_form.h"

namespace vantor {

namespace {

void PutWord(std::string& out, int value) {
    platform::AppendInt16LE(out, static_cast<int16_t>(value));
}

// A text field: Windows-1252, cut or padded with spaces to its 40 bytes.
void PutText(std::string& out, const std::string& text) {
    std::string bytes = platform::ToAnsi(text);
    bytes.resize(kSaveTextField, ' ');
    out += bytes;
}

template <class A>
void PutWords(std::string& out, const A& words) {
    for (int value : words) PutWord(out, value);
}

// The flag words a stored flag count covers; the file keeps them in groups that grew with the
// game, and 19 or more means all twenty.
int FlagWordsStored(int count) {
    int words = 1;
    for (int least : {3, 3, 3, 6, 6, 6, 8, 8, 9, 10, 12, 12, 14, 14, 17, 17, 17, 18, 19}) {
        if (count >= least) ++words;
    }
    return words;
}

bool TagHasStoryBlock(const std::string& tag) {
    return tag.rfind("20", 0) == 0;
}

std::string Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Sequential reading of a file whose length was checked against its counts beforehand.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}
    int Word() {
        const int v = platform::ReadInt16LE(data_, pos_);
        pos_ += 2;
        return v;
    }
    int32_t Long() {
        const int32_t v = platform::ReadInt32LE(data_, pos_);
        pos_ += 4;
        return v;
    }
    std::string RawText() {
        std::string_view field = data_.substr(pos_, kSaveTextField);
        pos_ += kSaveTextField;
        return Trimmed(field);
    }
    std::string Text() { return platform::FromAnsi(RawText()); }

private:
    std::string_view data_;
    size_t pos_ = 0;
};

struct Counts {
    int cards, deck, fusion, opponents, flags;
};

// The first entry that is no card number (0 is an empty position), or `found` when none is.
template <class A>
int FirstBadCard(const A& cards, int found) {
    for (int card : cards) {
        if (card < 0 || card > kCardCount) return card;
    }
    return found;
}

std::string OutOfRange(const char* what, int value, int most) {
    return "holds " + std::string(what) + " of " + std::to_string(value) + ", outside 0 to " +
           std::to_string(most);
}

}  // namespace

std::string SaveFileName(int slot) {
    return "SAVE000" + std::to_string(slot) + ".DAT";
}

std::string EncodeSaveFile(const PlayerProfile& p) {
    std::string out;
    out.reserve(kSaveFileSize);
    PutText(out, kSaveTag);
    for (int value : {kCardCount, kDeckSize, kFusionDeckSize, kCharacterCount, kStoredFlagCount,
                      kSaveReservedWord})
        PutWord(out, value);
    PutText(out, p.PlayerName);
    PutWord(out, p.DuelistLevel);
    platform::AppendInt32LE(out, p.DuelPoints);
    platform::AppendInt32LE(out, p.TotalDuelPoints);
    PutWord(out, p.WinCount);
    PutWord(out, p.LossCount);
    PutWord(out, p.DrawCount);
    PutWords(out, p.PasswordBuys);
    PutWords(out, p.OwnedCopies);
    for (int d = 1; d <= kDeckSlots; ++d) {
        PutWord(out, p.DeckSlotUsed[d]);
        PutText(out, p.DeckNames[d]);
        PutWords(out, p.SavedDecks[d]);
        PutWords(out, p.SavedFusionDecks[d]);
    }
    PutWords(out, p.OppWins);
    PutWords(out, p.OppLosses);
    PutWords(out, p.OppDraws);
    PutWords(out, p.ProgressFlags);
    PutWords(out, p.UnlockMarkers);
    PutWords(out, p.StoryMarkers);
    PutWord(out, p.Storyline);
    PutWord(out, p.StoryStep);
    return out;
}

std::string DecodeSaveFile(std::string_view data, DecodedSave& out) {
    if (data.size() > static_cast<size_t>(kSaveFileSize)) return "is longer than a saved game";
    if (data.size() < static_cast<size_t>(kSaveHeaderSize)) return "is cut short";
    Reader in(data);
    const std::string tag = in.RawText();
    const Counts n{in.Word(), in.Word(), in.Word(), in.Word(), in.Word()};
    in.Word();  // reserved
    if (n.cards < 0 || n.cards > kCardCount) return OutOfRange("a card count", n.cards, kCardCount);
    if (n.deck < 0 || n.deck > kDeckSize) return OutOfRange("a deck size", n.deck, kDeckSize);
    if (n.fusion < 0 || n.fusion > kFusionDeckSize)
        return OutOfRange("a Fusion Deck size", n.fusion, kFusionDeckSize);
    if (n.opponents < 0 || n.opponents > kCharacterCount)
        return OutOfRange("an opponent count", n.opponents, kCharacterCount);

    const bool story = TagHasStoryBlock(tag);
    const size_t needed = kSaveHeaderSize + kSaveTextField + 2 + 4 + 4 + 3 * 2 + 2 * 2 * n.cards +
                          kDeckSlots * (2 + kSaveTextField + 2 * n.deck + 2 * n.fusion) +
                          3 * 2 * n.opponents + 2 * FlagWordsStored(n.flags) + 2 * kMarkerWords +
                          (story ? kSaveStoryBlockSize : 0);
    if (data.size() < needed) return "is cut short";

    PlayerProfile& p = out.profile;
    p.PlayerName = in.Text();
    p.DuelistLevel = in.Word();
    p.DuelPoints = in.Long();
    p.TotalDuelPoints = in.Long();
    p.WinCount = in.Word();
    p.LossCount = in.Word();
    p.DrawCount = in.Word();
    for (int c = 1; c <= n.cards; ++c) p.PasswordBuys[c] = in.Word();
    for (int c = 1; c <= n.cards; ++c) p.OwnedCopies[c] = in.Word();
    for (int d = 1; d <= kDeckSlots; ++d) {
        p.DeckSlotUsed[d] = in.Word();
        p.DeckNames[d] = in.Text();
        for (int i = 1; i <= n.deck; ++i) p.SavedDecks(d, i) = in.Word();
        for (int i = 1; i <= n.fusion; ++i) p.SavedFusionDecks(d, i) = in.Word();
        const int bad = FirstBadCard(p.SavedDecks[d], FirstBadCard(p.SavedFusionDecks[d], 0));
        if (bad != 0)
            return "holds card number " + std::to_string(bad) + " in saved deck " +
                   std::to_string(d) + ", outside 0 to " + std::to_string(kCardCount);
    }
    // Sums of 16-bit counts cannot overflow 32 bits.
    out.winsLeft = p.WinCount;
    out.lossesLeft = p.LossCount;
    out.drawsLeft = p.DrawCount;
    for (int o = 1; o <= n.opponents; ++o) out.winsLeft -= (p.OppWins[o] = in.Word());
    for (int o = 1; o <= n.opponents; ++o) out.lossesLeft -= (p.OppLosses[o] = in.Word());
    for (int o = 1; o <= n.opponents; ++o) out.drawsLeft -= (p.OppDraws[o] = in.Word());
    for (int f = 1, words = FlagWordsStored(n.flags); f <= words; ++f)
        p.ProgressFlags[f] = in.Word();
    for (int& word : p.UnlockMarkers) word = in.Word();
    if (story) {
        for (int& word : p.StoryMarkers) word = in.Word();
        p.Storyline = in.Word();
        p.StoryStep = in.Word();
    }
    if (p.Storyline > 2) p.Storyline = 0;
    return "";
}

bool SaveGame(int slot) {
    const std::string name = SaveFileName(slot);
    const std::string path = platform::AppPath("\\" + name);
    auto failed = [](const std::string& why) {
        Announce(0, "The game could not be saved: " + why, "Error");
        return false;
    };
    const std::optional<std::string> previous = platform::ReadFile(path);
    // Were the list to fail after this, an old save that cannot be read could not be put back.
    if (!previous && platform::PathExists(path))
        return failed(name + " is there but cannot be read, so it was left as it was.");
    std::string error;
    bool replaced = false;
    if (!platform::WriteFileAtomic(path, EncodeSaveFile(game().profile), &error, &replaced)) {
        // A new save in place under the old header still loads: a slot with a file reads as used.
        if (replaced)
            return failed(name + " was written but may not last (" + error +
                          "), and the list of saves was left as it was.");
        return failed(name + " could not be written (" + error + ").");
    }
    if (!platform::WriteFileAtomic(platform::AppPath("\\SAVELIST.DAT"), SaveListText(), &error,
                                   &replaced)) {
        const std::string listFailed = "SAVELIST.DAT could not be written (" + error + ").";
        // The new list is in place and names the new save, which is in place too.
        if (replaced) return failed(listFailed);
        // The list still names the old save, or none, so the old save comes back.
        if (previous) {
            bool back = false;
            if (platform::WriteFileAtomic(path, *previous, &error, &back) || back)
                return failed(listFailed);
            return failed(listFailed + " The old " + name + " could not be put back either (" +
                          error + "), so slot " + std::to_string(slot) +
                          " now holds this game under its old comment.");
        }
        if (platform::DeleteFile(path)) return failed(listFailed);
        return failed(listFailed + " The new " + name + " could not be removed either, so slot " +
                      std::to_string(slot) + " now holds this game as \"Save Game " +
                      std::to_string(slot) + "\".");
    }
    return true;
}

bool LoadGame(int slot) {
    const std::string name = SaveFileName(slot);
    auto refuse = [&](const std::string& why) {
        Announce(0,
                 "The game saved in slot " + std::to_string(slot) + " cannot be loaded: " + name +
                     " " + why + ".",
                 "Error");
        return false;
    };
    const std::optional<std::string> data = platform::ReadFile(platform::AppPath("\\" + name));
    if (!data) return refuse("is missing");
    auto loaded = std::make_unique<DecodedSave>();
    const std::string why = DecodeSaveFile(*data, *loaded);
    if (!why.empty()) return refuse(why);
    ValidateProgressFlags(loaded->profile);
    CleanLoadedCollection(loaded->profile);
    if (loaded->winsLeft > 0 || loaded->lossesLeft > 0 || loaded->drawsLeft > 0) {
        Announce(0, "Error Loading This File!", "ERROR", platform::vbCritical);
        return false;
    }

    Game& g = game();
    LoadForm& window = FormOf<LoadForm>();
    // Every window of the game left behind closes before the loaded one takes its place: one
    // left open (a deck, a shop, the reward still offered) would act on the loaded game.
    platform::UnloadEveryWindow(&window);
    g.profile = std::move(loaded->profile);
    window.Hide();
    window.Unload();
    g.world.GameStartTime = platform::TimeOfDayText();
    // The Side Battle the map offered belongs to the game left behind: the loaded game starts
    // without it, as a new game does, and earns its own offer by its wins.
    g.world.SideBattleArmed = 0;
    // The load window's note of the window that opened it ends with it: left standing, it would
    // reach the loaded game's first duel as a pick of an effect.
    g.effects.PickResult2 = 0;
    FormOf<GameMapForm>().Show();
    return true;
}

}  // namespace vantor
