#pragma once
// The effect-code tables of battle. Each table is assembled in battle_tables.cpp from the
// range files listed there; a later change adds rows to a range file, never a file.
#include <string>
#include <vector>

#include "cards/effect_codes.h"

namespace vantor::battle {

// --- PlayerDefenseTraps / OppDefenseTraps: the defender's Set cards answering an attack ---------
// The player's column answers the computer's attack, the computer's column the player's.
struct DefenseTrapCall {
    int side = 0;  // the answering side
    int attackingSide = 0;
    int attackerSlot = 0;
    int targetSlot = 0;     // 0 on a direct attack; a redirecting answer writes the new zone here
    int zone = 0;           // the answering card's Magic/Trap zone, or its hand position
    bool endsPass = false;  // the computer's answer ends its scan of the later zones
};
using DefenseTrapHandler = void (*)(DefenseTrapCall&);
FxRange<DefenseTrapHandler> DefenseTrapCodesAttack();  // defense_trap_codes_attack.cpp
FxRange<DefenseTrapHandler> DefenseTrapCodesField();   // defense_trap_codes_field.cpp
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
    int attackerSlot = 0;
    int targetSlot = 0;  // 0 on a direct attack
    int zone = 0;        // the card's Magic/Trap zone
    // The card as it lay when it was offered.
    int card = 0;
    int p1 = 0, p2 = 0;
    // Each side's monster in this battle, 0 when it has none (a direct attack).
    int SlotOf(int side) const { return side == attackingSide ? attackerSlot : targetSlot; }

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
    int targetSlot = 0;  // follows a redirection
    int direct = 0;
    int attackerCard = 0;
    int defenderCard = 0;  // follows a redirection
    std::string title = "Attack";
    int code = 0;        // the row being run in an ordered pass
    bool ended = false;  // the attack ends at once, with none of the later steps
    bool counterAttack = false;
    bool destroyDefenderAfter = false;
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
std::vector<OppListEntry> OppClosingOrder(OppAttackPoint outcome, bool withBaseLoss);

// After the battle (opponent_attack_codes_after_battle.cpp).
FxRange<OppAttackHandler> OppAfterPositionCodes();  // the target's card, after any outcome
FxRange<OppAttackHandler> OppAfterBattleCodes();
const FxTable<OppAttackHandler>& OppAfterPositionTable();
const FxTable<OppAttackHandler>& OppAfterBattleTable();

}  // namespace vantor::battle
