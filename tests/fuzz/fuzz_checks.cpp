#include "fuzz/fuzz_checks.h"

#include <algorithm>
#include <memory>

#include "app/title_form.h"
#include "board/windows/duel_side_forms.h"
#include "cards/card_library.h"
#include "collection/after_load.h"
#include "collection/picture_files.h"
#include "collection/restricted_list.h"
#include "collection/save_file.h"
#include "collection/save_list.h"
#include "duel/turn/turn_flow.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "platform/headless_ui.h"
#include "platform/resources.h"
#include "state/game.h"
#include "world/area_scenes.h"
#include "world/duelists.h"
#include "world/game_map_form.h"
#include "world/story_form.h"

namespace vantor::fuzz {

namespace {

// One game for every input: the readers only read the card table.
void EnsureGame() {
    static platform::HeadlessUi ui;
    static Game game;
    SetGame(&game);
    platform::SetUi(&ui);
}

bool Is16Bit(long long v) {
    return v >= -32768 && v <= 32767;
}

template <class A>
bool All16Bit(const A& values) {
    for (int v : values) {
        if (!Is16Bit(v)) return false;
    }
    return true;
}

template <class A>
bool AllCards(const A& cards) {
    for (int c : cards) {
        if (c < 0 || c > kCardCount) return false;
    }
    return true;
}

// What a name field can hold: at most 40 Windows-1252 characters, no blank at either end.
bool StoredName(const std::string& name) {
    const std::string bytes = platform::ToAnsi(name);
    return bytes.size() <= static_cast<size_t>(kSaveTextField) &&
           (bytes.empty() || (bytes.front() != ' ' && bytes.back() != ' '));
}

// SAVE000n.DAT: refused with a reason, or read with every value in its range, and the
// profile after the after-load checks saved and read back as itself.
std::string CheckSaveFile(std::string_view bytes) {
    EnsureGame();
    auto read = std::make_unique<DecodedSave>();
    const std::string why = DecodeSaveFile(bytes, *read);
    // A file of the full size always holds what its counts ask for.
    if (!why.empty())
        return bytes.size() == static_cast<size_t>(kSaveFileSize) && why == "is cut short"
                   ? "a whole-sized file refused as cut short"
                   : "";
    PlayerProfile& p = read->profile;
    ValidateProgressFlags(p);
    CleanLoadedCollection(p);
    if (!StoredName(p.PlayerName)) return "a player name the file cannot hold";
    for (int d = 1; d <= kDeckSlots; ++d) {
        if (!StoredName(p.DeckNames[d])) return "a deck name the file cannot hold";
        if (!AllCards(p.SavedDecks[d]) || !AllCards(p.SavedFusionDecks[d]))
            return "a saved deck holds no card number";
    }
    const int singles[] = {p.DuelistLevel, p.WinCount, p.LossCount, p.DrawCount, p.StoryStep};
    if (!All16Bit(singles) || !All16Bit(p.PasswordBuys) || !All16Bit(p.OwnedCopies) ||
        !All16Bit(p.DeckSlotUsed) || !All16Bit(p.OppWins) || !All16Bit(p.OppLosses) ||
        !All16Bit(p.OppDraws) || !All16Bit(p.ProgressFlags) || !All16Bit(p.UnlockMarkers) ||
        !All16Bit(p.StoryMarkers))
        return "a word outside 16 bits";
    if (p.Storyline > 2) return "a storyline above 2";
    const std::string file = EncodeSaveFile(p);
    if (file.size() != static_cast<size_t>(kSaveFileSize)) return "a save of the wrong size";
    auto again = std::make_unique<DecodedSave>();
    if (!DecodeSaveFile(file, *again).empty()) return "its own save refused";
    if (!(again->profile == p)) return "the profile did not come back from its own save";
    return "";
}

// SAVELIST.DAT: always six slots, and writing them and reading them back gives the same.
std::string CheckSaveList(std::string_view bytes) {
    const SaveSlotList headers = ParseSaveList(bytes);
    const std::string text = SaveListText(headers);
    if (platform::SplitLines(text).size() != 1 + kSaveSlots) return "a list not of seven lines";
    if (!(ParseSaveList(text) == headers)) return "the headers did not come back";
    if (SaveListText(ParseSaveList(text)) != text) return "the list text did not come back";
    return "";
}

// DEVEDUVI.INI: a music switch and a developer mode of 0, 1 or 2.
std::string CheckSettings(std::string_view bytes) {
    const auto file = ParseSettingsFile(bytes);
    if (file && (file->DebugMode < 0 || file->DebugMode > 2)) return "a developer mode not 0-2";
    return "";
}

// readchek.dat: three records, whole exactly when the file holds twelve bytes or more, each
// the little-endian value of its four bytes.
std::string CheckReadStamps(std::string_view bytes) {
    const ReadStamps stamps = ParseReadStamps(bytes);
    if (stamps.whole != (bytes.size() >= 12)) return "whole or not, wrongly";
    std::string again;
    for (int32_t r : stamps.records) platform::AppendInt32LE(again, r);
    for (size_t i = 0; i < 12; ++i) {
        const char expected = i < (bytes.size() / 4) * 4 ? bytes[i] : '\0';
        if (again[i] != expected) return "a record not as its bytes";
    }
    return "";
}

// CARDPIC.DAT and CHARPIC.DAT: a fill mark, then a flag per card; every value 16-bit.
std::string CheckAvailability(std::string_view bytes) {
    AvailabilityReader reader{std::string(bytes)};
    for (int i = 0; i <= kCardCount; ++i) {
        if (!Is16Bit(reader.Next())) return "a value outside 16 bits";
    }
    return "";
}

// The restricted list: no more entries than lines after the header.
std::string CheckRestrictedList(std::string_view bytes) {
    const std::vector<RestrictedEntry> entries = ParseRestrictedList(bytes);
    const size_t lines = platform::SplitLines(bytes).size();
    if (entries.size() + 1 > std::max<size_t>(lines, 1)) return "more entries than lines";
    return "";
}

// A duelist loaded from a dialogue or deck resource that holds the bytes, every other
// resource the shipped one: an "Error" box, or a scene within its bounds whose greeting ends.
std::string CheckScene(std::string_view bytes, int fuzzedResource) {
    EnsureGame();
    static const bool built = [] {
        LoadCardLibrary();
        return true;
    }();
    (void)built;
    auto& ui = static_cast<platform::HeadlessUi&>(platform::ui());
    ui.ClearRecords();
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
    ui.SetModalPolicy([](platform::Form& f) { f.Unload(); });
    ui.SetInputPolicy(
        [](const std::string&, const std::string&, const std::string&) { return std::string(); });
    struct Endless {};
    ui.SetBoxWatch([&ui](const platform::MessageBoxRecord&) {
        if (ui.Boxes.size() > 500) throw Endless{};
    });
    const std::string text(bytes);
    SetCustomResourceReader([&](int n) -> std::optional<std::string> {
        if (n == fuzzedResource) return text;
        if (auto shipped = platform::CustomResource(n)) return std::string(*shipped);
        return std::nullopt;
    });
    Game& g = game();
    g.world.CurrentOpponent = 0;
    std::string broken;
    try {
        LoadCharacterScene(DuelistKeyword(1), bytes.empty() ? 0 : bytes[0] % 20);
    } catch (const Endless&) {
        broken = "a greeting that does not end";
    }
    SetCustomResourceReader({});
    if (!broken.empty()) return broken;
    for (const auto& box : ui.Boxes) {
        if (box.Title == "Error") return "";
    }
    if (g.world.CurrentOpponent < 1 || g.world.CurrentOpponent > kCharacterCount)
        return "a scene with no duelist";
    if (!AllCards(g.duel.OppDuelDeck) || !AllCards(g.duel.OppDuelFusionDeck))
        return "a deck holding no card number";
    return "";
}

std::string CheckDialogue(std::string_view bytes) {
    return CheckScene(bytes, 101);
}

std::string CheckOpponentDeck(std::string_view bytes) {
    return CheckScene(bytes, 1011);
}

// A story chapter whose script (or, with `deckResource`, every story deck) is the bytes after
// the first, which picks the storyline and chapter; the pauses clicked through and each story
// duel decided by the next byte. The chapter ends within its bounds, back on the map, with
// the profile still one the save file holds.
std::string CheckStory(std::string_view bytes, bool deckResource) {
    EnsureGame();
    static const bool built = [] {
        LoadCardLibrary();
        return true;
    }();
    (void)built;
    auto& ui = static_cast<platform::HeadlessUi&>(platform::ui());
    Game& g = game();
    FormOf<frmStory>().Unload();
    for (platform::Form* f : std::vector<platform::Form*>(ui.VisibleForms())) f->Unload();
    ui.ClearRecords();
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
    ui.SetModalPolicy([](platform::Form& f) { f.Unload(); });

    const uint8_t pick = bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]);
    const int storyline = 1 + (pick & 1);
    const int chapter = 1 + (pick >> 1) % (storyline == 1 ? 10 : 18);
    const std::string text(bytes.empty() ? bytes : bytes.substr(1));
    SetCustomResourceReader([&](int n) -> std::optional<std::string> {
        const bool deck = n / 1000 == (storyline == 1 ? 4 : 6);
        if (deckResource ? deck : n == StoryScriptResource(storyline, chapter)) return text;
        if (auto shipped = platform::CustomResource(n)) return std::string(*shipped);
        return std::nullopt;
    });

    g.profile = PlayerProfile{};
    g.profile.PlayerName = "Mira";
    g.profile.DuelistLevel = 1;
    g.profile.DeckSlotUsed[1] = 1;
    g.profile.DeckNames[1] = "Starter Deck";
    for (int pos = 1, c = 1; c <= kCardCount && pos <= kDeckSize; ++c) {
        if (Card(c).Class == kClassMonster && Card(c).SubKind == 0) {
            g.profile.SavedDecks(1, pos++) = c;
            g.profile.OwnedCopies[c] = 1;
        }
    }
    g.profile.Storyline = storyline;
    g.profile.StoryStep = (storyline == 1 ? 0 : 2000) + 10 * (chapter - 1);
    g.world.StoryDuel = -1;
    frmStory& story = FormOf<frmStory>();
    story.Show();

    std::string broken;
    size_t duels = 0;
    for (int step = 0; story.Loaded() && broken.empty(); ++step) {
        if (step == 2000) {
            broken = "a chapter that does not end";
        } else if (story.Visible() && story.WaitingForClick == -1) {
            ui.Click(story.lblDialogue);
        } else if (FormOf<RPSForm>().Visible()) {
            FormOf<RPSForm>().Unload();
            Duel().DuelResult =
                1 + static_cast<uint8_t>(text.empty() ? 0 : text[duels++ % text.size()]) % 3;
            FinishDuel();
        } else {
            broken = "a chapter stopped with no pause, duel or way back to the map";
        }
    }
    SetCustomResourceReader({});
    if (!broken.empty()) return broken;
    if (!FormOf<GameMapForm>().Visible()) return "a chapter that left the map closed";
    const PlayerProfile& p = g.profile;
    if (p.Storyline < 0 || p.Storyline > 2 || !Is16Bit(p.StoryStep))
        return "a story step out of range";
    if (!All16Bit(p.OwnedCopies)) return "a card count outside 16 bits";
    auto again = std::make_unique<DecodedSave>();
    if (!DecodeSaveFile(EncodeSaveFile(p), *again).empty() || !(again->profile == p))
        return "a profile the save file cannot hold";
    return "";
}

std::string CheckStoryScript(std::string_view bytes) {
    return CheckStory(bytes, false);
}

std::string CheckStoryDeck(std::string_view bytes) {
    return CheckStory(bytes, true);
}

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"save_file", &CheckSaveFile},        {"save_list", &CheckSaveList},
        {"settings", &CheckSettings},         {"read_stamps", &CheckReadStamps},
        {"availability", &CheckAvailability}, {"restricted_list", &CheckRestrictedList},
        {"dialogue", &CheckDialogue},         {"opponent_deck", &CheckOpponentDeck},
        {"story_script", &CheckStoryScript},  {"story_deck", &CheckStoryDeck},
    };
    return targets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& t : Targets()) {
        if (name == t.name) return &t;
    }
    return nullptr;
}

}  // namespace vantor::fuzz
