#pragma once
// The dialogue command language: a line of a dialogue set whose whole text is one of these
// words acts instead of being shown. Every runner of dialogue lines matches with IsCommand.
#include <string>

namespace vantor {

namespace dialogue {
// The new-game pages.
inline constexpr const char* kEnableReferenceBox = "(enable reference box)";
inline constexpr const char* kDisableReferenceBox = "(disable reference box)";
inline constexpr const char* kYesCaptionOK = "(yes caption OK)";
inline constexpr const char* kYesCaptionYes = "(yes caption yes)";
inline constexpr const char* kDisableYesButton = "(disable yes button)";
inline constexpr const char* kNoCaptionNo = "(no caption no)";
inline constexpr const char* kDisableNoButton = "(disable no button)";
inline constexpr const char* kMakeNewDeck = "(make new deck)";
inline constexpr const char* kGoToMap = "(go to map)";
// A duelist's greeting lines (the trade commands also stand in its trade lines).
inline constexpr const char* kAskForDuel = "(ask for duel)";
inline constexpr const char* kAutomaticDuel = "(automatic duel)";
inline constexpr const char* kTrade = "(trade)";
inline constexpr const char* kNoTrade = "(no trade)";
// The lines after a won duel: the card numbered on the next line is given once.
inline constexpr const char* kGiveCard = "(give card)";
}  // namespace dialogue

// Whether the line is the command: the whole line, the same case and spacing.
inline bool IsCommand(const std::string& line, const char* command) {
    return line == command;
}

// Runs a set of five lines in order: the commands act at their places, every other line
// (empty ones too) is appended to the dialogue box after one blank. Mode 1 runs the new-game
// page (NewGameForm's DialoguePage), mode 2 the current duelist's GreetingLines in the area
// window; any other mode does nothing.
void RunDialogueCommands(int mode);

}  // namespace vantor
