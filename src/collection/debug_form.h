#pragma once
// The developer window: edits the running profile by hand (name, level, points, copies of
// cards, the hidden opponents' unlocks) and writes listings and dumps of the card table for
// whoever maintains it. Only "Set Changes" closes it.
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace vantor {

class DebugForm : public platform::Form {
public:
    DebugForm();
    platform::TextBox NameBox{this, "NameBox"};
    platform::Frame Frame1{this, "Frame1"};
    platform::TextBox DuelLevelBox{this, "DuelLevelBox"};
    platform::Frame Frame2{this, "Frame2"};
    platform::TextBox TotalDuelPointsBox{this, "TotalDuelPointsBox"};
    platform::Frame Frame3{this, "Frame3"};
    platform::TextBox CurrentDuelPointsBox{this, "CurrentDuelPointsBox"};
    platform::CommandButton CreditsButton{this, "CreditsButton"};
    platform::CommandButton SpecificCardButton{this, "SpecificCardButton"};
    platform::CommandButton EveryCardButton{this, "EveryCardButton"};
    platform::CommandButton reduceCardButton{this, "reduceCardButton"};
    platform::CommandButton ListCardsButton{this, "ListCardsButton"};
    platform::CommandButton cmdSetList{this, "cmdSetList"};
    platform::CommandButton Command3D7{this, "Command3D7"};
    platform::CommandButton Command3D6{this, "Command3D6"};
    platform::CommandButton cmdCardSpoiler{this, "cmdCardSpoiler"};
    platform::CommandButton Command3D2{this, "Command3D2"};
    platform::CommandButton Command3D4{this, "Command3D4"};
    platform::CommandButton UnlockButton{this, "UnlockButton"};
    platform::CommandButton cmdDeckMake{this, "cmdDeckMake"};
    platform::CommandButton Command3D3{this, "Command3D3"};
    platform::CommandButton cmdNoCodes{this, "cmdNoCodes"};
    platform::CommandButton cmdNoEffects{this, "cmdNoEffects"};
    platform::CommandButton Command3D5{this, "Command3D5"};
    platform::CommandButton cmdRandomCode{this, "cmdRandomCode"};
    platform::CommandButton Command3D1{this, "Command3D1"};
    platform::CommandButton cmdCheck{this, "cmdCheck"};

    void Design() override;
    void Form_Load() override;

    // Profile edits and unlocks.
    void Command3D1_Click();  // "Set Changes"
    void EveryCardButton_Click();
    void SpecificCardButton_Click();
    void reduceCardButton_Click();
    void UnlockButton_Click();
    void Frame3_Click();
    void Command3D3_Click();  // "Test Card Codes"
    void cmdDeckMake_Click();
    void CreditsButton_Click();

    // Listings and dumps of the card table.
    void cmdCardSpoiler_Click();
    void cmdNoEffects_Click();
    void cmdNoCodes_Click();
    void cmdSetList_Click();
    void Command3D2_Click();  // "Dump Card Codes"
    void Command3D4_Click();  // "Dump Card Data"
    void ListCardsButton_Click();
    void Command3D5_Click();  // "Cards With No Pictures"
    void Command3D6_Click();  // "Card Rarities"
    void Command3D7_Click();  // "Card Set Totals"
    void cmdCheck_Click();
    void cmdRandomCode_Click();

private:
    void DumpCardCodes();
    void DumpCardData();
};

// Writes a whole text file at once, each line in ANSI followed by CR LF. A file that can't be
// written leaves any older one as it was and is reported; true when the file was written.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

// The folder of the developer's ".LIS" listings, below the program folder.
std::string DeveloperFolder();

// The lines of each developer file, as the buttons write them (each line ends in CR LF).
std::vector<std::string> SpoilerLines();
std::vector<std::string> NoEffectLines();
std::vector<std::string> NoCodeLines();
std::vector<std::string> SetListLines();
std::vector<std::string> CardCodeLines();
std::vector<std::string> CardDataLines();
std::vector<std::string> CardListLines();
std::vector<std::string> NoPictureLines();
std::vector<std::string> RarityLines(int rarity);
std::vector<std::string> SetTotalLines();
// The pairs of cards (i < j) that share a non-empty code, in the order of i, then j.
std::vector<std::pair<int, int>> SharedCodePairs();
// Five characters, each 0-9 or A-Z, drawn from the game's generator.
std::string RandomCardCode();

// A number typed into the window: blanks around it allowed, an optional sign, digits with an
// optional decimal point; anything else (an empty answer too) is no number.
std::optional<double> TypedNumber(const std::string& text);

}  // namespace vantor
