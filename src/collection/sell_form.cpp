// The shop's sell counter: copies that no saved deck holds are sold for a sixth of their price.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "collection/after_load.h"
#include "collection/shop_counters.h"
#include "collection/shop_stock.h"
#include "effects/texts/card_value.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

namespace {

const Array1<int, kCardCount>& Owned() {
    return game().profile.OwnedCopies;
}

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which accented letters can be where char is signed.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Brings a number back into 1 to kCardCount, adding or taking off one lap at most, so callers must
// not be further out than that. Card 0 becomes kCardCount, and kCardCount + 1 becomes 1.
int Wrap(int card) {
    if (card > kCardCount) return card - kCardCount;
    if (card < 1) return card + kCardCount;
    return card;
}

}  // namespace

SellSingleForm::SellSingleForm() : Form("SellSingleForm") {
    // The picture listens for the mouse button rather than a plain click because left and right do
    // different things.
    PictureBox.OnMouseDown = [this](int b, int s, int x, int y) {
        PictureBox_MouseDown(b, s, x, y);
    };
    LeftButton.OnClick = [this] { LeftButton_Click(); };
    RightButton.OnClick = [this] { RightButton_Click(); };
    SellButton.OnClick = [this] { SellButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void SellSingleForm::Design() {
    Caption = "Sell Singles";
    Width = Tw(6240);
    Height = Tw(4680);
    BackColor = platform::kBlack;
    ControlBox = false;
    LayShopControl(NamePanel, 3480, 120, 2535, 495);
    NamePanel.Alignment = platform::Align::Center;
    LayShopControl(PictureBox, 3540, 720, 2415, 3495);
    PictureBox.Stretch = true;
    LayShopControl(LeftPanel, 240, 240, 3000, 375);
    LayShopControl(CostPanel, 240, 720, 3000, 375);
    LayShopControl(CurrentPanel, 240, 1200, 3000, 615);
    const struct {
        platform::CommandButton& button;
        const char* caption;
        int left, top;
    } buttons[] = {
        {LeftButton, "<<", 240, 2040},
        {RightButton, ">>", 1800, 2040},
        {SellButton, "Sell", 240, 3480},
        {CloseButton, "Close", 1800, 3480},
    };
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        LayShopControl(b.button, b.left, b.top, 1335, 495);
    }
}

void SellSingleForm::Form_Load() {
    GetSellableCounts();
}

// Coming back to the window redraws the card, which recounts its free copies and refreshes the
// points after anything done elsewhere.
void SellSingleForm::Form_Activate() {
    if (position_ > 0) ShowSellCard(position_);
}

void SellSingleForm::GetSellableCounts() {
    position_ = 0;
    // Walking downwards leaves the lowest owned card number in position_, or 0 when nothing is
    // owned.
    for (int c = kCardCount; c >= 1; --c) {
        if (Owned()[c] > 0) position_ = c;
    }
    ShowSellCard(position_);
}

// Counted afresh whenever a card is shown, so that a deck saved or a card traded while the
// window stays open is never sold from under it.
void SellSingleForm::CountFreeCopies() {
    const PlayerProfile& p = game().profile;
    // A negative count is treated as no copies. The decks then take theirs from this start.
    for (int c = 1; c <= kCardCount; ++c) free_[c] = std::max(p.OwnedCopies[c], 0);
    // Empty positions hold 0 and are skipped, and a count never drops below zero, even when the
    // decks together list more copies than are owned.
    const auto take = [this](int c) {
        if (c >= 1 && c <= kCardCount && free_[c] > 0) --free_[c];
    };
    // Each used deck takes its own copies, so they add up across decks: with 3 owned and one in
    // each of two decks, 1 is free. Decks in unused slots hold nothing back.
    for (int d = 1; d <= kDeckSlots; ++d) {
        if (p.DeckSlotUsed[d] <= 0) continue;
        for (int pos = 1; pos <= kDeckSize; ++pos) take(p.SavedDecks(d, pos));
        for (int pos = 1; pos <= kFusionDeckSize; ++pos) take(p.SavedFusionDecks(d, pos));
    }
}

void SellSingleForm::ShowSellCard(int card) {
    const PlayerProfile& p = game().profile;
    CountFreeCopies();
    if (card > 0) {
        LoadCardPicture(PictureBox, card);
    } else {
        LoadPicture(PictureBox, "");
    }
    NamePanel.Caption = Card(card).Name;
    // Kept in price_ because SellButton_Click both asks about and pays this amount, so the player
    // gets the price on display.
    price_ = card > 0 ? SellPrice(CalculateCardCost(card, 0)) : 0;
    LeftPanel.Caption = "Left: " + std::to_string(free_[card]);
    CurrentPanel.Caption = "Current Duel Points: " + std::to_string(p.DuelPoints);
    CostPanel.Caption = "Cost: " + std::to_string(price_);
    SellButton.Enabled = card > 0 && free_[card] > 0;
}

// One pass at most: with no owned card the shown card stays.
void SellSingleForm::cycleOwnedCard(int step) {
    for (int k = 1; k <= kCardCount; ++k) {
        // The remainder keeps the sign of the step and stays under one full lap, so a single Wrap
        // is enough. From card 1 with step -1, the first try is 1 - 1 = 0, which wraps to
        // kCardCount. At k = kCardCount the offset is 0 and the shown card itself is tried.
        const int card = Wrap(position_ + k * step % kCardCount);
        if (Owned()[card] >= 1) {
            position_ = card;
            break;
        }
    }
    ShowSellCard(position_);
}

void SellSingleForm::PictureBox_MouseDown(int button, int shift, int x, int y) {
    if (button == platform::kLeftButton) {
        Search();
    } else if (button == platform::kRightButton && position_ > 0) {
        // Set before ShowCard runs, since it changes shared duel screen state and not anything in
        // this window.
        Duel().MenuSide = 0;
        ShowCard(position_);
    }
}

void SellSingleForm::Search() {
    // A reference into the shop state, so the answer is remembered and proposed at the next
    // search. An empty answer ends the search and also clears the remembered text.
    std::string& text = game().collection.shop.SellSearchText;
    text = platform::ui().InputBox("Enter the name of the card to search for", "Card Search", text);
    if (text.empty()) return;
    const std::string wanted = Upper(text);
    // From the card after the shown one round to the shown card itself.
    for (int k = 1; k <= kCardCount; ++k) {
        // From card 5, k = 1 gives 5 % kCardCount + 1 = 6, and k = kCardCount comes back to 5.
        // Repeating a search therefore steps through all owned matches before it returns to the
        // same card.
        const int card = (position_ + k - 1) % kCardCount + 1;
        // Both sides are in upper case and any part of the name may match, so case does not matter
        // and a fragment is enough.
        if (Owned()[card] != 0 && Upper(Card(card).Name).find(wanted) != std::string::npos) {
            position_ = card;
            ShowSellCard(position_);
            return;
        }
    }
    Announce(0, "That card was not found in your collection.", "Not Found");
}

// Sells one copy per confirmed click. Redrawing first refreshes free_ and price_, so the tests and
// the question below use current figures and not those from when the card was first shown.
void SellSingleForm::SellButton_Click() {
    const int card = position_;
    ShowSellCard(card);  // the free copies as they stand now
    if (card < 1 || free_[card] < 1) return;
    // Such a card is refused here even when it has a free copy, because ShowSellCard enables the
    // button by the free count alone.
    if (IsOneCopyCard(card)) {
        Announce(0, "You can't sell that card.", "Can't");
        return;
    }
    if (!AskYesNo(
            0, "Would you like to sell this card for " + std::to_string(price_) + " Duel Points?",
            "Confirmation"))
        return;
    PlayerProfile& p = game().profile;
    p.DuelPoints = PointsPlus(p.DuelPoints, price_);
    --p.OwnedCopies[card];
    // The card stays on show even after its last copy is sold; the recount then disables the Sell
    // button until the player moves to another card.
    ShowSellCard(card);
}

}  // namespace vantor
