#pragma once
// The battle rules other subsystems ask about. Those not built yet are in least_forms.cpp.
#include "board/card_ids.h"

namespace vantor {

// --- Attack legality and costs -----------------------------------------------------------------
// Whether the side's monster in slot may attack now.
bool CanAttack(int side, int slot);
// Whether the side's monster in slot is the one an opposing face-up 33 monster's Reverse effect
// keeps from attacking (the monster it chose, not whatever stands in that zone now).
bool LockedByReverseEffect(int side, int slot);
// Whether the side's monster in slot may be chosen as an attack's target.
bool CanBeAttacked(int side, int slot);
// Whether the side's monster in the zone attacks directly (the player may be asked).
bool CanAttackDirectly(int side, int slot);
// The special battle code of the side's monster (its own or an equipped card's); an equipped
// card's zone is left in CurrentMTSlot.
int GetSlotBattleCode(int side, int slot);
// Whether the monster negates the effects of the monsters it destroys in battle.
bool NegatesBattleVictimEffects(int side, int slot);
// -1 while the side still has monsters that must attack, else 0.
int MustAttackRemaining(int side);
// Whether the attack cost of the side's monster in slot can be paid (for the computer: whether
// its Sacrifices are there); with pay, an affordable cost is paid.
bool PayAttackCost(int side, int slot, bool pay);

// --- The named attacker ------------------------------------------------------------------------
// Names the side's monster in slot as its attacker (PlayerAttackerSlot, OppAttackerSlot), held
// by its identity.
void NameAttacker(int side, int slot);
// The side's named attacker: it stands only while that monster is still in its zone.
HeldMonster NamedAttacker(int side);
// Notes the side's monster in slot as its monster in the battle (PlayerFighter, OppFighter), held
// by its identity. The attack's target is that record: a redirection notes the new monster here.
void NoteBattleFighter(int side, int slot);
// The side's monster in the battle: it stands only while that monster is still in its zone.
HeldMonster BattleFighter(int side);

// --- One attack --------------------------------------------------------------------------------
// Where an attack goes: the opponent's monster in slot, or the opponent directly (slot 0,
// direct 1).
struct AttackTarget {
    int slot = 0;
    int direct = 0;
};
// The player's monster in attackerSlot attacks. Answers where the attack went: an attack drawn
// onto another monster answers that monster's zone, one turned into a direct attack direct 1.
AttackTarget PlayerMonsterAttack(int attackerSlot, AttackTarget target);
// A defender whose own effect sends the attacking monster back to its owner's hand.
void CheckAttackTriggerEffect(int side, int card, int attackerSlot, int targetSlot);

// --- Answers during an attack ------------------------------------------------------------------
// The defender's Set traps that answer an attack (attackingSide 1: the computer's answer the
// player's attack; 2: the player's answer the computer's). An answer that draws the attack onto
// another of the defender's monsters leaves that monster's zone in targetSlot.
void OppDefenseTraps(int attackingSide, int attackerSlot, int& targetSlot);
void PlayerDefenseTraps(int attackingSide, int attackerSlot, int& targetSlot);
// The same for the battle's two monsters held since the attack was declared: a monster that came
// into either zone since is neither. `target` is the battle's record of the defending fighter: a
// redirecting answer holds the monster it chose there, at once.
void OppDefenseTraps(const HeldMonster& attacker, HeldMonster& target);
void PlayerDefenseTraps(const HeldMonster& attacker, HeldMonster& target);
// Each side's Set cards usable in any battle, for the battle's two monsters held since the
// attack was declared (nothing held for the target of a direct attack): a card whose monster has
// left by the time it acts is spent without effect.
void OppBattleTraps(int attackingSide, const HeldMonster& attacker, const HeldMonster& target);
void PlayerBattleTraps(int attackingSide, const HeldMonster& attacker, const HeldMonster& target);
// The same for the monsters in the zones now (targetSlot 0 on a direct attack).
void OppBattleTraps(int attackingSide, int attackerSlot, int targetSlot);
void PlayerBattleTraps(int attackingSide, int attackerSlot, int targetSlot);
// Deals battle damage from the damaging side's monster to the other side, with the reductions
// and the reactions to battle damage (targetSlot 0 on a direct attack). The monsters in the two
// zones are held as the call begins: a dealer that leaves in a window before the damage deals
// none, and a monster brought into either zone since takes no part.
void BattleDamageTriggers(int damagingSide, int damagingSlot, int amount, int attackingSide,
                          int targetSlot);
// The same for a battle's monster held since the attack was declared: one that has left deals
// none, and a monster that came into its zone since never deals in its place.
void BattleDamageTriggers(const HeldMonster& dealer, int amount, int attackingSide, int targetSlot);

// --- Destruction in battle ---------------------------------------------------------------------
// Whether the side's monster in slot would lose its zone in battle against otherSlot (0 asks
// for a prediction only: nothing is shown or moved).
bool ResolveBattleDestruction(int side, int slot, int otherSlot);
// Whether the side's monster in slot deals piercing damage.
bool HasPiercing(int side, int slot);
// One attack of the computer's monster, from its declaration to its result; direct 1 attacks
// the player, else the player's monster in targetSlot.
void OpponentMonsterAttack(int attackerSlot, int targetSlot, int direct);

}  // namespace vantor
