#pragma once
// The effect-code tables of the Magic and Trap effects on play. Each table is assembled in
// play_tables.cpp from the range files listed there; a later change adds rows to a range
// file, never a file.
#include "cards/effect_codes.h"

namespace vantor::play_effects {

// --- resolveMTEffect: the name-keyword effects, player and computer side by side ----------------
struct KeywordCall {
    int side = 0;
    int card = 0;         // the Magic/Trap card resolving
    int monsterCard = 0;  // the monster that set it off
    int a = 0, b = 0, c = 0;
};
using KeywordHandler = void (*)(const KeywordCall&);
FxRange<KeywordHandler> KeywordCodes();  // keyword_codes.cpp
const FxTable<KeywordHandler>& KeywordTable();

// --- DoPlayEffect: the player's Magic and Trap cards (the computer plays through its own) -------
struct PlayCall {
    int side = 1;
    int card = 0;
    int code = 0;
    int mtSlot = 0;  // the Magic/Trap zone the card was played from, 0 from the hand
    bool used = false;
};
using PlayHandler = void (*)(PlayCall&);
FxRange<PlayHandler> PlayCodes0001To0230();  // play_codes_0001_0230.cpp
FxRange<PlayHandler> PlayCodes0231To0500();  // play_codes_0231_0500.cpp, with 606
FxRange<PlayHandler> PlayCodes0504To0857();  // play_codes_0504_0857.cpp
FxRange<PlayHandler> PlayCodes0858To1568();  // play_codes_0858_1568.cpp
const FxTable<PlayHandler>& PlayTable();

}  // namespace vantor::play_effects
