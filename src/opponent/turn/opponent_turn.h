#pragma once
// The computer opponent's turn, phase by phase, and how its steps play a card. What the rules
// ask of it from outside its turn is in duel/decisions.h.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "board/card_ids.h"
#include "board/moves.h"
#include "duel/decisions.h"
#include "platform/function_ref.h"

namespace vantor {

// Takes the monster at the hand position out of the hand, announces it and places it; force 1
// places it after the turn's Normal Summon and does not use it up.
void oppPutMonsterOnField(int handSlot, int position, int faceDown, int force);
// Sorts the computer's hand strongest first, in the order its summons try the monsters.
void SortOppHand();
// Plays the revive card at the hand position when a monster of ATK 1000 or more lies in either
// Cemetery; otherwise the card stays in the hand.
void OppPlayReviveMagic(int handIndex);

// --- The computer's turn, phase by phase ---------------------------------------------------------
void oppDrawPhase();
// One pass of the computer's summons from the hand.
void oppSummonFromHand();
// The computer's Normal Summon, with the Sacrifices its monster needs.
void oppTributeSummon();
// The ignition effects of the computer's face-up monsters. A used 672 monster asks for another
// pass of Main Phase 1 through OpponentTurn.RepeatMainPhase1, the one cell the turn reads.
void oppMonsterEffects();
// Fusion Summon with the Fusion card at the hand position.
void oppFusionSummon(int handIndex);
// Fusion monsters whose materials stand on the computer's field (removed / returned to deck).
void oppContactFusionRemove(int unused);
void oppContactFusionReturn(int unused);
// Step 40 of Main Phase 1: sort the hand and summon until a pass summons nothing more.
void OppSummonLoop();

// The blocks of Main Phase 1 in their order: steps 1-11, 12-22, 23-33, 34-43, 44-50 and 51-54
// form one pass; the tail 55-56, 57, 58-60 and 61-63 runs once after the last pass, then the
// closing step 64.
void OppMainPhase1Opening();
void OppMainPhase1Recovery();
void OppMainPhase1CemeterySearch();
void OppMainPhase1Summons();
void OppMainPhase1KeywordSummons();
void OppMainPhase1LateSteps();
void OppMainPhase1TailRemovals();
void OppMainPhase1TailPlacements();
void OppMainPhase1TailCalls();
void OppMainPhase1TailFlips();
void OppMainPhase1Closing();
void OppMainPhase2();
// The computer's Battle Phase: every attack it decides on, and the player's 1147 offers.
void OppBattlePhase();

// --- Judgements of the computer's monsters against the player's (nothing on the board changes)
// True when the player has no monster or the value beats some monster of the player's.
bool AiValueBeatsPlayer(int value);
// As AiCardBeatsPlayer for the computer's monster in oppSlot by its current ATK, except that a
// tie does not beat a monster in defence position.
bool AiMonsterBeatsPlayer(int oppSlot);
// Whether the computer's monster in oppSlot beats the player's monster in playerSlot; a tie
// never does.
bool AiMonsterBeatsSlot(int oppSlot, int playerSlot);
// Whether the computer's monster in oppSlot should attack the player's monster in playerSlot.
bool OppShouldAttack(int oppSlot, int playerSlot);

// --- How every step of the computer's turn plays a card (action_protocol.cpp) -----------------
// Once the duel is decided none of these does anything.

// What a step says and which window it opens for the card it plays.
struct OppAction {
    std::string_view text = "Your opponent plays this card!";  // a composed text outlives the play
    std::string_view title = "Card Play";
    int kind = 2;        // the response window's kind
    int summonKind = 0;  // and its summon kind
};
// Tries the hand positions 1 up to the hand's size when the pass began, passes times over;
// tryCard answers whether it acted. A card that leaves the hand closes its gap, and the card
// that moved into it waits for the next pass. Answers the number of actions.
enum class ScanEnd { AfterAllPasses, AtFirstAction };
// Whether the positions the shrunken hand no longer reaches are still tried (holding card 0),
// for a step that asks the player something at every position, whatever it holds.
enum class EmptyPositions { Skipped, Tried };
int ScanOppHand(int passes, ScanEnd end, EmptyPositions empty,
                FunctionRef<bool(int position)> tryCard);
inline int ScanOppHand(int passes, ScanEnd end, FunctionRef<bool(int position)> tryCard) {
    return ScanOppHand(passes, end, EmptyPositions::Skipped, tryCard);
}
// A scan of the computer's hand: each card it tries is held as the copy it is while it is tried
// (WhereInHandNow, OppHandCardToCemetery), so that what its play moves in the hand meanwhile
// does not make a copy of it that slid into its place the card played. The hold of a scan
// around this one comes back when this one ends. Scans try thousands of cards a duel: the
// outer hold is kept once a scan, not once a card.
class OppHandScan {
public:
    OppHandScan() : scanned_(Duel().OpponentTurn.ScannedCard), outer_(scanned_) {}
    // A duel decided in the scan has reset the turn's cells: nothing is put back on it.
    ~OppHandScan() {
        if (std::uncaught_exceptions() == 0) scanned_ = outer_;
    }
    OppHandScan(const OppHandScan&) = delete;
    OppHandScan& operator=(const OppHandScan&) = delete;
    bool Try(int position, FunctionRef<bool(int position)> tryCard) {
        scanned_ = HoldCard({kOpponent, PileKind::Hand, position});
        return tryCard(position);
    }

private:
    HeldCard& scanned_;
    const HeldCard outer_;
};
// One play of the computer's outside the card tables and the monster-effect frame, from its
// start to whichever way it leaves: test builds check at the start that the last play left
// nothing; the end resets the play's cells, so nothing it armed reaches the next play.
class OppPlayScope {
public:
    explicit OppPlayScope(const char* starting);
    ~OppPlayScope();
    OppPlayScope(const OppPlayScope&) = delete;
    OppPlayScope& operator=(const OppPlayScope&) = delete;
};
// Whether the computer may play this Magic/Trap card from its hand at all: no face-up 162 in a
// Magic/Trap zone, no face-up 434 anywhere, and the card's class may be activated now.
bool OppGateOpen(int card);
// Where the hand card that was at position lies now: an answer or an effect may have moved the
// hand (a card summoned or discarded from it) or taken the card itself. 0 when gone.
int WhereInHandNow(int position, int card);
// The copy tried at position: the scan's hold of it, else the copy found there now. A take-out
// after the card's window takes this copy and no other of its number.
HeldCard OppHandCopy(int position, int card);
// The hand card last seen at position goes to the Cemetery from where it lies now; false, and
// nothing moved, when it is no longer in the hand.
bool OppHandCardToCemetery(int position, int card, MoveSite site = MoveSite::current());
// A monster a card of the computer aims at, held as the card copy in its zone: a window may send
// it away and bring another monster (even a copy of the same card) into the zone, one the card
// never aimed at.
struct AimedMonster {
    Side side = kPlayer;
    int slot = 0;
    int card = 0;  // 0: nothing aimed at
    int id = 0;
    // The same copy still stands in the zone.
    bool Stands() const;
};
AimedMonster AimAt(Side side, int slot);
// Announces the hand card, lets the player answer, runs effect unless negated, and sends the
// card to the Cemetery either way. Answers whether the effect ran.
bool OppPlay(int position, const OppAction& action, const std::function<void()>& effect);
// Puts the hand card face up into the first empty Magic/Trap zone after the player's window;
// cost is paid first if not negated, and effect runs once the card has left the hand for the
// zone. A negated card goes to the Cemetery. Answers the zone, 0 when negated, when no zone was
// free or when an answer took the card from the hand.
int OppPlace(int position, const OppAction& action, const std::function<void()>& cost = {},
             const std::function<void()>& effect = {});
// Sets the hand card face down in the first free zone; only its back is shown, no window.
int OppSet(int position);
// The card goes to the Cemetery before it is announced; lifeCost is paid before the window and
// stays paid if the effect is negated. Answers whether the effect ran.
bool OppPlayCostFirst(int position, int lifeCost, const std::function<void()>& effect);
// A card that works from the hand without being played: no gate, no window.
void OppHandEffect(int card, const std::function<void()>& effect);
// The computer turns its Set card in zone to use; AfterUse::Destroyed: it is destroyed afterwards.
enum class AfterUse { Stays, Destroyed };
void OppUseSetCard(int zone, AfterUse after, const std::function<void()>& effect);

}  // namespace vantor
