// The services of responses, destruction and returns that are not built yet, each in the
// least form the built callers rely on.
#include "board/board_access.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"

namespace vantor {

// LEAST FORM: the computer never answers inside the response window.
void ComputerAnswers(int kind, int summonKind, bool& followUps) {}

// LEAST FORM: no Set card is offered.
void TriggerSetCards(int side, int effectCode, int value, int situation) {}

// LEAST FORM: a destroyed monster sets off nothing and no other card reacts.
void LeaveFieldEffects(int side, const DestroyedMonster& gone) {}

// LEAST FORM: no leave-field effect and no End-Phase record; the card goes to its owner's
// Cemetery and the zone is emptied.
void DestroyMagicTrap(int side, int slot) {
    if (slot == kFieldCardSlot) {
        if (Duel().FieldCard.CardNo > 0) {
            const int card = Duel().FieldCard.CardNo;
            Duel().FieldCard.CardNo = 0;
            SendToCemetery(Duel().FieldCard.Owner == 1 ? 1 : 2, card);
            RefreshBoard(0, 1);
            ClearMagicTrapSlot(0, kFieldCardSlot);
        }
    } else if (IsSide(side) && slot >= 1 && slot <= 5) {
        const MagicTrapSlot& mt = MagicTrapAt(side, slot);
        if (mt.CardNumber > 0) {
            const int card = mt.CardNumber;
            const int owner = OwnerOf(side, mt.OwnedByController);
            SendToCemetery(owner, card);
            ClearMagicTrapSlot(side, slot);
        }
    }
    RefreshBoard(0, 1);
}

// LEAST FORM: no triggers; the monster goes to its owner's Removed pile and the zone is
// emptied with its Equipment and attached monsters.
void RemoveMonsterFromGame(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber <= 0) return;
    AddToRemovedPile(OwnerOf(side, m.OwnedByController), m.CardNumber);
    ClearMonsterSlot(side, slot);
    DestroyEquippedCards(side, slot);
    DestroyAttachedMonsters(side, slot);
}

// LEAST FORM: no triggers run on a return to the hand.
void ReturnMonsterToHand(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber == 0) return;
    const int card = m.CardNumber;
    const int owner = OwnerOf(side, m.OwnedByController);
    ClearMonsterSlot(side, slot);
    AddCardToHand(owner, card, 1);
    DestroyEquippedCards(side, slot);
    DestroyAttachedMonsters(side, slot);
}

// LEAST FORM: no triggers run on a return to the hand.
void ReturnMagicTrapToHand(int side, int slot) {
    DuelState& d = Duel();
    if (slot == kFieldCardSlot) {
        if (d.FieldCard.CardNo == 0) return;
        const int card = d.FieldCard.CardNo;
        const int owner = FieldCardOwner();
        ClearMagicTrapSlot(side, kFieldCardSlot);
        AddCardToHand(owner, card, 1);
        return;
    }
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber == 0) return;
    const int card = z.CardNumber;
    const int owner = OwnerOf(side, z.OwnedByController);
    ClearMagicTrapSlot(side, slot);
    AddCardToHand(owner, card, 1);
    RefreshBoard(0, 1);
}

// LEAST FORM: no Battle Phase modifiers; every monster's modifiers are cleared.
void ApplyContinuousBoosts() {
    DuelState& d = Duel();
    for (int s = 1; s <= 5; ++s) {
        d.PlayerMonsters[s].AttackModifier = d.PlayerMonsters[s].DefenseModifier = 0;
        d.OppMonsters[s].AttackModifier = d.OppMonsters[s].DefenseModifier = 0;
    }
    RefreshBoard(0, 0);
}

}  // namespace vantor
