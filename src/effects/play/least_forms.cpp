// The pick-list windows and the pile viewers, in the least forms the duel routines rely on.
#include <algorithm>

#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

// LEAST FORM: only a code with a row in the play table resolves; the card is neither shown nor
// moved.
void DoPlayEffect(int side, int card, int handPosition, int mtSlot) {
    const int code = Card(card).EffectCode;
    const auto handler = play_effects::PlayTable().For(side, code);
    if (handler == nullptr) return;
    play_effects::PlayCall call{side, card, code, mtSlot};
    handler(call);
}

// LEAST FORM: the discard window takes any card, with no pending-effect completion.
void DiscardForm::Command3D3_Click() {
    DuelState& d = Duel();
    if (DiscardPosition < 1 || DiscardPosition > d.PlayerHandCount) return;
    Hide();
    DiscardFromHand(1, DiscardPosition, 1, 1);
    ShowHandList();
    d.DiscardsLeft -= 1;
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    Unload();
}

void ShowDiscardFormForCost() {
    if (Duel().PlayerHandCount <= 0) return;
    FormOf<DiscardForm>().ShowModal();
}

void CloseDiscardFormIfOpen() {
    DiscardForm& form = FormOf<DiscardForm>();
    if (static_cast<const platform::Form&>(form).Visible()) form.Hide();
}

// LEAST FORM: there is no deck picker to hide yet.
void HideDeckPicker() {}

// LEAST FORM: there is no Removed-pile picker yet; nothing is picked.
void ShowRemovedPicker() {}

// LEAST FORM: the pile viewers list names only: no pictures, picks or Cemetery effects.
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
    for (int i = 1; i <= count; ++i) lstCards.AddItem(Card(cards[i]).Name);
}

const char* ShowDiscardForm::ViewerCaption() const {
    return Duel().PickerSide == 2 ? "Your Opponent's Cemetery" : "Your Cemetery";
}

void ShowDiscardForm::Pile(const int*& cards, int& count) const {
    const auto& d = Duel();
    const bool opp = d.PickerSide == 2;
    cards = &(opp ? d.OppCemetery : d.PlayerCemetery)[0];
    count = std::min(opp ? d.OppCemeteryCount : d.PlayerCemeteryCount, kCemeterySize);
}

const char* frmRemoved::ViewerCaption() const {
    return Duel().PickerSide == 2 ? "Your Opponent's Removed From Game Pile"
                                  : "Your Removed From Game Pile";
}

void frmRemoved::Pile(const int*& cards, int& count) const {
    const auto& d = Duel();
    const bool opp = d.PickerSide == 2;
    cards = &(opp ? d.OppRemoved : d.PlayerRemoved)[0];
    count = std::min(opp ? d.OppRemovedCount : d.PlayerRemovedCount, kRemovedSize);
}

const char* frmFusionDeck::ViewerCaption() const {
    return "Your Fusion Deck";
}

void frmFusionDeck::Pile(const int*& cards, int& count) const {
    const auto& d = Duel();
    cards = &d.PlayerFusionDeck[0];
    count = std::min(d.PlayerFusionCount, kFusionDeckSize);
}

// LEAST FORM: the deck picker says it is not built yet.
void ShowDeckFormModal() {
    FormOf<ShowDeckForm>().ShowModal();
}

}  // namespace vantor
