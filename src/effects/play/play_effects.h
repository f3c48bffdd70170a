#pragma once
// Magic and Trap effects on play, and the deck pick window. Those not built yet are in
// least_forms.cpp; the effect codes are rows of the tables in play_tables.h.
#include "app/not_built_form.h"

namespace vantor {

// A name-keyword effect of a Magic/Trap card (card) of the side resolves; monsterCard is the
// monster that set it off, a to c the values the caller hands on.
void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c);

// Plays the effect of the side's card, handed from the hand position or the Magic/Trap zone it
// was played from; with both 0 the card stays where it is.
void DoPlayEffect(int side, int card, int handPosition, int mtSlot);

// LEAST FORM: the player's deck, paged through to pick a card, says it is not built yet.
class ShowDeckForm : public NotBuiltForm {
public:
    ShowDeckForm() : NotBuiltForm("ShowDeckForm", "Your Deck") {}
};

// Shows ShowDeckForm modally.
void ShowDeckFormModal();

}  // namespace vantor
