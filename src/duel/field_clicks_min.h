#pragma once
// The player's clicks on field cards and on the deck. Simple forms until the field-card
// actions are built (field_clicks_min.cpp).
namespace vantor {

void OwnMonsterClick(int slot);
void OppMonsterClick(int slot);
void OwnMagicTrapClick(int slot);
void OppMagicTrapClick(int slot);
void SummonBySacrificeFromDeck(int side);

}  // namespace vantor
