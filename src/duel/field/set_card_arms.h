#pragma once
// The arms of the Set-card activations that rows of both range files share.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// set_card_codes_0001_0328.cpp
void TurnSetCardUp(SetCardCall& c);  // a lasting card: turned up, nothing else
// The card waits face-down in its zone for the monster it is attached to.
void ArmAttachment(SetCardCall& c);
// The card's code waits for its target, the card face-down in its zone; the message tells what
// to click.
void ArmSetCardTarget(SetCardCall& c, const char* text);

}  // namespace vantor::field_actions
