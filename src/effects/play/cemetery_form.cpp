// The Cemetery window: a viewer with the Cemetery effects of listed cards, the revive picker,
// the picker for a pending code (arms in cemetery_pick_codes.cpp) and the marks of the
// multi-pick codes.
#include <string>
#include <utility>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

using platform::kBlack;
using platform::kWhite;
using play_effects::PickCall;

namespace {

// The side the opener named: the window's own side from its load on.
int AskedSide() {
    return Duel().PickerSide == kOpponent ? kOpponent : kPlayer;
}

// The pile the window shows: standing open modeless, the side it loaded on, whatever another
// road set since; shown for a pick, the side that pick's road names.
int ShownSide() {
    const ShowDiscardForm& form = FormOf<ShowDiscardForm>();
    return form.Loaded() && !form.IsModal() ? form.Side : AskedSide();
}

PileRef ShownPile() {
    return CemeteryPile(ShownSide());
}

int CardOnShow() {
    const PileRef pile = ShownPile();
    return play_effects::CardAtPosition(&pile[0], pile.Count(), FormOf<ShowDiscardForm>().Position);
}

bool InMainPhase() {
    return Duel().Phase == Phase::Main1 || Duel().Phase == Phase::Main2;
}

bool IsMarkCode(int code) {
    return code == 180_fx || code == 184_fx || code == 189_fx || code == 267_fx ||
           (code >= 338_fx && code <= 342_fx) || code == 482_fx || code == 483_fx ||
           code == 622_fx || code == 1161_fx || code == 1339_fx;
}

bool IsTypePairCode(int code) {
    return code == 482_fx || code == 483_fx || code == 622_fx;
}

// The revive arm of the pending code: its extra test, then its summon.
bool ReviveTestHolds(PickCall& call) {
    const auto arm = play_effects::CemeteryReviveTable().For(kPlayer, call.code);
    if (arm == nullptr) return true;
    PickCall probe = call;
    probe.probe = true;
    arm(probe);
    if (!probe.passes && !call.probe) arm(call);  // shows the arm's refusal, moves nothing
    return probe.passes;
}

// Whether the card at the position may be revived under the pending code.
bool Revivable(PickCall& call, bool quiet) {
    if (!IsRevivableMonster(call.card)) {
        // Only a monster that may be Special Summoned at all is worth a word.
        if (!quiet && CanNormalSummon(call.card))
            Announce(0, "You can't choose that Monster.", "Can't");
        return false;
    }
    return ReviveTestHolds(call);
}

// A mark's test; a probe only answers it. Each failed test shows its text once.
bool MarkPasses(ShowDiscardForm& form, int position, bool probe) {
    const DuelState& d = Duel();
    const int code = d.PendingEffect.ArmedCode;
    const int pick1 = game().effects.PickResult1;
    const PileRef pile = ShownPile();
    const int card = play_effects::CardAtPosition(&pile[0], pile.Count(), position);
    const CardRecord& r = Card(card);
    if (card == 0) return false;
    bool cannot = false;
    bool typeTaken = false;
    if (code == 180_fx && pick1 > 0 &&
        !(r.Class == kClassMonster && r.SubKind != pick1 && r.Attack <= game().effects.PickResult2))
        cannot = true;
    if (IsTypePairCode(code)) {
        int& marker = r.MainType == 5 ? form.LightMarker : form.DarkMarker;
        if (r.MainType == 5 || r.MainType == 6) {
            if (marker == 0)
                typeTaken = true;
            else if (!probe)
                marker = 0;
        }
    }
    if (pick1 > 0) {
        if (code == 184_fx && r.SubType != pick1) cannot = true;
        if (code == 338_fx && r.MainType != pick1) cannot = true;
        if (IsTypePairCode(code) && r.MainType != 5 && r.MainType != 6) cannot = true;
        if ((code == 180_fx || code == 189_fx || code == 1161_fx || code == 1339_fx) &&
            r.SubKind == pick1)
            cannot = true;
    }
    if (!probe) {
        if (typeTaken) Announce(0, "That Main-Type has already been chosen.", "Can't");
        if (cannot) Announce(0, "That card cannot be selected.", "Can't");
    }
    return !cannot && !typeTaken;
}

bool AlreadyMarked(int position) {
    const auto& list = Duel().Summoning.SelectionList;
    for (int i = 1; i <= 5; ++i)
        if (list[i] == position) return true;
    return false;
}

// Whether a card of the pile not marked yet can still be marked.
bool AnyMarkLeft(ShowDiscardForm& form) {
    const PileRef pile = ShownPile();
    for (int i = 1; i <= pile.Count(); ++i)
        if (!AlreadyMarked(i) && MarkPasses(form, i, true)) return true;
    return false;
}

}  // namespace

ShowDiscardForm::ShowDiscardForm() : Form("ShowDiscardForm") {
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    DiscardListBox.OnClick = [this] { DiscardListBox_Click(); };
    DiscardPicBox.OnMouseDown = [this](int button, int, int, int) {
        DiscardPicBox_MouseDown(button);
    };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
    cmdWayOut.OnClick = [this] { cmdWayOut_Click(); };
}

// Black with white writing like the other pick windows: the picture with the pile's names
// beside it, the name and counts beneath, then paging and the button.
void ShowDiscardForm::Design() {
    Width = 433;
    Height = 345;
    BackColor = kBlack;
    ControlBox = false;
    auto white = [](platform::Label& l, platform::Align align, int size = 8) {
        l.BackColor = kBlack;
        l.ForeColor = kWhite;
        l.Alignment = align;
        l.SetFont(size, true);
    };
    DiscardPicBox.Move(8, 8, 161, 233);
    DiscardPicBox.BackColor = kWhite;
    DiscardPicBox.Stretch = true;
    DiscardListBox.Move(176, 8, 249, 233);
    DiscardListBox.BackColor = kBlack;
    DiscardListBox.ForeColor = kWhite;
    NamePanel.Move(8, 248, 417, 24);
    white(NamePanel, platform::Align::Center, 10);
    lblCount.Caption = "Cards:";
    lblCount.Move(8, 278, 60, 18);
    white(lblCount, platform::Align::Right);
    DiscCount.Move(72, 278, 30, 18);
    white(DiscCount, platform::Align::Left);
    lblShown.Caption = "Showing:";
    lblShown.Move(112, 278, 70, 18);
    white(lblShown, platform::Align::Right);
    CurrentViewPanel.Move(186, 278, 30, 18);
    white(CurrentViewPanel, platform::Align::Left);
    Command3D2.Caption = "<<";
    Command3D2.Move(8, 304, 57, 29);
    Command3D3.Caption = ">>";
    Command3D3.Move(72, 304, 57, 29);
    CloseButton.Caption = "Close";
    CloseButton.Move(176, 304, 81, 29);
    cmdWayOut.Caption = "Close";
    cmdWayOut.Move(264, 304, 81, 29);
    cmdWayOut.Visible = false;
    for (platform::CommandButton* b : {&Command3D2, &Command3D3, &CloseButton, &cmdWayOut})
        b->SetFont(8, true);
}

void ShowDiscardForm::Form_Load() {
    DuelState& d = Duel();
    for (int i = 1; i <= 5; ++i) d.Summoning.SelectionList[i] = 0;
    // Opened to look: a code armed before it opened or while it stays open is not this
    // window's to pick for.
    Viewing = OpenToView || (d.PickerMode != kPickerRevive && d.PendingEffect.ArmedCode == 0);
    OpenToView = false;
    Side = AskedSide();
    const int code = Viewing ? 0 : d.PendingEffect.ArmedCode;
    const bool pair = IsTypePairCode(code);
    LightMarker = pair ? 5 : 0;
    DarkMarker = pair ? 6 : 0;
    // The viewer's own effect lives with the showing that started it; a pick shown over it
    // gives it back its window afterwards (Form_Returned).
    static_cast<CemeteryEffect&>(*this) = CemeteryEffect{};
    Position = d.PickerPosition = 1;
    CurrentViewPanel.Caption = "1";
    if (d.PickerMode == kPickerRevive) CloseButton.Caption = "Choose";
    FillCemeteryList();
    // A picker whose pile holds no card that can pass offers a way out.
    const bool picker = !Viewing;
    cmdWayOut.Visible = picker && !CemeteryFormHasChoice();
}

void ShowDiscardForm::FillCemeteryList() {
    const PileRef pile = ShownPile();
    DiscardListBox.Clear();
    for (int i = 1; i <= pile.Count(); ++i) DiscardListBox.AddItem(Card(pile[i]).Name);
    int& position = Position;
    if (position > pile.Count()) position = std::max(1, pile.Count());
    CurrentViewPanel.Caption = std::to_string(position);
    EnableReviveChoice();
    Caption = SideText(ShownSide(), "Your Cemetery", "Your Opponent's Cemetery");
    DiscCount.Caption = std::to_string(pile.Count());
    ShowCemeteryCard();
    // Collecting for its own effect, the window can be left once the effect cannot complete.
    if (CemeteryEffectActive != 0) cmdWayOut.Visible = !EffectCanComplete();
}

bool ShowDiscardForm::EffectCanComplete() const {
    if (CemeteryEffectActive == 0) return false;
    const PileRef pile = CemeteryPile(kPlayer);
    int legal = 0;
    for (int i = 1; i <= pile.Count(); ++i) {
        const CardRecord& r = Card(pile[i]);
        if (r.Class == kClassMonster && r.SubType == CemeteryEffectSubType) ++legal;
    }
    return WhereNow(EffectCardHeld()) != 0 && legal >= CemeteryEffectRemaining;
}

void ShowDiscardForm::ShowCemeteryCard() {
    const int card = CardOnShow();
    NamePanel.Caption = Card(card).Name;
    DiscardPicBox.Picture = CardPicFile(CardPictureFile(card));
}

void ShowDiscardForm::EnableReviveChoice() {
    if (Duel().PickerMode == kPickerRevive)
        CloseButton.Enabled = Card(CardOnShow()).Class == kClassMonster && CardOnShow() != 0;
}

void ShowDiscardForm::Command3D2_Click() {
    int& position = Position;
    position = play_effects::PageBack(position, ShownPile().Count());
    CurrentViewPanel.Caption = std::to_string(position);
    EnableReviveChoice();
    ShowCemeteryCard();
}

void ShowDiscardForm::Command3D3_Click() {
    int& position = Position;
    position = play_effects::PageOn(position, ShownPile().Count());
    CurrentViewPanel.Caption = std::to_string(position);
    EnableReviveChoice();
    ShowCemeteryCard();
}

void ShowDiscardForm::DiscardListBox_Click() {
    if (DiscardListBox.ListIndex < 0) return;
    Position = DiscardListBox.ListIndex + 1;
    CurrentViewPanel.Caption = std::to_string(Position);
    EnableReviveChoice();
    ShowCemeteryCard();
}

void ShowDiscardForm::DiscardPicBox_MouseDown(int button) {
    DuelState& d = Duel();
    const int code = Viewing ? 0 : d.PendingEffect.ArmedCode;
    if (button == platform::kRightButton) {
        if (code == 0 && CardOnShow() != 0) play_effects::OpenCardViewer(CardOnShow());
        return;
    }
    if (button != platform::kLeftButton || !IsMarkCode(code)) return;
    auto& s = d.Summoning;
    // The window's own position is the one its button and marks act on.
    d.PickerPosition = Position;
    if (s.SelectionRemaining > 0) {
        const int position = Position;
        if (AlreadyMarked(position)) {
            Announce(0, "That card has already been selected.", "Can't");
        } else if (code == 267_fx && game().effects.PickResult1 > 0) {
            // 267 takes the monster on show at once.
            if (!IsMonsterCardOnShow()) {
                Announce(0, "That card cannot be selected.", "Can't");
                return;
            }
            CloseButton_Click();
            return;
        } else if (MarkPasses(*this, position, false)) {
            s.SelectionList[std::min(s.SelectionRemaining, 5)] = position;
            s.SelectionRemaining -= 1;
            Announce(0, "Selected", "Okay");
        }
        // A mark can leave nothing else to mark (one of a pair taken, the pile's other card of
        // the same type): the way out is offered then, as when nothing could pass from the start.
        if (s.SelectionRemaining > 0 && !AnyMarkLeft(*this)) cmdWayOut.Visible = true;
    }
    if (s.SelectionRemaining <= 0) CloseButton_Click();
}

bool ShowDiscardForm::IsMonsterCardOnShow() const {
    return play_effects::IsMonsterCard(CardOnShow());
}

void ShowDiscardForm::CloseButton_Click() {
    DuelState& d = Duel();
    // The card on show is the one the button acts on, whatever another window paged meanwhile.
    d.PickerPosition = Position;
    d.Play.CemeteryPickFlag = -1;
    if (CemeteryEffectActive != 0) {
        // The window's own effect, held in its own cells: no command given meanwhile (a page of
        // the hand, Cancel Effect, the next phase) takes it from the window.
        PickCall call{1146_fx, ShownSide(), d.PickerPosition, CardOnShow()};
        play_effects::RunPickArm(play_effects::CemeteryPickTable(), call,
                                 &play_effects::UseCemeteryDefault);
    } else if (Viewing) {
        UseCemeteryEffect();
    } else if (d.PickerMode == kPickerRevive) {
        Revive();
    } else {
        PickCall call{d.PendingEffect.ArmedCode, ShownSide(), d.PickerPosition, CardOnShow()};
        play_effects::RunPickArm(play_effects::CemeteryPickTable(), call,
                                 &play_effects::UseCemeteryDefault);
    }
    d.Play.CemeteryPickFlag = 0;
}

void ShowDiscardForm::cmdWayOut_Click() {
    if (CemeteryEffectActive == 0) Duel().PickerMode = kPickerPlain;
    Unload();
}

void ShowDiscardForm::Revive() {
    DuelState& d = Duel();
    const int side = ShownSide();
    const int position = d.PickerPosition;
    PickCall call{d.PendingEffect.ArmedCode, side, position, CardOnShow()};
    if (!Revivable(call, false)) return;  // the window stays on the card
    const auto arm = play_effects::CemeteryReviveTable().For(kPlayer, call.code);
    Hide();
    if (arm == nullptr) {
        ReviveChosenCard(side, position, 0);
        Unload();
        // The pick completed the code: a card it used up leaves nothing armed. A code the
        // revived monster armed for a click of its own waits for that click.
        if (d.PendingEffect.ArmedCode == call.code) d.PendingEffect.ArmedCode = 0;
        return;
    }
    // The card leaves the Cemetery before the arm places it, so that nothing its summon sets off
    // finds it there or moves the position under it; with no zone free it stays where it lies.
    // It leaves the pile on show, which is the opponent's when the window was turned to it from
    // the duel statistics: the card at the same place in the player's own pile stays there.
    if (FindFreeMonsterSlot(kPlayer) != 0 &&
        TakeOutNow(HoldCopy(call.card, {side, PileKind::Cemetery, position}))) {
        arm(call);
        CemeteryLeaveTriggers(side, 215_fx);
    }
    d.PickerSide = 0;
    Unload();
    d.PickerMode = kPickerPlain;
    if (d.PendingEffect.ArmedCode == call.code) d.PendingEffect.ArmedCode = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

void ShowDiscardForm::UseCemeteryEffect() {
    DuelState& d = Duel();
    auto close = [&] {
        d.PickerSide = 0;
        Unload();
    };
    if (CemeteryEffectActive != 0) return;
    if (ShownSide() != kPlayer) {
        close();
        return;
    }
    const int code = Card(CardOnShow()).EffectCode;
    if (code == 1146_fx) {
        StartEffect1146();
    } else if (code == 1545_fx) {
        UseEffect1545();
        close();
    } else {
        close();
    }
}

void ShowDiscardForm::StartEffect1146() {
    DuelState& d = Duel();
    const int card = CardOnShow();
    const CardRecord& r = Card(card);
    if (!InMainPhase() ||
        !AskYesNo(0, "Would you like to activate this card's effect?", "Confirmation")) {
        // An effect that was waiting for its pick when the viewer opened stays armed.
        d.PickerSide = 0;
        Unload();
        return;
    }
    int legal = 0;
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count(); ++i)
        if (Card(pile[i]).SubType == r.Param4) ++legal;
    if (legal < r.Param3) {
        Announce(0, "You don't have enough legal cards in your Cemetery.", "Can't");
        return;
    }
    // The effect's cells are the window's own, not the armed code, which the play on the board
    // owns (a click on an own monster would take 1146 for the Equipment card's attachment).
    CemeteryEffectActive = -1;
    CemeteryEffectRemaining = r.Param3;
    CemeteryEffectSubType = r.Param4;
    CemeteryEffectCard = card;
    CemeteryEffectCardId = HoldCard({kPlayer, PileKind::Cemetery, Position}).id;
    Announce(0, "Choose the Monsters to remove.", "Choose");
    CloseButton.Caption = "Choose";
}

// Outside the Main Phases, or answered No, the button only closes the window.
// The copy on show is the cost, held across the question: gone meanwhile, nothing is paid or
// summoned.
void ShowDiscardForm::UseEffect1545() {
    const int card = CardOnShow();
    const HeldCard shown = HoldCard({kPlayer, PileKind::Cemetery, Position});
    if (!InMainPhase() ||
        !AskYesNo(0, "Would you like to activate this card's effect?", "Confirmation"))
        return;
    if (!MoveCard(shown, {kPlayer, Landing::Removed})) return;
    const int index = FindInDeck(kPlayer, Card(card).Param1);
    if (index == 0) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    // The deck card found (it may only count as the named card) is the one that comes out.
    const HeldCard found = HoldCard({kPlayer, PileKind::Deck, index});
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, found, {.position = position});
}

void TakeCemeteryEffectCard(int card, int position) {
    ShowDiscardForm& form = FormOf<ShowDiscardForm>();
    MoveCard(card, {kPlayer, PileKind::Cemetery, position}, {kPlayer, Landing::Removed});
    form.CemeteryEffectRemaining -= 1;
    form.FillCemeteryList();
    if (form.CemeteryEffectRemaining > 0) return;
    form.CemeteryEffectActive = 0;
    // The copy that started the effect, not another of its number: gone, nothing comes back.
    MoveCard(form.EffectCardHeld(), {kPlayer, Landing::Hand});
    ShowHandList();
    form.Unload();
}

bool CemeteryMarkPossible() {
    const DuelState& d = Duel();
    if (d.Summoning.SelectionRemaining <= 0) return true;
    ShowDiscardForm& form = FormOf<ShowDiscardForm>();
    for (int i = 1; i <= ShownPile().Count(); ++i)
        if (!AlreadyMarked(i) && MarkPasses(form, i, true)) return true;
    return false;
}

bool CemeteryFormHasChoice() {
    DuelState& d = Duel();
    const PileRef pile = CemeteryPile(AskedSide());
    const int code = d.PendingEffect.ArmedCode;
    if (d.PickerMode == kPickerRevive) {
        for (int i = 1; i <= pile.Count(); ++i) {
            PickCall call{code, AskedSide(), i, pile[i], true, false};
            if (Revivable(call, true)) return true;
        }
        return false;
    }
    if (code == 0) return true;
    return play_effects::AnyPasses(play_effects::CemeteryPickTable(), code, AskedSide(), &pile[0],
                                   pile.Count(), &play_effects::UseCemeteryDefault);
}

void ShowCemeteryPicker() {
    // A viewer left open loads afresh for the pick (and has its own effect back afterwards).
    FormOf<ShowDiscardForm>().ShowModal();
}

// A pick shown over the window takes it for itself: the effect collecting in it keeps its cells
// and its paid removals, and takes the window up again when the pick is over.
void ShowDiscardForm::Form_Lent() {
    lent_ = *this;
}

void ShowDiscardForm::Form_Returned() {
    const CemeteryEffect effect = std::exchange(lent_, CemeteryEffect{});
    if (effect.CemeteryEffectActive == 0) return;
    // The cells the pick left (its side, position and marks) stay for the road that showed it.
    DuelState& d = Duel();
    const int side = d.PickerSide, position = d.PickerPosition;  // the pick's, as it left them
    const auto marks = d.Summoning.SelectionList;
    if (Loaded()) Unload();
    d.PickerSide = kPlayer;
    OpenToView = true;
    Show();
    d.PickerSide = side;
    d.PickerPosition = position;
    d.Summoning.SelectionList = marks;
    if (!Loaded()) return;
    static_cast<CemeteryEffect&>(*this) = effect;
    CloseButton.Caption = "Choose";
    Position = 1;
    FillCemeteryList();
}

void ShowCemeteryViewer(int side) {
    ShowDiscardForm& form = FormOf<ShowDiscardForm>();
    // A window collecting for its own effect is brought forward, never taken over.
    if (form.Loaded() && form.CemeteryEffectActive != 0) {
        form.Show();
        return;
    }
    if (form.Loaded() && !form.Viewing) return;
    form.Unload();
    Duel().PickerSide = side;
    form.OpenToView = true;
    form.Show();
}

namespace play_effects {

void UseCemeteryDefault(PickCall& call) {
    if (ProbeEnds(call)) return;
    FormOf<ShowDiscardForm>().UseCemeteryEffect();
}

}  // namespace play_effects

}  // namespace vantor
