#pragma once
// The effect-code tables of the Magic and Trap effects on play and of the pick-list windows.
// Each table is assembled in play_tables.cpp from the range files listed there; a later change
// adds rows to a range file, never a file.
#include <string>

#include "cards/effect_codes.h"
#include "state/held_card.h"
#include "state/sides.h"

namespace vantor::play_effects {

// --- resolveMTEffect: the name-keyword effects, player and computer side by side ----------------
struct KeywordCall {
    int side = 0;
    int card = 0;         // the Magic/Trap card resolving
    int monsterCard = 0;  // the monster that set it off
    int a = 0, b = 0, c = 0;
    // The card in its zone, held before its window: an answer may take it away and bring
    // another card into the zone, which is neither turned up nor bound.
    HeldMagicTrap trap{};
};
using KeywordHandler = void (*)(const KeywordCall&);
FxRange<KeywordHandler> KeywordCodes();  // keyword_codes.cpp
const FxTable<KeywordHandler>& KeywordTable();

// --- DoPlayEffect: the player's Magic and Trap cards (the computer plays through its own) -------
// One play as an arm sees it: the card and where it came from, the values read from its record,
// and whether it counts as used when the arm returns.
struct PlayCall {
    int side = kPlayer;
    int card = 0;            // the card handed in; its code chose the arm
    int code = 0;            // that code
    int handIndex = 0;       // the hand position it was played from, 0 none
    HeldCard held;           // the card played from the hand, found again where it lies when used
    int mtSlot = 0;          // the Magic/Trap zone it was activated in, 0 none
    HeldMagicTrap zoneCard;  // the card activated there, which leaves only while it stands
    int valuesCard = 0;      // the card whose record gave the values below, 0 none
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0;
    std::string text1, text2;
    bool used = true;      // false: the card stays where it is when the arm returns
    bool refused = false;  // the card's own condition refused the play: it ends, the card stays
};
using PlayHandler = void (*)(PlayCall&);
// One range file per interval of codes, play_codes_<first>_<last>.cpp.
FxRange<PlayHandler> PlayCodes0001To0105();
FxRange<PlayHandler> PlayCodes0106To0263();
FxRange<PlayHandler> PlayCodes0264To0500();
FxRange<PlayHandler> PlayCodes0501To0699();
FxRange<PlayHandler> PlayCodes0700To0999();
FxRange<PlayHandler> PlayCodes1000To1568();
const FxTable<PlayHandler>& PlayTable();
// The player's arm of a code: a fixture arm a test put in front of the table, else the table's;
// nullptr for the default arm.
PlayHandler PlayArmFor(int code);
// Puts an arm in front of the table for one code while it lives (for tests of the frame).
class ScopedPlayArm {
public:
    ScopedPlayArm(int code, PlayHandler arm);
    ~ScopedPlayArm();
    ScopedPlayArm(const ScopedPlayArm&) = delete;
    ScopedPlayArm& operator=(const ScopedPlayArm&) = delete;

private:
    int code_;
};

// --- The confirm buttons of the pick-list windows, by the pending code ---------------------------
// The windows are the player's: a row names its arm in the first column. A code without a row
// takes the window's own default.
struct PickCall {
    int code = 0;        // the pending code the window completes
    int side = kPlayer;  // whose pile the window shows
    int position = 0;    // the position on show
    int card = 0;        // the card on show
    // A probe only asks whether the card would pass the arm's tests: nothing is shown or moved,
    // and `passes` answers. The windows ask it to know whether any card of the pile can pass.
    bool probe = false;
    bool passes = false;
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
