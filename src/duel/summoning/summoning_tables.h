#pragma once
// The effect-code tables of summoning. Each table is assembled in summoning_tables.cpp from
// the range files listed there; a later change adds rows to a range file, never a file.
#include <string>

#include "cards/effect_codes.h"

namespace vantor::summoning {

// --- OnSummonEffects / OnSummonEffectsOpp: the summoned monster's own effect ---------------------
// Looked up by the card table's code of cardNo, not the zone's copy: the arm runs even when an
// answer has already taken the monster off the field. Player and computer side by side.
struct OnSummonCall {
    int side = 0;
    int slot = 0;  // the zone the monster was placed in
    int cardNo = 0;
    int summonKind = 0;
    int id = 0;  // the identity of the copy standing in the zone when the effect began
};
using OnSummonHandler = void (*)(OnSummonCall&);
FxRange<OnSummonHandler> OnSummonCodes0001To0779();  // on_summon_codes_0001_0779.cpp
FxRange<OnSummonHandler> OnSummonCodes0780To1568();  // on_summon_codes_0780_1568.cpp
const FxTable<OnSummonHandler>& OnSummonTable();

// --- SummonMonster: a monster's own summon rule, before the ordinary Sacrifice count ------------
// The player's only; the computer's summons follow their own ordered blocks.
struct SummonRuleCall {
    int card = 0;  // the hand card being summoned
    int mode = 0;  // 0 summon face-up in attack position, 1 set
    // The card's values, read once before the rules.
    int code = 0;
    int param1 = 0, param2 = 0, param3 = 0;
    std::string textParam1, textParam2;
    bool done = false;  // the rule finished the action; false falls through to the ordinary summon
    bool refused = false;  // the rule refused the summon: nothing it wrote is kept
};
using SummonRuleHandler = void (*)(SummonRuleCall&);
FxRange<SummonRuleHandler> SummonRuleCodes0001To0840();  // summon_rule_codes_0001_0840.cpp
FxRange<SummonRuleHandler> SummonRuleCodes0841To1568();  // summon_rule_codes_0841_1568.cpp
const FxTable<SummonRuleHandler>& SummonRuleTable();

// --- PlayCardClick: the Magic cards the Play Card command prepares itself ------------------------
// Looked up by the played card's code; a code without a row goes by its SubKind. The player's
// column only.
struct PlayCardCall {
    int card = 0;  // the shown hand card, at CurrentIndex
};
using PlayCardHandler = void (*)(PlayCardCall&);
FxRange<PlayCardHandler> PlayCardCodes0001To1568();  // play_card_codes_0001_1568.cpp
const FxTable<PlayCardHandler>& PlayCardTable();

}  // namespace vantor::summoning
