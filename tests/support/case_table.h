#pragma once
// Tables of cases for calls that speak through boxes. A BoxCase arranges a board, names every
// box the call must show, in order, and checks what must hold afterwards; BoardTest::RunCase
// runs one row on a clear board. An ArmCase does the same for one arm of the game's effects or
// the computer's plays, and BoardTest::RunArmCases also holds it to the board's invariants.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantor::platform {
class Form;
}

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

// A form the arm shows modally, and what the person does in it (it must close the form).
struct FormAnswer {
    std::string form;
    std::function<void(platform::Form&)> play;
};

// The lists an ArmCase row may leave out. Their own noexcept constructors are there for GCC 12,
// which crashes on a defaulted member of a standard container type in a class template.
struct Answers : std::vector<int> {
    using vector::vector;
    Answers() noexcept {}
};
struct FormAnswers : std::vector<FormAnswer> {
    using vector::vector;
    FormAnswers() noexcept {}
};
// Card number -> how many more of it the duel holds after the call.
struct CardChanges : std::map<int, int> {
    using map::map;
    CardChanges() noexcept {}
};

// The fields after `check` have defaults, so that a row names only what it needs.
template <class Fixture>
struct ArmCase {
    const char* name;
    std::function<void(Fixture&)> arrange;
    std::vector<std::string> boxes;  // "text | title" of every box the call shows, in order
    std::function<void(Fixture&)> check{};
    int side = 2;       // whose arm runs (the computer's by default); a call taking a side gets it
    Answers answers{};  // for the Yes/No boxes, in order (vbYes, vbNo, ...)
    FormAnswers forms{};
    // Cards the arm rightly makes or ends: +1 a card that appears, -1 one that goes (a hand
    // card that changes into another is -1 for itself, +1 for what it becomes). Every other
    // card must stay exactly as often in the duel as before the call.
    CardChanges made{};
};

// "text | title" for each box, as ArmCase lists them.
inline std::vector<std::string> BoxLines(const Boxes& boxes) {
    std::vector<std::string> lines;
    for (const auto& [text, title] : boxes) lines.push_back(text + " | " + title);
    return lines;
}

}  // namespace vantor::testing
