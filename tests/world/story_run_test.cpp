// Both storylines played from a new game with the shipped chapters and decks, by clicks on
// the map and the story window alone: story duels and area duels are decided the way the end
// of a duel hands them back. At every chapter's start and after a lost story duel, a save
// and a load keep the collection as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "collection/after_load.h"
#include "collection/save_file.h"
#include "collection/veshka_format.h"
#include "platform/resources.h"
#include "story_fixture.h"
#include "world/area_form.h"
#include "world/new_game.h"

namespace vantor {
namespace {

class StoryRunTest : public testing::StoryTest {
protected:
    // The resources a whole run needs that the program does not hold.
    static std::vector<int> MissingContent() {
        std::vector<int> missing;
        auto need = [&](int from, int to) {
            for (int n = from; n <= to; ++n)
                if (!platform::CustomResource(n)) missing.push_back(n);
        };
        need(3001, 3010);
        need(4001, 4010);
        need(5001, 5018);
        need(6001, 6024);
        return missing;
    }

    // The story decks a chapter fights, in order.
    static std::vector<int> DecksOf(int storyline, int chapter) {
        if (storyline == 1 || chapter <= 10) return {chapter};
        if (chapter <= 17) return {2 * chapter - 11, 2 * chapter - 10};
        return {};
    }

    // A save and a load of the running game, with the checks a load makes.
    void ExpectSaveAndLoadKeepTheCollection(const std::string& when) {
        DecodedSave loaded;
        ASSERT_EQ(DecodeSaveFile(EncodeSaveFile(g.profile), loaded), "") << when;
        ValidateProgressFlags(loaded.profile);
        CleanLoadedCollection(loaded.profile);
        std::ostringstream lost;
        for (int c = 1; c <= kCardCount; ++c) {
            if (loaded.profile.OwnedCopies[c] != g.profile.OwnedCopies[c])
                lost << " card " << c << ": " << g.profile.OwnedCopies[c] << " -> "
                     << loaded.profile.OwnedCopies[c];
        }
        EXPECT_EQ(lost.str(), "") << when;
    }

    // One won area duel, handed to the end of a duel as a duel on the board would.
    void WinAreaDuel() {
        FormOf<GameMapForm>().Unload();
        g.world.StoryDuel = 0;
        g.world.CurrentArea = 1;
        g.world.CurrentOpponent = 1;
        g.world.DuelStake = 10;
        Duel().DuelResult = kDuelWon;
        FinishDuel();
        for (platform::Form* f : std::vector<platform::Form*>(ui.VisibleForms())) f->Unload();
        FormOf<GameMapForm>().Show();
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes)
            if (b.Title == "Error") out.push_back(b.Text);
        return out;
    }
};

TEST_F(StoryRunTest, BothStorylinesPlayFromANewGameByClicksAlone) {
    if (const auto missing = MissingContent(); !missing.empty())
        GTEST_SKIP() << missing.size() << " chapter and deck resources are not written yet";

    g.profile = {};
    g.profile.PlayerName = "Mira";
    ResetNewGameData();
    MakeNewDeck();
    if (!CheckVeshkaFormat()) LegalDeckOne();
    ui.ClearRecords();

    GameMapForm& map = FormOf<GameMapForm>();
    map.Show();
    int played[3] = {0, 0, 0};
    int areaWins = 0;
    while (g.profile.Storyline != 0) {
        ASSERT_TRUE(map.Visible());
        ASSERT_EQ(Errors(), std::vector<std::string>{});
        if (!map.cmdStoryStage.IsShown()) {
            ASSERT_LT(++areaWins, 500) << "the storyline never reaches its next chapter";
            WinAreaDuel();
            continue;
        }
        const int storyline = g.profile.Storyline;
        const int chapter = StoryChapter(storyline, g.profile.StoryStep);
        const std::string where =
            "storyline " + std::to_string(storyline) + " chapter " + std::to_string(chapter);
        SCOPED_TRACE(where);
        ExpectSaveAndLoadKeepTheCollection("before " + where);

        // The chapter's first story duel is lost once: the chapter then starts afresh.
        bool lostOnce = false;
        std::vector<int> decks;
        ui.Click(map.cmdStoryStage);
        for (int guard = 0; Story().Loaded(); ++guard) {
            ASSERT_LT(guard, 2000);
            if (Waiting()) {
                ui.Click(Story().lblDialogue);
                continue;
            }
            ASSERT_TRUE(FormOf<RPSForm>().Visible()) << "the chapter stopped without a pause";
            if (!lostOnce) {
                lostOnce = true;
                EndStoryDuel(2);
                ASSERT_FALSE(Story().Loaded());
                ASSERT_TRUE(map.Visible());
                EXPECT_EQ(StoryChapter(g.profile.Storyline, g.profile.StoryStep), chapter);
                ExpectSaveAndLoadKeepTheCollection("after a lost duel in " + where);
                ui.Click(map.cmdStoryStage);
                continue;
            }
            decks.push_back(Story().ScriptNumber);
            EndStoryDuel(1);
        }
        EXPECT_EQ(decks, DecksOf(storyline, chapter));
        ++played[storyline];
    }

    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(played[1], 10);
    // The closing chapter comes only after a storyline ended with its finished value held.
    EXPECT_EQ(played[2], 17);
    EXPECT_EQ(g.profile.StoryMarkers[1], kStory1Finished);
    EXPECT_EQ(g.profile.StoryMarkers[2], kStory2Finished);
    EXPECT_FALSE(map.cmdStoryStage.IsShown());
    ExpectSaveAndLoadKeepTheCollection("after both storylines");

    // A crafted profile: the second storyline's last chapter once more with its word still
    // at the finished value leads straight on into the closing chapter.
    map.Unload();
    g.profile.Storyline = 2;
    g.profile.StoryStep = 2160;
    map.Show();
    ui.Click(map.cmdStoryStage);
    bool closing = false;
    for (int guard = 0; Story().Loaded(); ++guard) {
        ASSERT_LT(guard, 2000);
        closing = closing || g.profile.StoryStep == 2170;
        if (Waiting()) {
            ui.Click(Story().lblDialogue);
            continue;
        }
        ASSERT_TRUE(FormOf<RPSForm>().Visible());
        EndStoryDuel(1);
    }
    EXPECT_TRUE(closing) << "the closing chapter never came";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_TRUE(map.Visible());
    EXPECT_EQ(g.profile.Storyline, 0);
    EXPECT_EQ(g.profile.StoryStep, 0);
    EXPECT_EQ(g.profile.StoryMarkers[2], kStory2Replay);
    EXPECT_EQ(g.profile.UnlockMarkers[4], kMemorialMarker);
    EXPECT_TRUE(map.cmdMemorial.IsShown());
}

}  // namespace
}  // namespace vantor
