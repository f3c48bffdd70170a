#pragma once
// The effect-code tables of the monster effects, the player's and the computer's handler of a
// code side by side. Each table is assembled in monster_tables.cpp from the range files listed
// there; a later change adds rows to a range file, never a file.
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "cards/effect_codes.h"
#include "state/held_card.h"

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
    int id = 0;        // the identity of the source in its zone at the activation, 0 for none
    // The other side's monster in zone `target` at the activation, for the arms whose target is
    // such a zone: an answer may replace it before the arm runs.
    HeldMonster aimed{};
    // For a target past the Monster zones (the computer's 779: 6-10 a Magic/Trap zone + 5, 12
    // the Field card), the card there at the activation: the Magic/Trap card held, or the Field
    // card's identity.
    HeldMagicTrap aimedCard{};
    int aimedFieldId = 0;
    // The source as it last stood (refreshed by Known while it stands), or the record of a source
    // off the field.
    mutable KnownMonster known{};
};
using MonsterHandler = void (*)(MonsterCall&);
FxRange<MonsterHandler> MonsterCodes0001To0465();  // monster_codes_0001_0465.cpp
FxRange<MonsterHandler> MonsterCodes0466To0671();  // monster_codes_0466_0671.cpp
FxRange<MonsterHandler> MonsterCodes0672To0968();  // monster_codes_0672_0968.cpp
FxRange<MonsterHandler> MonsterCodes0969To1568();  // monster_codes_0969_1568.cpp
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
    // The monster in zone choice1 of the target side (the other side when none is named) as
    // the window opened: an answer may replace it, and the arm then finds it gone.
    HeldMonster chosen{};
    // The Magic/Trap card chosen before the window, when the caller held it (card 0: none).
    HeldMagicTrap chosenCard{};
    // The card at own Cemetery position choice1 as the window opened, for the codes that chose
    // one there: an answer may move the pile, and the position then names another card.
    HeldCard chosenInCemetery{};
    // The source in zone sourceSlot as the window opened: an answer may destroy it and bring
    // another monster in, which the arm must not take for the source.
    HeldMonster source{};
    // The source as it last stood (refreshed by Known while it stands).
    mutable KnownMonster known{};
};
using ResolveHandler = void (*)(ResolveCall&);
FxRange<ResolveHandler> ResolveCodes0001To1568();  // resolve_codes_0001_1568.cpp
const FxTable<ResolveHandler>& ResolveTable();

// --- Fixture arms ----------------------------------------------------------------------------
// While one is set, the dispatch reads it in place of the built table (tests install fixture
// arms this way); nullptr goes back to the built one.
inline const FxTable<MonsterHandler>* gMonsterTableOverride = nullptr;
inline const FxTable<ResolveHandler>* gResolveTableOverride = nullptr;

}  // namespace vantor::monster_effects
