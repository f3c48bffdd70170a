// The ends and starts of the duel's owners. An end resets the owner's struct in one
// assignment; a start checks (test builds) or makes sure (other builds) that it is fresh.
#include <stdexcept>
#include <string>

#include "board/windows/battle_form.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor {

// The cells carried across an owner's end on purpose, each with its rule; every other cell ends
// with its owner.
// - The next duel's decks (PlayerDuelDeck, PlayerDuelFusionDeck, OppDuelDeck,
//   OppDuelFusionDeck): filled before the duel board opens, read when it sets the duel up.
// - Life Points, DuelResult and DoubleStake: the decided duel's result and stake,
//   read by the windows after it; the next duel's set-up writes them.
// - Within a duel, the duel's cells (state/duel_state.h, DuelCells) last from turn to turn: the
//   countdowns, draw records, delayed effects, skips and locks count turns by design; a
//   take-over until the end of the turn (TakenUntilEndOfTurn) lasts until a turn of the side
//   holding the monster ends, which may be the next; the negated source's answer
//   (DestroyNegatedCard) and the card window's card (DisplayCard) say why beside them.
// Not carried: an attack obligation (MustAttack) ends with the turn in which it arose, and at
// the duel's end; a Level reduction (PlayedCardValue) lasts the rest of its turn only; the
// departure counts (Departures) end with their batch's offer, else with the turn or the duel.
//
// The cells a duel writes outside the duel state, by owner.
// - A call's, taken back when the call returns, so none is held at a turn's or a duel's start
//   (the starts check them): the answers running (AnswersRunning: the response windows'
//   depth, the 1474 answers' depth, the pair destructions' depth) and the upkeep's guard,
//   RefreshState(0). The computer's working cells live in its calls' own structs (the hand
//   scans, the hand and card plays, the tribute and monster-effect calls) and end with them;
//   what lasts its turn is OpponentTurnState, a turn cell.
// - A window's while it stands open, set afresh when it loads and read only while it stands:
//   the pick windows' and viewers' positions and marks (DiscardForm, ShowDiscardForm, frmHand,
//   OppHandForm, frmFusionDeck, frmRemoved, frmChooseType), the Cemetery viewer's kept play and
//   its Cemetery effect in progress, the board's drawn pile tops (RefreshState(1)-(4), forgotten
//   at its load) and the throw of the Rock-Paper-Scissors window (RpsChoice). The series check
//   compares the cells of every duel window on the screen at every step.
// - Carried into the coming duel on purpose: FirstMover, the side the throw lets move first.
// - The game's, kept on purpose, none of them a rule's input: the text buffers the board and the
//   computer's attack reuse (duel_screen.cpp's paths and tips, ShowHandList's text, Step2's
//   text, PileFile's path, the card window's prefix_), the board's caches of what it drew
//   (tipsShown, the zones' DrawnRow), keyed by the board's load and the picture folder; the
//   file layer's folder listings and picture lookups, the resources' reader, the card table's
//   and the effect tables' builds; the window slots and load generations; the listeners the
//   tests and self-play set; and the two roads below, which only word this check's message.

namespace {

#if VANTOR_CHECK_CELLS
// The names only serve the message; the check itself compares whole structs, so a cell left
// off these lists is still caught (and reported as such).
// clang-format off
#define VANTOR_TURN_CELLS(X)                                                                     \
    X(BattleFlag) X(MustAttack) X(AttackDeclared) X(AttackResolving) X(OppZoneCard)              \
    X(PlayerSummonKeyword) X(OppSummonKeyword) X(NoBattleDamageA) X(NoBattleDamageB)             \
    X(NoDamageFlag) X(PlayerDamageShield) X(OppDamageShield) X(PlayerBattleDamageBlock)          \
    X(OppBattleDamageBlock) X(PlayerTrapLock) X(OppTrapLock) X(PlayerHighestDestroyedLevel)      \
    X(OppHighestDestroyedLevel) X(PlayedCardValue) X(Summoning) X(Battle) X(Play) X(OpponentTurn) \
    X(Departures)
#define VANTOR_PLAY_CELLS(X) \
    X(PendingEffect) X(ArmedSource) X(PlaySource) X(PlayedHandCard) X(PlayedZoneCard) \
    X(CurrentMTSlot) X(FirstClickSide) X(FirstClickId) X(PlayedCopyId) X(EffectNegated) \
    X(ResponseEvent) X(Effects)
#define VANTOR_BATTLE_CELLS(X) \
    X(AttackInProgress) X(AttackNotCounted) X(DirectAttack) X(BattleDamage) X(PlayerFighter) \
    X(OppFighter) X(OppMonsterCountNoted) X(PlayerMonsterCountNoted) \
    X(PlayerAttackerSlot) X(OppAttackerSlot) X(PlayerAttackerId) X(OppAttackerId)
// clang-format on

#define VANTOR_NAME_IF_STALE(cell) \
    if (!(now.cell == fresh.cell)) names += (names.empty() ? "" : ", ") + std::string(#cell);

std::string StaleNames(const BattleState& now, const BattleState& fresh) {
    std::string names;
    VANTOR_BATTLE_CELLS(VANTOR_NAME_IF_STALE)
    return names;
}

std::string StaleNames(const TurnCells& now, const TurnCells& fresh) {
    std::string names;
    VANTOR_TURN_CELLS(VANTOR_NAME_IF_STALE)
    if (!(now.Battle == fresh.Battle)) names += " (" + StaleNames(now.Battle, fresh.Battle) + ")";
    return names;
}

std::string StaleNames(const PlayCells& now, const PlayCells& fresh) {
    std::string names;
    VANTOR_PLAY_CELLS(VANTOR_NAME_IF_STALE)
    // The code left armed names the play that left it.
    if (!(now.PendingEffect == fresh.PendingEffect))
        names += " (code " + std::to_string(now.PendingEffect.ArmedCode) + ", source zone " +
                 std::to_string(now.PendingEffect.SourceSlot) + ")";
    return names;
}

// How the last turn and the last duel ended, for the message.
const char* gTurnEndedBy = "nothing (the game's start)";
const char* gDuelEndedBy = "nothing (the game's start)";

template <class Cells>
void ExpectFresh(const Cells& now, const char* owner, const char* starting, const char* road) {
    if (now == Cells{}) return;
    std::string names = StaleNames(now, Cells{});
    if (names.empty()) names = "a cell missing from the name list";
    throw std::logic_error(std::string(starting) + " found the " + owner + " cells " + names +
                           " left after " + road);
}

// The calls' cells outside the duel state: none is held when a turn or a duel starts.
void ExpectNoCallHeld(const char* starting, const char* road) {
    std::string names;
    for (const OutsideCell& cell : CellsOutsideDuelState()) {
        if (cell.owner != OutsideCell::Call || cell.now == 0) continue;
        names += (names.empty() ? "" : ", ") + std::string(cell.name);
    }
    if (names.empty()) return;
    throw std::logic_error(std::string(starting) + " found the cells outside the duel state " +
                           names + " held after " + road);
}
#endif

void ResetTurnAndPlay() {
    DuelState& d = Duel();
    static_cast<TurnCells&>(d) = TurnCells{};
    static_cast<PlayCells&>(d) = PlayCells{};
}

}  // namespace

void EndTurnCells(const char* road) {
    ResetTurnAndPlay();
#if VANTOR_CHECK_CELLS
    gTurnEndedBy = road;
#else
    (void)road;
#endif
}

void EndDuelCells(const char* road) {
    ResetTurnAndPlay();
#if VANTOR_CHECK_CELLS
    gDuelEndedBy = road;
    gTurnEndedBy = road;
#else
    (void)road;
#endif
}

#if VANTOR_CHECK_CELLS
namespace {
// The effects' scratch answers (the last rules text and cost worked out) are written before each
// read, by any window that shows a card: answers, not cells a play leaves behind.
PlayCells WithoutScratch(const PlayCells& cells) {
    PlayCells c = cells;
    c.Effects.DescriptionText.clear();
    c.Effects.CardCost = 0;
    return c;
}
}  // namespace
#endif

void StartTurnCells() {
#if VANTOR_CHECK_CELLS
    const DuelState& d = Duel();
    ExpectFresh<TurnCells>(d, "turn", "The turn's start", gTurnEndedBy);
    ExpectFresh<PlayCells>(WithoutScratch(d), "play", "The turn's start", gTurnEndedBy);
    ExpectNoCallHeld("The turn's start", gTurnEndedBy);
#else
    ResetTurnAndPlay();
#endif
}

void StartDuelCells() {
#if VANTOR_CHECK_CELLS
    const DuelState& d = Duel();
    ExpectFresh<TurnCells>(d, "turn", "The duel's start", gDuelEndedBy);
    ExpectFresh<PlayCells>(WithoutScratch(d), "play", "The duel's start", gDuelEndedBy);
    ExpectNoCallHeld("The duel's start", gDuelEndedBy);
#else
    ResetTurnAndPlay();
#endif
}

void StartPlayCells(const char* starting) {
#if VANTOR_CHECK_CELLS
    // What a play holds between its start and its exit; the picks and the response window's
    // kind are answers each play writes before it reads them.
    PlayCells held = Duel();
    held.Effects = EffectsState{};
    held.ResponseEvent = 0;
    held.EffectNegated = 0;
    ExpectFresh<PlayCells>(held, "play", starting, "the last play");
#else
    (void)starting;
#endif
}

std::vector<OutsideCell> CellsOutsideDuelState() {
    Game& g = game();
    std::vector<OutsideCell> cells{
        {"the answers running", AnswersRunning(), OutsideCell::Call},
        {"RefreshState(0)", g.screen.RefreshState[0], OutsideCell::Call},
        {"FirstMover", g.screen.FirstMover, OutsideCell::Carried},
    };
    const auto window = [&](platform::Form& form, std::initializer_list<OutsideCell> own) {
        if (form.Visible()) cells.insert(cells.end(), own);
    };
    const BattleForm& board = FormOf<BattleForm>();
    for (int i = 1; i <= 4 && board.Visible(); ++i)
        cells.push_back({"RefreshState(1-4)", g.screen.RefreshState[i], OutsideCell::Window});
    const auto w = OutsideCell::Window;
    DiscardForm& discard = FormOf<DiscardForm>();
    window(discard, {{"DiscardForm.DiscardPosition", discard.DiscardPosition, w}});
    ShowDiscardForm& cemetery = FormOf<ShowDiscardForm>();
    window(cemetery,
           {{"ShowDiscardForm.Viewing", cemetery.Viewing, w},
            {"ShowDiscardForm.OpenToView", cemetery.OpenToView, w},
            {"ShowDiscardForm.Side", cemetery.Side, w},
            {"ShowDiscardForm.LightMarker", cemetery.LightMarker, w},
            {"ShowDiscardForm.DarkMarker", cemetery.DarkMarker, w},
            {"ShowDiscardForm.CemeteryEffectActive", cemetery.CemeteryEffectActive, w},
            {"ShowDiscardForm.CemeteryEffectRemaining", cemetery.CemeteryEffectRemaining, w},
            {"ShowDiscardForm.CemeteryEffectCard", cemetery.CemeteryEffectCard, w},
            {"ShowDiscardForm.CemeteryEffectCardId", cemetery.CemeteryEffectCardId, w},
            {"ShowDiscardForm.CemeteryEffectSubType", cemetery.CemeteryEffectSubType, w}});
    frmHand& hand = FormOf<frmHand>();
    window(hand, {{"frmHand.HandPosition", hand.HandPosition, w}});
    OppHandForm& oppHand = FormOf<OppHandForm>();
    window(oppHand, {{"OppHandForm.DiscardPosition", oppHand.DiscardPosition, w}});
    frmFusionDeck& fusion = FormOf<frmFusionDeck>();
    window(fusion, {{"frmFusionDeck.FusionPosition", fusion.FusionPosition, w},
                    {"frmFusionDeck.Viewing", fusion.Viewing, w}});
    frmRemoved& removed = FormOf<frmRemoved>();
    window(removed, {{"frmRemoved.Viewing", removed.Viewing, w},
                     {"frmRemoved.OpenToView", removed.OpenToView, w},
                     {"frmRemoved.Side", removed.Side, w}});
    frmChooseType& type = FormOf<frmChooseType>();
    window(type, {{"frmChooseType.Chosen", type.Chosen(), w}});
    return cells;
}

std::string CellsOutsideDuelStateLine() {
    std::string line;
    for (const OutsideCell& cell : CellsOutsideDuelState()) {
        if (!line.empty()) line += ", ";
        line += cell.name;
        line += ' ';
        line += std::to_string(cell.now);
    }
    return line;
}

}  // namespace vantor
