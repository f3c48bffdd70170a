// Life Point cards, the deck search card and Field Magic cards of the computer.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

// Plays the computer's hand cards that change Life Points, fetch a card from the deck or fill the
// field card slot. The two entry points at the end run tables of blocks keyed by effect code, and
// a block scans the hand with a callback that returns false to pass a position over and true once
// a card was played. A play is announced, then the player gets a response window, and the effect
// runs only if Duel().EffectNegated is still 0. That window can shift the hand, so card numbers
// are read before it and positions are not trusted after it.
const std::string kPlays = "Your opponent plays this card!";
constexpr int kWithoutRetry = 1, kRetries = 3;

// The gate is asked before the record is read. With magicOnly false the effect code alone decides
// and the card's class is not looked at.
bool Playable(int position, int code, bool magicOnly) {
    const int card = OppHandCardAt(position);
    if (!OppGateOpen(card)) return false;
    const CardRecord& r = Card(card);
    return r.EffectCode == code && (!magicOnly || r.Class == kClassMagic);
}

// Opens the player's response window and reads the verdict straight after it. Board and hand can
// differ once this returns, so a position found earlier may be out of date.
bool Unanswered(int kind) {
    CheckTrapResponse(kPlayer, kind, 0);
    return Duel().EffectNegated == 0;
}

void LifePointAftercare() {
    ShowOppHandDebug();
    RefreshBoard();
}

// Announced, then out of the hand before the player's window; effect runs unless negated.
template <class Effect>
void PlayLeavingFirst(int position, Effect effect, const std::string& second = "") {
    // Read before the card leaves: afterwards the position may hold another card, so the effect
    // gets its record by card number.
    const int card = OppHandCardAt(position);
    Announce(card, kPlays, "Magic Card");
    if (!second.empty()) Announce(card, second, "Magic Card");
    OppHandCardToCemetery(position, card);
    if (Unanswered(kClassMagic)) effect(Card(card));
    LifePointAftercare();
}

// The amount gained is the card's own Param1.
void GainByRetries(CardPlayCall&) {
    ScanOppHand(kRetries, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 1_fx, true)) return false;
        PlayLeavingFirst(i, [](const CardRecord& r) { GainLifePoints(kOpponent, r.Param1); });
        return true;
    });
}

// Unlike PlayLeavingFirst, the card stays in the hand through the window and the draw, and goes to
// the Cemetery whether negated or not.
void GainAndPlayerDraws(CardPlayCall&) {
    ScanOppHand(kRetries, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 700_fx, true)) return false;
        const int card = OppHandCardAt(i);
        const CardRecord& r = Card(card);
        Announce(card, kPlays, "Magic Card");
        if (Unanswered(r.Class)) {
            GainLifePoints(kOpponent, r.Param1);
            DrawCards(kPlayer, r.Param2);
        }
        // The window and the player's draw may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        LifePointAftercare();
        return true;
    });
}

// The choice is fixed: the second announcement names it, and the Life Point gain is the one effect
// carried out.
void GainFirstEffect(CardPlayCall&) {
    ScanOppHand(kRetries, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 561_fx, true)) return false;
        PlayLeavingFirst(
            i, [](const CardRecord& r) { GainLifePoints(kOpponent, r.Param1); },
            "The first effect is chosen");
        return true;
    });
}

// Piles count from 1, and entries of 0 or less are skipped before their record is looked up.
int MonstersIn(const PileRef& grave) {
    int n = 0;
    for (int p = 1; p <= grave.Count(); ++p)
        if (grave[p] > 0 && Card(grave[p]).Class == kClassMonster) ++n;
    return n;
}

// Separate scans instead of one scan with retries: each ends at its first action, so the
// Cemeteries are counted afresh before another copy is considered.
void GainByCemeteries(CardPlayCall&) {
    for (int attempt = 1; attempt <= kRetries; ++attempt) {
        ScanOppHand(kWithoutRetry, ScanEnd::AtFirstAction, [](int i) {
            if (!Playable(i, 48_fx, true)) return false;
            const int player = MonstersIn(CemeteryPile(kPlayer));
            const int own = MonstersIn(CemeteryPile(kOpponent));
            // The player gains too, so the card must clearly favour the computer: more than twice
            // the player's monsters and at least 6 in all. With 5 against 2 it is played (5 > 4, 7
            // > 5); with 4 against 2 it is not.
            if (own <= 2 * player || player + own <= 5) return false;
            const int per = Card(OppHandCardAt(i)).Param1;
            // The counts are captured before the play, so neither the played card nor an answer
            // that changes a Cemetery alters the amounts.
            PlayLeavingFirst(i, [per, player, own](const CardRecord&) {
                GainLifePoints(kPlayer, per * player);
                GainLifePoints(kOpponent, per * own);
            });
            return true;
        });
    }
}

// Both sides gain the same Param1, with no comparison of Life Points first.
void GainForBoth(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 115_fx, false)) return false;
        PlayLeavingFirst(i, [](const CardRecord& r) {
            GainLifePoints(kOpponent, r.Param1);
            GainLifePoints(kPlayer, r.Param1);
        });
        return true;
    });
}

// The last hand position other than `except` holding exactly the card; 0 for none.
int LastInHand(int card, int except) {
    // `except` keeps a card from being found as its own partner.
    const DuelState& d = Duel();
    for (int p = d.OppHandCount; p >= 1; --p)
        if (p != except && d.OppHand[p] == card) return p;
    return 0;
}

// Half of the sum, a half rounded to the even neighbour; the sum is formed wide so that no
// Life Points overflow it.
int EvenHalf(long long sum) {
    // Division truncates toward zero, so a negative odd sum is first lowered to the floor. Then an
    // odd q moves up to the even neighbour: 7 gives 3, then 4; 5 gives 2 and stays; -5 gives -2,
    // then -3, then -2.
    long long q = sum / 2;
    if (sum % 2 != 0) {
        if (sum < 0) --q;  // q is now the floor
        if (q % 2 != 0) ++q;
    }
    return static_cast<int>(q);
}

// Needs a second card in the hand, the one named by Param1. That partner is only revealed and
// stays; the played card alone goes to the Cemetery.
void EvenOutLifePoints(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 770_fx, false)) return false;
        const int card = OppHandCardAt(i);
        const CardRecord& r = Card(card);
        DuelState& d = Duel();
        // Played only when the player has at least one and a half times the computer's Life
        // Points: 4000 against 6000 passes and leaves both at 5000, 4000 against 5900 does not.
        if (d.OppLP * 1.5 > d.PlayerLP) return false;
        const int partner = LastInHand(r.Param1, i);
        if (partner == 0) return false;
        Announce(card, "Your opponent activates this card!", "Effect");
        if (!Unanswered(r.Class)) return true;  // kept in the hand
        Announce(d.OppHand[partner], "Your opponent reveals this card!", "Effect");
        const int even = EvenHalf(static_cast<long long>(d.PlayerLP) + d.OppLP);
        d.PlayerLP = even;
        d.OppLP = even;
        ShowLifePoints();
        OppHandCardToCemetery(i, card);
        return true;
    });
}

// --- oppSearchDeckCard -------------------------------------------------------------------------

int FirstInDeckOfSubKind(int subKind) {
    const DuelState& d = Duel();
    for (int p = 1; p <= d.OppDeckCount; ++p)
        if (d.OppDeck[p] > 0 && Card(d.OppDeck[p]).SubKind == subKind) return p;
    return 0;
}

// Param1 is the SubKind wanted. The deck is searched only after the window, so the position found
// is current.
void SearchDeckBySubKind(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 433_fx, false)) return false;
        const int card = OppHandCardAt(i);
        Announce(card, kPlays, "Card Play");
        if (Unanswered(kClassMagic)) {
            const int at = FirstInDeckOfSubKind(Card(card).Param1);
            if (at > 0) {
                // Held before the announcement, so that the move afterwards refers to this very
                // copy.
                const HeldCard found = HoldCard({kOpponent, PileKind::Deck, at});
                Announce(found.card, "Your opponent chooses this card.", "Effect");
                MoveCard(found, {kOpponent, Landing::Hand});
            } else {
                Announce(0, "Your opponent has no legal targets in his or her deck.", "Can't");
            }
        }
        // Reached on every outcome: card found, no target, or play negated.
        ShuffleDeck(kOpponent);
        OppHandCardToCemetery(i, card);
        return true;
    });
}

// Stops the computer from replacing its field card with another copy of itself. The same card
// under Owner 1 does not block the play.
bool IsOwnFieldCard(int card) {
    const FieldCardSlot& f = Duel().FieldCard;
    return f.CardNo == card && f.Owner != 1;
}

// Puts the card into the single field slot, first sending any card lying there to its owner's
// Cemetery.
void TakeField(int card) {
    FieldCardSlot& f = Duel().FieldCard;
    if (f.CardNo > 0) {
        // Number and owner are both read before the slot is released, because SendToCemetery needs
        // them afterwards.
        const int old = f.CardNo;
        const Side owner = FieldCardOwner();
        ReleaseZoneCard(f);
        SendToCemetery(owner, old);
    }
    f.CardNo = card;
    f.Id = LandingId(card, kOpponent);
    f.Owner = 0;
    FillSlotFromRecord(f, Card(card));
}

// One scan for the field cards `fits` picks; each played card replaces the one before.
template <class Fits>
void PlayFieldCards(Fits fits) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [&fits](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || !fits(Card(card)) || IsOwnFieldCard(card)) return false;
        Announce(card, kPlays, "Magic Card");
        // The verdict is stored first and the hand position looked up after it, since the window
        // itself can move the card.
        const bool unanswered = Unanswered(kClassMagic);
        // The answer may have moved the hand, or taken the card: then it is not played.
        const int at = WhereInHandNow(i, card);
        if (at != 0 && unanswered) {
            TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Hand, at}));
            TakeField(card);
        } else if (at != 0) {
            OppHandCardToCemetery(at, card);
        }
        RefreshBoard(Redraw::MagicTrapZones);
        return true;
    });
}

// Serves both the 145 and the 144 row; the code comes from the row being run.
void FieldCardOfCode(CardPlayCall& call) {
    const int code = call.code;
    PlayFieldCards([code](const CardRecord& r) { return r.EffectCode == code; });
}

// Picks by SubKind, whatever the effect code, so it also covers field cards that have no row of
// their own.
void AnyFieldMagic() {
    PlayFieldCards([](const CardRecord& r) { return r.SubKind == kFieldMagic; });
}

}  // namespace

FxOrderedList<CardPlayBlock> LifePointBlocks() {
    return {"Life Point cards",
            {{1_fx, nullptr, &GainByRetries},
             {700_fx, nullptr, &GainAndPlayerDraws},
             {561_fx, nullptr, &GainFirstEffect},
             {48_fx, nullptr, &GainByCemeteries},
             {115_fx, nullptr, &GainForBoth},
             {770_fx, nullptr, &EvenOutLifePoints}}};
}

FxOrderedList<CardPlayBlock> SearchDeckBlocks() {
    return {"deck search and field cards",
            {{433_fx, nullptr, &SearchDeckBySubKind},
             {145_fx, nullptr, &FieldCardOfCode},
             {144_fx, nullptr, &FieldCardOfCode}}};
}

}  // namespace card_plays

void oppLifePointCards() {
    card_plays::RunBlocks(card_plays::LifePointTable());
}

// The coded rows run before the general scans. As each field card replaces the one before, the
// last one played is the one that stays.
void oppSearchDeckCard() {
    card_plays::RunBlocks(card_plays::SearchDeckTable());
    // Twice: the second scan catches Field Magic that moved into a position already passed.
    for (int scan = 1; scan <= 2; ++scan) card_plays::AnyFieldMagic();
}

}  // namespace vantor
