// The shop's counters for single cards and for the special set.
#include "collection/shop_counters.h"

#include <string>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "collection/shop_stock.h"
#include "effects/texts/card_value.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

namespace {

ShopState& Shop() {
    return game().collection.shop;
}

std::string PointsText() {
    return "Current Duel Points: " + std::to_string(game().profile.DuelPoints);
}

void RefuseTooFewPoints() {
    Announce(0, "You don't have enough Duel Points.", "Can't");
}

// Buying card 45 starts the unlock chain that its duels carry on.
void StartCard45Chain() {
    int& word = game().profile.UnlockMarkers[8];
    // A word already at one of these three values is left alone, so buying another copy does not
    // throw the chain back to its first stage.
    if (word != kMarkerStage1 && word != kMarkerStage2 && word != kMarkerWord19)
        word = kMarkerStage1;
}

}  // namespace

// --- BuySingleForm -----------------------------------------------------------------------------

BuySingleForm::BuySingleForm() : Form("BuySingleForm") {
    PictureBox.OnClick = [this] { PictureBox_Click(); };
    LeftButton.OnClick = [this] { LeftButton_Click(); };
    RightButton.OnClick = [this] { RightButton_Click(); };
    BuyButton.OnClick = [this] { BuyButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void BuySingleForm::Design() {
    Caption = "Buy Single";
    Width = Tw(6240);
    Height = Tw(4680);
    BackColor = platform::kBlack;
    ControlBox = false;
    LayShopControl(NamePanel, 3480, 120, 2535, 495);
    NamePanel.Alignment = platform::Align::Center;
    LayShopControl(PictureBox, 3540, 720, 2415, 3495);
    PictureBox.BackColor = platform::kBlack;
    PictureBox.Stretch = true;
    LayShopControl(CostPanel, 240, 240, 3000, 375);
    LayShopControl(CurrentPanel, 240, 720, 3000, 615);
    const struct {
        platform::CommandButton& button;
        const char* caption;
        int left, top;
    } buttons[] = {
        {LeftButton, "<<", 240, 1680},
        {RightButton, ">>", 1800, 1680},
        {BuyButton, "Buy", 240, 3480},
        {CloseButton, "Close", 1800, 3480},
    };
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        LayShopControl(b.button, b.left, b.top, 1335, 495);
    }
}

void BuySingleForm::Form_Load() {
    LayOut();
}

// Starts the counter at the first single on offer. The arrows and the Buy button work from
// singles_, position_ and the card shown here, so this has to run before either is used.
void BuySingleForm::LayOut() {
    shop_ = game().world.ShopNo;
    singles_ = Shop().SingleCards;
    position_ = 1;
    ShowSingle(singles_[1]);
}

// Sets card_ and price_ together with the display. BuyButton_Click relies on both, so the player
// is charged the cost on the panel for the card in the picture.
void BuySingleForm::ShowSingle(int card) {
    card_ = card;
    LoadCardPicture(PictureBox, card);
    NamePanel.Caption = Card(card).Name;
    price_ = CalculateCardCost(card, 0);
    CurrentPanel.Caption = PointsText();
    CostPanel.Caption = "Cost: " + std::to_string(price_);
}

// No wrap-around: the arrows stop at the first and the last single offered.
void BuySingleForm::cycleSingle(int step) {
    // The number of singles on offer depends on the player's wins, so it is asked for at each step
    // instead of being stored.
    const int count = OfferedSingles(game().profile.WinCount);
    position_ += step;
    // The upper limit is applied before the lower one: with 5 offered, a step from 5 to 6 falls
    // back to 5, and a count of 0 would still end at position 1.
    if (position_ > count) position_ = count;
    if (position_ < 1) position_ = 1;
    ShowSingle(singles_[position_]);
}

void BuySingleForm::PictureBox_Click() {
    if (card_ > 0) ShowCard(card_);
}

// Charges for the shown card, adds one copy and records the spending. The checks come before any
// change, so a refused purchase leaves points and collection as they were.
void BuySingleForm::BuyButton_Click() {
    PlayerProfile& p = game().profile;
    if (card_ < 1) return;
    // Having exactly the price is enough, and since less is refused the subtraction cannot take
    // the points below zero.
    if (p.DuelPoints < price_) {
        RefuseTooFewPoints();
        return;
    }
    p.DuelPoints -= price_;
    AddOwnedCopy(card_);
    AddShopSpending(price_);
    Announce(0, "The card has been purchased!", "Purchased");
    // Redrawn for the sake of the points panel, which would otherwise still show the amount before
    // the purchase.
    ShowSingle(card_);
    if (card_ == 45) StartCard45Chain();
}

// --- BuySpecialForm ----------------------------------------------------------------------------

BuySpecialForm::BuySpecialForm() : Form("BuySpecialForm") {
    // Pictures are numbered from 0 and the set's cards from 1, so SpecialPicture_Click adds one to
    // the index it gets.
    for (int i = 0; i < kSpecialSetSlots; ++i)
        SpecialPicture[i].OnClick = [this, i] { SpecialPicture_Click(i); };
    BuyButton.OnClick = [this] { BuyButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void BuySpecialForm::Design() {
    Caption = "Buy Special";
    Width = Tw(7680);
    Height = Tw(3840);
    BackColor = platform::kBlack;
    ControlBox = false;
    LayShopControl(SetNamePanel, 240, 120, 7200, 435);
    SetNamePanel.Alignment = platform::Align::Center;
    for (int k = 0; k < kSpecialSetSlots; ++k) {
        // Each picture is 1140 wide and the next starts 1515 further right, which leaves a gap of
        // 375 twips between them.
        LayShopControl(SpecialPicture[k], 240 + 1515 * k, 660, 1140, 1635);
        SpecialPicture[k].Stretch = true;
    }
    LayShopControl(CostPanel, 240, 2460, 4335, 615);
    LayShopControl(CurrentPanel, 240, 3180, 4335, 375);
    BuyButton.Caption = "Buy";
    LayShopControl(BuyButton, 4800, 2520, 1215, 495);
    CloseButton.Caption = "Close";
    LayShopControl(CloseButton, 6225, 2520, 1215, 495);
}

void BuySpecialForm::Form_Load() {
    LayOut();
}

// Fills the window from the shop's current set and works out both prices. The set's name is taken
// from the shared DescriptionText, so that text must already hold it when the window loads.
void BuySpecialForm::LayOut() {
    shop_ = game().world.ShopNo;
    cards_ = Shop().SpecialSetCards;
    const std::string name = game().effects.DescriptionText;
    long long normal = 0;
    for (int s = 1; s <= kSpecialSetSlots; ++s) {
        platform::PictureBox& box = SpecialPicture[s - 1];
        const int card = cards_[s];
        box.Visible = card >= 1;
        // Picture and tip are cleared before either early continue, so a box that gets no new
        // picture does not keep one from an earlier layout.
        box.Picture.clear();
        box.ToolTipText.clear();
        if (card < 1) continue;
        // Added before the small-picture test, so a card shown as a plain box still counts towards
        // the normal price.
        normal += CalculateCardCost(card, 0);
        // A card without a small picture keeps the plain white box, which still opens it.
        if (Card(card).SmallPicture.empty()) continue;
        box.ToolTipText = Card(card).Name;
        LoadPicture(box, CardPicFile(Card(card).SmallPicture));
    }
    // The leading :: makes sure the function of the namespace is called and not a class member of
    // the same name.
    price_ = ::vantor::SetPrice(static_cast<int>(normal));
    SetNamePanel.Caption = name;
    CostPanel.Caption = "Set Price: " + std::to_string(price_) +
                        "\r\n(Normal Price: " + std::to_string(normal) + ")";
    CurrentPanel.Caption = PointsText();
}

void BuySpecialForm::SpecialPicture_Click(int index) {
    const int card = cards_[index + 1];
    // An empty place in the set holds no card above 0, so there is nothing to open for it.
    if (card > 0) ShowCard(card);
}

// Sells the whole set at once for price_, the set price worked out in LayOut, not the sum of the
// single prices. Both refusals come before the first change, so the player never pays without
// getting the cards.
void BuySpecialForm::BuyButton_Click() {
    PlayerProfile& p = game().profile;
    // Tested before the player's points, so a set above the limit is refused with this message
    // however many points there are.
    if (price_ > kShopLimit) {
        Announce(0, "This set costs more than the shop can take.", "Can't");
        return;
    }
    if (p.DuelPoints < price_) {
        RefuseTooFewPoints();
        return;
    }
    p.DuelPoints -= price_;
    AddShopSpending(price_);
    // One copy is added per filled place, so a card that fills two places is added twice, while
    // empty places are passed over.
    for (int s = 1; s <= kSpecialSetSlots; ++s) {
        if (cards_[s] > 0) AddOwnedCopy(cards_[s]);
    }
    Announce(0, "The set has been purchased!", "Purchased");
    // Only the points have changed; the set and its price stay on show, and the set can be bought
    // again while the points last.
    CurrentPanel.Caption = PointsText();
}

}  // namespace vantor
