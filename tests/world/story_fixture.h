#pragma once
// A game on the way to the story: a legal deck 1, a map that shows no random message, and
// CUSTOM resources that a test may replace or hide one by one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/windows/duel_side_forms.h"
#include "cards/card_library.h"
#include "collection/restricted_list.h"
#include "duel/turn/turn_flow.h"
#include "platform/resources.h"
#include "state/game.h"
#include "support/game_test.h"
#include "world/custom_resources.h"
#include "world/game_map_form.h"
#include "world/story_form.h"

namespace vantor::testing {

// Lines joined as a resource holds them.
inline std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// A chapter: the two comment lines and the start line, the body, the end line.
inline std::string Chapter(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"// a chapter of a test", "// nothing more",
                                      "[Start Script]"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("[end script]");
    return CrLf(lines);
}

// A story deck: forty copies of `card` and the Fusion Deck given.
inline std::string StoryDeckText(int card, const std::vector<int>& fusion = {}) {
    std::vector<std::string> lines = {"// a test deck", "//"};
    for (int i = 0; i < 40; ++i) lines.push_back(std::to_string(card));
    for (int f : fusion) lines.push_back(std::to_string(f));
    return CrLf(lines);
}

class StoryTest : public GameTest {
protected:
    StoryTest() {
        LoadCardLibrary();
        g.settings.CharPicPath = folder.Path() + "\\CHAR_PIC\\";
        g.settings.CardPicPath = folder.Path() + "\\CARD_PIC\\";
        g.settings.MusicPath = folder.Path() + "\\MUS_DAT\\";
        g.profile.PlayerName = "Mira";
        g.profile.DuelistLevel = 1;
        g.profile.DeckSlotUsed[1] = 1;
        g.profile.DeckNames[1] = "Starter Deck";
        LegalDeckOne();
        SetClockForRoll(50);
        SetCustomResourceReader([this](int n) -> std::optional<std::string> {
            if (hidden.count(n)) return std::nullopt;
            const auto it = resources.find(n);
            if (it != resources.end()) return it->second;
            const auto built = platform::CustomResource(n);
            if (!built) return std::nullopt;
            return std::string(*built);
        });
    }
    ~StoryTest() override { SetCustomResourceReader({}); }

    // Forty distinct normal monsters off the restricted list: a deck every check lets pass.
    void LegalDeckOne() {
        std::set<int> listed;
        for (const RestrictedEntry& e : ReadRestrictedList()) listed.insert(e.CardNumber);
        int pos = 1;
        for (int c = 1; c <= kCardCount && pos <= kDeckSize; ++c) {
            if (Card(c).Class == kClassMonster && Card(c).SubKind == 0 && !listed.count(c)) {
                g.profile.SavedDecks(1, pos++) = c;
                g.profile.OwnedCopies[c] = 1;
            }
        }
    }

    // Sets the clock so that the map's reseeded message roll comes out as `roll`.
    void SetClockForRoll(int roll) {
        for (int ms = 0; ms < 100000; ++ms) {
            ui.SetClock(1167652800, 43200000.0 + ms);
            platform::Random r;
            r.Randomize();
            if (r.RandomInt(100) == roll) return;
        }
        FAIL() << "no clock gives roll " << roll;
    }

    frmStory& Story() { return FormOf<frmStory>(); }

    // Opens the story window on a storyline's step, as the map's Story Stage does: the map
    // closes first.
    frmStory& Play(int storyline, int step) {
        g.profile.Storyline = storyline;
        g.profile.StoryStep = step;
        g.world.StoryDuel = -1;
        FormOf<GameMapForm>().Unload();
        Story().Show();
        return Story();
    }

    bool Waiting() { return Story().Visible() && Story().WaitingForClick == -1; }

    // Clicks through every pause until the window stops waiting; the texts of the pauses.
    std::vector<std::string> ClickThrough() {
        std::vector<std::string> shown;
        while (Waiting()) {
            shown.push_back(Story().lblDialogue.Caption);
            ui.Click(Story().lblDialogue);
        }
        return shown;
    }

    // The story duel waiting in the rock-paper-scissors window ends with `result` (1 won,
    // 2 lost, 3 drawn), as the duel's end would hand it back.
    void EndStoryDuel(int result) {
        ASSERT_TRUE(FormOf<RPSForm>().Visible());
        FormOf<RPSForm>().Unload();
        Duel().DuelResult = result;
        FinishDuel();
    }

    // Every file below the program folder with its contents.
    std::map<std::string, std::string> FolderFiles() const {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(folder.Path())) {
            if (!e.is_regular_file()) continue;
            const std::string rel = fs::relative(e.path(), folder.Path()).string();
            files[rel] = folder.Read(rel);
        }
        return files;
    }

    std::map<int, std::string> resources;
    std::set<int> hidden;
};

}  // namespace vantor::testing
