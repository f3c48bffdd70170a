#pragma once
// The effect-code tables of battle. Each table is assembled in battle_tables.cpp from the
// range files listed there; a later change adds rows to a range file, never a file.
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "cards/effect_codes.h"

namespace vantor::battle {

// The battle's record of the side's fighter (Duel().Battle), which an attack's target is.
HeldMonster& FighterRecord(int side);

// --- PlayerDefenseTraps / OppDefenseTraps: the defender's Set cards answering an attack ---------
// The player's column answers the computer's attack, the computer's column the player's.
struct DefenseTrapCall {
    int side = 0;  // the answering side
    int attackingSide = 0;
    int attackerSlot = 0;
    HeldMonster attacker;  // the attacking monster, found again by identity after each window
    // The attacked monster (zone 0 on a direct attack), likewise: the battle's own record of it,
    // so that an answer drawing the attack onto another monster moves the battle's fighter.
    HeldMonster& target;
    int zone = 0;           // the answering card's Magic/Trap zone, or its hand position
    bool endsPass = false;  // the computer's answer ends its scan of the later zones
    // The answering card in its zone, held as it is offered: the answers to it may take it away
    // and bring another card into the zone, which is neither used up nor kept in its place.
    HeldMagicTrap card{};
};
using DefenseTrapHandler = void (*)(DefenseTrapCall&);
FxRange<DefenseTrapHandler> DefenseTrapCodes0001To1568();  // defense_trap_codes_0001_1568.cpp
const FxTable<DefenseTrapHandler>& DefenseTrapTable();

// A zone's card is tested against the codes in a fixed order that differs between the sides,
// so the order cannot come from the table's rows: each side keeps its own list of codes, and
// the handler of each is looked up in DefenseTrapTable(). A guarded code is tested only while
// the attack is still in progress.
struct DefenseTrapTest {
    int code = 0;
    bool guarded = false;
};
const std::vector<DefenseTrapTest>& PlayerDefenseTrapOrder();
const std::vector<DefenseTrapTest>& OppDefenseTrapOrder();
// Outside the zone order: the lasting card is offered in its own pass first, whoever attacks,
// and the hand card is looked for after the zones.
inline constexpr int kLastingAnswerCode = 149_fx;
inline constexpr int kHandAnswerCode = 671_fx;

// --- PlayerBattleTraps / OppBattleTraps: Set cards usable in any battle -------------------------
// Zone by zone; a zone holds one card, so its code alone picks the row. A handler is called
// twice: first to say whether its card may be used now and how it is offered (the player's
// question, the computer's announcement), then, once the other side's answer left it standing,
// to carry out the effect.
struct BattleTrapCall {
    int attackingSide = 0;
    // The battle's two monsters, found again by identity after each window: a monster that came
    // into either zone since is neither. Nothing is held for the target of a direct attack.
    HeldMonster attacker;
    HeldMonster target;
    int zone = 0;  // the card's Magic/Trap zone
    // The card as it lay when it was offered.
    int card = 0;
    int cardId = 0;
    int p1 = 0, p2 = 0;
    const HeldMonster& Held(int side) const { return side == attackingSide ? attacker : target; }
    // Each side's monster in this battle while it stands there; 0 when it has none (a direct
    // attack) or it has left.
    int SlotOf(int side) const { return Held(side).ZoneNow(); }

    bool resolve = false;  // false: the test; true: the effect
    // Filled by the test.
    bool usable = false;
    std::string text{};     // the player's question or the computer's announcement
    std::string title{};    // the computer's announcement's title
    bool turnedUp = false;  // the computer's card is turned face up before it is announced
    int kind = 3;           // the other side's response window
    int summonKind = 0;
    bool stays = false;  // equipment: stays on the field, and stays Set when negated
};
using BattleTrapHandler = void (*)(BattleTrapCall&);
FxRange<BattleTrapHandler> BattleTrapCodes();  // battle_trap_codes.cpp
const FxTable<BattleTrapHandler>& BattleTrapTable();

// --- ResolveBattleDestruction: whether a beaten monster leaves the field ------------------------
// Two lookups: the judged monster's own code, then the code of each card equipped to it.
struct DestructionCall {
    int side = 0;
    int slot = 0;
    int otherSlot = 0;  // 0 asks for a prediction only: nothing is shown or moved
    int zone = 0;       // the equipped card's Magic/Trap zone in the equipment passes
    int answer = -1;    // -1 destroyed, 0 stays
};
using DestructionHandler = void (*)(DestructionCall&);
FxRange<DestructionHandler> DestructionCodes();       // battle_destruction_codes.cpp
FxRange<DestructionHandler> DestructionEquipCodes();  // battle_destruction_equip_codes.cpp
const FxTable<DestructionHandler>& DestructionTable();
const FxTable<DestructionHandler>& DestructionEquipTable();

// --- BattleDamageTriggers: the dealing monster's own effect once the damage is dealt ------------
struct BattleDamageCall {
    int side = 0;  // the side whose monster dealt the damage
    int slot = 0;
    int damage = 0;  // as the reductions left it
    int attackingSide = 0;
    int otherSlot = 0;  // 0 on a direct attack
};
using BattleDamageHandler = void (*)(BattleDamageCall&);
FxRange<BattleDamageHandler> AfterDamageCodes();  // after_damage_codes.cpp
const FxTable<BattleDamageHandler>& AfterDamageTable();

// --- OpponentMonsterAttack: the codes that act at each step of the computer's attack -----------
// One attack's working state, shared by the road and the handlers of its steps. In every table
// the player's column acts for the player's monster or card, the computer's column for the
// attacker or the computer's card.
enum class OppAttackPoint {
    kBeforeAttackPosition,   // the removal codes valid before an outcome, target attacking
    kBeforeDefencePosition,  // the same, target defending
    kAttackerWins,           // attacker beats an attack-position target
    kEqual,                  // equal values at attack position
    kDefenderWins,           // attack-position target beats the attacker
    kAttackerBreaksDefence,  // attacker beats a defence-position target
};
struct OppAttackCall {
    int attackerSlot = 0;
    // The two monsters of the battle, held from the declaration (the target from a
    // redirection): a monster that an answer brings into either zone is not in this battle.
    // The target is the battle's record of the player's fighter itself (its zone 0 on a direct
    // attack): a redirection moves it once for every reader.
    HeldMonster attacker;
    HeldMonster& target = FighterRecord(kPlayer);
    // Their values as they last stood (refreshed by KnownFighter while they stand).
    mutable KnownMonster attackerKnown{};
    mutable KnownMonster targetKnown{};
    int direct = 0;
    int attackerCard = 0;
    std::string title = "Attack";
    int code = 0;        // the row being run in an ordered pass
    bool ended = false;  // the attack ends at once, with none of the later steps
    bool counterAttack = false;
    bool destroyDefenderAfter = false;
    // The target a declaration judged for those two (758's Sub-Type, 1003's strike back), by its
    // identity: an attack drawn onto another monster since leaves them unowed; 0 whoever fights.
    int judgedTarget = 0;
    bool destroyAttackerAfter = false;
    bool revealed = false;
    bool removeAttacker = false;
    bool removeDefender = false;
    bool asked510 = false;  // the player's removal question comes once a battle
    int attackValue = 0;
    int defendValue = 0;
    int difference = 0;
    bool piercing = false;
    int attackerATK = 0, attackerDEF = 0, defenderATK = 0, defenderDEF = 0;
    int savedBase = 0;
    int notedSubType = 0;
    OppAttackPoint point = OppAttackPoint::kBeforeAttackPosition;
    // The monster a victory or closing list speaks for, and the one it fought.
    int actingSide = 0;
    int actingSlot = 0;
    int actingCard = 0;
    int otherSlot = 0;
    int zone = 0;  // the Magic/Trap zone whose card is looked up
};
using OppAttackHandler = void (*)(OppAttackCall&);

// Declaration and attack triggers (opponent_attack_codes_declaration.cpp).
FxRange<OppAttackHandler> OppDeclarationCodes();      // the answers to the declaration
FxRange<OppAttackHandler> OppDeclaredCodes();         // once the attack is announced
FxRange<OppAttackHandler> OppAttackTriggerCodes();    // by zone code, one arm a monster
FxRange<OppAttackHandler> OppNoBattleDestroyCodes();  // destruction without battle
FxRange<OppAttackHandler> OppAttachmentCodes();       // a monster attaching to the other
FxRange<OppAttackHandler> OppRevealCodes();           // the revealed target's turn
FxRange<OppAttackHandler> OppAfterReplayCodes();      // after the replay rule
const FxTable<OppAttackHandler>& OppDeclarationTable();
const FxTable<OppAttackHandler>& OppDeclaredTable();
const FxTable<OppAttackHandler>& OppAttackTriggerTable();
const FxTable<OppAttackHandler>& OppNoBattleDestroyTable();
const FxTable<OppAttackHandler>& OppAttachmentTable();
const FxTable<OppAttackHandler>& OppRevealTable();
const FxTable<OppAttackHandler>& OppAfterReplayTable();

// The damage step's values (opponent_attack_codes_damage_step.cpp).
FxRange<OppAttackHandler> OppEquipModifierCodes();  // by each equipped card's code
FxRange<OppAttackHandler> OppDamageStepCodes();     // the monsters' own modifiers
FxRange<OppAttackHandler> OppDirectAttackCodes();   // by the attacker's zone code, one arm
FxRange<OppAttackHandler> OppBattleOpeningCodes();  // attacks that count; the field card
FxRange<OppAttackHandler> OppBattleValueCodes();    // the values compared
FxRange<OppAttackHandler> OppPiercingCodes();       // by the attacker's zone code
FxRange<OppAttackHandler> OppPiercingEquipCodes();  // by an equipped card's code
const FxTable<OppAttackHandler>& OppEquipModifierTable();
const FxTable<OppAttackHandler>& OppDamageStepTable();
const FxTable<OppAttackHandler>& OppDirectAttackTable();
const FxTable<OppAttackHandler>& OppBattleOpeningTable();
const FxTable<OppAttackHandler>& OppBattleValueTable();
const FxTable<OppAttackHandler>& OppPiercingTable();
const FxTable<OppAttackHandler>& OppPiercingEquipTable();

// The outcomes (opponent_attack_codes_outcome.cpp). The victory and closing lists are run in
// the order each outcome gives: an entry names a code and whether the acting monster's battle
// code (victory) or its zone code (closing) is tested instead of its card's code.
struct OppListEntry {
    int code = 0;
    bool other = false;  // victory: by GetSlotBattleCode; closing: by the zone code
};
FxRange<OppAttackHandler> OppRemovalCodes();
FxRange<OppAttackHandler> OppVictoryCodes();
FxRange<OppAttackHandler> OppClosingCodes();
FxRange<OppAttackHandler> OppReverseNegationCodes();  // by the attacker's card code
FxRange<OppAttackHandler> OppCounterCodes();
const FxTable<OppAttackHandler>& OppRemovalTable();
const FxTable<OppAttackHandler>& OppVictoryTable();
const FxTable<OppAttackHandler>& OppClosingTable();
const FxTable<OppAttackHandler>& OppReverseNegationTable();
const FxTable<OppAttackHandler>& OppCounterTable();
const std::vector<OppListEntry>& OppVictoryOrder(OppAttackPoint outcome, int actingSide);
// withBaseLoss false leaves out the closing code that lowers the winner's own ATK.
const std::vector<OppListEntry>& OppClosingOrder(OppAttackPoint outcome, bool withBaseLoss);

// After the battle (opponent_attack_codes_after_battle.cpp).
FxRange<OppAttackHandler> OppAfterPositionCodes();  // the target's card, after any outcome
FxRange<OppAttackHandler> OppAfterBattleCodes();
const FxTable<OppAttackHandler>& OppAfterPositionTable();
const FxTable<OppAttackHandler>& OppAfterBattleTable();

// Both roads: the monster of side in slot becomes an Equipment card of its side, bound to the
// other side's zone boundTo; its own zone is emptied with everything bound to it.
void AttachAsEquipment(int side, int slot, int boundTo);

// --- PlayerMonsterAttack: the codes that act at the steps of the player's attack ---------------
// Each step of the road runs the rows of its own table. The player's column acts for the
// player's card (the attacker, or the winner of an outcome), the computer's column for the
// computer's; each handler tests where its code stands (card record, zone, Magic/Trap zone)
// itself, so a walk over a table's rows in order is the step's order.

// What a battle destruction or a removal code is judged in.
enum class BattleOutcome {
    None,
    BeforeOutcome,         // both positions, before the values are compared
    AttackerWinsAtAttack,  // the target in attack position is beaten
    Equal,                 // equal values in attack position
    DefenderWinsAtAttack,  // the attacker is beaten by a target in attack position
    AttackerWinsAtDefence  // the target in defence position is beaten
};

// One attack's working state, shared by the road's steps and the codes they run.
struct PlayerAttackCall {
    int attackerSlot = 0;
    // The two monsters of the battle, held from the declaration (the target from a
    // redirection): a monster that an answer brings into either zone is not in this battle.
    // The target is the battle's record of the computer's fighter itself (its zone 0 on a
    // direct attack): a redirection moves it once for every reader.
    HeldMonster attacker;
    HeldMonster& target = FighterRecord(kOpponent);
    // Their values as they last stood (refreshed by KnownFighter while they stand).
    mutable KnownMonster attackerKnown{};
    mutable KnownMonster targetKnown{};
    int direct = 0;        // 1: the attack is, or became, a direct attack
    int attackerCard = 0;  // the attacker's card at the declaration
    std::string title;
    bool counterAttack = false;
    bool destroyDefenderAfter = false;
    // The target a declaration judged for those two (758's Sub-Type, 1003's strike back), by its
    // identity: an attack drawn onto another monster since leaves them unowed; 0 whoever fights.
    int judgedTarget = 0;
    bool destroyAttackerAfter = false;
    bool revealed = false;  // the target was face-down; its Reverse effect is still due
    bool removeAttacker = false;
    bool removeDefender = false;
    bool piercing = false;
    bool attackNil = false;  // the attacker's battle value is 0 against this target
    bool ended = false;      // the attack ends at once, skipping every later step
    int attackValue = 0;
    int defendValue = 0;
    int difference = 0;
    int defenderPosition = 0;  // the target's position when the values are taken
    int attackerATK = 0, attackerDEF = 0, defenderATK = 0, defenderDEF = 0;
    // The outcome being settled, and the battle destruction under way in it.
    BattleOutcome outcome = BattleOutcome::None;
    int winnerSide = 0;
    int winnerSlot = 0;
    int loserSlot = 0;
    int notedSubType = 0;  // the loser's, before it left
    int notedBaseAttack = 0;
    int notedBaseDefense = 0;
    bool passesLoser = false;  // the victory entry hands the loser's zone to the effect
    int code = 0;              // the code of the row being run
};
using PlayerAttackHandler = void (*)(PlayerAttackCall&);

// The rows of each step, by range file.
FxRange<PlayerAttackHandler> DeclarationCodes();    // player_attack_codes_declaration.cpp
FxRange<PlayerAttackHandler> AttackTriggerCodes();  // player_attack_codes_declaration.cpp
FxRange<PlayerAttackHandler> DestructionWithoutBattleCodes();  // ..._declaration.cpp
FxRange<PlayerAttackHandler> AttachmentCodes();          // player_attack_codes_declaration.cpp
FxRange<PlayerAttackHandler> FurtherAnswerCodes();       // player_attack_codes_declaration.cpp
FxRange<PlayerAttackHandler> RevealCodes();              // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> AfterRevealCodes();         // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> DamageStepModifierCodes();  // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> DirectAttackCodes();        // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> BattleOpeningCodes();       // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> BattleValueCodes();         // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> CounterKeeperCodes();       // player_attack_codes_damage_step.cpp
FxRange<PlayerAttackHandler> RemovalCodes();             // player_attack_codes_outcome.cpp
FxRange<PlayerAttackHandler> VictoryCodes();             // player_attack_codes_outcome.cpp
FxRange<PlayerAttackHandler> ClosingCodes();             // player_attack_codes_outcome.cpp
FxRange<PlayerAttackHandler> AfterPositionCodes();       // player_attack_codes_after_battle.cpp
FxRange<PlayerAttackHandler> AfterBattleCodes();         // player_attack_codes_after_battle.cpp

// The tables, named by the step that looks them up.
const FxTable<PlayerAttackHandler>& DeclarationTable();               // 2: the declaration
const FxTable<PlayerAttackHandler>& AttackTriggerTable();             // 3.1, 3.2: one arm each
const FxTable<PlayerAttackHandler>& DestructionWithoutBattleTable();  // 3.3: the first that acts
const FxTable<PlayerAttackHandler>& AttachmentTable();                // 3.4
const FxTable<PlayerAttackHandler>& FurtherAnswerTable();             // 5.2
const FxTable<PlayerAttackHandler>& RevealTable();                    // 6.2, a revealed target
const FxTable<PlayerAttackHandler>& AfterRevealTable();               // 6.4
const FxTable<PlayerAttackHandler>& DamageStepModifierTable();        // 9.3
const FxTable<PlayerAttackHandler>& DirectAttackTable();              // 10.4, 10.5
const FxTable<PlayerAttackHandler>& BattleOpeningTable();             // 11.2, 11.3
const FxTable<PlayerAttackHandler>& BattleValueTable();               // 11, 12: the values
const FxTable<PlayerAttackHandler>& CounterKeeperTable();             // 12.8
const FxTable<PlayerAttackHandler>& RemovalTable();                   // 13: by outcome
const FxTable<PlayerAttackHandler>& VictoryTable();                   // 13b.4
const FxTable<PlayerAttackHandler>& ClosingTable();                   // 13b.5
const FxTable<PlayerAttackHandler>& AfterPositionTable();             // 13.4
const FxTable<PlayerAttackHandler>& AfterBattleTable();               // 14.1, 14.2

// A victory list names the winner's codes in an order of its own, and whether each effect is
// handed the loser's zone; the handlers are looked up in VictoryTable().
struct VictoryEntry {
    int code = 0;
    bool passesLoser = false;
};
const std::vector<VictoryEntry>& AttackerWinsAtAttackList();
const std::vector<VictoryEntry>& AttackerWinsAtDefenceList();
const std::vector<VictoryEntry>& EqualDefendersList();
const std::vector<VictoryEntry>& EqualAttackersList();
const std::vector<VictoryEntry>& DefenderWinsAtAttackList();

// Runs the handlers of one side's column, row by row; stops once the attack ended or the duel
// was decided.
void RunColumn(const FxTable<PlayerAttackHandler>& table, PlayerAttackCall& c, int side);
// Runs each row's player handler, then its computer handler, row by row; stops the same way.
void RunRows(const FxTable<PlayerAttackHandler>& table, PlayerAttackCall& c);

}  // namespace vantor::battle
