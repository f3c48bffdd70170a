// The Reverse effects of codes 300 and above that remove or change cards in the zones. A pass
// that finds no candidate ends the repetition, whatever the count still says.
#include <algorithm>
#include <string>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/field/field_tables.h"
#include "duel/field/reverse_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

// Falls back to the side whose turn it is, not to whatever was stored before, so it suits only
// places where the turn's side was acting when the override began. Both halves of
// DestroyOpposingMonsters call it straight after each destruction.
void RestoreActingSide() {
    Duel().ActingSide = Duel().TurnSide;
}

int SetCardCount(int side) {
    int n = 0;
    // Occupied is tested first, so the face-down flag of an empty zone never counts. Each test
    // adds 0 or 1 to the sum.
    for (int i = 1; i <= 5; ++i)
        n += Occupied(MagicTrapAt(side, i)) && MagicTrapAt(side, i).FaceDown != 0;
    return n;
}

// --- 305: Set Magic/Trap cards of either side are destroyed (the player's only) --------------

void DestroySetCards(ReverseCall& c) {
    // Capped by the Set cards on the field: with one on each side and a Param1 of 3, n starts at
    // 2.
    int n = std::min(SetCardCount(kPlayer) + SetCardCount(kOpponent), c.param1);
    bool offered = true;
    // A No still leaves offered true, so the pass repeats and the player has to use up the count.
    // Only a pass that meets no Set card, for instance because one left along with another, ends
    // the loop early.
    while (n > 0 && offered) {
        offered = false;
        for (int i = 1; i <= 5 && n > 0; ++i) {
            const MagicTrapSlot& z = MagicTrapAt(kOpponent, i);
            if (!Occupied(z) || z.FaceDown == 0) continue;
            offered = true;
            // Card 0 goes into this box, so the question gives only the slot number. The card's
            // identity appears in the next box, once the player has said Yes.
            if (!AskYesNo(0, "Destroy opponent's slot " + std::to_string(i) + ") card?")) continue;
            // z refers to the live zone, so its number is read for the box before the destruction
            // changes that zone.
            Announce(z.CardNumber, "This card has been destroyed.", "Effect");
            DestroyMagicTrap(kOpponent, i);
            n -= 1;
        }
        for (int i = 1; i <= 5 && n > 0; ++i) {
            const MagicTrapSlot& z = MagicTrapAt(kPlayer, i);
            if (!Occupied(z) || z.FaceDown == 0) continue;
            offered = true;
            if (!AskYesNo(z.CardNumber, "Destroy this card (Your slot " + std::to_string(i) + ")?"))
                continue;
            DestroyMagicTrap(kPlayer, i);
            n -= 1;
        }
    }
}

// --- 344: Magic/Trap cards return to their owners' hands -------------------------------------

void ReturnMagicTraps(ReverseCall& c) {
    int n = c.param1;
    if (PlayersHalf(c)) {
        if (CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent) < 1) return;
        Announce(c.card, "Your Monster's effect is activated!", "Effect Activation");
        // One card at most is returned per pass. A pass in which everything is declined leaves n
        // as it was and still reaches the closing question, where No ends the effect; this makes
        // Param1 an upper limit for the player, not a duty.
        while (n > 0) {
            int side = 0, chosen = 0;
            for (int i = 1; i <= 5 && chosen == 0; ++i) {
                const MagicTrapSlot& z = MagicTrapAt(kOpponent, i);
                if (Occupied(z) && AskYesNo(Shown(z), "Choose this card? (Opponent's slot " +
                                                          std::to_string(i) + ")")) {
                    side = kOpponent;
                    chosen = i;
                }
            }
            // Own zones are offered only when nothing on the opponent's side was chosen, because
            // chosen is then still 0.
            for (int i = 1; i <= 5 && chosen == 0; ++i) {
                const MagicTrapSlot& z = MagicTrapAt(kPlayer, i);
                if (Occupied(z) &&
                    AskYesNo(Shown(z), "Choose this card? (Your slot " + std::to_string(i) + ")")) {
                    side = kPlayer;
                    chosen = i;
                }
            }
            if (chosen != 0) {
                ReturnMagicTrapToHand(side, chosen);
                n -= 1;
            }
            // Clearing n skips the question below when nothing is left to return: with a Param1 of
            // 2 and a single card on the field, the effect ends after that card without asking for
            // more.
            if (CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent) == 0) n = 0;
            if (n >= 1 && !AskYesNo(0, "Return any more cards?")) return;
        }
        return;
    }
    // This half counts and takes the player's cards only; the opponent's own Magic/Trap cards do
    // not keep the effect going.
    if (CountMagicTraps(kPlayer) < 1) return;
    Announce(c.card, "Your opponent's Monster's effect is activated!", "Effect Activation");
    while (n > 0) {
        int chosen = 0;
        // The lowest occupied zone is taken, with no comparison between cards.
        for (int i = 1; i <= 5 && chosen == 0; ++i)
            if (Occupied(MagicTrapAt(kPlayer, i))) chosen = i;
        if (chosen == 0) return;
        Announce(Shown(MagicTrapAt(kPlayer, chosen)), "Your opponent chooses this card of yours.",
                 "Effect");
        ReturnMagicTrapToHand(kPlayer, chosen);
        n -= 1;
        if (CountMagicTraps(kPlayer) == 0) n = 0;
    }
}

// --- 350: the Reverse monster grows ----------------------------------------------------------

int Clamp16(long long value) {
    // The bounds are those of a signed 16-bit number and are applied before the cast, so the
    // narrowing loses nothing: 32000 + 1000 gives 33000, which is stored as 32767.
    return static_cast<int>(std::clamp<long long>(value, -32768, 32767));
}

void Grow(ReverseCall& c) {
    MonsterSlot* self = OwnMonster(c);
    if (self == nullptr) return;
    // The card stays on show until it has grown.
    ShowCard(c.card);
    Announce(0, Whose(c) + "monster's effect is activated!", "Reverse Effect");
    // Widened before adding, so the sum cannot overflow an int before Clamp16 sees it. A negative
    // Param1 would lower the value, down to -32768 at most.
    self->BaseAttack = Clamp16(static_cast<long long>(self->BaseAttack) + c.param1);
    self->BaseDefense = Clamp16(static_cast<long long>(self->BaseDefense) + c.param1);
    ShowCard(0);
}

// --- 535: monsters of the other side return to the hand --------------------------------------

void ReturnOpposingMonsters(ReverseCall& c) {
    AnnounceMonster(c);
    const int other = OtherOf(c);
    // With a Param1 of 3 and two monsters opposite, n is 2; with none it is 0, and both halves end
    // after the announcement.
    int n = std::min(c.param1, CountMonsters(other));
    if (PlayersHalf(c)) {
        bool offered = true;
        while (n > 0 && offered) {
            offered = false;
            // Every monster of the pass is asked about, also once the count is used up.
            for (int i = 1; i <= 5; ++i) {
                const MonsterSlot& m = MonsterAt(kOpponent, i);
                if (!Occupied(m)) continue;
                offered = true;
                if (!AskYesNo(Shown(m), "Choose this monster? (Slot " + std::to_string(i) + ")"))
                    continue;
                ReturnMonsterToHand(kOpponent, i);
                n -= 1;
                // Spares another pass over an empty field when monsters left by some way other
                // than these answers.
                if (CountMonsters(kOpponent) == 0) n = 0;
            }
        }
        return;
    }
    while (n > 0) {
        const int zone = Strongest(kPlayer, AnyOccupied);
        if (zone == 0) return;
        const MonsterSlot& m = MonsterAt(kPlayer, zone);
        // Copied before the box because m refers to the zone, not to the monster, and the number
        // is needed again after the zone is cleared.
        const int card = m.CardNumber;
        const HeldMonster chosen = HoldMonster(kPlayer, zone);
        Announce(Shown(m), "Your " + CardName(card) + " is returned to its owner's hand!",
                 "Effect");
        // Only the monster announced: one gone since is not taken out of its pile, and what
        // came into its zone is not it. Its turn of the count is spent either way.
        if (!chosen.Stands()) {
            // Spending the count here also keeps the loop finite: from n = 2, a monster that left
            // during its box brings n to 1, and the next round picks afresh from those now
            // standing.
            n -= 1;
            continue;
        }
        // Owner and Id must be read before ClearMonsterSlot, since m views the zone being cleared.
        // The owner can differ from the side that controls the monster, and the hand that receives
        // the card is the owner's.
        const int owner = OwnerOf(kPlayer, m);
        const int id = m.Id;
        // Out of its zone before it lands: what the hand sets off finds the zone free.
        ClearMonsterSlot(kPlayer, zone);
        AddCardToHand(owner, card, Added::Answerable);
        DestroyBoundToLeaving(kPlayer, zone, id);
        n -= 1;
        if (CountMonsters(kPlayer) == 0) n = 0;
    }
}

// --- 567: monsters of the other side are destroyed, when it has at least Param1 --------------

void DestroyOpposingMonsters(ReverseCall& c) {
    AnnounceLowerMonster(c);
    const int other = OtherOf(c);
    // Param1 is both the threshold and the number to destroy: at 2, a single monster is spared,
    // while three monsters give n = 2. The effect has been announced by then in either case.
    if (CountMonsters(other) < c.param1) return;
    int n = c.param1;
    if (PlayersHalf(c)) {
        bool offered = true;
        // The test has to be n > 0, not n != 0, because a pass can overshoot: with a Param1 of 1
        // and Yes to three monsters, n ends at -2.
        while (CountMonsters(kOpponent) > 0 && n > 0 && offered) {
            offered = false;
            // Every monster of the pass is asked about, also once the count is used up.
            for (int i = 1; i <= 5; ++i) {
                const MonsterSlot& m = MonsterAt(kOpponent, i);
                if (!Occupied(m)) continue;
                offered = true;
                if (!AskYesNo(Shown(m),
                              "Destroy this monster? (Opponent's Slot " + std::to_string(i) + ")"))
                    continue;
                // The side whose effect destroys is the acting side for the destruction alone; it
                // is reset before the next question is asked.
                Duel().ActingSide = kPlayer;
                DestroyMonster(kOpponent, i);
                RestoreActingSide();
                n -= 1;
            }
        }
        return;
    }
    while (CountMonsters(kPlayer) > 0 && n > 0) {
        const int zone = Strongest(kPlayer, AnyOccupied);
        if (zone == 0) return;
        const MonsterSlot& m = MonsterAt(kPlayer, zone);
        Announce(Shown(m), "Your " + CardName(m.CardNumber) + " is destroyed!", "Effect");
        Duel().ActingSide = kOpponent;
        DestroyMonster(kPlayer, zone);
        RestoreActingSide();
        n -= 1;
    }
}

// --- 1106: defence-position monsters of the other side are destroyed -------------------------

void DestroyDefenders(ReverseCall& c) {
    const int other = OtherOf(c);
    // Evaluated against the live board at each call, so a monster that has left or changed
    // position drops out by itself. Face-down monsters qualify too, as only the position is
    // tested.
    const auto candidate = [&](int i) {
        const MonsterSlot& m = MonsterAt(other, i);
        return Occupied(m) && m.Position == 1 && CanTargetMonster(other, i, kClassMonster, c.side);
    };
    // Zones are numbered from 1, which leaves 0 free to mean that no candidate stands.
    const auto first = [&] {
        for (int i = 1; i <= 5; ++i)
            if (candidate(i)) return i;
        return 0;
    };
    if (first() == 0) return;
    AnnounceMonster(c);
    // The candidates are looked up again each round: with a Param1 of 3 and two defenders, the
    // third round finds none and the loop stops.
    for (int n = 1; n <= c.param1 && first() != 0; ++n) {
        int chosen = 0;
        if (PlayersHalf(c)) {
            // Declining every candidate starts the questions over, so the player picks the target
            // but cannot turn the destruction down.
            while (chosen == 0) {
                for (int i = 1; i <= 5 && chosen == 0; ++i)
                    if (candidate(i) && AskYesNo(Shown(MonsterAt(other, i)),
                                                 "Choose this Monster? (Opponent's slot " +
                                                     std::to_string(i) + ")"))
                        chosen = i;
            }
        } else {
            // Cannot be 0 here, as the loop condition has just found a candidate. The lowest zone
            // wins, whatever the monster's strength.
            chosen = first();
            Announce(Shown(MonsterAt(other, chosen)),
                     "Your opponent chooses this Monster of yours.", "Effect");
        }
        DestroyMonster(other, chosen);
    }
}

// --- 1358: A Counters on a monster of the other side -----------------------------------------

void PlaceACounters(ReverseCall& c) {
    const int other = OtherOf(c);
    const auto candidate = [&](int i) {
        return FaceUp(MonsterAt(other, i)) && CanTargetMonster(other, i, kClassMonster, c.side);
    };
    int chosen = 0;
    if (PlayersHalf(c)) {
        bool any = false;
        for (int i = 1; i <= 5; ++i) any = any || candidate(i);
        // Leaves before the announcement, and keeps the loop below from starting with nobody to
        // ask about.
        if (!any) return;
        AnnounceCard(c);
        while (chosen == 0) {
            for (int i = 1; i <= 5 && chosen == 0; ++i)
                if (candidate(i) && AskYesNo(MonsterAt(other, i).CardNumber,
                                             "Choose this Monster of your opponent's?"))
                    chosen = i;
        }
    } else {
        // The computer takes the highest current ATK and passes over monsters at 0. The comparison
        // is strict, so a tie keeps the lower zone: 1500, 1800, 1800 in zones 1 to 3 gives zone 2.
        // Testing chosen == 0 first avoids looking up a zone 0.
        for (int i = 1; i <= 5; ++i) {
            const int attack = MonsterAt(other, i).CurrentAttack;
            if (candidate(i) && attack > 0 &&
                (chosen == 0 || attack > MonsterAt(other, chosen).CurrentAttack))
                chosen = i;
        }
        if (chosen == 0) return;
        AnnounceCard(c);
        Announce(MonsterAt(other, chosen).CardNumber, "Your opponent chooses this card of yours.",
                 "Effect");
    }
    // No counter is placed in this function; it only settles the target, and the zone number
    // travels on as choice1.
    ResolveMonsterEffect(c.side, c.card, {.choice1 = chosen});
}

}  // namespace

// Each row holds a code, the handler for the player's half and the one for the opponent's. Code
// 305 has no second handler, as DestroySetCards puts its questions to the player alone. The other
// rows name one function twice, so it must serve both sides, either by branching on PlayersHalf
// or, like Grow, by working through c throughout.
FxRange<ReverseHandler> ReverseCodesField() {
    return {"Reverse effects on field cards",
            1_fx,
            1568_fx,
            {{305_fx, &DestroySetCards, nullptr},
             {344_fx, &ReturnMagicTraps, &ReturnMagicTraps},
             {350_fx, &Grow, &Grow},
             {535_fx, &ReturnOpposingMonsters, &ReturnOpposingMonsters},
             {567_fx, &DestroyOpposingMonsters, &DestroyOpposingMonsters},
             {1106_fx, &DestroyDefenders, &DestroyDefenders},
             {1358_fx, &PlaceACounters, &PlaceACounters}}};
}

}  // namespace vantor::field_actions
