// Booster packs bought at the pack counter, the pack view, the prize packs of the areas and
// the rare awards: what is charged, which cards each slot may hold, and that a pool without a
// card refuses at once instead of drawing for ever.
#include "collection/packs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "collection/shop_counters.h"
#include "effects/texts/card_texts.h"
#include "effects/texts/display_form.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "shop_fixture.h"

namespace vantor {
namespace {

using testing::Boxes;

// Sets up small card pools, buys or awards packs, and compares the recorded boxes with the shared
// game state g. A purchase runs from the shop form to the counter form to a click on a pack
// picture, whose question takes the answer queued beforehand. Prize packs skip the forms and call
// OpenAreaPack or AwardRandomCards directly. Purchases and area packs leave their cards in
// PackCards and their copies in OwnedCopies, so loops over several cases reset what they compare
// before the next pass.
const std::string kQuestion = "This pack will cost you 150 Duel Points. Would you like to buy it?";
const Boxes kAsked = {{kQuestion, "Confirmation"}};
const Boxes kError = {{"There are no cards to draw for this pack.", "Error"}};

// One rare and one normal card in set 1 make the result readable: the first slot shows which way
// the rare roll went, and the other four must be card 200. Level 5 decides which packs the
// counters offer.
class PackTest : public testing::ShopTest {
protected:
    PackTest() {
        // Set 1 holds one rare card (100) and one normal card (200); set 4 only normal ones.
        Put(100, 1, 2);
        Put(200, 1, 1);
        for (int c = 400; c < 405; ++c) Put(c, 4, 1);
        g.profile.DuelistLevel = 5;
    }
    // Rarity 2 marks a rare card and 1 a normal one. A card joins a pool through these two fields,
    // so a test can build or empty a pool without touching the rest of the record.
    void Put(int card, int set, int rarity) {
        g.cards[card].CardSet = set;
        g.cards[card].Rarity = rarity;
    }
    // Slots count from 1 and slot 1 is the rare slot, so element 0 of the returned vector is the
    // card that the roll decided.
    std::vector<int> Pack() const {
        const auto& p = g.collection.shop.PackCards;
        return {p[1], p[2], p[3], p[4], p[5]};
    }
    // Sets the clock so that the reseed of a purchase rolls `roll` for the rare slot.
    void ClockForRoll(int roll) {
        // Tries one clock second after another on a generator of its own until the first
        // RandomInt(100) after Randomize gives the wanted roll. The matching clock stays set on
        // return, so the purchase that follows seeds itself the same way. This holds as long as
        // the rare roll is the first number a purchase draws.
        for (int s = 0; s < 100000; ++s) {
            ui.SetClock(1167652800 + s, 43200000.0);
            platform::Random r;
            r.Randomize();
            if (r.RandomInt(100) == roll) return;
        }
        // FAIL returns from this helper alone, which is why the helper must be void; the calling
        // test runs on with the last clock tried.
        FAIL() << "no clock rolls " << roll;
    }
    // Reaches the counter through the button of the shop front, as a player does, so the shop
    // number given here decides the packs on sale. Both forms stay loaded afterwards; a test that
    // enters again unloads them first.
    BuyPackForm& Counter(int shop) {
        ShopForm& front = EnterShop(shop);
        ui.Click(front.BuyPackButton);
        return FormOf<BuyPackForm>();
    }
};

// The three cases sit on the edges of the price: 150 points pay for the pack and leave 0, 149 are
// refused after the Yes, and a No with plenty of points changes nothing.
TEST_F(PackTest, APackIsAskedForChargedAndOpened) {
    const struct {
        const char* name;
        int points;
        int answer;
        Boxes boxes;
        int pointsAfter;
        bool opened;
    } cases[] = {
        {"exactly enough", 150, platform::vbYes, kAsked, 0, true},
        {"one point short", 149, platform::vbYes,
         Boxes{{kQuestion, "Confirmation"},
               {"You do not have enough Duel Points to buy that pack.", "Can't"}},
         149, false},
        {"declined", 1000, platform::vbNo, kAsked, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.profile.DuelPoints = c.points;
        g.profile.OwnedCopies.Fill(0);
        // No card 7 is in the pool, so five sevens afterwards prove that a refused purchase left
        // the pack alone.
        Shop().PackCards.Fill(7);  // the previous pack
        FormOf<PackDisplayForm>().Unload();
        ui.ClearRecords();
        BuyPackForm& f = Counter(1);
        // The question is answered while the click is still being handled, so the answer has to be
        // queued before it.
        ui.QueueAnswer(c.answer);
        ui.Click(f.Place(1).Picture);
        EXPECT_EQ(Shown(), c.boxes);
        EXPECT_EQ(g.profile.DuelPoints, c.pointsAfter);
        // The first case spends 150 and the test never sets the field back, so the 0 expected in
        // the next case also requires a new visit to start without the old spending.
        EXPECT_EQ(Shop().ShopSpending, c.opened ? 150 : 0);
        EXPECT_EQ(FormOf<PackDisplayForm>().Visible(), c.opened);
        EXPECT_TRUE(f.Visible()) << "the counter stays open";
        if (c.opened) {
            // The clock is not fixed here, so the split between rare and normal is unknown; the
            // sum over both cards of the set must still be five.
            EXPECT_EQ(g.profile.OwnedCopies[100] + g.profile.OwnedCopies[200], 5);
        } else {
            EXPECT_EQ(Pack(), std::vector<int>(5, 7));
            EXPECT_EQ(g.profile.OwnedCopies[100] + g.profile.OwnedCopies[200], 0);
        }
        f.Unload();
        FormOf<ShopForm>().Unload();
    }
}

// A roll of 33 or less gives a rare first card; a card drawn twice counts twice.
TEST_F(PackTest, TheRollDecidesTheRareSlot) {
    // The two rolls lie on either side of the limit: 33 puts card 100 in the first slot and 34
    // puts card 200 there. The four other slots hold the normal card in both cases, which gives
    // the counts 1 and 4, or 0 and 5.
    const struct {
        int roll;
        std::vector<int> pack;
        int rareCopies, normalCopies;
    } cases[] = {
        {33, {100, 200, 200, 200, 200}, 1, 4},
        {34, {200, 200, 200, 200, 200}, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        g.profile.OwnedCopies.Fill(0);
        g.profile.DuelPoints = 150;
        ClockForRoll(c.roll);
        BuyPackForm& f = Counter(1);
        ui.QueueAnswer(platform::vbYes);
        ui.Click(f.Place(1).Picture);
        EXPECT_EQ(Pack(), c.pack);
        EXPECT_EQ(g.profile.OwnedCopies[100], c.rareCopies);
        EXPECT_EQ(g.profile.OwnedCopies[200], c.normalCopies);
        f.Unload();
        FormOf<ShopForm>().Unload();
    }
}

TEST_F(PackTest, TheCounterShowsThePacksOfTheShopAndLevel) {
    // A single picture file exists, the one for the first pack of shop 1. Other places must still
    // show their name and price, with an empty picture.
    folder.Write("CARD_PIC/pack_a.jpg", "picture");
    g.settings.CardPicPath = folder.Path() + "/CARD_PIC/";
    // Levels 3 and 4 bracket the first extra pack in both shops. Shop 1 gains another at level 5,
    // while shop 2 still has four packs at level 10.
    const struct {
        int shop, level;
        std::vector<std::string> names;
    } cases[] = {
        {1, 0, {"Pack One", "Pack Two", "Pack Three"}},
        {1, 3, {"Pack One", "Pack Two", "Pack Three"}},
        {1, 4, {"Pack One", "Pack Two", "Pack Three", "Pack Six"}},
        {1, 5, {"Pack One", "Pack Two", "Pack Three", "Pack Six", "Pack Eleven"}},
        {2, 0, {"Pack Four", "Pack Five", "Pack Seven"}},
        {2, 3, {"Pack Four", "Pack Five", "Pack Seven"}},
        {2, 4, {"Pack Four", "Pack Five", "Pack Seven", "Pack Twelve"}},
        {2, 10, {"Pack Four", "Pack Five", "Pack Seven", "Pack Twelve"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shop) + " at level " + std::to_string(c.level));
        g.profile.DuelistLevel = c.level;
        BuyPackForm& f = Counter(c.shop);
        // Walks two places past the shortest possible need, up to six, so that places beyond the
        // list are checked as well: with three names, places 4 to 6 must not be shown, and their
        // captions are skipped.
        for (int n = 1; n <= 6; ++n) {
            const PackPlace& p = f.Place(n);
            const bool shown = n <= int(c.names.size());
            EXPECT_EQ(p.NamePanel.Visible && p.Picture.Visible && p.PricePanel.Visible, shown) << n;
            if (!shown) continue;
            EXPECT_EQ(p.NamePanel.Caption, c.names[size_t(n - 1)]);
            EXPECT_EQ(p.PricePanel.Caption, "150");
            EXPECT_EQ(p.PricePanel.ToolTipText, c.names[size_t(n - 1)]);
            EXPECT_EQ(Shop().PackPrice[n], 150);
            EXPECT_EQ(Shop().PackBasePrice[n], 15);
        }
        EXPECT_EQ(f.Place(1).Picture.Picture.empty(), c.shop != 1);
        EXPECT_TRUE(f.Place(4).Picture.Picture.empty());
        f.Unload();
        FormOf<ShopForm>().Unload();
    }
}

// Set 4 has no rare card: the pack is refused before anything is charged.
TEST_F(PackTest, APackWithoutCardsToDrawChargesNothing) {
    // 500 points would pay for the pack three times, so the refusal can come from the empty rare
    // pool alone.
    g.profile.DuelPoints = 500;
    Shop().PackCards.Fill(7);
    BuyPackForm& f = Counter(2);
    ui.QueueAnswer(platform::vbYes);
    ui.Click(f.Place(1).Picture);
    // The order matters: the question is asked first, and the pool is found empty after the Yes
    // but before any points, spending or cards change.
    EXPECT_EQ(Shown(), (Boxes{{kQuestion, "Confirmation"}, kError[0]}));
    EXPECT_EQ(g.profile.DuelPoints, 500);
    EXPECT_EQ(Shop().ShopSpending, 0);
    EXPECT_EQ(Pack(), std::vector<int>(5, 7));
    for (int c = 400; c < 405; ++c) EXPECT_EQ(g.profile.OwnedCopies[c], 0);
}

// Steps right past the fifth card to the first and left past the first to the fifth. The list ends
// on position 3, so the click on the picture that follows must open card 303.
TEST_F(PackTest, ThePackViewStepsRoundTheFiveCards) {
    for (int i = 1; i <= 5; ++i) Shop().PackCards[i] = 300 + i;
    // Gives one of the five cards a rules text, so the tooltip is checked both with text and with
    // empty brackets.
    g.cards[303].EffectCode = 698;
    g.cards[303].Param1 = 2;
    GetCardDescription(303);
    // DescriptionText is one field shared by all descriptions, so the text is copied before the
    // view is opened. The check below keeps the comparison from passing on an empty text.
    const std::string rules303 = g.effects.DescriptionText;
    ASSERT_NE(rules303, "");
    auto& v = FormOf<PackDisplayForm>();
    v.ShowNewPack();
    EXPECT_EQ(v.Position(), 1);
    EXPECT_EQ(v.PictureBox.ToolTipText, "Card 301 ()");
    const struct {
        bool right;
        int position;
    } steps[] = {{true, 2}, {true, 3},  {true, 4},  {true, 5},
                 {true, 1}, {false, 5}, {false, 4}, {false, 3}};
    for (const auto& s : steps) {
        ui.Click(s.right ? v.RightButton : v.LeftButton);
        EXPECT_EQ(v.Position(), s.position);
        const int card = 300 + s.position;
        EXPECT_EQ(v.PictureBox.ToolTipText,
                  "Card " + std::to_string(card) + " (" + (card == 303 ? rules303 : "") + ")");
    }
    // The picture opens the card window on the card shown; the view stays.
    ui.Click(v.PictureBox);
    EXPECT_TRUE(FormOf<DisplayForm>().Visible());
    EXPECT_EQ(Duel().DisplayCard, 303);
    EXPECT_TRUE(v.Visible());
    FormOf<DisplayForm>().Unload();

    // A new pack opens the open view on its first card.
    g.profile.DuelPoints = 150;
    BuyPackForm& f = Counter(1);
    ui.QueueAnswer(platform::vbYes);
    ui.Click(f.Place(1).Picture);
    // The view was left open on position 3, so a 1 here shows that the purchase moved it back.
    EXPECT_EQ(v.Position(), 1);
    EXPECT_EQ(v.PictureBox.ToolTipText, Card(Shop().PackCards[1]).Name + " ()");
}

// Starts without the pools of PackTest: each test either loads the built card table or marks a few
// records itself.
class PrizePackTest : public testing::ShopTest {
protected:
    std::vector<int> Pack() const {
        const auto& p = g.collection.shop.PackCards;
        return {p[1], p[2], p[3], p[4], p[5]};
    }
};

// Cards 1096-1150 of the Ryz Edition come only once the first storyline has been finished.
TEST_F(PrizePackTest, RyzPacksHoldBackTheStoryCardsUntilTheFirstStorylineIsFinished) {
    LoadCardLibrary();
    // The replay value releases the cards just as the finished one does, but the value for the
    // second storyline in the same word does not.
    const struct {
        int storyWord;
        bool storyCards;
    } cases[] = {
        {0, false}, {kStory1Finished, true}, {kStory1Replay, true}, {kStory2Finished, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyWord);
        g.profile.StoryMarkers[1] = c.storyWord;
        // The same seed for each case makes the run repeatable. 300 packs give 1500 cards, ample
        // for a held-back card to turn up if it were allowed.
        g.rng.Seed(31);
        int storyCards = 0;
        for (int i = 0; i < 300; ++i) {
            g.profile.OwnedCopies.Fill(0);
            OpenAreaPack(1);
            const std::vector<int> pack = Pack();
            for (int slot = 1; slot <= 5; ++slot) {
                const CardRecord& r = Card(pack[size_t(slot - 1)]);
                ASSERT_EQ(r.CardSet, 10);
                // Unlike a pack from the counter, the first card here is rare in each pack,
                // without a roll that could make it normal.
                ASSERT_EQ(r.Rarity, slot == 1 ? 2 : 1);
                storyCards += pack[size_t(slot - 1)] >= 1096 && pack[size_t(slot - 1)] <= 1150;
            }
            int copies = 0;
            for (int n : g.profile.OwnedCopies) copies += n;
            ASSERT_EQ(copies, 5);
        }
        EXPECT_EQ(storyCards > 0, c.storyCards) << storyCards;
    }
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(FormOf<PackDisplayForm>().Visible());
}

TEST_F(PrizePackTest, PromoAndSpecialPacksDrawFromTheirSets) {
    LoadCardLibrary();
    g.rng.Seed(8);
    // Kind 2 must draw from set 8 and kind 3 from set 9, in all five slots.
    for (auto [kind, set] : {std::pair{2, 8}, {3, 9}}) {
        for (int i = 0; i < 50; ++i) {
            OpenAreaPack(kind);
            for (int card : Pack()) ASSERT_EQ(Card(card).CardSet, set) << card;
        }
    }
}

TEST_F(PrizePackTest, APrizePackWithoutCardsOrOfNoKindAddsNothing) {
    // Kinds 1 and 3 exist but find no card, which gives the error box. Kinds 0 and 4 name no pack
    // and must return without a box.
    g.cards[500].CardSet = 8;  // only set 8 has a card
    const struct {
        int kind;
        Boxes boxes;
    } cases[] = {{1, kError}, {3, kError}, {0, {}}, {4, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ui.ClearRecords();
        g.collection.shop.PackCards.Fill(7);
        OpenAreaPack(c.kind);
        EXPECT_EQ(Shown(), c.boxes);
        EXPECT_EQ(Pack(), std::vector<int>(5, 7));
        // Asks for Loaded rather than Visible, so a pack view that was created and then hidden
        // would fail too.
        EXPECT_FALSE(FormOf<PackDisplayForm>().Loaded());
    }
    OpenAreaPack(2);
    // Card 500 is the whole pool and fills all five slots, so a card may be drawn again within one
    // pack.
    EXPECT_EQ(Pack(), std::vector<int>(5, 500));
    EXPECT_EQ(g.profile.OwnedCopies[500], 5);
}

// Tokens and the two cards that a load removes again are never awarded: the prize would be gone
// after the next load.
TEST_F(PrizePackTest, RareAwardsAreThreeWinsWithoutTokens) {
    // Four cards are rare but just one of them, card 700, may be awarded. Three awards per call
    // must therefore be three copies of it, whatever the clock gives.
    for (int c : {1087, 1151, 1152, 700}) g.cards[c].Rarity = 2;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        ui.SetClock(1167652800 + i * 7, 1000.0 * i);
        ui.ClearRecords();
        g.profile.OwnedCopies.Fill(0);
        AwardRandomCards();
        const testing::Boxes win = {{"You've won this card!", "Win"}};
        EXPECT_EQ(Shown(), (Boxes{win[0], win[0], win[0]}));
        EXPECT_EQ(g.profile.OwnedCopies[700], 3);
        EXPECT_FALSE(FormOf<DisplayForm>().Loaded()) << "the card window closes after each";
    }
    // Now the rare cards left are all excluded ones. The call must end with one error box, neither
    // searching on nor falling back to a token.
    g.cards[700].Rarity = 1;
    ui.ClearRecords();
    g.profile.OwnedCopies.Fill(0);
    AwardRandomCards();
    EXPECT_EQ(Shown(), kError);
    for (int c : {1087, 1151, 1152}) EXPECT_EQ(g.profile.OwnedCopies[c], 0);
}

// With the card table as built, the awards are rare cards a load keeps.
TEST_F(PrizePackTest, RareAwardsFromTheBuiltTableAreRareAndKept) {
    LoadCardLibrary();
    for (int i = 0; i < 100; ++i) {
        ui.SetClock(1167652800 + i, 500.0 * i);
        AwardRandomCards();
    }
    // Copies add up over all calls here: 100 calls with three awards each make the 300 expected
    // below.
    int copies = 0;
    for (int c = 1; c <= kCardCount; ++c) {
        const int n = g.profile.OwnedCopies[c];
        copies += n;
        if (n == 0) continue;
        EXPECT_EQ(Card(c).Rarity, 2) << c;
        EXPECT_FALSE(c == 1151 || c == 1152) << c;
    }
    EXPECT_EQ(copies, 300);
}

}  // namespace
}  // namespace vantor
