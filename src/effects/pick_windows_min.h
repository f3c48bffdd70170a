#pragma once
// Least forms of the discard window and the card viewer, until they land.
#include "app/not_built_form.h"
#include "effects/pick_windows.h"

namespace vantor {


// The card window shown modally for the card in DisplayCard.
class DisplayForm : public NotBuiltForm {
public:
    DisplayForm() : NotBuiltForm("DisplayForm", "Card") {}
};

}  // namespace vantor
