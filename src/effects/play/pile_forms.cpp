// The Fusion Deck window (picker, and a viewer that offers the contact fusions), the Removed
// pile window, and the two option lists.
#include <string>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/arm_words.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

using platform::kBlack;
using platform::kWhite;
using play_effects::PickCall;

namespace {

void White(platform::Label& l, platform::Align align, int size = 8) {
    l.BackColor = kBlack;
    l.ForeColor = kWhite;
    l.Alignment = align;
    l.SetFont(size, true);
}

// The contact fusion a Fusion Deck monster starts from the viewer: 949 or 1550, 0 none.
int ContactFusionCode(int effectCode) {
    // The range 414 to 417 is inclusive, so 416 gives 949, 1366 gives 1550 and 418 gives 0, which
    // ContactFusion reads as no summon to offer.
    if ((effectCode >= 414_fx && effectCode <= 417_fx) || effectCode == 1006_fx ||
        effectCode == 1007_fx)
        return 949_fx;
    if (effectCode == 1365_fx || effectCode == 1366_fx) return 1550_fx;
    return 0;
}

int FusionCardAt(int position) {
    const DuelState& d = Duel();
    return play_effects::CardAtPosition(&d.PlayerFusionDeck[0], d.PlayerFusionCount, position);
}

// Builds the pile reference afresh from the Side fixed at load, so paging and drawing use the
// present count even if the pile changed while the window stood open.
PileRef RemovedShown() {
    return RemovedPile(FormOf<frmRemoved>().Side);
}

}  // namespace

// --- frmFusionDeck -----------------------------------------------------------------------------

frmFusionDeck::frmFusionDeck() : Form("frmFusionDeck") {
    cmdLeft.OnClick = [this] { cycleFusion(-1); };
    cmdRight.OnClick = [this] { cycleFusion(1); };
    cmdClose.OnClick = [this] { cmdClose_Click(); };
    cmdWayOut.OnClick = [this] { Unload(); };
    picFusionCard.OnMouseDown = [this](int, int, int, int) { picFusionCard_MouseDown(); };
}

void frmFusionDeck::Design() {
    Caption = "Your Fusion Deck";
    Width = 273;
    Height = 403;
    BackColor = kBlack;
    ControlBox = false;
    lblCardName.Move(16, 8, 241, 41);
    White(lblCardName, platform::Align::Center, 10);
    picFusionCard.Move(56, 56, 161, 233);
    picFusionCard.BackColor = kWhite;
    picFusionCard.Stretch = true;
    lblCardCount.Caption = "0 / 0";
    lblCardCount.Move(56, 296, 161, 18);
    White(lblCardCount, platform::Align::Center);
    cmdLeft.Caption = "<<";
    cmdLeft.Move(16, 322, 57, 29);
    cmdClose.Caption = "Close";
    cmdClose.Move(96, 322, 81, 29);
    cmdRight.Caption = ">>";
    cmdRight.Move(200, 322, 57, 29);
    cmdWayOut.Caption = "Close";
    cmdWayOut.Move(96, 362, 81, 29);
    cmdWayOut.Visible = false;
    for (platform::CommandButton* b : {&cmdLeft, &cmdRight, &cmdClose, &cmdWayOut})
        b->SetFont(8, true);
}

void frmFusionDeck::Form_Load() {
    // A nonzero ArmedCode at load makes the window a picker, and Viewing keeps that answer for the
    // life of the window. cmdClose then serves as Choose or Close, and cmdClose_Click branches on
    // the same flag.
    const bool pending = Duel().PendingEffect.ArmedCode != 0;
    Viewing = !pending;
    cmdClose.Caption = pending ? "Choose" : "Close";
    FusionPosition = 1;
    ShowFusionCard();
    cmdWayOut.Visible = pending && !FusionDeckFormHasChoice();
}

void frmFusionDeck::cycleFusion(int step) {
    // The position wraps at both ends: with 3 cards, a step of 1 from 3 gives 4 and then 1, and a
    // step of -1 from 1 gives 0 and then 3. The count is read on each press, so a position that
    // ends beyond a deck that has shrunk goes back to 1.
    const int count = Duel().PlayerFusionCount;
    FusionPosition += step;
    if (FusionPosition < 1) FusionPosition = count;
    if (FusionPosition > count) FusionPosition = 1;
    ShowFusionCard();
}

void frmFusionDeck::ShowFusionCard() {
    const int card = FusionCardAt(FusionPosition);
    lblCardName.Caption = Card(card).Name;
    lblCardCount.Caption =
        std::to_string(FusionPosition) + " / " + std::to_string(Duel().PlayerFusionCount);
    picFusionCard.Picture = CardPicFile(CardPictureFile(card));
}

void frmFusionDeck::picFusionCard_MouseDown() {
    const int card = FusionCardAt(FusionPosition);
    if ((!Viewing && Duel().PendingEffect.ArmedCode != 0) || card == 0) return;
    ShowCard(card);
}

void frmFusionDeck::cmdClose_Click() {
    // A viewer passes code 0 whatever is armed by now, so closing it does not run the arm of an
    // effect that started after it was opened.
    const int code = Viewing ? 0 : Duel().PendingEffect.ArmedCode;
    PickCall call{code, 1, FusionPosition, FusionCardAt(FusionPosition)};
    // The lambda leads to ContactFusion, which also unloads the window; a call that ProbeEnds
    // accepts returns first, so it neither asks the player nor closes anything.
    play_effects::RunPickArm(play_effects::FusionDeckPickTable(), call, [](PickCall& c) {
        if (play_effects::ProbeEnds(c)) return;
        FormOf<frmFusionDeck>().ContactFusion(c.card);
    });
}

void frmFusionDeck::ContactFusion(int card) {
    const CardRecord& r = Card(card);
    const int code = ContactFusionCode(r.EffectCode);
    if (card != 0 && code != 0 &&
        AskYesNo(0, "Would you like to Special Summon this card?", "Confirmation")) {
        DuelState& d = Duel();
        auto& s = d.Summoning;
        game().effects.PickResult1 = FusionPosition;
        s.SummonedCard = HoldCard({kPlayer, PileKind::FusionDeck, FusionPosition});
        // Two codes are kept: the armed one for the material selection and, in EffectAmount, the
        // monster's own. Codes 414 and 1006 both arm 949 and differ in EffectAmount.
        d.PendingEffect.ArmedCode = code;
        d.EffectAmount = r.EffectCode;
        s.SelectionRemaining = r.MaterialCount;
        // All five slots are written so that nothing from an earlier selection remains: a
        // MaterialCount of 2 copies materials 1 and 2 and puts 0 in slots 3 to 5.
        for (int i = 1; i <= 5; ++i) {
            s.SelectionList[i] = 0;
            s.RequiredMaterials[i] = i <= r.MaterialCount ? r.Material[i] : 0;
        }
        Announce(0, "Choose the Monsters on the Field.", "Choose");
    }
    // Runs on every path, so a No, or a card without a contact fusion, just closes the viewer;
    // after a Yes the window has to go because the materials are chosen on the field.
    Unload();
}

// Tests the deck under the code armed at the moment of the call, so a caller has to arm its effect
// before asking.
bool FusionDeckFormHasChoice() {
    const DuelState& d = Duel();
    return play_effects::AnyPasses(play_effects::FusionDeckPickTable(), d.PendingEffect.ArmedCode,
                                   kPlayer, &d.PlayerFusionDeck[0], d.PlayerFusionCount,
                                   [](PickCall& c) { c.passes = true; });
}

// --- frmRemoved --------------------------------------------------------------------------------

frmRemoved::frmRemoved() : Form("frmRemoved") {
    cmdLeft.OnClick = [this] { cycleRemoved(-1); };
    cmdRight.OnClick = [this] { cycleRemoved(1); };
    lstRemoved.OnClick = [this] { lstRemoved_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void frmRemoved::Design() {
    Width = 433;
    Height = 345;
    BackColor = kBlack;
    DiscardPicBox.Move(8, 8, 161, 233);
    DiscardPicBox.BackColor = kWhite;
    DiscardPicBox.Stretch = true;
    lstRemoved.Move(176, 8, 249, 233);
    lstRemoved.BackColor = kBlack;
    lstRemoved.ForeColor = kWhite;
    NamePanel.Move(8, 248, 417, 24);
    White(NamePanel, platform::Align::Center, 10);
    lblCount.Caption = "Cards:";
    lblCount.Move(8, 278, 60, 18);
    White(lblCount, platform::Align::Right);
    DiscCount.Move(72, 278, 30, 18);
    White(DiscCount, platform::Align::Left);
    lblShown.Caption = "Showing:";
    lblShown.Move(112, 278, 70, 18);
    White(lblShown, platform::Align::Right);
    CurrentViewPanel.Move(186, 278, 30, 18);
    White(CurrentViewPanel, platform::Align::Left);
    cmdLeft.Caption = "<<";
    cmdLeft.Move(8, 304, 57, 29);
    cmdRight.Caption = ">>";
    cmdRight.Move(72, 304, 57, 29);
    CloseButton.Caption = "Close";
    CloseButton.Move(176, 304, 81, 29);
    for (platform::CommandButton* b : {&cmdLeft, &cmdRight, &CloseButton}) b->SetFont(8, true);
}

void frmRemoved::Form_Load() {
    // OpenToView is a one-time request set by ShowRemovedViewer. Clearing it once it is read makes
    // the next load a pick unless the viewer asks again.
    Viewing = OpenToView;
    OpenToView = false;
    // Side is copied from the shared PickerSide here, so later changes to that do not switch the
    // pile on show; any value but kOpponent means the player.
    Side = Duel().PickerSide == kOpponent ? kOpponent : kPlayer;
    // A viewer pages on its own; only a pick's load starts the shared position.
    Position = 1;
    if (!Viewing) Duel().PickerPosition = 1;
    CurrentViewPanel.Caption = "1";
    const PileRef pile = RemovedShown();
    lstRemoved.Clear();
    // Rows follow pile order from position 1, so list row 0 is position 1; lstRemoved_Click adds
    // the 1 back.
    for (int i = 1; i <= pile.Count(); ++i) lstRemoved.AddItem(Card(pile[i]).Name);
    Caption =
        SideText(Side, "Your Removed From Game Pile", "Your Opponent's Removed From Game Pile");
    DiscCount.Caption = std::to_string(pile.Count());
    ShowRemovedCard();
}

void frmRemoved::cycleRemoved(int step) {
    int& position = Position;
    const int count = RemovedShown().Count();
    position += step;
    if (position <= 0) position = count;
    if (position > count) position = 1;
    ShowRemovedCard();
}

void frmRemoved::lstRemoved_Click() {
    if (lstRemoved.ListIndex < 0) return;
    Position = lstRemoved.ListIndex + 1;
    ShowRemovedCard();
}

void frmRemoved::ShowRemovedCard() {
    const PileRef pile = RemovedShown();
    const int card = play_effects::CardAtPosition(&pile[0], pile.Count(), Position);
    NamePanel.Caption = Card(card).Name;
    DiscardPicBox.Picture = CardPicFile(CardPictureFile(card));
}

void frmRemoved::CloseButton_Click() {
    if (Viewing) {
        Unload();
        return;
    }
    const PileRef pile = RemovedPile(kPlayer);  // the picks take the player's own pile
    // The card on show is the one the button acts on, whatever another window paged meanwhile.
    const int position = Duel().PickerPosition = Position;
    PickCall call{Duel().PendingEffect.ArmedCode, 1, position,
                  play_effects::CardAtPosition(&pile[0], pile.Count(), position)};
    play_effects::RunPickArm(play_effects::RemovedPickTable(), call, [](PickCall& c) {
        if (!play_effects::ProbeEnds(c)) FormOf<frmRemoved>().Unload();
    });
}

// The caller arms the code and sets PickerSide first, since Form_Load reads the side and
// CloseButton_Click the code. The window is modal, so control comes back once it is left.
void ShowRemovedPicker() {
    // A viewer left open loads afresh for the pick.
    FormOf<frmRemoved>().ShowModal();
}

void ShowRemovedViewer(int side) {
    frmRemoved& form = FormOf<frmRemoved>();
    // A pick in progress is left alone: unloading it here would drop the choice an effect is
    // waiting for.
    if (form.Loaded() && !form.Viewing) return;
    // Form_Load has to run again for the new side, so a loaded viewer is unloaded first;
    // PickerSide and OpenToView are then set before Show because the load reads both.
    form.Unload();
    Duel().PickerSide = side;
    form.OpenToView = true;
    form.Show();
}

// --- frmSelect ---------------------------------------------------------------------------------

frmSelect::frmSelect() : Form("frmSelect") {
    cmdChoose.OnClick = [this] { cmdChoose_Click(); };
}

void frmSelect::Design() {
    Caption = "Select";
    Width = 337;
    Height = 157;
    lstSelect.Move(8, 8, 321, 105);
    cmdChoose.Caption = "Choose";
    cmdChoose.Move(128, 120, 81, 29);
}

void frmSelect::Form_Load() {
    lstSelect.Clear();
    const int code = Duel().PendingEffect.ArmedCode;
    // The row order is the meaning of the choice: cmdChoose_Click passes on the row number counted
    // from 1, so for 1147 the fourth row is type 4. An armed code not named here leaves the list
    // empty, and nothing can be chosen.
    if (code == 404_fx || code == 777_fx) {
        for (int c = 1; c <= 3; ++c) lstSelect.AddItem(CardClassName(c));
    } else if (code == 1147_fx) {
        for (int t = 1; t <= 6; ++t) lstSelect.AddItem(MainOrSubTypeName(1, t));
    } else if (code == 1287_fx) {
        lstSelect.AddItem("Increase this card's attack strength.");
        lstSelect.AddItem("Destroy a face-up Magic or Trap card on the Field.");
        lstSelect.AddItem("Special Summon a token.");
    }
}

void frmSelect::cmdChoose_Click() {
    if (lstSelect.ListIndex < 0) return;
    PickCall call{Duel().PendingEffect.ArmedCode, 1, lstSelect.ListIndex + 1, 1};
    play_effects::RunPickArm(play_effects::SelectPickTable(), call, nullptr);
}

// --- frmChooseType -----------------------------------------------------------------------------

frmChooseType::frmChooseType() : Form("frmChooseType") {
    cmdChoose.OnClick = [this] { cmdChoose_Click(); };
}

void frmChooseType::Design() {
    Caption = "Choose A Type";
    Width = 209;
    Height = 333;
    lstType.Move(8, 8, 193, 281);
    cmdChoose.Caption = "&Choose";
    cmdChoose.Move(64, 296, 81, 29);
}

// Every Sub-Type is listed, so an effect waiting for the last one can end.
void frmChooseType::Form_Load() {
    chosen_ = false;
    lstType.Clear();
    // PickResult1 is read here as the list to show, 1 for six entries and 2 for 21, and is
    // overwritten with the choice on Choose. The caller therefore has to set it before every load;
    // any other value gives an empty list.
    const int which = game().effects.PickResult1;
    const int count = which == 1 ? 6 : which == 2 ? 21 : 0;
    for (int t = 1; t <= count; ++t) lstType.AddItem(MainOrSubTypeName(which, t));
}

void frmChooseType::cmdChoose_Click() {
    if (lstType.ListIndex < 0) return;
    game().effects.PickResult1 = lstType.ListIndex + 1;
    chosen_ = true;
    Unload();
}

}  // namespace vantor
