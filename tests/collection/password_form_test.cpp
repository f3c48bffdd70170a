// The password shop: a card found by its exact code, prices that grow with each purchase, the
// special codes and when they are accepted, the hundred-card unlock; every answer is written
// into the host's words, never a box.
#include "collection/password_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects/texts/display_form.h"
#include "shop_fixture.h"
#include "world/character_pictures.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

// Types codes into the password form and reads the answer from its dialogue text, its buttons and
// the player profile. A search that finds a card opens an offer: QuestionState becomes 1, the card
// window shows, and the two buttons change from Search and Leave to Yes and No. Yes either buys
// the card or reports too few points, and both Yes and No bring the first captions back. Special
// codes skip the offer and set progress flags at once.
const std::string kNotFound = "I'm sorry, I could not find a card with that code.";
const std::string kRegistered =
    "Hmmm...That code registered, but nothing happened.  Maybe it's just my imagination.  Try "
    "again with another code.";

// Builds the offer for a price. The code table also compares against it to tell which of its cases
// must leave a question open.
std::string Offer(int price) {
    return "I have found that code in the database. It will cost you " + std::to_string(price) +
           " Duel Points if you want this card.  Do you want it?";
}

// Card 60 is worth 3, which makes its first price 8. Card 61 has a code of digits with leading
// zeros, so a lookup that treated codes as numbers would wrongly find it under 61.
class PasswordFormTest : public testing::ShopTest {
protected:
    PasswordFormTest() {
        Worth(60, 3);
        g.cards[60].Code = "ABC123";
        g.cards[61].Code = "00000061";
    }
    // Showing a form that is still loaded does not promise a fresh start, so tests that need one
    // unload it first.
    PasswordForm& Open() {
        auto& f = FormOf<PasswordForm>();
        f.Show();
        return f;
    }
    // The search button means Yes while an offer stands. Call this with no question open, or the
    // click buys the earlier card instead of looking up the new code.
    void Enter(PasswordForm& f, const std::string& code) {
        f.CodeBox.SetText(code);
        ui.Click(f.SearchButton);
    }
};

TEST_F(PasswordFormTest, ItOpensWithTheHostAndTheIntroduction) {
    // The picture must be on disk and the path set before the form opens, because the form is
    // checked right after it is shown. Write returns the full path that the picture box should
    // hold.
    const std::string host = folder.Write(std::string("CHAR_PIC/") + kHostPicture, "picture");
    g.settings.CharPicPath = folder.Path() + "/CHAR_PIC/";
    PasswordForm& f = Open();
    EXPECT_EQ(f.PasswordPic.Picture, host);
    EXPECT_EQ(f.DialogueBox.Text,
              "This is the area in which you can enter passwords that are located at the bottom "
              "right of cards in the real card game.  However, doing so will reduce your duel "
              "points.");
    EXPECT_EQ(f.CodeBox.Text, "");
    EXPECT_EQ(f.SearchButton.Caption, "Search");
    EXPECT_EQ(f.CloseButton.Caption, "Leave");
    EXPECT_EQ(f.QuestionState(), 0);
}

// A case without a check expects the whole profile to stay as it was, which covers refused codes
// and also an offer that nobody has accepted yet. Cases with a check name the flags and markers
// that must hold.
TEST_F(PasswordFormTest, CodesAreMatchedExactlyAndSpecialCodesWhenAccepted) {
    const struct {
        const char* name;
        std::string code;
        std::function<void(Game&)> arrange;
        std::string text;
        std::function<void(const Game&)> check;  // what else must hold
    } cases[] = {
        {"the card's code", "ABC123", {}, Offer(8), {}},
        {"other capitals", "abc123", {}, kNotFound, {}},
        {"a blank before", " ABC123", {}, kNotFound, {}},
        {"a blank after", "ABC123 ", {}, kNotFound, {}},
        {"leading zeros count", "61", {}, kNotFound, {}},
        {"an empty box", "", {}, kNotFound, {}},
        {"a developer code, developer mode off",
         "KWV_R2H4",
         {},
         kNotFound,
         [](const Game& g) { EXPECT_EQ(g.profile.ProgressFlags[2], 0); }},
        {"a developer code, developer mode armed", "KWV_R2H4",
         [](Game& g) { g.settings.DebugMode = 2; }, kRegistered,
         [](const Game& g) { EXPECT_EQ(g.profile.ProgressFlags[2], 1); }},
        {"the last developer code, developer mode on", "KWV_HHC7",
         [](Game& g) { g.settings.DebugMode = 1; }, kRegistered,
         [](const Game& g) { EXPECT_EQ(g.profile.ProgressFlags[9], 1); }},
        {"the code always accepted",
         "KWV_M4P1",
         {},
         kRegistered,
         [](const Game& g) { EXPECT_EQ(g.profile.ProgressFlags[3], 1); }},
        {"97261635 before word 16",
         "97261635",
         {},
         kNotFound,
         [](const Game& g) {
             // A code entered too early sets neither the flag nor the marker, so it can be entered
             // again later.
             EXPECT_EQ(g.profile.ProgressFlags[17], 0);
             EXPECT_EQ(g.profile.UnlockMarkers[6], 0);
         }},
        {"97261635 after word 16", "97261635",
         [](Game& g) {
             // Flag 16 is what lets the code through. The marker starts at the value for word 16
             // so that its change can be seen.
             g.profile.ProgressFlags[16] = 1;
             g.profile.UnlockMarkers[6] = kMarkerWord16;
         },
         kRegistered,
         [](const Game& g) {
             // Flag 16 stays set beside flag 17, while the single marker moves on from the word 16
             // value to the word 17 value.
             EXPECT_EQ(g.profile.ProgressFlags[16], 1);
             EXPECT_EQ(g.profile.ProgressFlags[17], 1);
             EXPECT_EQ(g.profile.UnlockMarkers[6], kMarkerWord17);
         }},
        {"the map's code",
         "71QPW38K",
         {},
         kRegistered,
         [](const Game& g) {
             EXPECT_EQ(g.profile.ProgressFlags[20], 1);
             EXPECT_EQ(g.profile.UnlockMarkers[9], kMarkerWord20);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with its offer open. Without the unload, the next Enter would press
        // Yes and buy card 60.
        FormOf<PasswordForm>().Unload();
        FormOf<DisplayForm>().Unload();
        g.profile = {};
        // The developer mode lives in the settings, so resetting the profile does not clear it.
        g.settings.DebugMode = 0;
        // An empty std::function tests as false; calling it would throw.
        if (c.arrange) c.arrange(g);
        // Copied after the arrangement and before the form opens, so a change made by opening the
        // form would be noticed as well.
        const PlayerProfile before = g.profile;
        PasswordForm& f = Open();
        Enter(f, c.code);
        EXPECT_EQ(f.DialogueBox.Text, c.text);
        const bool offered = c.text == Offer(8);
        EXPECT_EQ(f.QuestionState(), offered ? 1 : 0);
        EXPECT_EQ(f.SearchButton.Caption, offered ? "Yes" : "Search");
        EXPECT_EQ(f.CloseButton.Caption, offered ? "No" : "Leave");
        EXPECT_EQ(FormOf<DisplayForm>().Visible(), offered);
        if (c.check) {
            c.check(g);
        } else {
            EXPECT_EQ(g.profile, before);
        }
    }
    EXPECT_TRUE(ui.Boxes.empty());
}

// Value 3: 2.5, 5 and 7.5 times it, a half to the even neighbour.
TEST_F(PasswordFormTest, EachPurchaseOfACardCostsMore) {
    g.profile.DuelPoints = 100;
    g.profile.TotalDuelPoints = 100;
    // A value other than 0 shows that password purchases neither add to the shop spending nor
    // reset it.
    g.collection.shop.ShopSpending = 9;
    PasswordForm& f = Open();
    int points = 100;
    // With value 3 the prices are 7.5, 15 and 22.5, rounded to 8, 15 and 22. The points go from
    // 100 to 92, 77 and 55.
    for (int price : {8, 15, 22}) {
        SCOPED_TRACE(price);
        Enter(f, "ABC123");
        EXPECT_EQ(f.DialogueBox.Text, Offer(price));
        f.CodeBox.SetText("something else");  // the offer stands for the card found
        ui.Click(f.SearchButton);
        points -= price;
        EXPECT_EQ(f.DialogueBox.Text, "Card received!");
        EXPECT_EQ(f.QuestionState(), 0);
        EXPECT_EQ(f.SearchButton.Caption, "Search");
        EXPECT_EQ(g.profile.DuelPoints, points);
        f.CodeBox.SetText("ABC123");
    }
    EXPECT_EQ(g.profile.OwnedCopies[60], 3);
    // Purchases are counted apart from owned copies, and this count is what raises the next price.
    EXPECT_EQ(g.profile.PasswordBuys[60], 3);
    EXPECT_EQ(g.profile.TotalDuelPoints, 100);
    EXPECT_EQ(g.collection.shop.ShopSpending, 9);
    EXPECT_TRUE(ui.Boxes.empty());
}

// The first price is 8, so 8 points are just enough and leave 0, while 7 points stay 7.
TEST_F(PasswordFormTest, TooFewPointsEndTheOfferAndNoKeepsItsText) {
    const struct {
        int points;
        std::string text;
        int copies;
    } cases[] = {
        {8, "Card received!", 1},
        {7, "I'm sorry, but you do not have enough Duel Points for that card.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        // Also clears the purchase count, without which the second case would be offered the card
        // for 15.
        g.profile = {};
        g.profile.DuelPoints = c.points;
        FormOf<PasswordForm>().Unload();
        PasswordForm& f = Open();
        Enter(f, "ABC123");
        ui.Click(f.SearchButton);
        EXPECT_EQ(f.DialogueBox.Text, c.text);
        EXPECT_EQ(f.QuestionState(), 0);
        EXPECT_EQ(g.profile.OwnedCopies[60], c.copies);
        EXPECT_EQ(g.profile.DuelPoints, c.points - 8 * c.copies);
    }
    // "No" keeps the offer on screen; a second "Leave" returns to the map.
    PasswordForm& f = FormOf<PasswordForm>();
    // Uses the form left by the last case, where nothing was bought, so the price is 8 again.
    Enter(f, "ABC123");
    ui.Click(f.CloseButton);
    EXPECT_EQ(f.DialogueBox.Text, Offer(8));
    EXPECT_EQ(f.CloseButton.Caption, "Leave");
    EXPECT_TRUE(f.Visible());
    ui.Click(f.CloseButton);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

TEST_F(PasswordFormTest, TheHundredthDifferentCardUnlocksWord9) {
    // Marks cards 1 to 98, then takes out card 60 and adds card 99, which leaves 98 different
    // cards.
    for (int c = 1; c <= 98; ++c) g.profile.PasswordBuys[c] = 1;
    g.profile.PasswordBuys[60] = 0;
    g.profile.PasswordBuys[99] = 1;  // 98 different cards, card 60 not among them
    g.profile.DuelPoints = 1000;
    g.cards[1000].Code = "C1000";
    PasswordForm& f = Open();
    // A second copy raises the count of card 61 to 2 but adds no new card, so what counts is how
    // many cards were bought at all, not the sum of purchases.
    Enter(f, "00000061");  // card 61, bought before: still 98
    ui.Click(f.SearchButton);
    EXPECT_EQ(g.profile.ProgressFlags[9], 0);
    Enter(f, "ABC123");  // the 99th
    ui.Click(f.SearchButton);
    EXPECT_EQ(g.profile.ProgressFlags[9], 0);
    Enter(f, "C1000");  // the 100th
    ui.Click(f.SearchButton);
    // This is the same flag that the last developer code sets; here it comes from the purchase
    // itself.
    EXPECT_EQ(g.profile.ProgressFlags[9], 1);
}

// A price at the limit may stand for a higher one: no offer is made.
TEST_F(PasswordFormTest, ACardBoughtTooOftenIsNoLongerOffered) {
    // By the rising price, the next copy would cost 3 times 2.5 times 5001, or 37507.5. A million
    // points rule out a refusal for lack of points.
    g.profile.PasswordBuys[60] = 5000;
    g.profile.DuelPoints = 1000000;
    PasswordForm& f = Open();
    Enter(f, "ABC123");
    EXPECT_EQ(f.QuestionState(), 0);
    // The code is known, so the answer must differ from the one for an unknown code; its exact
    // words are left open.
    EXPECT_NE(f.DialogueBox.Text, kNotFound);
    EXPECT_EQ(f.SearchButton.Caption, "Search");
    EXPECT_EQ(g.profile.DuelPoints, 1000000);
}

}  // namespace
}  // namespace vantor
