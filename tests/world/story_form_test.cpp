// The story window on fixture chapters: the tag language line by line, the pauses and the
// clicks, the story duels, the storylines' progress, and the faults that close the window.
#include "world/story_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "collection/levels.h"
#include "story_fixture.h"
#include "world/area_form.h"

namespace vantor {
namespace {

using platform::Align;

// The table rows arrange the fixture's game and folder.
class StoryFormTest : public testing::StoryTest {
public:
    using StoryTest::folder;
    using StoryTest::g;
    using StoryTest::hidden;
    using StoryTest::resources;
};

// Builds the exact caption a [card] line must show for a card the player does not own yet. The
// tests compare whole strings, so a change of wording in the story window has to be repeated here.
std::string Gift(int card) {
    return "(You have received the [" + Card(card).Name + "] card.)";
}

// One chapter of storyline 1 played through by clicks: the text of each pause, then what
// holds at the last pause (or, without pauses, once the chapter has ended).
struct ScriptCase {
    // Goes into the failure trace and also decides a rule: only a row whose name contains "level"
    // may leave a message box behind.
    const char* name;
    std::vector<std::string> body;
    // May be empty. Runs after the chapter is stored and before the window opens, so it can still
    // change the profile or write picture files.
    std::function<void(StoryFormTest&)> arrange;
    // The expected captions in order, one for each click the chapter waits for. Besides "###", a
    // new card and a points line pause too.
    std::vector<std::string> pauses;
    std::function<void(StoryFormTest&, frmStory&)> check;
};

// The rows share one fixture: profile values and files written by one row are still there for the
// next. A row that depends on such a value therefore sets it in its own arrange step.
TEST_F(StoryFormTest, EachLineOfAChapterDoesWhatItsTagSays) {
    const int n3 = 3, n4 = 4;
    // The picture file name that belongs to card 3, captured by copy in the lambdas that write the
    // file and check the picture.
    const std::string back = CardPictureFile(n3);
    const ScriptCase cases[] = {
        {"dialogue lines join, each followed by a space",
         {"Hello there.", "Welcome.", "###"},
         {},
         {"Hello there. Welcome. "},
         {}},
        {"tags in capitals act, the title takes the next line",
         {"[TITLE]", "A Quiet Road", "One.", "[BREAK]", "Two.", "###"},
         {},
         {"One. \r\nTwo. "},
         [](StoryFormTest&, frmStory& s) { EXPECT_EQ(s.Caption, "A Quiet Road"); }},
        {"the title takes even a tag as its caption",
         {"[title]", "###", "Text.", "###"},
         {},
         {"Text. "},
         [](StoryFormTest&, frmStory& s) { EXPECT_EQ(s.Caption, "###"); }},
        {"cleartext empties the text",
         {"Gone.", "[cleartext]", "Kept.", "###"},
         {},
         {"Kept. "},
         {}},
        {"character pictures: left, right, centre; Clear is a file name",
         {"[character1] hero.jpg", "[character2] HERO.JPG", "[character2] clear",
          "[Character3] Clear", "###"},
         [](StoryFormTest& t) {
             // The script asks for hero.jpg while the file on disk is HERO.JPG, so the row also
             // covers finding a file in another case.
             t.folder.Write("CHAR_PIC/HERO.JPG", "x");
             t.folder.Write("CHAR_PIC/Clear", "x");
         },
         {""},
         [](StoryFormTest& t, frmStory& s) {
             // The path ends in the name as the disk holds it, not as the script wrote it, and
             // uses forward slashes although the folder setting was built with backslashes.
             EXPECT_EQ(s.imgCharacter1.Picture, t.folder.Path() + "/CHAR_PIC/HERO.JPG");
             // HERO.JPG was loaded here first, then the lower-case word clear removed it.
             EXPECT_EQ(s.imgCharacter2.Picture, "");
             // Tags match in any case, but the word clear does not: with a capital it is looked up
             // as a file, which this row provides.
             EXPECT_EQ(s.imgCharacter3.Picture, t.folder.Path() + "/CHAR_PIC/Clear");
             // The second picture counts as visible although it is empty: clear takes the picture
             // away and does not hide the control.
             EXPECT_TRUE(s.imgCharacter1.Visible && s.imgCharacter2.Visible &&
                         s.imgCharacter3.Visible);
         }},
        {"a missing picture and a folder in the name give an empty picture",
         {"[character1] hero.jpg", "[character1] GONE.JPG", "[character2] ../CHAR_PIC/hero.jpg",
          "###"},
         [](StoryFormTest& t) { t.folder.Write("CHAR_PIC/HERO.JPG", "x"); },
         {""},
         [](StoryFormTest&, frmStory& s) {
             // A valid picture was set one line earlier, so a name that is not found must empty
             // the control and not leave the old picture standing.
             EXPECT_EQ(s.imgCharacter1.Picture, "");
             // The path would lead to a file that exists. It is refused because the name contains
             // a folder.
             EXPECT_EQ(s.imgCharacter2.Picture, "");
         }},
        {"background from the character folder, clear empties it",
         {"[background] STBG01.JPG", "###", "[background] clear", "[background] STBG01.JPG", "###"},
         [](StoryFormTest& t) { t.folder.Write("CHAR_PIC/STBG01.JPG", "x"); },
         {"", ""},
         [](StoryFormTest& t, frmStory& s) {
             // Looked at during the second pause, so the picture seen is the one loaded again
             // after the clear line.
             EXPECT_EQ(s.picStoryBackground.Picture, t.folder.Path() + "/CHAR_PIC/STBG01.JPG");
         }},
        {"card pictures by number; outside the table or clear: none",
         {"[cardpic1] 3", "[cardpic2] 3", "[cardpic2] 2097", "[cardpic3] 3", "[cardpic3] clear",
          "###"},
         [back](StoryFormTest& t) { t.folder.Write("CARD_PIC/" + back, "x"); },
         {""},
         [back](StoryFormTest& t, frmStory& s) {
             EXPECT_EQ(s.imgCharacter1.Picture, t.folder.Path() + "/CARD_PIC/" + back);
             // Card 3 was shown here before 2097 came, so a number outside the table removes the
             // earlier picture.
             EXPECT_EQ(s.imgCharacter2.Picture, "");
             EXPECT_EQ(s.imgCharacter3.Picture, "");
         }},
        {"a new card is given and waits; the text after it starts afresh",
         {"Before.", "[card] 3", "After.", "###"},
         [](StoryFormTest& t) { t.g.profile.OwnedCopies[3] = 0; },
         {Gift(n3), "After. "},
         [](StoryFormTest& t, frmStory&) { EXPECT_EQ(t.g.profile.OwnedCopies[3], 1); }},
        {"an owned card gives nothing and the next line runs, a card line too",
         {"Before.", "[card] 3", "[card] 4", "###"},
         [](StoryFormTest& t) {
             // Two copies rather than one, so that both a further gift and a reset to one would
             // show up in the check.
             t.g.profile.OwnedCopies[3] = 2;
             t.g.profile.OwnedCopies[4] = 0;
         },
         {Gift(n4), ""},
         [](StoryFormTest& t, frmStory&) {
             EXPECT_EQ(t.g.profile.OwnedCopies[3], 2);
             EXPECT_EQ(t.g.profile.OwnedCopies[4], 1);
         }},
        {"an owned card before a pause shows the text before it",
         {"Before.", "[card] 3", "###"},
         [](StoryFormTest& t) { t.g.profile.OwnedCopies[3] = 1; },
         {"Before. "},
         {}},
        {"points are paid into both counts and may raise the level",
         {"[points] 500"},
         [](StoryFormTest& t) {
             // Worked through: 40 + 500 = 540 to spend, and a total 400 below the threshold ends
             // 100 above it, which lifts level 1 to level 2.
             t.g.profile.DuelPoints = 40;
             t.g.profile.TotalDuelPoints = NextLevelThreshold(1) - 400;
         },
         {"(You have gained 500 Duel Points.)"},
         [](StoryFormTest& t, frmStory&) {
             EXPECT_EQ(t.g.profile.DuelPoints, 540);
             EXPECT_EQ(t.g.profile.TotalDuelPoints, NextLevelThreshold(1) + 100);
             EXPECT_EQ(t.g.profile.DuelistLevel, 2);
         }},
        {"points written with a fraction round to the even neighbour; the sums stay in 32 bits",
         {"[points] 12.5"},
         [](StoryFormTest& t) {
             // 12.5 rounds to 12, not 13. The spendable count starts 4 below the 32-bit maximum,
             // so adding 12 stops at the maximum instead of wrapping, while the total goes from 20
             // to 32. The caption still shows the number as written.
             t.g.profile.DuelPoints = 2147483647 - 4;
             t.g.profile.TotalDuelPoints = 20;
         },
         {"(You have gained 12.5 Duel Points.)"},
         [](StoryFormTest& t, frmStory&) {
             EXPECT_EQ(t.g.profile.DuelPoints, 2147483647);
             EXPECT_EQ(t.g.profile.TotalDuelPoints, 32);
         }},
        {"the player tag appends the name alone; inside a line it is text",
         {"Hello,", "[player] and friends", ", welcome.", "I am [player] too.", "###"},
         {},
         {"Hello, Mira, welcome. I am [player] too. "},
         {}},
        {"a tag glued to more characters is text",
         {"[player]'s turn.", "###"},
         {},
         {"[player]'s turn. "},
         {}},
        {"alignment: center, default; two spaces or another word change nothing",
         {"[align] center", "[align]  default", "[align] right", "###"},
         {},
         {""},
         [](StoryFormTest&, frmStory& s) { EXPECT_EQ(s.lblDialogue.Alignment, Align::Center); }},
        {"alignment back to default in any case",
         {"[align] CENTER", "[align] Default", "###"},
         {},
         {""},
         [](StoryFormTest&, frmStory& s) { EXPECT_EQ(s.lblDialogue.Alignment, Align::Left); }},
        {"a comment needs its marker as a word of its own",
         {"// a comment", "//glued", "###"},
         {},
         {"//glued "},
         {}},
        {"a line beginning with the end word ends the chapter; later lines never run",
         {"One.", "###", "[end of the road", "Never.", "###"},
         {},
         {"One. "},
         {}},
        {"an end word with its bracket closed is text",
         {"[end] of nothing", "###"},
         {},
         {"[end] of nothing "},
         {}},
        {"a chapter of header and end line only ends at once", {}, {}, {}, {}},
        {"a line of more than five words is dialogue as written",
         {"one two three four five six seven", "###"},
         {},
         {"one two three four five six seven "},
         {}},
    };
    // Step 20 of storyline 1 is its third chapter, read from resource 3003. A row replaces that
    // resource, plays it to the end and expects the step to move to 21.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        g.profile.StoryMarkers[1] = 0;
        resources[3003] = testing::Chapter(c.body);
        if (c.arrange) c.arrange(*this);
        Play(1, 20);
        std::vector<std::string> shown;
        // The fixture's ClickThrough is not used here because the check has to run between reading
        // the last caption and the click that leaves it; after that click the window is unloaded.
        while (Waiting()) {
            shown.push_back(Story().lblDialogue.Caption);
            if (shown.size() == c.pauses.size() && c.check) c.check(*this, Story());
            ui.Click(Story().lblDialogue);
        }
        // Without pauses there is no moment to stop at, so the check would run once the chapter
        // has ended.
        if (c.pauses.empty() && c.check) c.check(*this, Story());
        EXPECT_EQ(shown, c.pauses);
        EXPECT_FALSE(Story().Loaded());
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        EXPECT_EQ(g.profile.StoryStep, 21);
        // A fault in a chapter would open a box, so an empty list also shows that the chapter ran
        // without one. The streamed front() is evaluated only when the expectation fails, which
        // means the list then has an entry.
        EXPECT_TRUE(ui.BoxTexts().empty() || std::string(c.name).find("level") != std::string::npos)
            << ui.BoxTexts().front();
        FormOf<GameMapForm>().Unload();
        // Drops the recorded boxes, so the level row's message does not count against the rows
        // after it.
        ui.ClearRecords();
    }
}

TEST_F(StoryFormTest, TheEndLineIsReadUpToLineFiveHundred) {
    // Three header lines, kScriptLines - 4 lines of text and the end line make exactly
    // kScriptLines, so the end line is the last one that is still read. One more line of text
    // gives the fault tested further down.
    std::vector<std::string> body(kScriptLines - 4, "Words.");
    resources[3003] = testing::Chapter(body);
    Play(1, 20);
    EXPECT_EQ(g.profile.StoryStep, 21);
    EXPECT_TRUE(ui.Boxes.empty());

    // Text after the end line is never read.
    resources[3003] = testing::Chapter({"###"}) + "[end script]\r\nnot a line of the chapter\r\n";
    Play(1, 20);
    // Three header lines, the pause and the first end line make five. The chapter is still waiting
    // at its pause, so the window is loaded and the count can be read.
    EXPECT_EQ(Story().ScriptLineCount, 5);
}

TEST_F(StoryFormTest, ClicksDoNothingWithoutAPendingPause) {
    // Between chapters the window stays empty.
    frmStory& s = Play(1, 15);
    // Step 15 lies between the chapters at steps 10 and 20, so the window opens with no script to
    // run.
    ASSERT_TRUE(s.Visible());
    ui.Click(s.picStoryBackground);
    ui.Click(s.imgCharacter1);
    ui.Click(s.imgCharacter2);
    ui.Click(s.lblDialogue);
    s.Form_Click();
    // Zero means that no pause is pending; a pending one is held as -1, which is what Waiting()
    // looks for.
    EXPECT_EQ(s.WaitingForClick, 0);
    EXPECT_EQ(s.lblDialogue.Caption, "");
    EXPECT_EQ(g.profile.StoryStep, 15);
    s.Unload();

    // The centre picture has no click of its own; every other place goes on.
    resources[3003] = testing::Chapter({"One.", "###", "Two.", "###", "Three.", "###", "Four.",
                                        "###", "Five.", "###", "Six.", "###"});
    Play(1, 20);
    ui.Click(s.imgCharacter3);
    // The click on the centre picture must leave the first pause standing. Had it gone on, the
    // caption would already be "Two. ".
    EXPECT_EQ(s.lblDialogue.Caption, "One. ");
    // One entry for each place that takes a click. The chapter has six pauses for these five
    // clicks, so the last click still lands on a pause and the window stays open for the caption
    // check.
    const std::vector<std::function<void()>> clicks = {
        [&] { s.Form_Click(); },
        [&] { ui.Click(s.picStoryBackground); },
        [&] { ui.Click(s.imgCharacter1); },
        [&] { ui.Click(s.imgCharacter2); },
        [&] { ui.Click(s.lblDialogue); },
    };
    // The caption expected after the click of the same index. Each holds only its own sentence
    // because going on from a pause empties the text.
    const char* next[] = {"Two. ", "Three. ", "Four. ", "Five. ", "Six. "};
    for (size_t i = 0; i < clicks.size(); ++i) {
        clicks[i]();
        EXPECT_EQ(s.lblDialogue.Caption, next[i]);
    }
}

TEST_F(StoryFormTest, DeckNamesAreExactAndBelongToTheRunningStoryline) {
    struct Case {
        int storyline;
        const char* name;
        // The number of the deck within its storyline, or 0 when the name does not belong to it.
        int deck;
    };
    // Decks 1 to 9 end in dk and one digit, later ones in d and two digits, so dk10 is no name.
    // Storyline 1 stops at deck 10 and storyline 2 at 24. Case and a trailing space count, and a
    // storyline other than 1 or 2 has no decks.
    const Case cases[] = {
        {1, "ember.dk1", 1},
        {1, "ember.dk9", 9},
        {1, "ember.d10", 10},
        {1, "ember.d11", 0},
        {1, "ember.dk10", 0},
        {1, "Ember.dk1", 0},
        {1, "ember.DK1", 0},
        {1, "ember.dk0", 0},
        {1, "ombrak.dk1", 0},
        {1, "ember.dk1 ", 0},
        {1, "", 0},
        {2, "ombrak.dk1", 1},
        {2, "ombrak.dk9", 9},
        {2, "ombrak.d10", 10},
        {2, "ombrak.d24", 24},
        {2, "ombrak.d25", 0},
        {2, "ombrak.dk10", 0},
        {2, "ember.dk1", 0},
        {0, "ember.dk1", 0},
        {3, "ember.dk1", 0},
    };
    for (const Case& c : cases) {
        g.profile.Storyline = c.storyline;
        EXPECT_EQ(Story().getDeckResource(c.name), c.deck) << c.storyline << " " << c.name;
    }
}

TEST_F(StoryFormTest, ABattleAtTheFirstLineLeavesTheWindowHiddenUntilTheDuelIsWon) {
    resources[3003] = testing::Chapter({"[battle] ember.dk3", "Won.", "###"});
    // Deck 3 of storyline 1 is read from resource 4003, so the battle line and this number have to
    // change together.
    resources[4003] = testing::StoryDeckText(5, {});
    // Gives the player's saved deck 1 a Fusion card, so the copy into the duel can be seen.
    g.profile.SavedFusionDecks(1, 1) = 7;
    folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
    // Taken after the file above is written, so the comparison at the end covers its contents as
    // well as the list of files.
    const auto files = FolderFiles();
    frmStory& s = Play(1, 20);
    EXPECT_TRUE(s.Loaded());
    // The window is loaded but hidden: it keeps its place in the script while the
    // rock-paper-scissors window is in front.
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(FormOf<RPSForm>().Visible());
    // The position counts from 1 and stays on the battle line, which follows the three header
    // lines. After a win the script goes on from the line below.
    EXPECT_EQ(s.ScriptPos, 4);
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(Duel().OppDuelDeck[i], 5);
        EXPECT_EQ(Duel().PlayerDuelDeck[i], g.profile.SavedDecks(1, i));
    }
    EXPECT_EQ(Duel().PlayerDuelFusionDeck[1], 7);

    // Copied after Play, which itself writes the storyline and the step; what follows measures the
    // duel's end alone.
    const auto before = g.profile;
    EndStoryDuel(1);
    // A story duel pays nothing, records nothing and leaves the step alone.
    EXPECT_EQ(g.profile, before);
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(ClickThrough(), std::vector<std::string>{"Won. "});
    EXPECT_EQ(g.profile.StoryStep, 21);
    // Scripts and decks are read in memory: the program folder is as it was.
    EXPECT_EQ(FolderFiles(), files);
}

TEST_F(StoryFormTest, ALaterDeckClearsTheFusionEntriesAnEarlierOneFilled) {
    resources[3003] =
        testing::Chapter({"[battle] ember.dk3", "[battle] ember.dk4", "Both won.", "###"});
    // Four Fusion cards first and two in the next deck, so entries 3 and 4 would keep 103 and 104
    // if the second deck were only written over the first.
    resources[4003] = testing::StoryDeckText(5, {101, 102, 103, 104});
    resources[4004] = testing::StoryDeckText(6, {201, 202});
    Play(1, 20);
    EXPECT_EQ(Duel().OppDuelFusionDeck[4], 104);
    // The win runs on to the second battle line at once, without a pause, so the next deck is
    // already in place when this returns.
    EndStoryDuel(1);
    EXPECT_EQ(Duel().OppDuelDeck[40], 6);
    EXPECT_EQ(Duel().OppDuelFusionDeck[1], 201);
    EXPECT_EQ(Duel().OppDuelFusionDeck[2], 202);
    // Runs through entry 20, so the part of the Fusion Deck beyond both lists is checked to be
    // empty too.
    for (int i = 3; i <= 20; ++i) EXPECT_EQ(Duel().OppDuelFusionDeck[i], 0) << i;
    EndStoryDuel(1);
    EXPECT_EQ(ClickThrough(), std::vector<std::string>{"Both won. "});
}

TEST_F(StoryFormTest, ADuelLostAtTheSecondBattleReplaysTheWholeChapterNextTime) {
    resources[3003] = testing::Chapter({"[card] 3", "[points] 50", "[battle] ember.dk3", "Between.",
                                        "###", "[battle] ember.dk4", "Done.", "###"});
    resources[4003] = testing::StoryDeckText(5);
    resources[4004] = testing::StoryDeckText(6);
    g.profile.OwnedCopies[3] = 0;
    g.profile.StoryMarkers[1] = 0;
    // The starting count for the sum at the end, where three runs of the chapter have paid 50
    // points each.
    const int points = g.profile.DuelPoints;

    // Runs the same road for a lost duel (2) and a drawn one (3): both end the chapter without
    // finishing it.
    for (int result : {2, 3}) {
        SCOPED_TRACE(result);
        // Takes the card away again, so that the second run also shows the gift as a pause.
        g.profile.OwnedCopies[3] = 0;
        Play(1, 20);
        EXPECT_EQ(ClickThrough(),
                  (std::vector<std::string>{Gift(3), "(You have gained 50 Duel Points.)"}));
        EndStoryDuel(1);
        EXPECT_EQ(ClickThrough(), std::vector<std::string>{"Between. "});
        EndStoryDuel(result);
        EXPECT_FALSE(Story().Loaded());
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        // Only the end line moves the step, so a chapter broken off here starts again from its
        // first line.
        EXPECT_EQ(g.profile.StoryStep, 20);
        EXPECT_EQ(g.profile.Storyline, 1);
        // Gifts are written when their line runs and are not taken back when a later duel is lost.
        EXPECT_EQ(g.profile.OwnedCopies[3], 1);
    }

    // The map's Story Stage plays it again: the card is owned, the points come again.
    GameMapForm& map = FormOf<GameMapForm>();
    ASSERT_TRUE(map.cmdStoryStage.IsShown());
    // Goes through the map's own button with the profile left as it is. The card is still owned,
    // so its line gives no pause this time.
    ui.Click(map.cmdStoryStage);
    EXPECT_EQ(ClickThrough(), std::vector<std::string>{"(You have gained 50 Duel Points.)"});
    EndStoryDuel(1);
    EXPECT_EQ(ClickThrough(), std::vector<std::string>{"Between. "});
    EndStoryDuel(1);
    EXPECT_EQ(ClickThrough(), std::vector<std::string>{"Done. "});
    EXPECT_EQ(g.profile.OwnedCopies[3], 1);
    // Two unfinished runs and the finished one: 3 x 50 = 150.
    EXPECT_EQ(g.profile.DuelPoints, points + 150);
    EXPECT_EQ(g.profile.StoryStep, 21);
}

TEST_F(StoryFormTest, TheCloseBoxLeavesForTheMapWithTheStepKept) {
    resources[3003] = testing::Chapter({"[card] 3", "Wait.", "###"});
    g.profile.OwnedCopies[3] = 0;
    frmStory& s = Play(1, 20);
    ASSERT_TRUE(Waiting());
    // Closes the window in the middle of a pause. The chapter has not reached its end line, so it
    // counts as not played and the map offers it again.
    ui.CloseBox(s);
    EXPECT_FALSE(s.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
    EXPECT_EQ(g.profile.Storyline, 1);
    EXPECT_EQ(g.profile.StoryStep, 20);
    EXPECT_TRUE(FormOf<GameMapForm>().cmdStoryStage.IsShown());
}

// The state words a chapter's end may change.
struct Progress {
    // The two markers are StoryMarkers 1 and 2, and memorial is UnlockMarkers 4. One value for all
    // five lets a row compare the whole state at once.
    int storyline, step, marker1, marker2, memorial;
    bool operator==(const Progress&) const = default;
};

// Lets a failed comparison print the five values. It has to stand in the namespace of Progress for
// the test library to find it.
std::ostream& operator<<(std::ostream& os, const Progress& p) {
    return os << "{" << p.storyline << ", " << p.step << ", " << p.marker1 << ", " << p.marker2
              << ", " << p.memorial << "}";
}

TEST_F(StoryFormTest, TheEndOfAChapterMovesTheStorylineOn) {
    // The map shown afterwards starts the next storyline that is due.
    struct Case {
        const char* name;
        Progress before, after;
    };
    constexpr int F1 = kStory1Finished, R1 = kStory1Replay, F2 = kStory2Finished,
                  R2 = kStory2Replay, M = kMemorialMarker;
    // The after column is read once the map is shown, so it includes what the map does. In the
    // third row the finish writes F1 and the map then starts storyline 2 at step 2000. A finish
    // with the replay marker set writes the Memorial marker instead.
    const Case cases[] = {
        {"storyline 1 chapter 1", {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}},
        {"storyline 1 chapter 9", {1, 80, 0, 0, 0}, {1, 81, 0, 0, 0}},
        {"storyline 1 first finish: storyline 2 begins", {1, 90, 0, 0, 0}, {2, 2000, F1, 0, 0}},
        {"storyline 1 replay finish opens the Memorial Stage",
         {1, 90, R1, F2, 0},
         {0, 0, R1, F2, M}},
        {"storyline 1 replay before storyline 2", {1, 90, R1, 0, 0}, {2, 2000, R1, 0, M}},
        {"storyline 2 chapter 1", {2, 2000, F1, 0, 0}, {2, 2001, F1, 0, 0}},
        {"storyline 2 chapter 16", {2, 2150, F1, 0, 0}, {2, 2151, F1, 0, 0}},
        {"storyline 2 first finish", {2, 2160, F1, 0, 0}, {0, 0, F1, F2, 0}},
        {"storyline 2 replay finish", {2, 2160, F1, R2, 0}, {0, 0, F1, R2, M}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int chapter = StoryChapter(c.before.storyline, c.before.step);
        // 0 means that no chapter starts at this step. The row would then fill the wrong resource,
        // so the test stops here.
        ASSERT_NE(chapter, 0);
        // A chapter without a body ends as soon as it opens, so the Play call below returns with
        // the storyline already moved on. For step 2150 of storyline 2 this is chapter 16,
        // resource 5016.
        resources[StoryScriptResource(c.before.storyline, chapter)] = testing::Chapter({});
        g.profile.StoryMarkers[1] = c.before.marker1;
        g.profile.StoryMarkers[2] = c.before.marker2;
        g.profile.UnlockMarkers[4] = c.before.memorial;
        Play(c.before.storyline, c.before.step);
        const PlayerProfile& p = g.profile;
        EXPECT_EQ((Progress{p.Storyline, p.StoryStep, p.StoryMarkers[1], p.StoryMarkers[2],
                            p.UnlockMarkers[4]}),
                  c.after);
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        FormOf<GameMapForm>().Unload();
    }
}

// A second storyline that ends while its word already holds the finished value, which the
// game's own road never leaves, goes on to the closing chapter straight from the map.
TEST_F(StoryFormTest, TheClosingChapterFollowsAStorylineEndedWithItsFinishedValue) {
    resources[5017] = testing::Chapter({"The seventeenth.", "###"});
    resources[5018] = testing::Chapter({"[title]", "The Last Page", "The end.", "###"});
    g.profile.StoryMarkers[1] = kStory1Finished;
    g.profile.StoryMarkers[2] = kStory2Finished;
    // Opens the seventeenth chapter, the last regular one, which stops at its pause. The click
    // that follows ends it and shows the map.
    Play(2, 2160);
    ui.Click(Story().lblDialogue);

    // The map opened the closing chapter at once; the words are already written.
    EXPECT_FALSE(FormOf<GameMapForm>().Loaded());
    ASSERT_TRUE(Story().Visible());
    EXPECT_EQ(Story().Caption, "The Last Page");
    EXPECT_EQ(Story().lblDialogue.Caption, "The end. ");
    EXPECT_EQ(g.profile.Storyline, 2);
    EXPECT_EQ(g.profile.StoryStep, 2170);
    // Written when the seventeenth chapter ended, not when the closing one does: the closing
    // chapter is still waiting at its pause here.
    EXPECT_EQ(g.profile.StoryMarkers[2], kStory2Replay);
    EXPECT_EQ(g.profile.UnlockMarkers[4], kMemorialMarker);

    ui.Click(Story().lblDialogue);
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
    EXPECT_FALSE(Story().Loaded());
    EXPECT_EQ(g.profile.Storyline, 0);
    EXPECT_EQ(g.profile.StoryStep, 0);
    EXPECT_EQ(g.profile.StoryMarkers[2], kStory2Replay);
    // No storyline is running any more, so the map has no stage to offer.
    EXPECT_FALSE(FormOf<GameMapForm>().cmdStoryStage.IsShown());
}

// Left before its end, the closing chapter is over: the map does not open it again and again.
TEST_F(StoryFormTest, TheClosingChapterLeftEarlyEndsTheStoryline) {
    // Two ways of not reaching the end: the player closes the window at a pause, or the chapter
    // cannot be opened because its resource is hidden.
    const std::vector<std::function<void()>> leave = {
        [&] { ui.CloseBox(Story()); },
        [&] { hidden.insert(5018); },
    };
    // The order matters: the hidden resource stays hidden for the rest of the test, so that case
    // has to come last.
    for (size_t i = 0; i < leave.size(); ++i) {
        SCOPED_TRACE(i);
        resources[5018] = testing::Chapter({"Almost.", "###"});
        g.profile.StoryMarkers[1] = kStory1Finished;
        g.profile.StoryMarkers[2] = kStory2Replay;
        g.profile.Storyline = 2;
        g.profile.StoryStep = 2170;
        // The resource must be gone before the map is shown, while the close box needs a window
        // that is already open. Hence the two places where leave is called.
        if (i == 1) leave[i]();
        // Shows the map instead of calling Play, because at step 2170 the map itself opens the
        // closing chapter.
        FormOf<GameMapForm>().Show();
        if (i == 0) {
            ASSERT_TRUE(Waiting());
            leave[i]();
        } else {
            EXPECT_EQ(ui.Boxes.size(), 1u);
        }
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        EXPECT_FALSE(Story().Loaded());
        // Other chapters keep their step when they are left. Keeping it here would make the map
        // open the chapter again each time it is shown.
        EXPECT_EQ(g.profile.Storyline, 0);
        EXPECT_EQ(g.profile.StoryStep, 0);
        FormOf<GameMapForm>().Unload();
        ui.ClearRecords();
    }
}

// Each fault of a chapter or a story deck is named in one "Error" box; the window closes to
// the map with the story state and the program folder as they were.
TEST_F(StoryFormTest, AFaultyChapterOrDeckIsNamedAndLeavesTheStoryAsItWas) {
    struct Case {
        const char* name;
        std::function<void(StoryFormTest&)> arrange;
        std::string error;
    };
    // Makes an arrange step for a one-chapter fault. The body is captured by copy because the
    // returned function runs long after the parameter is gone.
    auto chapter = [](std::vector<std::string> body) {
        return [body](StoryFormTest& t) { t.resources[3003] = testing::Chapter(body); };
    };
    auto withDeck = [](std::string deck) {
        return [deck](StoryFormTest& t) {
            t.resources[3003] = testing::Chapter({"Ready.", "[battle] ember.dk3", "###"});
            t.resources[4003] = deck;
        };
    };
    std::string badLine = testing::StoryDeckText(5);
    badLine.replace(badLine.find("5\r\n", 20), 1, "x");
    const Case cases[] = {
        {"a missing chapter", [](StoryFormTest& t) { t.hidden.insert(3003); },
         "The story resource 3003 is missing."},
        {"no end line within 500 lines",
         [](StoryFormTest& t) {
             // Three header lines and kScriptLines - 3 lines of text fill the limit, which puts
             // the end line one past it.
             t.resources[3003] = testing::Chapter(std::vector<std::string>(kScriptLines - 3, "x"));
         },
         "The story resource 3003 has no \"[end script]\" line within its first 500 lines."},
        {"no end line at all",
         [](StoryFormTest& t) {
             t.resources[3003] = "// a\r\n// b\r\n[Start Script]\r\nText.\r\n";
         },
         "The story resource 3003 has no \"[end script]\" line within its first 500 lines."},
        {"a deck name in the wrong case", chapter({"[battle] Ember.dk3"}),
         "Story resource 3003, line 4: no story deck is named \"Ember.dk3\"."},
        {"a deck of the other storyline", chapter({"Text.", "[battle] ombrak.dk3"}),
         "Story resource 3003, line 5: no story deck is named \"ombrak.dk3\"."},
        {"card 0", chapter({"[card] 0"}), "Story resource 3003, line 4: \"0\" is no card number."},
        {"card 2097", chapter({"[card] 2097"}),
         "Story resource 3003, line 4: \"2097\" is no card number."},
        {"a card word that is no number", chapter({"[card] many"}),
         "Story resource 3003, line 4: \"many\" is no card number."},
        {"a card line without its number", chapter({"[card]"}),
         "Story resource 3003, line 4: \"\" is no card number."},
        {"a missing deck",
         [](StoryFormTest& t) {
             t.resources[3003] = testing::Chapter({"[battle] ember.dk3"});
             t.hidden.insert(4003);
         },
         "Story resource 3003, line 4: the story deck resource 4003 is missing."},
        {"a deck line that is no number", withDeck(badLine),
         "Story resource 3003, line 5: line 3 of the story deck resource 4003 (\"x\") is no card "
         "number."},
        {"a deck short of forty cards", withDeck(testing::StoryDeckText(5).substr(0, 40)),
         "Story resource 3003, line 5: the story deck resource 4003 holds fewer than 40 cards."},
        {"a title taking the end line as its caption", chapter({"Text.", "###", "[title]"}),
         "Story resource 3003, line 7: the chapter runs past its last line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without the replaced and hidden resources of the row before, so only its
        // own fault can be reported.
        resources.clear();
        hidden.clear();
        c.arrange(*this);
        g.profile.StoryMarkers[1] = 0;
        g.profile.OwnedCopies[3] = 0;
        // Play writes the same two values again. Setting them before the copy is taken keeps that
        // from showing up as a difference.
        g.profile.Storyline = 1;
        g.profile.StoryStep = 20;
        const auto files = FolderFiles();
        const PlayerProfile before = g.profile;
        // A copy of the whole duel state, to show that a deck refused for its contents has not
        // been partly copied into the duel.
        const DuelState decks = g.duel;
        Play(1, 20);
        // A chapter that paused before its fault goes on to it.
        ClickThrough();
        // Exactly one box is required before the first entry is read; a fault reported twice would
        // fail here.
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Title, "Error");
        EXPECT_EQ(ui.Boxes[0].Text, c.error);
        EXPECT_FALSE(Story().Loaded());
        EXPECT_FALSE(FormOf<RPSForm>().Visible());
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        EXPECT_EQ(g.profile, before);
        // Already covered by the comparison of the whole profile; checked singly, a failure names
        // the story value that changed.
        EXPECT_EQ(g.profile.Storyline, before.Storyline);
        EXPECT_EQ(g.profile.StoryStep, before.StoryStep);
        EXPECT_EQ(g.profile.StoryMarkers, before.StoryMarkers);
        // The short deck holds valid cards before it runs out, so these stay as they were only if
        // the deck is read in full before it is taken over.
        EXPECT_EQ(g.duel.OppDuelDeck, decks.OppDuelDeck);
        EXPECT_EQ(g.duel.OppDuelFusionDeck, decks.OppDuelFusionDeck);
        EXPECT_EQ(FolderFiles(), files);
        FormOf<GameMapForm>().Unload();
        ui.ClearRecords();
    }
}

// A won area duel moves a storyline towards its next chapter; a chapter's own step waits for
// the chapter, and a story duel moves nothing.
TEST_F(StoryFormTest, AWonAreaDuelMovesTheStepBetweenChapters) {
    struct Case {
        int storyline, step, storyDuel, result, after;
    };
    // Steps divisible by ten, such as 10, 90 and 2160, belong to a chapter and do not move on a
    // win. Those between rise by one, so 9 becomes 10 and 2159 becomes 2160. A lost or drawn duel
    // leaves 15 as it is, and without a storyline the step stays 0.
    const Case cases[] = {
        {1, 0, 0, 1, 0},       {1, 1, 0, 1, 2},       {1, 9, 0, 1, 10},      {1, 10, 0, 1, 10},
        {1, 89, 0, 1, 90},     {1, 90, 0, 1, 90},     {1, 15, 0, 2, 15},     {1, 15, 0, 3, 15},
        {2, 2000, 0, 1, 2000}, {2, 2001, 0, 1, 2002}, {2, 2159, 0, 1, 2160}, {2, 2160, 0, 1, 2160},
        {0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storyline) + "/" + std::to_string(c.step) + "/" +
                     std::to_string(c.result));
        g.profile.Storyline = c.storyline;
        g.profile.StoryStep = c.step;
        g.world.StoryDuel = c.storyDuel;
        // Any area, opponent and stake will do: they let FinishDuel settle the duel as an area
        // duel, and only the step is checked.
        g.world.CurrentArea = 1;
        g.world.CurrentOpponent = 1;
        g.world.DuelStake = 10;
        Duel().DuelResult = c.result;
        FinishDuel();
        EXPECT_EQ(g.profile.StoryStep, c.after);
        Story().Unload();
        FormOf<AreaForm>().Unload();
        // The list is copied first because unloading a form can change which forms are visible
        // while the loop runs.
        for (platform::Form* f : std::vector<platform::Form*>(ui.VisibleForms())) f->Unload();
        ui.ClearRecords();
    }
}

}  // namespace
}  // namespace vantor
