#pragma once
// The computer's summons by a hand card's own rule and its fusions, as a list of codes.
#include <vector>

namespace vantor {

// The codes of the hand cards that summon themselves and of the fusions, in block order.
const std::vector<int>& OppSelfSummonCodes();

}  // namespace vantor
