// The computer's Permanent Magic cards, its random-outcome card and its Field card, played in
// the tail of Main Phase 1. Every step goes over the whole hand once and goes on after a play.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

// Plays the computer's lasting cards out of its hand by effect code: 99 first, then the 108 cards,
// then 105, 112, 126, 494 and 209, and the 196 Field card last. ScanOppHand hands each callback a
// hand position; the callback answers false to leave the card and true once it has acted.
// Conditions are tested before anything is announced. Where a card waits in the hand during the
// player's answer, its position is looked up again afterwards, and Duel().EffectNegated then
// decides between the Cemetery and the field.
const OppAction kPlace{.text = "Your opponent plays this card!", .title = "Place"};
const OppAction kMagicCard{.text = "Your opponent plays this card!", .title = "Magic Card"};

// Compares exact card numbers over all five zones and ignores whether a copy lies face down, so a
// hidden copy counts too.
int OwnCopiesInZones(int card) {
    int n = 0;
    for (int z = 1; z <= 5; ++z)
        if (MagicTrapAt(kOpponent, z).CardNumber == card) ++n;
    return n;
}

// The extra test of each Permanent card beyond its code and a free zone among the first four.
bool PlacementAllowed(int card) {
    switch (Card(card).EffectCode) {
        case 99_fx:
            // PlacePermanent has already refused a row of four or more, so the copy count decides
            // here: one copy of the same card in the zones is enough to keep a second in the hand.
            return CountMagicTraps(kOpponent) < 5 && OwnCopiesInZones(card) == 0;
        case 494_fx:
            // Two copies may stand together: with one already down the next passes, with two it
            // stays in the hand.
            return CountMagicTraps(kOpponent) < 5 && OwnCopiesInZones(card) < 2;
        case 209_fx:
            // The answer comes back through Duel().FoundEffect, so the read must follow this call
            // directly. A 209 found on either side keeps the card in the hand.
            FindEffectOnField(kBothSides, 209_fx, kZoneMagicTraps);
            return Duel().FoundEffect == 0;
        default:
            return true;
    }
}

// 494 is put down the way the computer places its bound cards, unbound.
void PlaceUnbound(int position) {
    const int card = OppHandCardAt(position);
    Announce(card, kPlace.text, kPlace.title);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    // The answer may have moved the hand, or taken the card: then it is not placed.
    const int at = WhereInHandNow(position, card);
    // A negated card that is still in the hand is spent to the Cemetery. When it is no longer
    // there at all (0), neither branch runs and only the display is refreshed.
    if (at != 0 && Duel().EffectNegated != 0) {
        OppHandCardToCemetery(at, card);
    } else if (at != 0) {
        // Taken out by the position just looked up, not by the one the scan gave, which may now
        // name another card.
        TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Hand, at}));
        FindFreeMagicTrapSlot(kOpponent);
        oppPlaceMTCard(card, 0);
    }
    ShowOppHandDebug();
    RefreshBoard(Redraw::MagicTrapZones);
}

void PlacePermanent(int code) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [code](int i) {
        const int card = OppHandCardAt(i);
        // 209 is the one code here that is played without asking the gate.
        if (code != 209_fx && !OppGateOpen(card)) return false;
        // Counted anew for each card, so plays made earlier in the same scan weigh in: with three
        // zones filled one more card goes down, and the next is refused.
        if (CountMagicTraps(kOpponent) >= 4 || Card(card).EffectCode != code) return false;
        if (!PlacementAllowed(card)) return false;
        if (code == 494_fx) {
            PlaceUnbound(i);
        } else {
            OppPlace(i, kPlace);
        }
        return true;
    });
}

// One of ten outcomes, drawn after the card has gone and the player could not stop it.
void RandomOutcome() {
    DuelState& d = Duel();
    // The values 1 to 9 have cases of their own; whatever else is drawn falls to the default,
    // which is announced as outcome 10.
    switch (game().rng.RandomInt(10)) {
        case 1:
            Announce(0, "(1) Your opponent gains 2000 Life Points!", "Life Gain");
            GainLifePoints(kOpponent, 2000);
            break;
        case 2:
            Announce(0, "(2) Your opponent loses half of his or her Life Points!", "Life Loss");
            // The amount comes from the Life Points left at this moment: at 3000 the computer pays
            // 1500.
            PayLifeCost(kOpponent, HalfToEven(d.OppLP));
            break;
        case 3:
            Announce(0, "(3) Your opponent draws 2 cards!", "Draw");
            DrawCards(kOpponent, 2);
            break;
        case 4:
            Announce(0, "(4) Your opponent discards 1 card at random!", "Discard");
            // Tested before the draw below, so no position is asked for out of an empty hand. The
            // card that caused the outcome is already in the Cemetery and does not count here.
            if (d.OppHandCount < 1) {
                Announce(0, "Your opponent has no cards in hand.", "Can't");
            } else {
                const int k = game().rng.RandomInt(d.OppHandCount);
                OppHandCardToCemetery(k, OppHandCardAt(k));
            }
            break;
        case 5:
            Announce(0, "(5) Your opponent does 1000 damage to you!", "Damage");
            InflictDamage(kPlayer, 1000, {.source = kOpponent});
            break;
        case 6:
            Announce(0, "(6) You lose half of your Life Points!", "Life Loss");
            PayLifeCost(kPlayer, HalfToEven(d.PlayerLP));
            break;
        case 7:
            Announce(0, "(7) You discard your hand!", "Discard");
            if (d.PlayerHandCount < 1) {
                Announce(0, "You have no cards in your hand.", "Can't");
            } else {
                DiscardHand(kPlayer, kOpponent);
            }
            break;
        case 8:
            Announce(0, "(8) Your opponent discards his or her hand!", "Discard");
            if (d.OppHandCount > 0) {
                DiscardHand(kOpponent, kOpponent);
            } else {
                Announce(0, "Your opponent has no cards in his or her hand.", "Can't");
            }
            break;
        case 9:
            Announce(0, "(9) Your opponent loses 2000 Life Points!", "Life Loss");
            PayLifeCost(kOpponent, 2000);
            break;
        default:
            Announce(0, "(10) Nothing happens!", "Nothing");
            break;
    }
}

void PlayRandomOutcomeCards() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 108_fx) return false;
        Announce(card, kMagicCard.text, kMagicCard.title);
        // The card leaves the hand before the player answers, so its position never has to be
        // looked up again, and a negated card is spent just the same.
        OppHandCardToCemetery(i, card);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        // The card was used up even without an outcome, so the scan is told that something was
        // played.
        if (Duel().EffectNegated != 0) return true;
        Announce(card, Card(card).Name + " draws one of ten outcomes!", "Effect");
        RandomOutcome();
        return true;
    });
}

// The computer never plays again the Field card it already owns.
void PlayFieldCard() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 196_fx) return false;
        FieldCardSlot& f = Duel().FieldCard;
        // Owner 0 is what a play by the computer writes below. The same card lying there with
        // Owner 1 does not stop the play: the computer then replaces it with its own copy.
        if (f.CardNo == card && f.Owner != 1) return false;
        Announce(card, kMagicCard.text, kMagicCard.title);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        // The answer may have moved the hand, or taken the card: then it is not played.
        const int at = WhereInHandNow(i, card);
        if (at != 0 && Duel().EffectNegated != 0) {
            OppHandCardToCemetery(at, card);
        } else if (at != 0) {
            TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Hand, at}));
            // f refers to the live slot, so this sees the field as the player's answer left it. A
            // Field card that the answer already removed is not sent to the Cemetery again.
            if (f.CardNo > 0) {
                // Number and owner are read before the slot is released, because the old card goes
                // to the Cemetery of its owner, which may be the player's.
                const int old = f.CardNo;
                const Side owner = FieldCardOwner();
                ReleaseZoneCard(f);
                SendToCemetery(owner, old);
            }
            f.Owner = 0;
            f.CardNo = card;
            f.Id = LandingId(card, kOpponent);
            FillSlotFromRecord(f, Card(card));
        }
        RefreshBoard(Redraw::MagicTrapZones);
        return true;
    });
}

}  // namespace

void OppMainPhase1TailPlacements() {
    PlacePermanent(99_fx);
    PlayRandomOutcomeCards();
    // Each code gets a scan of its own, so this order and not the order of the hand decides who
    // gets the last place: with three zones filled, a 105 card that passes its tests goes down
    // before a 209 card lying ahead of it.
    for (int code : {105_fx, 112_fx, 126_fx, 494_fx, 209_fx}) {
        PlacePermanent(code);
    }
    // The Field card has its own slot, so a full row of Magic and Trap zones does not hold it
    // back.
    PlayFieldCard();
}

}  // namespace vantor
