#pragma once
// The effect-code tables of the monster effects, the player's and the computer's handler of a
// code side by side. Each table is assembled in monster_tables.cpp from the range files listed
// there; a later change adds rows to a range file, never a file.
#include <string>

#include "cards/effect_codes.h"

namespace vantor::monster_effects {

// --- MonsterEffect: activation ---------------------------------------------------------------
// Codes 1-1000 are the first range and 1001 up the second; the table holds both, the player's
// arms in the first column and the computer's in the second.
struct MonsterCall {
    int side = 0;
    int code = 0;      // the effect code activated
    int position = 0;  // the source's zone 1-5, or 6 up: the card number of a source off the field
    int target = 0;    // a further zone or value, as the code and the calling event fix it
    int card = 0;      // the source's card number
};
using MonsterHandler = void (*)(MonsterCall&);
FxRange<MonsterHandler> MonsterCodes0011To0225();  // monster_codes_0011_0225.cpp
FxRange<MonsterHandler> MonsterCodes0235To0418();  // monster_codes_0235_0418.cpp
FxRange<MonsterHandler> MonsterCodes0419To0618();  // monster_codes_0419_0618.cpp
FxRange<MonsterHandler> MonsterCodes0620To0683();  // monster_codes_0620_0683.cpp
FxRange<MonsterHandler> MonsterCodes0706To0733();  // monster_codes_0706_0733.cpp
FxRange<MonsterHandler> MonsterCodes0745To0779();  // monster_codes_0745_0779.cpp
FxRange<MonsterHandler> MonsterCodes0783To1000();  // monster_codes_0783_1000.cpp
FxRange<MonsterHandler> MonsterCodes1001To1999();  // monster_codes_1001_1999.cpp
const FxTable<MonsterHandler>& MonsterTable();

// --- ResolveMonsterEffect: the second stage --------------------------------------------------
// The code and its values come from the card record of card, whatever code the caller passed.
struct ResolveCall {
    int side = 0;
    int targetSide = 0;  // the side of the card a code acts on, where the code reads it
    int code = 0;
    int card = 0;
    int sourceSlot = 0;  // 0: the source is not on the field
    int choice1 = 0;     // the outcome of a choice made before the call
    int choice2 = 0;
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0;
    std::string textParam1, textParam2;
};
using ResolveHandler = void (*)(ResolveCall&);
FxRange<ResolveHandler> ResolveCodesBattleAndTurn();         // resolve_codes_battle_turn.cpp
FxRange<ResolveHandler> ResolveCodesSummonAndDestruction();  // resolve_codes_summon_destroy.cpp
FxRange<ResolveHandler> ResolveCodesIgnitionFinish();        // resolve_codes_ignition_finish.cpp
const FxTable<ResolveHandler>& ResolveTable();

// --- Fixture arms ----------------------------------------------------------------------------
// While one is set, the dispatch reads it in place of the built table (tests install fixture
// arms this way); nullptr goes back to the built one.
inline const FxTable<MonsterHandler>* gMonsterTableOverride = nullptr;
inline const FxTable<ResolveHandler>* gResolveTableOverride = nullptr;

}  // namespace vantor::monster_effects
