#pragma once
// One call of the Standby Phase: its sides and the flags that live for that call only.
#include "state/sides.h"

namespace vantor::turn_effects {

struct StandbyCall {
    int side = kPlayer;     // the Standby side
    int other = kOpponent;  // the other side
    bool player = true;     // the Standby side is the player
    bool paidCost = false;  // the player paid an upkeep or lost a 211 monster in this call
    bool answered = false;  // a 710 card answered in this call
};

// The steps of Magic/Trap, field and Cemetery cards and the delayed-effect records, by number.
// The monster steps between them live in standby.cpp, which runs them all in number order.
// standby_cards_01_30.cpp
void Step1(StandbyCall& c);
void Step11(StandbyCall& c);
void Step12(StandbyCall& c);
void Step13(StandbyCall& c);
void Step15(StandbyCall& c);
void Step17(StandbyCall& c);
void Step19(StandbyCall& c);
void Step20(StandbyCall& c);
void Step21(StandbyCall& c);
void Step22(StandbyCall& c);
void Step25(StandbyCall& c);
void Step27(StandbyCall& c);
void Step29(StandbyCall& c);
void Step30(StandbyCall& c);
// standby_cards_34_55.cpp
void Step34(StandbyCall& c);
void Step35(StandbyCall& c);
void Step36(StandbyCall& c);
void Step37(StandbyCall& c);
void Step40(StandbyCall& c);
void Step41(StandbyCall& c);
void Step42(StandbyCall& c);
void Step43(StandbyCall& c);
void Step44(StandbyCall& c);
void Step45(StandbyCall& c);
void Step48(StandbyCall& c);
void Step50(StandbyCall& c);
void Step51(StandbyCall& c);
void Step52(StandbyCall& c);
void Step53(StandbyCall& c);
void Step54(StandbyCall& c);
void Step55(StandbyCall& c);

}  // namespace vantor::turn_effects
