#pragma once
// Scratch cells shared by the effects and their pick-list windows.
#include <string>

namespace vantor {

struct EffectsState {
    int PickResult1 = 0;
    int PickResult2 = 0;
    std::string DescriptionText;  // the rules text left by the last GetCardDescription
    int CardCost = 0;             // the value CalculateCardCost answered last
    bool operator==(const EffectsState&) const = default;
};

}  // namespace vantor
