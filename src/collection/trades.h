#pragma once
// Trades that a duelist offers in the area window.

namespace vantor {

// Offers the first wanted card, from `firstOffer` (1-5) on, of which the player has a spare
// copy, in exchange for one of the duelist's cards; with none spare the duelist leaves.
void OfferTrade(int firstOffer);

}  // namespace vantor
