#pragma once
// Scratch cells shared by the effects and their pick-list windows.
#include <string>

namespace vantor {

struct EffectsState {
    int PickResult1 = 0;
    int PickResult2 = 0;
    // The monster a two-click play's first click chose (288), by its side and identity: a
    // command between the clicks may take it away and bring another monster into its zone.
    int FirstClickSide = 0;
    int FirstClickId = 0;
    // The identity of the card being played once it has left for the Cemetery (903): an answer
    // may lay other cards on top of it there.
    int PlayedCopyId = 0;
    std::string DescriptionText;  // the rules text left by the last GetCardDescription
    int CardCost = 0;             // the value CalculateCardCost answered last
    bool operator==(const EffectsState&) const = default;
};

}  // namespace vantor
