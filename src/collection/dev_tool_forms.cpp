/*
 * Runs two developer windows. One looks up a typed code in the card table, shows the match's name
 * and cost, and hands its number to the card viewer through Duel().DisplayCard. The other edits an
 * opponent's deck, a main list of 40 cards and up to 20 Fusion monsters, kept in slot arrays that
 * start at 1 with a separate count for each. Edits change the arrays and counts first, and
 * showDeck then rebuilds both list boxes from them. Loading and saving go through a text file in
 * the character data folder.
 */
#include "collection/dev_tool_forms.h"

#include <string>
#include <vector>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "collection/debug_form.h"
#include "effects/texts/card_value.h"
#include "effects/texts/display_form.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/custom_resources.h"

namespace vantor {

using platform::Tw;

namespace {

constexpr uint32_t kLightGrey = 0xC0C0C0;

void Place(platform::Control& c, int left, int top, int width, int height) {
    c.Move(Tw(left), Tw(top), Tw(width), Tw(height));
}

void Refuse(const std::string& text, int icon, const std::string& title = "Can't") {
    Announce(0, text, title, icon);
}

// A name that stays inside its folder: no separator of either kind, no drive, not the folder
// itself or the one above.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." &&
           name != "..";
}

}  // namespace

// --- CodeForm ----------------------------------------------------------------------------------

CodeForm::CodeForm() : Form("CodeForm") {
    FindButton.OnClick = [this] { FindButton_Click(); };
    FoundNamePanel.OnClick = [this] { FoundNamePanel_Click(); };
    DoneButton.OnClick = [this] { DoneButton_Click(); };
}

void CodeForm::Design() {
    Caption = "Test Card Codes";
    Width = Tw(3720);
    Height = Tw(3480);
    BackColor = platform::kBlack;
    ControlBox = false;
    Place(Text1, 480, 360, 2655, 375);
    Place(FindButton, 1200, 960, 1215, 495);
    FindButton.Caption = "Find";
    Place(FoundNamePanel, 480, 1680, 2775, 495);
    FoundNamePanel.ForeColor = platform::kWhite;
    FoundNamePanel.BackColor = platform::kBlack;
    FoundNamePanel.Alignment = platform::Align::Center;
    Place(FoundValuePanel, 1200, 2280, 1215, 495);
    FoundValuePanel.BackColor = kLightGrey;
    FoundValuePanel.Alignment = platform::Align::Center;
    Place(DoneButton, 1200, 2880, 1215, 495);
    DoneButton.Caption = "Done";
    for (platform::Control* c : Controls()) c->SetFont(8, true);
}

// Takes the first card whose code equals the typed text exactly, so of cards sharing a code the
// lowest number is shown. With no match, the panels and DisplayCard keep what they had.
void CodeForm::FindButton_Click() {
    for (int n = 1; n <= kCardCount; ++n) {
        if (Card(n).Code != Text1.Text) continue;
        FoundNamePanel.Caption = Card(n).Name;
        FoundValuePanel.Caption = std::to_string(CalculateCardCost(n, 0));
        // FoundNamePanel_Click reads the card from here, not from the panel's caption.
        Duel().DisplayCard = n;
        return;
    }
}

void CodeForm::FoundNamePanel_Click() {
    Duel().MenuSide = 0;
    // A viewer still open from the last click reads its card again.
    FormOf<DisplayForm>().Unload();
    ShowCardWindow(Duel().DisplayCard);
}

void CodeForm::DoneButton_Click() {
    Unload();
}

// --- frmDeckMake -------------------------------------------------------------------------------

frmDeckMake::frmDeckMake() : Form("frmDeckMake") {
    cmdSave.OnClick = [this] { cmdSave_Click(); };
    cmdLoad.OnClick = [this] { cmdLoad_Click(); };
    cmdAddCard.OnClick = [this] { cmdAddCard_Click(); };
    cmdRemoveCard.OnClick = [this] { cmdRemoveCard_Click(); };
    cmdClose.OnClick = [this] { cmdClose_Click(); };
}

void frmDeckMake::Design() {
    Caption = "Opponent Deck Maker";
    Width = Tw(3660);
    Height = Tw(6885);
    Place(txtCharacterName, 120, 120, 2055, 405);
    Place(cmdSave, 2280, 120, 495, 375);
    cmdSave.Caption = "Sv";
    Place(cmdLoad, 3000, 120, 495, 375);
    cmdLoad.Caption = "Ld";
    Place(txtDeckFileName, 2280, 600, 1215, 375);
    Place(lstDeck, 120, 600, 2055, 4155);
    Place(cmdAddCard, 2280, 1440, 1215, 495);
    cmdAddCard.Caption = "&Add Card";
    Place(cmdRemoveCard, 2280, 2400, 1215, 495);
    cmdRemoveCard.Caption = "&Remove Card";
    Place(lblDeckCount, 2280, 3360, 1215, 495);
    lblDeckCount.Border = true;
    // Two lines of counts in a small box: a point smaller, so that no count is cut off.
    lblDeckCount.SetFont(7);
    lblDeckCount.Alignment = platform::Align::Center;
    Place(cmdClose, 2280, 4320, 1215, 495);
    cmdClose.Caption = "&Close";
    Place(lstFusion, 120, 4920, 2055, 1815);
}

void frmDeckMake::Form_Load() {
    ResetDeck();
}

// Slots are zeroed along with the counts because 0 marks an empty slot: cleanThisDeck looks for it
// and cmdSave_Click skips it in the Fusion list.
void frmDeckMake::ResetDeck() {
    MakerDeckCount = 0;
    MakerFusionCount = 0;
    MakerDeck.Fill(0);
    MakerFusion.Fill(0);
    showDeck();
}

// Row i of a list box shows slot i + 1, which is how cmdRemoveCard_Click finds the slot. That
// holds only if this runs after each change to the slots or counts.
void frmDeckMake::showDeck() {
    lstDeck.Clear();
    for (int i = 1; i <= MakerDeckCount; ++i) lstDeck.AddItem(Card(MakerDeck[i]).Name);
    lstFusion.Clear();
    for (int i = 1; i <= MakerFusionCount; ++i) lstFusion.AddItem(Card(MakerFusion[i]).Name);
    lblDeckCount.Caption = "Deck Count: " + std::to_string(MakerDeckCount) +
                           "\r\nFusion Count: " + std::to_string(MakerFusionCount);
}

// One pass moves a single gap to the end by swapping it forward: 5, 0, 9 with a count of 3 becomes
// 5, 9, 0. The counts are left alone, and a list without a zero stays as it is.
void frmDeckMake::cleanThisDeck() {
    auto pass = [](auto& slots, int count) {
        // Stops one short of count because the body reads slot i + 1. A zero already in the last
        // slot needs no move; lowering the count drops it.
        for (int i = 1; i < count; ++i) {
            if (slots[i] != 0) continue;
            slots[i] = slots[i + 1];
            slots[i + 1] = 0;
        }
    };
    pass(MakerDeck, MakerDeckCount);
    pass(MakerFusion, MakerFusionCount);
}

void frmDeckMake::cmdAddCard_Click() {
    constexpr const char* kFull = "The deck already is at its maximum.";
    if (MakerDeckCount >= 40) {
        Refuse(kFull, platform::vbExclamation);
        return;
    }
    const int card = AnswerValue(platform::ui().InputBox("Which card number do you wish to add?"));
    // The number is checked before it is used to look up a card or stored, since showDeck later
    // passes the stored values to Card().
    if (card < 1 || card > kCardCount) {
        Refuse("That card number is invalid.", platform::vbExclamation);
        return;
    }
    if (IsFusionMonster(card)) {
        if (MakerFusionCount >= 20) {
            Refuse(kFull, platform::vbExclamation);
            return;
        }
        // The count goes up first, so with 4 cards the new one lands in slot 5.
        MakerFusion[++MakerFusionCount] = card;
    } else {
        MakerDeck[++MakerDeckCount] = card;
    }
    showDeck();
}

// Removes one card per click; if both lists have a selection, the main deck's goes.
void frmDeckMake::cmdRemoveCard_Click() {
    if (lstDeck.ListIndex >= 0 && lstDeck.ListIndex < MakerDeckCount) {
        MakerDeck[lstDeck.ListIndex + 1] = 0;
        // Must run before the count drops, as the pass has to reach the old last slot to pull it
        // down.
        cleanThisDeck();
        --MakerDeckCount;
    } else if (lstFusion.ListIndex >= 0 && lstFusion.ListIndex < MakerFusionCount) {
        MakerFusion[lstFusion.ListIndex + 1] = 0;
        cleanThisDeck();
        --MakerFusionCount;
    }
    showDeck();
}

// Returns an empty string after telling the user why, so callers just stop. The name is appended
// directly to CharDataPath, which therefore has to end in a separator.
std::string frmDeckMake::DeckFilePath() {
    const std::string& name = txtDeckFileName.Text;
    if (PlainFileName(name)) return game().settings.CharDataPath + name;
    Refuse("\"" + name + "\" is not the name of a file in the CHAR_DAT folder.",
           platform::vbExclamation);
    return "";
}

void frmDeckMake::cmdLoad_Click() {
    // The old deck goes before the file is read, so a refused name or a failed load leaves an
    // empty deck.
    ResetDeck();
    const std::string path = DeckFilePath();
    if (path.empty()) return;
    const auto text = platform::ReadFile(path);
    DeckLayout deck;
    // The missing-file test comes first because *text may only be read when there is one. A true
    // result from ReadDeckLayout means failure.
    if (!text || ReadDeckLayout(*text, deck)) {
        Refuse("Couldn't load that file.", platform::vbCritical);
        return;
    }
    MakerCharacterName = platform::FromAnsi(deck.firstLine);
    MakerDeck = deck.main;
    MakerFusion = deck.fusion;
    MakerFusionCount = deck.fusionCount;
    txtCharacterName.Text = MakerCharacterName;
    // Set by hand, unlike the Fusion count, which comes from the layout; a saved main deck is
    // exactly 40 cards. It must precede showDeck, which lists only up to the counts.
    MakerDeckCount = 40;
    showDeck();
}

void frmDeckMake::cmdSave_Click() {
    MakerCharacterName = txtCharacterName.Text;
    if (MakerDeckCount != 40) {
        Refuse("There are not enough cards in the deck to save it.", platform::vbExclamation,
               "Can't Save");
        return;
    }
    const std::string path = DeckFilePath();
    if (path.empty()) return;
    // The file holds the name, a "//" line, 40 main deck numbers and then the Fusion numbers, one
    // per line: with 3 Fusion cards that makes 45 lines.
    std::vector<std::string> lines = {MakerCharacterName, "//"};
    for (int i = 1; i <= 40; ++i) lines.push_back(std::to_string(MakerDeck[i]));
    for (int i = 1; i <= 20; ++i) {
        // Goes by content instead of MakerFusionCount, so it relies on slots past the count being
        // 0, as ResetDeck and cleanThisDeck leave them.
        if (MakerFusion[i] > 0) lines.push_back(std::to_string(MakerFusion[i]));
    }
    WriteLines(path, lines);
}

void frmDeckMake::cmdClose_Click() {
    Unload();
}

}  // namespace vantor
