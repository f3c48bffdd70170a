// The middle of the computer's Main Phase 1 tail: its deck search, summons, monster effects and
// contact fusions, its Union monsters equipping themselves, the monster discard for both
// hands, its countdown card and its Reverse pick.
#include <initializer_list>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

void CallsInOrder() {
    oppSearchDeckCard();
    oppSummonFromHand();
    oppMonsterEffects();
    oppContactFusionRemove(0);
    oppContactFusionReturn(0);
}

// The own zone a Union monster may equip itself onto: face-up, carrying no Union card yet.
bool FreePartner(int t) {
    return FaceUp(MonsterAt(kOpponent, t)) && !HasUnionEquipped(kOpponent, t);
}

bool NamedPartner(const MonsterSlot& u, int t) {
    const int card = MonsterAt(kOpponent, t).CardNumber;
    if (u.EffectCode == 413_fx) return card == u.Param1 || card == u.Param2;
    return card == u.Param1;
}

// With all five Magic/Trap zones in use the move would lose the Union monster: it stays.
void UnionMove(int s, int t) {
    if (CountMagicTraps(kOpponent) >= 5) return;
    const int union_ = MonsterAt(kOpponent, s).CardNumber;
    Announce(union_, "Your opponent activates this card's Union effect!", "Effect");
    Announce(MonsterAt(kOpponent, t).CardNumber, "It Equips on this Monster.", "Effect");
    const int id = MonsterAt(kOpponent, s).Id;
    // Out of its Monster zone before it lands in a Magic/Trap zone.
    ClearMonsterSlot(kOpponent, s);
    oppPlaceMTCard(union_, t);
    DestroyBoundToLeaving(kOpponent, s, id);
}

void UnionMovesByCard() {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& u = MonsterAt(kOpponent, s);
        const int code = u.EffectCode;
        if (!FaceUp(u) || !(code == 412_fx || code == 413_fx || code == 435_fx || code == 436_fx ||
                            code == 555_fx || code == 557_fx || code == 572_fx || code == 651_fx))
            continue;
        for (int t = 1; t <= 5; ++t) {
            if (FreePartner(t) && NamedPartner(u, t)) {
                UnionMove(s, t);
                break;
            }
        }
    }
}

void UnionMovesBySubType() {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& u = MonsterAt(kOpponent, s);
        if (!FaceUp(u) || u.EffectCode != 885_fx) continue;
        for (int t = 1; t <= 5; ++t) {
            if (t != s && FreePartner(t) && MonsterAt(kOpponent, t).SubType == u.Param1) {
                UnionMove(s, t);
                break;
            }
        }
    }
}

// Every Monster card of the side's hand goes to the Cemetery; the computer's are announced.
// Each leaves the hand before it lands, found where it lies now: what a card's arrival in the
// Cemetery sets off (a copy called out of the hand) must not find it still in the hand, and may
// move the hand under the cards still to go.
void DiscardMonsterCards(int side) {
    const PileRef hand = HandPile(side);
    std::vector<int> monsters;
    for (int i = 1; i <= hand.Count(); ++i)
        if (hand[i] > 0 && Card(hand[i]).Class == kClassMonster) monsters.push_back(hand[i]);
    for (int card : monsters) {
        const int at = FirstExactCopyInHand(side, card);
        if (at == 0) continue;
        // The copy announced is the one that goes.
        const HeldCard held = HoldCard({side, PileKind::Hand, at});
        if (side == kOpponent) Announce(card, "Your opponent discards this card.", "Effect");
        MoveCard(held, {side, Landing::Cemetery});
    }
}

// Needs the computer's own Field card named by the card; one play ends the step.
void DiscardAllMonsters() {
    bool done = false;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [&done](int i) {
        const int card = OppHandCardAt(i);
        if (done || !OppGateOpen(card) || Card(card).EffectCode != 539_fx) return false;
        const FieldCardSlot& f = Duel().FieldCard;
        if (f.CardNo != Card(card).Param1 || f.Owner != 0) return false;
        Announce(card, "Your opponent plays this card!", "Card Play");
        OppHandCardToCemetery(i, card);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        if (Duel().EffectNegated != 0) return true;
        DiscardMonsterCards(kOpponent);
        DiscardMonsterCards(kPlayer);
        done = true;
        return true;
    });
}

// The cost is paid before the player's window and stays paid.
void StartCountdown() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        DuelState& d = Duel();
        const int card = OppHandCardAt(i);
        if (d.OppDelayedEffect[1] != 0 || !OppGateOpen(card)) return false;
        const CardRecord& r = Card(card);
        if (r.Class != kClassMagic || r.EffectCode != 609_fx || d.OppLP < 3 * r.Param1)
            return false;
        Announce(card, "Your opponent plays this card!", "Activation");
        PayLifeCost(kOpponent, r.Param1);
        CheckTrapResponse(kPlayer, r.Class, 0);
        if (d.EffectNegated == 0) {
            d.OppDelayedEffect[1] = 609_fx;
            d.OppDelayedEffect[2] = r.Param2;
        }
        OppHandCardToCemetery(i, card);
        return true;
    });
}

int FirstFaceUpReverseMonster() {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (FaceUp(m) && IsReverseEffectCard(m.CardNumber)) return s;
    }
    return 0;
}

// The computer only names its monster: the card does nothing to it.
void ReversePick() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card)) return false;
        if (Card(card).Class != kClassMagic || Card(card).EffectCode != 520_fx) return false;
        const int chosen = FirstFaceUpReverseMonster();
        if (chosen == 0) return false;
        Announce(card, "Your opponent plays this card!", "Activation");
        Announce(MonsterAt(kOpponent, chosen).CardNumber, "Your opponent chooses this Monster.",
                 "Effect");
        OppHandCardToCemetery(i, card);
        ShowOppHandDebug();
        RefreshBoard(Redraw::MagicTrapZones);
        return true;
    });
}

}  // namespace

void OppMainPhase1TailCalls() {
    for (auto step : {CallsInOrder, UnionMovesByCard, UnionMovesBySubType, DiscardAllMonsters,
                      StartCountdown, ReversePick}) {
        step();
    }
}

}  // namespace vantor
