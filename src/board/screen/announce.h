#pragma once
// The game's one way to show a box: the card it speaks of is shown in the card window while
// the box is up (card 0 for none). An empty title is the program's title; `icon` is one of
// the platform's box icons (0 for none).
#include <string>

namespace vantor {

// An OK box.
void Announce(int card, const std::string& text, const std::string& title = "Effect", int icon = 0);
// A Yes/No box; true on Yes.
bool AskYesNo(int card, const std::string& text, const std::string& title = "Confirmation",
              int icon = 0);
// A card of `side` about to be activated: the player is asked (true on Yes); the computer's
// card is shown with its activation under `oppTitle` and always goes ahead.
bool OfferActivation(int side, int card, const std::string& oppTitle);

}  // namespace vantor
