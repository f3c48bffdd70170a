#pragma once
// A card's value in Duel Points, behind every price of the shops. The terms of the effect codes
// are rows of the value table in text_tables.h.
namespace vantor {

// The card's value: mode 1 the password-shop price (it grows with the copies already bought
// there), any other mode the ordinary value. Also left in game().effects.CardCost.
int CalculateCardCost(int card, int mode);

}  // namespace vantor
