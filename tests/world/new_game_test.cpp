// A new game: the eight pages from the title to the map, the reference words and the starter
// deck.
#include "world/new_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/title_form.h"
#include "cards/card_library.h"
#include "duel/summoning/summoning.h"
#include "effects/texts/card_texts.h"
#include "effects/texts/display_form.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "world/character_pictures.h"
#include "world/game_map_form.h"
#include "world/new_game_form.h"

namespace vantor {
namespace {

// What a page shows of the window's controls.
struct PageView {
    // These are compared in both directions, so a control left showing from the previous page
    // fails a check just as a missing one does.
    bool referenceBox, yes, no;
    const char* yesCaption;  // checked while Yes shows
    const char* noCaption;
};

// Drives the new game through the real windows: FromTitle reaches page 1, ToQuestion goes on to
// page 4, and Expect checks whatever page stands. The word and deck tests build on the same steps,
// so a change in the order of the pages has to be followed in ToQuestion first.
class NewGameTest : public testing::GameTest {
protected:
    NewGameTest() {
        // The title window passes its start-up when a test shows it, so the files it meets there
        // have to exist before that. They are written in the constructor, ahead of every test
        // body.
        folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
        std::string read;
        // Three copies of the revision value, 32-bit little-endian each, make a file of 12 bytes.
        for (int i = 0; i < 3; ++i) platform::AppendInt32LE(read, kRevisionValue);
        folder.Write("readchek.dat", read);
        FillPictureFiles();
        // The notice is modal, so a test cannot click it after the call that shows it. The handler
        // has to be registered beforehand and presses Continue from inside.
        ui.OnModal("frmNotice",
                   [this](platform::Form&) { ui.Click(FormOf<frmNotice>().cmdContinue); });
    }

    // From the title's New Game to page 1.
    NewGameForm& FromTitle() {
        auto& title = FormOf<TitleForm>();
        title.Show();
        ui.Click(title.NewGameButton);
        auto& form = FormOf<NewGameForm>();
        // EXPECT and not ASSERT: the fatal macros return without a value and do not compile in a
        // function that returns a reference. A failure here is recorded and the test runs on.
        EXPECT_TRUE(form.Visible());
        EXPECT_FALSE(title.Loaded());
        return form;
    }

    // Compares the standing page with the view given. It only reads the form, so it can be called
    // twice on one page to show that a refused click changed nothing.
    void Expect(const NewGameForm& f, int page, const PageView& v) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(f.DialoguePageNo, page);
        EXPECT_EQ(f.ReferenceBox.IsShown(), v.referenceBox);
        EXPECT_EQ(f.YesButton.IsShown(), v.yes);
        EXPECT_EQ(f.NoButton.IsShown(), v.no);
        // A hidden button's caption is not compared, which is why views may leave it as an empty
        // string.
        if (v.yes) {
            EXPECT_EQ(f.YesButton.Caption, v.yesCaption);
        }
        if (v.no) {
            EXPECT_EQ(f.NoButton.Caption, v.noCaption);
        }
        EXPECT_FALSE(f.DialogueBox.Caption.empty());
        // The text shown to the player must contain neither of these fragments, on whichever page
        // is checked.
        EXPECT_EQ(f.DialogueBox.Caption.find("(enable"), std::string::npos);
        EXPECT_EQ(f.DialogueBox.Caption.find("caption"), std::string::npos);
    }

    void Type(NewGameForm& f, const std::string& text) { f.ReferenceBox.SetText(text); }

    // The course from the title to page 4 with a name typed.
    NewGameForm& ToQuestion(const std::string& name) {
        // Page 1 turns on a click, page 2 takes the name and Yes, page 3 turns on a click, which
        // ends on page 4. The steps are not checked here. An empty name would be refused on page 2
        // and leave the caller there, so pass a name that is not empty.
        auto& f = FromTitle();
        ui.Click(f.DialogueBox);
        Type(f, name);
        ui.Click(f.YesButton);
        ui.Click(f.DialogueBox);
        return f;
    }
};

// For pages that a click on the dialogue box turns. Both captions are unused because neither
// button shows.
constexpr PageView kTextOnly{false, false, false, "", ""};

// Walks pages 1 to 7 in order and follows one reference card from the typed word to the finished
// deck. The library is loaded first because page 6 is checked against the card's name.
TEST_F(NewGameTest, TheWholeCourseWithAReferenceWord) {
    LoadCardLibrary();
    auto& f = FromTitle();
    EXPECT_EQ(f.Caption, "Welcome!");
    EXPECT_EQ(f.NewGamePic.Picture, g.settings.CharPicPath + kHostPicture);
    Expect(f, 1, kTextOnly);
    ui.Click(f.DialogueBox);
    Expect(f, 2, {true, true, false, "OK", ""});
    EXPECT_EQ(f.ReferenceBox.Text, "");

    // An empty name is refused and nothing moves; blanks are a name.
    ui.Click(f.YesButton);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "Please enter your name in the box.");
    EXPECT_EQ(ui.Boxes[0].Title, "Error");
    Expect(f, 2, {true, true, false, "OK", ""});
    ui.Click(f.DialogueBox);  // a click on the box does not skip the name
    EXPECT_EQ(f.DialoguePageNo, 2);
    Type(f, "  ");
    ui.KeyDown(f.ReferenceBox, platform::kKeyReturn);  // Enter presses Yes
    EXPECT_EQ(g.profile.PlayerName, "  ");
    Expect(f, 3, kTextOnly);
    // The greeting puts the name directly before an exclamation mark, so the two blanks must
    // arrive there untrimmed.
    EXPECT_NE(f.DialogueBox.Caption.find("  !"), std::string::npos);

    ui.Click(f.DialogueBox);
    Expect(f, 4, {false, true, true, "Yes", "No"});
    ui.Click(f.YesButton);
    Expect(f, 5, {true, true, false, "OK", ""});
    // Mixed case on purpose: the word is matched in lower case and leads to card 45. That number
    // is then expected in the world state, in the page text by its name, in the display window,
    // and at position 1 of the deck.
    Type(f, "CoBaLt");
    ui.Click(f.YesButton);
    Expect(f, 6, kTextOnly);
    EXPECT_EQ(g.world.ReferenceCard, 45);
    EXPECT_NE(f.DialogueBox.Caption.find("Rhea Lindgard"), std::string::npos);
    EXPECT_NE(f.DialogueBox.Caption.find(Card(45).Name), std::string::npos);
    EXPECT_TRUE(FormOf<DisplayForm>().Visible());
    EXPECT_EQ(Duel().DisplayCard, 45);

    ui.Click(f.DialogueBox);
    Expect(f, 7, kTextOnly);
    EXPECT_EQ(g.profile.SavedDecks(1, 1), 45);
    EXPECT_EQ(g.profile.OwnedCopies[45], 1);
    // Building the deck resets the profile, and the name typed on page 2 has to survive that.
    EXPECT_EQ(g.profile.PlayerName, "  ");

    ui.Click(f.DialogueBox);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

TEST_F(NewGameTest, NoOnTheQuestionGoesStraightToTheDeck) {
    LoadCardLibrary();
    g.world.ReferenceCard = 45;  // left by an earlier new game in this run
    g.world.ReferrerName = "Someone";
    auto& f = ToQuestion("Ada");
    ASSERT_EQ(f.DialoguePageNo, 4);
    ui.Click(f.NoButton);
    // No skips pages 5 and 6, so the reference left over from before must be cleared on this road
    // too. Otherwise card 45 would be put into a deck whose player named no reference.
    Expect(f, 7, kTextOnly);
    EXPECT_EQ(g.world.ReferenceCard, 0);
    EXPECT_EQ(g.world.ReferrerName, "");
    int cards = 0;
    // Each comparison adds 0 or 1, so the sum is the number of filled positions.
    for (int p = 1; p <= kDeckSize; ++p) cards += g.profile.SavedDecks(1, p) > 0;
    EXPECT_EQ(cards, 40);
    // Card 45 may still come up in the random draw, so the test cannot demand that it is not
    // owned. It demands that it is owned exactly when it stands in the deck.
    EXPECT_EQ(g.profile.OwnedCopies[45] > 0, [&] {
        for (int p = 1; p <= kDeckSize; ++p)
            if (g.profile.SavedDecks(1, p) == 45) return true;
        return false;
    }());
}

TEST_F(NewGameTest, AWordIsLowerCasedButNeverTrimmed) {
    struct Case {
        const char* typed;
        int card;
    };
    // Case is ignored, but a blank at either end or a missing letter makes the word unknown:
    // "SABLE" gives 130, "sable " gives 0. Unlike an empty name, an empty or unknown word is
    // accepted and moves on to page 6 without a card.
    const Case cases[] = {
        {"sable", 130}, {"SABLE", 130}, {"Lark61", 755}, {"sable ", 0},
        {" sable", 0},  {"sabl", 0},    {"", 0},         {"amber4amber4", 0},
    };
    LoadCardLibrary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.ClearRecords();
        auto& f = ToQuestion("Ada");
        ui.Click(f.YesButton);
        Type(f, c.typed);
        ui.Click(f.YesButton);
        Expect(f, 6, kTextOnly);
        EXPECT_EQ(g.world.ReferenceCard, c.card);
        EXPECT_EQ(FormOf<DisplayForm>().Visible(), c.card > 0);
        // The first miss follows a hit, so this also catches a referrer left standing from the
        // round before.
        if (c.card == 0) {
            EXPECT_TRUE(g.world.ReferrerName.empty());
        }
        // Both windows are closed before the next round. A card window left from "Lark61" would
        // still be visible in the round after it, which expects none.
        f.Unload();
        FormOf<DisplayForm>().Unload();
    }
}

TEST_F(NewGameTest, TheReferenceWordsKeepTheirShape) {
    // The cards in the order of the word table. The size is asserted before the loop because the
    // index runs over both lists.
    const int cards[] = {3,   1,   45,  135, 251, 185, 397, 18,  271, 359, 11,  494, 517, 492, 438,
                         352, 432, 129, 130, 328, 220, 167, 219, 378, 225, 369, 776, 510, 755};
    const auto words = ReferenceWords();
    ASSERT_EQ(words.size(), 29u);
    std::set<std::string> seen;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string w = words[i].word;
        SCOPED_TRACE(w);
        EXPECT_EQ(words[i].card, cards[i]);
        // Index 18 is the entry for card 130, whose word "sable" has five letters. The others have
        // six characters.
        EXPECT_EQ(w.size(), i == 18 ? 5u : 6u);
        // Typed words are lower-cased before they are compared, so a capital in the table could
        // never be matched. The cast keeps a negative char out of islower and isdigit, where it
        // would be undefined.
        for (char c : w)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)));
        // insert answers false for a word already seen. Two entries with the same word could not
        // be told apart by typing it.
        EXPECT_TRUE(seen.insert(w).second);
        EXPECT_FALSE(std::string(words[i].referrer).empty());
    }
}

TEST_F(NewGameTest, BuildDialogueKnowsOnlySpeakerOneAndPagesOneToEight) {
    auto& f = FormOf<NewGameForm>();
    f.Show();
    const auto before = f.DialoguePage;
    // A known value to compare with afterwards. The three calls try a wrong speaker with a valid
    // page, then the right speaker one page below and one page above the range, and each must
    // leave both text and state untouched.
    g.world.AreaDialogueState = 1;
    for (auto [speaker, page] : {std::pair{2, 3}, {1, 0}, {1, 9}}) {
        f.BuildDialogue(speaker, page);
        EXPECT_EQ(f.DialoguePage, before);
        EXPECT_EQ(g.world.AreaDialogueState, 1);
    }
}

// Quit Game on the map leads back to the title, whose New Game starts a duelist afresh.
TEST_F(NewGameTest, ASecondNewGameAfterAPlayedGameStartsCleanButForTheName) {
    LoadCardLibrary();
    auto& first = ToQuestion("First");
    ui.Click(first.YesButton);
    Type(first, "crypt0");
    ui.Click(first.YesButton);
    // The first click goes from page 6 to the deck page, the second from there to the map.
    ui.Click(first.DialogueBox);
    ui.Click(first.DialogueBox);
    ASSERT_TRUE(FormOf<GameMapForm>().Visible());
    FormOf<DisplayForm>().Unload();

    // The game is played a while.
    PlayerProfile& p = g.profile;
    // The values differ from those of a new profile, so a field that is not reset shows up below.
    // p refers to g.profile itself, so the later checks read the second game's values.
    p.WinCount = 14;
    p.OppWins[26] = 14;
    p.DuelPoints = 700;
    p.ProgressFlags[20] = 1;
    p.UnlockMarkers[9] = kMarkerWord20;
    p.StoryMarkers[1] = kStory1Finished;
    p.Storyline = 2;
    p.StoryStep = 2030;
    p.DeckSlotUsed[2] = 1;
    p.SavedDecks(2, 1) = 12;
    p.SavedFusionDecks(1, 1) = 171;
    g.world.SideBattleArmed = -1;
    ui.Click(FormOf<GameMapForm>().Command3D2);

    auto& again = ToQuestion("Second");
    ui.Click(again.NoButton);
    ui.Click(again.DialogueBox);
    ASSERT_TRUE(FormOf<GameMapForm>().Visible());

    EXPECT_EQ(p.PlayerName, "Second");
    EXPECT_EQ(p.DuelistLevel, 1);
    EXPECT_EQ(p.WinCount, 0);
    EXPECT_EQ(p.OppWins[26], 0);
    EXPECT_EQ(p.DuelPoints, 0);
    EXPECT_EQ(p.ProgressFlags[20], 0);
    EXPECT_EQ(p.UnlockMarkers[9], 0);
    EXPECT_EQ(p.StoryMarkers[1], 0);
    EXPECT_EQ(p.Storyline, 1);  // the map starts the first storyline afresh
    EXPECT_EQ(p.StoryStep, 0);
    EXPECT_EQ(p.DeckSlotUsed[2], 0);
    EXPECT_EQ(p.SavedDecks(2, 1), 0);
    EXPECT_EQ(p.SavedFusionDecks(1, 1), 0);
    // The first game's reference card is gone with the rest of its collection.
    int owned = 0;
    // The sum catches copies the first game left behind, even of cards that are not in the new
    // deck.
    for (int c = 1; c <= kCardCount; ++c) owned += p.OwnedCopies[c];
    EXPECT_EQ(owned, 40);
    EXPECT_EQ(g.world.SideBattleArmed, 0);
    // The map was open while the side battle was armed, so its button is checked along with the
    // flag.
    EXPECT_FALSE(FormOf<GameMapForm>().SideBattleButton.IsShown());
}

// The starter deck on the real card table.
class StarterDeckTest : public NewGameTest {
protected:
    StarterDeckTest() { LoadCardLibrary(); }
    static bool FusionOrRitual(int card) {
        const int k = Card(card).SubKind;
        return k == 2 || k == 3 || k == 10 || k == 12;
    }
};

TEST_F(StarterDeckTest, FortyDistinctCardsEachInItsGroup) {
    struct Group {
        int first, last;
        std::function<bool(const CardRecord&)> fits;
    };
    // The ranges are inclusive and join without a gap: 3 + 16 + 6 + 10 + 5 = 40 positions.
    // Monsters are split between levels 4 and 5.
    const Group groups[] = {
        {1, 3, [](const CardRecord& r) { return r.Rarity == 2; }},
        {4, 19,
         [](const CardRecord& r) {
             return r.Rarity == 1 && r.Class == kClassMonster && r.Level <= 4;
         }},
        {20, 25,
         [](const CardRecord& r) {
             return r.Rarity == 1 && r.Class == kClassMonster && r.Level >= 5;
         }},
        {26, 35, [](const CardRecord& r) { return r.Rarity == 1 && r.Class == kClassMagic; }},
        {36, 40, [](const CardRecord& r) { return r.Rarity == 1 && r.Class == kClassTrap; }},
    };
    // One round without a reference and two with one. All three run on the same profile, so each
    // round also has to clear the deck and collection of the one before.
    for (int reference : {0, 776, 1}) {
        SCOPED_TRACE(reference);
        g.world.ReferenceCard = reference;
        // Random seeding depends on the clock, so each round sets its own fixed time.
        ui.SetClock(1167652800 + reference, 1000.0 * reference);
        MakeNewDeck();
        EXPECT_TRUE(ui.Boxes.empty());
        std::set<int> cards;
        for (const Group& group : groups) {
            for (int pos = group.first; pos <= group.last; ++pos) {
                SCOPED_TRACE(pos);
                const int card = g.profile.SavedDecks(1, pos);
                // Fatal, because an empty position would otherwise be used as a card number in the
                // lines below.
                ASSERT_GE(card, 1);
                EXPECT_TRUE(cards.insert(card).second);
                EXPECT_EQ(g.profile.OwnedCopies[card], 1);
                // The reference card takes position 1 whatever its rarity or class, so the group's
                // rule is not applied to it. Positions 2 and 3 are still checked.
                if (pos == 1 && reference > 0) {
                    EXPECT_EQ(card, reference);
                    continue;
                }
                EXPECT_TRUE(group.fits(Card(card)));
                EXPECT_FALSE(FusionOrRitual(card));
                EXPECT_NE(Card(card).EffectCode, 9999);
            }
        }
        int owned = 0;
        for (int c = 1; c <= kCardCount; ++c) owned += g.profile.OwnedCopies[c];
        EXPECT_EQ(owned, 40);
    }
}

// A second new game in the same run starts clean but for the name.
TEST_F(StarterDeckTest, ASecondNewGameKeepsOnlyTheName) {
    PlayerProfile& p = g.profile;
    p.PlayerName = "Second";
    p.DuelistLevel = 6;
    p.DuelPoints = 900;
    p.WinCount = 30;
    p.OppWins[26] = 7;
    p.ProgressFlags[1] = 1;
    p.ProgressFlags[20] = 1;
    p.UnlockMarkers[9] = kMarkerWord20;
    p.StoryMarkers[1] = kStory1Finished;
    p.Storyline = 2;
    p.StoryStep = 2040;
    p.SavedFusionDecks(1, 1) = 171;
    p.SavedDecks(2, 5) = 12;
    p.DeckSlotUsed[2] = 1;
    p.DeckSlotUsed[3] = 1;
    p.DeckNames[2] = "Old";
    p.PasswordBuys[12] = 2;
    g.world.SideBattleArmed = -1;
    g.world.ReferenceCard = 0;

    MakeNewDeck();

    // Comparing with a default profile covers every field that takes part in the equality,
    // including those not set above. The deck and the owned copies are taken from the result
    // because they are drawn at random; the other decks must be back at their defaults.
    PlayerProfile expected;
    expected.PlayerName = "Second";
    expected.DuelistLevel = 1;
    expected.DeckSlotUsed[1] = 1;
    expected.DeckNames[1] = "Starter Deck";
    expected.SavedDecks[1] = p.SavedDecks[1];
    expected.OwnedCopies = p.OwnedCopies;
    EXPECT_TRUE(p == expected);
    EXPECT_EQ(g.world.SideBattleArmed, 0);
}

TEST_F(StarterDeckTest, AGroupWithTooFewCandidatesSaysSoAndBuildsNothing) {
    for (int c = 1; c <= kCardCount; ++c) {
        // Moves every common Trap to another rarity, which leaves positions 36 to 40 without a
        // single candidate.
        if (g.cards[c].Class == kClassTrap && g.cards[c].Rarity == 1) g.cards[c].Rarity = 3;
    }
    MakeNewDeck();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "Error");
    EXPECT_NE(ui.Boxes[0].Text.find("Trap"), std::string::npos);
    EXPECT_NE(ui.Boxes[0].Text.find("36 to 40"), std::string::npos);
    // The earlier groups could have been filled, yet their positions stay 0 as well: a failed
    // build must not leave part of a deck.
    for (int p = 1; p <= kDeckSize; ++p) EXPECT_EQ(g.profile.SavedDecks(1, p), 0);
}

// Cards still at the reset defaults have no name and are no candidates.
TEST_F(StarterDeckTest, NamelessRecordsAreNoCandidates) {
    for (int c = 1; c <= kCardCount; ++c) {
        if (g.cards[c].Class == kClassTrap) g.cards[c].Name.clear();
    }
    MakeNewDeck();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "Error");
}

// A card whose rules text is the not-programmed text never comes from the draw, whatever its
// code: here every common Trap but five carries a code that has no text.
TEST_F(StarterDeckTest, CardsWithTheNotProgrammedTextAreNoCandidates) {
    constexpr int kCodeWithoutText = 34;
    std::set<int> programmed;
    for (int c = 1; c <= kCardCount; ++c) {
        CardRecord& r = g.cards[c];
        if (r.Class != kClassTrap || r.Rarity != 1 || r.Name.empty()) continue;
        // The text is delivered in g.effects.DescriptionText, so this call must come before the
        // comparison and be made anew for each card.
        GetCardDescription(c);
        if (programmed.size() < 5 && g.effects.DescriptionText != kDefaultCardText) {
            programmed.insert(c);
        } else {
            r.EffectCode = kCodeWithoutText;
        }
    }
    // Exactly five candidates for five positions: the draw has no choice left, so its result can
    // be compared as a set despite being random.
    ASSERT_EQ(programmed.size(), 5u);
    MakeNewDeck();
    EXPECT_TRUE(ui.Boxes.empty());
    std::set<int> traps;
    for (int p = 36; p <= 40; ++p) traps.insert(g.profile.SavedDecks(1, p));
    EXPECT_EQ(traps, programmed);
}

// Nor does a Magic card whose Play Card only answers "This effect has not yet been
// implemented.": here every common Magic card but ten carries a code that works only when Set.
TEST_F(StarterDeckTest, MagicCardsWithoutAHandPlayAreNoCandidates) {
    constexpr int kSetOnlyCode = 163;
    std::set<int> playable;
    for (int c = 1; c <= kCardCount; ++c) {
        CardRecord& r = g.cards[c];
        if (r.Class != kClassMagic || r.Rarity != 1 || r.Name.empty()) continue;
        GetCardDescription(c);
        // Cards with the default text are left as they are, since that text already keeps them out
        // of the draw.
        if (g.effects.DescriptionText == kDefaultCardText) continue;
        if (playable.size() < 10 && !PlayFromHandHasNoEffect(c)) {
            playable.insert(c);
        } else {
            r.EffectCode = kSetOnlyCode;
            // SubKind is cleared too, so that a fusion or ritual kind cannot be what excludes the
            // card. Only its code is left to do so.
            r.SubKind = 0;
        }
    }
    ASSERT_EQ(playable.size(), 10u);
    MakeNewDeck();
    EXPECT_TRUE(ui.Boxes.empty());
    std::set<int> magic;
    // Positions 26 to 35 are the ten Magic places, as many as there are playable cards, so all ten
    // must appear.
    for (int p = 26; p <= 35; ++p) magic.insert(g.profile.SavedDecks(1, p));
    EXPECT_EQ(magic, playable);
}

}  // namespace
}  // namespace vantor
