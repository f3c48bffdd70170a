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

}  // namespace vantor::battle
