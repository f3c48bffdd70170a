// The computer's whole turn inside one call: its phases in order, extra turns from the field
// card, and the hand-back to the player's Draw Phase. The player takes part only through the
// boxes and questions the steps open.
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/play_effects.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

// The frame of one turn, extra turns included.
struct OppTurnCall {
    bool extraTurn = false;  // the field card gives the computer another turn
};

using TurnStep = void (*)(OppTurnCall&);

void Step1DrawPhase(OppTurnCall&) {
    DuelState& d = Duel();
    d.OppPhase = Phase::Draw;
    d.PlayedCardValue = 0;
    oppDrawPhase();
}

void Step2StandbyPhase(OppTurnCall&) {
    DuelState& d = Duel();
    d.OppPhase = Phase::Standby;
    FindEffectOnField(kOpponent, 163_fx, kZoneBoth);
    if (d.FoundEffect == 0) StandbyEffects(kOpponent);
}

// One pass of steps 1-54. Only the 672 rule asks for another: a pick-list result left in a
// shared cell must not make the phase run again.
void MainPhase1Pass() {
    Duel().OpponentTurn.RepeatMainPhase1 = 0;
    OppMainPhase1Opening();
    OppMainPhase1Recovery();
    OppMainPhase1CemeterySearch();
    OppMainPhase1Summons();
    OppMainPhase1KeywordSummons();
    OppMainPhase1LateSteps();
}

void Step3MainPhase1(OppTurnCall&) {
    DuelState& d = Duel();
    d.OppPhase = Phase::Main1;
    for (;;) {
        MainPhase1Pass();
        if (d.OpponentTurn.RepeatMainPhase1 != -1) {
            OppMainPhase1TailRemovals();
            OppMainPhase1TailPlacements();
            OppMainPhase1TailCalls();
            OppMainPhase1TailFlips();
            break;
        }
    }
    OppMainPhase1Closing();
}

void Step4BattlePhase(OppTurnCall&) {
    OppBattlePhase();
}

void Step5MainPhase2(OppTurnCall&) {
    Duel().OppPhase = Phase::Main2;
    OppMainPhase2();
}

void Step6EndPhase(OppTurnCall& call) {
    DuelState& d = Duel();
    d.OppPhase = Phase::End;
    d.FoundEffect = 0;
    FindEffectOnField(kOpponent, 99_fx, kZoneBoth);
    if (d.FoundEffect == 0 && d.OppHandCount > 6) {
        int n = d.OppHandCount - 6;
        OppDiscardCards(n);
        ShowOppHandDebug();
    }
    Announce(0, "End of your opponent's turn.", "End of Turn");
    const int field = d.FieldCard.CardNo;
    call.extraTurn = field > 0 && Card(field).EffectCode == 196_fx;
    if (call.extraTurn) {
        Announce(0, "Your opponent takes an additional turn.", "Effect");
        DestroyMagicTrap(kOpponent, kFieldCardSlot);
        EndTurn(kOpponent);
        EndTurnCells("the computer's additional turn");
        d.OppTurnCount += 1;
        BeginTurn(kOpponent);
    } else {
        d.OppPhase = Phase::None;
        EndTurn(kOpponent);
    }
}

constexpr TurnStep kTurnSteps[] = {Step1DrawPhase,   Step2StandbyPhase, Step3MainPhase1,
                                   Step4BattlePhase, Step5MainPhase2,   Step6EndPhase};

void HandBack() {
    DuelState& d = Duel();
    // Nothing of the computer's turn reaches the player's: an attack obligation its answers set
    // ends with it (as does every turn cell).
    EndTurnCells("the hand-back");
    d.OppTurnCount += 1;
    EnableDuelButtons(1);
    Announce(0, "Your Turn.", "Beginning of Turn");
    BeginTurn(kPlayer);
    d.TurnSide = kPlayer;
    d.CurrentIndex = 1;
    PlayerDrawPhase();
}

}  // namespace

void runOpponentTurn() {
    DuelState& d = Duel();
    game().rng.Randomize();
    d.TurnSide = kOpponent;
    EnableDuelButtons(0);
    OppTurnCall call;
    do {
        call.extraTurn = false;
        for (TurnStep step : kTurnSteps) {
            step(call);
            ExpectPlayWaits("A step of the computer's turn");
        }
    } while (call.extraTurn);
    HandBack();
}

void OppSummonLoop() {
    int before = -1;
    while (CountMonsters(kOpponent) != before) {
        before = CountMonsters(kOpponent);
        SortOppHand();
        oppSummonFromHand();
    }
}

}  // namespace vantor
