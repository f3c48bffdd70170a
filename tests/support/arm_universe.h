#pragma once
// Every effect code with an arm on a side, with the tables it stands in there: the list the
// self-play reach summary counts against and the check that plays every arm on a moved board.
#include <map>
#include <string>
#include <vector>

namespace vantor::testing {

// [0] the player, [1] the computer; the computer's self-summons and fusions count as arms of
// its side.
struct ArmUniverse {
    std::map<int, std::vector<std::string>> tables[2];
};

// Built once; building it looks every row of every table up.
const ArmUniverse& Arms();

}  // namespace vantor::testing
