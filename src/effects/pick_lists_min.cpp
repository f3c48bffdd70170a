// The simple form of the pile viewers: a list of names without pictures, picks or Cemetery
// effects.
#include <algorithm>

#include "app/game.h"
#include "effects/pick_lists.h"

namespace vantor {

// Lists the names of one pile in a window that closes with its button. The base class does the
// layout and the loading, and asks the derived window for its caption and for a pointer and count
// of cards. The Cemetery and Removed viewers read PickerSide at each of those calls, so it must be
// set before the window is designed and loaded.
void PileViewerForm::Design() {
    Caption = ViewerCaption();
    Width = 273;
    Height = 361;
    BackColor = platform::kBlack;
    ControlBox = false;
    lstCards.Move(8, 8, 257, 297);
    lstCards.BackColor = platform::kBlack;
    lstCards.ForeColor = platform::kWhite;
    CloseButton.Caption = "Close";
    CloseButton.Move(92, 316, 89, 33);
    CloseButton.OnClick = [this] { Unload(); };
}

void PileViewerForm::Form_Load() {
    const int* cards = nullptr;
    int count = 0;
    Pile(cards, count);
    lstCards.Clear();
    // Positions are one-based, so cards[0] is never listed, and a count of 0 leaves the list
    // empty.
    for (int i = 1; i <= count; ++i) lstCards.AddItem(Card(cards[i]).Name);
}

const char* ShowDiscardForm::ViewerCaption() const {
    return game().duel.PickerSide == 2 ? "Your Opponent's Cemetery" : "Your Cemetery";
}

void ShowDiscardForm::Pile(const int*& cards, int& count) const {
    const auto& d = game().duel;
    // Only 2 selects the opponent; any other value, 0 included, shows the player's pile.
    const bool opp = d.PickerSide == 2;
    cards = &(opp ? d.OppCemetery : d.PlayerCemetery)[0];
    count = std::min(opp ? d.OppCemeteryCount : d.PlayerCemeteryCount, kCemeterySize);
}

const char* frmRemoved::ViewerCaption() const {
    return game().duel.PickerSide == 2 ? "Your Opponent's Removed From Game Pile"
                                       : "Your Removed From Game Pile";
}

void frmRemoved::Pile(const int*& cards, int& count) const {
    const auto& d = game().duel;
    const bool opp = d.PickerSide == 2;
    cards = &(opp ? d.OppRemoved : d.PlayerRemoved)[0];
    count = std::min(opp ? d.OppRemovedCount : d.PlayerRemovedCount, kRemovedSize);
}

const char* frmFusionDeck::ViewerCaption() const {
    return "Your Fusion Deck";
}

void frmFusionDeck::Pile(const int*& cards, int& count) const {
    const auto& d = game().duel;
    cards = &d.PlayerFusionDeck[0];
    // The cap keeps Form_Load from reading past position kFusionDeckSize.
    count = std::min(d.PlayerFusionCount, kFusionDeckSize);
}

}  // namespace vantor
