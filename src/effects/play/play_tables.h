#pragma once
// The effect-code tables of the Magic and Trap effects on play and of the pick-list windows.
// Each table is assembled in play_tables.cpp from the range files listed there; a later change
// adds rows to a range file, never a file.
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

// --- The confirm buttons of the pick-list windows, by the pending code ---------------------------
// The windows are the player's: a row names its arm in the first column. A code without a row
// takes the window's own default.
struct PickCall {
    int code = 0;      // the pending code the window completes
    int side = 1;      // whose pile the window shows
    int position = 0;  // the position on show
    int card = 0;      // the card on show
};
using PickHandler = void (*)(PickCall&);
// DiscardForm.Command3D3_Click: restricted discards and hand materials.
FxRange<PickHandler> DiscardPickCodes();  // discard_pick_codes.cpp
const FxTable<PickHandler>& DiscardPickTable();
// ShowDiscardForm.CloseButton_Click in revive mode: the revive codes with their own summon.
FxRange<PickHandler> CemeteryReviveCodes();  // cemetery_revive_codes.cpp
const FxTable<PickHandler>& CemeteryReviveTable();
// ShowDiscardForm.CloseButton_Click otherwise: the Cemetery picks; no row, UseCemeteryEffect.
FxRange<PickHandler> CemeteryPickCodes();  // cemetery_pick_codes.cpp
const FxTable<PickHandler>& CemeteryPickTable();
// ShowDeckForm.DeckFormChoose.
FxRange<PickHandler> DeckPickCodes();  // deck_pick_codes.cpp
const FxTable<PickHandler>& DeckPickTable();
// frmHand.cmdChoose_Click.
FxRange<PickHandler> HandPickCodes();  // hand_pick_codes.cpp
const FxTable<PickHandler>& HandPickTable();
// The windows of a handful of codes each, all in small_window_codes.cpp.
FxRange<PickHandler> OppHandPickCodes();  // OppHandForm.Command3D3_Click
const FxTable<PickHandler>& OppHandPickTable();
FxRange<PickHandler> FusionDeckPickCodes();  // frmFusionDeck.cmdClose_Click
const FxTable<PickHandler>& FusionDeckPickTable();
FxRange<PickHandler> RemovedPickCodes();  // frmRemoved.CloseButton_Click
const FxTable<PickHandler>& RemovedPickTable();
FxRange<PickHandler> SelectPickCodes();  // frmSelect.cmdChoose_Click
const FxTable<PickHandler>& SelectPickTable();

}  // namespace vantor::play_effects
