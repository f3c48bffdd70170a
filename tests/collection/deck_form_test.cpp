// The deck editor: the copy limits of Add, paging and search through the collection, the list
// buttons, saving and the checks on leaving. After every step the copies left must equal the
// owned copies minus both lists, and both lists must be gapless.
#include "collection/deck_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "collection/levels.h"
#include "platform/ui.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using platform::Tw;

// The fixture turns these two into Fusion Monsters, so Add sends them to the Fusion Deck. The
// other cards are magic cards and go to the main deck.
constexpr int kFusion = 300, kFusion2 = 301;

// The fixture gives every card a name and makes it an ordinary magic card, so copy limits come
// from the player's level unless a test arranges something else. Owned copies are left to the
// tests. They may be fewer than a saved deck uses: the copies left then go below zero, and
// CheckLists expects exactly that.
class DeckFormTest : public testing::GameTest {
protected:
    DeckFormTest() {
        for (int c = 1; c <= kCardCount; ++c) {
            g.cards[c].Name = "Card " + std::to_string(c);
            g.cards[c].Class = kClassMagic;
            g.cards[c].Rarity = 1;
        }
        for (int c : {kFusion, kFusion2}) {
            g.cards[c].Class = kClassMonster;
            g.cards[c].SubKind = 2;
        }
        g.profile.DuelistLevel = 1;
    }
    // This is the live state the window works on, not a copy. Writing to it, as Show and the
    // paging test do, changes what the next click acts upon.
    DeckEditorState& S() { return g.collection.deckEditor; }

    // Owned copies, a saved slot 1 to open on, then the editor opened and showing `shown`.
    DeckForm& Open(const std::vector<int>& deck = {}, const std::vector<int>& fusion = {}) {
        // The slot has to be filled before Show, because the window reads slot 1 while it loads.
        // Saved positions count from 1, hence the + 1. Positions beyond the given cards keep what
        // they held, so a test that opens the editor repeatedly either clears the profile or uses
        // decks of equal length.
        for (size_t i = 0; i < deck.size(); ++i) g.profile.SavedDecks(1, int(i) + 1) = deck[i];
        for (size_t i = 0; i < fusion.size(); ++i)
            g.profile.SavedFusionDecks(1, int(i) + 1) = fusion[i];
        auto& f = FormOf<DeckForm>();
        f.Show();
        CheckLists();
        return f;
    }
    // This changes the profile alone. The editor counts its copies left when it loads a deck, so
    // ownership is normally set before Open. A test that changes it later has to adjust CopiesLeft
    // as well, or CheckLists reports a difference.
    void Own(int card, int copies) { g.profile.OwnedCopies[card] = copies; }
    // The card is put on display directly, without paging, so it may be one that is not owned, or
    // 0 for no card.
    void Show(int card) {
        S().CurrentIndex = card;
        FormOf<DeckForm>().ShowDeckCard();
    }
    void Click(platform::Control& c) {
        // Tests go through this helper so that the lists are verified after the step. The
        // assertions inside CheckLists leave that function alone, so a failure is recorded but the
        // test carries on with its next step.
        ui.Click(c);
        CheckLists();
    }

    // The editor's two invariants.
    void CheckLists() {
        const DeckEditorState& s = S();
        // The counts are checked with ASSERT because they are used as loop bounds further down. A
        // count outside its range would make those loops read past the lists.
        ASSERT_GE(s.EditDeckCount, 0);
        ASSERT_LE(s.EditDeckCount, kDeckSize);
        ASSERT_GE(s.EditFusionCount, 0);
        ASSERT_LE(s.EditFusionCount, kFusionDeckSize);
        // Comparing the two conditions checks both directions at once. With a count of 2,
        // positions 1 and 2 must hold a card and positions 3 to 40 must be 0, so a gap fails as
        // well as a leftover behind the end.
        for (int i = 1; i <= kDeckSize; ++i)
            EXPECT_EQ(s.EditDeck[i] != 0, i <= s.EditDeckCount) << "main position " << i;
        for (int i = 1; i <= kFusionDeckSize; ++i)
            EXPECT_EQ(s.EditFusionDeck[i] != 0, i <= s.EditFusionCount) << "fusion position " << i;
        for (int c = 1; c <= kCardCount; ++c) {
            int left = g.profile.OwnedCopies[c];
            // The comparison yields 1 or 0, so each copy found in the list takes one away. With 3
            // owned and 2 in the Fusion Deck, 1 must be left.
            for (int i = 1; i <= s.EditDeckCount; ++i) left -= s.EditDeck[i] == c;
            for (int i = 1; i <= s.EditFusionCount; ++i) left -= s.EditFusionDeck[i] == c;
            if (s.CopiesLeft[c] != left) {
                ADD_FAILURE() << "copies left of card " << c << ": " << s.CopiesLeft[c]
                              << " instead of " << left;
                // One wrong card is enough to fail the test. Stopping here avoids up to 2096
                // messages when a single mistake shifts every count.
                return;
            }
        }
    }
    // Main and Fusion return copies that start at position 1 and end at the count. A test can
    // therefore keep the result from before a click and compare it with the one afterwards. The
    // vector counts from 0, so deck position 40 is element 39.
    std::vector<int> Main() const {
        const auto& s = g.collection.deckEditor;
        return std::vector<int>(&s.EditDeck[1], &s.EditDeck[1] + s.EditDeckCount);
    }
    std::vector<int> Fusion() const {
        const auto& s = g.collection.deckEditor;
        return std::vector<int>(&s.EditFusionDeck[1], &s.EditFusionDeck[1] + s.EditFusionCount);
    }
};

const std::string kNoMore = "You can't include any more copies of that card.";
const std::string kNoCopy = "You have no copies of that card left in your collection.";
const std::string kDeckFull = "Your deck already has the maximum of 40 cards.";
const std::string kFusionFull = "Your Fusion deck already has the maximum of 20 cards.";

// Distinct(100, 40) gives cards 100 to 139, a full deck in which no card repeats and the copy
// limits play no part.
std::vector<int> Distinct(int from, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(from + i);
    return v;
}

// Expected limits are one copy at level 1, two at levels 2 and 3, and three at level 4. A card on
// the restricted list keeps its own lower limit even at level 4: one copy for 940, two for 1480.
// Where several reasons apply, a full deck is reported before a missing copy. The size of one deck
// does not block the other.
TEST_F(DeckFormTest, AddKeepsTheCopyLimitsAndTheListSizes) {
    const struct {
        const char* name;
        int level;
        std::vector<int> deck, fusion;
        // This runs after the row's common setup and before the editor opens, so changes to owned
        // copies are included when the editor counts what is left.
        std::function<void(Game&)> arrange;  // beyond the default cards, each owned 5 times
        // RulesName makes one card count as another. In the main deck this works both ways: 150
        // counting as 100 blocks 100, and 100 blocks 150. In the Fusion Deck it works one way:
        // with 301 counting as 300, a 300 in the deck blocks 301, but a 301 there does not block
        // 300.
        int add;
        std::string refusal;  // empty: the card is added
    } cases[] = {
        {"level 1, second copy", 1, {100}, {}, {}, 100, kNoMore},
        {"level 2, second copy", 2, {100}, {}, {}, 100, ""},
        {"level 2, third copy", 2, {100, 100}, {}, {}, 100, kNoMore},
        {"level 3, third copy", 3, {100, 100}, {}, {}, 100, kNoMore},
        {"level 4, third copy", kThreeCopiesLevel, {100, 100}, {}, {}, 100, ""},
        {"level 4, fourth copy", 4, {100, 100, 100}, {}, {}, 100, kNoMore},
        {"a listed card at its second copy", 4, {940}, {}, {}, 940, kNoMore},
        {"a limit-2 card at its third copy", 4, {1480, 1480}, {}, {}, 1480, kNoMore},
        {"a card counting as the name in the deck",
         1,
         {100},
         {},
         [](Game& g) { g.cards[150].RulesName = 100; },
         150,
         kNoMore},
        {"the name when a card counting as it is in the deck",
         1,
         {150},
         {},
         [](Game& g) { g.cards[150].RulesName = 100; },
         100,
         kNoMore},
        {"two cards counting as the same name",
         1,
         {150},
         {},
         [](Game& g) { g.cards[150].RulesName = g.cards[151].RulesName = 100; },
         151,
         kNoMore},
        {"fusion: a card there counting as this one does not block it",
         1,
         {},
         {kFusion2},
         [](Game& g) { g.cards[kFusion2].RulesName = kFusion; },
         kFusion,
         ""},
        {"fusion: the card this one counts as blocks it",
         1,
         {},
         {kFusion},
         [](Game& g) { g.cards[kFusion2].RulesName = kFusion; },
         kFusion2,
         kNoMore},
        {"no copy left",
         2,
         {100},
         {},
         [](Game& g) { g.profile.OwnedCopies[100] = 1; },
         100,
         kNoCopy},
        {"a full deck before the missing copy",
         4,
         Distinct(100, 40),
         {},
         [](Game& g) { g.profile.OwnedCopies[500] = 0; },
         500,
         kDeckFull},
        {"a full Fusion Deck",
         4,
         {},
         std::vector<int>(20, kFusion2),
         [](Game& g) { g.profile.OwnedCopies[kFusion2] = 20; },
         kFusion,
         kFusionFull},
        {"a full Fusion Deck leaves the main deck open",
         4,
         {},
         std::vector<int>(20, kFusion2),
         [](Game& g) { g.profile.OwnedCopies[kFusion2] = 20; },
         100,
         ""},
        {"no card shown", 4, {}, {}, {}, 0, kNoCopy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the whole profile also removes the decks the previous row saved, which matters
        // because Open overwrites just the positions it is given. The level must be set after this
        // line. The cards are not part of the profile, so their RulesName is cleared separately
        // below.
        g.profile = {};
        g.profile.DuelistLevel = c.level;
        for (int card = 1; card <= kCardCount; ++card) {
            Own(card, 5);
            g.cards[card].RulesName = 0;
        }
        if (c.arrange) c.arrange(g);
        // An editor that is still loaded would keep the lists of the previous row. Unloading it
        // makes Open read slot 1 and count the copies again.
        if (FormOf<DeckForm>().Loaded()) FormOf<DeckForm>().Unload();
        auto& f = Open(c.deck, c.fusion);
        Show(c.add);
        // Both lists are copied before the click, so a refusal can be checked to have changed
        // neither.
        const auto main = Main(), fusion = Fusion();
        ui.ClearRecords();
        Click(f.AddButton);
        if (c.refusal.empty()) {
            // The streamed text is evaluated when the check fails, that is, when there is at least
            // one box, so front() is not called on an empty list.
            EXPECT_TRUE(ui.Boxes.empty()) << ui.Boxes.front().Text;
            // The row does not say which deck should receive the card, so the sum of both must
            // grow by one. The panel checked next counts the main deck alone.
            EXPECT_EQ(Main().size() + Fusion().size(), main.size() + fusion.size() + 1);
            EXPECT_EQ(f.CardCountPanel.Caption, std::to_string(Main().size()));
        } else {
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, c.refusal);
            EXPECT_EQ(ui.Boxes[0].Title, "Can't");
            EXPECT_EQ(Main(), main);
            EXPECT_EQ(Fusion(), fusion);
        }
    }
}

// With nothing owned, both directions must come to an end and leave the index at 0, where a search
// for the next owned card could otherwise go round without stopping. With cards 5, 300 and 2000
// owned, paging wraps at both ends.
TEST_F(DeckFormTest, PagingVisitsOwnedCardsRoundAndStopsOnAnEmptyCollection) {
    auto& f = Open();
    EXPECT_EQ(S().CurrentIndex, 0);
    Click(f.Command3D8);
    Click(f.Command3D4);
    EXPECT_EQ(S().CurrentIndex, 0) << "an empty collection leaves the card back";
    for (auto [card, copies] : {std::pair{5, 1}, {300, 2}, {2000, 1}}) {
        Own(card, copies);
        S().CopiesLeft[card] = copies;  // as the next load would count them
    }
    Click(f.Command3D4);
    EXPECT_EQ(S().CurrentIndex, 2000) << "back from no card lands on the highest owned card";
    std::vector<int> seen;
    // Starting from 2000, the first step wraps round to 5. The fourth returns to 5 and shows that
    // the cycle repeats with nothing skipped.
    for (int i = 0; i < 4; ++i) {
        Click(f.Command3D8);
        seen.push_back(S().CurrentIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 300, 2000, 5}));
    Click(f.Command3D4);
    EXPECT_EQ(S().CurrentIndex, 2000);
    EXPECT_EQ(f.CardNamePanel.Caption, "Card 2000");
    EXPECT_EQ(f.CurrentCardLeftPanel.Caption, "1");
}

// The search ignores case, matches part of a name and passes over cards that are not owned. It
// starts behind the shown card and tries that card last. So "dawn" from card 300 finds 7, although
// the name of 300 contains it too, while "of the d" comes back to 300 because nothing else
// matches.
TEST_F(DeckFormTest, SearchFindsTheNextOwnedCardByPartOfItsNameAndTheShownCardLast) {
    g.cards[5].Name = "Gloom LANCER";
    g.cards[300].Name = "Lancer of the Dawn";
    g.cards[400].Name = "Unowned Lancer";
    g.cards[7].Name = "Dawn Spire";
    Own(5, 1);
    Own(7, 1);
    Own(300, 1);
    auto& f = Open();
    ASSERT_EQ(S().CurrentIndex, 5);
    const struct {
        const char* typed;
        int from, found;
        bool notFound;
    } cases[] = {
        {"lancer", 5, 300, false},      // after the shown card
        {"lancer", 300, 5, false},      // round past 2096, the unowned one skipped
        {"of the d", 300, 300, false},  // only the shown card itself
        {"dawn", 300, 7, false},       {"unowned", 7, 7, true}, {"", 7, 7, false},
    };
    // The input box offers the text of the previous search. The first one offers nothing, and a
    // search that failed is remembered as well: the last row is offered "unowned".
    std::string previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.ClearRecords();
        // The card is set afresh for each row, so a row does not depend on where the previous
        // search ended.
        Show(c.from);
        ui.QueueInput(c.typed);
        ui.MouseDown(f.PictureBox, 1);
        EXPECT_EQ(S().CurrentIndex, c.found);
        ASSERT_EQ(ui.InputDefaults.size(), 1u);
        EXPECT_EQ(ui.InputDefaults[0], previous);
        EXPECT_EQ(ui.InputTitles[0], "Card Search");
        previous = c.typed;
        // An empty input is treated differently from a search without a match. Both keep the shown
        // card, but the empty one gives no message.
        if (c.notFound) {
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, "That card was not found in your collection.");
            EXPECT_EQ(ui.Boxes[0].Title, "Not Found");
        } else {
            EXPECT_TRUE(ui.Boxes.empty());
        }
    }
}

// The steps build on one another in a single window. Remove and Clear act on whichever list is
// showing, first the main deck and after the tab click the Fusion Deck, and the copies must return
// to the collection each time.
TEST_F(DeckFormTest, RemoveClearAndNewDeckGiveTheCopiesBack) {
    for (int c = 100; c <= 140; ++c) Own(c, 2);
    Own(kFusion, 3);
    auto& f = Open({100}, {kFusion, kFusion});

    f.List1.ListIndex = 0;
    Click(f.RemoveButton);
    EXPECT_TRUE(Main().empty());
    EXPECT_EQ(S().CurrentIndex, 0);
    EXPECT_EQ(f.CardNamePanel.Caption, "");
    EXPECT_EQ(f.CardCountPanel.Caption, "0");
    Click(f.RemoveButton);  // nothing selected: nothing happens

    // Forty different cards fill the main deck at level 1, where a second copy of any of them
    // would be refused.
    for (int c = 100; c < 140; ++c) {
        Show(c);
        Click(f.AddButton);
    }
    ASSERT_EQ(Main().size(), 40u);
    Click(f.cmdClearDeck);
    EXPECT_TRUE(Main().empty());
    // Clearing while the main list shows must leave the Fusion Deck alone. Three copies of card
    // 300 are owned and two remain in that deck, so one is left.
    EXPECT_EQ(Fusion(), (std::vector<int>{kFusion, kFusion}));
    EXPECT_EQ(S().CopiesLeft[kFusion], 1);

    Show(120);
    Click(f.AddButton);
    g.profile.DeckNames[1] = "Stored";
    f.DeckNameBox.SetText("Typed");
    Click(f.NewDeck);
    // New Deck empties the main deck but keeps the Fusion Deck, the typed name and the card on
    // display. The copies-left panel has to be refreshed for that card: both copies of 120 are
    // free again, so it shows 2.
    EXPECT_TRUE(Main().empty());
    EXPECT_EQ(Fusion(), (std::vector<int>{kFusion, kFusion}));
    EXPECT_EQ(g.profile.DeckNames[1], "Stored") << "the name waits for a save";
    EXPECT_EQ(f.DeckNameBox.Text, "Typed");
    EXPECT_EQ(S().CurrentIndex, 120);
    EXPECT_EQ(f.CurrentCardLeftPanel.Caption, "2");

    // The Fusion Deck list, then an empty Fusion Deck cleared again.
    ui.Click(f.deckTab);
    EXPECT_TRUE(f.lstFusion.Visible);
    EXPECT_FALSE(f.List1.Visible);
    EXPECT_EQ(f.lstFusion.List, (std::vector<std::string>{"Card 300", "Card 300"}));
    // List entries count from 0, so this selects the second of the two copies. The mouse press
    // that follows puts the selected card on display, and Remove then takes out one copy.
    f.lstFusion.ListIndex = 1;
    ui.MouseDown(f.lstFusion, 1);
    EXPECT_EQ(S().CurrentIndex, kFusion);
    Click(f.RemoveButton);
    EXPECT_EQ(Fusion(), (std::vector<int>{kFusion}));
    Click(f.cmdClearDeck);
    // The second click finds an empty list. The check after the click would catch a count that
    // dropped below zero or copies that were given back twice.
    Click(f.cmdClearDeck);
    EXPECT_TRUE(Fusion().empty());
    EXPECT_EQ(S().CopiesLeft[kFusion], 3);
}

// Grouping works by exchanging places, not by sorting on the number. In A B C B A the second A
// trades places with the B at position 2, giving A A C B B. C stays ahead of B although its number
// is higher, and a deck that is already grouped does not change.
TEST_F(DeckFormTest, SortingGroupsEqualCardsBehindTheFirst) {
    const int A = 100, B = 101, C = 102;
    const struct {
        std::vector<int> deck, sorted;
    } cases[] = {
        {{A, B, A, C, B}, {A, A, B, B, C}},
        {{A, B, C, B, A}, {A, A, C, B, B}},
        {{A, A, C, B, B}, {A, A, C, B, B}},
    };
    for (int c : {A, B, C}) Own(c, 3);
    for (const auto& c : cases) {
        if (FormOf<DeckForm>().Loaded()) FormOf<DeckForm>().Unload();
        // The decks have five cards each, so every Open overwrites the whole previous deck in slot
        // 1, and the unload before it makes the editor read the new one.
        auto& f = Open(c.deck);
        ui.Click(f.MonsterCardPanel);
        EXPECT_EQ(Main(), c.sorted);
        EXPECT_EQ(f.List1.List.front(), "Card 100");
    }
}

// Button index 2 stands for deck slot 3. The first save is tried with 39 cards and must change
// nothing in the whole profile, not just in that slot. The second, with 40, must store the cards
// and name and enable the slot's Load button.
TEST_F(DeckFormTest, SavingNeedsFortyCardsAndStoresTheTypedName) {
    for (int c = 100; c < 140; ++c) Own(c, 1);
    auto& f = Open(Distinct(100, 39));
    ASSERT_FALSE(f.LoadDeckButton[2].Enabled);
    const auto before = g.profile;
    ui.Click(f.SaveDeckButton[2]);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "You must have 40 cards in your deck to save it.");
    EXPECT_EQ(g.profile, before);

    Show(139);
    Click(f.AddButton);
    f.DeckNameBox.SetText("Forty");
    ui.ClearRecords();
    ui.Click(f.SaveDeckButton[2]);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(g.profile.DeckSlotUsed[3], 1);
    EXPECT_EQ(g.profile.DeckNames[3], "Forty");
    // The saved deck counts from 1 and the vector from 0, so both sides mean the fortieth card.
    EXPECT_EQ(g.profile.SavedDecks[3][40], Main()[39]);
    EXPECT_TRUE(f.LoadDeckButton[2].Enabled);
    EXPECT_EQ(f.DeckSlotPanel.Caption, "1") << "saving elsewhere keeps the open slot";
    // The deck was opened from slot 1 with 39 cards. Its position 40 is still 0, so saving to slot
    // 3 did not write the edited deck back to the slot it came from.
    EXPECT_EQ(g.profile.SavedDecks[1][40], 0);
}

// Decks 1 and 3 each break a limit and deck 2 does not. Leaving stops at the first bad deck, so
// deck 3 is not mentioned until deck 1 has been put right.
TEST_F(DeckFormTest, ExitReportsTheFirstIllegalDeckOnlyAndLoadOpensAnotherSlot) {
    for (int slot : {1, 2, 3}) {
        for (int p = 1; p <= kDeckSize; ++p) g.profile.SavedDecks(slot, p) = 99 + p;
        g.profile.DeckSlotUsed[slot] = 1;
    }
    // The doubled card 940 replaces cards 100 and 101 in deck 1, and 835 does the same in deck 3.
    // Card 100 therefore remains in deck 2 alone, which the count after loading that deck relies
    // on.
    g.profile.SavedDecks(1, 1) = g.profile.SavedDecks(1, 2) = 940;
    g.profile.SavedDecks(3, 1) = g.profile.SavedDecks(3, 2) = 835;
    Own(100, 1);
    auto& f = Open();
    ui.Click(f.ExitButton);
    EXPECT_EQ(ui.BoxTexts(), (std::vector<std::string>{
                                 "Card 940 is restricted to 1 card(s) per deck.",
                                 "Deck 1 contains one or more illegal cards.  Please edit it."}));
    EXPECT_TRUE(f.Visible());

    ui.Click(f.LoadDeckButton[1]);
    CheckLists();
    EXPECT_EQ(f.DeckSlotPanel.Caption, "2");
    EXPECT_EQ(S().EditDeckSlot, 2);
    // One copy of card 100 is owned and deck 2 uses it, so none is left. A count still based on
    // deck 1, which no longer contains the card, would show 1.
    EXPECT_EQ(S().CopiesLeft[100], 0);
    EXPECT_EQ(S().CurrentIndex, 100);

    // Deck 1 is examined by the format button whatever the editor holds.
    ui.ClearRecords();
    ui.Click(f.cmdVeshka);
    EXPECT_EQ(ui.BoxTexts(),
              (std::vector<std::string>{"This deck is not Veshka Format Legal.  You have "
                                        "exceeded the limit on multiple cards."}));
    // Card 150 replaces the second 940, and the next click finds the deck legal. The change is
    // made in the profile while the editor holds deck 2, so the button reads the saved deck and
    // not the edited one.
    g.profile.SavedDecks(1, 2) = 150;
    ui.ClearRecords();
    ui.Click(f.cmdVeshka);
    EXPECT_EQ(ui.BoxTexts(), (std::vector<std::string>{"Deck 1 is Veshka Format Legal."}));
    EXPECT_EQ(ui.Boxes[0].Title, "OK!");

    ui.ClearRecords();
    ui.Click(f.ExitButton);
    EXPECT_EQ(ui.BoxTexts(), (std::vector<std::string>{
                                 "Card 835 is restricted to 1 card(s) per deck.",
                                 "Deck 3 contains one or more illegal cards.  Please edit it."}));
    // With deck 3 corrected in the same way, no saved deck breaks a limit any more and Exit
    // finally closes the window.
    g.profile.SavedDecks(3, 2) = 150;
    ui.Click(f.ExitButton);
    EXPECT_FALSE(f.Loaded());
}

// Rarities 2 and 8 share a colour and 0 has its own. Card 13 keeps the fixture's rarity of 1 and
// comes last, so it must set white again after the colour of card 12.
TEST_F(DeckFormTest, TheNameColourFollowsRarityAndAnUnknownRarityKeepsIt) {
    g.cards[10].Rarity = 2;
    g.cards[11].Rarity = 8;
    g.cards[12].Rarity = 0;
    auto& f = Open();
    const struct {
        int card;
        uint32_t colour;
    } cases[] = {{10, 0xFFFF00}, {11, 0xFFFF00}, {12, 0x00FF00}, {13, platform::kWhite}};
    for (const auto& c : cases) {
        Show(c.card);
        EXPECT_EQ(f.CardNamePanel.ForeColor, c.colour) << c.card;
    }
}

TEST_F(DeckFormTest, TheWindowOpensOnSlotOneWithItsControlsInPlace) {
    // Slot 2 is marked as used and slot 1 is not. The editor opens on slot 1 regardless, but its
    // Load button stays disabled while that of slot 2 is enabled, so the buttons follow the flags
    // and not the open slot.
    g.profile.DeckSlotUsed[2] = 1;
    g.profile.DeckNames[1] = "First";
    // The single copy owned is the one in the deck, so the panel for copies left must show 0 while
    // the deck and magic card counts show 1.
    Own(44, 1);
    auto& f = Open({44}, {});
    EXPECT_EQ(f.Caption, "Deck Construction");
    EXPECT_EQ(f.Width, Tw(9585));
    EXPECT_EQ(f.Height, Tw(7230));
    EXPECT_FALSE(f.ControlBox);
    EXPECT_EQ(f.DeckNameBox.Text, "First");
    EXPECT_EQ(f.DeckSlotPanel.Caption, "1");
    EXPECT_EQ(f.CardCountPanel.Caption, "1");
    EXPECT_EQ(f.MagicCardPanel.Caption, "1");
    EXPECT_EQ(f.MonsterCardPanel.Caption, "0");
    EXPECT_EQ(f.CurrentCardLeftPanel.Caption, "0");
    EXPECT_EQ(S().CurrentIndex, 44);
    EXPECT_EQ(f.List1.List, std::vector<std::string>{"Card 44"});
    EXPECT_FALSE(f.LoadDeckButton[0].Enabled);
    EXPECT_TRUE(f.LoadDeckButton[1].Enabled);
    const struct {
        // A reference, so the checks read the control in the open window itself. The positions
        // beside it are plain numbers that pass through Tw in the loop, which keeps them
        // comparable with the converted values the controls hold.
        platform::Control& control;
        const char* caption;
        int left, top, width, height;
    } places[] = {
        {f.deckTab, "", 120, 120, 3375, 5655},
        {f.List1, "", 120, 240, 2895, 4545},
        {f.PictureBox, "", 3600, 840, 2415, 3495},
        {f.Command3D4, "&<<", 3600, 4560, 975, 495},
        {f.Command3D8, ">&>", 5040, 4560, 975, 495},
        {f.AddButton, "&Add", 3600, 5160, 975, 495},
        {f.RemoveButton, "&Remove", 5040, 5160, 975, 495},
        {f.cmdVeshka, "Veshka Legal?", 6120, 4560, 1215, 495},
        {f.cmdRestricted, "Restricted?", 6120, 5160, 1215, 495},
        {f.cmdClearDeck, "Clear Deck", 6120, 5880, 1215, 495},
        {f.SaveDeckButton[1], "Save:Deck &2", 1680, 5880, 1215, 495},
        {f.LoadDeckButton[2], "Load:Deck 3", 3120, 6480, 1215, 495},
        {f.NewDeck, "&New Deck", 4560, 5880, 1215, 495},
        {f.ExitButton, "&Exit", 4560, 6480, 1215, 495},
        {f.DeckNameFrame, "Deck Name:", 6600, 240, 2655, 735},
        {f.TrapCardFrame, "Trap Cards:", 7560, 6240, 1695, 735},
        {f.TrapCardPanel, "0", 120, 240, 1455, 375},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.control.FullName());
        // An empty caption in a row means that the caption is not checked, not that it must be
        // empty.
        if (*p.caption) {
            EXPECT_EQ(p.control.Caption, p.caption);
        }
        EXPECT_EQ(p.control.Left, Tw(p.left));
        EXPECT_EQ(p.control.Top, Tw(p.top));
        EXPECT_EQ(p.control.Width, Tw(p.width));
        EXPECT_EQ(p.control.Height, Tw(p.height));
    }
}

}  // namespace
}  // namespace vantor
