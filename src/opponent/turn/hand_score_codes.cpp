// The scores that put a hand card ahead of its ATK + DEF when the computer sorts its hand.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

FxRange<HandScoreHandler> HandScoreCodes() {
    return {"hand scores", {}};
}

}  // namespace vantor::opponent_turn
