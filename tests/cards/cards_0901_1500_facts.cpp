// What the rules state about cards 901-1500, for the checks of card_data_test.cpp.
#include "cards/card_data_checks.h"

namespace vantor::card_checks {

BlockFacts FactsOfCards901To1500() {
    return {};
}

}  // namespace vantor::card_checks
