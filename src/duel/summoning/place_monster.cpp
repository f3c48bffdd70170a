// Every monster that reaches a Monster zone comes through PlaceMonster: the zone, the normal
// summon, the other side's answer, the record from the card table and the summon-time rules.
#include <algorithm>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"

namespace vantor {

namespace {

// Sums and products of 16-bit card values are worked out wide and stored clamped.
int Clamp16(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -32768, 32767));
}

bool TakesOverSavedRecord(int side, int code) {
    return code == 93_fx || code == 300_fx || code == 970_fx || code == 1490_fx ||
           (side == kOpponent && code == 1105_fx);
}

bool KeepsTurnsInPlay(int code) {
    return code == 93_fx || code == 300_fx || code == 970_fx || code == 1490_fx;
}

bool InZoneRange(int n) {
    return n >= 1 && n <= 5;
}

// The zone of the computer's card that takes or brings the monster, while it still stands
// there; 0 once it has left, whatever an answer brought into the zone or noted since. A zone
// noted without a hold answers as it stands.
int OppZoneCardNow() {
    const DuelState& d = Duel();
    if (d.OppZoneCard.id != 0) return MagicTrapZoneNow(d.OppZoneCard);
    return InZoneRange(d.CurrentMTSlot) ? d.CurrentMTSlot : 0;
}

// 426 adds its Param1 to the monster it brings back; the Trap, gone in the answers, gives it as
// it last stood, and a card brought into its zone since gives nothing of its own.
int Bonus426(int side) {
    const DuelState& d = Duel();
    if (side == kOpponent) {
        if (const int zone = OppZoneCardNow(); zone > 0) return MagicTrapAt(side, zone).Param1;
        return d.OppZoneCard.id != 0 ? Card(d.OppZoneCard.card).Param1 : 0;
    }
    if (const int zone = PlayedZoneNow(); zone > 0) return MagicTrapAt(side, zone).Param1;
    const HeldMagicTrap& trap = d.PlayedZoneCard;
    return trap.id != 0 && trap.slot == d.CurrentMTSlot ? Card(trap.card).Param1 : 0;
}

void CopyFightingValues(MonsterSlot& m, const MonsterSlot& from) {
    m.Level = from.Level;
    m.MainType = from.MainType;
    m.SubType = from.SubType;
    m.BaseAttack = from.BaseAttack;
    m.BaseDefense = from.BaseDefense;
}
void CopyKnownValues(MonsterSlot& m, const KnownMonster& from) {
    m.Level = from.level;
    m.MainType = from.mainType;
    m.SubType = from.subType;
    m.BaseAttack = from.baseAttack;
    m.BaseDefense = from.baseDefense;
}

// Rules by the placed card's own code.
void RulesByEffectCode(int side, MonsterSlot& m) {
    const auto& s = Duel().Summoning;
    const int pick2 = game().effects.PickResult2;
    switch (m.EffectCode) {
        case 369_fx:
        case 1067_fx:
            m.BaseAttack = s.SacrificeAtkSum;
            m.BaseDefense = s.SacrificeDefSum;
            break;
        case 596_fx:
            m.BaseAttack = Clamp16(2LL * s.SacrificeAtkSum);
            break;
        case 960_fx:
            if (s.AltSummonFlag == -1) m.BaseAttack = m.Param1;
            break;
        case 1097_fx:
            m.BaseAttack = Clamp16(static_cast<long long>(m.Param2) * pick2);
            m.BaseDefense = Clamp16(static_cast<long long>(m.Param2) * pick2);
            break;
        case 1455_fx:
            m.EndTurnFate = Duel().TurnSide == side ? 3 : 2;
            break;
        default:
            break;
    }
}

// Rules by the pending code on the values just copied.
void RulesByPendingCode(int side, MonsterSlot& m, int waiting) {
    const DuelState& d = Duel();
    const auto& fx = game().effects;
    switch (waiting) {
        case 526_fx:
            m.Param2 = fx.PickResult1;
            m.PartnerId = d.Summoning.PartnerId;
            break;
        case 549_fx:
            if (InZoneRange(fx.PickResult1)) {
                CopyFightingValues(m, MonsterAt(OtherSide(side), fx.PickResult1));
            }
            m.GrowthCount = 0;
            m.Param1 = fx.PickResult1;
            break;
        case 1287_fx:
            // The values the source last stood with: it may have left before its token came.
            if (InZoneRange(d.PendingEffect.SourceSlot)) CopyKnownValues(m, d.ArmedSource);
            break;
        case 1462_fx:
            m.BaseAttack = Clamp16(fx.PickResult2);
            m.BaseDefense = Clamp16(fx.PickResult2);
            break;
        default:
            break;
    }
}

int MagicCounterCapacity(int side, const MonsterSlot& m) {
    switch (m.EffectCode) {
        case 506_fx:
        case 569_fx:
            return m.Param1;
        case 467_fx:
        case 507_fx:
            return m.Param2;
        case 1152_fx:
            return side == kPlayer ? m.Param2 : 0;
        case 513_fx:
        case 568_fx:
        case 963_fx:
            return 999;
        default:
            return 0;
    }
}

// A monster taken over brings its whole record; on the computer's side the card that took it
// is bound to it. The end-of-turn return also comes here, with no card behind it, so only a
// card of the taking code in the noted zone is bound (606 takes under 300).
void TakeOverSavedRecord(int side, int zone, int code) {
    DuelState& d = Duel();
    MonsterSlot& m = MonsterAt(side, zone);
    RestoreMonsterSlot(side, zone);
    m.PlacedNormally = 0;
    if (side != kOpponent || !InZoneRange(d.CurrentMTSlot)) return;
    if (code == 1105_fx) {
        // The taker links itself to the monster it took once the placement is done, held by its
        // identity (TakeAndLink): not through the zone it stood in as the placement began.
        game().effects.PickResult2 = zone;
        return;
    }
    const int takerZone = OppZoneCardNow();
    if (takerZone == 0) return;
    MagicTrapSlot& taker = MagicTrapAt(kOpponent, takerZone);
    const bool taking = taker.EffectCode == code || (code == 300_fx && taker.EffectCode == 606_fx);
    if (Occupied(taker) && taking) BindTo(taker, kOpponent, zone);
}

// The Magic/Trap card that takes the monster across (300, 606) has left in the answers to its
// arrival: it binds nothing, so it takes nothing.
bool TakerLeft(int side, int code) {
    const DuelState& d = Duel();
    if (side == kOpponent) return code == 300_fx && d.OppZoneCard.id != 0 && OppZoneCardNow() == 0;
    return (code == 300_fx || code == 606_fx) && d.PlaySource != 1 && d.PlayedZoneCard.id != 0 &&
           PlayedZoneNow() == 0;
}

void DoubleForEndOfTurnDamage(int side, MonsterSlot& m) {
    DuelState& d = Duel();
    m.BaseAttack = Clamp16(2LL * m.BaseAttack);
    const int grows = m.EffectCode == 1066_fx ? m.BaseAttack : Card(m.CardNumber).Attack;
    int& total = OfSide(side, d.PlayerAtkTotal, d.OppAtkTotal)[1];
    total = Clamp16(static_cast<long long>(total) + grows);
}

}  // namespace

int PlaceMonster(int side, int card, Placing how, RoadSite site) {
    if (!IsSide(side) || card <= 0 || card > kCardCount) return card;
    ExpectDuelOpen("A monster landing in a zone", card, site);
    DuelState& d = Duel();
    auto& fx = game().effects;
    const auto waiting = [&d, &how] { return how.handSummon ? 0 : d.PendingEffect.ArmedCode; };
    int zone = FindFreeMonsterSlot(side);
    if (side == kPlayer && waiting() == 1428_fx) zone = fx.PickResult2;
    // Callers place only into a free zone; without one nothing is placed.
    if (!InZoneRange(zone) || Occupied(MonsterAt(side, zone))) return card;

    const int placedCode = Card(card).EffectCode;
    int& normalSummoned = OfSide(side, d.PlayerNormalSummoned, d.OppNormalSummoned);
    if (placedCode == 128_fx || placedCode == 380_fx) {
        normalSummoned = 0;
    } else if (how.usesNormalSummon) {
        normalSummoned = 1;
    }
    d.SummonedSubType = Card(card).SubType;
    const int eventOnEntry = d.ResponseEvent;
    CheckTrapResponse(OtherSide(side), kRespondToMonster, how.summonKind);
    const int newOwner = how.owner == kOwnedBySide ? side : OtherSide(side);
    const int owner = LandingOwner(card, newOwner);
    if (d.EffectNegated != 0) {
        SendToCemetery(owner, card);
        const int code = waiting();
        if (side == kPlayer &&
            (code == 300_fx || code == 606_fx || code == 970_fx || code == 1105_fx)) {
            fx.PickResult1 = zone;
        }
        return card;
    }
    if (how.bringsSavedRecord && TakerLeft(side, waiting())) return 0;
    // An answer may have filled the zone in the meantime.
    if (Occupied(MonsterAt(side, zone))) zone = FindFreeMonsterSlot(side);
    if (zone == 0) {
        SendToCemetery(owner, card);
        return card;
    }

    ClearMonsterSlot(side, zone);
    MonsterSlot& m = MonsterAt(side, zone);
    m.CardNumber = card;
    m.Id = LandingId(card, newOwner);
    if (waiting() == 259_fx) {
        card = fx.PickResult1;
        m.ClonedCard = card;
        d.PendingEffect.ArmedCode = 0;
    } else {
        m.ClonedCard = 0;
    }
    const CardRecord& r = Card(card);
    FillSlotFromRecord(m, r);
    m.GrowthCount = 0;
    RulesByEffectCode(side, m);
    RulesByPendingCode(side, m, waiting());
    m.CurrentAttack = r.Attack;
    m.CurrentDefense = r.Defense;
    m.MagicCounters = m.Counters = m.ACounters = m.EffectFlag = m.EffectArmed = 0;
    m.SummonKind = how.summonKind;
    if (waiting() == 548_fx || m.EffectCode == 731_fx) m.CannotAttack = 1;
    m.MagicCounterCapacity = MagicCounterCapacity(side, m);

    const int pending = waiting();
    const bool takenOver = how.bringsSavedRecord && TakesOverSavedRecord(side, pending);
    if (takenOver) {
        TakeOverSavedRecord(side, zone, pending);
    } else if (pending == 426_fx) {
        m.BaseAttack = Clamp16(static_cast<long long>(m.BaseAttack) + Bonus426(side));
    } else {
        m.PlacedNormally = 1;
    }
    m.Position = m.EffectCode == 942_fx ? 1 : how.position;
    m.FaceDown = (m.EffectCode == 128_fx || m.EffectCode == 380_fx) ? 0 : (how.faceDown ? 1 : 0);
    if (m.EffectCode == 1359_fx) m.ACounters = m.Param2;
    if (side == kPlayer && m.EffectCode == 330_fx) {
        m.FaceDown = 1;
        SetMonsterPosition(kPlayer, zone, kDefencePosition, Changed::Forced);
    }
    m.PositionChanged = 0;
    if (how.untilEndOfTurn) TakeUntilEndOfTurn(m.Id);
    m.AttackedThisTurn = 0;
    if (pending == 459_fx || pending == 559_fx || pending == 1149_fx) m.AttackedThisTurn = 1;
    if (pending == 1547_fx) m.EndTurnFate = 1;
    for (int n = 1; n <= 5; ++n) m.AttackedTarget[n] = 0;
    m.EffectUsed = IsUnionEffectCode(pending) ? 1 : 0;
    if (!takenOver || !KeepsTurnsInPlay(pending)) m.TurnsInPlay = 0;
    RefreshBoard();

    int code = m.EffectCode;
    if (side == kPlayer) {
        ChooseOppMonsterOnSummon(zone, code);
    } else if (m.Position == 0) {
        LockStrongestAttacker(zone, code);
    }
    const int armed = waiting();
    if (side == kPlayer && (armed == 300_fx || armed == 337_fx || armed == 606_fx ||
                            armed == 970_fx || armed == 1105_fx)) {
        fx.PickResult1 = zone;
    }
    // The card that brings the monster, while it still stands in its zone: a card that came
    // into that zone in the answers is neither bound nor turned up.
    const int bringerZone = side == kPlayer ? PlayedZoneNow() : OppZoneCardNow();
    if (bringerZone > 0) {
        MagicTrapSlot& bringer = MagicTrapAt(side, bringerZone);
        if (armed == 266_fx || armed == 980_fx || armed == 981_fx) BindTo(bringer, side, zone);
        if (side == kPlayer && armed == 267_fx) {
            bringer.FaceDown = 0;
            BindTo(bringer, side, zone);
        }
    }
    if (armed == 969_fx) m.EndTurnFate = 1;
    if (armed == 870_fx) m.EndTurnFate = -1;
    if (armed == 1017_fx) DoubleForEndOfTurnDamage(side, m);
    // Bound to the source while it stands; a monster brought into its zone is not it.
    if (armed == 1300_fx && side == kPlayer && field_actions::PendingSourceStands())
        LinkTo(m, kPlayer, d.PendingEffect.SourceSlot);
    d.ResponseEvent = eventOnEntry;
    OnSummonEffects(side, zone, m.CardNumber, how.summonKind);
    return card;
}

void NoteOppZoneCard(int slot) {
    DuelState& d = Duel();
    d.CurrentMTSlot = slot;
    d.OppZoneCard = InZoneRange(slot) ? HoldMagicTrap(kOpponent, slot) : HeldMagicTrap{};
}

namespace {

// The monster with this identity has left the side's zone for the other side (or for a pile, its
// arrival negated): what was bound to it there goes with it, as when a monster leaves the field,
// and the side's holds on it end: a face-down monster attached to it stays unattached, and a 1105
// monster that took it holds it no more.
void ClearZoneLeftAcross(int side, int zone, int id) {
    DestroyBoundToLeaving(side, zone, id);
    for (int i = 1; i <= 5 && id != 0; ++i) {
        MonsterSlot& m = MonsterAt(side, i);
        if (!Occupied(m)) continue;
        if (m.LinkedId == id) LinkTo(m, side, 0);
        if (m.EffectCode == 1105_fx && m.PartnerId == id) m.PartnerId = 0;
    }
}

}  // namespace

bool PlaceAcross(int side, int zone, Placing how, RoadSite site) {
    if (!IsSide(side) || !InZoneRange(zone)) return false;
    ExpectDuelOpen("A monster changing sides", MonsterAt(side, zone).CardNumber, site);
    const int card = MonsterAt(side, zone).CardNumber;
    const int other = OtherSide(side);
    if (card <= 0 || FindFreeMonsterSlot(other) == 0) return false;
    const MonsterSlot before = MonsterAt(side, zone);
    ClearMonsterSlot(side, zone);
    CarryTokenAcross(card, before.Id);
    if (PlaceMonster(other, card, how) != 0) {
        ClearZoneLeftAcross(side, zone, before.Id);
        return true;
    }
    // Not taken after all: the monster stays as it stood, in its zone while that is free.
    const int home = Occupied(MonsterAt(side, zone)) ? FindFreeMonsterSlot(side) : zone;
    if (home == 0) {
        SendToCemetery(OwnerOf(side, before), card);
        ClearZoneLeftAcross(side, zone, before.Id);
        return false;
    }
    MonsterAt(side, home) = before;
    ClaimId(before.Id);
    RefreshBoard();
    return false;
}

bool ControlStays(int side, int zone, int endingId) {
    if (!IsSide(side) || !InZoneRange(zone)) return false;
    const MonsterSlot& m = MonsterAt(side, zone);
    if (!Occupied(m) || OwnerOf(side, m) == side) return true;
    const int id = MonsterIdAt(side, zone);
    if (endingId != 0 && TakenUntilEndOfTurn(id)) return true;
    for (int i = 1; i <= 5; ++i) {
        const MagicTrapSlot& card = MagicTrapAt(side, i);
        const bool takes = IsOneOf(card.EffectCode, {300_fx, 337_fx, 606_fx, 970_fx});
        if (takes && card.Id != endingId && BoundTo(card, side, zone)) return true;
        const MonsterSlot& taker = MonsterAt(side, i);
        if (taker.EffectCode == 1105_fx && taker.Id != endingId && taker.PartnerId == id)
            return true;
    }
    return false;
}

bool PlaceFrom(int side, int card, InPile from, Placing how, MoveSite site) {
    return PlaceFrom(side, HoldCopy(card, from), how, site);
}

bool PlaceFrom(int side, const HeldCard& held, Placing how, MoveSite site) {
    const int card = held.card;
    if (!IsSide(side) || card <= 0 || FindFreeMonsterSlot(side) == 0) return false;
    const MoveCheck check(card, "a placement", site);
    if (!TakeOutNow(held, site)) return false;
    PlaceMonster(side, card, how);
    check.Done();
    return true;
}

void ChooseOppMonsterOnSummon(int zone, int effectCode) {
    if (effectCode != 185_fx || CountMonsters(kOpponent) <= 0) return;
    // The choice is the player's next click, and no click comes before the computer's turn ends
    // (its end resets the play): armed there, it would only be a code left in the computer's plays.
    if (Duel().TurnSide != kPlayer) return;
    Announce(0, "Choose one of your opponent's monsters.", "Choose");
    Duel().PendingEffect.ArmedCode = 33_fx;
    game().effects.PickResult1 = zone;
    // The monster that asks, not its zone: an answer to its summon may destroy it before the
    // click.
    field_actions::HoldPendingSource(zone);
}

void LockStrongestAttacker(int zone, int effectCode) {
    if (effectCode != 33_fx || CountMonsters(kPlayer) <= 0) return;
    int best = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!Occupied(m)) continue;
        if (best == 0) {
            best = s;
            continue;
        }
        const MonsterSlot& b = MonsterAt(kPlayer, best);
        if (m.CurrentAttack > b.CurrentAttack ||
            (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense > b.CurrentDefense)) {
            best = s;
        }
    }
    if (best == 0) return;  // only zone blockers count: nobody to lock
    MonsterSlot& locked = MonsterAt(kPlayer, best);
    locked.LockedBySlot = zone;
    locked.LockedById = MonsterIdAt(kOpponent, zone);
    Announce(0, "Your " + CardName(locked.CardNumber) + " cannot attack!", "Effect");
}

}  // namespace vantor
