// The dealing monster's own effects once its battle damage is dealt, the same on both sides.
#include "board/screen/announce.h"
#include "board/zones.h"
#include "duel/arm_words.h"
#include "duel/battle/battle_tables.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

// Looks the zone up afresh at each call, so a write through the result lands on the board, on
// whatever monster stands in the dealing zone at that moment.
MonsterSlot& Dealer(const BattleDamageCall& c) {
    return MonsterAt(c.side, c.slot);
}
// The flag counts as set at exactly -1; any other value, 1 included, is no direct attack here.
bool Direct() {
    return Duel().Battle.DirectAttack == -1;
}
// The code goes in apart from the card, so a monster can run an effect under a code that is not
// its own: rows 777 and 538 below start 404 and 536.
void Start(const BattleDamageCall& c, int code) {
    MonsterEffect(c.side, code, c.slot, 0, Dealer(c).CardNumber);
}

void OwnEffect(BattleDamageCall& c) {
    Start(c, Dealer(c).EffectCode);
}
void Effect404(BattleDamageCall& c) {
    Start(c, 404_fx);
}
// Start passes no amount, so the damage goes into the monster's own Param1 first; the effect would
// otherwise start with the old value there.
void Effect488(BattleDamageCall& c) {
    Dealer(c).Param1 = c.damage;
    Start(c, 488_fx);
}
// The same order as for 488, but this code keeps the damage in Param4.
void Effect1035(BattleDamageCall& c) {
    Dealer(c).Param4 = c.damage;
    Start(c, 1035_fx);
}
void Direct536(BattleDamageCall& c) {
    if (Direct()) Start(c, 536_fx);
}
void DirectOwnEffect(BattleDamageCall& c) {
    if (Direct()) OwnEffect(c);
}
// Starts no effect: a direct hit only sets the mark on the monster, and a hit on another monster
// leaves it untouched.
void Direct954(BattleDamageCall& c) {
    if (Direct()) Dealer(c).EffectUsed = 1;
}
// Announced, then resolved at once; 1494 and 1563 act on the side that took the damage.
void Triggered(BattleDamageCall& c) {
    // Card and code are copied before the box goes up, so the resolution still names the monster
    // that dealt the damage. With 1494 on the player's monster the target side is the computer's;
    // with 1552 it is 0.
    const MonsterSlot& m = Dealer(c);
    const int card = m.CardNumber;
    int code = m.EffectCode;
    Announce(card, MonsterTriggered(c.side), "Triggered Effect");
    const int targetSide = code == 1494_fx || code == 1563_fx ? OtherSide(c.side) : 0;
    ResolveMonsterEffect(c.side, card, {.targetSide = targetSide, .sourceSlot = c.slot});
}

}  // namespace

// Each row gives the code and then one handler per side, here the same one twice, since the
// handlers take the side from the call.
FxRange<BattleDamageHandler> AfterDamageCodes() {
    return {"after-damage effects",
            1_fx,
            1568_fx,
            {{102_fx, &OwnEffect, &OwnEffect},
             {225_fx, &OwnEffect, &OwnEffect},
             {263_fx, &OwnEffect, &OwnEffect},
             {398_fx, &OwnEffect, &OwnEffect},
             {418_fx, &OwnEffect, &OwnEffect},
             {419_fx, &OwnEffect, &OwnEffect},
             {466_fx, &OwnEffect, &OwnEffect},
             {478_fx, &OwnEffect, &OwnEffect},
             {484_fx, &OwnEffect, &OwnEffect},
             {485_fx, &OwnEffect, &OwnEffect},
             {486_fx, &OwnEffect, &OwnEffect},
             {511_fx, &OwnEffect, &OwnEffect},
             {571_fx, &OwnEffect, &OwnEffect},
             {584_fx, &OwnEffect, &OwnEffect},
             {618_fx, &OwnEffect, &OwnEffect},
             {670_fx, &OwnEffect, &OwnEffect},
             {714_fx, &OwnEffect, &OwnEffect},
             {715_fx, &OwnEffect, &OwnEffect},
             {898_fx, &OwnEffect, &OwnEffect},
             {991_fx, &OwnEffect, &OwnEffect},
             {1040_fx, &OwnEffect, &OwnEffect},
             {1073_fx, &OwnEffect, &OwnEffect},
             {404_fx, &Effect404, &Effect404},
             {777_fx, &Effect404, &Effect404},
             {488_fx, &Effect488, &Effect488},
             {1035_fx, &Effect1035, &Effect1035},
             {536_fx, &Direct536, &Direct536},
             {538_fx, &Direct536, &Direct536},
             {554_fx, &DirectOwnEffect, &DirectOwnEffect},
             {1039_fx, &DirectOwnEffect, &DirectOwnEffect},
             {1240_fx, &DirectOwnEffect, &DirectOwnEffect},
             {1290_fx, &DirectOwnEffect, &DirectOwnEffect},
             {954_fx, &Direct954, &Direct954},
             {1494_fx, &Triggered, &Triggered},
             {1552_fx, &Triggered, &Triggered},
             {1553_fx, &Triggered, &Triggered},
             {1563_fx, &Triggered, &Triggered}}};
}

}  // namespace vantor::battle
