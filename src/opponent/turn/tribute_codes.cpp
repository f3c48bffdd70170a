// The computer's Sacrifice summon by the monster's code: Sacrifices it takes for an extra
// effect or saves, and the cards a monster needs on the field before it is summoned.
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "opponent/turn/opponent_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::opponent_turn {
namespace {

// Adjusts the Sacrifice summon of single monsters through two tables. Count handlers change the
// number oppTributeSummon has worked out from the Level; rule handlers run later and can only
// clear summon, which the caller starts as true. An extra effect is marked by AltSummonFlag -1,
// which the caller clears before each hand card.
void OneMoreForEffect(TributeCall& call) {
    Duel().Summoning.AltSummonFlag = -1;
    call.sacrifices += 1;
}
// With two monsters of its own the computer can pay the raised price: a monster asking 1 Sacrifice
// now asks 2.
void MoreAgainstMonsters(TributeCall& call) {
    if (CountMonsters(kOpponent) >= 2 && CountMonsters(kPlayer) >= 2) OneMoreForEffect(call);
}
void MoreAgainstFullHand(TributeCall& call) {
    if (CountMonsters(kOpponent) >= 2 && Duel().PlayerHandCount >= 3) OneMoreForEffect(call);
}
void MoreAgainstMagicTraps(TributeCall& call) {
    if (CountMonsters(kOpponent) >= 2 && CountMagicTraps(kPlayer) >= 1) OneMoreForEffect(call);
}
// Monsters must outnumber Magic and Trap cards separately, not their sum: 4 against 3 and 3 saves
// a Sacrifice, 4 against 4 and 0 does not.
void FewerWithMonstersInCemetery(TributeCall& call) {
    const int monsters = CountCemeteryByClass(kOpponent, kClassMonster);
    if (monsters > CountCemeteryByClass(kOpponent, kClassMagic) &&
        monsters > CountCemeteryByClass(kOpponent, kClassTrap))
        call.sacrifices -= 1;
}
// One hand card of Level 4 or lower is enough to keep the full price. Otherwise 2 becomes 0, and a
// result below 0 also means no Sacrifice.
void FewerWithNothingSmall(TributeCall& call) {
    if (CountMonsters(kOpponent) != 0) return;
    const DuelState& d = Duel();
    for (int i = 1; i <= d.OppHandCount; ++i) {
        if (d.OppHand[i] > 0 && Card(d.OppHand[i]).Level <= 4) return;
    }
    call.sacrifices -= 2;
}
void FewerWithOneMonster(TributeCall& call) {
    DuelState& d = Duel();
    if (CountMonsters(kOpponent) == 1) {
        d.Summoning.AltSummonFlag = -1;
        call.sacrifices -= 1;
    }
    // Stored whether or not the count was lowered, so EffectAmount holds the final number either
    // way.
    d.EffectAmount = call.sacrifices;
}

bool OwnFaceUpMagicTrap(int card) {
    DuelState& d = Duel();
    // The search answers through the shared FoundEffect; without this reset an earlier search's
    // result could count as a find.
    d.FoundEffect = 0;
    FindCardIndex(kOpponent, card, kPlaceMagicTraps);
    return d.FoundEffect != 0;
}
void NeedsParam1Card(TributeCall& call) {
    if (!OwnFaceUpMagicTrap(Card(call.card).Param1)) call.summon = false;
}
void NeedsCard397(TributeCall& call) {
    if (!OwnFaceUpMagicTrap(397)) call.summon = false;
}
void NeverHere(TributeCall& call) {
    call.summon = false;
}
void NeedsNamedMonster(TributeCall& call) {
    const std::string& keyword = Card(call.card).TextParam1;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (m.CardNumber > 0 && m.FaceDown == 0 && NameContains(Card(m.CardNumber), keyword))
            return;
    }
    call.summon = false;
}
// The bound itself passes: a Param1 of 1000 needs 1500 Life Points, and 1499 fails.
void NeedsLifePoints(TributeCall& call) {
    if (!(Duel().OppLP >= Card(call.card).Param1 * 1.5)) call.summon = false;
}
void NeedsSetCard(TributeCall& call) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber > 0 && mt.FaceDown == 1) return;
    }
    call.summon = false;
}
void NeedsParam1InCemetery(TributeCall& call) {
    if (!IsInCemetery(kOpponent, Card(call.card).Param1)) call.summon = false;
}

}  // namespace

// The caller runs the computer column without a null test, so each row needs a handler there. A
// code without a row keeps its count.
FxRange<TributeHandler> TributeCountCodes() {
    return {"Sacrifice counts",
            1_fx,
            1568_fx,
            {{381_fx, nullptr, &MoreAgainstMonsters},
             {448_fx, nullptr, &MoreAgainstFullHand},
             {663_fx, nullptr, &MoreAgainstFullHand},
             {522_fx, nullptr, &MoreAgainstMagicTraps},
             {675_fx, nullptr, &FewerWithMonstersInCemetery},
             {897_fx, nullptr, &FewerWithNothingSmall},
             {960_fx, nullptr, &FewerWithOneMonster}}};
}

// A code without a row adds no condition of its own.
FxRange<TributeHandler> TributeRuleCodes() {
    return {"Sacrifice summon rules",
            1_fx,
            1568_fx,
            {{128_fx, nullptr, &NeedsParam1Card},
             {505_fx, nullptr, &NeedsParam1Card},
             {380_fx, nullptr, &NeedsCard397},
             {379_fx, nullptr, &NeverHere},
             {602_fx, nullptr, &NeedsNamedMonster},
             {682_fx, nullptr, &NeedsLifePoints},
             {924_fx, nullptr, &NeedsSetCard},
             {1032_fx, nullptr, &NeedsParam1InCemetery},
             {1034_fx, nullptr, &NeedsParam1InCemetery}}};
}

}  // namespace vantor::opponent_turn
