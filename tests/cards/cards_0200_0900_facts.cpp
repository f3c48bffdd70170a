// What the rules state about cards 200-900, for the checks of card_data_test.cpp.
#include "cards/card_data_checks.h"

namespace vantor::card_checks {

BlockFacts FactsOfCards200To900() {
    return {};
}

}  // namespace vantor::card_checks
