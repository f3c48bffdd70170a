#pragma once
// The effect-code tables of the computer opponent's own decisions. Each table is assembled in
// opponent_tables.cpp from the range files listed there; a later change adds rows to a range
// file, never a file. Only the computer column is used: the player decides for himself. The
// monster effects are cut by code into files named by their interval; the other tables are
// complete, one range of all codes each.
//
// Not tables: the turn's Main Phase 1 steps, the summon blocks tried from the hand and the Draw
// Phase go in a fixed order where each step tests its own codes. They become numbered step
// functions with one context struct per call, next to runOpponentTurn.
#include "cards/effect_codes.h"

namespace vantor::opponent_turn {

// --- oppMonsterEffects: the ignition effects the computer uses with its face-up monsters -------
struct MonsterEffectCall {
    int slot = 0;               // the computer's Monster zone being examined
    int card = 0;               // the card in that zone
    int code = 0;               // its effect code (rows of several codes share a handler)
    bool examineAgain = false;  // the effect may be used once more: the same zone comes next
    // An effect that goes on with further targets: the player's zone its next use starts from
    // and the last one it looks at, handed to the next use of the same monster (0: a first use).
    int nextTarget = 0;
    int lastTarget = 0;
};
using MonsterEffectHandler = void (*)(MonsterEffectCall&);
// monster_effect_codes_0001_0800.cpp, monster_effect_codes_0801_1568.cpp
FxRange<MonsterEffectHandler> MonsterEffectCodes0001To0800();
FxRange<MonsterEffectHandler> MonsterEffectCodes0801To1568();
const FxTable<MonsterEffectHandler>& MonsterEffectTable();
// While set, oppMonsterEffects reads it in place of the built table (tests install fixture rows).
inline const FxTable<MonsterEffectHandler>* gMonsterEffectTableOverride = nullptr;

// --- oppTributeSummon: the Sacrifices a hand monster needs, and whether it is summoned ---------
struct TributeCall {
    int card = 0;        // the hand monster
    int sacrifices = 0;  // Sacrifices needed; 0 or less: none
    bool summon = true;  // cleared by a rule the monster fails
};
using TributeHandler = void (*)(TributeCall&);
FxRange<TributeHandler> TributeCountCodes();  // tribute_codes.cpp: extra or fewer Sacrifices
FxRange<TributeHandler> TributeRuleCodes();   // tribute_codes.cpp: conditions of the summon
const FxTable<TributeHandler>& TributeCountTable();
const FxTable<TributeHandler>& TributeRuleTable();

// --- SortOppHand: the score a hand card is sorted by (codes without a row: ATK + DEF) ---------
using HandScoreHandler = long long (*)(int card);
FxRange<HandScoreHandler> HandScoreCodes();  // hand_score_codes.cpp
const FxTable<HandScoreHandler>& HandScoreTable();

// --- ChooseDefenseMode: the computer's position for a monster it places, by the card's code ----
// `general` is the answer by ATK and DEF alone; codes without a row keep it.
using DefenseModeHandler = int (*)(int card, int general);
FxRange<DefenseModeHandler> DefenseModeCodes();  // defense_mode_codes.cpp
const FxTable<DefenseModeHandler>& DefenseModeTable();

}  // namespace vantor::opponent_turn
