// The hand window (the player's hand for effects that take a card other than by discarding it)
// and the opponent's hand window, face up.
#include <string>

#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

using platform::kBlack;
using platform::kWhite;

namespace {

// Shared by the labels of both hand windows: white bold text, centred on black to blend with the
// form's own background.
void WhiteLabel(platform::Label& l, int size) {
    l.BackColor = kBlack;
    l.ForeColor = kWhite;
    l.Alignment = platform::Align::Center;
    l.SetFont(size, true);
}

// The picture and paging rows the two hand windows share.
void LayOutCardWindow(platform::Form& f, platform::Label& name, platform::PictureBox& picture) {
    f.Width = 273;
    f.BackColor = kBlack;
    name.Move(16, 8, 241, 41);
    WhiteLabel(name, 10);
    // The box is centred in the window: 56 to its left, and 273 - 56 - 161 = 56 to its right.
    picture.Move(56, 56, 161, 233);
    picture.BackColor = kWhite;
    picture.Stretch = true;
}

// The parameters run in screen order, left to right, so a form passes its confirm button second.
// `top` varies because the player's window needs room for a count line under the picture.
void LayOutButtons(platform::CommandButton& left, platform::CommandButton& choose,
                   platform::CommandButton& right, int top) {
    left.Caption = "<<";
    left.Move(16, top, 57, 29);
    choose.Caption = "Choose";
    choose.Move(96, top, 81, 29);
    right.Caption = ">>";
    right.Move(200, top, 57, 29);
    for (platform::CommandButton* b : {&left, &choose, &right}) b->SetFont(8, true);
}

}  // namespace

// --- frmHand -----------------------------------------------------------------------------------

frmHand::frmHand() : Form("frmHand") {
    cmdLeft.OnClick = [this] { cycleHand(-1); };
    cmdRight.OnClick = [this] { cycleHand(1); };
    cmdChoose.OnClick = [this] { cmdChoose_Click(); };
}

void frmHand::Design() {
    Caption = "Your Hand";
    Height = 381;
    LayOutCardWindow(*this, lblCardName, picHand);
    lblCardCount.Move(56, 296, 161, 18);
    WhiteLabel(lblCardCount, 8);
    LayOutButtons(cmdLeft, cmdChoose, cmdRight, 300 + 22);
    cmdCancel.Caption = "Done";
    cmdCancel.Move(96, 340 + 4, 81, 29);
    cmdCancel.SetFont(8, true);
    cmdCancel.Visible = false;
}

void frmHand::Form_Load() {
    // Positions are 1-based, and each load starts again at the first card, wherever an earlier
    // showing stopped.
    HandPosition = 1;
    showHandCard();
}

// Steps first, then wraps: with 5 cards, 5 + 1 = 6 becomes 1, and 1 - 1 = 0 becomes 5. The count
// is read anew on each click, so a position left beyond a shrunken hand also comes back into
// range.
void frmHand::cycleHand(int direction) {
    const int count = Duel().PlayerHandCount;
    HandPosition += direction;
    if (HandPosition <= 0) HandPosition = count;
    if (HandPosition > count) HandPosition = 1;
    showHandCard();
}

void frmHand::showHandCard() {
    const DuelState& d = Duel();
    // A position outside the hand, as when it is empty, gives card 0 rather than a read past the
    // cards held.
    const int card =
        play_effects::CardAtPosition(&d.PlayerHand[0], d.PlayerHandCount, HandPosition);
    picHand.Picture = CardPicFile(CardPictureFile(card));
    lblCardName.Caption = Card(card).Name;
    lblCardCount.Caption = std::to_string(HandPosition) + " / " + std::to_string(d.PlayerHandCount);
}

// Hands the card on show to the arm of the armed code, which tests it and carries out the effect.
// The arms in hand_pick_codes.cpp unload this window only after a card passes, so a refused card
// leaves it open for another try.
void frmHand::cmdChoose_Click() {
    const DuelState& d = Duel();
    play_effects::PickCall call{
        d.PendingEffect.ArmedCode, 1, HandPosition,
        play_effects::CardAtPosition(&d.PlayerHand[0], d.PlayerHandCount, HandPosition)};
    // With no fallback, a code without an arm moves nothing and leaves the window as it is.
    play_effects::RunPickArm(play_effects::HandPickTable(), call, nullptr);
}

// --- OppHandForm -------------------------------------------------------------------------------

OppHandForm::OppHandForm() : Form("OppHandForm") {
    Command3D1.OnClick = [this] { Command3D1_Click(); };
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    cmdWayOut.OnClick = [this] { Unload(); };
}

void OppHandForm::Design() {
    Caption = "Opponent's Hand";
    Height = 381;
    // Without a close box the player depends on Choose or cmdWayOut to leave.
    ControlBox = false;
    LayOutCardWindow(*this, CardNamePanel, PictureBox);
    // Command3D3 is the confirm button and Command3D2 is ">>", hence the order of the arguments.
    LayOutButtons(Command3D1, Command3D3, Command3D2, 300);
    cmdWayOut.Caption = "Close";
    cmdWayOut.Move(96, 340, 81, 29);
    cmdWayOut.SetFont(8, true);
    cmdWayOut.Visible = false;
}

void OppHandForm::Form_Load() {
    DiscardPosition = 1;
    ShowOppCard();
    // Tested once, at load, so the opener must arm the code before showing the window. An empty
    // hand has no choice either, and gets the Close button.
    cmdWayOut.Visible = !OppHandFormHasChoice();
}

void OppHandForm::ShowOppCard() {
    const DuelState& d = Duel();
    const int card = play_effects::CardAtPosition(&d.OppHand[0], d.OppHandCount, DiscardPosition);
    const CardRecord& r = Card(card);
    CardNamePanel.Caption = r.Name;
    // The card's own picture; none shows an empty picture.
    PictureBox.Picture = r.Picture.empty() ? "" : CardPicFile(r.Picture);
}

void OppHandForm::Command3D1_Click() {
    DiscardPosition = play_effects::PageBack(DiscardPosition, Duel().OppHandCount);
    ShowOppCard();
}

void OppHandForm::Command3D2_Click() {
    DiscardPosition = play_effects::PageOn(DiscardPosition, Duel().OppHandCount);
    ShowOppCard();
}

// Same route as the player's hand, but with side 2 in the call and the opponent's own table of
// arms.
void OppHandForm::Command3D3_Click() {
    const DuelState& d = Duel();
    play_effects::PickCall call{
        d.PendingEffect.ArmedCode, 2, DiscardPosition,
        play_effects::CardAtPosition(&d.OppHand[0], d.OppHandCount, DiscardPosition)};
    play_effects::RunPickArm(play_effects::OppHandPickTable(), call, nullptr);
}

// Probes each card with the same table the Choose button uses, so the answer matches what a click
// would accept. It can be asked before the window is opened.
bool OppHandFormHasChoice() {
    const DuelState& d = Duel();
    return play_effects::AnyPasses(play_effects::OppHandPickTable(), d.PendingEffect.ArmedCode,
                                   kOpponent, &d.OppHand[0], d.OppHandCount, nullptr);
}

}  // namespace vantor
