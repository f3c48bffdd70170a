// The duelists met in the areas: their resources, the walk between spots and the area
// window's states, trades, rewards and the ending.
#include "world/area_scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "collection/credits_form.h"
#include "collection/trades.h"
#include "duel/turn/turn_flow.h"
#include "support/game_test.h"
#include "world/area_form.h"
#include "world/duelists.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

// Fixture resources: every duelist has a dialogue whose lines name its keyword and set, and
// three decks whose first card tells the tier.
std::string FixtureDialogue(int character, int opponent) {
    const std::string k = DuelistKeyword(character);
    std::string t = "// " + k + "\r\n//\r\n" + std::to_string(opponent) + "\r\n";
    auto set = [&](const std::string& name, const std::string& last) {
        for (int i = 1; i <= 4; ++i) t += k + " " + name + std::to_string(i) + "\r\n";
        t += last + "\r\n";
    };
    set("GA", "(ask for duel)");
    t += "//\r\n";
    set("GB", "(ask for duel)");
    t += "//\r\n";
    set("GC", "(ask for duel)");
    t += "//\r\n";
    set("L", "L5");
    t += "//\r\n";
    set("WA", "WA5");
    t += "//\r\n";
    set("WB", "WB5");
    t += "//\r\n";
    set("WC", "WC5");
    t += "//\r\n";
    set("D", "D5");
    t += "//\r\n";
    set("T", "(trade)");
    t += "//\r\n";
    // Zeros stand in both card lists, so a duelist wants and offers nothing until a test writes
    // numbers here.
    for (int i = 1; i <= 5; ++i) t += "0\r\n";
    t += "//\r\n";
    for (int i = 1; i <= 5; ++i) t += "0\r\n";
    t += "//\r\n";
    for (int i = 1; i <= 3; ++i) t += k + ".DC" + std::to_string(i) + "\r\n";
    return t;
}

std::string FixtureDeck(int firstCard, int fusionCards) {
    std::string t = "// Fixture\r\n//\r\n" + std::to_string(firstCard) + "\r\n";
    for (int i = 2; i <= 40; ++i) t += "7\r\n";
    for (int i = 1; i <= fusionCards; ++i) t += "10\r\n";
    return t;
}

// The line of a dialogue, 1-based, replaced.
std::string WithLine(std::string text, int line, const std::string& value) {
    size_t pos = 0;
    // Steps over line - 1 line ends. The line must exist: a failed find gives npos, and adding 1
    // would start again at the top of the text.
    for (int i = 1; i < line; ++i) pos = text.find('\n', pos) + 1;
    // The replacement stops before the carriage return, so the line end stays and the numbers of
    // the later lines do not shift.
    const size_t end = text.find('\r', pos);
    return text.replace(pos, end - pos, value);
}

class AreaTest : public testing::GameTest {
protected:
    // Serves dialogues and decks from a map in memory. A test changes an entry in the map and the
    // next scene that reads it gets the new text.
    AreaTest() {
        LoadCardLibrary();
        g.settings.CharPicPath = "PICS/";
        g.settings.MusicPath = "MUS/";
        for (int c = 1; c <= 99; ++c) {
            // Numbers above kCharacterCount are second keywords of duelists who already have one,
            // so their dialogue names the duelist's own number and not the character's.
            const int opponent = c > kCharacterCount ? c - kSecondKeywordBase : c;
            if (DuelistKeyword(c).empty()) continue;
            resources[100 + c] = FixtureDialogue(c, opponent);
            // Character 1 gets decks 1011 to 1013, character 2 gets 1021 to 1023. Deck k starts
            // with card k, so the first card loaded tells which of the three was taken.
            for (int k = 1; k <= 3; ++k) resources[1000 + 10 * c + k] = FixtureDeck(k, 0);
        }
        SetCustomResourceReader([this](int n) -> std::optional<std::string> {
            const auto it = resources.find(n);
            if (it == resources.end()) return std::nullopt;
            return it->second;
        });
    }
    // The reader holds a pointer to this fixture, so it has to be taken out before the map it
    // reads is gone.
    ~AreaTest() override { SetCustomResourceReader({}); }

    // Opens the area window as if the player had just arrived: the area and spot 0 are set first
    // because showing the window builds the scene from them.
    AreaForm& Enter(int area) {
        g.world.CurrentArea = area;
        g.world.AreaSpot = 0;
        AreaForm& a = FormOf<AreaForm>();
        a.Show();
        return a;
    }
    // The duelist the window shows, by the keyword its greeting names.
    std::string Met() const {
        // "TAMSIN GA1" gives "TAMSIN". The greeting stays in the world state until another scene
        // is loaded, so this names the last scene loaded and does not prove that a new one was.
        const std::string& line = g.world.GreetingLines[1];
        return line.substr(0, line.find(' '));
    }

    // Keyed by resource number: 100 + character for a dialogue, 1000 + 10 * character + deck for a
    // deck.
    std::map<int, std::string> resources;
};

// The times beaten passed in choose the lines, while the deck tier comes from the profile's win
// counts; the two halves vary one and then the other.
TEST_F(AreaTest, LinesFollowTheTimesBeatenAndDecksTheWins) {
    struct Case {
        int timesBeaten;
        const char* greeting;
        const char* win;
    };
    // Greeting and win lines change at different counts: 6 already brings the second greeting but
    // still the first win set, 10 brings the second win set, and 15 the third of both.
    for (const Case c : {Case{5, "GA", "WA"}, Case{6, "GB", "WA"}, Case{10, "GB", "WB"},
                         Case{14, "GB", "WB"}, Case{15, "GC", "WC"}}) {
        SCOPED_TRACE(c.timesBeaten);
        LoadCharacterScene("TAMSIN", c.timesBeaten);
        EXPECT_EQ(g.world.GreetingLines[2], std::string("TAMSIN ") + c.greeting + "2");
        EXPECT_EQ(g.world.WinLines[1], std::string("TAMSIN ") + c.win + "1");
        EXPECT_EQ(g.world.LoseLines[5], "L5");
        EXPECT_EQ(g.world.DialogueSet4[1], "TAMSIN D1");
        EXPECT_EQ(g.world.DialogueSet5[5], "(trade)");
        EXPECT_EQ(g.world.OppDeckFileNames[3], "TAMSIN.DC3");
        EXPECT_EQ(g.world.CurrentOpponent, 1);
    }
    struct Tier {
        int oppWins, winCount, tier;
    };
    // Either count can raise the tier and the higher result holds: 5 wins over the duelist or 50
    // in all give tier 2, 15 or 100 give tier 3. The row 4/49 sits just below both limits of tier
    // 2.
    for (const Tier t : {Tier{4, 49, 1}, Tier{0, 50, 2}, Tier{4, 100, 3}, Tier{15, 0, 3},
                         Tier{5, 0, 2}, Tier{0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(t.oppWins) + "/" + std::to_string(t.winCount));
        g.profile.OppWins[1] = t.oppWins;
        g.profile.WinCount = t.winCount;
        LoadCharacterScene("TAMSIN", 0);
        EXPECT_EQ(g.duel.OppDuelDeck[1], t.tier);
    }
}

TEST_F(AreaTest, DialogueTextIsWindows1252AndNoTradeIsNeverShown) {
    // The literal is split because a hex escape takes every hex digit that follows it, and C, a
    // and f are all hex digits. The four high bytes must come out as curly quotes, an accented e
    // and the euro sign.
    resources[101] = WithLine(resources[101], 4,
                              "\x93"
                              "Caf\xe9"
                              "\x94 \x80");
    resources[101] = WithLine(resources[101], 56, "(no trade)");
    resources[101] = WithLine(resources[101], 52, "Not today.");
    AreaForm& area = Enter(1);
    EXPECT_EQ(g.world.GreetingLines[1], "\u201CCaf\u00E9\u201D \u20AC");
    ui.Click(area.MiscButton);
    EXPECT_EQ(area.DialogueBox.Caption, "Not today.TAMSIN T2TAMSIN T3TAMSIN T4");
    EXPECT_EQ(g.world.AreaDialogueState, 1);
}

TEST_F(AreaTest, OneDeckForEveryTierAndAShortFusionDeckAfterALongOne) {
    // All three deck names now point to the first deck, so tier 3 has to load resource 1011, whose
    // first card is 1, and not 1013, whose first card is 3.
    resources[101] = WithLine(WithLine(resources[101], 71, "TAMSIN.DC1"), 72, "TAMSIN.DC1");
    // Twenty Fusion cards come first and two after them; positions 3 to 20 would keep their 10s if
    // loading did not clear the rest of the list.
    resources[1011] = FixtureDeck(1, 20);
    resources[1021] = FixtureDeck(5, 2);
    g.profile.WinCount = 100;
    LoadCharacterScene("TAMSIN", 0);
    EXPECT_EQ(g.duel.OppDuelDeck[1], 1);
    EXPECT_EQ(g.duel.OppDuelFusionDeck[20], 10);
    g.profile.WinCount = 0;
    LoadCharacterScene("OSWIN", 0);
    EXPECT_EQ(g.duel.OppDuelDeck[1], 5);
    EXPECT_EQ(g.duel.OppDuelFusionDeck[2], 10);
    for (int i = 3; i <= 20; ++i) EXPECT_EQ(g.duel.OppDuelFusionDeck[i], 0) << i;
    // The dialogue is taken from the resource without a file of that name being left in the test
    // folder.
    EXPECT_FALSE(folder.Exists("TAMSIN.DIA"));
}

// Each row spoils one resource and loads the scene it belongs to. The failure must show one error
// box that names the culprit, keep the duelist met before and put the buttons into the walking
// state.
TEST_F(AreaTest, BadResourcesAreNamedAndLeaveTheWindowWalking) {
    struct Case {
        const char* name;
        // Left empty for the unknown keyword, where the resources are intact and the keyword
        // itself is at fault; the loop tests for that before calling.
        std::function<void(std::map<int, std::string>&)> spoil;
        std::string keyword;
        std::string named;
    };
    const Case cases[] = {
        {"unknown keyword", {}, "NOBODY", "NOBODY"},
        {"missing dialogue", [](auto& r) { r.erase(101); }, "TAMSIN", "resource 101"},
        {"missing deck", [](auto& r) { r.erase(1011); }, "TAMSIN", "resource 1011"},
        {"deck name", [](auto& r) { r[101] = WithLine(r[101], 70, "OSWIN.DC1"); }, "TAMSIN",
         "OSWIN.DC1"},
        {"wanted card", [](auto& r) { r[101] = WithLine(r[101], 58, "many"); }, "TAMSIN", "many"},
        {"duelist number", [](auto& r) { r[101] = WithLine(r[101], 3, "x"); }, "TAMSIN", "line 3"},
        {"deck card", [](auto& r) { r[1011] = WithLine(r[1011], 12, "ten"); }, "TAMSIN", "ten"},
        {"short dialogue", [](auto& r) { r[101] = r[101].substr(0, 200); }, "TAMSIN",
         "resource 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full copy, put back at the end of the row, so the damage of one row does not reach the
        // next.
        const auto kept = resources;
        if (c.spoil) c.spoil(resources);
        // The rows spoil resources of character 1, so this scene with opponent 8 still loads
        // properly and gives the failure something to preserve.
        AreaForm& area = Enter(2);  // opponent 8 stands at the first spot
        ASSERT_EQ(g.world.CurrentOpponent, 8);
        ui.ClearRecords();
        // Set by hand so that "Walk Around" further down must have been written by the failed
        // load.
        area.YesButton.Caption = "Duel";
        LoadCharacterScene(c.keyword, 0);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Title, "Error");
        EXPECT_NE(ui.Boxes[0].Text.find(c.named), std::string::npos) << ui.Boxes[0].Text;
        EXPECT_EQ(g.world.AreaDialogueState, 0);
        EXPECT_EQ(g.world.CurrentOpponent, 8) << "the scene before stays";
        EXPECT_EQ(area.YesButton.Caption, "Walk Around");
        EXPECT_TRUE(area.YesButton.Enabled);
        EXPECT_EQ(area.NoButton.Caption, "To Map");
        EXPECT_FALSE(area.MiscButton.Enabled);
        // The step shows that the window still works after the error: it goes from the first spot
        // to the second.
        ui.Click(area.YesButton);  // walks on
        EXPECT_EQ(g.world.AreaSpot, 2);
        area.Unload();
        resources = kept;
    }
}

TEST_F(AreaTest, WalkingTheStages) {
    g.world.CharacterPictures[1] = "ONE.JPG";
    // An empty picture name must give an empty picture, not the bare folder "PICS/".
    g.world.CharacterPictures[2] = "";
    AreaForm& area = Enter(1);
    EXPECT_EQ(area.Caption, "Stage 1");
    EXPECT_EQ(Met(), "TAMSIN");
    EXPECT_EQ(g.world.AreaDialogueState, 1);
    EXPECT_EQ(area.MiscButton.Caption, "Trade");
    EXPECT_EQ(area.CharacterPictureBox.Picture, "PICS/ONE.JPG");
    // Four spots in a ring: the fourth step to the right comes back to the first duelist, and the
    // step to the left after it goes from spot 1 to spot 4.
    for (const char* next : {"OSWIN", "SELLA", "KIT", "TAMSIN"}) {
        ui.Click(area.RightButton);
        EXPECT_EQ(Met(), next);
        if (Met() == "OSWIN") {
            EXPECT_EQ(area.CharacterPictureBox.Picture, "");
        }
    }
    ui.Click(area.LeftButton);
    EXPECT_EQ(Met(), "KIT");
    EXPECT_EQ(g.world.AreaSpot, 4);
    // Direction 0 resets the spot and shows nothing.
    BuildAreaScene(0);
    EXPECT_EQ(g.world.AreaSpot, 0);
    EXPECT_EQ(Met(), "KIT");
}

// Spots whose gate is closed are passed over in both directions, so the walk must find the next
// open one, come round to the same one, or end when there is none.
TEST_F(AreaTest, TheSecretStageSkipsClosedGates) {
    g.profile.ProgressFlags[4] = 1;
    AreaForm& area = Enter(7);
    EXPECT_EQ(area.Caption, "The Secret Stage!");
    // With a single gate open, right, left and right again all lead back to opponent 30.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.world.CurrentOpponent, 30);
        ui.Click(i % 2 ? area.LeftButton : area.RightButton);
    }
    area.Unload();
    g.profile.ProgressFlags[4] = 0;
    g.profile.ProgressFlags[3] = 1;
    // Flags 3 and 20 open spots 1 and 19. Going right from 1 jumps the closed ones between, right
    // from 19 wraps to 1, and left from 1 wraps to 19.
    g.profile.ProgressFlags[20] = 1;
    Enter(7);
    EXPECT_EQ(g.world.AreaSpot, 1);
    ui.Click(area.RightButton);
    EXPECT_EQ(g.world.AreaSpot, 19);
    EXPECT_EQ(g.world.CurrentOpponent, 68);
    ui.Click(area.RightButton);
    EXPECT_EQ(g.world.AreaSpot, 1);
    ui.Click(area.LeftButton);
    EXPECT_EQ(g.world.AreaSpot, 19);
    area.Unload();
    // Word 5 without word 1 opens no gate: one pass, then the empty stage.
    g.profile.ProgressFlags.Fill(0);
    g.profile.ProgressFlags[5] = 1;
    // Cleared so that the 0 checked below shows that no duelist was loaded, not one left from the
    // walk above.
    g.world.CurrentOpponent = 0;
    Enter(7);
    EXPECT_EQ(g.world.AreaSpot, 0);
    EXPECT_EQ(g.world.CurrentOpponent, 0);
    EXPECT_EQ(g.world.AreaDialogueState, 0);
    EXPECT_FALSE(area.DialogueBox.Caption.empty());
    EXPECT_TRUE(area.YesButton.Enabled);
    // With nobody there, No is the way to the map, and it closes the area window.
    ui.Click(area.NoButton);
    EXPECT_FALSE(area.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

TEST_F(AreaTest, TheRivalStandsInTheWayAtEveryTenthWin) {
    struct Case {
        int winCount, area, rival;
    };
    // At 30 wins the rival is 26 and at 40 it is 27. Area 7 is exempt even at 30, and a count of 0
    // brings no rival although it divides by ten.
    for (const Case c : {Case{30, 2, 26}, Case{40, 2, 27}, Case{30, 7, 0}, Case{0, 2, 0}}) {
        SCOPED_TRACE(c.winCount * 100 + c.area);
        g.profile.WinCount = c.winCount;
        g.profile.OppWins[26] = 2;
        g.profile.OppWins[27] = 2;
        // Opens a gate of area 7, so the row for that area has an ordinary duelist to meet.
        g.profile.ProgressFlags[3] = 1;
        AreaForm& area = Enter(c.area);
        // Checked on arrival, after a step right and after a step left: while the count stands,
        // walking on does not get past the rival.
        for (int i = 0; i < 3; ++i) {
            if (c.rival) {
                EXPECT_EQ(g.world.CurrentOpponent, c.rival);
                EXPECT_EQ(g.world.AreaSpot, 0) << "the spot is not moved";
                EXPECT_EQ(g.world.AreaDialogueState, 1);
            } else {
                EXPECT_NE(g.world.CurrentOpponent, 26);
                EXPECT_NE(g.world.CurrentOpponent, 27);
            }
            ui.Click(i == 1 ? area.LeftButton : area.RightButton);
        }
        area.Unload();
    }
}

// The rows 7/3 and 4/6 both add up to ten wins and open the full walk 27, 26, 28, whichever rival
// holds the larger share. With 5/0 every step stays at 27.
TEST_F(AreaTest, TheFinalStageGrowsWithTheRivalsWins) {
    struct Case {
        int wins26, wins27;
        std::vector<int> walk;  // the opponents of three steps forward
    };
    const Case cases[] = {
        {7, 3, {27, 26, 28}},
        {5, 0, {27, 27, 27}},
        {4, 6, {27, 26, 28}},
    };
    for (const Case& c : cases) {
        g.profile.OppWins[26] = c.wins26;
        g.profile.OppWins[27] = c.wins27;
        // The row before leaves its dialogue state behind, so each row starts from 0.
        g.world.AreaDialogueState = 0;
        AreaForm& area = Enter(6);
        EXPECT_EQ(area.Caption, "Stage 6 -- The Final Stage");
        for (int opponent : c.walk) {
            EXPECT_EQ(g.world.CurrentOpponent, opponent);
            ui.Click(area.RightButton);
        }
        area.Unload();
    }
}

// Area 8 draws its duelist at random, so the test gathers many draws and looks at who appears in
// the set and who does not.
TEST_F(AreaTest, TheSideBattleAdmitsOnlyWhomTheProgressAllows) {
    auto draws = [&](int count) {
        std::set<int> met;
        for (int i = 0; i < count; ++i) {
            g.world.CurrentArea = 8;
            // Time has to move between draws, since the seed comes from the clock and an unchanged
            // clock would give the same one again.
            ui.Advance(13);  // a new seed from the clock
            BuildAreaScene(1);
            met.insert(g.world.CurrentOpponent);
            // In this area the spot is the duelist's own number, not a position along a walk.
            EXPECT_EQ(g.world.AreaSpot, g.world.CurrentOpponent);
        }
        return met;
    };
    FormOf<AreaForm>().Load();
    ui.Advance(1);
    // There are fewer than 100 characters, so after 1500 draws a number that is missing can be
    // taken as closed and not as bad luck.
    std::set<int> met = draws(1500);
    for (int n : {26, 27, 28, 31, 29, 30, 32, 39, 40, 44, 45, 46, 65, 68, 69, 73})
        EXPECT_EQ(met.count(n), 0u) << n;
    EXPECT_EQ(met.count(91), 1u);
    EXPECT_EQ(met.count(1), 1u);
    // The flag and the story marker together let in 26, 27, 28, 31 and 40; 69 needs something else
    // and must stay out.
    g.profile.ProgressFlags[1] = 1;
    g.profile.StoryMarkers[1] = kStory1Finished;
    resources[199] = WithLine(resources[199], 8, "MORVANE2 waits");
    met = draws(1500);
    for (int n : {26, 27, 28, 31, 40}) EXPECT_EQ(met.count(n), 1u) << n;
    EXPECT_EQ(met.count(69), 0u);
    // Duelists 26-28 speak with their second keywords there; their greeting keeps the state.
    for (int i = 0; i < 3000 && Met() != "MORVANE2"; ++i) {
        // Written before every draw, because greetings that do ask for a duel change the state;
        // what is left after the last draw is then the work of that one scene.
        g.world.AreaDialogueState = 4;
        ui.Advance(13);
        BuildAreaScene(1);
        if (g.world.CurrentOpponent == 28) break;
    }
    ASSERT_EQ(g.world.CurrentOpponent, 28);
    EXPECT_EQ(Met(), "MORVANE2");
    EXPECT_EQ(g.world.AreaDialogueState, 4) << "a greeting without a duel command keeps it";
}

// No has two meanings: while a duel is on offer it declines and leaves the window open for
// walking, and after that it goes to the map and sets the current area to 0.
TEST_F(AreaTest, DecliningShowsTheDeclineLinesAndTradeThenDoesNothing) {
    AreaForm& area = Enter(1);
    ui.Click(area.NoButton);
    EXPECT_EQ(area.DialogueBox.Caption, "TAMSIN D1TAMSIN D2TAMSIN D3TAMSIN D4D5");
    EXPECT_EQ(g.world.AreaDialogueState, 0);
    EXPECT_EQ(area.YesButton.Caption, "Walk Around");
    EXPECT_EQ(area.NoButton.Caption, "To Map");
    // Calls the handler directly, so the handler itself has to ignore a trade in this state,
    // whatever the button allows.
    area.MiscButton_Click();
    EXPECT_EQ(area.DialogueBox.Caption, "TAMSIN D1TAMSIN D2TAMSIN D3TAMSIN D4D5");
    ui.Click(area.NoButton);
    EXPECT_FALSE(area.Loaded());
    EXPECT_EQ(g.world.CurrentArea, 0);
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

TEST_F(AreaTest, TradesAskForTheSpareCardFromEachStartAndThenLeave) {
    // Wanted cards 11-15: the player spares only card 14 at first.
    std::string t = resources[101];
    for (int i = 0; i < 5; ++i) {
        t = WithLine(t, 58 + i, std::to_string(11 + i));
        t = WithLine(t, 64 + i, std::to_string(21 + i));
    }
    resources[101] = t;
    // Marks deck slot 1 as used, so its cards count as needed. A card is spare when more copies
    // are owned than the deck holds: two of card 14 with one in the deck leave one, while the
    // single copies of 11 and 12 leave none.
    g.profile.DeckSlotUsed[1] = 1;
    g.profile.OwnedCopies[11] = 1;
    g.profile.SavedDecks[1][1] = 11;  // in a main deck
    g.profile.OwnedCopies[12] = 1;
    g.profile.SavedFusionDecks[1][1] = 12;  // in a Fusion Deck: kept, not spare either
    g.profile.OwnedCopies[14] = 2;
    g.profile.SavedDecks[1][2] = 14;
    AreaForm& area = Enter(1);
    ui.Click(area.MiscButton);
    // Four refusals, each followed by the same request. That fits a search that begins one wanted
    // card further every time: from 11, 12, 13 and 14 it reaches 14, and from 15 it finds nothing,
    // which brings the apology.
    for (int offer = 1; offer <= 4; ++offer) {
        SCOPED_TRACE(offer);
        EXPECT_EQ(g.world.AreaDialogueState, 2);
        EXPECT_EQ(g.world.TradeGiveCard, 14);
        // Which of the five offered cards comes is left open; just the range is checked.
        EXPECT_GE(g.world.TradeGetCard, 21);
        EXPECT_LE(g.world.TradeGetCard, 25);
        EXPECT_EQ(area.DialogueBox.Caption, "I see you have a " + Card(14).Name +
                                                ". Would you like to trade it for a " +
                                                Card(g.world.TradeGetCard).Name + "?");
        EXPECT_EQ(area.YesButton.Caption, "Yes");
        EXPECT_FALSE(area.MiscButton.Enabled);
        ui.Click(area.NoButton);
    }
    EXPECT_EQ(g.world.AreaDialogueState, 0);
    EXPECT_EQ(area.DialogueBox.Caption,
              "Sorry.  You don't seem to have what I'm looking for.(Your partner leaves.)");
    // With card 15 spare as well, the fifth offer asks for it and its No ends the trade.
    g.profile.OwnedCopies[15] = 1;
    // One step away and back loads the duelist again, which makes the trade available after it had
    // ended.
    ui.Click(area.RightButton);
    ui.Click(area.LeftButton);
    ui.Click(area.MiscButton);
    // These four refusals pass the offers for card 14; the fifth offer begins at card 15, which is
    // spare now. Refusing that one ends with a different text from a search that found nothing.
    for (int offer = 1; offer <= 4; ++offer) ui.Click(area.NoButton);
    EXPECT_EQ(g.world.TradeGiveCard, 15);
    ui.Click(area.NoButton);
    EXPECT_EQ(area.DialogueBox.Caption, "The duelist leaves.");
    EXPECT_EQ(g.world.TradeOfferNo, 0);
    // Accepting moves one copy each way.
    ui.Click(area.RightButton);
    ui.Click(area.LeftButton);
    ui.Click(area.MiscButton);
    // Read before the click, because accepting ends the trade, and the owned count is compared
    // with its value from before.
    const int get = g.world.TradeGetCard;
    const int before = g.profile.OwnedCopies[get];
    ui.ClearRecords();
    ui.Click(area.YesButton);
    EXPECT_EQ(g.profile.OwnedCopies[14], 1);
    EXPECT_EQ(g.profile.OwnedCopies[get], before + 1);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "Trade");
    EXPECT_EQ(ui.Boxes[0].Text, "You received this card!");
    EXPECT_EQ(area.DialogueBox.Caption, "(The trade has been completed!  Your partner leaves.)");
    EXPECT_EQ(g.world.AreaDialogueState, 0);
}

// State 3 with a click on the dialogue box is the step after a won duel. The bonus packs depend on
// the win count and the area: 200 wins give three in area 1, 40 wins give two in area 8, and 10 or
// 30 in area 1 give none.
TEST_F(AreaTest, RewardsAndBonusPacksAfterAWin) {
    struct Case {
        int winCount;
        int area;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {10, 1, {}},
        {30, 1, {}},
        {200,
         1,
         {"You've won a Promo Edition pack!", "You've won a Special Edition pack!",
          "You've won a Ryz Edition pack!"}},
        {40, 8, {"You've won a Special Edition pack!", "You've won a Ryz Edition pack!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winCount);
        g.world.CurrentArea = c.area;
        AreaForm& area = FormOf<AreaForm>();
        area.Show();
        g.profile.WinCount = c.winCount;
        // Set by hand in place of a duel; a real win leaves the same state.
        g.world.AreaDialogueState = 3;
        ui.ClearRecords();
        ui.Click(area.DialogueBox);
        std::vector<std::string> bonus;
        // Filtered by title, so boxes from other steps of the reward do not disturb the
        // comparison; the order of the packs is still checked.
        for (const auto& b : ui.Boxes)
            if (b.Title == "Bonus Pack") bonus.push_back(b.Text);
        EXPECT_EQ(bonus, c.boxes);
        EXPECT_EQ(g.world.AreaDialogueState, 0);
        // In area 8 the Yes button stays off afterwards, so the player cannot walk on from there
        // and is left with No.
        EXPECT_EQ(area.YesButton.Enabled, c.area != 8);
        EXPECT_TRUE(area.NoButton.Enabled);
        EXPECT_FALSE(area.MiscButton.Enabled);
        // The list is copied before anything is closed, since unloading a window changes which
        // ones are visible. Reward windows must not stay open into the next row.
        const std::vector<platform::Form*> shown = ui.VisibleForms();
        for (platform::Form* f : shown)
            if (f != &area) f->Unload();
        area.Unload();
    }
}

// Sets the moment after the win by hand: final area, opponent 28, flag 1 already set and state 3.
// The click must then lead to the map and the credits, clear the area, the spot and the side
// battle mark, and hand out nothing.
TEST_F(AreaTest, BeatingTheLastDuelistEndsTheGame) {
    g.world.CurrentArea = 6;
    AreaForm& area = FormOf<AreaForm>();
    area.Show();
    g.world.CurrentOpponent = 28;
    g.profile.ProgressFlags[1] = 1;
    g.world.AreaDialogueState = 3;
    g.world.SideBattleArmed = -1;
    // The sum over all cards catches a reward of whichever card it might be.
    auto owned = [&] {
        int sum = 0;
        for (int c = 1; c <= kCardCount; ++c) sum += g.profile.OwnedCopies[c];
        return sum;
    };
    const int before = owned();
    ui.Click(area.DialogueBox);
    EXPECT_FALSE(area.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
    EXPECT_TRUE(FormOf<CreditsForm>().Visible());
    EXPECT_EQ(g.world.CurrentArea, 0);
    EXPECT_EQ(g.world.AreaSpot, 0);
    EXPECT_EQ(g.world.SideBattleArmed, 0);
    EXPECT_EQ(owned(), before) << "no reward";
}

// The road of a duel met in a real area: the Duel button leaves for the deck choice, the
// end of the duel books it against the scene's duelist and the area hands out what follows.
TEST_F(AreaTest, ADuelMetInAnAreaEndsBackThere) {
    // A % in the expected boxes marks the place of the gained card's name, which is filled in
    // during the run because the names come from the card library.
    struct Case {
        const char* name;
        int area;
        int result;
        int lossesBefore;
        std::vector<std::string> boxes;  // after the duel, in order
        const char* text;                // the dialogue box after the duel
        bool givesCard;
        bool lossFlag;
    };
    const Case cases[] = {
        {"a win gives the card of (give card) -1",
         1,
         1,
         0,
         {"You've gained 10 Duel Points!", "You've gained the " + std::string("%") + " card!"},
         "TAMSIN WA1 TAMSIN WA2  ",
         true,
         false},
        {"the twentieth loss",
         1,
         2,
         19,
         {"You've gained 5 Duel Points!"},
         "TAMSIN L1 TAMSIN L2 TAMSIN L3 TAMSIN L4 L5 ",
         false,
         true},
        {"a draw",
         1,
         3,
         0,
         {"You've gained 5 Duel Points!"},
         "TAMSIN L1 TAMSIN L2 TAMSIN L3 TAMSIN L4 L5 ",
         false,
         false},
    };
    // The win lines give card 2096 through -1 on the line after "(give card)".
    resources[101] =
        WithLine(WithLine(WithLine(resources[101], 30, "(give card)"), 31, "-1"), 32, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for every row, so the counts below can be compared with plain 0 and 1.
        g.profile = PlayerProfile{};
        g.profile.LossCount = c.lossesBefore;
        // With a stake of 10 a win pays the full 10 points, and a loss or a draw pays 5.
        g.world.DuelStake = 10;
        AreaForm& area = Enter(c.area);
        ASSERT_EQ(g.world.CurrentOpponent, 1);
        ui.Click(area.YesButton);  // "Duel"
        EXPECT_FALSE(area.Visible());
        EXPECT_TRUE(FormOf<SelectDeckForm>().Visible());
        // The duel is not played: the deck choice is closed, the result is written into the duel
        // state, and FinishDuel does the booking and returns to the area.
        FormOf<SelectDeckForm>().Unload();
        ui.ClearRecords();
        Duel().DuelResult = c.result;
        FinishDuel();
        EXPECT_TRUE(area.Visible());
        std::vector<std::string> boxes;
        for (const auto& b : ui.Boxes) boxes.push_back(b.Text);
        std::vector<std::string> expected = c.boxes;
        for (auto& e : expected)
            if (const size_t at = e.find('%'); at != std::string::npos)
                e.replace(at, 1, Card(2096).Name);
        EXPECT_EQ(boxes, expected);
        // Here every line is followed by a space. In the win row the command and its number are
        // not shown, and the emptied last line adds its space alone, hence two at the end.
        EXPECT_EQ(area.DialogueBox.Caption, c.text);
        EXPECT_EQ(g.profile.OwnedCopies[2096], c.givesCard ? 1 : 0);
        EXPECT_EQ(g.profile.OppWins[1], c.result == 1 ? 1 : 0);
        // The loss row starts at 19, so this duel makes it 20, and that sets the flag.
        EXPECT_EQ(g.profile.ProgressFlags[10], c.lossFlag ? 1 : 0);
        // The state tells the next click what to do: 3 leads to the reward, 4 goes back to walking
        // without one.
        EXPECT_EQ(g.world.AreaDialogueState, c.result == 1 ? 3 : 4);
        EXPECT_FALSE(area.YesButton.Enabled);
        ui.Click(area.DialogueBox);
        EXPECT_EQ(FormOf<WinCardForm>().Visible(), c.result == 1) << "the reward offer";
        if (c.result == 1) {
            // All five places must hold a card, as the player can page through each of them.
            for (int i = 1; i <= 5; ++i) EXPECT_NE(game().world.RewardCards[i], 0) << i;
        }
        EXPECT_EQ(g.world.AreaDialogueState, 0);
        EXPECT_TRUE(area.YesButton.Enabled);
        EXPECT_TRUE(area.RightButton.Enabled);
        // Unloaded in every row, so a reward window from the win is not still visible when the
        // loss is checked.
        FormOf<WinCardForm>().Unload();
        area.Unload();
    }
}

// Five wins over each rival open the whole final stage, and two steps right lead from 27 past 26
// to 28.
TEST_F(AreaTest, BeatingTheLastDuelistInTheFinalStagePaysTheBonusOnce) {
    g.profile.OppWins[26] = 5;
    g.profile.OppWins[27] = 5;
    g.world.DuelStake = 30;
    AreaForm& area = Enter(6);
    ui.Click(area.RightButton);
    ui.Click(area.RightButton);
    ASSERT_EQ(g.world.CurrentOpponent, 28);
    ui.Click(area.YesButton);
    FormOf<SelectDeckForm>().Unload();
    ui.ClearRecords();
    Duel().DuelResult = kDuelWon;
    FinishDuel();
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[1].Title, "Bonus!");
    // The stake of 30 and a bonus of 1000. The first box reports the stake and the second the
    // bonus.
    EXPECT_EQ(g.profile.DuelPoints, 1030);
    EXPECT_EQ(g.profile.ProgressFlags[1], 1);
    ui.Click(area.DialogueBox);
    EXPECT_FALSE(area.Loaded());
    EXPECT_TRUE(FormOf<CreditsForm>().Visible());
    // The ending takes the place of the usual card offer.
    EXPECT_FALSE(FormOf<WinCardForm>().Visible());
}

// The reward window left open while the player accepts the next duel: its candidates are not the
// duel's and stay through that duel's set-up; a further win does not draw over them, and Choose
// still adds exactly the candidate on show.
TEST_F(AreaTest, ARewardLeftOpenIsTakenAfterTheNextDuelsSetUpAndAFurtherWin) {
    g.world.DuelStake = 10;
    AreaForm& area = Enter(1);
    // One whole round: accept, close the deck choice, book a win and click the dialogue, which
    // opens the reward window.
    auto win = [&] {
        ui.Click(area.YesButton);  // "Duel"
        FormOf<SelectDeckForm>().Unload();
        Duel().DuelResult = kDuelWon;
        FinishDuel();
        ui.Click(area.DialogueBox);
    };
    win();
    WinCardForm& reward = FormOf<WinCardForm>();
    ASSERT_TRUE(reward.Visible());
    // Pages to the second candidate, so a window that fell back to the first would be noticed.
    ui.Click(reward.RightButton);
    // A copy, not a reference: it is compared with the live list after the set-up and after the
    // second win.
    const auto candidates = g.world.RewardCards;
    const int shown = candidates[2];
    ASSERT_NE(shown, 0);
    const int ownedBefore = g.profile.OwnedCopies[shown];
    // The total is kept next to the count of the shown card, so an extra card of another number
    // would show up too.
    int totalBefore = 0;
    for (int card = 1; card <= kCardCount; ++card) totalBefore += g.profile.OwnedCopies[card];

    // The next duel is accepted with the window open; its set-up starts the duel afresh and its
    // hand is paged.
    ui.Click(area.YesButton);
    FormOf<SelectDeckForm>().Unload();
    // Closing the deck choice left no deck picked, so both sides get 40 copies of card 2 before
    // the duel is set up.
    for (int i = 1; i <= 40; ++i) Duel().PlayerDuelDeck[i] = Duel().OppDuelDeck[i] = 2;
    LoadDuelDecks();
    StartDuel();
    // The duel's own paging position, set to a value unlike the window's 2. It must still be 4 at
    // the end, which shows that the two do not share an index.
    Duel().CurrentIndex = 4;
    EXPECT_EQ(g.world.RewardCards, candidates);
    EXPECT_TRUE(reward.Visible());

    // Won again before Choose: the window keeps its candidates and the one on show.
    Duel().DuelResult = kDuelWon;
    FinishDuel();
    ui.Click(area.DialogueBox);
    EXPECT_EQ(g.world.RewardCards, candidates);
    EXPECT_EQ(reward.CandidateShown, 2);

    // Closing with this button takes the candidate on show, and does so once although two duels
    // were won while the offer stood.
    ui.Click(reward.CloseButton);
    EXPECT_FALSE(reward.Loaded());
    EXPECT_EQ(g.profile.OwnedCopies[shown], ownedBefore + 1);
    int total = 0;
    for (int card = 1; card <= kCardCount; ++card) total += g.profile.OwnedCopies[card];
    EXPECT_EQ(total, totalBefore + 1) << "one card for the one offer";
    EXPECT_EQ(Duel().CurrentIndex, 4) << "the reward window pages its own candidates";
    area.Unload();
}

}  // namespace
}  // namespace vantor
