#pragma once
// The working values of one continuous-effect pass, shared by its stages. Held wide: only the
// final clamp brings them back into range.
namespace vantor {

struct StatPass {
    long long atk[3][6]{};
    long long def[3][6]{};
};

// Equipment and bound cards, the counting effects, the field card, the halvings and 1281.
void EquipmentAndFieldEffects(StatPass& p);
// 1167 zeroes ATK after this turn's bonuses, so it runs between the bonuses and the clamp.
void ZeroByMainType(StatPass& p);

}  // namespace vantor
