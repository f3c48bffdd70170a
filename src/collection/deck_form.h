#pragma once
// The deck editor: the player pages and searches the collection and builds the three saved
// decks, each a 40-card main deck and a Fusion Deck of up to 20, under the copy limits.
#include "board/windows/control_array.h"
#include "platform/form.h"

namespace vantor {

// Fusion monsters go only into the Fusion Deck.
bool IsFusionCard(int card);
// The copies of one card a deck may hold at a duelist level, before the restricted list.
int CopyLimitForLevel(int level);
// The editor's lists and copies left from saved slot `slot` (1-3).
void LoadDeckSlot(int slot);
// Closes the one gap a removal leaves, in both lists; the caller then lowers the count.
void CompactDeckLists();

class DeckForm : public platform::Form {
public:
    DeckForm();
    platform::TabStrip deckTab{this, "deckTab"};
    platform::Frame DeckListingFrame{this, "DeckListingFrame"};
    platform::ListBox List1{this, "List1"};
    platform::ListBox lstFusion{this, "lstFusion"};
    platform::Label CardNamePanel{this, "CardNamePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::CommandButton Command3D4{this, "Command3D4"};  // previous owned card
    platform::CommandButton Command3D8{this, "Command3D8"};  // next owned card
    platform::CommandButton AddButton{this, "AddButton"};
    platform::CommandButton RemoveButton{this, "RemoveButton"};
    platform::CommandButton cmdVeshka{this, "cmdVeshka"};
    platform::CommandButton cmdRestricted{this, "cmdRestricted"};
    platform::CommandButton cmdClearDeck{this, "cmdClearDeck"};
    ControlArray<platform::CommandButton, 3> SaveDeckButton{this, "SaveDeckButton"};
    ControlArray<platform::CommandButton, 3> LoadDeckButton{this, "LoadDeckButton"};
    platform::CommandButton NewDeck{this, "NewDeck"};
    platform::CommandButton ExitButton{this, "ExitButton"};
    platform::Frame DeckNameFrame{this, "DeckNameFrame"};
    platform::TextBox DeckNameBox{this, "DeckNameBox"};
    platform::Frame DeckSlotFrame{this, "DeckSlotFrame"};
    platform::Label DeckSlotPanel{this, "DeckSlotPanel"};
    platform::Frame CardCountFrame{this, "CardCountFrame"};
    platform::Label CardCountPanel{this, "CardCountPanel"};
    platform::Frame CurrentCardLeftFrame{this, "CurrentCardLeftFrame"};
    platform::Label CurrentCardLeftPanel{this, "CurrentCardLeftPanel"};
    platform::Frame MonsterCardFrame{this, "MonsterCardFrame"};
    platform::Label MonsterCardPanel{this, "MonsterCardPanel"};
    platform::Frame MagicCardFrame{this, "MagicCardFrame"};
    platform::Label MagicCardPanel{this, "MagicCardPanel"};
    platform::Frame TrapCardFrame{this, "TrapCardFrame"};
    platform::Label TrapCardPanel{this, "TrapCardPanel"};

    void Design() override;
    void Form_Load() override;

    void Command3D4_Click() { PageCards(-1); }
    void Command3D8_Click() { PageCards(1); }
    // Left button: search the collection by name; right button: the card window.
    void PictureBox_MouseDown(int button, int shift, int x, int y);
    void AddButton_Click();
    void RemoveButton_Click();
    void NewDeck_Click();
    void cmdClearDeck_Click();
    void deckTab_Click();
    void List1_MouseDown(int button, int shift, int x, int y);
    void lstFusion_MouseDown(int button, int shift, int x, int y);
    void MonsterCardPanel_Click() { SortDeck(); }
    void LoadDeckButton_Click(int index);
    void SaveDeckButton_Click(int index);
    void ExitButton_Click();
    void cmdVeshka_Click();
    void cmdRestricted_Click();

    // Writes the lists and the typed name into saved slot `slot`.
    void SaveDeck(int slot);
    // The card panel for the shown card.
    void ShowDeckCard();
    // Refills the shown list box from its list.
    void RefreshDeckList();
    // Puts equal cards of the main deck next to each other; the first card stays first.
    void SortDeck();
    // The monster, magic and trap totals of the main deck.
    void GetCardTotals();

private:
    void PageCards(int step);
    void SearchCards();
    void ShowListEntry(const platform::ListBox& list, int button);
    void ShowCounts();
    void EnableLoadButtons();
    void ShowFirstOwnedCard();
};

}  // namespace vantor
