#pragma once
// Magic and Trap effects used by the board routines, and the deck pick window.
#include "app/not_built_form.h"

namespace vantor {

void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c);

// The player's deck, paged through to pick an instant-win piece.
class ShowDeckForm : public NotBuiltForm {
public:
    ShowDeckForm() : NotBuiltForm("ShowDeckForm", "Your Deck") {}
};

// Shows ShowDeckForm modally.
void ShowDeckFormModal();

}  // namespace vantor
