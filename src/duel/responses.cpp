// The simple form of responses and destruction until they are built in full: nobody answers
// an event, destruction applies no protection and runs no leave-field effect, damage knows no
// shields, and current ATK/DEF are the base values with this turn's changes.
#include "duel/responses.h"

#include <algorithm>

#include "app/game.h"
#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/turn_flow.h"

namespace vantor {

// A wrong side, a card number of 0 or less and a Token are dropped without a trace, so the destroy
// routines below can pass Tokens here unchecked.
void SendToCemetery(int side, int card) {
    if (!IsSide(side) || card <= 0 || IsTokenCard(card)) return;
    // While a face-up card with effect 179 or 1336 is on the field, the Cemetery is closed
    // and cards are removed from play instead.
    if (IsEffectOnField(kBothSides, 179, kZoneBoth) ||
        IsEffectOnField(kBothSides, 1336, kZoneBoth)) {
        AddToRemovedPile(side, card);
        return;
    }
    // A card its Cemetery will not take goes to the Removed pile instead, so it still ends up in a
    // pile.
    if (!CemeteryPile(side).Append(card)) AddToRemovedPile(side, card);
}

void DestroyMonster(int side, int slot, int byBattle) {
    if (!IsSide(side)) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber == 0) return;
    // Number and ownership are read through a reference into the zone, so the card has to be sent
    // on before the zone is cleared.
    SendToCemetery(OwnerOf(side, m.OwnedByController), m.CardNumber);
    // The zone is emptied before the cascades below, which can come back to DestroyMonster: a zone
    // that reads 0 is skipped there, so monsters linked to each other cannot recurse forever.
    ClearMonsterSlot(side, slot);
    DestroyEquippedCards(side, slot);
    DestroyAttachedMonsters(side, slot);
}

void DestroyMagicTrap(int side, int slot) {
    DuelState& d = game().duel;
    if (slot == kFieldCardSlot) {
        if (d.FieldCard.CardNo > 0) {
            const int card = d.FieldCard.CardNo;
            // The owner is taken before the number is zeroed; by the time SendToCemetery checks
            // the field, this card no longer counts as lying there.
            const int owner = FieldCardOwner();
            d.FieldCard.CardNo = 0;
            SendToCemetery(owner, card);
            RefreshBoard(0, 1);
        }
        ClearMagicTrapSlot(side, kFieldCardSlot);
        return;
    }
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber == 0) return;
    SendToCemetery(OwnerOf(side, z.OwnedByController), z.CardNumber);
    ClearMagicTrapSlot(side, slot);
}

void DestroyEquippedCards(int side, int slot) {
    if (!IsSide(side)) return;
    for (int i = 1; i <= 5; ++i)
        if (MagicTrapAt(side, i).CardNumber > 0 && MagicTrapAt(side, i).Target == slot)
            DestroyMagicTrap(side, i);
    const int other = OtherSide(side);
    // Cards across the field count this side's zones from 7: for slot 3, the side's own cards
    // match on Target 3 and the other side's on Target 9.
    for (int i = 1; i <= 5; ++i)
        if (MagicTrapAt(other, i).CardNumber > 0 && MagicTrapAt(other, i).Target == slot + 6)
            DestroyMagicTrap(other, i);
    if (game().duel.DuelResult == 0) RefreshBoard(0, 0);
}

void DestroyAttachedMonsters(int side, int slot) {
    if (!IsSide(side)) return;
    for (int i = 1; i <= 5; ++i) {
        const MonsterSlot& m = MonsterAt(side, i);
        // DestroyMonster calls back here for the zone it empties, so a chain of links falls one
        // after another. The test against slot keeps a monster from counting as attached to
        // itself.
        if (i != slot && m.CardNumber > 0 && m.FaceDown == 0 && m.LinkedSlot == slot)
            DestroyMonster(side, i, 0);
    }
    RefreshBoard(0, 0);
}

void RemoveMonsterFromGame(int side, int slot) {
    if (!IsSide(side)) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber == 0) return;
    // A Token goes to no pile, but its zone and whatever hangs on it are still cleared.
    if (!IsTokenCard(m.CardNumber))
        AddToRemovedPile(OwnerOf(side, m.OwnedByController), m.CardNumber);
    ClearMonsterSlot(side, slot);
    DestroyEquippedCards(side, slot);
    DestroyAttachedMonsters(side, slot);
}

void InflictDamage(int side, int amount, int kind, int unpreventable, int sourceSide) {
    if (!IsSide(side)) return;
    int& lp = LifePoints(side);
    // Only the lower end is bounded: 1000 points less 40000 stop at -32000. The reference writes
    // straight into the side's total, which must be done before CheckDuelOver looks at it.
    lp = std::max(-32000, lp - amount);
    CheckDuelOver();
}

void CheckTrapResponse(int responder, int kind, int summonKind) {
    // Clearing the flag means the action goes through; callers read it right after this call.
    game().duel.EffectNegated = 0;
}

void TriggerSetCards(int side, int effectCode, int value, int situation) {}

void RecalculateMonsterStats() {
    for (int side : {kPlayer, kOpponent})
        for (int i = 1; i <= 5; ++i) {
            MonsterSlot& m = MonsterAt(side, i);
            if (m.CardNumber == 0) continue;
            // Rebuilt from the base value each time, so repeated calls do not stack. Base 1000
            // with +500 for the turn and a modifier of -2000 gives -500, shown as 0.
            m.CurrentAttack =
                std::clamp(m.BaseAttack + m.TurnAttackBonus + m.AttackModifier, 0, 32000);
            m.CurrentDefense =
                std::clamp(m.BaseDefense + m.TurnDefenseBonus + m.DefenseModifier, 0, 32000);
        }
    RefreshMonsterZones();
}

}  // namespace vantor
