/*
 * Holds the listeners and the single muted arm behind the effect counting; the Note functions
 * report to whichever listener is set and do nothing with an empty one.
 */
#include "cards/effect_reach.h"

#include <utility>

#include "cards/effect_codes.h"

namespace vantor {

namespace {

FxReachListener& Listener() {
    static FxReachListener listener;
    return listener;
}

FxArmListener& ArmListener() {
    static FxArmListener listener;
    return listener;
}

// Side 0 stands for no muted arm, which is the starting state.
struct MutedArm {
    int side = 0, code = 0;
};
MutedArm gMuted;

}  // namespace

void SetFxMutedArm(int side, int code) {
    gMuted = {side, code};
}

void SetFxArmListener(FxArmListener listener) {
    ArmListener() = std::move(listener);
}

bool NoteFxArm(int side, int code, bool walked) {
    if (const FxArmListener& listener = ArmListener()) listener(side, code, walked);
    // False only when side and code both match the muted arm; the listener has been told by then.
    return gMuted.side == 0 || gMuted.side != side || gMuted.code != code;
}

void SetFxReachListener(FxReachListener listener) {
    Listener() = std::move(listener);
}

void NoteFxReached(FxReach where, int code) {
    if (const FxReachListener& listener = Listener()) listener(where, code);
}

}  // namespace vantor
