#pragma once
// Magic and Trap effects on play; the effect codes are rows of the tables in play_tables.h,
// the pick-list windows are in pick_windows.h.
#include "effects/play/pick_windows.h"
#include "state/duel_state.h"
#include "state/held_card.h"

namespace vantor {

// A name-keyword effect of a Magic/Trap card (card) of the side resolves; monsterCard is the
// monster that set it off, a to c the values the caller hands on.
void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c);

// Plays the effect of the side's card, handed from the hand position or the Magic/Trap zone it
// was played from; with both 0 the card stays where it is.
void DoPlayEffect(int side, int card, int handPosition, int mtSlot);

// --- The played card's exits (played_card_exits.cpp) ----------------------------------------
// The card in the player's Magic/Trap zone `slot` becomes the card played from it
// (CurrentMTSlot), held by identity until its play ends.
void HoldPlayedZoneCard(int slot);
// The zone the card played from CurrentMTSlot stands in now; 0 when it has left it, whatever an
// answer brought into the zone since. A zone taken without a hold answers as it stands.
int PlayedZoneNow();
// The player's played card leaves for good: from the hand, the card, last seen at `position`,
// goes to the Cemetery (0: it has left the hand already); else the card in Magic/Trap zone
// `mtSlot` is destroyed. Every exit below ends here, apart from the clicked play's.
void PlayedCardLeaves(bool fromHand, int card, int position, int mtSlot);
// After a clicked target completed the armed effect: the played card, from the hand where it
// lies now or from its zone while it still stands there, leaves.
void DisposeOfClickedPlay(bool showFirstCard);
// After a Fusion or Ritual summon: the played Magic card, held when the summon began (card 0
// when it had left the hand), found where the summon's effects left it.
void DisposeOfSummoningPlay(const HeldCard& played);

// The player's play is over (its card used, its effect done, or nothing of it left waiting):
// every cell it kept (state/duel_state.h, PlayCells) goes with it, so that nothing later reads
// it as its own. Every way a play ends comes here.
void EndPlay();
// A modal window stands open: a response window's answers run, or a pick window waits.
bool AWindowStandsOpen();
// The play under way waits for something: its armed code is completed by some click, or a
// window stands open.
bool PlayWaits();
// After a step of a play (its click, its window, its first arm, its decline): a play that waits
// for nothing has ended, and ends here; one still waiting keeps its cells.
void EndPlayUnlessArmed();
// The play kept in `kept` (before a step that is no part of it) is still under way: it holds
// what it held then, its card or its source.
bool SamePlayUnderWay(const PlayCells& kept);
// The waiting play is given up (Cancel Effect, the hand paged, a pile viewer opened, the next
// phase step, a monster effect started): its armed code goes, and the play ends.
void DropPlay();
// A new play starts (a monster effect, a Sacrifice's click, an own click effect armed): a play
// that waits for its click is given up first, so the new one finds no cell of it.
void GiveUpWaitingPlay();
// What a play waiting for its next click holds: its own cells, and the Sacrifices it is choosing
// on the board (their count, zones and copies), which it shares with the summon's selection.
struct WaitingPlayCells {
    PlayCells play;
    int selectionRemaining = 0;
    Array1<int, 5> selectionList{};
    Array1<int, 5> selectionCards{};
    Array1<int, 5> selectionIds{};

    static WaitingPlayCells Now();
    // Every cell goes back as it was held.
    void PutBack() const;
};

// A road that is no part of the play waiting (Change Mode, a summon) is done: the play, still
// the one `kept` held before the road with the same code, gets back every cell the road's
// windows and picks wrote.
void PutBackWaitingPlay(const WaitingPlayCells& kept);
// A response window closes: the play it interrupted (`kept`, held as it opened with a code
// armed) was ended inside it by a play of an answer's, whose exit clears what it did not arm.
// The interrupted play gets its cells back; the window's outcome and kind stay.
void PutBackInterruptedPlay(const PlayCells& kept);

// A road that arms its own code around a placement or a window (a trigger, an answer, a damage
// step) is no part of a play that may be waiting for its click. Held for the road's length: it
// arms the road's code, and at the road's end puts back the code it found with every cell of
// that play, or clears its own when it found none. A code a later road armed for a click of its
// own is left standing.
class OwnCodeArmed {
public:
    explicit OwnCodeArmed(int code);
    ~OwnCodeArmed() noexcept(false);
    OwnCodeArmed(const OwnCodeArmed&) = delete;
    OwnCodeArmed& operator=(const OwnCodeArmed&) = delete;
    // The road's code still stands: no pick of its window spent it.
    bool Unspent() const;
    // Arms the road's code again for its next window, and clears it after one, while it stands.
    void Rearm() const;
    void Disarm() const;

private:
    int code_;
    int uncaught_;
    WaitingPlayCells found_;
};

// --- The checked builds' invariants of a play (play_invariants.cpp) ---------------------------
#if VANTOR_CHECK_CELLS
// At the end of a player's command or a computer's step: a play under way waits for something,
// a click that completes its code or a window standing open. Throws naming the road and cells.
void ExpectPlayWaits(const char* road);
// As a window closes: the play it interrupted holds the cells `opened` held when it opened,
// but for the window's own answers. Throws naming the road and the cells.
void ExpectPlayAsItWas(const PlayCells& opened, const char* road);
#else
inline void ExpectPlayWaits(const char*) {}
inline void ExpectPlayAsItWas(const PlayCells&, const char*) {}
#endif

}  // namespace vantor
