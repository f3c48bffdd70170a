#include "board/card_ids.h"

#include "board/moves.h"
#include "board/piles.h"
#include "board/zones.h"
#include "state/game.h"

namespace vantor {

int NewCardId() {
    return ++Duel().LastCardId;
}

void ReleaseId(int card, int id) {
    DuelState& d = Duel();
    auto& t = d.IdsInTransit;
    constexpr int kRoom = 16;
    // Cards that leave the duel for good (Tokens) leave their identities behind: the oldest
    // makes room.
    if (d.IdsInTransitCount == kRoom) {
        for (int i = 1; i < kRoom; ++i) t[i] = t[i + 1];
        d.IdsInTransitCount = kRoom - 1;
    }
    t[++d.IdsInTransitCount] = {card, id};
}

int LandingId(int card) {
    DuelState& d = Duel();
    auto& t = d.IdsInTransit;
    for (int i = d.IdsInTransitCount; i >= 1; --i) {
        if (t[i].card != card) continue;
        const int id = t[i].id;
        for (int j = i; j < d.IdsInTransitCount; ++j) t[j] = t[j + 1];
        t[d.IdsInTransitCount--] = {};
        return id;
    }
    return NewCardId();
}

void ClaimId(int id) {
    if (id == 0) return;
    DuelState& d = Duel();
    auto& t = d.IdsInTransit;
    for (int i = d.IdsInTransitCount; i >= 1; --i) {
        if (t[i].id != id) continue;
        for (int j = i; j < d.IdsInTransitCount; ++j) t[j] = t[j + 1];
        t[d.IdsInTransitCount--] = {};
        return;
    }
}

void ClearIdsInTransit() {
    DuelState& d = Duel();
    d.IdsInTransit.Fill({});
    d.IdsInTransitCount = 0;
}

void IdentifyDuelCards() {
    DuelState& d = Duel();
    for (auto* ids : {&d.PlayerHandIds, &d.OppHandIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerDeckIds, &d.OppDeckIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerFusionDeckIds, &d.OppFusionDeckIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerCemeteryIds, &d.OppCemeteryIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerRemovedIds, &d.OppRemovedIds}) ids->Fill(0);
    for (int side : {kPlayer, kOpponent}) {
        for (int n = 1; n <= 5; ++n) {
            MonsterAt(side, n).Id = 0;
            MagicTrapAt(side, n).Id = 0;
        }
    }
    d.FieldCard.Id = 0;
    d.LastCardId = 0;
    ClearIdsInTransit();
    IdentifyCards();
}

void IdentifyCards() {
    DuelState& d = Duel();
    for (int side : {kPlayer, kOpponent}) {
        for (PileKind kind : {PileKind::Deck, PileKind::FusionDeck, PileKind::Hand,
                              PileKind::Cemetery, PileKind::Removed}) {
            const PileRef pile = PileOf(side, kind);
            for (int i = 1; i <= pile.Count(); ++i)
                if (pile[i] > 0 && pile.Id(i) == 0) pile.Id(i) = NewCardId();
        }
        for (int n = 1; n <= 5; ++n) {
            MonsterSlot& m = MonsterAt(side, n);
            if (m.CardNumber > 0 && m.Id == 0) m.Id = NewCardId();
            MagicTrapSlot& z = MagicTrapAt(side, n);
            if (z.CardNumber > 0 && z.Id == 0) z.Id = NewCardId();
        }
    }
    if (d.FieldCard.CardNo > 0 && d.FieldCard.Id == 0) d.FieldCard.Id = NewCardId();
}

void ReleaseZoneCard(MonsterSlot& m) {
    if (m.CardNumber > 0) ReleaseId(m.CardNumber, m.Id);
    m.CardNumber = 0;
    m.Id = 0;
}

void ReleaseZoneCard(MagicTrapSlot& z) {
    if (z.CardNumber > 0) ReleaseId(z.CardNumber, z.Id);
    z.CardNumber = 0;
    z.Id = 0;
}

void ReleaseZoneCard(FieldCardSlot& f) {
    if (f.CardNo > 0) ReleaseId(f.CardNo, f.Id);
    f.CardNo = 0;
    f.Id = 0;
}

int MonsterIdAt(Side side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return 0;
    MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber <= 0) return 0;
    if (m.Id == 0) m.Id = NewCardId();
    return m.Id;
}

int ZoneOfMonster(Side side, int id) {
    if (!IsSide(side) || id == 0) return 0;
    for (int n = 1; n <= 5; ++n) {
        const MonsterSlot& m = MonsterAt(side, n);
        if (m.CardNumber > 0 && m.Id == id) return n;
    }
    return 0;
}

bool HeldMonster::Stands() const {
    if (!IsSide(side) || slot < 1 || slot > 5 || id == 0) return false;
    const MonsterSlot& m = MonsterAt(side, slot);
    return m.CardNumber > 0 && m.Id == id;
}

HeldMonster HoldMonster(Side side, int slot) {
    const int id = MonsterIdAt(side, slot);
    if (id == 0) return {};
    return {side, slot, MonsterAt(side, slot).CardNumber, id};
}

}  // namespace vantor
