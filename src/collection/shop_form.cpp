// The shop's front room, the pack counter and the view of an opened pack.
#include "collection/shop_form.h"

#include <algorithm>
#include <climits>
#include <string>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "collection/packs.h"
#include "collection/shop_counters.h"
#include "collection/shop_stock.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"
#include "world/game_map_form.h"

namespace vantor {

using platform::Tw;

namespace {

// The shop state lives in the game's collection, so what one counter writes here, such as pack
// prices or drawn cards, is what the next form reads.
ShopState& Shop() {
    return game().collection.shop;
}

// Compared with the sum spent since the shop form loaded. At 150 a pack, 33 packs come to 4950 and
// fall short, while the 34th makes 5100 and reaches it.
constexpr int kSpendingUnlock = 5000;

}  // namespace

// Shared by the Design methods of the shop forms here, which pass plain design units and leave the
// conversion through Tw to this function. Labels become white on black and pictures get a white
// ground; a command button gets only its place and font, so its colours stay as they were.
void LayShopControl(platform::Control& c, int left, int top, int width, int height) {
    c.Move(Tw(left), Tw(top), Tw(width), Tw(height));
    c.SetFont(8, true);
    if (c.Kind() == platform::ControlKind::Label) {
        c.ForeColor = platform::kWhite;
        c.BackColor = platform::kBlack;
    } else if (c.Kind() == platform::ControlKind::PictureBox) {
        c.BackColor = platform::kWhite;
    }
}

// The sum is formed in 64 bits and cut to INT32_MAX before it is stored, so a long run of
// purchases stops at the top instead of overflowing into a negative total that would miss the
// unlock.
void AddShopSpending(int price) {
    int32_t& spent = Shop().ShopSpending;
    spent =
        static_cast<int32_t>(std::min<long long>(static_cast<long long>(spent) + price, INT32_MAX));
}

// --- ShopForm ----------------------------------------------------------------------------------

ShopForm::ShopForm() : Form("ShopForm") {
    BuyPackButton.OnClick = [this] { BuyPackButton_Click(); };
    BuySingleButton.OnClick = [this] { BuySingleButton_Click(); };
    BuySpecialButton.OnClick = [this] { BuySpecialButton_Click(); };
    SellButton.OnClick = [this] { SellButton_Click(); };
    LeaveButton.OnClick = [this] { LeaveButton_Click(); };
}

void ShopForm::Design() {
    Caption = "Card Shop";
    Width = Tw(4815);
    Height = Tw(3600);
    BackColor = platform::kBlack;
    ControlBox = false;
    const struct {
        platform::CommandButton& button;
        const char* caption;
    } buttons[] = {
        {BuyPackButton, "Buy Pack"},
        {BuySingleButton, "Buy Single"},
        {BuySpecialButton, "Buy Special"},
        {SellButton, "Sell Cards"},
        {LeaveButton, "Leave"},
    };
    // Buttons are 495 high and step by 630, so the five tops run 240, 870, 1500, 2130 and 2760.
    // The last one ends at 3255, inside the height of 3600; a sixth would not fit.
    int top = 240;
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        LayShopControl(b.button, 3240, top, 1335, 495);
        top += 630;
    }
    LayShopControl(Picture1, 240, 1920, 2775, 1440);
}

void ShopForm::Form_Load() {
    // Spending counts per visit: loading the form starts it at zero, and LeaveButton_Click judges
    // the total before it unloads the form.
    Shop().ShopSpending = 0;
}

// A counter left open from the other shop is laid out again for this one.
void ShopForm::BuyPackButton_Click() {
    auto& counter = FormOf<BuyPackForm>();
    // Only a loaded counter needs this call, because an unloaded one runs LayOut from its own
    // Form_Load when it is shown.
    if (counter.Loaded() && counter.LaidOutShop() != game().world.ShopNo) counter.LayOut();
    counter.Show();
}

void ShopForm::BuySingleButton_Click() {
    // The shared singles list is filled before the counter is laid out or shown, so that it
    // already holds this shop's cards by then.
    GetSinglesList(game().world.ShopNo);
    auto& counter = FormOf<BuySingleForm>();
    if (counter.Loaded() && counter.LaidOutShop() != game().world.ShopNo) counter.LayOut();
    counter.Show();
}

void ShopForm::BuySpecialButton_Click() {
    GetSpecialsList(game().world.ShopNo);
    auto& counter = FormOf<BuySpecialForm>();
    if (counter.Loaded() && counter.LaidOutShop() != game().world.ShopNo) counter.LayOut();
    counter.Show();
}

void ShopForm::SellButton_Click() {
    FormOf<SellSingleForm>().Show();
}

void ShopForm::LeaveButton_Click() {
    PlayerProfile& p = game().profile;
    // Reaching the limit exactly is enough. Both marks are set together and are not cleared here,
    // so a later visit with little spending does not take them back.
    if (Shop().ShopSpending >= kSpendingUnlock) {
        p.UnlockMarkers[2] = kMarkerWord12;
        p.ProgressFlags[12] = 1;
    }
    Unload();
    FormOf<GameMapForm>().Show();
}

// A shop number other than 1 or 2 leaves the previous list standing, unlike GetSpecialsList, which
// empties its slots first.
void ShopForm::GetSinglesList(int whichShop) {
    if (whichShop != 1 && whichShop != 2) return;
    for (int i = 1; i <= kShopSingles; ++i) Shop().SingleCards[i] = SingleCardAt(whichShop, i);
}

void ShopForm::GetSpecialsList(int whichShop) {
    auto& slots = Shop().SpecialSetCards;
    slots.Fill(0);
    if (whichShop != 1 && whichShop != 2) return;
    // With 30 wins the index is 30 / 20 = 1.5, rounded to 2, which for shop 1 is the Zephyrkite
    // Set: slots 17, 135, 0, 134, 136, the third staying empty.
    const SpecialSet& set = SpecialSetOf(whichShop, SpecialSetIndex(game().profile.WinCount));
    for (int s = 1; s <= kSpecialSetSlots; ++s) slots[s] = set.cards[static_cast<size_t>(s - 1)];
    // The set's name is handed over through the shared description text, the same field
    // ShowPackCard reads, so it has to be used before another description replaces it.
    game().effects.DescriptionText = set.name;
}

// --- BuyPackForm -------------------------------------------------------------------------------

PackPlace::PackPlace(platform::Form* owner, int n)
    : NamePanel(owner, "PackNamePanel" + std::to_string(n)),
      Picture(owner, "PackPicture" + std::to_string(n)),
      PricePanel(owner, "PackPricePanel" + std::to_string(n)) {}

// The places are created here because Design and LayOut both reach them through Place, which
// dereferences the pointer. Each click handler captures n by value and so keeps its own place
// number after the loop has moved on.
BuyPackForm::BuyPackForm() : Form("BuyPackForm") {
    for (int n = 1; n <= kPackSlots; ++n) {
        places_[static_cast<size_t>(n - 1)] = std::make_unique<PackPlace>(this, n);
        Place(n).Picture.OnClick = [this, n] { PackPicture_Click(n); };
    }
    Close.OnClick = [this] { Close_Click(); };
}

void BuyPackForm::Design() {
    Caption = "Buy Pack";
    Width = Tw(9570);
    Height = Tw(3960);
    BackColor = platform::kBlack;
    ControlBox = false;
    for (int n = 1; n <= kPackSlots; ++n) {
        // Places are 1455 wide with a gap of 120, hence the step of 1575. The sixth starts at 7995
        // and ends at 9450, which leaves the same 120 at the right edge of 9570.
        const int left = 120 + (n - 1) * 1575;
        PackPlace& p = Place(n);
        LayShopControl(p.NamePanel, left, 120, 1455, 375);
        LayShopControl(p.Picture, left, 600, 1455, 2055);
        p.Picture.Stretch = true;
        LayShopControl(p.PricePanel, left, 2760, 1455, 375);
        p.NamePanel.Alignment = p.PricePanel.Alignment = platform::Align::Center;
    }
    Close.Caption = "Close";
    LayShopControl(Close, 4178, 3300, 1215, 495);
}

void BuyPackForm::Form_Load() {
    LayOut();
}

// Fills the places for the open shop and remembers its number, which PackPicture_Click passes to
// BuyPack. It also stores the prices BuyPack reads, so it has to run before a pack can be bought.
void BuyPackForm::LayOut() {
    ShopState& s = Shop();
    shop_ = game().world.ShopNo;
    const int level = game().profile.DuelistLevel;
    for (int n = 1; n <= kPackSlots; ++n) {
        PackPlace& place = Place(n);
        const PackKind* pack = PackAt(shop_, n);
        // A place is hidden when the shop has no pack there or the player's level is too low. Pack
        // Six, with minLevel 4, stays hidden at level 3 and appears at level 4.
        const bool shown = pack && (pack->minLevel == 0 || level >= pack->minLevel);
        place.NamePanel.Visible = place.Picture.Visible = place.PricePanel.Visible = shown;
        // Cleared even for places about to be filled: when the counter is laid out again for the
        // other shop, a pack without a picture would otherwise keep the old one.
        place.NamePanel.Caption = place.PricePanel.Caption = place.PricePanel.ToolTipText = "";
        place.Picture.Picture.clear();
        if (!shown) continue;
        s.PackPrice[n] = 150;
        // BuyPack checks the points against PackPrice but deducts ten times this base price. 10 *
        // 15 equals the 150 above, and the two have to be changed together.
        s.PackBasePrice[n] = 15;
        place.NamePanel.Caption = pack->name;
        place.PricePanel.Caption = std::to_string(s.PackPrice[n]);
        place.PricePanel.ToolTipText = pack->name;
        if (*pack->picture) LoadPicture(place.Picture, CardPicFile(pack->picture));
    }
}

// Sells one pack: every refusal comes before the first change to the profile, so a declined
// question, too few points or an empty card pool costs nothing. After that the points go, the
// cards are drawn and added to the collection, and the pack view opens.
void BuyPackForm::BuyPack(int whichShop, int whichPack) {
    Game& g = game();
    ShopState& s = Shop();
    const PackKind* pack = PackAt(whichShop, whichPack);
    if (!pack) return;
    g.rng.Randomize();
    const int price = s.PackPrice[whichPack];
    if (!AskYesNo(0,
                  "This pack will cost you " + std::to_string(price) +
                      " Duel Points. Would you like to buy it?",
                  "Confirmation"))
        return;
    if (g.profile.DuelPoints < price) {
        Announce(0, "You do not have enough Duel Points to buy that pack.", "Can't");
        return;
    }
    const int set = pack->set;
    // Both filters keep to the pack's own set; rarity 2 counts as rare and 1 as normal, and cards
    // of other rarities match neither.
    const auto rare = [set](int c) { return Card(c).Rarity == 2 && Card(c).CardSet == set; };
    const auto normal = [set](int c) { return Card(c).Rarity == 1 && Card(c).CardSet == set; };
    // Both pools must have a card even though a pack may hold no rare, because the roll that
    // decides it comes only after payment.
    if (!AnyCardQualifies(rare) || !AnyCardQualifies(normal)) {
        AnnounceEmptyPool();
        return;
    }
    g.profile.DuelPoints -= 10 * s.PackBasePrice[whichPack];
    AddShopSpending(price);
    s.PackCards.Fill(0);
    int slot = 1;
    // A pack holds at most one rare, and it takes slot 1. The loop below then starts at slot 2;
    // without a rare it starts at slot 1, so the pack is full either way.
    if (g.rng.RandomInt(100) <= 33) {
        s.PackCards[slot] = DrawQualifyingCard(rare);
        AddOwnedCopy(s.PackCards[slot++]);
    }
    for (; slot <= kPackSize; ++slot) {
        s.PackCards[slot] = DrawQualifyingCard(normal);
        AddOwnedCopy(s.PackCards[slot]);
    }
    FormOf<PackDisplayForm>().ShowNewPack();
}

// --- PackDisplayForm ---------------------------------------------------------------------------

PackDisplayForm::PackDisplayForm() : Form("PackDisplayForm") {
    PictureBox.OnClick = [this] { PictureBox_Click(); };
    LeftButton.OnClick = [this] { LeftButton_Click(); };
    RightButton.OnClick = [this] { RightButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void PackDisplayForm::Design() {
    Caption = "What's In Your Pack?";
    Width = Tw(2895);
    Height = Tw(5040);
    BackColor = platform::kBlack;
    ControlBox = false;
    LayShopControl(PictureBox, 240, 240, 2415, 3495);
    PictureBox.Stretch = true;
    LeftButton.Caption = "<<";
    LayShopControl(LeftButton, 240, 3855, 1095, 435);
    RightButton.Caption = ">>";
    LayShopControl(RightButton, 1560, 3855, 1095, 435);
    CloseButton.Caption = "Close";
    LayShopControl(CloseButton, 840, 4410, 1215, 435);
}

void PackDisplayForm::Form_Load() {
    position_ = 1;
    ShowPackCard(Shop().PackCards[1]);
}

// Form_Load shows the first card when the view is opened fresh, but it does not run again for a
// view already open, so that case is reset here before Show.
void PackDisplayForm::ShowNewPack() {
    if (Loaded()) {
        position_ = 1;
        ShowPackCard(Shop().PackCards[1]);
    }
    Show();
}

// Wraps at both ends: from position 1 a step of -1 gives 0, which becomes kPackSize, and a step
// past kPackSize returns to 1.
void PackDisplayForm::cycleCard(int step) {
    position_ += step;
    if (position_ < 1) position_ = kPackSize;
    if (position_ > kPackSize) position_ = 1;
    ShowPackCard(Shop().PackCards[position_]);
}

void PackDisplayForm::ShowPackCard(int card) {
    LoadCardPicture(PictureBox, card);
    const std::string name = Card(card).Name;
    // Leaves its text in the shared DescriptionText, which the tooltip picks up on the next line;
    // the order of the two matters.
    GetCardDescription(card);
    PictureBox.ToolTipText = name + " (" + game().effects.DescriptionText + ")";
}

void PackDisplayForm::PictureBox_Click() {
    if (position_ < 1 || position_ > kPackSize) return;
    const int card = Shop().PackCards[position_];
    // Slots hold 0 until a pack fills them, and 0 is no card to open.
    if (card > 0) ShowCard(card);
}

}  // namespace vantor
