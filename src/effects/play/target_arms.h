#pragma once
// The targeted arms: the card checks that something can be clicked, arms the code that the
// click completes, hands the click what it needs and tells the player what to click. Most of
// them are only data, a TargetArm each, run by ArmForTarget; the few that open the opponent's
// response window or may be spent on the spot have a handler of their own built on the same
// data.
#include <array>
#include <string>

#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// A box text of an arm: written out, or built from the played card's values.
class ArmWords {
public:
    constexpr ArmWords(const char* text) : text_(text) {}
    constexpr ArmWords(std::string (*build)(const PlayCall&)) : build_(build) {}
    std::string For(const PlayCall& c) const { return build_ ? build_(c) : std::string(text_); }

private:
    const char* text_ = "";
    std::string (*build_)(const PlayCall&) = nullptr;
};

// One condition of an arm and its refusal; an empty condition always holds.
struct TargetCondition {
    bool (*holds)(const PlayCall&) = nullptr;
    ArmWords refusal = "";
    const char* title = "Can't";
};

struct TargetArm {
    int code = 0;                                 // the played card's code
    std::array<TargetCondition, 2> conditions{};  // tested in this order
    int arms = 0;                                 // the code the click completes; 0 the card's own
    void (*handOver)(const PlayCall&) = nullptr;  // the values the click reads
    ArmWords text = "";
    const char* title = "";
    // The hand-over runs before the conditions: the click must not read values an earlier play
    // left behind.
    bool handOverFirst = false;
};

// The arm of a targeted code, nullptr for any other code.
const TargetArm* TargetArmOf(int code);

// The handler of the plain targeted rows: the conditions, then the arming.
void ArmForTarget(PlayCall& c);
// 79: the opponent's effect-168 Set cards may answer first; a face-up 168 card then spends it.
void ArmUnlessSacrificesForbidden(PlayCall& c);
// 269, 608: the opponent answers the play before anything is tested.
void ArmOnceAnswered(PlayCall& c);
// 276, 1317: the opponent answers once the conditions hold.
void ArmIfAnswered(PlayCall& c);
// 727: without a face-up opposing monster the card is spent without a box.
void ArmAgainstFaceUpOpponent(PlayCall& c);
// The hand cards besides the played one: the cards a completion may discard.
int OtherHandCards(const PlayCall& c);

}  // namespace vantor::play_effects
