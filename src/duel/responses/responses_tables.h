#pragma once
// The effect-code tables of the responses and destruction: the leave-field effects of a
// destroyed monster and of a destroyed Magic/Trap card, and what cards waiting for an event do,
// the player's and the computer's side by side. The table is assembled in
// responses_tables.cpp; a later change adds rows to the range file, never a file.
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "state/duel_state.h"

namespace vantor::responses {

// --- LeaveFieldEffects: what a destroyed monster sets off, by its own code ------------------
struct LeaveFieldCall {
    int side = 0;           // the side whose zone the monster left
    DestroyedMonster gone;  // the monster as it stood before it was destroyed
};
using LeaveFieldHandler = void (*)(LeaveFieldCall&);
FxRange<LeaveFieldHandler> LeaveFieldCodes();  // leave_field_codes.cpp
const FxTable<LeaveFieldHandler>& LeaveFieldTable();
// The destroyed card's own effects that wait until the 1279 monsters have answered it.
FxRange<LeaveFieldHandler> LeaveFieldLaterCodes();  // leave_field_codes.cpp
const FxTable<LeaveFieldHandler>& LeaveFieldLaterTable();

// --- TriggerSetCards: what the face-up (and a few Set) cards with the event's code do ---------
struct SetCardCall {
    int side = 0;   // the side whose Magic/Trap zones answer
    int value = 0;  // effect 357: the side that takes the damage
};
using SetCardHandler = void (*)(SetCardCall&);
FxRange<SetCardHandler> SetCardCodes();  // set_card_offers.cpp
const FxTable<SetCardHandler>& SetCardTable();

// --- DestroyMagicTrap: what a Magic/Trap card sets off as it leaves its zone ----------------
struct MagicTrapLeaveCall {
    int side = 0;        // the side whose zone the card is leaving
    int slot = 0;        // its zone, 1-5
    int card = 0;        // the card number found there
    MagicTrapSlot zone;  // the zone as it stood when the call began
};
using MagicTrapLeaveHandler = void (*)(MagicTrapLeaveCall&);
FxRange<MagicTrapLeaveHandler> MagicTrapLeaveCodes();  // magic_trap_leave_codes.cpp
const FxTable<MagicTrapLeaveHandler>& MagicTrapLeaveTable();

}  // namespace vantor::responses
