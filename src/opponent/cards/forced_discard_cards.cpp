// The computer's Magic cards that work on the player's hand and deck.
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

// The result is used directly as a hand position, so the hand must hold at least one card;
// RandomPlayerDiscards checks the count before every call.
int RandomPlayerHandPosition() {
    return game().rng.RandomInt(HandCount(kPlayer));
}

// The player's strongest monster in hand (ATK, then DEF, then the lower position); without one
// the last Magic card, then the last Trap card; 0 for an empty hand.
int ChosenPlayerCard() {
    const PileRef hand = HandPile(kPlayer);
    int best = 0;
    int lastMagic = 0;
    int lastTrap = 0;
    for (int i = 1; i <= hand.Count(); ++i) {
        // An entry without a card number is passed over before Card() looks it up.
        if (hand[i] <= 0) continue;
        const CardRecord& r = Card(hand[i]);
        if (r.Class == kClassMagic) lastMagic = i;
        if (r.Class == kClassTrap) lastTrap = i;
        if (r.Class != kClassMonster) continue;
        // Position 0 stands for no monster found yet, so the first monster is taken without a
        // comparison.
        if (best == 0) {
            best = i;
            continue;
        }
        const CardRecord& b = Card(hand[best]);
        // Both comparisons are strict, so a full tie keeps the earlier position. With 1800/1000 at
        // position 2 and 1800/1200 at position 4, the equal ATK lets DEF decide and 4 wins.
        if (r.Attack > b.Attack || (r.Attack == b.Attack && r.Defense > b.Defense)) best = i;
    }
    // Any monster, however weak, goes before a Magic card, and any Magic card before a Trap. A
    // hand of Magic, Trap, Magic gives 3.
    return best != 0 ? best : lastMagic != 0 ? lastMagic : lastTrap;
}

// The duel screen shows the player's hand from its first card again.
void ResetPlayerHandView() {
    Duel().CurrentIndex = 1;
    ShowHandCard(HandPile(kPlayer)[1]);
}

void DiscardPlayerAt(int position, const std::string& text, const std::string& title) {
    // The card named in the box is the one discarded, wherever the box leaves it.
    const HeldCard card = HoldCard({kPlayer, PileKind::Hand, position});
    Announce(card.card, text, title);
    DiscardCard(card, kOpponent, Discarded::ByEffect);
}

void RandomPlayerDiscards(int rounds, const std::string& title) {
    // The count is read again each round, so a hand smaller than the number of rounds ends the
    // loop early instead of drawing a position from an empty hand.
    for (int n = 1; n <= rounds && HandCount(kPlayer) > 0; ++n) {
        const int at = RandomPlayerHandPosition();
        // The text is composed before DiscardPlayerAt runs, while the position still holds the
        // card it names.
        DiscardPlayerAt(at, "Your " + CardName(HandPile(kPlayer)[at]) + " is discarded!", title);
    }
}

// Each of the two tries ends at its first play, so one call plays at most two copies.
void MillPlayer(CardPlayCall&) {
    ScanTries(2, TryEnd::AtFirstPlay, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 124_fx)) return false;
        const int card = OppHandCardAt(i);
        Announce(card, "Your opponent plays this card!", "Magic Card");
        // A negated play mills nothing, yet the card still leaves the hand below. The amount comes
        // from the card number, which stays valid whatever the window did to the hand.
        if (PlayerLetsItRun()) DiscardFromDeck(kPlayer, Card(card).Param1);
        ShowOppHandDebug();
        HandExit(i, card);
        return true;
    });
}

void RandomDiscardsForHalf(CardPlayCall&) {
    if (HandCount(kPlayer) < 1) return;
    ScanTries(1, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || OppHandRecord(i).EffectCode != 244_fx) return false;
        HandPlay how{.title = "Magic Card)", .refresh = false};
        PlayHandCard(i, how, [](const CardRecord& r) {
            // The cost sits inside the effect, so a negated play costs no Life Points. Paying from
            // 4001 works out 2000.5, which Half turns into 2000.
            PayCost(Half(Duel().OppLP));
            RandomPlayerDiscards(r.Param1, "Effect");
        });
        return true;
    });
}

// A discard the computer pays for first; the player's discard answer can still stop it.
void PaidDiscardScan(int code, const std::function<void(const CardRecord&)>& effect) {
    if (HandCount(kPlayer) < 1) return;
    ScanTries(1, TryEnd::AfterWholeHand, [&](int i) {
        if (!HandGuardsOpen(i) || OppHandRecord(i).EffectCode != code) return false;
        const CardRecord& r = OppHandRecord(i);
        // The computer plays only when its Life Points are at least twice the cost, so a cost of
        // 1000 needs 2000. The long long factor keeps the doubling from overflowing an int.
        if (Duel().OppLP < 2LL * r.Param1) return false;
        const int card = OppHandCardAt(i);
        // Paid before the window opens, unlike in RandomDiscardsForHalf, so the Life Points stay
        // spent when the card is negated or answered.
        PayCost(r.Param1);
        Announce(card, "Your opponent plays this card!", "Magic Card");
        const bool runs = PlayerLetsItRun();
        // Asked in a statement of its own, so the player's discard answer gets its turn even when
        // the window has already negated the card.
        const bool answered = DiscardResponses(kPlayer, code);
        if (runs && !answered) effect(Card(card));
        HandExit(i, card);
        ResetPlayerHandView();
        ShowOppHandDebug();
        return true;
    });
}

void ChosenDiscard(CardPlayCall&) {
    PaidDiscardScan(90_fx, [](const CardRecord&) {
        // Chosen only now, after the window and the discard answer, because either may have
        // changed the hand; 0 means nothing is left to take.
        const int at = ChosenPlayerCard();
        if (at == 0) return;
        DiscardPlayerAt(at,
                        "Your " + CardName(HandPile(kPlayer)[at]) + " is chosen.  It is discarded.",
                        "Effect");
    });
}

void RandomThenOwnDiscards(CardPlayCall&) {
    PaidDiscardScan(95_fx, [](const CardRecord& r) {
        // Param2 counts both parts: up to that many random discards, then up to that many showings
        // of the discard form. Param1 is the cost already paid by PaidDiscardScan.
        RandomPlayerDiscards(r.Param2, "Discard");
        for (int n = 1; n <= r.Param2 && HandCount(kPlayer) > 0; ++n) ShowDiscardFormForCost();
    });
}

void ShuffleChosenIntoDeck(CardPlayCall&) {
    if (HandCount(kPlayer) < 1) return;
    ScanTries(1, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || OppHandRecord(i).EffectCode != 174_fx) return false;
        PlayHandCard(i, HandPlay{.refresh = false}, [](const CardRecord&) {
            const int at = ChosenPlayerCard();
            if (at == 0) return;
            // Held before the announcement, so both moves below concern the card named in the box
            // and not whatever lies at that position later.
            const HeldCard chosen = HoldCard({kPlayer, PileKind::Hand, at});
            const int card = chosen.card;
            Announce(card, "Your " + CardName(card) + " is chosen.  It is shuffled into your deck.",
                     "Choice");
            // A full deck sends the card to the Cemetery instead.
            if (!MoveCard(chosen, {kPlayer, Landing::DeckBottom}))
                MoveCard(chosen, {kPlayer, Landing::Cemetery});
            // The shuffle removes any meaning from the bottom position used above; it also runs
            // when the card went to the Cemetery.
            ShuffleDeck(kPlayer);
        });
        // Outside the effect, so the view returns to the first card after a negated play too.
        ResetPlayerHandView();
        return true;
    });
}

void SwapHands(CardPlayCall&) {
    ScanTries(2, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 694_fx)) return false;
        const CardRecord& r = OppHandRecord(i);
        const int lp = Duel().OppLP;
        if (lp < r.Param1) return false;
        // The computer's count still includes this card. With a cost of 1000, 3000 Life Points,
        // two cards for the player and five for the computer, it keeps the card rather than trade
        // a larger hand for a smaller one.
        if (lp > r.Param1 && HandCount(kPlayer) <= 3 && HandCount(kOpponent) >= 4) return false;
        const int card = OppHandCardAt(i);
        PayCost(r.Param1);
        // The card leaves before the hands are counted, so it earns the player no draw: a computer
        // hand of three, this card included, counts as two.
        HandExit(i, card);
        Announce(card, "Your opponent plays this card!", "Magic Card");
        // Both counts must be stored before the discards, since each side draws as many cards as
        // the other side held.
        const int playerCount = HandCount(kPlayer);
        const int oppCount = HandCount(kOpponent);
        // Still a play when negated: the cost is paid and the card is gone.
        if (!PlayerLetsItRun()) return true;
        DiscardHand(kOpponent, kOpponent);
        DrawCards(kOpponent, playerCount);
        DiscardHand(kPlayer, kOpponent);
        DrawCards(kPlayer, oppCount);
        return true;
    });
}

void DiscardToMillPlayer(CardPlayCall&) {
    ScanTries(2, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 1050_fx)) return false;
        const CardRecord& r = OppHandRecord(i);
        // The discard must be a card numbered Param1 other than the one being played, hence the
        // exception for position i.
        const int discard = LastOwnCopy(r.Param1, r.Param1, i);
        if (discard == 0 || DeckCount(kOpponent) < r.Param2) return false;
        PlayWithOwnDiscard(i, discard, [](const CardRecord& rec) {
            // Position 1 is read afresh each round because the previous move took the card that
            // lay there; an empty deck ends the loop early.
            for (int n = 1; n <= rec.Param2 && DeckCount(kPlayer) > 0; ++n)
                MoveCard(DeckPile(kPlayer)[1], {kPlayer, PileKind::Deck, 1},
                         {kPlayer, Landing::Cemetery});
        });
        return true;
    });
}

}  // namespace

// Each handler also names its own code when it searches the hand, so a code changed here must be
// changed there as well.
FxOrderedList<CardPlayBlock> ForceDiscardBlocks() {
    return {"Forced discard cards",
            {{124_fx, nullptr, &MillPlayer},
             {244_fx, nullptr, &RandomDiscardsForHalf},
             {90_fx, nullptr, &ChosenDiscard},
             {95_fx, nullptr, &RandomThenOwnDiscards},
             {174_fx, nullptr, &ShuffleChosenIntoDeck},
             {694_fx, nullptr, &SwapHands},
             {1050_fx, nullptr, &DiscardToMillPlayer}}};
}

}  // namespace card_plays

void oppForceDiscardCards() {
    card_plays::RunBlocks(card_plays::ForceDiscardTable());
}

}  // namespace vantor
