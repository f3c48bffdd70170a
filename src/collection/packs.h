#pragma once
// Packs of five cards drawn at random by set and rarity: the booster packs of the shops and
// the prize packs and rare awards of the areas.
#include <functional>

namespace vantor {

// Whether any card number qualifies; a draw is only made from a pool that holds a card.
bool AnyCardQualifies(const std::function<bool(int)>& qualifies);
// Draws card numbers until one qualifies; the caller has made sure that one does.
int DrawQualifyingCard(const std::function<bool(int)>& qualifies);
// The box for a pack whose cards cannot be drawn; nothing is charged or added.
void AnnounceEmptyPool();

// A prize pack of kind 1 (one rare and four normal cards of set 10, some held back until the
// first storyline is finished), 2 (set 8) or 3 (set 9) into the pack cards, added to the
// collection and shown in the pack view.
void OpenAreaPack(int kind);
// Three rare cards, each shown with its box and added to the collection.
void AwardRandomCards();

}  // namespace vantor
