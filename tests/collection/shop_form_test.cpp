// The shop's front room and its singles and special-set counters: the spending unlock, the
// stepping through the singles, purchases, the unlock chain of card 45, and counters that
// follow the shop they are opened from.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "collection/shop_counters.h"
#include "collection/shop_stock.h"
#include "effects/texts/display_form.h"
#include "platform/ui.h"
#include "shop_fixture.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using testing::Boxes;

// Walks through shop visits: entering sets the shop number and opens the front room, its buttons
// open the counters, and purchases there change points, copies and the visit's spending, which
// starts at 0 on entry and is judged on leaving. Counters outlive the front room and keep their
// position when reopened from the same shop, so table tests unload them between cases. Cards cost
// nothing unless a test gives them a value.
class ShopFormTest : public testing::ShopTest {};

const Boxes kPurchased = {{"The card has been purchased!", "Purchased"}};
const Boxes kTooFew = {{"You don't have enough Duel Points.", "Can't"}};

TEST_F(ShopFormTest, LeavingAfterSpending5000InOneVisitUnlocksWord12) {
    const struct {
        const char* name;
        std::vector<std::vector<int>> visits;  // the prices paid, visit by visit
        bool sellAfterwards;
        bool unlocked;
    } cases[] = {
        {"5000 at once", {{5000}}, false, true},
        {"4999", {{4999}}, false, false},
        {"two visits of 2500", {{2500}, {2500}}, false, false},
        {"3000 and 2000 in one visit", {{3000, 2000}}, false, true},
        {"5000, then a sale", {{5000}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the profile is cleared; that the spending starts at 0 is left to the shop and
        // checked after each entry.
        g.profile = {};
        g.profile.OwnedCopies[300] = 1;
        for (const auto& visit : c.visits) {
            ShopForm& shop = EnterShop(1);
            EXPECT_EQ(Shop().ShopSpending, 0);
            // Spending is added without a purchase, so the points stay at 0 and the later sale
            // alone makes them 6. That income must not pull the spending back under 5000.
            for (int price : visit) AddShopSpending(price);
            if (c.sellAfterwards) {
                Worth(300, 12);  // sells for 6
                auto& sell = FormOf<SellSingleForm>();
                ui.Click(shop.SellButton);
                ui.QueueAnswer(platform::vbYes);
                ui.Click(sell.SellButton);
                EXPECT_EQ(g.profile.DuelPoints, 6);
                sell.Unload();
            }
            ui.Click(shop.LeaveButton);
            EXPECT_FALSE(shop.Loaded());
            EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        }
        // Checked after the last visit, so two visits of 2500 would show here if the sums carried
        // over.
        EXPECT_EQ(g.profile.ProgressFlags[12], c.unlocked ? 1 : 0);
        EXPECT_EQ(g.profile.UnlockMarkers[2], c.unlocked ? kMarkerWord12 : 0);
    }
}

TEST_F(ShopFormTest, TheSinglesStepWithinTheOfferedOnesWithoutWrapping) {
    // The last position is a tenth of the wins plus 3, rounded half to even and at most 30: 5 wins
    // give 3.5, so 4, and the fourth step right changes nothing; 255 wins give 28.5, so 28.
    const struct {
        int wins;
        std::vector<int> steps;
        int position;
    } cases[] = {
        {0, {1, 1}, 3},
        {0, {1, 1, 1}, 3},
        {0, {-1}, 1},
        {0, {1, -1, -1}, 1},
        {5, {1, 1, 1, 1}, 4},
        {16, std::vector<int>(9, 1), 5},
        {265, std::vector<int>(40, 1), 30},
        {255, std::vector<int>(40, 1), 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins");
        g.profile.WinCount = c.wins;
        g.profile.DuelPoints = 77;
        ShopForm& shop = EnterShop(1);
        ui.Click(shop.BuySingleButton);
        auto& f = FormOf<BuySingleForm>();
        EXPECT_EQ(f.Position(), 1);
        for (int step : c.steps) ui.Click(step > 0 ? f.RightButton : f.LeftButton);
        EXPECT_EQ(f.Position(), c.position);
        const int card = SingleCardAt(1, c.position);
        EXPECT_EQ(f.NamePanel.Caption, Card(card).Name);
        EXPECT_EQ(f.CostPanel.Caption, "Cost: 0");
        EXPECT_EQ(f.CurrentPanel.Caption, "Current Duel Points: 77");
        // Without this the next case would begin at this one's last position, the shop being the
        // same.
        f.Unload();
        shop.Unload();
    }
}

TEST_F(ShopFormTest, ASingleIsBoughtWithEnoughPointsAndAddsToTheSpending) {
    const struct {
        int points;
        Boxes boxes;
        int pointsAfter, copies, spending;
    } cases[] = {
        {30, kPurchased, 0, 1, 30},
        {29, kTooFew, 29, 0, 0},
        {1000, kPurchased, 970, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        g.profile = {};
        g.profile.DuelPoints = c.points;
        // Card 385 is at position 1 of shop 1, where the counter opens. Its value of 10 makes the
        // price 30, so 30 points just suffice and 29 do not.
        Worth(385, 10);
        ui.ClearRecords();
        ShopForm& shop = EnterShop(1);
        ui.Click(shop.BuySingleButton);
        auto& f = FormOf<BuySingleForm>();
        EXPECT_EQ(f.CostPanel.Caption, "Cost: 30");
        ui.Click(f.BuyButton);
        EXPECT_EQ(Shown(), c.boxes);
        EXPECT_EQ(g.profile.DuelPoints, c.pointsAfter);
        EXPECT_EQ(g.profile.OwnedCopies[385], c.copies);
        EXPECT_EQ(Shop().ShopSpending, c.spending);
        EXPECT_EQ(g.profile.TotalDuelPoints, 0);
        EXPECT_EQ(f.CurrentPanel.Caption, "Current Duel Points: " + std::to_string(c.pointsAfter));
        f.Unload();
        shop.Unload();
    }
}

// Card 45 stands at position 10 of the second shop, offered from 65 wins.
TEST_F(ShopFormTest, BuyingCard45StartsItsChainOnlyOnce) {
    // The marker before and after the purchase. The chain's own three markers are kept; 0 and
    // 1234, which is none of them, both become stage 1.
    const std::pair<int, int> cases[] = {
        {0, kMarkerStage1},
        {kMarkerStage1, kMarkerStage1},
        {kMarkerStage2, kMarkerStage2},
        {kMarkerWord19, kMarkerWord19},
        {1234, kMarkerStage1},
    };
    for (auto [before, after] : cases) {
        SCOPED_TRACE(before);
        g.profile.WinCount = 65;
        g.profile.DuelPoints = 0;
        g.profile.UnlockMarkers[8] = before;
        ShopForm& shop = EnterShop(2);
        ui.Click(shop.BuySingleButton);
        auto& f = FormOf<BuySingleForm>();
        ui.Click(f.BuyButton);  // card 5 at position 1
        EXPECT_EQ(g.profile.UnlockMarkers[8], before);
        for (int i = 0; i < 9; ++i) ui.Click(f.RightButton);
        ASSERT_EQ(f.NamePanel.Caption, "Card 45");
        ui.Click(f.BuyButton);
        EXPECT_EQ(g.profile.UnlockMarkers[8], after);
        // The purchase moves the marker at most; flag 19 stays 0 even with the marker at
        // kMarkerWord19.
        EXPECT_EQ(g.profile.ProgressFlags[19], 0);
        f.Unload();
        shop.Unload();
    }
}

// Shop 2 at 340 wins offers its set 17: card 1938 twice, an empty slot, 41 and 1964.
TEST_F(ShopFormTest, TheSpecialSetCountsACardInTwoSlotsTwice) {
    // 340 wins over 20 give set 17. Its prices are 30 + 30 + 0 + 15 = 75, and nine tenths of that,
    // 67.5, rounds to the even 68.
    g.profile.WinCount = 340;
    g.profile.DuelPoints = 200;
    Worth(1938, 10);  // 30
    Worth(1964, 5);   // 15
    g.cards[1938].SmallPicture = "DH_S.JPG";
    g.cards[41].SmallPicture = "CB_S.JPG";
    ShopForm& shop = EnterShop(2);
    ui.Click(shop.BuySpecialButton);
    auto& f = FormOf<BuySpecialForm>();
    EXPECT_EQ(f.SetNamePanel.Caption, SpecialSetOf(2, 17).name);
    EXPECT_EQ(f.CostPanel.Caption, "Set Price: 68\r\n(Normal Price: 75)");
    EXPECT_EQ(f.CurrentPanel.Caption, "Current Duel Points: 200");
    // Boxes follow the slots, so the empty middle one is hidden. Card 1964 has no small picture:
    // its box is visible but without a tooltip.
    const bool visible[5] = {true, true, false, true, true};
    const char* tips[5] = {"Card 1938", "Card 1938", "", "Card 41", ""};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f.SpecialPicture[k].Visible, visible[k]) << k;
        EXPECT_EQ(f.SpecialPicture[k].ToolTipText, tips[k]) << k;
    }
    // A card without a small picture keeps its plain box, which still opens the card window.
    ui.Click(f.SpecialPicture[4]);
    EXPECT_TRUE(FormOf<DisplayForm>().Visible());
    EXPECT_EQ(Duel().DisplayCard, 1964);
    FormOf<DisplayForm>().Unload();

    // Two sets at 68 take 136 of the 200 points and leave 64, too few for a third. Each set gives
    // 1938 twice, hence 4 copies.
    ui.Click(f.BuyButton);
    ui.Click(f.BuyButton);
    EXPECT_EQ(Shown(), (Boxes{{"The set has been purchased!", "Purchased"},
                              {"The set has been purchased!", "Purchased"}}));
    EXPECT_EQ(g.profile.OwnedCopies[1938], 4);
    EXPECT_EQ(g.profile.OwnedCopies[41], 2);
    EXPECT_EQ(g.profile.OwnedCopies[1964], 2);
    EXPECT_EQ(g.profile.DuelPoints, 64);
    EXPECT_EQ(Shop().ShopSpending, 136);
    EXPECT_EQ(f.CurrentPanel.Caption, "Current Duel Points: 64");
    ui.ClearRecords();
    ui.Click(f.BuyButton);
    EXPECT_EQ(Shown(), kTooFew);
    EXPECT_EQ(g.profile.OwnedCopies[1938], 4);
}

// A set dearer than the shop deals in is refused, not charged at a wrapped price.
TEST_F(ShopFormTest, ASetBeyondTheShopLimitIsRefused) {
    g.profile.WinCount = 0;
    // Far more than the price, so the refusal cannot come from a lack of points.
    g.profile.DuelPoints = 1000000;
    for (int c : {129, 130, 131, 132}) Worth(c, 5000);  // 15000 each, 54000 for the set
    ShopForm& shop = EnterShop(2);
    ui.Click(shop.BuySpecialButton);
    auto& f = FormOf<BuySpecialForm>();
    // The price is still reported in full, though 54000 exceeds a signed 16-bit number; the
    // refusal comes at the purchase.
    EXPECT_EQ(f.SetPrice(), 54000);
    ui.Click(f.BuyButton);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "Can't");
    EXPECT_EQ(g.profile.DuelPoints, 1000000);
    EXPECT_EQ(g.profile.OwnedCopies[129], 0);
}

// A counter left open when the player goes to the other shop shows and sells that shop's
// stock once its button is pressed there.
TEST_F(ShopFormTest, ACounterLeftOpenFollowsTheShopItIsOpenedFrom) {
    g.profile.DuelPoints = 1000;
    g.profile.DuelistLevel = 1;
    ShopForm& shop = EnterShop(1);
    ui.Click(shop.BuySingleButton);
    ui.Click(shop.BuySpecialButton);
    ui.Click(shop.BuyPackButton);
    auto& single = FormOf<BuySingleForm>();
    auto& special = FormOf<BuySpecialForm>();
    auto& packs = FormOf<BuyPackForm>();
    EXPECT_EQ(single.NamePanel.Caption, "Card 385");
    EXPECT_EQ(packs.Place(1).NamePanel.Caption, "Pack One");
    ui.Click(shop.LeaveButton);

    // Still open, the counters stay as they were until the other shop's buttons are pressed,
    // and sell what they show.
    ShopForm& second = EnterShop(2);
    EXPECT_EQ(single.NamePanel.Caption, "Card 385");
    // One rare and one normal card for each of sets 1 and 4, so the numbers drawn tell which set a
    // pack came from.
    for (auto [card, set, rarity] :
         {std::tuple{100, 1, 2}, {200, 1, 1}, {400, 4, 2}, {401, 4, 1}}) {
        g.cards[card].CardSet = set;
        g.cards[card].Rarity = rarity;
    }
    // Five cards come from a set of two here, so repeats are expected and only membership is
    // checked.
    const auto packFrom = [this](std::set<int> cards) {
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(cards.count(Shop().PackCards[i])) << i;
    };
    ui.QueueAnswer(platform::vbYes);
    // The current shop is already 2, yet this place still shows Pack One and must draw from set 1:
    // the counter goes by the shop it was opened from.
    ui.Click(packs.Place(1).Picture);
    packFrom({100, 200});
    ui.Click(second.BuySingleButton);
    ui.Click(second.BuySpecialButton);
    ui.Click(second.BuyPackButton);
    EXPECT_EQ(single.NamePanel.Caption, "Card 5");
    EXPECT_EQ(special.SetNamePanel.Caption, SpecialSetOf(2, 0).name);
    EXPECT_EQ(packs.Place(1).NamePanel.Caption, "Pack Four");
    ui.QueueAnswer(platform::vbYes);
    ui.Click(packs.Place(1).Picture);
    packFrom({400, 401});
    // The stock must have changed along with the captions: card 5 and the first set of shop 2 are
    // bought, while 385 and 152 from shop 1 stay at 0.
    ui.Click(single.BuyButton);
    EXPECT_EQ(g.profile.OwnedCopies[5], 1);
    EXPECT_EQ(g.profile.OwnedCopies[385], 0);
    ui.Click(special.BuyButton);
    for (int c : {129, 130, 131, 132}) EXPECT_EQ(g.profile.OwnedCopies[c], 1) << c;
    EXPECT_EQ(g.profile.OwnedCopies[152], 0);

    // From the same shop a counter only comes forward: its place stays.
    ui.Click(single.RightButton);
    ui.Click(second.BuySingleButton);
    EXPECT_EQ(single.Position(), 2);
}

}  // namespace
}  // namespace vantor
