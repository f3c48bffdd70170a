// Ignition effects of the player's face-up monsters, by the clicked monster's code: codes 557-951.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/ignition_arms.h"

namespace vantor::field_actions {

// Supplies the middle stretch of the click table for own face-up monsters, picking up at 557 right
// after the previous range ends at 556 and stopping at 951, just before the next begins. All rows
// go to AskAndHandOver except 678, which goes to ArmTargetClick. The function only assembles the
// rows and returns them by value, so calling it has no effect on the duel.
FxRange<OwnMonsterClickHandler> IgnitionCodes0557To0951() {
    // A code's meaning depends on the kind of card clicked. Code 876 leads to AskAndHandOver here,
    // to NothingToFinish for an own Magic/Trap card and to DiscardsThenToHand for an opposing one;
    // 557, 572 and 885 lead to ReturnUnion once the card lies in the Magic/Trap zone.
    return {"own monster ignitions 557-951",
            557_fx,
            951_fx,
            {{557_fx, &AskAndHandOver, nullptr}, {559_fx, &AskAndHandOver, nullptr},
             {568_fx, &AskAndHandOver, nullptr}, {569_fx, &AskAndHandOver, nullptr},
             {570_fx, &AskAndHandOver, nullptr}, {572_fx, &AskAndHandOver, nullptr},
             {577_fx, &AskAndHandOver, nullptr}, {620_fx, &AskAndHandOver, nullptr},
             {622_fx, &AskAndHandOver, nullptr}, {654_fx, &AskAndHandOver, nullptr},
             {672_fx, &AskAndHandOver, nullptr}, {678_fx, &ArmTargetClick, nullptr},
             {680_fx, &AskAndHandOver, nullptr}, {683_fx, &AskAndHandOver, nullptr},
             {706_fx, &AskAndHandOver, nullptr}, {713_fx, &AskAndHandOver, nullptr},
             {714_fx, &AskAndHandOver, nullptr}, {715_fx, &AskAndHandOver, nullptr},
             {716_fx, &AskAndHandOver, nullptr}, {732_fx, &AskAndHandOver, nullptr},
             {733_fx, &AskAndHandOver, nullptr}, {745_fx, &AskAndHandOver, nullptr},
             {753_fx, &AskAndHandOver, nullptr}, {754_fx, &AskAndHandOver, nullptr},
             {773_fx, &AskAndHandOver, nullptr}, {775_fx, &AskAndHandOver, nullptr},
             {779_fx, &AskAndHandOver, nullptr}, {783_fx, &AskAndHandOver, nullptr},
             {786_fx, &AskAndHandOver, nullptr}, {843_fx, &AskAndHandOver, nullptr},
             {844_fx, &AskAndHandOver, nullptr}, {846_fx, &AskAndHandOver, nullptr},
             {876_fx, &AskAndHandOver, nullptr}, {880_fx, &AskAndHandOver, nullptr},
             {881_fx, &AskAndHandOver, nullptr}, {885_fx, &AskAndHandOver, nullptr},
             {895_fx, &AskAndHandOver, nullptr}, {928_fx, &AskAndHandOver, nullptr}}};
}

}  // namespace vantor::field_actions
