// The save and load windows: the same six slot buttons over the save-slot list.
#include <string>
#include <utility>

#include "app/title_form.h"
#include "board/screen/announce.h"
#include "collection/load_form.h"
#include "collection/save_file.h"
#include "collection/save_form.h"
#include "collection/save_list.h"
#include "collection/status_form.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

namespace {

// Lays out what both windows share; the callers set their own caption and pass their own height.
void DesignSlotWindow(platform::Form& form, const ControlArray<platform::CommandButton, 6>& slots,
                      platform::CommandButton& cancel, int heightTwips) {
    form.Width = Tw(7365);
    form.Height = Tw(heightTwips);
    form.BackColor = platform::kBlack;
    form.ControlBox = false;
    for (int i = 0; i < 6; ++i) {
        // Rows are 720 twips apart: the last slot starts at 360 + 720 * 5 = 3960 and ends at 4455,
        // above the Cancel button at 4800.
        slots[i].Move(Tw(600), Tw(360 + 720 * i), Tw(5895), Tw(495));
        slots[i].SetFont(8, true);
    }
    cancel.Caption = "&Cancel";
    cancel.Move(Tw(3000), Tw(4800), Tw(1215), Tw(495));
    cancel.SetFont(8, true);
}

// Reads the list and shows each slot's comment and stamp on its button.
void CaptionSlots(const ControlArray<platform::CommandButton, 6>& slots) {
    // The list is read before the captions are built, so the buttons and the later IsEmptySlot
    // tests work from the same headers.
    LoadSaveList();
    const auto& headers = game().collection.SaveSlotHeaders;
    for (int i = 0; i < 6; ++i)
        slots[i].Caption = headers[i + 1].Comment + ", " + headers[i + 1].Stamp;
}

bool IsEmptySlot(int slot) {
    return game().collection.SaveSlotHeaders[slot].Comment == kEmptySlotComment;
}

}  // namespace

SaveForm::SaveForm() : Form("SaveForm") {
    // The index is captured by value because the loop variable is gone by the time of a click.
    // Button 0 stands for slot 1.
    for (int i = 0; i < 6; ++i) SavePanel[i].OnClick = [this, i] { SavePanel_Click(i); };
    CancelButton.OnClick = [this] { CancelButton_Click(); };
}

void SaveForm::Design() {
    Caption = "Save Your Progress";
    DesignSlotWindow(*this, SavePanel, CancelButton, 5535);
}

void SaveForm::Form_Load() {
    CaptionSlots(SavePanel);
}

void SaveForm::EnterSaveName(int slot) {
    // A reference into the live list, not a copy: SaveGame builds SAVELIST.DAT from these headers,
    // so the new comment and stamp must be in place before it is called.
    SaveSlotHeader& header = game().collection.SaveSlotHeaders[slot];
    const std::string proposed =
        IsEmptySlot(slot) ? "Save Game " + std::to_string(slot) : header.Comment;
    const std::string comment =
        platform::ui().InputBox("Enter A Comment For The Saved Game", "Save a Game", proposed);
    if (comment.empty()) {
        Announce(0, "The save file name must not be blank.", "Can't");
        return;
    }
    // Testing the text before it is cleaned is enough, since cleaning only puts in apostrophes and
    // spaces and so cannot turn another comment into this one.
    if (comment == kEmptySlotComment) {
        Announce(0,
                 "The comment (None) marks an empty slot, so this save could not be loaded. "
                 "Please choose another comment.",
                 "Can't");
        return;
    }
    // Copied by value so that a failed save can put the old comment and stamp back in memory.
    // SaveGame has already told the player why it failed, and the window stays open for another
    // try.
    const SaveSlotHeader before = header;
    header.Comment = CleanSaveComment(comment);
    header.Stamp = platform::DateText() + ", " + platform::TimeOfDayText();
    if (!SaveGame(slot)) {
        header = before;
        return;
    }
    Unload();
}

LoadForm::LoadForm() : Form("LoadForm") {
    for (int i = 0; i < 6; ++i) LoadPanel[i].OnClick = [this, i] { LoadPanel_Click(i); };
    CancelButton.OnClick = [this] { CancelButton_Click(); };
}

void LoadForm::Design() {
    Caption = "Load A Previously Saved Game";
    DesignSlotWindow(*this, LoadPanel, CancelButton, 5520);
}

void LoadForm::Form_Load() {
    CaptionSlots(LoadPanel);
    // A slot whose save file exists stays enabled even when its list line was unusable, because
    // LoadSaveList has given it a comment by now.
    for (int i = 0; i < 6; ++i) LoadPanel[i].Enabled = !IsEmptySlot(i + 1);
}

void LoadForm::LoadPanel_Click(int index) {
    // Nothing is closed here: LoadGame unloads this window itself once the game is loaded, and
    // after a refusal the window stays open so that another slot can be picked.
    if (!IsEmptySlot(index + 1)) LoadGame(index + 1);
}

void LoadForm::CancelButton_Click() {
    // Reads the note and clears it in one step. A value of 1 leads back to the title window, any
    // other to the status window.
    Unload();
    // The note of the window that opened this one ends here; a duel never reads it.
    if (std::exchange(game().effects.PickResult2, 0) == 1)
        FormOf<TitleForm>().Show();
    else
        FormOf<StatusForm>().Show();
}

}  // namespace vantor
