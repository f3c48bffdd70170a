#pragma once
// The working values of one continuous-effect pass, shared by its stages. Held wide: only the
// final clamp brings them back into range.
#include <bitset>

namespace vantor {

struct StatPass {
    long long atk[3][6]{};
    long long def[3][6]{};

    // The effect codes in the monster zones, face-down and empty zones' leftovers included.
    // The pass changes no zone's code, so they are gathered once, and a step whose code stands
    // nowhere skips its scan. Until they are gathered every code may stand.
    std::bitset<1569> monsterCodes;
    bool codesGathered = false;
    void GatherMonsterCode(int code) {
        codesGathered = true;
        if (code >= 0 && code < static_cast<int>(monsterCodes.size())) monsterCodes.set(code);
    }
    bool MayStandInMonsterZone(int code) const {
        return !codesGathered || code < 0 || code >= static_cast<int>(monsterCodes.size()) ||
               monsterCodes.test(code);
    }

    // The same for the Magic/Trap zones' own codes.
    std::bitset<1569> magicTrapCodes;
    bool magicTrapCodesGathered = false;
    void GatherMagicTrapCode(int code) {
        magicTrapCodesGathered = true;
        if (code >= 0 && code < static_cast<int>(magicTrapCodes.size())) magicTrapCodes.set(code);
    }
    bool MayStandInMagicTrapZone(int code) const {
        return !magicTrapCodesGathered || code < 0 ||
               code >= static_cast<int>(magicTrapCodes.size()) || magicTrapCodes.test(code);
    }
};

// Equipment and bound cards, the counting effects, the field card, the halvings and 1281.
void EquipmentAndFieldEffects(StatPass& p);
// 1167 zeroes ATK after this turn's bonuses, so it runs between the bonuses and the clamp.
void ZeroByMainType(StatPass& p);

}  // namespace vantor
