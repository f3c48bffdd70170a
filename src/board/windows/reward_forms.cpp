/*
 * Runs the reward choice and the five-piece window. The first steps through the five entries of
 * RewardCards, which must be filled before it loads, and adds the one on show to the owned copies
 * in the profile. The second closes the battle window, shows five fixed cards, and then leads to a
 * result window or to FinishDuel.
 */
#include "board/windows/reward_forms.h"

#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"

namespace vantor {

namespace {
// Card numbers start at 1, so an empty entry of 0 fails the test and is neither shown nor awarded.
bool IsCardNumber(int card) {
    return card >= 1 && card <= kCardCount;
}
}  // namespace

// --- Reward card ------------------------------------------------------------------------

WinCardForm::WinCardForm() : Form("WinCardForm") {
    PictureBox.OnClick = [this] { PictureBox_Click(); };
    LeftButton.OnClick = [this] { cycleCard(-1); };
    RightButton.OnClick = [this] { cycleCard(1); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void WinCardForm::Design() {
    Caption = "Choose A Card";
    Width = 273;
    Height = 425;
    BackColor = platform::kBlack;
    ControlBox = false;
    PictureBox.Move(32, 16, 209, 305);
    PictureBox.BackColor = platform::kWhite;
    PictureBox.Stretch = true;
    LeftButton.Caption = "<<";
    LeftButton.Move(32, 336, 65, 29);
    RightButton.Caption = ">>";
    RightButton.Move(176, 336, 65, 29);
    CloseButton.Caption = "Choose";
    CloseButton.Move(96, 376, 81, 33);
    for (platform::Control* c : Controls()) c->SetFont(8, true);
}

// The candidate on show is the window's own: while a duel runs beside the window, the shared
// position is the hand card on show.
void WinCardForm::Form_Load() {
    CandidateShown = 1;
    ShowWinCard(game().world.RewardCards[1]);
}

void WinCardForm::cycleCard(int step) {
    CandidateShown += step;
    // The choice wraps both ways: a step back from 1 gives 0 and becomes 5, a step on from 5 gives
    // 6 and becomes 1.
    if (CandidateShown <= 0) CandidateShown = 5;
    if (CandidateShown > 5) CandidateShown = 1;
    ShowWinCard(game().world.RewardCards[CandidateShown]);
}

void WinCardForm::ShowWinCard(int card) {
    // An entry that is no card leaves the previous picture and tip in place, although
    // CandidateShown has already moved.
    if (!IsCardNumber(card)) return;
    LoadCardPicture(PictureBox, card);
    // Must run before the tip is built, which takes its text from the shared DescriptionText.
    GetCardDescription(card);
    PictureBox.ToolTipText = Card(card).Name + " (" + game().effects.DescriptionText + ")";
}

void WinCardForm::PictureBox_Click() {
    if (CandidateShown >= 1 && CandidateShown <= 5)
        ShowCard(game().world.RewardCards[CandidateShown]);
}

void WinCardForm::CloseButton_Click() {
    auto& g = game();
    const int i = CandidateShown;
    // With no valid card on show nothing is awarded, but the window still closes.
    if (i >= 1 && i <= 5 && IsCardNumber(g.world.RewardCards[i])) {
        // Counts copies, so a card already owned twice goes to three.
        g.profile.OwnedCopies[g.world.RewardCards[i]] += 1;
    }
    Unload();
}

// --- Five-piece win -----------------------------------------------------------------------

OmbrakWinForm::OmbrakWinForm() : Form("OmbrakWinForm") {
    Command1.OnClick = [this] { Command1_Click(); };
}

void OmbrakWinForm::Design() {
    Caption = "Ombrak Has Been Summoned!";
    Width = 441;
    Height = 513;
    BackColor = platform::kBlack;
    ControlBox = false;
    PictureBox1.Move(161, 16, 121, 177);   // top centre
    PictureBox2.Move(24, 104, 121, 177);   // upper left
    PictureBox3.Move(296, 104, 121, 177);  // upper right
    PictureBox4.Move(72, 288, 121, 177);   // lower left
    PictureBox5.Move(248, 288, 121, 177);  // lower right
    for (platform::PictureBox* p :
         {&PictureBox1, &PictureBox2, &PictureBox3, &PictureBox4, &PictureBox5}) {
        p->BackColor = platform::kBlack;
        p->Stretch = true;
    }
    Command1.Caption = "&OK";
    Command1.Move(176, 472, 89, 33);
    Command1.SetFont(8, true);
}

void OmbrakWinForm::Form_Load() {
    auto& board = FormOf<BattleForm>();
    // Asking Loaded first avoids unloading a board that is not up.
    if (board.Loaded()) board.Unload();
    // The pairs fix which card goes in which position; card 11 takes the top centre.
    const std::pair<platform::PictureBox*, int> pieces[5] = {{&PictureBox1, 11},
                                                             {&PictureBox2, 8},
                                                             {&PictureBox3, 7},
                                                             {&PictureBox4, 10},
                                                             {&PictureBox5, 9}};
    for (const auto& [box, card] : pieces) {
        // A card without a picture name leaves its box black.
        if (!Card(card).Picture.empty()) LoadPicture(*box, CardPicFile(Card(card).Picture));
    }
}

void OmbrakWinForm::Command1_Click() {
    Unload();
    // Debug mode ends in a result window picked by DuelResult, and FinishDuel is not called from
    // here.
    if (game().settings.DebugMode == 1) {
        if (Duel().DuelResult == kDuelWon) {
            FormOf<WinForm>().Show();
        } else {
            FormOf<LoseForm>().Show();
        }
    } else {
        FinishDuel();
    }
}

}  // namespace vantor
