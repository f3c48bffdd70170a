// Battle damage: the cards that cancel or reduce it, the dealing monster's own rules, the Life
// Points taken, and then the after-damage effects of the dealing monster.
#include <algorithm>
#include <limits>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/responses/responses.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace {

struct DamageCall {
    int dealer = 0;
    int slot = 0;
    long long damage = 0;  // worked out wide; kept within a Life Point amount when dealt
    int attackingSide = 0;
    int otherSlot = 0;
    int receiver = 0;
};

// Zone 0 (a direct attack) reads as an empty monster.
const MonsterSlot& ReceiverMonster(const DamageCall& c) {
    static const MonsterSlot kNone{};
    return c.otherSlot >= 1 && c.otherSlot <= 5 ? MonsterAt(c.receiver, c.otherSlot) : kNone;
}

void AnnounceOwnCard(const DamageCall& c, int card) {
    Announce(
        card,
        c.receiver == kOpponent ? "Your opponent's card is triggered!" : "Your card is triggered!",
        "Effect");
}

// The receiver's face-up cancelling cards, and the field card guarding its monster's type.
void Step2(DamageCall& c) {
    if (c.damage <= 0) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!FaceUp(m)) continue;
        if (m.EffectCode == 292_fx || (m.EffectCode == 859_fx && CountMonsters(c.receiver) > 0)) {
            AnnounceOwnCard(c, m.CardNumber);
            c.damage = 0;
        }
    }
    const FieldCardSlot& field = Duel().FieldCard;
    if (field.CardNo > 0 && field.EffectCode == 792_fx &&
        field.Param1 == ReceiverMonster(c).SubType) {
        Announce(field.CardNo, "The Field card is activated!", "Effect");
        c.damage = 0;
    }
}

// The receiver's face-up reducing cards.
void Step3(DamageCall& c) {
    if (c.damage <= 0) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!FaceUp(m) || m.EffectCode != 703_fx) continue;
        AnnounceOwnCard(c, m.CardNumber);
        c.damage -= m.Param1;
    }
}

// The receiver's field card that has gathered enough counters.
void Step6(DamageCall& c) {
    const FieldCardSlot& field = Duel().FieldCard;
    const int owner = c.receiver == kPlayer ? 1 : 0;
    if (field.CardNo > 0 && field.EffectCode == 1322_fx && field.Owner == owner &&
        field.Counters >= field.Param1)
        c.damage = 0;
}

// The dealing monster's own rules and the receiver's blocks.
void Step8(DamageCall& c) {
    const DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(c.dealer, c.slot);
    const bool direct = d.Battle.DirectAttack == -1;
    const int code = m.EffectCode;
    if (code == 491_fx || code == 598_fx) c.damage = HalfToEven(c.damage);
    if (code == 782_fx && direct) c.damage *= 2;
    if ((code == 1347_fx || code == 1391_fx || code == 1407_fx) && direct && m.EffectUsed == 1)
        c.damage = Card(m.CardNumber).Attack;
    if (code == 1039_fx) c.damage = 0;
    if (c.dealer == kPlayer && m.EffectArmed == -1) c.damage = 0;
    if (OfSide(c.receiver, d.NoBattleDamageA, d.NoBattleDamageB) == -1) c.damage = 0;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(c.receiver, z);
        if (FaceUp(e) && e.EffectCode == 1012_fx && e.Target == c.otherSlot) c.damage = 0;
    }
    if (OfSide(c.receiver, d.PlayerBattleDamageBlock, d.OppBattleDamageBlock) == -1 ||
        OfSide(c.receiver, d.PlayerDamageShield, d.OppDamageShield) == -1)
        c.damage = 0;
}

// The damage is dealt, turned back on the dealer by a 473 monster in the battle.
void Step9(DamageCall& c) {
    const int amount =
        static_cast<int>(std::clamp<long long>(c.damage, 0, std::numeric_limits<short>::max()));
    c.damage = amount;
    const bool turned =
        ReceiverMonster(c).CardNumber > 0 && ReceiverMonster(c).EffectCode == 473_fx;
    InflictDamage(turned ? c.dealer : c.receiver, amount, 1, 1, c.dealer);
}

void Step10(DamageCall& c) {
    if (DuelIsOver()) return;
    const int code = MonsterAt(c.dealer, c.slot).EffectCode;
    const auto handler = battle::AfterDamageTable().For(c.dealer, code);
    if (handler == nullptr) return;
    battle::BattleDamageCall call{.side = c.dealer,
                                  .slot = c.slot,
                                  .damage = static_cast<int>(c.damage),
                                  .attackingSide = c.attackingSide,
                                  .otherSlot = c.otherSlot};
    handler(call);
}

}  // namespace

// LEAST FORM: no hand discard (131), no Set card activated (292, 703), no 977, 674 or 1055 card,
// and no reaction to the damage beyond the dealing monster's own after-damage row.
void BattleDamageTriggers(int damagingSide, int damagingSlot, int amount, int attackingSide,
                          int targetSlot) {
    if (!IsSide(damagingSide) || damagingSlot < 1 || damagingSlot > 5) return;
    DamageCall c{.dealer = damagingSide,
                 .slot = damagingSlot,
                 .damage = amount,
                 .attackingSide = attackingSide,
                 .otherSlot = targetSlot,
                 .receiver = OtherSide(damagingSide)};
    Step2(c);
    Step3(c);
    Step6(c);
    if (c.damage <= 0) return;
    Step8(c);
    Step9(c);
    Step10(c);
}

}  // namespace vantor
