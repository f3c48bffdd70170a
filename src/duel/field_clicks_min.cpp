// The simple form of the field-card actions: with no attacks, targets, ignition effects or
// activations built yet, a click on a field card or on the deck does nothing.
#include "duel/field_clicks_min.h"

namespace vantor {

void OwnMonsterClick(int slot) {}
void OppMonsterClick(int slot) {}
void OwnMagicTrapClick(int slot) {}
void OppMagicTrapClick(int slot) {}
void SummonBySacrificeFromDeck(int side) {}

}  // namespace vantor
