#pragma once
// The numbers a Monster zone stores for how its monster stands and how it came there. They are
// saved with the duel, so the values never change.
namespace vantor {

// MonsterSlot::Position: any value but 0 is defence.
constexpr int kAttackPosition = 0;
constexpr int kDefencePosition = 1;

// Placing::owner: which side owns a copy new to the duel (a Token, a card called from outside
// the decks), seen from the side it is placed on. A copy already in the duel keeps its owner.
constexpr int kOwnedBySide = 1;
constexpr int kOwnedByOtherSide = 0;

// MonsterSlot::SummonKind, also the summon kind the response window is told.
constexpr int kNoSummon = -1;  // a monster effect, or a monster moved without a summon
constexpr int kSummonSet = 0;  // set, or returned to the field
constexpr int kSummonNormal = 1;
constexpr int kSummonReverse = 2;  // turned face-up by a position change
constexpr int kSummonByEffect = 3;
constexpr int kSummonRitual = 5;  // the computer's Ritual summon
constexpr int kSummonOther = 6;
constexpr int kSummonSacrifice = 7;

}  // namespace vantor
