// The ends and starts of the duel's owners. An end resets the owner's struct in one
// assignment; a start checks (test builds) or makes sure (other builds) that it is fresh.
#include <stdexcept>
#include <string>

#include "duel/turn/turn_flow.h"
#include "state/game.h"

namespace vantor {

// The cells carried across an owner's end on purpose, each with its rule; every other cell ends
// with its owner.
// - The next duel's decks (PlayerDuelDeck, PlayerDuelFusionDeck, OppDuelDeck,
//   OppDuelFusionDeck): filled before the duel board opens, read when it sets the duel up.
// - Life Points, DuelResult, RewardCards and DoubleStake: the decided duel's result and stake,
//   read by the windows after it; the next duel's set-up writes them.
// - Within a duel, the duel's cells (state/duel_state.h, DuelCells) last from turn to turn: the
//   countdowns, draw records, delayed effects, skips and locks count turns by design.
// Not carried: an attack obligation (MustAttack) ends with the turn in which it arose, and at
// the duel's end; a Level reduction (PlayedCardValue) lasts the rest of its turn only.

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
    X(OppHighestDestroyedLevel) X(PlayedCardValue) X(Summoning) X(Battle) X(Play)                \
    X(OpponentTurn)
#define VANTOR_PLAY_CELLS(X) \
    X(PendingEffect) X(ArmedSource) X(PlaySource) X(PlayedHandCard) X(PlayedZoneCard) \
    X(CurrentMTSlot) X(EffectNegated) \
    X(ResponseEvent) X(Effects)
#define VANTOR_BATTLE_CELLS(X) \
    X(AttackInProgress) X(AttackNotCounted) X(DirectAttack) X(BattleDamage) X(BattlePlayerSlot) \
    X(BattleSlotSaved) X(BattleOppSlot) X(BattleTargetSlot) X(BattleAttackerCard) \
    X(BattleDefenderCard) X(OppMonsterCountNoted) X(PlayerMonsterCountNoted) \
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
#else
    ResetTurnAndPlay();
#endif
}

void StartDuelCells() {
#if VANTOR_CHECK_CELLS
    const DuelState& d = Duel();
    ExpectFresh<TurnCells>(d, "turn", "The duel's start", gDuelEndedBy);
    ExpectFresh<PlayCells>(WithoutScratch(d), "play", "The duel's start", gDuelEndedBy);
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

}  // namespace vantor
