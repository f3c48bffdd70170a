/*
 * Builds a main deck and a Fusion deck out of the owned cards. The work is done on
 * DeckEditorState, which belongs to game() and not to the form: LoadDeckSlot copies a saved slot
 * into it, the add, remove and clear handlers change it, and SaveDeck writes it back to the
 * profile. Entries 1 to the count of each list are filled and the rest are 0, and CopiesLeft is
 * what is owned less what both lists use. A handler that changes a list must therefore keep its
 * count and CopiesLeft in step, then redraw the panels.
 */
#include "collection/deck_form.h"

#include <cctype>
#include <string>
#include <utility>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "collection/levels.h"
#include "collection/restricted_list.h"
#include "collection/veshka_format.h"
#include "effects/texts/display_form.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

namespace {

// The button numbers that the OnMouseDown handlers compare with their first argument.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

DeckEditorState& Editor() {
    return game().collection.deckEditor;
}

const Array1<int, kCardCount>& Owned() {
    return game().profile.OwnedCopies;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void Refuse(const std::string& why) {
    Announce(0, why, "Can't");
}

// Cards 1..count of a list go back to the copies left; the list is emptied.
template <int N>
void ReturnAll(Array1<int, N>& list, int& count) {
    for (int i = 1; i <= count; ++i) {
        // The copy is counted back before the entry is zeroed, because the entry is what names the
        // card.
        ++Editor().CopiesLeft[list[i]];
        list[i] = 0;
    }
    count = 0;
}

template <int N>
void CloseGap(Array1<int, N>& list, int count) {
    // One pass carries a single 0 to the end and keeps the order of the rest: 5, 0, 7, 8 becomes
    // 5, 7, 0, 8 and then 5, 7, 8, 0. Two zeros side by side would not both get there, so close
    // each gap before making another. The count must still include the emptied place.
    for (int i = 1; i < count; ++i) {
        if (list[i] == 0) std::swap(list[i], list[i + 1]);
    }
}

// Rarity 0-3 each have a name colour; any other rarity keeps the colour shown before.
void ColourByRarity(platform::Label& name, int rarity) {
    switch (rarity) {
        case 0:
            name.ForeColor = 0x00FF00;
            break;
        case 1:
            name.ForeColor = platform::kWhite;
            break;
        case 2:
            name.ForeColor = 0xFFFF00;
            break;
        case 3:
            name.ForeColor = 0x00FFFF;
            break;
        default:
            break;
    }
}

}  // namespace

// Decides which of the two lists a card goes into when it is added; a card is never offered a
// choice.
bool IsFusionCard(int card) {
    const int subKind = Card(card).SubKind;
    return subKind == 2 || subKind == 12;
}

// The higher level is tested first. Below level 2 one copy is allowed, from 2 up to
// kThreeCopiesLevel two, and from there on three.
int CopyLimitForLevel(int level) {
    if (level >= kThreeCopiesLevel) return 3;
    return level >= 2 ? 2 : 1;
}

// Fills the editor from a saved slot and replaces whatever was being edited. CopiesLeft starts as
// the whole collection and each card taken in lowers it: with 3 owned and 2 in the deck, 1 is
// left. If the deck uses more than is owned the number goes below 0, which is why AddButton_Click
// tests for less than 1 and not for 0.
void LoadDeckSlot(int slot) {
    DeckEditorState& s = Editor();
    const PlayerProfile& p = game().profile;
    for (int c = 1; c <= kCardCount; ++c) s.CopiesLeft[c] = p.OwnedCopies[c];
    // Positions are taken as saved; a gap in a stored deck would otherwise break the lists.
    s.EditDeck = {};
    s.EditDeckCount = 0;
    for (int pos = 1; pos <= kDeckSize; ++pos) {
        const int c = p.SavedDecks(slot, pos);
        // Empty places and numbers outside the card table are skipped without raising the count,
        // so later cards move up and the list has no gaps.
        if (c < 1 || c > kCardCount) continue;
        s.EditDeck[++s.EditDeckCount] = c;
        --s.CopiesLeft[c];
    }
    s.EditFusionDeck = {};
    s.EditFusionCount = 0;
    for (int pos = 1; pos <= kFusionDeckSize; ++pos) {
        const int c = p.SavedFusionDecks(slot, pos);
        if (c < 1 || c > kCardCount) continue;
        s.EditFusionDeck[++s.EditFusionCount] = c;
        --s.CopiesLeft[c];
    }
}

// Call this after zeroing an entry and before lowering its count; with the count already lowered,
// the last card would be out of reach and stay behind the gap. A list without a gap comes through
// unchanged.
void CompactDeckLists() {
    DeckEditorState& s = Editor();
    CloseGap(s.EditDeck, s.EditDeckCount);
    CloseGap(s.EditFusionDeck, s.EditFusionCount);
}

DeckForm::DeckForm() : Form("DeckForm") {
    Command3D4.OnClick = [this] { Command3D4_Click(); };
    Command3D8.OnClick = [this] { Command3D8_Click(); };
    PictureBox.OnMouseDown = [this](int b, int s, int x, int y) {
        PictureBox_MouseDown(b, s, x, y);
    };
    AddButton.OnClick = [this] { AddButton_Click(); };
    RemoveButton.OnClick = [this] { RemoveButton_Click(); };
    NewDeck.OnClick = [this] { NewDeck_Click(); };
    cmdClearDeck.OnClick = [this] { cmdClearDeck_Click(); };
    deckTab.OnClick = [this] { deckTab_Click(); };
    List1.OnMouseDown = [this](int b, int s, int x, int y) { List1_MouseDown(b, s, x, y); };
    lstFusion.OnMouseDown = [this](int b, int s, int x, int y) { lstFusion_MouseDown(b, s, x, y); };
    MonsterCardPanel.OnClick = [this] { MonsterCardPanel_Click(); };
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, since the loop variable no longer exists when a button
        // is clicked.
        LoadDeckButton[i].OnClick = [this, i] { LoadDeckButton_Click(i); };
        SaveDeckButton[i].OnClick = [this, i] { SaveDeckButton_Click(i); };
    }
    ExitButton.OnClick = [this] { ExitButton_Click(); };
    cmdVeshka.OnClick = [this] { cmdVeshka_Click(); };
    cmdRestricted.OnClick = [this] { cmdRestricted_Click(); };
}

void DeckForm::Design() {
    Caption = "Deck Construction";
    Width = Tw(9585);
    Height = Tw(7230);
    BackColor = platform::kBlack;
    ControlBox = false;
    // Sets the white on black look for every control it places, so any other colour has to be
    // assigned after the call, as the tab, the picture, the buttons and the name box do below.
    const auto place = [](platform::Control& c, int left, int top, int width, int height) {
        c.Move(Tw(left), Tw(top), Tw(width), Tw(height));
        c.SetFont(8, true);
        c.ForeColor = platform::kWhite;
        c.BackColor = platform::kBlack;
    };
    deckTab.Tabs = {"Main Deck", "Fusion Deck"};
    place(deckTab, 120, 120, 3375, 5655);
    deckTab.BackColor = platform::kButtonFace;
    deckTab.ForeColor = platform::kBlack;
    DeckListingFrame.Caption = "Deck Listing:";
    place(DeckListingFrame, 240, 600, 3135, 4935);
    // Both lists lie on the same spot in one frame; Form_Load and deckTab_Click see to it that
    // just one of them is visible.
    for (platform::ListBox* list : {&List1, &lstFusion}) {
        list->Container = &DeckListingFrame;
        place(*list, 120, 240, 2895, 4545);
    }
    place(CardNamePanel, 3600, 240, 2415, 495);
    CardNamePanel.Alignment = platform::Align::Center;
    place(PictureBox, 3600, 840, 2415, 3495);
    PictureBox.BackColor = platform::kWhite;
    PictureBox.Stretch = true;

    const struct {
        platform::CommandButton& button;
        const char* caption;
        int left, top, width;
    } buttons[] = {
        {Command3D4, "&<<", 3600, 4560, 975},
        {Command3D8, ">&>", 5040, 4560, 975},
        {AddButton, "&Add", 3600, 5160, 975},
        {RemoveButton, "&Remove", 5040, 5160, 975},
        {cmdVeshka, "Veshka Legal?", 6120, 4560, 1215},
        {cmdRestricted, "Restricted?", 6120, 5160, 1215},
        {cmdClearDeck, "Clear Deck", 6120, 5880, 1215},
        {NewDeck, "&New Deck", 4560, 5880, 1215},
        {ExitButton, "&Exit", 4560, 6480, 1215},
    };
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        place(b.button, b.left, b.top, b.width, 495);
        b.button.BackColor = platform::kButtonFace;
        b.button.ForeColor = platform::kBlack;
    }
    for (int i = 0; i < 3; ++i) {
        SaveDeckButton[i].Caption = "Save:Deck &" + std::to_string(i + 1);
        LoadDeckButton[i].Caption = "Load:Deck " + std::to_string(i + 1);
        for (auto* b : {&SaveDeckButton[i], &LoadDeckButton[i]}) {
            // Puts the three pairs in columns at 240, 1680 and 3120, with the save button in the
            // upper row and the load button below it.
            place(*b, 240 + 1440 * i, b == &SaveDeckButton[i] ? 5880 : 6480, 1215, 495);
            b->BackColor = platform::kButtonFace;
            b->ForeColor = platform::kBlack;
        }
    }

    DeckNameFrame.Caption = "Deck Name:";
    place(DeckNameFrame, 6600, 240, 2655, 735);
    DeckNameBox.Container = &DeckNameFrame;
    place(DeckNameBox, 120, 240, 2415, 375);
    DeckNameBox.BackColor = platform::kWindowBack;
    DeckNameBox.ForeColor = platform::kBlack;

    const struct {
        platform::Frame& frame;
        platform::Label& panel;
        const char* caption;
        int top;
    } panels[] = {
        {DeckSlotFrame, DeckSlotPanel, "Deck Slot:", 1440},
        {CardCountFrame, CardCountPanel, "Card Count:", 2400},
        {CurrentCardLeftFrame, CurrentCardLeftPanel, "Current Card Left:", 3360},
        {MonsterCardFrame, MonsterCardPanel, "Monster Cards:", 4320},
        {MagicCardFrame, MagicCardPanel, "Magic Cards:", 5280},
        {TrapCardFrame, TrapCardPanel, "Trap Cards:", 6240},
    };
    for (const auto& p : panels) {
        p.frame.Caption = p.caption;
        place(p.frame, 7560, p.top, 1695, 735);
        p.panel.Container = &p.frame;
        place(p.panel, 120, 240, 1455, 375);
        p.panel.Alignment = platform::Align::Center;
    }
    DeckSlotPanel.Border = true;
    // The two longest captions fit their places only in regular weight with the fonts we ship.
    cmdVeshka.SetFont(8);
    CurrentCardLeftFrame.SetFont(8);
}

// Opens on slot 1 with the main deck in view. ShownList is set before RefreshDeckList, which uses
// it to choose the list to fill, and the slot is loaded before the counts and the card panel read
// the editor.
void DeckForm::Form_Load() {
    DeckEditorState& s = Editor();
    s.EditDeckSlot = 1;
    s.ShownList = 1;
    deckTab.SelectedItem = 1;
    List1.Visible = true;
    lstFusion.Visible = false;
    LoadDeckSlot(1);
    RefreshDeckList();
    DeckNameBox.SetText(game().profile.DeckNames[1]);
    DeckSlotPanel.Caption = "1";
    ShowCounts();
    ShowFirstOwnedCard();
    EnableLoadButtons();
}

void DeckForm::ShowFirstOwnedCard() {
    DeckEditorState& s = Editor();
    // Stays 0 when nothing is owned, and ShowDeckCard then shows an empty name.
    s.CurrentIndex = 0;
    for (int c = 1; c <= kCardCount; ++c) {
        if (Owned()[c] > 0) {
            s.CurrentIndex = c;
            break;
        }
    }
    ShowDeckCard();
}

void DeckForm::EnableLoadButtons() {
    // Button indexes run from 0 and slots from 1, so button 0 belongs to slot 1. A slot can be
    // loaded only once a deck has been saved in it.
    for (int i = 0; i < 3; ++i) LoadDeckButton[i].Enabled = game().profile.DeckSlotUsed[i + 1] == 1;
}

void DeckForm::ShowCounts() {
    CardCountPanel.Caption = std::to_string(Editor().EditDeckCount);
    GetCardTotals();
}

void DeckForm::ShowDeckCard() {
    const DeckEditorState& s = Editor();
    // An index outside 0..kCardCount is treated as card 0, so that the tables are not read beyond
    // their ends.
    const int card = s.CurrentIndex >= 0 && s.CurrentIndex <= kCardCount ? s.CurrentIndex : 0;
    LoadCardPicture(PictureBox, card);
    CurrentCardLeftPanel.Caption = std::to_string(s.CopiesLeft[card]);
    ColourByRarity(CardNamePanel, Card(card).Rarity);
    CardNamePanel.Caption = card > 0 ? Card(card).Name : "";
}

// Refills only the list in view. The hidden one may be out of date until deckTab_Click brings it
// forward and calls this again.
void DeckForm::RefreshDeckList() {
    const DeckEditorState& s = Editor();
    if (s.ShownList == 2) {
        lstFusion.Clear();
        for (int i = 1; i <= s.EditFusionCount; ++i)
            lstFusion.AddItem(Card(s.EditFusionDeck[i]).Name);
    } else {
        List1.Clear();
        for (int i = 1; i <= s.EditDeckCount; ++i) List1.AddItem(Card(s.EditDeck[i]).Name);
    }
}

// Brings copies of a card together without ordering the cards otherwise. For each place i, a later
// match is swapped into i + 1: 7, 4, 7, 9, 7 becomes 7, 7, 4, 9, 7 in the first round and 7, 7, 7,
// 9, 4 in the second. The swaps stay within the filled entries, so count and CopiesLeft are
// unaffected.
void DeckForm::SortDeck() {
    DeckEditorState& s = Editor();
    auto& deck = s.EditDeck;
    for (int i = 1; i <= s.EditDeckCount; ++i) {
        for (int j = i + 1; j <= s.EditDeckCount; ++j) {
            if (deck[j] == deck[i]) std::swap(deck[i + 1], deck[j]);
        }
    }
    RefreshDeckList();
}

void DeckForm::GetCardTotals() {
    const DeckEditorState& s = Editor();
    int totals[4] = {};
    for (int i = 1; i <= s.EditDeckCount; ++i) {
        const int cls = Card(s.EditDeck[i]).Class;
        // Guards the index into totals; a card of any other class is left out of the three
        // figures. The Fusion deck isn't counted here.
        if (cls >= kClassMonster && cls <= kClassTrap) ++totals[cls];
    }
    MonsterCardPanel.Caption = std::to_string(totals[kClassMonster]);
    MagicCardPanel.Caption = std::to_string(totals[kClassMagic]);
    TrapCardPanel.Caption = std::to_string(totals[kClassTrap]);
}

// One pass at most: with no owned card the shown card stays.
void DeckForm::PageCards(int step) {
    DeckEditorState& s = Editor();
    int card = s.CurrentIndex;
    for (int tries = 0; tries < kCardCount; ++tries) {
        // With a step of 1 or -1 the wrap below makes a ring of 1..kCardCount. From card 0, a step
        // back gives -1 and so the last card, and a step forward gives card 1. After kCardCount
        // tries each number has been looked at once.
        card += step;
        if (card > kCardCount) card = 1;
        if (card < 1) card = kCardCount;
        if (Owned()[card] > 0) {
            s.CurrentIndex = card;
            ShowDeckCard();
            return;
        }
    }
}

void DeckForm::PictureBox_MouseDown(int button, int shift, int x, int y) {
    if (button == kLeftButton) {
        SearchCards();
    } else if (button == kRightButton) {
        DuelState& d = Duel();
        // Set before the viewer opens, as the card listing does, so the card is shown as the table
        // holds it and not as a duel left it.
        d.MenuSide = 0;
        ShowCardWindow(Editor().CurrentIndex);
        d.DisplayCard = 0;
    }
}

void DeckForm::SearchCards() {
    DeckEditorState& s = Editor();
    // The last search is offered as the default text. An empty answer ends the search and also
    // replaces the stored text, so the next prompt starts empty.
    s.LastSearch = platform::ui().InputBox("Enter the name of the card to search for.",
                                           "Card Search", s.LastSearch);
    if (s.LastSearch.empty()) return;
    const std::string wanted = Upper(s.LastSearch);
    // From the card after the shown one round to the shown card itself.
    for (int k = 1; k <= kCardCount; ++k) {
        // Keeps the number in 1..kCardCount: from card 5, k = 1 gives 6 and k = kCardCount gives 5
        // again; from the last card, k = 1 gives 1. Starting after the shown card means that
        // repeating the same search moves on to the next match.
        const int card = (s.CurrentIndex + k - 1) % kCardCount + 1;
        if (Owned()[card] > 0 && Upper(Card(card).Name).find(wanted) != std::string::npos) {
            s.CurrentIndex = card;
            ShowDeckCard();
            return;
        }
    }
    Announce(0, "That card was not found in your collection.", "Not Found");
}

void DeckForm::AddButton_Click() {
    DeckEditorState& s = Editor();
    const int card = s.CurrentIndex >= 0 && s.CurrentIndex <= kCardCount ? s.CurrentIndex : 0;
    int limit = CopyLimitForLevel(game().profile.DuelistLevel);
    for (const RestrictedEntry& e : ReadRestrictedList()) {
        // An entry can only lower the limit. With a level limit of 1, an entry that allows 2
        // changes nothing; with a level limit of 3 it brings the limit down to 2.
        if (e.CardNumber == card && e.CopyLimit < limit) limit = e.CopyLimit;
    }
    const int rulesName = Card(card).RulesName;
    bool added = false;
    if (IsFusionCard(card)) {
        int copies = 0;
        for (int i = 1; i <= s.EditFusionCount; ++i) {
            const int e = s.EditFusionDeck[i];
            copies += e == card || e == rulesName;
        }
        if (s.EditFusionCount >= kFusionDeckSize) {
            Refuse("Your Fusion deck already has the maximum of " +
                   std::to_string(kFusionDeckSize) + " cards.");
        } else if (s.CopiesLeft[card] < 1) {
            Refuse("You have no copies of that card left in your collection.");
        } else if (copies >= limit) {
            Refuse("You can't include any more copies of that card.");
        } else {
            s.EditFusionDeck[++s.EditFusionCount] = card;
            --s.CopiesLeft[card];
            added = true;
        }
    } else {
        // A card, the cards that count as its name and the cards counting as the same name
        // share one limit.
        int copies = 0;
        for (int i = 1; i <= s.EditDeckCount; ++i) {
            const int e = s.EditDeck[i];
            const int eRules = Card(e).RulesName;
            // If the card has RulesName 10 and the deck holds card 10 and another card with
            // RulesName 10, this counts 2, and a limit of 2 refuses the card. The test for eRules
            // above 0 is needed because two cards with no RulesName both have 0 and would
            // otherwise count as the same name.
            copies += e == card || e == rulesName || eRules == card ||
                      (eRules > 0 && eRules == rulesName);
        }
        if (s.EditDeckCount >= kDeckSize) {
            Refuse("Your deck already has the maximum of " + std::to_string(kDeckSize) + " cards.");
        } else if (s.CopiesLeft[card] < 1) {
            Refuse("You have no copies of that card left in your collection.");
        } else if (copies >= limit) {
            Refuse("You can't include any more copies of that card.");
        } else {
            s.EditDeck[++s.EditDeckCount] = card;
            --s.CopiesLeft[card];
            added = true;
        }
    }
    // A refused card changes neither list nor CopiesLeft, so there is nothing to redraw. The count
    // panel gives the size of the main deck even when the card went into the Fusion deck.
    if (added) {
        SortDeck();
        RefreshDeckList();
        ShowDeckCard();
        CardCountPanel.Caption = std::to_string(s.EditDeckCount);
    }
    GetCardTotals();
}

void DeckForm::RemoveButton_Click() {
    DeckEditorState& s = Editor();
    const bool main = s.ShownList == 1;
    // ListIndex counts from 0 and the editor's lists from 1. The range test below turns away a
    // click with no valid entry selected.
    const int i = (main ? List1 : lstFusion).ListIndex + 1;
    const int count = main ? s.EditDeckCount : s.EditFusionCount;
    if (i >= 1 && i <= count) {
        int& entry = main ? s.EditDeck[i] : s.EditFusionDeck[i];
        // The order matters from here on: the copy is returned while the entry still names the
        // card, the entry is zeroed, the gap is closed over the old count, and only then is the
        // count lowered. Removing the second of 5, 6, 7 leaves 5, 7, 0 with a count of 2.
        ++s.CopiesLeft[entry];
        entry = 0;
        CompactDeckLists();
        if (main) {
            --s.EditDeckCount;
        } else {
            --s.EditFusionCount;
        }
        // Shows the first card of the list just changed. When the Fusion deck has become empty it
        // falls back to the main deck, whose first entry is 0 if that is empty too.
        s.CurrentIndex = !main && s.EditFusionCount > 0 ? s.EditFusionDeck[1] : s.EditDeck[1];
        RefreshDeckList();
        ShowDeckCard();
        CardCountPanel.Caption = std::to_string(s.EditDeckCount);
    }
    GetCardTotals();
}

void DeckForm::cmdClearDeck_Click() {
    DeckEditorState& s = Editor();
    const bool main = s.ShownList == 1;
    if ((main ? s.EditDeckCount : s.EditFusionCount) > 0) {
        if (main) {
            ReturnAll(s.EditDeck, s.EditDeckCount);
        } else {
            ReturnAll(s.EditFusionDeck, s.EditFusionCount);
        }
        // After the main deck is cleared this entry is 0 and no card is shown; after the Fusion
        // deck is cleared it is the first card of the main deck.
        s.CurrentIndex = s.EditDeck[1];
        RefreshDeckList();
        ShowDeckCard();
        CardCountPanel.Caption = std::to_string(s.EditDeckCount);
    }
    GetCardTotals();
}

// The slot's stored name stays until the deck is saved.
void DeckForm::NewDeck_Click() {
    // The slot's stored name stays: only a save writes the slot, and a player who leaves without
    // saving still has the saved deck there, which would otherwise have lost its name.
    DeckEditorState& s = Editor();
    s.EditDeck = {};
    s.EditDeckCount = 0;
    // The Fusion deck stays in the editor, so its cards are taken off again after the reset to the
    // full collection: with 3 owned and 1 in the Fusion deck, 2 are left.
    for (int c = 1; c <= kCardCount; ++c) s.CopiesLeft[c] = Owned()[c];
    for (int i = 1; i <= s.EditFusionCount; ++i) --s.CopiesLeft[s.EditFusionDeck[i]];
    RefreshDeckList();
    CardCountPanel.Caption = "0";
    ShowDeckCard();
    GetCardTotals();
}

void DeckForm::deckTab_Click() {
    DeckEditorState& s = Editor();
    s.ShownList = s.ShownList == 1 ? 2 : 1;
    deckTab.SelectedItem = s.ShownList;
    List1.Visible = s.ShownList == 1;
    lstFusion.Visible = s.ShownList == 2;
    // Must follow the change of ShownList, since only the list in view is filled and this one may
    // have missed earlier edits.
    RefreshDeckList();
}

void DeckForm::ShowListEntry(const platform::ListBox& list, int button) {
    if (button != kLeftButton) return;
    const DeckEditorState& s = Editor();
    const int i = list.ListIndex + 1;
    // The list is told apart by its address, so callers must pass the form's own List1 or
    // lstFusion.
    const bool main = &list == &List1;
    const int count = main ? s.EditDeckCount : s.EditFusionCount;
    // A click that selects no valid entry sets card 0, which clears the name instead of leaving
    // the former card on show.
    Editor().CurrentIndex = i >= 1 && i <= count ? (main ? s.EditDeck[i] : s.EditFusionDeck[i]) : 0;
    ShowDeckCard();
}

void DeckForm::List1_MouseDown(int button, int shift, int x, int y) {
    ShowListEntry(List1, button);
}

void DeckForm::lstFusion_MouseDown(int button, int shift, int x, int y) {
    ShowListEntry(lstFusion, button);
}

void DeckForm::LoadDeckButton_Click(int index) {
    const int slot = index + 1;
    DeckEditorState& s = Editor();
    // Replaces both lists in the editor, so edits that were not saved are lost. It has to run
    // before the list, the counts and the card panel are redrawn from the editor.
    LoadDeckSlot(slot);
    RefreshDeckList();
    DeckNameBox.SetText(game().profile.DeckNames[slot]);
    s.EditDeckSlot = slot;
    DeckSlotPanel.Caption = std::to_string(slot);
    ShowCounts();
    ShowFirstOwnedCard();
}

void DeckForm::SaveDeckButton_Click(int index) {
    // Only the main deck has to be full; the Fusion deck may be of any size up to its limit, or
    // empty.
    if (Editor().EditDeckCount != kDeckSize) {
        Refuse("You must have " + std::to_string(kDeckSize) + " cards in your deck to save it.");
        return;
    }
    SaveDeck(index + 1);
    // The check is given just the slot number, so it comes after the deck has been stored there.
    // It does not undo the save.
    CheckRestrictedList(index + 1);
}

// Copies every place of both lists, including the zeros past the end of a short Fusion deck, which
// LoadDeckSlot skips when it reads them back. The main list must be full, which
// SaveDeckButton_Click makes sure of.
void DeckForm::SaveDeck(int slot) {
    const DeckEditorState& s = Editor();
    PlayerProfile& p = game().profile;
    for (int pos = 1; pos <= kDeckSize; ++pos) p.SavedDecks(slot, pos) = s.EditDeck[pos];
    for (int pos = 1; pos <= kFusionDeckSize; ++pos) {
        p.SavedFusionDecks(slot, pos) = s.EditFusionDeck[pos];
    }
    p.DeckSlotUsed[slot] = 1;
    p.DeckNames[slot] = DeckNameBox.Text;
    // A slot saved for the first time has only now been marked as used, so its load button is
    // switched on here.
    EnableLoadButtons();
}

void DeckForm::ExitButton_Click() {
    const auto& p = game().profile;
    // A reference and not a copy, because CheckRestrictedList may change the flag and both the
    // loop condition and the last test must see the new value.
    const bool& broken = game().collection.RestrictedDeckFlag;
    CheckRestrictedList(1);
    // Slot 1 was checked above whether or not it is marked as used; the other slots are checked
    // only if they are. The loop stops at the first deck that breaks the list, and the window then
    // stays open.
    for (int slot = 2; slot <= kDeckSlots && !broken; ++slot) {
        if (p.DeckSlotUsed[slot] == 1) CheckRestrictedList(slot);
    }
    if (!broken) Unload();
}

void DeckForm::cmdVeshka_Click() {
    // Only a pass is announced here.
    if (CheckVeshkaFormat()) Announce(0, "Deck 1 is Veshka Format Legal.", "OK!");
}

void DeckForm::cmdRestricted_Click() {
    FormOf<frmRestricted>().Show();
}

}  // namespace vantor
