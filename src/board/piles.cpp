/*
 * Keeps the hand, deck, Fusion Deck, Cemetery and Removed pile of both sides, each as cards and
 * identities in step, counted from position 1 and without gaps between calls. Taking out releases
 * the identity, closes the gap and lowers the count; landing adds the card with its identity, and
 * a full pile passes it on so that it is not lost. Adding to a hand and discarding do more than
 * move: they let set traps, hand monsters and the card's own effect answer, which can change the
 * same piles. Code that runs after such an answer therefore relies on a HeldCard and not on a
 * position.
 */
#include "board/piles.h"

#include <algorithm>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;

namespace {

bool HoldsPosition(const PileRef& pile, int position) {
    return position >= 1 && position <= pile.Count();
}

// One pass: a single gap travels to position count, the cards behind it move up in order.
void CompactionPass(const PileRef& pile) {
    // With 4, 0, 7, 9 the gap moves to position 3 and then 4, leaving 4, 7, 9, 0. Two gaps side by
    // side need more than one pass: 0, 0, 5 becomes 0, 5, 0.
    for (int i = 1; i <= pile.Count() - 1; ++i) {
        if (pile[i] == 0) {
            pile.Set(i, pile[i + 1], pile.Id(i + 1));
            pile.Set(i + 1, 0, 0);
        }
    }
}

// Steps shared by the removals: empty the position, close the gap, count, then optionally the
// Cemetery. The card leaves its pile before it arrives: a Cemetery trigger that looks for a
// copy in the hand or deck must not find the card itself and take out a neighbour instead.
void TakeOut(int side, const PileRef& pile, int position, int toCemetery, void (*compact)(int)) {
    // A position outside the pile's cards names no card: nothing leaves.
    if (!HoldsPosition(pile, position)) return;
    const int card = pile[position];
    // Release hands the card number lying here to ReleaseId, so it has to run before the position
    // is set to 0.
    pile.Release(position);
    pile[position] = 0;
    // The gap is closed while the count still includes it. Lowering the count first would end the
    // pass one position early and leave the last card outside the pile.
    compact(side);
    pile.Count() -= 1;
    if (toCemetery == kToCemetery) SendToCemetery(side, card);
}

// Deals the deck anew seven times, each time from a copy of the order the pass before left. Card
// and identity are moved as a pair, so two copies of one number stay distinct.
void ShuffleOne(const PileRef& deck) {
    auto& rng = game().rng;
    const int count = deck.Count();
    struct Copy {
        int card, id;
    };
    std::vector<Copy> scratch(static_cast<size_t>(count) + 1);
    for (int pass = 1; pass <= 7; ++pass) {
        for (int i = 1; i <= count; ++i) scratch[i] = {deck[i], deck.Id(i)};
        int remaining = count;
        for (int j = 1; j <= count; ++j) {
            // Picks one of the cards not yet dealt; this needs Rnd to stay below 1. With 4
            // remaining, 0.5 gives position 3: that card is dealt, the fourth takes its place in
            // the copy, and 3 remain, so none is dealt twice.
            int b = static_cast<int>(rng.Rnd() * remaining) + 1;
            deck.Set(j, scratch[b].card, scratch[b].id);
            scratch[b] = scratch[remaining];
            --remaining;
        }
    }
}

// The other side's hand monster with effect 1455 answers an addition to a hand.
void HandMonsterAnswers(int side) {
    const int answering = OtherSide(side);
    // Without a free Monster Zone there is nothing to offer, so the hand is not even searched.
    if (CountMonsters(answering) >= 5) return;
    PileRef hand = HandPile(answering);
    int position = 0;
    // Stops at the first match: one addition brings at most one answer, even when the hand holds
    // several such monsters.
    for (int i = 1; i <= hand.Count() && position == 0; ++i) {
        const CardRecord& r = Card(hand[i]);
        if (r.Class == kClassMonster && r.EffectCode == 1455_fx) position = i;
    }
    if (position == 0) return;
    // The answering card itself, held across its boxes.
    const HeldCard held = HoldCard({answering, PileKind::Hand, position});
    const int card = held.card;
    // The opponent summons without a choice, while the player is asked and may decline. Both paths
    // place the held copy, so a shift of the hand meanwhile does not change which card comes out.
    if (answering == kOpponent) {
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        PlaceFrom(kOpponent, held,
                  {.position = ChooseDefenseMode(kOpponent, card), .summonKind = kSummonOther});
    } else {
        if (!AskYesNo(card, "Would you like to Special Summon this card?")) return;
        PlaceFrom(kPlayer, held,
                  {.position = ChooseDefenseMode(kPlayer, 0), .summonKind = kSummonOther});
    }
}

}  // namespace

// Keeps Tokens out of the piles. Its identity is dropped here as well, since no landing will
// follow to take it up.
bool RefusedAsToken(int card) {
    if (!IsTokenCard(card)) return false;
    ForgetTokenId(card);
    return true;
}

// False means either a full pile or a Token, and the caller is not told which. On success the
// count is raised first, so that in a pile of 3 the card lands at position 4.
bool PileRef::Append(int card, RoadSite site) const {
    if (Full() || RefusedAsToken(card)) return false;
    *count_ += 1;
    cards_[*count_] = card;
    ids_[*count_] = LandingIdHere(card, site);
    return true;
}

int PileRef::LandingIdHere(int card, const RoadSite& site) const {
    return PileLandingId(card, side_, kind_, site);
}

// Must run while the card still lies at the position, because its number is read here. The card
// itself stays; the caller clears it.
void PileRef::Release(long long i) const {
    ReleaseId((*this)[i], Id(i), side_);
    Id(i) = 0;
}

// The PileRef works on the duel's own arrays and count, so writing through it changes the duel at
// once. A value that names neither side, kBothSides included, ends in FailSide.
PileRef DeckPile(int side) {
    DuelState& d = Duel();
    if (side == kPlayer)
        return PileRef(d.PlayerDeck, d.PlayerDeckIds, d.PlayerDeckCount, kPlayer, PileKind::Deck);
    if (side == kOpponent)
        return PileRef(d.OppDeck, d.OppDeckIds, d.OppDeckCount, kOpponent, PileKind::Deck);
    FailSide(side);
}
PileRef FusionPile(int side) {
    DuelState& d = Duel();
    if (side == kPlayer)
        return PileRef(d.PlayerFusionDeck, d.PlayerFusionDeckIds, d.PlayerFusionCount, kPlayer,
                       PileKind::FusionDeck);
    if (side == kOpponent)
        return PileRef(d.OppFusionDeck, d.OppFusionDeckIds, d.OppFusionCount, kOpponent,
                       PileKind::FusionDeck);
    FailSide(side);
}
PileRef CemeteryPile(int side) {
    DuelState& d = Duel();
    if (side == kPlayer)
        return PileRef(d.PlayerCemetery, d.PlayerCemeteryIds, d.PlayerCemeteryCount, kPlayer,
                       PileKind::Cemetery);
    if (side == kOpponent)
        return PileRef(d.OppCemetery, d.OppCemeteryIds, d.OppCemeteryCount, kOpponent,
                       PileKind::Cemetery);
    FailSide(side);
}
PileRef RemovedPile(int side) {
    DuelState& d = Duel();
    if (side == kPlayer)
        return PileRef(d.PlayerRemoved, d.PlayerRemovedIds, d.PlayerRemovedCount, kPlayer,
                       PileKind::Removed);
    if (side == kOpponent)
        return PileRef(d.OppRemoved, d.OppRemovedIds, d.OppRemovedCount, kOpponent,
                       PileKind::Removed);
    FailSide(side);
}

void CompactHand(int side) {
    if (!IsSide(side)) return;
    PileRef hand = HandPile(side);
    // One pass for each card, so that several gaps are closed as well. The count is left alone:
    // zeros gathered at the end are still counted until the caller lowers it.
    const int passes = hand.Count();
    for (int p = 1; p <= passes; ++p) CompactionPass(hand);
}
// A single pass is enough where one card was taken out, as in TakeOut. This one and the three
// after it do not close two neighbouring gaps in one call.
void CompactDeck(int side) {
    if (IsSide(side)) CompactionPass(DeckPile(side));
}
void CompactFusionDeck(int side) {
    if (IsSide(side)) CompactionPass(FusionPile(side));
}
void CompactCemetery(int side) {
    if (IsSide(side)) CompactionPass(CemeteryPile(side));
}
void CompactRemovedPile(int side) {
    if (IsSide(side)) CompactionPass(RemovedPile(side));
}

void RemoveFromHand(int side, int position, int toCemetery) {
    if (!IsSide(side)) return;
    TakeOut(side, HandPile(side), position, toCemetery, CompactHand);
    if (side == kPlayer) {
        // After the player's hand has closed up, the index goes back to the first card and that
        // card is shown; an emptied hand passes 0. With kToCemetery this comes after the card's
        // arrival there.
        Duel().CurrentIndex = 1;
        ShowHandCard(Duel().PlayerHand[1]);
    }
}

void RemoveFromDeck(int side, int position, int toCemetery) {
    if (IsSide(side)) TakeOut(side, DeckPile(side), position, toCemetery, CompactDeck);
}

void TakeFromFusionDeck(int side, int position, int toCemetery) {
    if (IsSide(side)) TakeOut(side, FusionPile(side), position, toCemetery, CompactFusionDeck);
}

// Gets no Cemetery argument: the card is leaving that pile, and the caller decides where it lands
// next.
void RemoveFromCemetery(int side, int position) {
    if (IsSide(side)) TakeOut(side, CemeteryPile(side), position, 0, CompactCemetery);
}

void RemoveFromRemovedPile(int side, int position) {
    if (IsSide(side)) TakeOut(side, RemovedPile(side), position, 0, CompactRemovedPile);
}

// Unlike RemoveFromHand with kToCemetery, this leaves CurrentIndex and the card shown as they are,
// for the player's hand too.
void SendHandCardToCemetery(int side, int position) {
    if (IsSide(side)) TakeOut(side, HandPile(side), position, kToCemetery, CompactHand);
}

// The overflow is appended to the Cemetery directly and not through SendToCemetery. That one runs
// the Cemetery's own rules, which can send a card to the Removed pile and so back to here.
void AddToRemovedPile(int side, int card, RoadSite site) {
    if (!IsSide(side)) return;
    ExpectDuelOpen("A card landing in the Removed pile", card, site);
    // A full Removed pile cannot happen with the side's own cards; a foreign card past
    // the capacity goes to the Cemetery rather than being lost.
    if (!RemovedPile(side).Append(card, site)) CemeteryPile(side).Append(card, site);
}

// The card leaves before it lands, so that its identity goes with it.
void RemoveHandCardFromGame(int side, int position) {
    if (!IsSide(side) || !HoldsPosition(HandPile(side), position)) return;
    // Read before the removal: once the gap is closed, this position holds the card that lay
    // behind it.
    const int card = HandPile(side)[position];
    RemoveFromHand(side, position, 0);
    AddToRemovedPile(side, card);
}

void RemoveDeckCardFromGame(int side, int position) {
    if (!IsSide(side) || !HoldsPosition(DeckPile(side), position)) return;
    // The position was checked above, so the number read here belongs to a card of the deck and
    // not to an unused place past its count.
    const int card = DeckPile(side)[position];
    RemoveFromDeck(side, position, 0);
    AddToRemovedPile(side, card);
}

void RemoveCemeteryCardFromGame(int side, int position) {
    if (!IsSide(side) || !HoldsPosition(CemeteryPile(side), position)) return;
    const int card = CemeteryPile(side)[position];
    RemoveFromCemetery(side, position);
    AddToRemovedPile(side, card);
}

// Leaves position 1 counted but empty, so a caller that gets true has to fill it before anything
// else reads the deck. False leaves the deck as it was.
bool MakeRoomOnDeckTop(int side) {
    if (!IsSide(side)) return false;
    PileRef deck = DeckPile(side);
    if (deck.Full()) return false;
    deck.Count() += 1;
    // Runs from the bottom up so that each card is copied before its place is overwritten. A deck
    // of 4, 7 becomes 4, 4, 7 and then 0, 4, 7; from the top down, the 4 would be copied over
    // everything.
    for (int i = deck.Count(); i >= 2; --i) deck.Set(i, deck[i - 1], deck.Id(i - 1));
    deck.Set(1, 0, 0);
    return true;
}

void PutOnDeckTop(int side, int card, RoadSite site) {
    if (!IsSide(side)) return;
    ExpectDuelOpen("A card landing on a deck", card, site);
    // Tokens are turned away before room is made, as otherwise the deck would keep an empty
    // counted position on top.
    if (RefusedAsToken(card)) return;
    if (MakeRoomOnDeckTop(side)) {
        DeckPile(side).Set(1, card, DeckPile(side).LandingIdHere(card, site));
    } else {
        SendToCemetery(side, card);
    }
}

void PutOnDeckBottom(int side, int card, RoadSite site) {
    if (!IsSide(side)) return;
    ExpectDuelOpen("A card landing under a deck", card, site);
    if (!DeckPile(side).Append(card, site)) SendToCemetery(side, card);
}

void PutInFusionDeck(int side, int card, RoadSite site) {
    if (!IsSide(side)) return;
    ExpectDuelOpen("A card landing in a Fusion Deck", card, site);
    if (!FusionPile(side).Append(card, site)) SendToCemetery(side, card);
}

// Swaps the two piles through copies, in their old order and without shuffling. Cards beyond the
// deck's capacity stay in the Cemetery behind the old deck. Were the capacity 3, a deck of 2 and a
// Cemetery of 5 would give a deck of 3 and a Cemetery of 2 + 2 = 4.
void ExchangeDeckAndCemetery(int side) {
    if (!IsSide(side)) return;
    PileRef deck = DeckPile(side);
    PileRef cemetery = CemeteryPile(side);
    struct Copy {
        int card, id;
    };
    std::vector<Copy> oldDeck, oldCemetery;
    for (int i = 1; i <= deck.Count(); ++i) oldDeck.push_back({deck[i], deck.Id(i)});
    for (int i = 1; i <= cemetery.Count(); ++i)
        oldCemetery.push_back({cemetery[i], cemetery.Id(i)});
    const std::size_t toDeck = std::min<std::size_t>(oldCemetery.size(), deck.Capacity());
    std::vector<Copy> newCemetery = oldDeck;
    newCemetery.insert(newCemetery.end(), oldCemetery.begin() + toDeck, oldCemetery.end());
    // Cleared over the full capacity and not just the count, so that a pile which gets shorter
    // keeps no old cards past its new end.
    for (int i = 1; i <= deck.Capacity(); ++i) deck.Set(i, 0, 0);
    for (int i = 1; i <= cemetery.Capacity(); ++i) cemetery.Set(i, 0, 0);
    // The copies count from 0 and the piles from 1, hence the i + 1.
    for (std::size_t i = 0; i < toDeck; ++i)
        deck.Set(i + 1, oldCemetery[i].card, oldCemetery[i].id);
    deck.Count() = static_cast<int>(toDeck);
    for (std::size_t i = 0; i < newCemetery.size(); ++i)
        cemetery.Set(i + 1, newCemetery[i].card, newCemetery[i].id);
    cemetery.Count() = static_cast<int>(newCemetery.size());
}

void ReturnCemeteryToDeck(int side) {
    if (!IsSide(side)) return;
    PileRef cemetery = CemeteryPile(side);
    PileRef deck = DeckPile(side);
    // A full deck takes no further card; the rest stay in the Cemetery.
    while (cemetery.Count() > 0 && !deck.Full()) {
        // Position 1 each time: every removal moves the next card up into it. The card is out of
        // the Cemetery before it is appended, so its released identity can go with it.
        const int card = cemetery[1];
        RemoveFromCemetery(side, 1);
        deck.Append(card);
    }
    ShuffleDeck(side);
}

// Turns the deck by one card: 4, 7, 9 becomes 7, 9, 4. The count does not change, and the card
// keeps its identity since it does not leave the pile.
void MoveDeckTopToBottom(Side side) {
    if (!IsSide(side)) return;
    const PileRef deck = DeckPile(side);
    if (deck.Count() < 1) return;
    const int top = deck[1], topId = deck.Id(1);
    for (int k = 1; k < deck.Count(); ++k) deck.Set(k, deck[k + 1], deck.Id(k + 1));
    deck.Set(deck.Count(), top, topId);
}

// Takes kBothSides as well as a single side, which is why there is no IsSide check here. Both
// decks are then shuffled one after the other from the same seeding.
void ShuffleDeck(int side) {
    game().rng.Randomize();
    if (side == kPlayer || side == kBothSides) ShuffleOne(DeckPile(kPlayer));
    if (side == kOpponent || side == kBothSides) ShuffleOne(DeckPile(kOpponent));
}

void AddCardToHand(Side side, int card, Added how, RoadSite site) {
    if (!IsSide(side)) return;
    ExpectDuelOpen("A card landing in a hand", card, site);
    if (RefusedAsToken(card)) return;
    DuelState& d = Duel();
    // Handled before the hand is touched, so a full hand does not matter here, and the monster in
    // the other side's hand gets no chance to answer.
    if (IsFusionMonster(card)) {
        if (side == kPlayer) {
            Announce(0, "This card is returned to your Fusion Deck.", "Return");
        } else {
            Announce(card, "This card is returned to your opponent's Fusion Deck.", "Return");
        }
        PutInFusionDeck(side, card, site);
        RefreshBoard();
        CheckOmbrakWin(side);
        return;
    }
    PileRef hand = HandPile(side);
    if (!hand.Append(card, site)) {
        // A hand of 40 takes no more; the card goes to the Cemetery instead of being lost.
        SendToCemetery(side, card);
        CheckOmbrakWin(side);
        return;
    }
    // The added card itself, when its own effect may call it: the answer below may summon from
    // this hand, or take the card, and the card then lying last is not the one added.
    const HeldCard added = Card(card).EffectCode == 873_fx
                               ? HoldCard({side, PileKind::Hand, hand.Count()})
                               : HeldCard{};
    if (how == Added::Answerable) HandMonsterAnswers(side);
    // The added card's own effect: it may come out at once during its side's own turn.
    const int last = added.card > 0 && WhereNow(added) > 0 ? added.card : 0;
    // The summon needs the hold to be still in the hand, a free Monster Zone and the side's own
    // phase at Standby or later. The zones are counted only now, because the answer above may have
    // changed the field.
    if (side == kPlayer) {
        if (last != 0 && Card(last).EffectCode == 873_fx && CountMonsters(kPlayer) < 5 &&
            d.Phase >= Phase::Standby) {
            if (AskYesNo(last, "Special Summon this card?")) {
                PlaceFrom(kPlayer, added, {.position = ChooseDefenseMode(kPlayer, 0)});
            }
        }
    } else if (last != 0 && Card(last).EffectCode == 873_fx && CountMonsters(kOpponent) < 5 &&
               d.OppPhase >= Phase::Standby) {
        Announce(0, "Your opponent Special Summons this card!", "Special Summon");
        PlaceFrom(kOpponent, added, {.position = kDefencePosition});
    }
    // Comes last, when the answers and summons are done, so that the check sees the hand as they
    // left it.
    CheckOmbrakWin(side);
}

bool DiscardCard(int card, InPile from, Side causeSide, Discarded how, MoveSite site) {
    if (from.pile != PileKind::Hand) return false;
    // The number is turned into a hold before any answer can run. If no copy is in the hand, the
    // hold is empty and the call below answers false.
    return DiscardCard(HoldCopy(card, from), causeSide, how, site);
}

// Runs in three steps: set traps may stop the discard of an Ombrak piece, the held copy goes to
// the Cemetery, and the triggers follow. If an answer has taken the card from the hand meanwhile,
// the discard ends without triggers.
bool DiscardCard(const HeldCard& held, Side causeSide, Discarded how, MoveSite site) {
    const int side = held.side;
    const int card = held.card;
    if (held.pile != PileKind::Hand || WhereNow(held) == 0) return false;
    ExpectDuelOpen("A discard", card, site);
    DuelState& d = Duel();
    bool goAhead = true;
    // The piece test sits in the loop condition, so for other cards no zone is looked at. The loop
    // does not end at the first trap used: each further zone that qualifies is offered as well.
    for (int zone = 1; zone <= 5 && IsOmbrakPiece(card); ++zone) {
        const MagicTrapSlot& z = MagicTrapAt(side, zone);
        if (!(CanActivateCard(side, kClassTrap, zone) && z.CardNumber > 0 && z.FaceDown == 1 &&
              z.EffectCode == 1057_fx))
            continue;
        const int trap = z.CardNumber;
        if (!OfferActivation(side, trap, "Effect")) continue;
        // The other side may answer the trap first. The discard is stopped only if EffectNegated
        // is still 0 afterwards, but the trap is used up and destroyed either way.
        CheckTrapResponse(OtherSide(side), kRespondToTrap, 0);
        if (d.EffectNegated == 0) goAhead = false;
        DestroyMagicTrap(side, zone);
    }
    // The answers above may have moved the hand or taken the card: the copy itself is moved.
    if (goAhead && !MoveCard(held, {side, Landing::Cemetery})) return false;
    DiscardTriggers(side, card, Card(card).EffectCode, causeSide, how);
    return goAhead;
}

void DiscardFromHand(Side side, int position, Side causeSide, Discarded how) {
    if (!IsSide(side) || !HoldsPosition(HandPile(side), position)) return;
    // Position and number are passed together, so the hold made from them is the copy at this very
    // position, even if the hand has another of the same number.
    DiscardCard(HandPile(side)[position], {side, PileKind::Hand, position}, causeSide, how);
}

void DiscardHand(Side side, Side causeSide) {
    if (!IsSide(side)) return;
    // The number of tries is fixed beforehand. A stopped discard leaves its card at position 1,
    // where the next try meets it again; looping until the hand is empty might not end, and would
    // also take cards added along the way.
    const int n = HandPile(side).Count();
    for (int i = 1; i <= n; ++i) {
        // A stopped discard can leave the hand empty before n discards; stop there.
        if (HandPile(side).Count() == 0) break;
        DiscardFromHand(side, 1, causeSide, Discarded::ByEffect);
    }
}

}  // namespace vantor
