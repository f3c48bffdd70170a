#pragma once
// The effect-code tables of the field-card actions, Reverse effects and event handlers. Each
// table is assembled in field_tables.cpp from the range files listed there; a later change adds
// rows to a range file, never a file.
#include <string>

#include "board/piles.h"
#include "cards/effect_codes.h"

namespace vantor::field_actions {

// --- OppMonsterClick: the pending effect completed on the clicked opponent's monster ------------
// Looked up by the armed code. The player's column only.
struct OppMonsterClickCall {
    int slot = 0;            // the clicked zone of the opponent
    bool equipment = false;  // the card being played is an Equipment card
};
using OppMonsterClickHandler = void (*)(OppMonsterClickCall&);
FxRange<OppMonsterClickHandler> OppTargetCodes0001To0518();  // opp_target_codes_0001_0518.cpp
FxRange<OppMonsterClickHandler> OppTargetCodes0519To1568();  // opp_target_codes_0519_1568.cpp
const FxTable<OppMonsterClickHandler>& OppTargetTable();

// --- OwnMonsterClick: the pending effect on the clicked own monster, else its ignition effect ---
// The pending table is looked up by the armed code, the ignition table by the clicked monster's
// code. The player's column only.
struct OwnMonsterClickCall {
    int slot = 0;            // the clicked zone of the player
    bool equipment = false;  // the card being played is an Equipment card
};
using OwnMonsterClickHandler = void (*)(OwnMonsterClickCall&);
FxRange<OwnMonsterClickHandler> OwnTargetCodes0001To0275();  // own_target_codes_0001_0275.cpp
FxRange<OwnMonsterClickHandler> OwnTargetCodes0276To0683();  // own_target_codes_0276_0683.cpp
FxRange<OwnMonsterClickHandler> OwnTargetCodes0684To1568();  // own_target_codes_0684_1568.cpp
const FxTable<OwnMonsterClickHandler>& OwnTargetTable();
FxRange<OwnMonsterClickHandler> IgnitionCodes0001To0556();  // ignition_codes_0001_0556.cpp
FxRange<OwnMonsterClickHandler> IgnitionCodes0557To0951();  // ignition_codes_0557_0951.cpp
FxRange<OwnMonsterClickHandler> IgnitionCodes0952To1568();  // ignition_codes_0952_1568.cpp
const FxTable<OwnMonsterClickHandler>& IgnitionTable();

// --- OppMagicTrapClick / OwnMagicTrapClick: the pending effect on a clicked Magic/Trap card ---
// Looked up by the armed code; each click routine has its own table. The player's column only.
struct MagicTrapClickCall {
    int side = 0;  // whose Magic/Trap zone was clicked
    int slot = 0;
};
using MagicTrapClickHandler = void (*)(MagicTrapClickCall&);
FxRange<MagicTrapClickHandler>
OppMagicTrapTargetCodes0001To1568();  // opp_magic_trap_target_codes_0001_1568.cpp
const FxTable<MagicTrapClickHandler>& OppMagicTrapTargetTable();
FxRange<MagicTrapClickHandler>
OwnMagicTrapTargetCodes0001To1568();  // own_magic_trap_target_codes_0001_1568.cpp
const FxTable<MagicTrapClickHandler>& OwnMagicTrapTargetTable();
// The player's face-up Magic/Trap card used by a click, looked up by its own code.
FxRange<MagicTrapClickHandler>
MagicTrapIgnitionCodes0001To1568();  // magic_trap_ignition_codes_0001_1568.cpp
const FxTable<MagicTrapClickHandler>& MagicTrapIgnitionTable();

// --- ActivateSetCard: the player's Set card activated in its zone -------------------------------
// A code without a row is played as a card played from the zone. The player's column only.
struct SetCardCall {
    int slot = 0;  // the card's Magic/Trap zone
    // The card activated: an answer may take it away and bring another card into its zone,
    // which is neither turned up nor used up in its place.
    HeldMagicTrap card{};
};
using SetCardHandler = void (*)(SetCardCall&);
FxRange<SetCardHandler> SetCardCodes0001To0328();  // set_card_codes_0001_0328.cpp
FxRange<SetCardHandler> SetCardCodes0329To1568();  // set_card_codes_0329_1568.cpp
const FxTable<SetCardHandler>& SetCardTable();

// --- ReverseEffects: a monster's effect when it is turned face-up -------------------------------
// The player's half and the computer's half side by side. The ahead table runs before the check
// for a card that stops Reverse effects, the Reverse table after it.
struct ReverseCall {
    int side = 0;
    int card = 0;  // the card number, resolved from a zone number by the caller
    int effectCode = 0;
    int attackerSlot = 0;  // the attacker when an attack turned the monster up, else 0
    int slot = 0;          // the monster's own zone
    int id = 0;            // its identity there when it was turned up; 0 when it stood in none
    // The card table's values of the card, read once before anything is shown.
    std::string name;
    int param1 = 0, param2 = 0;
    std::string textParam1, textParam2;
};
using ReverseHandler = void (*)(ReverseCall&);
FxRange<ReverseHandler> ReverseCodes0001To0299Plain();   // reverse_codes_0001_0299_plain.cpp
FxRange<ReverseHandler> ReverseCodes0001To0299Choice();  // reverse_codes_0001_0299_choice.cpp
FxRange<ReverseHandler> ReverseCodesField();             // reverse_codes_field.cpp
FxRange<ReverseHandler> ReverseCodesPiles();             // reverse_codes_piles.cpp
FxRange<ReverseHandler> ReverseCodesControl();           // reverse_codes_control.cpp
const FxTable<ReverseHandler>& ReverseTable();
FxRange<ReverseHandler> ReverseAheadCodes();  // reverse_ahead_codes.cpp
const FxTable<ReverseHandler>& ReverseAheadTable();

// --- DiscardTriggers: a card's effect when it is discarded from a hand --------------------------
struct DiscardCall {
    int side = 0;  // whose hand the card left
    int card = 0;
    int effectCode = 0;
    Side causeSide = 0;  // whose effect or choice caused the discard
    Discarded how = Discarded::Chosen;
};
using DiscardHandler = void (*)(DiscardCall&);
FxRange<DiscardHandler> DiscardTriggerCodes();  // discard_trigger_codes.cpp
const FxTable<DiscardHandler>& DiscardTriggerTable();

}  // namespace vantor::field_actions
