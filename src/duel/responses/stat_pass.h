#pragma once
// The working values of one continuous-effect pass, shared by its stages. Held wide: only the
// final clamp brings them back into range.
#include <bitset>

namespace vantor {

// The effect codes in one row of zones, face-down and empty zones' leftovers included. The
// pass changes no zone's code, so they are gathered once, and a step whose code stands nowhere
// skips its scan. Until they are gathered every code may stand.
struct ZoneCodes {
    std::bitset<1569> codes;
    bool gathered = false;
    void Gather(int code) {
        gathered = true;
        if (code >= 0 && code < static_cast<int>(codes.size())) codes.set(code);
    }
    bool MayHold(int code) const {
        return !gathered || code < 0 || code >= static_cast<int>(codes.size()) || codes.test(code);
    }
};

struct StatPass {
    long long atk[3][6]{};
    long long def[3][6]{};
    ZoneCodes monsterCodes;
    ZoneCodes magicTrapCodes;  // the Magic/Trap zones' own codes
    bool MayStandInMonsterZone(int code) const { return monsterCodes.MayHold(code); }
    bool MayStandInMagicTrapZone(int code) const { return magicTrapCodes.MayHold(code); }
};

// Equipment and bound cards, the counting effects, the field card, the halvings and 1281.
void EquipmentAndFieldEffects(StatPass& p);
// 1167 zeroes ATK after this turn's bonuses, so it runs between the bonuses and the clamp.
void ZeroByMainType(StatPass& p);

}  // namespace vantor
