#pragma once
// The duel's way of speaking: a card shown in the card window while its box is up.
#include <string>

namespace vantor {

// Shows the card (0 for none), an OK box, and closes the card window again.
void Announce(int card, const std::string& text, const std::string& title);
// Shows the card (0 for none) and asks Yes/No; true on Yes.
bool AskYesNo(int card, const std::string& text, const std::string& title = "Confirmation");
// A card of `side` about to be activated: the player is asked (true on Yes); the computer's
// card is shown with its activation under `oppTitle` and always goes ahead.
bool OfferActivation(int side, int card, const std::string& oppTitle);

}  // namespace vantor
