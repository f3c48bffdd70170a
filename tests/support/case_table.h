#pragma once
// A table of cases for calls that speak through boxes: each row arranges a board, names every
// box the call must show, in order, and checks what must hold afterwards. BoardTest::RunCase
// runs one row on a clear board.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantor::testing {

// The numeric and text parameters a card record carries for its effect code.
struct Params {
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    std::string text{};  // a default initializer: rows name only the parameters they use
};

using Boxes = std::vector<std::pair<std::string, std::string>>;  // text, title

template <class Fixture>
struct BoxCase {
    const char* name;
    int side;  // whose turn or phase
    std::function<void(Fixture&)> arrange;
    Boxes boxes;
    std::function<void(Fixture&)> check;
};

}  // namespace vantor::testing
