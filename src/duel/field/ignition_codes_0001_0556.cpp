// Ignition effects of the player's face-up monsters, by the clicked monster's code: codes 1-556.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/ignition_arms.h"

namespace vantor::field_actions {

// Maps the effect code of an own face-up monster to the function that runs when the player clicks
// it, for codes 1 to 556. It builds and returns a plain table: the rows hold function pointers, so
// no effect runs and no duel state is touched here. Most rows share AskAndHandOver, while the
// others name a handler for a different kind of start, such as ArmAbsorption for 51 and 151.
FxRange<OwnMonsterClickHandler> IgnitionCodes0001To0556() {
    // The two bounds must enclose the row codes, which run in ascending order. The same number can
    // have rows in other click tables, so changing it here alone splits an effect: 467 starts
    // here, and has EffectDestroysSpellMonster for a clicked opposing monster and
    // EffectDestroysFaceUpTrap for a clicked opposing Magic/Trap card.
    return {"own monster ignitions 1-556",
            1_fx,
            556_fx,
            {{11_fx, &ArmTargetClick, nullptr},         {44_fx, &AskAndHandOver, nullptr},
             {51_fx, &ArmAbsorption, nullptr},          {55_fx, &AskAndHandOver, nullptr},
             {83_fx, &ArmSacrificeSelection, nullptr},  {103_fx, &ArmSacrificeSelection, nullptr},
             {113_fx, &ReviveNamedThenLeave, nullptr},  {146_fx, &AskAndHandOver, nullptr},
             {151_fx, &ArmAbsorption, nullptr},         {160_fx, &NoValidTarget, nullptr},
             {220_fx, &AskAndHandOver, nullptr},        {221_fx, &AskAndHandOver, nullptr},
             {223_fx, &AskAndHandOver, nullptr},        {235_fx, &AskAndHandOver, nullptr},
             {399_fx, &AskAndHandOver, nullptr},        {400_fx, &AskAndHandOver, nullptr},
             {412_fx, &AskAndHandOver, nullptr},        {413_fx, &AskAndHandOver, nullptr},
             {414_fx, &AskAndHandOver, nullptr},        {415_fx, &AskAndHandOver, nullptr},
             {416_fx, &AskAndHandOver, nullptr},        {417_fx, &AskAndHandOver, nullptr},
             {421_fx, &ArmSacrificeSelection, nullptr}, {424_fx, &ArmDestructionOfAny, nullptr},
             {435_fx, &AskAndHandOver, nullptr},        {436_fx, &AskAndHandOver, nullptr},
             {464_fx, &AskAndHandOver, nullptr},        {467_fx, &AskAndHandOver, nullptr},
             {470_fx, &AskAndHandOver, nullptr},        {482_fx, &AskAndHandOver, nullptr},
             {483_fx, &AskAndHandOver, nullptr},        {506_fx, &AskAndHandOver, nullptr},
             {507_fx, &AskAndHandOver, nullptr},        {512_fx, &AskAndHandOver, nullptr},
             {513_fx, &AskAndHandOver, nullptr},        {524_fx, &AskAndHandOver, nullptr},
             {532_fx, &ArmSacrificeSelection, nullptr}, {555_fx, &AskAndHandOver, nullptr}}};
}

}  // namespace vantor::field_actions
