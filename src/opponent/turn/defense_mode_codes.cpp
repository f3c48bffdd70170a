// The positions the computer gives a monster by its code rather than by its ATK and DEF.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

FxRange<DefenseModeHandler> DefenseModeCodes() {
    return {"summon positions", {}};
}

}  // namespace vantor::opponent_turn
