// The ignition effects of the computer's monsters: when it uses each, on what, and after.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

FxRange<MonsterEffectHandler> MonsterEffectCodes() {
    return {"computer's monster effects", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::opponent_turn
