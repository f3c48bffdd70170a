// The world map: which stages and doors a profile opens, what each button does, the deck
// checks and the random message of each activation.
#include "world/game_map_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/title_form.h"
#include "cards/card_library.h"
#include "collection/credits_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/restricted_list.h"
#include "collection/save_form.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "collection/veshka_format.h"
#include "support/game_test.h"
#include "world/area_form.h"
#include "world/map_fixture.h"
#include "world/story_form.h"

namespace vantor {
namespace {

using platform::CommandButton;

// The buttons shown whatever the profile says; the cases below name only what comes on top of
// them.
const std::set<std::string> kAlways = {"Area1Button", "Shop1Button", "StatusButton", "Command3D2"};

// Takes the set by value, so the caller's set stays as it was while the common buttons are added.
std::set<std::string> With(std::set<std::string> more) {
    more.insert(kAlways.begin(), kAlways.end());
    return more;
}

TEST_F(MapTest, TheProfileDecidesWhichButtonsShow) {
    struct Case {
        const char* name;
        std::function<void(PlayerProfile&, Settings&)> arrange;
        std::set<std::string> shown;
        std::function<void(const PlayerProfile&)> check;
    };
    // The shown buttons are compared as a whole set, so a button too many fails a case just as a
    // missing one does. Rules with a threshold are tried on both sides of it.
    const Case cases[] = {
        {"level 1", [](PlayerProfile&, Settings&) {}, kAlways, {}},
        {"level 4",
         [](PlayerProfile& p, Settings&) { p.DuelistLevel = 4; },
         With({"Area2Button", "Area3Button", "Area4Button", "Shop2Button", "PasswordButton"}),
         {}},
        {"level 5",
         [](PlayerProfile& p, Settings&) { p.DuelistLevel = 5; },
         With({"Area2Button", "Area3Button", "Area4Button", "Area5Button", "Shop2Button",
               "PasswordButton"}),
         {}},
        {"final stage at 4 + 6 wins",
         [](PlayerProfile& p, Settings&) {
             // Ten wins over duelists 26 and 27 together open the stage; the next case has nine
             // and does not.
             p.OppWins[26] = 4;
             p.OppWins[27] = 6;
         },
         With({"Area6Button"}),
         {}},
        {"not at 4 + 5 wins",
         [](PlayerProfile& p, Settings&) {
             p.OppWins[26] = 4;
             p.OppWins[27] = 5;
         },
         kAlways,
         {}},
        {"game finished",
         [](PlayerProfile& p, Settings&) {
             // The same wins as for the final stage, but with flag 1 set its button gives way to
             // the credits and the two extra stages.
             p.OppWins[26] = 4;
             p.OppWins[27] = 6;
             p.ProgressFlags[1] = 1;
         },
         With({"CreditsButton", "cmdStageA", "cmdStageB"}),
         {}},
        {"flag 3",
         [](PlayerProfile& p, Settings&) { p.ProgressFlags[3] = 1; },
         With({"Area7Button"}),
         {}},
        {"flag 3 at 2 is not set",
         [](PlayerProfile& p, Settings&) { p.ProgressFlags[3] = 2; },
         kAlways,
         {}},
        {"flag 12 with its value",
         [](PlayerProfile& p, Settings&) {
             // Some flags count only together with a companion value in UnlockMarkers; flag 12 has
             // its companion in slot 2.
             p.ProgressFlags[12] = 1;
             p.UnlockMarkers[2] = kMarkerWord12;
         },
         With({"Area7Button"}),
         {}},
        {"flag 12 with a wrong companion",
         [](PlayerProfile& p, Settings&) {
             p.ProgressFlags[12] = 1;
             p.UnlockMarkers[2] = kMarkerWord11;
         },
         kAlways,
         [](const PlayerProfile& p) {
             // Opening the map clears a flag whose companion does not fit, but leaves the
             // companion itself alone.
             EXPECT_EQ(p.ProgressFlags[12], 0);
             EXPECT_EQ(p.UnlockMarkers[2], kMarkerWord11);
         }},
        {"flag 14 with flag 14's value",
         [](PlayerProfile& p, Settings&) {
             p.ProgressFlags[14] = 1;
             p.UnlockMarkers[5] = kMarkerWord14;
         },
         With({"Area7Button"}),
         {}},
        {"flag 14 with flag 15's value",
         [](PlayerProfile& p, Settings&) {
             // Flags 14 and 15 share slot 5, which can hold only one value. Flag 14 therefore also
             // accepts flag 15's value, as a profile with the later value could not keep the
             // earlier one.
             p.ProgressFlags[14] = 1;
             p.UnlockMarkers[5] = kMarkerWord15;
         },
         With({"Area7Button"}),
         {}},
        {"flag 15 with flag 14's value",
         [](PlayerProfile& p, Settings&) {
             // The reverse does not hold: flag 14's value does not vouch for flag 15, which is
             // cleared.
             p.ProgressFlags[15] = 1;
             p.UnlockMarkers[5] = kMarkerWord14;
         },
         kAlways, [](const PlayerProfile& p) { EXPECT_EQ(p.ProgressFlags[15], 0); }},
        {"flag 15 with its value",
         [](PlayerProfile& p, Settings&) {
             p.ProgressFlags[15] = 1;
             p.UnlockMarkers[5] = kMarkerWord15;
         },
         With({"Area7Button"}),
         {}},
        {"flag 19 at an earlier stage of its chain",
         [](PlayerProfile& p, Settings&) {
             // Slot 8 is filled in stages, and flag 19 holds only with the value of the last one;
             // with the second stage's value it is cleared.
             p.ProgressFlags[19] = 1;
             p.UnlockMarkers[8] = kMarkerStage2;
         },
         kAlways, [](const PlayerProfile& p) { EXPECT_EQ(p.ProgressFlags[19], 0); }},
        {"flag 19 at the third stage",
         [](PlayerProfile& p, Settings&) {
             p.ProgressFlags[19] = 1;
             p.UnlockMarkers[8] = kMarkerWord19;
         },
         With({"Area7Button"}),
         {}},
        {"side battle at 7 wins",
         [](PlayerProfile& p, Settings&) { p.WinCount = 7; },
         With({"SideBattleButton"}),
         {}},
        {"side battle at 14 wins",
         [](PlayerProfile& p, Settings&) { p.WinCount = 14; },
         With({"SideBattleButton"}),
         {}},
        {"no side battle at 0 wins",
         [](PlayerProfile& p, Settings&) { p.WinCount = 0; },
         kAlways,
         {}},
        {"no side battle at 1 win",
         [](PlayerProfile& p, Settings&) { p.WinCount = 1; },
         kAlways,
         {}},
        {"no side battle at 8 wins",
         [](PlayerProfile& p, Settings&) { p.WinCount = 8; },
         kAlways,
         {}},
        {"storyline 1 starts",
         [](PlayerProfile& p, Settings&) {
             // Opening the map can itself start a storyline: with both markers at 0 the first one
             // begins at step 0 and its stage button appears.
             p.StoryMarkers[1] = 0;
             p.StoryMarkers[2] = 0;
         },
         With({"cmdStoryStage"}),
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.Storyline, 1);
             EXPECT_EQ(p.StoryStep, 0);
         }},
        {"storyline 1 mid-chapter",
         [](PlayerProfile& p, Settings&) {
             // A storyline already under way at this step is neither restarted nor offered on the
             // map.
             p.Storyline = 1;
             p.StoryStep = 15;
         },
         kAlways, [](const PlayerProfile& p) { EXPECT_EQ(p.StoryStep, 15); }},
        {"storyline 2 starts after a replayed storyline 1",
         [](PlayerProfile& p, Settings&) {
             p.StoryMarkers[1] = kStory1Replay;
             p.StoryMarkers[2] = 0;
         },
         With({"cmdStoryStage"}),
         [](const PlayerProfile& p) {
             // The second storyline counts its steps from 2000, so a step number also tells which
             // storyline it belongs to.
             EXPECT_EQ(p.Storyline, 2);
             EXPECT_EQ(p.StoryStep, 2000);
         }},
        {"both storylines finished", [](PlayerProfile&, Settings&) {}, kAlways,
         [](const PlayerProfile& p) { EXPECT_EQ(p.Storyline, 0); }},
        {"memorial",
         [](PlayerProfile& p, Settings&) { p.UnlockMarkers[4] = kMemorialMarker; },
         With({"cmdMemorial"}),
         {}},
        {"no memorial by another value",
         [](PlayerProfile& p, Settings&) { p.UnlockMarkers[4] = kMarkerWord11; },
         kAlways,
         {}},
        {"developer",
         [](PlayerProfile&, Settings& s) { s.DebugMode = 2; },
         With({"cmdIncrease"}),
         {}},
    };
    // Opening the map writes to the profile (it clears flags and starts storylines), so each case
    // starts from this copy and not from what the last one left.
    const PlayerProfile base = g.profile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.profile = base;
        g.settings.DebugMode = 0;
        // An armed side battle shows its button whatever the number of wins, so it must not carry
        // over from the cases with 7 and 14 wins.
        g.world.SideBattleArmed = 0;
        ui.ClearRecords();
        c.arrange(g.profile, g.settings);
        auto& map = Open();
        EXPECT_EQ(Shown(map), c.shown);
        // The opening must also be silent, with no deck complaint and no random message.
        EXPECT_TRUE(ui.Boxes.empty());
        EXPECT_EQ(map.Caption, kMapCaption);
        EXPECT_EQ(g.world.CurrentArea, 0);
        if (c.check) c.check(g.profile);
        map.Unload();
    }
}

// The button must be disabled as well as hidden; level 3 and level 4 are the two sides of the
// limit.
TEST_F(MapTest, PasswordIsHiddenAndDisabledBelowLevelFour) {
    for (int level : {3, 4}) {
        g.profile.DuelistLevel = level;
        auto& map = Open();
        EXPECT_EQ(map.PasswordButton.Visible, level >= 4);
        EXPECT_EQ(map.PasswordButton.Enabled, level >= 4);
        map.Unload();
    }
}

// Every stage stops the map's music, also the Secret and Memorial Stages, which have no track
// of their own to follow it.
TEST_F(MapTest, EachStageSetsItsStakeAndAreaAndOpensTheArea) {
    // A pointer to member names the button without a window, so the table can be built before any
    // map is open.
    struct Case {
        CommandButton GameMapForm::*button;
        int area, stake;
    };
    const Case cases[] = {
        {&GameMapForm::Area1Button, 1, 10}, {&GameMapForm::Area2Button, 2, 15},
        {&GameMapForm::Area3Button, 3, 15}, {&GameMapForm::Area4Button, 4, 20},
        {&GameMapForm::Area5Button, 5, 25}, {&GameMapForm::Area6Button, 6, 30},
        {&GameMapForm::Area7Button, 7, 15}, {&GameMapForm::SideBattleButton, 8, 80},
        {&GameMapForm::cmdMemorial, 9, 15}, {&GameMapForm::cmdStageA, 10, 15},
        {&GameMapForm::cmdStageB, 11, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        auto& map = Open();
        // A leftover spot from an earlier area, so that the stage has something to start over
        // from.
        g.world.AreaSpot = 3;
        ui.ClearRecords();
        CommandButton& button = map.*c.button;
        // Most stages are closed to this profile. Forcing the button open tries its click alone;
        // which profile opens it is settled by the table test above.
        button.Visible = true;
        button.Enabled = true;
        ui.Click(button);
        EXPECT_EQ(g.world.CurrentArea, c.area);
        EXPECT_EQ(g.world.DuelStake, c.stake);
        // The area's load walks on from spot 0 to its first spot (see area_scenes_test).
        EXPECT_FALSE(map.Visible());
        EXPECT_TRUE(FormOf<AreaForm>().Visible());
        EXPECT_EQ(ui.MusicPlayed, std::vector<std::string>{""});
        FormOf<AreaForm>().Unload();  // leaving the area opens the map afresh
        EXPECT_TRUE(map.Visible());
        EXPECT_EQ(g.world.CurrentArea, 0);
        map.Unload();
    }
}

TEST_F(MapTest, TheDoorsOfTheCity) {
    // Level 4 opens the password door and the second shop, and flag 1 opens the credits.
    g.profile.DuelistLevel = 4;
    g.profile.ProgressFlags[1] = 1;
    g.settings.MusicOn = 1;

    auto& map = Open();
    EXPECT_EQ(ui.MusicPlayed, std::vector<std::string>{g.settings.MusicPath + "07.MP3"});
    for (auto [button, opens] : std::vector<std::pair<CommandButton*, platform::Form*>>{
             {&map.PasswordButton, &FormOf<PasswordForm>()},
             {&map.StatusButton, &FormOf<StatusForm>()},
             {&map.CreditsButton, &FormOf<CreditsForm>()}}) {
        SCOPED_TRACE(button->Name());
        ui.Click(*button);
        EXPECT_TRUE(opens->Visible());
        // These windows open over the map, which stays up beneath them; the shops further down
        // unload it.
        EXPECT_TRUE(map.Visible());
        opens->Unload();
    }

    for (int shop : {1, 2}) {
        SCOPED_TRACE(shop);
        auto& m = Open();
        // Drops the track that the map started, so that the list holds only what the shop's click
        // did.
        ui.ClearRecords();
        ui.Click(shop == 1 ? m.Shop1Button : m.Shop2Button);
        EXPECT_EQ(g.world.ShopNo, shop);
        EXPECT_FALSE(m.Loaded());
        EXPECT_TRUE(FormOf<ShopForm>().Visible());
        EXPECT_EQ(ui.MusicPlayed, std::vector<std::string>{""});
        ui.Click(FormOf<ShopForm>().LeaveButton);  // leaving the shop shows the map again
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        // The map shown on leaving the shop is put away, so that the next pass opens its own.
        FormOf<GameMapForm>().Unload();
    }

    auto& again = Open();
    // Set after the map has opened, too late for the activation to show the button, so the test
    // shows it by hand.
    g.settings.DebugMode = 1;
    again.cmdIncrease.Visible = true;
    // Read only now, because opening the map may start a storyline and set the step.
    const int step = g.profile.StoryStep;
    ui.Click(again.cmdIncrease);
    EXPECT_EQ(g.profile.StoryStep, step + 1);
}

TEST_F(MapTest, QuitGameLeadsBackToTheTitleWithTheProfileKept) {
    folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
    FillPictureFiles();
    // Registered before the click, because a modal notice has to be answered while the click is
    // still running.
    ui.OnModal("frmNotice",
               [this](platform::Form& f) { ui.Click(FormOf<frmNotice>().cmdContinue); });
    g.profile.PlayerName = "Kept";
    auto& map = Open();
    ui.Click(map.Command3D2);
    EXPECT_FALSE(map.Loaded());
    EXPECT_TRUE(FormOf<TitleForm>().Visible());
    EXPECT_EQ(g.profile.PlayerName, "Kept");
}

TEST_F(MapTest, TheStoryStageWantsAVeshkaLegalDeckOne) {
    // Marker 1 at 0 makes the first storyline start when the map opens, and that brings up the
    // stage button.
    g.profile.StoryMarkers[1] = 0;
    auto& map = Open();
    ASSERT_TRUE(map.cmdStoryStage.IsShown());

    // An empty deck 1: the format's own refusal, then the offer of the document.
    ui.QueueAnswer(platform::vbYes);
    ui.Click(map.cmdStoryStage);
    // Asserted, because the lines below index both boxes.
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[0].Title, "Can't");
    EXPECT_EQ(ui.Boxes[1].Text,
              "Deck 1 is not Veshka Format Legal.  Would you like to read about the Veshka "
              "Format?");
    EXPECT_EQ(ui.Boxes[1].Title, "Confirmation");
    EXPECT_EQ(ui.EditorLaunches, std::vector<std::string>{folder.Path() + "/VESHKA.TXT"});
    EXPECT_TRUE(map.Visible());

    // No: nothing is opened.
    ui.ClearRecords();
    ui.QueueAnswer(platform::vbNo);
    ui.Click(map.cmdStoryStage);
    EXPECT_TRUE(ui.EditorLaunches.empty());

    LegalDeckOne();
    // Makes sure that the fixture's deck really passes, so a refusal after the click would be the
    // map's fault. The records are cleared afterwards, leaving only the click's boxes to count.
    ASSERT_TRUE(CheckVeshkaFormat());
    ui.ClearRecords();
    ui.Click(map.cmdStoryStage);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(map.Loaded());
    EXPECT_TRUE(FormOf<frmStory>().Visible());
    // -1 marks the duels to come as part of the story.
    EXPECT_EQ(g.world.StoryDuel, -1);
    FormOf<frmStory>().Unload();  // the story closes to the map
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

// The closing chapter of the second storyline runs from the map's activation; the story
// window is modeless and the map leaves the story state to it.
TEST_F(MapTest, TheClosingChapterOpensTheStoryAndKeepsItsState) {
    // Storyline 2 at step 2170, with its marker still at 0, is the state in which the map hands
    // over to the story at once.
    g.profile.Storyline = 2;
    g.profile.StoryStep = 2170;
    g.profile.StoryMarkers[2] = 0;
    auto& map = Open();
    // The map has already unloaded itself by the time Open returns; the reference stays usable,
    // because only the window was unloaded.
    EXPECT_FALSE(map.Loaded());
    EXPECT_TRUE(FormOf<frmStory>().Visible());
    EXPECT_TRUE(ui.ModalShown.empty());
    EXPECT_EQ(g.world.StoryDuel, -1);
    EXPECT_EQ(g.profile.Storyline, 2);
    // Had the map gone on with its own storyline checks after opening the story, the step could
    // have changed here.
    EXPECT_EQ(g.profile.StoryStep, 2170);
}

TEST_F(MapTest, ArmedSideBattleShowsOnEveryActivationUntilTheAreaClearsIt) {
    // -1 is the set state and 0 the cleared one. The button follows this value on each activation,
    // so clearing it hides and disables the button the next time the map comes to the front.
    g.world.SideBattleArmed = -1;
    auto& map = Open();
    EXPECT_TRUE(map.SideBattleButton.IsShown());
    EXPECT_TRUE(map.SideBattleButton.Enabled);
    g.world.SideBattleArmed = 0;
    ui.Click(map.StatusButton);
    FormOf<StatusForm>().Unload();  // the map is activated again
    EXPECT_FALSE(map.SideBattleButton.IsShown());
    EXPECT_FALSE(map.SideBattleButton.Enabled);
}

TEST_F(MapTest, DeckChecksStopAtTheFirstIllegalDeck) {
    const auto list = ReadRestrictedList();
    // Asserted, because taking the front of an empty list is undefined.
    ASSERT_FALSE(list.empty());
    const RestrictedEntry limited = list.front();
    for (int deck : {2, 3}) {
        g.profile.DeckSlotUsed[deck] = 1;
        // One copy more than the limit: with a limit of 1 the loop stores two copies, with a limit
        // of 0 a single one.
        for (int i = 1; i <= limited.CopyLimit + 1; ++i)
            g.profile.SavedDecks(deck, i) = limited.CardNumber;
    }
    Open();
    const auto texts = ui.BoxTexts();
    ASSERT_FALSE(texts.empty());
    // The last box is the one that counts, as others may come before it. Decks 2 and 3 are both
    // illegal, yet only deck 2 is named, and the deck window opens for it.
    EXPECT_EQ(texts.back(), "Deck 2 contains one or more illegal cards.  Please edit it.");
    for (const std::string& t : texts) EXPECT_EQ(t.find("Deck 3"), std::string::npos);
    EXPECT_TRUE(FormOf<DeckForm>().Visible());
    EXPECT_TRUE(g.collection.RestrictedDeckFlag);
}

TEST_F(MapTest, TheRandomMessageComesAtRollsUpToFiveUnlessFlagTwentyIsSet) {
    struct Case {
        int roll;
        int flag20;
        bool message;
    };
    // 5 is the highest roll that brings the message and 6 the first that does not. The last case
    // repeats the 5 with flag 20 set, so only the flag can keep the message away.
    const Case cases[] = {{5, 0, true}, {6, 0, false}, {1, 0, true}, {5, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // The roll is made when the map is activated, so the clock has to be set before Open.
        SetClockForRoll(c.roll);
        g.profile.ProgressFlags[20] = c.flag20;
        // Flag 20 gets its companion value too, so that the map does not take it for a flag
        // without proof and clear it.
        g.profile.UnlockMarkers[9] = c.flag20 ? kMarkerWord20 : 0;
        ui.ClearRecords();
        auto& map = Open();
        if (c.message) {
            ASSERT_EQ(ui.Boxes.size(), 2u);
            EXPECT_EQ(ui.Boxes[0].Text, "You have a message waiting.");
            EXPECT_EQ(ui.Boxes[1].Text, "The message reads: '71QPW38K'");
            EXPECT_EQ(ui.Boxes[0].Title, platform::kProgramTitle);
            EXPECT_EQ(ui.Boxes[1].Title, platform::kProgramTitle);
        } else {
            EXPECT_TRUE(ui.Boxes.empty());
        }
        // Unloading makes the next Open a fresh activation with a roll of its own.
        map.Unload();
    }
}

// Every window the map and its status window opened acts on the game the map stands for: leaving
// the map for an area or a shop (as for the story or the title) closes them all, so that none of
// them (a load, the developer window's OK, a password) reaches the game under what comes next.
TEST_F(MapTest, LeavingTheMapClosesEveryWindowOpenedFromIt) {
    // These settings open the doors used below: the password window, the credits and the developer
    // window.
    g.settings.DebugMode = 1;
    g.profile.DuelistLevel = 4;
    g.profile.ProgressFlags[1] = 1;
    const std::vector<std::pair<const char*, CommandButton GameMapForm::*>> exits = {
        {"an area", &GameMapForm::Area1Button},
        {"a shop", &GameMapForm::Shop1Button},
    };
    for (const auto& [name, exit] : exits) {
        SCOPED_TRACE(name);
        auto& map = Open();
        ui.Click(map.PasswordButton);
        ui.Click(map.CreditsButton);
        ui.Click(map.StatusButton);
        // The next four windows are opened from the status window and not from the map, so closing
        // only the map's own windows would not be enough.
        StatusForm& status = FormOf<StatusForm>();
        ui.Click(status.StatsPanel);
        ui.Click(status.SaveButton);
        ui.Click(status.DecksButton);
        ui.Click(status.CheatButton);
        const std::vector<platform::Form*> opened = {
            &FormOf<PasswordForm>(), &FormOf<CreditsForm>(), &status,
            &FormOf<RatingForm>(),   &FormOf<SaveForm>(),    &FormOf<DeckForm>(),
            &FormOf<DebugForm>()};
        // Without this check a window that never opened would pass for one that was closed.
        for (platform::Form* f : opened) ASSERT_TRUE(f->Visible()) << f->Name();
        CommandButton& button = map.*exit;
        button.Visible = true;
        button.Enabled = true;
        ui.Click(button);
        for (platform::Form* f : opened) EXPECT_FALSE(f->Loaded()) << f->Name();
        // The map comes last, because unloading the area opens it again. A window that was not
        // loaded on this pass is unloaded all the same.
        for (platform::Form* f :
             std::vector<platform::Form*>{&FormOf<AreaForm>(), &FormOf<ShopForm>(), &map})
            f->Unload();
    }
}

}  // namespace
}  // namespace vantor
