// The sell counter: the free copies left by the saved decks (counted afresh before each
// sale), the cards never sold, the price, browsing that ends, and the search by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collection/shop_counters.h"
#include "effects/texts/display_form.h"
#include "platform/ui.h"
#include "shop_fixture.h"

namespace vantor {
namespace {

using testing::Boxes;

// Drives the selling window through a simulated user interface: a test fills the profile, opens
// the window, clicks or types, then compares captions, recorded boxes and the profile. The profile
// comes first because the window opens on an owned card. Where a test runs through unrelated
// cases, Reset clears the state before each, so no copies or decks carry over. Prices follow from
// a card's value: 12 makes a shop price of 36, and a sale pays a sixth of that, 6.
class SellFormTest : public testing::ShopTest {
protected:
    SellSingleForm& Open() {
        auto& f = FormOf<SellSingleForm>();
        f.Show();
        return f;
    }
    // Appends after the copies the slot already holds, so calls for one slot add up; entries count
    // from 1, hence the increment before use. Each call marks the slot as in use, so a test that
    // wants it unused must clear the flag afterwards.
    void InDeck(int slot, int card, int copies, bool fusion = false) {
        g.profile.DeckSlotUsed[slot] = 1;
        for (int n = 0; n < copies; ++n) {
            if (fusion) {
                g.profile.SavedFusionDecks(slot, ++fusionCount_[slot]) = card;
            } else {
                g.profile.SavedDecks(slot, ++deckCount_[slot]) = card;
            }
        }
    }
    // Each case of a table starts from an empty collection with the window closed.
    void Reset() {
        FormOf<SellSingleForm>().Unload();
        FormOf<DisplayForm>().Unload();
        // Card records are not reset, so a value set by Worth lasts into later cases.
        g.profile = {};
        g.collection.shop = {};
        ui.ClearRecords();
        // The counters go back with the profile; otherwise the next deck would begin at entry 3
        // after a case that saved two copies.
        for (int& n : deckCount_) n = 0;
        for (int& n : fusionCount_) n = 0;
    }
    const std::string kSellQuestion = "Would you like to sell this card for 6 Duel Points?";

private:
    int deckCount_[4] = {};
    int fusionCount_[4] = {};
};

TEST_F(SellFormTest, FreeCopiesAreTheOwnedOnesNoSavedDeckHolds) {
    // The free count stops at 0: 2 owned and 2 + 1 in decks 1 and 3 make -1, yet 0 is expected.
    // Fusion Deck copies count too, so 2 owned and 1 there leave 1.
    const struct {
        const char* name;
        int owned;
        std::function<void()> decks;
        int free;
    } cases[] = {
        {"none in decks", 3, {}, 3},
        {"one in deck 1 and one in deck 2", 2,
         [this] {
             InDeck(1, 50, 1);
             InDeck(2, 50, 1);
         },
         0},
        {"three in decks, two owned", 2,
         [this] {
             InDeck(1, 50, 2);
             InDeck(3, 50, 1);
         },
         0},
        {"a Fusion Deck copy", 2, [this] { InDeck(2, 50, 1, true); }, 1},
        {"a deck slot not in use", 2,
         [this] {
             InDeck(2, 50, 2);
             // Both entries stay written; the flag alone must make the count ignore them.
             g.profile.DeckSlotUsed[2] = 0;
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        g.profile.OwnedCopies[50] = c.owned;
        Worth(50, 12);
        if (c.decks) c.decks();
        SellSingleForm& f = Open();
        EXPECT_EQ(f.Position(), 50);
        EXPECT_EQ(f.FreeCopies(50), c.free);
        EXPECT_EQ(f.LeftPanel.Caption, "Left: " + std::to_string(c.free));
        EXPECT_EQ(f.CostPanel.Caption, "Cost: 6");
        EXPECT_EQ(f.SellButton.Enabled, c.free > 0);
    }
}

TEST_F(SellFormTest, ASaleAsksThenPaysAndTakesOneCopy) {
    // An answer of 0 marks the cases where no question may appear. The four refused cards have 2
    // free copies, so the refusal comes from the card number, not the count. A value of 1 gives a
    // shop price of 3, and a sixth of it, 0.5, rounds to 0: the copy still goes.
    const struct {
        const char* name;
        int card, value, answer;
        Boxes boxes;
        int points, copies;
    } cases[] = {
        {"sold", 50, 12, platform::vbYes, {{kSellQuestion, "Confirmation"}}, 106, 1},
        {"declined", 50, 12, platform::vbNo, {{kSellQuestion, "Confirmation"}}, 100, 2},
        {"a price of 0",
         50,
         1,
         platform::vbYes,
         {{"Would you like to sell this card for 0 Duel Points?", "Confirmation"}},
         100,
         1},
        {"never sold: 254", 254, 12, 0, {{"You can't sell that card.", "Can't"}}, 100, 2},
        {"never sold: 903", 903, 12, 0, {{"You can't sell that card.", "Can't"}}, 100, 2},
        {"never sold: 1153", 1153, 12, 0, {{"You can't sell that card.", "Can't"}}, 100, 2},
        {"never sold: 1160", 1160, 12, 0, {{"You can't sell that card.", "Can't"}}, 100, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        g.profile.DuelPoints = 100;
        g.profile.TotalDuelPoints = 500;
        g.profile.OwnedCopies[c.card] = 2;
        Shop().ShopSpending = 40;
        Worth(c.card, c.value);
        SellSingleForm& f = Open();
        if (c.answer) ui.QueueAnswer(c.answer);
        ui.Click(f.SellButton);
        EXPECT_EQ(Shown(), c.boxes);
        EXPECT_EQ(g.profile.DuelPoints, c.points);
        EXPECT_EQ(g.profile.OwnedCopies[c.card], c.copies);
        EXPECT_EQ(f.FreeCopies(c.card), c.copies);
        EXPECT_EQ(f.LeftPanel.Caption, "Left: " + std::to_string(c.copies));
        EXPECT_EQ(f.CurrentPanel.Caption, "Current Duel Points: " + std::to_string(c.points));
        // A sale adds to the points in hand: the total keeps its 500, and the visit's spending of
        // 40 is not lowered by the income.
        EXPECT_EQ(g.profile.TotalDuelPoints, 500);
        EXPECT_EQ(Shop().ShopSpending, 40);
    }
}

// A deck saved, or a copy traded away, while the window stays open is seen by the next sale.
TEST_F(SellFormTest, ChangesMadeElsewhereAreSeenBeforeTheNextSale) {
    g.profile.OwnedCopies[50] = 2;
    Worth(50, 12);
    SellSingleForm& f = Open();
    ASSERT_TRUE(f.SellButton.Enabled);
    InDeck(1, 50, 2);  // saved in the deck editor meanwhile
    // The window has not been told of the deck, so the handler must count again: 2 owned less 2
    // saved leaves 0, hence no question and no sale, and the button and caption catch up.
    f.SellButton_Click();
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(g.profile.OwnedCopies[50], 2);
    EXPECT_FALSE(f.SellButton.Enabled);
    EXPECT_EQ(f.LeftPanel.Caption, "Left: 0");

    g.profile.DeckSlotUsed[1] = 0;
    g.profile.OwnedCopies[50] = 0;  // traded away
    // A direct call runs the handler even with the button off. The deck slot is released, so only
    // the owned count of 0 can stop the sale, which would otherwise take it to -1.
    f.SellButton_Click();
    EXPECT_EQ(g.profile.OwnedCopies[50], 0);
    EXPECT_TRUE(ui.Boxes.empty());

    // Coming to the front shows the count as it stands.
    g.profile.OwnedCopies[50] = 3;
    FormOf<DisplayForm>().Show();
    ui.Activate(f);
    EXPECT_EQ(f.LeftPanel.Caption, "Left: 3");
    EXPECT_TRUE(f.SellButton.Enabled);
}

TEST_F(SellFormTest, TheArrowsVisitEveryOwnedCardAndWrap) {
    for (int c : {5, 700, 2000}) g.profile.OwnedCopies[c] = 1;
    // Browsing goes by owned copies, selling by free ones: 700 is visited, but its only copy is in
    // a deck and the button is off.
    InDeck(1, 700, 1);
    SellSingleForm& f = Open();
    const struct {
        bool right;
        int position;
    } steps[] = {{true, 700}, {true, 2000}, {true, 5}, {false, 2000}, {false, 700}, {false, 5}};
    for (const auto& s : steps) {
        ui.Click(s.right ? f.RightButton : f.LeftButton);
        EXPECT_EQ(f.Position(), s.position);
        EXPECT_EQ(f.NamePanel.Caption, "Card " + std::to_string(s.position));
        EXPECT_EQ(f.SellButton.Enabled, s.position != 700);
    }
    // The last copy sold, the card stays on show; the arrows pass over it afterwards.
    ui.QueueAnswer(platform::vbYes);
    ui.Click(f.SellButton);
    EXPECT_EQ(f.Position(), 5);
    EXPECT_FALSE(f.SellButton.Enabled);
    ui.Click(f.RightButton);
    ui.Click(f.RightButton);
    EXPECT_EQ(f.Position(), 2000);
    ui.Click(f.RightButton);
    EXPECT_EQ(f.Position(), 700);
}

TEST_F(SellFormTest, WithNothingOwnedTheArrowsStopAndNothingSells) {
    SellSingleForm& f = Open();
    EXPECT_EQ(f.Position(), 0);
    EXPECT_FALSE(f.SellButton.Enabled);
    // No card has a copy to stop at, so the search for the next one must end after a round or the
    // click would never return.
    ui.Click(f.RightButton);
    ui.Click(f.LeftButton);
    EXPECT_EQ(f.Position(), 0);
    EXPECT_FALSE(f.SellButton.Enabled);
    EXPECT_EQ(f.LeftPanel.Caption, "Left: 0");
}

TEST_F(SellFormTest, TheSearchFindsTheNextOwnedCardByPartOfItsName) {
    const std::string notFound = "That card was not found in your collection.";
    for (int c : {20, 120, 1200}) g.profile.OwnedCopies[c] = 1;
    g.cards[1200].Name = "Lantern Wyrm";
    g.cards[1300].Name = "Lantern Moth";  // not owned
    SellSingleForm& f = Open();
    ASSERT_EQ(f.Position(), 20);
    // The cases share one window, each starting from the card the last one left. From 20 the text
    // finds 120; from 120 it passes 1200, renamed above, and comes round to 20; then a full round
    // ends on 20 itself. Letter case is ignored, and a failed search leaves the card as it was.
    const struct {
        std::string typed;
        int position;
        Boxes boxes;
    } cases[] = {
        {"card 12", 120, {}},     // after the shown card
        {"CARD 2", 20, {}},       // round past the end
        {"card 20", 20, {}},      // only the shown card matches
        {"lantern w", 1200, {}},  //
        {"", 1200, {}},           // cancelled
        {"moth", 1200, {{notFound, "Not Found"}}},
    };
    std::string previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.ClearRecords();
        ui.QueueInput(c.typed);
        ui.MouseDown(f.PictureBox, platform::kLeftButton);
        ASSERT_EQ(ui.InputPrompts.size(), 1u);
        EXPECT_EQ(ui.InputPrompts[0], "Enter the name of the card to search for");
        EXPECT_EQ(ui.InputTitles[0], "Card Search");
        EXPECT_EQ(ui.InputDefaults[0], previous);
        EXPECT_EQ(f.Position(), c.position);
        EXPECT_EQ(Shown(), c.boxes);
        previous = c.typed;
    }
    // The last search is offered again after the window is opened anew.
    f.Unload();
    SellSingleForm& again = Open();
    ui.QueueInput("x");
    ui.MouseDown(again.PictureBox, platform::kLeftButton);
    // The records still hold the prompt of the last case, so the newest entry is read. A search
    // that found nothing is remembered too.
    EXPECT_EQ(ui.InputDefaults.back(), "moth");
}

// The developer window can leave a count below nought; the search takes any count but nought,
// where the arrows pass over it.
TEST_F(SellFormTest, TheSearchFindsACardWhoseCountWasSetBelowNought) {
    g.profile.OwnedCopies[20] = 1;
    g.profile.OwnedCopies[1400] = -1;
    g.cards[1400].Name = "Lantern Shade";
    SellSingleForm& f = Open();
    ASSERT_EQ(f.Position(), 20);
    ui.QueueInput("shade");
    ui.MouseDown(f.PictureBox, platform::kLeftButton);
    EXPECT_EQ(f.Position(), 1400);
    EXPECT_EQ(Shown(), Boxes{});
    // The button needs a count above 0, not just one other than 0, so -1 leaves it off.
    EXPECT_FALSE(f.SellButton.Enabled);
    ui.Click(f.RightButton);
    EXPECT_EQ(f.Position(), 20);
}

TEST_F(SellFormTest, TheRightButtonShowsTheCardsOwnRecord) {
    g.profile.OwnedCopies[77] = 1;
    SellSingleForm& f = Open();
    // DisplayCard must be the card the counter shows, 77, with MenuSide at 2 beforehand.
    Duel().MenuSide = 2;
    ui.MouseDown(f.PictureBox, platform::kRightButton);
    EXPECT_TRUE(FormOf<DisplayForm>().Visible());
    EXPECT_EQ(Duel().DisplayCard, 77);
}

}  // namespace
}  // namespace vantor
