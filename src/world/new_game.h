#pragma once
// A new game: the reference words that put a card into the starter deck, the page texts of
// the new-game window, and the starter deck itself.
#include <array>
#include <span>
#include <string>

namespace vantor {

// A word that a duelist tells the player, the card it gives and who gave it.
struct ReferenceWord {
    const char* word;
    int card;
    const char* referrer;
};

// The 29 reference words in their fixed order.
std::span<const ReferenceWord> ReferenceWords();

// The five lines of a new-game page (1-8): commands of the dialogue language and the host's
// texts. Page 3 greets `playerName`; page 6 tells the reference card `referenceCard` (0 none)
// and who gave it.
std::array<std::string, 5> NewGamePageLines(int page, const std::string& playerName,
                                            int referenceCard, const std::string& referrer);

// Clears the profile for a new duelist, keeping only the name already entered.
void ResetNewGameData();
// Builds the random 40-card starter deck into saved deck 1 after ResetNewGameData, the
// reference card first. When the card table lacks the candidates of a group, says so and
// builds nothing.
void MakeNewDeck();

}  // namespace vantor
