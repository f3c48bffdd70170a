#pragma once
// The flow of a duel from turn to turn: the player's phase machine behind the Done button,
// drawing, the beginning of a turn, the duel-end checks and the road out of a decided duel.
#include <string>
#include <vector>

namespace vantor {

// --- Phase machine ---------------------------------------------------------------------------
// One step of the player's turn, as the Done button takes it; from the End Phase it hands the
// turn to the computer opponent (whose whole turn runs inside this call) or starts an extra
// turn.
void AdvancePhase();
// Writes the phase into the duel log, the phase label and the Done button's caption.
void ShowPhase();
// Shows one hand card in the big card picture (the card back for an empty hand).
void ShowHandCard(int card);
// The standard refusals of the play commands: 1-4, anything else an empty text.
void ShowCantPlayMessage(int code);

// --- Drawing -----------------------------------------------------------------------------------
// The one way a side draws; a deck holding fewer cards than the count loses the duel for that
// side, a deck holding exactly the count is drawn empty.
void DrawCards(int side, int count);
// The player's Draw Phase as the opponent's turn hands it over.
void PlayerDrawPhase();

// --- Beginning of a turn ---------------------------------------------------------------------
void BeginTurn(int side);

// --- The ends of the duel's owners (state/duel_state.h) ----------------------------------------
// The turn is over (the road names how, for the check's message): its cells and those of any
// play still open go, in one assignment each.
void EndTurnCells(const char* road);
// The duel is over: the turn's and the play's cells go with it.
void EndDuelCells(const char* road);
// The next turn or duel starts from fresh cells. Test builds do not reset them here but check
// that the last owner's end left them fresh, and throw naming the cell and that end's road.
void StartTurnCells();
void StartDuelCells();
// A play starts (a card played or turned up, a monster effect started): test builds check that
// the last play ended through its one exit and left nothing armed, and throw naming what it left.
void StartPlayCells(const char* starting);
// The cells a duel writes outside the duel state that its calls hold or its windows on the
// screen show (owner_ends.cpp lists every such cell and its owner): the starts check that no
// call holds one, and the series check compares them all at every step.
struct OutsideCell {
    const char* name;
    long long now;
    enum Owner { Call, Window, Carried } owner;
};
std::vector<OutsideCell> CellsOutsideDuelState();
// The same as one line of "name value" pairs.
std::string CellsOutsideDuelStateLine();

// --- Duel end --------------------------------------------------------------------------------
// Life Points: called after every loss of Life Points.
void CheckDuelOver();
// The five instant-win pieces in the side's hand.
void CheckOmbrakWin(int side);
// The five-card message on the side's Magic/Trap zones.
void CheckBoardWin(int side);
// The player loses / wins the running duel (the box "You have lost the duel!" / "You have won
// the duel!", the board closed, the result booked). Nothing happens once the duel is over.
void PlayerLosesDuel();
void PlayerWinsDuel();
// Marks the duel decided with the given result, hides and unloads the duel board and stops
// the opponent's turn loop; false (nothing done) when the duel was already over.
bool CloseDecidedDuel(int result);
// Books the decided duel: FinishDuel, or in developer mode 1 the developer result window.
void BookDecidedDuel();
// Once the close's own road has run, ends the road that decided the duel at once, up to where
// the person's command entered the game (platform::RoadEnded): nothing of it goes on.
[[noreturn]] void EndDecidingRoad();

// --- After the duel --------------------------------------------------------------------------
void FinishDuel();
void RollWinCards();

}  // namespace vantor
