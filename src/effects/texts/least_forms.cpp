// The card window and the rules texts, in the least forms the duel screen relies on.
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "effects/texts/card_texts.h"
#include "effects/texts/display_form.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

// LEAST FORM: no templates; a card with an effect says its text is not there yet.
void GetCardDescription(int card) {
    std::string& text = game().effects.DescriptionText;
    if (Card(card).EffectCode <= 0) {
        text.clear();
    } else {
        text = "<This card effect has not yet been programmed.>";
    }
}

// LEAST FORM: the card window shows the card's name and picture (or the back of a face-down
// card) only, without kind, types, values or rules text.
DisplayForm::DisplayForm() : Form("DisplayForm") {
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void DisplayForm::Design() {
    Caption = "";
    Width = Tw(5325);
    Height = Tw(7095);
    BackColor = platform::kBlack;
    ControlBox = false;
    auto panel = [](platform::Label& l, int left, int top, int width, int height) {
        l.Move(Tw(left), Tw(top), Tw(width), Tw(height));
        l.BackColor = 0x404040;
        l.ForeColor = platform::kWhite;
        l.Alignment = platform::Align::Center;
        l.SetFont(8, true);
    };
    DisplayNamePanel.Move(Tw(360), Tw(240), Tw(4575), Tw(735));
    DisplayNamePanel.BackColor = platform::kBlack;
    DisplayNamePanel.ForeColor = platform::kWhite;
    DisplayNamePanel.Alignment = platform::Align::Center;
    DisplayNamePanel.SetFont(12, true);
    DisplayNamePanel.Caption = "Card Name";
    panel(DisplayCardTypePanel, 360, 1200, 1935, 495);
    panel(DisplayMonsterTypesPanel, 360, 2040, 1935, 495);
    panel(DisplayLevelPanel, 360, 2760, 1935, 495);
    panel(DisplayAttackPanel, 360, 3480, 1935, 495);
    panel(DisplayDefensePanel, 360, 4200, 1935, 495);
    PictureBox.Move(Tw(2520), Tw(1200), Tw(2415), Tw(3495));
    PictureBox.BackColor = platform::kWhite;
    PictureBox.Stretch = true;
    DisplayEffectText.Move(Tw(360), Tw(4920), Tw(4575), Tw(1335));
    DisplayEffectText.MultiLine = true;
    DisplayEffectText.Locked = true;
    DisplayEffectText.ScrollBars = true;
    lblOrigin.Move(Tw(360), Tw(6360), Tw(1575), Tw(615));
    lblOrigin.BackTransparent = true;
    lblOrigin.ForeColor = platform::kWhite;
    lblOrigin.Alignment = platform::Align::Center;
    CloseButton.Caption = "&OK";
    CloseButton.Move(Tw(2040), Tw(6360), Tw(1215), Tw(495));
}

void DisplayForm::Form_Load() {
    const int card = Duel().DisplayCard;
    if (card > 0 && card <= kCardCount) {
        const CardRecord& r = Card(card);
        Caption = r.Name;
        DisplayNamePanel.Caption = r.Name;
        LoadPicture(PictureBox, CardPicFile(CardPictureFile(card)));
    } else if (card == -1) {
        Caption = "???";
        DisplayNamePanel.Caption = "???";
        game().effects.DescriptionText = "This card is currently face-down.";
        LoadPicture(PictureBox, CardPicFile("BACK.JPG"));
    }
    DisplayEffectText.Text = game().effects.DescriptionText;
}

void DisplayForm::Form_Unload(int& cancel) {
    Duel().MenuSide = 0;
}

void DisplayForm::CloseButton_Click() {
    auto& d = Duel();
    d.MenuSide = 0;
    d.MenuSlot = 0;
    d.DisplayCard = 0;
    Unload();
}

}  // namespace vantor
