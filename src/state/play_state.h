#pragma once
// The cells the Magic and Trap effects on play share with their pick-list windows.
#include <string>

namespace vantor {

struct PlayState {
    std::string NameKeyword;      // the name fragment the windows and effects look for
    std::string PickKeyword;      // a second keyword
    int InstantMagicPlaying = 0;  // -1 from an Instant Magic play until the next exit
    int PlayedSubKind = 0;        // the SubKind of the card being played
    int CemeteryPickFlag = 0;     // -1 while the Cemetery picker's choice resolves
    int EffectPlayingFlag = 0;    // -1 while an effect's Cemetery window is open
    bool operator==(const PlayState&) const = default;
};

}  // namespace vantor
