#pragma once
// Which effect rows a run reached. The game itself never listens; self-play tallies the rows it
// reached so a run shows which arms it exercised.
#include <functional>

namespace vantor {

enum class FxReach {
    kPlayEffect,         // a played card's own arm (not the default "not yet implemented")
    kMonsterEffect,      // a monster effect's activation arm
    kMonsterResolution,  // a monster effect's resolve arm
    kComputerSummon,     // the computer's summon by a hand card's own rule, or a fusion
};

using FxReachListener = std::function<void(FxReach, int code)>;

// Installs the listener (an empty one removes it).
void SetFxReachListener(FxReachListener listener);
// Tells the listener, if any, that an arm of `code` was reached.
void NoteFxReached(FxReach where, int code);

// The arms of the effect tables that ran, by side and code (CountFxArm in effect_codes.h);
// `walked`: a pass called the arm in its turn, whether or not its card is there.
using FxArmListener = std::function<void(int side, int code, bool walked)>;
void SetFxArmListener(FxArmListener listener);
// Keeps the arm of one side and code from acting where a table hands it out or a pass calls it
// (a keyed table hands out an arm that does nothing in its place); side 0 keeps none. The
// every-arm check's control run: what the road does with the arm idle.
void SetFxMutedArm(int side, int code);

}  // namespace vantor
