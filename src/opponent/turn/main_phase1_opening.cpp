// The opening of every pass of the computer's Main Phase 1: the hand cards that turn into
// whatever suits the board, the Cemetery recycling, the Set cards, the deck and Cemetery
// exchange, the keyword search, the Permanent Magic bought with Life Points and the cards that
// fetch the instant-win pieces.
#include <algorithm>
#include <vector>

#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/main_phase1_common.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor {
namespace {

// A hand card that changes into the card the rule picks; nothing goes to the Cemetery.
void ChangeHandCards(int code, int (*pick)()) {
    DuelState& d = Duel();
    // Positions are walked in place: the new number is written over the old one at the same
    // position, so no other card moves. The loop then goes on, so more than one copy can change in
    // one call.
    for (int p = 1; p <= d.OppHandCount; ++p) {
        if (OppHandCode(p) != code) continue;
        const int n = pick();
        // The choice is made before the effect runs. A result of 0 means that no rule fits the
        // board, and the card stays as it is.
        if (n <= 0) continue;
        OppHandEffect(OppHandAt(p), [&] {
            Announce(n, "It changes into this card.", "Effect");
            d.OppHand[p] = n;
        });
    }
}

// The tests run from weakest to strongest, each overwriting the one before. With five cards in
// hand, an empty field for the player and 1500 Life Points left to him or her, n goes 253, 914, 40
// and ends at 40. With three or four cards in hand and neither of the other tests met, it stays 0.
int Pick711() {
    const DuelState& d = Duel();
    int n = 0;
    if (d.OppHandCount <= 2 || d.OppHandCount >= 5) n = 253;
    if (CountMonsters(kPlayer) == 0 && CountMagicTraps(kPlayer) == 0) n = 914;
    if (d.PlayerLP <= 2000) n = 40;
    return n;
}

// As in Pick711 the last test that holds wins, so the order of the lines is the priority. With two
// cards in hand, against two monsters and a hand of four, n goes 38, 40, 797.
int Pick712() {
    const DuelState& d = Duel();
    int n = 0;
    if (d.OppHandCount <= 2) n = 38;
    if (d.OppCemeteryCount > 9 || d.PlayerCemeteryCount > 9) n = 42;
    if (CountMagicTraps(kPlayer) > 1) n = 177;
    if (CountMonsters(kPlayer) > 1) n = 40;
    if (d.PlayerHandCount > 3 && d.OppHandCount <= 2) n = 797;
    return n;
}

void Step1ChangingMonster() {
    ChangeHandCards(711_fx, Pick711);
}

void Step2ChangingMagic() {
    ChangeHandCards(712_fx, Pick712);
}

// The whole Cemetery back into the deck, paid for only when the play stands.
void Step3CemeteryRecycling() {
    if (Duel().OppCemeteryCount <= 20) return;
    ScanOppHand(1, ScanEnd::AtFirstAction, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 69_fx || !OppGateOpen(card)) return false;
        // The cost must stay strictly below the Life Points: 1000 is not paid from exactly 1000.
        if (c.Class != kClassMagic || c.Param1 >= Duel().OppLP) return false;
        OppPlay(p, {.title = "Magic Card"}, [&] {
            PayLifeCost(kOpponent, c.Param1);
            ReturnCemeteryToDeck(kOpponent);
        });
        return true;
    });
}

void Step4DrawAndDeckCards() {
    oppDrawAndDeckCards();
}

// Every Trap card qualifies through the default branch; the codes listed qualify whatever their
// class.
bool IsSetCandidate(int card) {
    const CardRecord& c = Card(card);
    switch (c.EffectCode) {
        case 157_fx:
        case 643_fx:
        case 710_fx:
        case 771_fx:
        case 869_fx:
        case 1004_fx:
        case 1263_fx:
            return true;
        default:
            return c.Class == kClassTrap;
    }
}

// A copy already Set, or standing face up as one of the two cards that stay, is not Set again;
// the cards that are meant to be Set in numbers always are.
bool HeldBack(int card) {
    switch (Card(card).EffectCode) {
        case 329_fx:
        case 481_fx:
        case 728_fx:
        case 767_fx:
        case 942_fx:
        case 944_fx:
            return false;
        default:
            break;
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber != card) continue;
        if (mt.FaceDown == 1) return true;
        if (mt.EffectCode == 874_fx || mt.EffectCode == 1143_fx) return true;
    }
    // A face-up copy with any other effect code does not hold the card back.
    return false;
}

void Step5SetCards() {
    if (CountMagicTraps(kOpponent) >= 4) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        // The count is taken again at each position because every card Set during the scan raises
        // it. Starting from three, one Set ends the step, and one of the five zones stays free.
        if (CountMagicTraps(kOpponent) >= 4 || Duel().OppPlaceLock != 0) return false;
        if (!IsSetCandidate(card) || HeldBack(card)) return false;
        return OppSet(p) != 0;
    });
}

// Uses at most one card per call: the lowest zone whose card has enough cards in the Cemetery and
// a cost below the Life Points.
void Step6DeckExchangeTrap() {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber == 0 || mt.EffectCode != 334_fx) continue;
        if (Duel().OppCemeteryCount < mt.Param1 || mt.Param2 >= Duel().OppLP) continue;
        // Copied first, because mt refers to the live zone, which the use of the card can change.
        const int cost = mt.Param2;
        OppUseSetCard(z, AfterUse::Destroyed, [cost] {
            PayLifeCost(kOpponent, cost);
            ExchangeDeckAndCemetery(kPlayer);
            ExchangeDeckAndCemetery(kOpponent);
        });
        return;
    }
}

void Step7LifePointCards() {
    oppLifePointCards();
}

// The deck card nearest the bottom whose name holds the played card's keyword.
void Step8KeywordSearch() {
    ScanOppHand(3, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).EffectCode != 422_fx || !OppGateOpen(card)) return false;
        const std::string keyword = Card(card).TextParam1;
        OppPlay(p, {}, [&] {
            DuelState& d = Duel();
            int k = 0;
            // There is no early exit, so the highest position wins: with matches at 4 and 17, k
            // ends at 17. The search sits inside the effect and so sees the deck as it is when the
            // effect runs.
            for (int i = 1; i <= d.OppDeckCount; ++i) {
                if (d.OppDeck[i] != 0 && NameContains(Card(d.OppDeck[i]), keyword)) k = i;
            }
            if (k == 0) {
                Announce(0, "There are no legal targets left in your opponent's deck.", "Effect");
                return;
            }
            // Held before the box is shown, so that the card announced is the one moved.
            const HeldCard found = HoldCard({kOpponent, PileKind::Deck, k});
            Announce(found.card, "Your opponent chooses this card.", "Effect");
            MoveCard(found, {kOpponent, Landing::Hand});
        });
        return true;
    });
}

void Step9PermanentMagic() {
    if (CountMagicTraps(kOpponent) >= 4) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 127_fx || !OppGateOpen(card)) return false;
        // One card with this effect in the computer's own Magic/Trap zones is enough; a further
        // copy stays in the hand.
        if (IsEffectOnField(kOpponent, 127_fx, kZoneMagicTraps)) return false;
        // The cost must be less than half the Life Points: 1000 needs at least 2001. The 64-bit
        // product cannot overflow.
        if (2LL * c.Param1 >= Duel().OppLP) return false;
        const int cost = c.Param1;
        OppPlace(p, {.title = "Place"}, [cost] { PayLifeCost(kOpponent, cost); });
        return true;
    });
}

int LastPieceIn(const PileRef& pile) {
    int found = 0;
    for (int i = 1; i <= pile.Count(); ++i) {
        if (IsOmbrakPiece(pile[i])) found = i;
    }
    return found;
}

int PiecesIn(const PileRef& pile) {
    int n = 0;
    for (int i = 1; i <= pile.Count(); ++i) n += IsOmbrakPiece(pile[i]) ? 1 : 0;
    return n;
}

// The piece nearest the bottom of the deck comes into the hand.
void TakePieceFromDeck() {
    // Searched anew on each call, since taking a piece shifts the positions in the deck.
    const int k = LastPieceIn(DeckPile(kOpponent));
    if (k == 0) return;
    const int piece = Duel().OppDeck[k];
    Announce(piece, "Your opponent chooses this card.", "Effect");
    MoveCard(piece, {kOpponent, PileKind::Deck, k}, {kOpponent, Landing::Hand});
}

void Step10PieceExchange() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).EffectCode != 1053_fx || !OppGateOpen(card)) return false;
        if (LastPieceIn(HandPile(kOpponent)) == 0) return false;
        const int inDeck = PiecesIn(DeckPile(kOpponent));
        if (inDeck == 0) return false;
        // Capped by the pieces in the deck: with three there and a Param2 of 2, two are fetched.
        const int n = std::min(inDeck, Card(card).Param2);
        OppPlayCostFirst(p, 0, [n] {
            // The position is looked up again here, as the hand may have changed since the check
            // above.
            const int h = LastPieceIn(HandPile(kOpponent));
            if (h > 0) {
                const HeldCard piece = HoldCard({kOpponent, PileKind::Hand, h});
                Announce(piece.card, "Your opponent discards this card from his or her hand.",
                         "Discard");
                DiscardCard(piece, kOpponent, Discarded::AsCost);
            }
            for (int i = 0; i < n; ++i) TakePieceFromDeck();
        });
        return true;
    });
}

void Step11PieceSearch() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 1054_fx || !OppGateOpen(card)) return false;
        if (LastPieceIn(DeckPile(kOpponent)) == 0) return false;
        // The cost may be up to two thirds of the Life Points: 2000 is paid from 3000 (6000
        // against 6000) but not from 2999.
        if (3LL * c.Param1 > 2LL * Duel().OppLP) return false;
        OppPlayCostFirst(p, c.Param1, [] { TakePieceFromDeck(); });
        return true;
    });
}

// Order matters: the two hand changes stand first, so the later steps find the new cards in the
// hand.
constexpr void (*kOpeningSteps[])() = {
    Step1ChangingMonster, Step2ChangingMagic,    Step3CemeteryRecycling, Step4DrawAndDeckCards,
    Step5SetCards,        Step6DeckExchangeTrap, Step7LifePointCards,    Step8KeywordSearch,
    Step9PermanentMagic,  Step10PieceExchange,   Step11PieceSearch,
};

}  // namespace

void OppMainPhase1Opening() {
    RunMainPhase1Steps(kOpeningSteps);
}

}  // namespace vantor
