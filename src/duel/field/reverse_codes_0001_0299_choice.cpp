// The Reverse effects of codes 1-299 that choose a target. The player picks by questions over
// the candidates, slot by slot, until the pick is made; the computer picks by a fixed rule. A
// pass that finds no candidate at all ends the repetition instead of asking forever.
#include <algorithm>
#include <optional>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "duel/field/field_tables.h"
#include "duel/field/reverse_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_arms.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

void RestoreActingSide() {
    Duel().ActingSide = Duel().TurnSide;
}

// The computer's pick among the player's monsters for codes 33: the highest ATK, then the
// higher DEF, then the lowest zone.
template <class Test>
int StrongestByAttackThenDefense(int side, Test test) {
    int best = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(side, slot);
        if (!test(m, slot)) continue;
        if (best == 0) {
            best = slot;
            continue;
        }
        const MonsterSlot& b = MonsterAt(side, best);
        if (m.CurrentAttack > b.CurrentAttack ||
            (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense > b.CurrentDefense))
            best = slot;
    }
    return best;
}

bool AnyFaceUpMonster(int side) {
    for (int slot = 1; slot <= 5; ++slot)
        if (FaceUp(MonsterAt(side, slot))) return true;
    return false;
}

// --- 33: a monster of the other side that may not attack while this one is on the field ------

void LockAttacker(ReverseCall& c) {
    const int other = OtherOf(c);
    if (!AnyFaceUpMonster(other)) return;
    AnnounceNamed(c);
    // The lock names the monster chosen, not its zone: one that comes into the zone later may
    // attack, and a change of sides never moves the lock onto a monster of the locker's side.
    MonsterSlot* self = OwnMonster(c);
    if (c.attackerSlot != 0) {
        if (self) MarkOther(*self, self->Param3, HoldMonster(other, c.attackerSlot));
        return;
    }
    HeldMonster chosen;
    if (PlayersHalf(c)) {
        // Every face-up monster is asked about; the last Yes of a pass is the choice.
        while (chosen.card == 0 && AnyFaceUpMonster(other)) {
            for (int slot = 1; slot <= 5; ++slot) {
                const MonsterSlot& m = MonsterAt(other, slot);
                if (FaceUp(m) && AskYesNo(m.CardNumber, "Choose this monster?"))
                    chosen = HoldMonster(other, slot);
            }
        }
    } else {
        const int zone = StrongestByAttackThenDefense(
            other, [](const MonsterSlot& m, int) { return FaceUp(m); });
        if (zone == 0) return;
        const MonsterSlot& m = MonsterAt(other, zone);
        Announce(m.CardNumber, "Your " + CardName(m.CardNumber) + " is chosen!", "Effect");
        chosen = HoldMonster(other, zone);
    }
    if (self && chosen.card != 0) MarkOther(*self, self->Param3, chosen);
}

// --- 198: look at a face-down monster of the other side; an Effect Monster is destroyed ------

int FirstFaceDown(int side) {
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(side, slot);
        if (Occupied(m) && m.FaceDown != 0) return slot;
    }
    return 0;
}

void LookAtFaceDown(ReverseCall& c) {
    const int other = OtherOf(c);
    if (FirstFaceDown(other) == 0 || CountMonsters(other) <= 0) return;
    AnnounceNamed(c);
    int chosen = 0;
    if (PlayersHalf(c)) {
        while (chosen == 0 && FirstFaceDown(other) != 0) {
            for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
                const MonsterSlot& m = MonsterAt(other, slot);
                if (Occupied(m) && m.FaceDown != 0 &&
                    AskYesNo(0, "Look at your opponent's monster in slot " + std::to_string(slot) +
                                    " (from the left)?"))
                    chosen = slot;
            }
        }
    } else {
        chosen = FirstFaceDown(other);
        Announce(-1, "Your " + CardName(MonsterAt(other, chosen).CardNumber) + " is chosen!",
                 "Effect");
    }
    const MonsterSlot& m = MonsterAt(other, chosen);
    if (m.SubKind == 1) {
        Announce(m.CardNumber, "It is destroyed!", "Result");
        Duel().ActingSide = c.side;
        DestroyMonster(other, chosen);
        RestoreActingSide();
    } else {
        Announce(m.CardNumber, "Nothing happens.", "Result");
    }
}

// --- 210: a card of Class Param1 from the own Cemetery to the hand ---------------------------

int CountOfClass(const PileRef& pile, int cardClass) {
    int n = 0;
    for (int i = 1; i <= pile.Count(); ++i) n += Card(pile[i]).Class == cardClass;
    return n;
}

void ReturnFromCemetery(ReverseCall& c) {
    const PileRef cemetery = CemeteryPile(c.side);
    const int cardClass = c.param1;
    if (PlayersHalf(c)) {
        if (CountOfClass(cemetery, cardClass) == 0) return;
        if (!AskYesNo(c.card, "Would you like to return a card from your Cemetery to your hand?"))
            return;
        if (IsCemeteryRemovalBlocked(kPlayer, 210_fx)) return;
        // The copy answered Yes, held from its question: another copy is another card.
        const HeldCard chosen = play_effects::PileWalk(
            kPlayer, PileKind::Cemetery, [&](int i) -> std::optional<play_effects::WalkQuestion> {
                if (Card(cemetery[i]).Class != cardClass) return std::nullopt;
                return play_effects::WalkQuestion{cemetery[i]};
            });
        MoveCard(chosen, {kPlayer, Landing::Hand});
        return;
    }
    Announce(c.card, "Your opponent's Monster's effect is activated!", "Effect");
    if (IsCemeteryRemovalBlocked(kOpponent, 210_fx) || CountOfClass(cemetery, cardClass) == 0) {
        Announce(c.card, "Your opponent has no legal targets in his or her Cemetery.", "Effect");
        return;
    }
    int chosen = 0;
    while (chosen == 0) {
        const int i = game().rng.RandomInt(cemetery.Count());
        if (Card(cemetery[i]).Class == cardClass) chosen = i;
    }
    const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, chosen});
    Announce(held.card, "Your opponent chooses this card.", "Effect");
    MoveCard(held, {kOpponent, Landing::Hand});
}

// --- 251 and 252: destroy or return Param1 monsters of either side ---------------------------

bool AnyTargetable(const ReverseCall& c) {
    for (int side : {kPlayer, kOpponent})
        for (int slot = 1; slot <= 5; ++slot)
            if (Occupied(MonsterAt(side, slot)) &&
                CanTargetMonster(side, slot, kClassMonster, c.side))
                return true;
    return false;
}

int MonstersOnField() {
    return CountMonsters(kPlayer) + CountMonsters(kOpponent);
}

void PlayerDestroys(int& n) {
    // A round in which no monster could be offered ends the choice: the rest cannot be asked.
    bool offered = true;
    while (MonstersOnField() >= 1 && n >= 1 && offered) {
        offered = false;
        for (int slot = 1; slot <= 5 && n > 0; ++slot) {
            const MonsterSlot& m = MonsterAt(kOpponent, slot);
            if (!Occupied(m) || !CanTargetMonster(kOpponent, slot, kClassMonster, kPlayer))
                continue;
            offered = true;
            if (!AskYesNo(m.CardNumber, "Destroy this monster?")) continue;
            Duel().ActingSide = kPlayer;
            DestroyMonster(kOpponent, slot);
            RestoreActingSide();
            n -= 1;
        }
        for (int slot = 1; slot <= 5 && n > 0; ++slot) {
            const MonsterSlot& m = MonsterAt(kPlayer, slot);
            if (!Occupied(m)) continue;
            offered = true;
            if (!AskYesNo(m.CardNumber, "Destroy this monster?")) continue;
            DestroyMonster(kPlayer, slot);
            n -= 1;
        }
    }
}

void ComputerDestroys(int& n) {
    const auto candidate = [](int side) {
        return [side](const MonsterSlot& m, int slot) {
            return Occupied(m) &&
                   (m.FaceDown != 0 || CanTargetMonster(side, slot, kClassMonster, kOpponent));
        };
    };
    // Each round takes the player's strongest, then its own weakest; a round that finds nothing
    // ends the effect.
    bool acted = true;
    while (MonstersOnField() > 0 && n > 0 && acted) {
        acted = false;
        while (CountMonsters(kPlayer) > 0 && n > 0) {
            const int slot = Strongest(kPlayer, candidate(kPlayer));
            if (slot == 0) break;
            const MonsterSlot& m = MonsterAt(kPlayer, slot);
            Announce(Shown(m), "Your " + CardName(m.CardNumber) + " is destroyed!", "Effect");
            Duel().ActingSide = kOpponent;
            DestroyMonster(kPlayer, slot);
            n -= 1;
            RestoreActingSide();
            acted = true;
        }
        while (CountMonsters(kOpponent) > 0 && n > 0) {
            const int slot = Weakest(kOpponent, candidate(kOpponent));
            if (slot == 0) break;
            const MonsterSlot& m = MonsterAt(kOpponent, slot);
            Announce(Shown(m), "Your opponent's " + CardName(m.CardNumber) + " is destroyed!",
                     "Effect");
            DestroyMonster(kOpponent, slot);
            n -= 1;
            acted = true;
        }
    }
}

void DestroyMonsters(ReverseCall& c) {
    AnnounceLowerMonster(c);
    if (!AnyTargetable(c)) return;
    int n = c.param1;
    if (PlayersHalf(c)) {
        PlayerDestroys(n);
    } else {
        ComputerDestroys(n);
    }
}

void PlayerReturns(int& n) {
    bool offered = true;
    while (n > 0 && offered) {
        offered = false;
        for (int slot = 1; slot <= 5 && n > 0; ++slot) {
            const MonsterSlot& m = MonsterAt(kOpponent, slot);
            if (!Occupied(m) ||
                (m.FaceDown == 0 && !CanTargetMonster(kOpponent, slot, kClassMonster, kPlayer)))
                continue;
            offered = true;
            if (!AskYesNo(Shown(m), "Choose this monster? (Slot " + std::to_string(slot) + ")"))
                continue;
            ReturnMonsterToHand(kOpponent, slot);
            n -= 1;
            if (CountMonsters(kOpponent) == 0) n = 0;
        }
        for (int slot = 1; slot <= 5 && n > 0; ++slot) {
            const MonsterSlot& m = MonsterAt(kPlayer, slot);
            if (!Occupied(m) ||
                (m.FaceDown == 0 && !CanTargetMonster(kPlayer, slot, kClassMonster, kPlayer)))
                continue;
            offered = true;
            if (!AskYesNo(Shown(m), "Return this monster to its owner's hand?")) continue;
            ReturnMonsterToHand(kPlayer, slot);
            n -= 1;
            if (CountMonsters(kPlayer) == 0) n = 0;
        }
    }
}

// The computer's own monster goes to its owner's hand, taking its equipment with it.
void ComputerTakesBack(int slot) {
    const MonsterSlot& m = MonsterAt(kOpponent, slot);
    const int card = m.CardNumber;
    const int owner = OwnerOf(kOpponent, m);
    Announce(Shown(m), "Your opponent's " + CardName(card) + " is returned to its owner's hand!",
             "Effect");
    const int id = m.Id;
    // Out of its zone before it lands: what the hand sets off finds the zone free.
    ClearMonsterSlot(kOpponent, slot);
    AddCardToHand(owner, card, Added::Answerable);
    DestroyBoundToLeaving(kOpponent, slot, id);
}

// The player's monsters go first, the strongest each time; the computer's own weakest only while
// the count lasts, which the player's last monster ends.
void ComputerReturns(int& n) {
    if (CountMonsters(kPlayer) == 0) return;
    while (n > 0) {
        const int slot = Strongest(kPlayer, AnyOccupied);
        if (slot == 0) break;
        const MonsterSlot& m = MonsterAt(kPlayer, slot);
        Announce(Shown(m), "Your " + CardName(m.CardNumber) + " is returned to its owner's hand!",
                 "Effect");
        ReturnMonsterToHand(kPlayer, slot);
        n -= 1;
        if (CountMonsters(kPlayer) == 0) n = 0;
    }
    while (n > 0) {
        const int own = Weakest(kOpponent, AnyOccupied);
        if (own == 0) return;
        ComputerTakesBack(own);
        n -= 1;
        if (CountMonsters(kOpponent) == 0) n = 0;
    }
}

void ReturnMonsters(ReverseCall& c) {
    AnnounceMonster(c);
    int n = std::min(c.param1, MonstersOnField());
    if (!AnyTargetable(c)) return;
    if (PlayersHalf(c)) {
        PlayerReturns(n);
    } else {
        ComputerReturns(n);
    }
}

// --- 278: one Magic/Trap card, destroyed only when it is of Class Param1 ---------------------

void DestroyMagicTrapOfClass(ReverseCall& c) {
    const int cardClass = c.param1;
    const auto ofClass = [cardClass](const MagicTrapSlot& z) {
        return Card(z.CardNumber).Class == cardClass;
    };
    bool any = false;
    for (int side : {kPlayer, kOpponent})
        for (int slot = 1; slot <= 5; ++slot) {
            const MagicTrapSlot& z = MagicTrapAt(side, slot);
            if (Occupied(z) && (z.FaceDown != 0 || ofClass(z))) any = true;
        }
    if (!any) return;
    AnnounceMonster(c);
    int side = 0, chosen = 0;
    if (PlayersHalf(c)) {
        bool offered = true;
        while (chosen == 0 && offered) {
            offered = false;
            for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
                const MagicTrapSlot& z = MagicTrapAt(kOpponent, slot);
                if (!Occupied(z) || (z.FaceDown == 0 && !ofClass(z))) continue;
                offered = true;
                if (AskYesNo(Shown(z),
                             "Choose this card? (Opponent's Slot " + std::to_string(slot) + ")")) {
                    side = kOpponent;
                    chosen = slot;
                }
            }
            for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
                const MagicTrapSlot& z = MagicTrapAt(kPlayer, slot);
                if (!Occupied(z) || (z.FaceDown != 0 && !ofClass(z))) continue;
                offered = true;
                if (AskYesNo(Shown(z),
                             "Choose this card? (Your Slot " + std::to_string(slot) + ")")) {
                    side = kPlayer;
                    chosen = slot;
                }
            }
        }
        if (chosen == 0) return;
        const MagicTrapSlot& z = MagicTrapAt(side, chosen);
        if (side == kOpponent && z.FaceDown != 0)
            Announce(z.CardNumber, "This is your opponent's card.", "Effect");
    } else {
        for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
            const MagicTrapSlot& z = MagicTrapAt(kPlayer, slot);
            if (Occupied(z) && (z.FaceDown == 0 || ofClass(z))) {
                side = kPlayer;
                chosen = slot;
                Announce(Shown(z), "Your opponent chooses this card of yours.", "Effect");
            }
        }
        for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
            const MagicTrapSlot& z = MagicTrapAt(kOpponent, slot);
            if (Occupied(z) && (z.FaceDown != 0 || ofClass(z))) {
                side = kOpponent;
                chosen = slot;
                Announce(Shown(z), "Your opponent chooses this card of his or hers.", "Effect");
            }
        }
        if (chosen == 0) return;
    }
    if (ofClass(MagicTrapAt(side, chosen))) DestroyMagicTrap(side, chosen);
}

}  // namespace

FxRange<ReverseHandler> ReverseCodes0001To0299Choice() {
    return {"Reverse effects 1-299 with a choice",
            1_fx,
            1568_fx,
            {{33_fx, &LockAttacker, &LockAttacker},
             {198_fx, &LookAtFaceDown, &LookAtFaceDown},
             {210_fx, &ReturnFromCemetery, &ReturnFromCemetery},
             {251_fx, &DestroyMonsters, &DestroyMonsters},
             {252_fx, &ReturnMonsters, &ReturnMonsters},
             {278_fx, &DestroyMagicTrapOfClass, &DestroyMagicTrapOfClass}}};
}

}  // namespace vantor::field_actions
