#pragma once
// One call of the Standby Phase: its sides and the flags that live for that call only.
namespace vantor::turn_effects {

struct StandbyCall {
    int S = 1;              // the Standby side
    int O = 2;              // the other side
    bool player = true;     // S is the player
    bool paidCost = false;  // the player paid an upkeep or lost a 211 monster in this call
    bool answered = false;  // a 710 card answered in this call
};

// The steps of Magic/Trap, field and Cemetery cards and the delayed-effect records, by number.
void StandbyCardStep(int step, StandbyCall& call);

}  // namespace vantor::turn_effects
