// What the rules state about cards 1501-2096, for the checks of card_data_test.cpp.
#include "cards/card_data_checks.h"

namespace vantor::card_checks {

BlockFacts FactsOfCards1501To2096() {
    return {};
}

}  // namespace vantor::card_checks
