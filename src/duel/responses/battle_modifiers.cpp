// The modifiers that depend on whose Battle Phase it is. They are rebuilt from nothing on each
// call; leaving a Battle Phase does not call this, so they last until the next turn starts.
#include "board/board_access.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "state/game.h"

namespace vantor {

void ApplyContinuousBoosts() {
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterAt(s, z).AttackModifier = 0;
            MonsterAt(s, z).DefenseModifier = 0;
        }
    }
    const int flag = Duel().BattleFlag;
    for (int s = 1; s <= 2; ++s) {
        const int o = OtherSide(s);
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            if (!FaceUp(m)) continue;
            switch (m.EffectCode) {
                case 338_fx:
                    if (flag != o) break;
                    for (int t = 1; t <= 5; ++t) {
                        if (FaceUp(MonsterAt(o, t))) MonsterAt(o, t).AttackModifier -= m.Param3;
                    }
                    break;
                case 341_fx:
                    if (flag == o) m.AttackModifier += m.Param3;
                    break;
                case 342_fx:
                    if (flag == s) m.AttackModifier += m.Param3;
                    break;
                case 382_fx:
                    // The mark of this attack's piercing never outlives the attack.
                    m.Param2 = 0;
                    break;
                default:
                    break;
            }
        }
    }
    RefreshBoard();
}

}  // namespace vantor
