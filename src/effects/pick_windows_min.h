#pragma once
// Least forms of the discard window and the card viewer, until they land.
#include "app/not_built_form.h"

namespace vantor {

// "Choose a card to discard": one showing discards at most one hand card.
class DiscardForm : public NotBuiltForm {
public:
    DiscardForm() : NotBuiltForm("DiscardForm", "Choose a card to discard") {}
};

// The card window shown modally for the card in DisplayCard.
class DisplayForm : public NotBuiltForm {
public:
    DisplayForm() : NotBuiltForm("DisplayForm", "Card") {}
};

}  // namespace vantor
