/*
 * Plays a five-line dialogue set into a window, either the new-game page or a duelist's greeting.
 * The dialogue box is emptied, then each line is offered to that window's command function. A true
 * answer means the line was used up as a command; false sends it to the box as text. Each window
 * knows only its own commands, so a command of the other one is shown as plain text.
 */
#include "world/dialogue_commands.h"

#include "collection/trades.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/area_form.h"
#include "world/game_map_form.h"
#include "world/new_game.h"
#include "world/new_game_form.h"

namespace vantor {

namespace {

using namespace dialogue;

// A command of the new-game pages acting on the window; false for a line that is no command
// there.
bool RunNewGameCommand(NewGameForm& form, const std::string& line) {
    if (IsCommand(line, kEnableReferenceBox)) {
        form.ReferenceBox.Visible = true;
        form.ReferenceBox.Text.clear();
        platform::ui().SetFocus(form.ReferenceBox);
    } else if (IsCommand(line, kDisableReferenceBox)) {
        form.ReferenceBox.Visible = false;
    } else if (IsCommand(line, kYesCaptionOK)) {
        // Both caption commands also show the button, so they bring it back after a disable
        // command; the last command in the set decides.
        form.YesButton.Visible = true;
        form.YesButton.Caption = "OK";
    } else if (IsCommand(line, kYesCaptionYes)) {
        form.YesButton.Visible = true;
        form.YesButton.Caption = "Yes";
    } else if (IsCommand(line, kDisableYesButton)) {
        form.YesButton.Visible = false;
    } else if (IsCommand(line, kNoCaptionNo)) {
        form.NoButton.Visible = true;
        form.NoButton.Caption = "No";
    } else if (IsCommand(line, kDisableNoButton)) {
        form.NoButton.Visible = false;
    } else if (IsCommand(line, kMakeNewDeck)) {
        MakeNewDeck();
    } else if (IsCommand(line, kGoToMap)) {
        form.Hide();
        form.Unload();
        FormOf<GameMapForm>().Show();
    } else {
        return false;
    }
    return true;
}

// A command of a duelist's greeting acting on the area window; false for any other line.
bool RunGreetingCommand(AreaForm& area, const std::string& line) {
    // The no-trade command does nothing but still counts as handled, which keeps its text out of
    // the dialogue box.
    WorldState& w = game().world;
    if (IsCommand(line, kAskForDuel)) {
        area.YesButton.Caption = "Duel";
        area.NoButton.Caption = "Decline";
        w.AreaDialogueState = 1;
    } else if (IsCommand(line, kAutomaticDuel)) {
        // With all three buttons disabled, the player cannot answer the greeting through them.
        area.YesButton.Enabled = false;
        area.NoButton.Enabled = false;
        area.MiscButton.Enabled = false;
        w.AreaDialogueState = 5;
    } else if (IsCommand(line, kTrade)) {
        // A greeting's offer starts at the first wanted card, whatever an earlier duelist's
        // trade left behind.
        w.TradeOfferNo = 1;
        OfferTrade(w.TradeOfferNo);
    } else if (IsCommand(line, kNoTrade)) {
    } else {
        return false;
    }
    return true;
}

}  // namespace

void RunDialogueCommands(int mode) {
    WorldState& w = game().world;
    if (mode == 1) {
        NewGameForm& form = FormOf<NewGameForm>();
        form.DialogueBox.Caption.clear();
        for (int i = 1; i <= 5; ++i) {
            const std::string line = form.DialoguePage[i];
            // A handled command adds no blank. "Hi", "(yes caption OK)", "Go" add " Hi Go", so
            // shown text starts with a blank.
            if (!RunNewGameCommand(form, line)) form.DialogueBox.Caption += " " + line;
        }
    } else if (mode == 2) {
        AreaForm& area = FormOf<AreaForm>();
        // Cleared before the loop because lines are appended; otherwise the previous greeting
        // would stay in front.
        area.DialogueBox.Caption.clear();
        for (int i = 1; i <= 5; ++i) {
            const std::string line = w.GreetingLines[i];
            if (!RunGreetingCommand(area, line)) area.DialogueBox.Caption += " " + line;
        }
    }
}

}  // namespace vantor
