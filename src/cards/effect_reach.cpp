#include "cards/effect_reach.h"

#include <utility>

namespace vantor {

namespace {

FxReachListener& Listener() {
    static FxReachListener listener;
    return listener;
}

}  // namespace

void SetFxReachListener(FxReachListener listener) {
    Listener() = std::move(listener);
}

void NoteFxReached(FxReach where, int code) {
    if (const FxReachListener& listener = Listener()) listener(where, code);
}

}  // namespace vantor
