#pragma once
// The state of a duel: piles, zones, the field card, Life Points and the duel-wide variables.
// One instance, held as Duel(); StartDuel puts it into its start state.
#include <string>
#include <vector>

#include "platform/array1.h"
#include "state/battle_state.h"
#include "state/card_table.h"
#include "state/effects_state.h"
#include "state/field_action_state.h"
#include "state/held_card.h"
#include "state/monster_effect_state.h"
#include "state/opponent_turn_state.h"
#include "state/phases.h"
#include "state/play_state.h"
#include "state/summoning_state.h"

namespace vantor {

// Pile capacities (the deck sizes are in card_table.h). The Removed pile holds 60, not 40: a
// side owns 40 deck cards and up to 20 Fusion Deck cards, and all of them may end up removed
// from play.
constexpr int kHandSize = 40;
constexpr int kCemeterySize = 60;
constexpr int kRemovedSize = 60;

// Slot 7 in the Magic/Trap routines addresses the field card.
constexpr int kFieldCardSlot = 7;

// DuelState::DuelResult, kept as its number: how the duel stands for the player.
constexpr int kDuelRunning = 0;
constexpr int kDuelWon = 1;
constexpr int kDuelLost = 2;
constexpr int kDuelDrawn = 3;

// DuelState::PickerMode, kept as its number: how an effect opens the Cemetery window. Plain, it
// shows the pile or picks for the armed code; the revive picker takes a monster to revive.
constexpr int kPickerPlain = 0;
constexpr int kPickerRevive = 1;

// One Monster zone.
struct MonsterSlot {
    int CardNumber = 0;  // 0 = empty zone
    int Class = 0;
    int SubKind = 0;
    int Level = 0;
    int GrowthCount = 0;
    int MainType = 0;
    int SubType = 0;
    int Position = 0;  // 0 attack, 1 defence
    int AttackedThisTurn = 0;
    int PositionChanged = 0;
    int EffectUsed = 0;
    int BaseAttack = 0;
    int BaseDefense = 0;
    int CurrentAttack = 0;
    int CurrentDefense = 0;
    int EffectCode = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    std::string TextParam1;
    std::string TextParam2;
    std::string AttackName;
    std::string AbilityName;
    int FaceDown = 0;
    int TurnAttackBonus = 0;
    int TurnDefenseBonus = 0;
    int AttackModifier = 0;
    int DefenseModifier = 0;
    int TurnsInPlay = 0;
    // The other side's zone of the monster that keeps this one from attacking, and that monster's
    // identity (0: whatever stands in the zone).
    int LockedBySlot = 0;
    int LockedById = 0;
    int ClonedCard = 0;
    int PlacedNormally = 0;
    int EndTurnFate = 0;
    int SendAtEndTurn = 0;
    int MagicCounters = 0;
    int MagicCounterCapacity = 0;  // 0 none, 999 unlimited
    int Counters = 0;
    int EffectFlag = 0;
    Array1<int, 5> AttackedTarget{};  // element n = 1: attacked opposing zone n this turn
    int SummonKind = 0;               // 0 Set, 1 Normal, 3 Special by effect, 6 other, 7 Sacrifice
    int CannotAttack = 0;
    int Piercing = 0;
    int LinkedSlot = 0;
    int LinkedId = 0;   // 1300: the identity of the monster it is attached to (LinkTo)
    int PartnerId = 0;  // 526, 1105: the identity of the monster in zone Param2 it is linked to
    // 33, 378, 552: the identity of the other side's monster its mark names (MarkOther); the zone
    // cell beside it (Param3, Param2, Param1) is only where that monster stood when marked.
    int MarkedId = 0;
    // 581: the identity its Sacrifice (Param2) landed with, the one copy it brings back
    // (0: any copy of the number, for a monster placed before identities were known).
    int SacrificeId = 0;
    int EffectArmed = 0;
    int ACounters = 0;
    int Id = 0;  // the card copy's identity (board/card_ids.h); 0 in an empty zone
    bool operator==(const MonsterSlot&) const = default;
};

// One Magic/Trap zone.
struct MagicTrapSlot {
    int CardNumber = 0;  // 0 = empty zone
    int Target = 0;      // 0 none, 1-5 own monster zone, 7-11 the other side's zone (value - 6)
    int TargetId = 0;    // the identity of the monster bound to (BindTo); 0: whatever is there
    int FaceDown = 0;
    int PlacedThisTurn = 0;
    int TurnsInPlay = 0;
    int EffectCode = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    std::string TextParam1;
    std::string TextParam2;
    int UnionEquipped = 0;
    int Counters = 0;
    int Id = 0;
    bool operator==(const MagicTrapSlot&) const = default;
};

// The one field card zone, shared by both sides.
struct FieldCardSlot {
    int CardNo = 0;
    int Owner = 0;  // 1 the player's, 0 the opponent's
    int EffectCode = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    std::string TextParam1;
    std::string TextParam2;
    int Counters = 0;
    int Id = 0;
    bool operator==(const FieldCardSlot&) const = default;
};

// The effect waiting for a target click or a pick.
struct PendingEffectRecord {
    int ArmedCode = 0;
    int SourceSlot = 0;
    bool operator==(const PendingEffectRecord&) const = default;
};

using Pair = Array1<int, 2>;          // two-element records: elements 1 and 2
using SlotTable = Array2<int, 5, 2>;  // entries 1-5 by two columns

// Every cell of a duel belongs to one owner and lives as long as it does: the duel, the turn,
// or the player's card play. An owner's end resets its whole struct in one assignment
// (duel/turn/owner_ends.h), so a cell added to a struct cannot be left off a list of resets.

// The player's card play: from Play Card (or a Set card turned up, or a monster effect that
// arms a click) to its one exit.
struct PlayCells {
    // The effect waiting for a target click or a pick, and the monster that armed it: a code is
    // armed exactly while its play is under way (a monster effect's armed click is a play too).
    PendingEffectRecord PendingEffect;
    // The source of the pending effect (PendingEffect.SourceSlot) held from its arming, by its
    // identity and the values it last stood with: the click reads these once it has left.
    KnownMonster ArmedSource;
    int PlaySource = 0;
    // The hand card being played, held by name from the start of its play to its end: the
    // shown position is only what the hand window shows (board/moves.h, HoldPlayedCard).
    HeldCard PlayedHandCard;
    // The card being played from the player's Magic/Trap zone (CurrentMTSlot), held the same way
    // until its play ends: an answer may destroy it and bring another card into the zone.
    HeldMagicTrap PlayedZoneCard;
    int CurrentMTSlot = 0;
    // The monster a two-click play's first click chose (288), by its side and identity: a
    // command between the clicks may take it away and bring another monster into its zone.
    int FirstClickSide = 0;
    int FirstClickId = 0;
    // The identity of the card being played once it has left for the Cemetery (903): an answer
    // may lay other cards on top of it there.
    int PlayedCopyId = 0;
    int EffectNegated = 0;
    // The kind of the latest response window.
    int ResponseEvent = 0;
    // What the play's pick windows chose, and the effects' scratch answers (game().effects).
    EffectsState Effects;
    bool operator==(const PlayCells&) const = default;
};

// The turn: what a turn, its attacks, summons and windows share; nothing of it reaches the
// next turn.
struct TurnCells {
    int BattleFlag = 0;
    int MustAttack = 0;
    int AttackDeclared = 0;  // 1 while an attacker waits for its target click
    int AttackResolving = 0;
    // The computer's card that takes or brings the monsters it places (CurrentMTSlot: its 300 and
    // 606 cards, its 426 Trap), held by identity: the player's answers may destroy it, bring
    // another card (even a copy) into its zone, or note a zone of their own.
    HeldMagicTrap OppZoneCard;
    std::string PlayerSummonKeyword;
    std::string OppSummonKeyword;
    int NoBattleDamageA = 0;
    int NoBattleDamageB = 0;
    int NoDamageFlag = 0;
    int PlayerDamageShield = 0;
    int OppDamageShield = 0;
    int PlayerBattleDamageBlock = 0;
    int OppBattleDamageBlock = 0;
    int PlayerTrapLock = 0;  // -1 while that side may not activate Trap cards this turn
    int OppTrapLock = 0;
    int PlayerHighestDestroyedLevel = 0;
    int OppHighestDestroyedLevel = 0;
    int PlayedCardValue = 0;  // the Level reduction of a 593 for the rest of the turn

    // The cells of the turn's summons, attacks and windows, one group each.
    SummoningState Summoning;
    BattleState Battle;
    PlayState Play;
    OpponentTurnState OpponentTurn;

    // The monsters counted as they leave the field, for the summons a pair of them offers.
    DepartureCounts Departures;
    bool operator==(const TurnCells&) const = default;
};

// The duel: piles, zones, the field card, Life Points and what lasts from turn to turn.
struct DuelCells {
    // 1 from the moment the running duel is decided until the next duel is set up: a decided
    // duel is never ended twice, and turn steps stop on its cleared board.
    int DuelOver = 0;

    // The decks of the next duel, filled before the duel board opens.
    Array1<int, 40> PlayerDuelDeck{};
    Array1<int, 20> PlayerDuelFusionDeck{};
    Array1<int, 40> OppDuelDeck{};
    Array1<int, 20> OppDuelFusionDeck{};

    // Piles: cards at 1..count without gaps, 0 above.
    Array1<int, kHandSize> PlayerHand{};
    Array1<int, kHandSize> OppHand{};
    int PlayerHandCount = 0;
    int OppHandCount = 0;
    Array1<int, kDeckSize> PlayerDeck{};  // position 1 is the top
    Array1<int, kDeckSize> OppDeck{};
    int PlayerDeckCount = 0;
    int OppDeckCount = 0;
    Array1<int, kFusionDeckSize> PlayerFusionDeck{};
    Array1<int, kFusionDeckSize> OppFusionDeck{};
    int PlayerFusionCount = 0;
    int OppFusionCount = 0;
    Array1<int, kCemeterySize> PlayerCemetery{};  // position count arrived last
    Array1<int, kCemeterySize> OppCemetery{};
    int PlayerCemeteryCount = 0;
    int OppCemeteryCount = 0;
    Array1<int, kRemovedSize> PlayerRemoved{};
    Array1<int, kRemovedSize> OppRemoved{};
    int PlayerRemovedCount = 0;
    int OppRemovedCount = 0;

    // Each card copy's identity, beside its pile position (board/card_ids.h): what the game
    // holds across a window is the copy, not a number and a place.
    Array1<int, kHandSize> PlayerHandIds{}, OppHandIds{};
    Array1<int, kDeckSize> PlayerDeckIds{}, OppDeckIds{};
    Array1<int, kFusionDeckSize> PlayerFusionDeckIds{}, OppFusionDeckIds{};
    Array1<int, kCemeterySize> PlayerCemeteryIds{}, OppCemeteryIds{};
    Array1<int, kRemovedSize> PlayerRemovedIds{}, OppRemovedIds{};
    int LastCardId = 0;
    // The owner of each card copy, by identity (board/card_ids.h, CopyOwner): fixed when the
    // copy enters the duel.
    std::vector<signed char> CopyOwners;
    // The identity each copy landed with when it left the field, by the identity it stood with
    // there (board/card_ids.h, LandedAs); 0 for a copy that has not left it.
    std::vector<int> RenewedAs;
    // Identities of cards taken out of a place and not yet landed, latest last.
    struct IdInTransit {
        int card = 0;
        int id = 0;
        int fromPile = 0;  // the side whose pile it left; 0 when it left a zone
        bool operator==(const IdInTransit&) const = default;
    };
    Array1<IdInTransit, 16> IdsInTransit{};
    int IdsInTransitCount = 0;
    // Identities given lately to a card that landed with none waiting: the card's own may still
    // be released after it (a zone emptied after its card was sent on).
    Array1<IdInTransit, 8> IdsGivenLately{};
    int IdsGivenLatelyCount = 0;

    // Zones.
    Array1<MonsterSlot, 5> PlayerMonsters{};
    Array1<MonsterSlot, 5> OppMonsters{};
    MonsterSlot SavedMonsterSlot;  // scratch copy for a change of sides; nothing empties it
    Array1<MagicTrapSlot, 5> PlayerMagicTraps{};
    Array1<MagicTrapSlot, 5> OppMagicTraps{};
    FieldCardSlot FieldCard;

    // Life Points.
    int PlayerLP = 8000;
    int OppLP = 8000;

    // Turn and phase.
    int Phase = Phase::None;     // the player's turn's phase (state/phases.h)
    int OppPhase = Phase::None;  // the computer's turn's phase
    int TurnSide = 0;            // 1 the player's turn, 2 the opponent's
    int ActingSide = 0;
    int PlayerTurnCount = 0;
    int OppTurnCount = 0;
    int DuelResult = kDuelRunning;
    int DuelStarted = 0;

    // The shown hand position, and the scratch answer of FindEffectOnField.
    int CurrentIndex = 0;
    int FoundEffect = 0;

    // Pick windows.
    int PickerMode = kPickerPlain;
    int PickerSide = 0;
    int DiscardsLeft = 0;
    // The position shown in the pile viewers and pickers. A viewer opened to look stays open
    // from turn to turn, so its place lasts with the duel; each opening sets it anew.
    int PickerPosition = 0;

    // The card window and the field's pop-up menu: kept with the duel on purpose, since each
    // showing sets them first and the card window may stand open from turn to turn.
    int DisplayCard = 0;
    int MenuSide = 0;
    int MenuSlot = 0;

    // Draw-time records, countdowns and delayed effects.
    Pair DrawVirusA{}, DrawVirusB{}, DrawVirusC{}, DrawVirusD{};
    Pair PlayerDelayedEffect{}, OppDelayedEffect{};
    Array1<std::string, 2> PlayerCemeteryTexts{}, OppCemeteryTexts{};
    SlotTable PlayerSlotMarks{}, OppSlotMarks{}, SlotMarksC{};
    SlotTable PlayerSlotCards{}, OppSlotCards{};
    Array1<int, 5> PlayerSlotFlags{}, OppSlotFlags{};
    // The copy each row of the slot marks (1278, in the Removed pile) and of the slot flags
    // (1279, in the Cemetery) names: the identity it landed with there. Only that copy comes
    // back, while it still lies there; 0 lets any copy of the row's number come.
    Array1<int, 5> PlayerSlotMarkIds{}, OppSlotMarkIds{};
    Array1<int, 5> PlayerSlotFlagIds{}, OppSlotFlagIds{};
    int PlayerStandbyCard = 0;
    int OppStandbyCard = 0;
    Pair PlayerReviveAtStandby{}, OppReviveAtStandby{};
    Pair PlayerReviveA{}, OppReviveA{}, PlayerReviveB{}, OppReviveB{};
    Pair PlayerReviveC{}, OppReviveC{}, PlayerReviveD{}, OppReviveD{};
    Pair PlayerDelayedDiscard{}, OppDelayedDiscard{};
    Pair PlayerAtkTotal{}, OppAtkTotal{};
    Array1<int, 10> CemeteryEffectCards{};

    // Skips, locks and the Normal Summon marks.
    int PlayerSkipDraws = 0;
    int OppSkipDraws = 0;
    int PlayerBattleSkips = 0;
    int OppBattleSkips = 0;
    int PlayerPlaceLock = 0;
    int OppPlaceLock = 0;
    int PlayerNormalSummoned = 0;
    int OppNormalSummoned = 0;
    int DoubleStake = 0;

    // Answers in progress: whether a negated source is to be destroyed, and values handed to
    // placements and pick windows. Kept with the duel on purpose: every response window sets
    // DestroyNegatedCard to -1 and nothing sets it back, so a negation read before the duel's
    // first window reads 0, after it -1, whatever turn it is.
    int DestroyNegatedCard = 0;
    int EffectAmount = 0;
    int SummonedSubType = 0;

    // The monsters taken over until the end of the turn, by identity (board/card_ids.h): each
    // goes back to its owner when a turn of the side holding it ends, whichever side's turn it
    // was taken in, while it still stands where it was taken to.
    Array1<int, 10> TakenUntilEndOfTurn{};

    // The cells of the later duel subsystems that last the duel.
    FieldActionState FieldActions;
    MonsterEffectState MonsterEffects;
    bool operator==(const DuelCells&) const = default;
};

struct DuelState : DuelCells, TurnCells, PlayCells {
    bool operator==(const DuelState&) const = default;
};

}  // namespace vantor
