#include "board/zones.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"

namespace vantor {

// The union effects: a card placed while one of them is armed is a union equip.
bool IsUnionEffectCode(int code) {
    switch (code) {
        case 412_fx:
        case 413_fx:
        case 435_fx:
        case 436_fx:
        case 555_fx:
        case 557_fx:
        case 572_fx:
        case 885_fx:
            return true;
        default:
            return false;
    }
}

namespace {

void EmptyMonsterZone(MonsterSlot& m) {
    ReleaseZoneCard(m);
    // Class, SubKind, Level, GrowthCount, the modifiers, ClonedCard, PlacedNormally and
    // EffectFlag mean nothing in an empty zone: the next placement writes them.
    m.CardNumber = m.MainType = m.SubType = m.Position = 0;
    m.AttackedThisTurn = 0;
    for (int i = 1; i <= 5; ++i) m.AttackedTarget[i] = 0;
    m.PositionChanged = m.EffectUsed = m.BaseAttack = m.BaseDefense = 0;
    m.CurrentAttack = m.CurrentDefense = m.EffectCode = 0;
    m.Param1 = m.Param2 = m.Param3 = m.Param4 = 0;
    m.FaceDown = m.TurnAttackBonus = m.TurnDefenseBonus = m.TurnsInPlay = m.LockedBySlot = 0;
    m.LockedById = 0;
    m.EndTurnFate = m.SendAtEndTurn = m.MagicCounters = m.MagicCounterCapacity = 0;
    m.Counters = m.SummonKind = m.CannotAttack = m.Piercing = m.LinkedSlot = m.PartnerId = 0;
    m.LinkedId = m.EffectArmed = m.ACounters = m.MarkedId = m.SacrificeId = 0;
    m.TextParam1.clear();
    m.TextParam2.clear();
    m.AttackName.clear();
    m.AbilityName.clear();
}

void EmptyFieldCard() {
    ReleaseZoneCard(Duel().FieldCard);
    Duel().FieldCard = FieldCardSlot{};
}

// Copies a monster record, leaving the attack marks, attack ban, piercing and link of the
// destination as they were: a monster that changes sides starts those afresh.
void CopyKeepingTurnMarks(const MonsterSlot& from, MonsterSlot& to) {
    MonsterSlot kept = to;
    to = from;
    to.AttackedTarget = kept.AttackedTarget;
    to.CannotAttack = kept.CannotAttack;
    to.Piercing = kept.Piercing;
    to.LinkedSlot = kept.LinkedSlot;
    to.LinkedId = kept.LinkedId;
}

int CountFilled(const Array1<int, 20>& list) {
    int n = 0;
    for (int v : list)
        if (v > 0) ++n;
    return n;
}

}  // namespace

int FieldCardOwner() {
    return Duel().FieldCard.Owner == 1 ? kPlayer : kOpponent;
}

void LoadDuelDecks() {
    DuelState& d = Duel();
    for (int i = 1; i <= 40; ++i) {
        d.PlayerDeck[i] = d.PlayerDuelDeck[i];
        d.OppDeck[i] = d.OppDuelDeck[i];
    }
    for (int i = 1; i <= 20; ++i) {
        d.PlayerFusionDeck[i] = d.PlayerDuelFusionDeck[i];
        d.OppFusionDeck[i] = d.OppDuelFusionDeck[i];
    }
}

void StartDuel() {
    DuelState& d = Duel();
    // A duel may end while a play or a summon waits for its clicks, or in a turn whose cells
    // (a Level reduction, an attack obligation) would change the next: the last duel's end left
    // its turn and play cells fresh, and none of them reaches this duel.
    StartDuelCells();
    // The duel's own cells start afresh in one assignment, so none of the last duel's (a Normal
    // Summon used, a pile, a countdown) reaches this one. Kept: the decks the board laid out for
    // this duel, and the board's marks that it has opened and shows the first hand card.
    DuelCells fresh;
    fresh.PlayerDuelDeck = d.PlayerDuelDeck;
    fresh.PlayerDuelFusionDeck = d.PlayerDuelFusionDeck;
    fresh.OppDuelDeck = d.OppDuelDeck;
    fresh.OppDuelFusionDeck = d.OppDuelFusionDeck;
    fresh.PlayerDeck = d.PlayerDeck;
    fresh.OppDeck = d.OppDeck;
    fresh.PlayerFusionDeck = d.PlayerFusionDeck;
    fresh.OppFusionDeck = d.OppFusionDeck;
    fresh.DuelStarted = d.DuelStarted;
    fresh.CurrentIndex = d.CurrentIndex;
    static_cast<DuelCells&>(d) = std::move(fresh);
    // Life Points stand before the opening draw and its answers, which may read them.
    d.PlayerLP = 8000;
    d.OppLP = game().world.CurrentOpponent == 64 ? 32000 : 8000;
    d.PlayerDeckCount = d.OppDeckCount = 40;
    d.PlayerFusionCount = CountFilled(d.PlayerFusionDeck);
    d.OppFusionCount = CountFilled(d.OppFusionDeck);
    IdentifyDuelCards();
    EmptyFieldCard();
    ShuffleDeck(kBothSides);
    d.Phase = d.OppPhase = Phase::None;
    DrawCards(kPlayer, 5);
    DrawCards(kOpponent, 5);
    for (int n = 1; n <= 5; ++n) {
        d.PlayerMagicTraps[n].PlacedThisTurn = 0;
        d.OppMagicTraps[n].PlacedThisTurn = 0;
    }
    for (int n = 1; n <= 5; ++n) {
        ClearMonsterSlot(kPlayer, n);
        ClearMonsterSlot(kOpponent, n);
        ClearMagicTrapSlot(kPlayer, n);
        ClearMagicTrapSlot(kOpponent, n);
    }
    // What the last duel left in the zones has gone with it.
    ClearIdsInTransit();
    RefreshBoard();
    BeginTurn(kPlayer);
}

void ClearMonsterSlot(int side, int slot) {
    for (int s : {kPlayer, kOpponent}) {
        if (side != s && side != kBothSides) continue;
        if (slot > 5) {
            for (int n = 1; n <= 5; ++n) EmptyMonsterZone(MonsterAt(s, n));
        } else {
            EmptyMonsterZone(MonsterAt(s, slot));
        }
    }
}

void FillSlotFromRecord(MonsterSlot& m, const CardRecord& r) {
    m.Class = r.Class;
    m.SubKind = r.SubKind;
    m.Level = r.Level;
    m.MainType = r.MainType;
    m.SubType = r.SubType;
    m.BaseAttack = r.Attack;
    m.BaseDefense = r.Defense;
    m.EffectCode = r.EffectCode;
    m.Param1 = r.Param1;
    m.Param2 = r.Param2;
    m.Param3 = r.Param3;
    m.Param4 = r.Param4;
    m.TextParam1 = r.TextParam1;
    m.TextParam2 = r.TextParam2;
    m.AttackName = r.AttackName;
    m.AbilityName = r.AbilityName;
}

void FillSlotFromRecord(MagicTrapSlot& z, const CardRecord& r) {
    z.EffectCode = r.EffectCode;
    z.Param1 = r.Param1;
    z.Param2 = r.Param2;
    z.Param3 = r.Param3;
    z.Param4 = r.Param4;
    z.TextParam1 = r.TextParam1;
    z.TextParam2 = r.TextParam2;
}

void FillSlotFromRecord(FieldCardSlot& f, const CardRecord& r) {
    f.EffectCode = r.EffectCode;
    f.Param1 = r.Param1;
    f.Param2 = r.Param2;
    f.Param3 = r.Param3;
    f.Param4 = r.Param4;
    f.TextParam1 = r.TextParam1;
    f.TextParam2 = r.TextParam2;
}

void ClearMagicTrapSlot(int side, int slot) {
    if (slot == kFieldCardSlot) {
        EmptyFieldCard();
        return;
    }
    for (int s : {kPlayer, kOpponent}) {
        if (side != s && side != kBothSides) continue;
        if (slot > 5) {
            for (int n = 1; n <= 5; ++n) {
                ReleaseZoneCard(MagicTrapAt(s, n));
                MagicTrapAt(s, n) = MagicTrapSlot{};
            }
        } else {
            ReleaseZoneCard(MagicTrapAt(s, slot));
            MagicTrapAt(s, slot) = MagicTrapSlot{};
        }
    }
}

void PlaceMagicTrap(int side, int card, int target, RoadSite site) {
    if (!IsSide(side)) return;
    ExpectDuelOpen("A card landing in a Magic/Trap zone", card, site);
    int slot = 0;
    for (int n = 1; n <= 5 && slot == 0; ++n)
        if (MagicTrapAt(side, n).CardNumber == 0) slot = n;
    if (slot == 0) {
        ShowCantPlayMessage(3);
        return;
    }
    const CardRecord& rec = Card(card);
    MagicTrapSlot& z = MagicTrapAt(side, slot);
    z.CardNumber = card;
    z.Id = LandingId(card, side);
    z.FaceDown = (target == 0 && rec.EffectCode == 1403_fx) ? 1 : 0;
    z.TurnsInPlay = 0;
    FillSlotFromRecord(z, rec);
    BindTo(z, side, target);
    z.UnionEquipped = IsUnionEffectCode(Duel().PendingEffect.ArmedCode) ? 1 : 0;
    z.PlacedThisTurn = 1;
    RefreshBoard(Redraw::MagicTrapZones);
}

void SaveMonsterSlot(int side, int slot) {
    if (!IsSide(side)) return;
    CopyKeepingTurnMarks(MonsterAt(side, slot), Duel().SavedMonsterSlot);
}

void RestoreMonsterSlot(int side, int slot) {
    if (!IsSide(side)) return;
    MonsterSlot& m = MonsterAt(side, slot);
    const MonsterSlot& saved = Duel().SavedMonsterSlot;
    // A card placed here a moment ago keeps the identity it landed with; a record that moves
    // zones on its own takes its identity along.
    const int landed = m.CardNumber > 0 && m.CardNumber == saved.CardNumber ? m.Id : 0;
    CopyKeepingTurnMarks(saved, m);
    if (landed != 0) {
        m.Id = landed;
    } else {
        ClaimId(m.Id);
    }
}

}  // namespace vantor
