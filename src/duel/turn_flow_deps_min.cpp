// Simple forms of the services the turn flow calls, until their subsystems are built: no
// Battle Phase modifiers, no Cemetery effects, no trap monsters, an attack obligation counted
// from the monsters that have not attacked, and a plain discard window.
#include "duel/turn_flow_deps_min.h"

#include "app/game.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "duel/turn_flow.h"

namespace vantor {

void ApplyContinuousBoosts() {
    DuelState& d = game().duel;
    for (int s = 1; s <= 5; ++s) {
        d.PlayerMonsters[s].AttackModifier = d.PlayerMonsters[s].DefenseModifier = 0;
        d.OppMonsters[s].AttackModifier = d.OppMonsters[s].DefenseModifier = 0;
    }
    RefreshBoard(0, 0);
}

int MustAttackRemaining(int side) {
    if (side != 1) return 0;
    const DuelState& d = game().duel;
    int left = CountMonsters(1);
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = d.PlayerMonsters[s];
        if (m.CardNumber > 0 && m.FaceDown == 0 && m.AttackedThisTurn == 1) --left;
    }
    return left != 0 ? -1 : 0;
}

void StandbyCemeteryEffects(int side) {}

void TrapMonsterChecks(int side) {}

DiscardForm::DiscardForm() : Form("DiscardForm") {}

void DiscardForm::Design() {
    Caption = "Choose a card to discard";
    ControlBox = false;
    Command3D1.Caption = "<<";
    Command3D2.Caption = ">>";
    Command3D3.Caption = "Choose";
    cmdCancel.Caption = "Done";
    cmdCancel.Visible = false;
    Command3D1.OnClick = [this] { Command3D1_Click(); };
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void DiscardForm::Form_Load() {
    DiscardPosition = 1;
    ShowDiscardChoice();
}

void DiscardForm::ShowDiscardChoice() {
    const DuelState& d = game().duel;
    const int card = DiscardPosition <= d.PlayerHandCount ? d.PlayerHand[DiscardPosition] : 0;
    CardNamePanel.Caption = Card(card).Name;
    PictureBox.Picture = card > 0 ? game().settings.CardPicPath + CardPictureFile(card) : "";
}

void DiscardForm::Command3D1_Click() {
    const int count = game().duel.PlayerHandCount;
    DiscardPosition = DiscardPosition <= 1 ? count : DiscardPosition - 1;
    ShowDiscardChoice();
}

void DiscardForm::Command3D2_Click() {
    const int count = game().duel.PlayerHandCount;
    DiscardPosition = DiscardPosition >= count ? 1 : DiscardPosition + 1;
    ShowDiscardChoice();
}

void DiscardForm::Command3D3_Click() {
    DuelState& d = game().duel;
    if (DiscardPosition < 1 || DiscardPosition > d.PlayerHandCount) return;
    Hide();
    DiscardFromHand(1, DiscardPosition, 1, 1);
    ShowHandList();
    d.DiscardsLeft -= 1;
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    Unload();
}

void DiscardForm::cmdCancel_Click() {
    game().duel.DiscardsLeft = 0;
    Unload();
}

}  // namespace vantor
