#pragma once
namespace vantor {

// What a destroyed monster of the side sets off when it leaves, and how the other cards react.
// The snapshot of the destroyed monster is passed in.
struct DestroyedMonster {
    int card = 0;
    int slot = 0;
    int position = 0;
    int summonKind = 0;
    bool owned = true;
    bool faceDown = false;
    int level = 0;
    int byBattle = 0;
};
void LeaveFieldEffects(int side, const DestroyedMonster& gone);

}  // namespace vantor
