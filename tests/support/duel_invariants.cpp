/*
 * Checks the duel state in two ways: by number, counting how often a card stands in the piles and
 * zones, and by identity, recording which card each copy's id stands on. Both read the live state
 * through Duel(), so a caller takes a CardTally or CardIds before a step and compares it with one
 * taken afterwards. Problems are gathered as lines of text, and an empty string means that none
 * was found. CardsInDuel and ChangesSince leave out Tokens and the monsters in CalledCards, which
 * would otherwise show up as cards gained or lost.
 */
#include "support/duel_invariants.h"

#include <algorithm>
#include <ostream>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "state/game.h"

namespace vantor::testing {

namespace {

void CheckPile(const char* name, int side, const PileRef& pile, std::string& out) {
    // Named only when something is wrong: the check runs after every step of self-play.
    auto where = [&] { return std::string(name) + "(" + std::to_string(side) + ")"; };
    if (pile[0] != 0) out += where() + ": element 0 is " + std::to_string(pile[0]) + "\n";
    // A count outside the capacity ends the check here: the loop below judges positions by the
    // count, so with -1 it would report each card of the pile as above the count.
    if (pile.Count() < 0 || pile.Count() > pile.Capacity()) {
        out += where() + ": count " + std::to_string(pile.Count()) + "\n";
        return;
    }
    // Walks to the capacity, not just the count: with a count of 3, a 0 at position 2 is a gap,
    // and a card left at position 4 is found only beyond the count.
    for (int i = 1; i <= pile.Capacity(); ++i) {
        if (i <= pile.Count() && pile[i] == 0)
            out += where() + ": gap at " + std::to_string(i) + "\n";
        if (i <= pile.Count() && IsTokenCard(pile[i]))
            out +=
                where() + ": Token " + std::to_string(pile[i]) + " at " + std::to_string(i) + "\n";
        if (i > pile.Count() && pile[i] != 0)
            out += where() + ": card above count at " + std::to_string(i) + "\n";
    }
}

// Judges by card number, not by copy: while a number is in CalledCards, ChangesSince passes over
// ordinary copies of that card too. The list is read as it stands at the time of the comparison.
bool ComesAndGoes(int card) {
    const auto& called = Duel().MonsterEffects.CalledCards;
    return IsTokenCard(card) || std::find(called.begin(), called.end(), card) != called.end();
}

// The filter for empty places (0), negative numbers and Tokens sits here, because CardTally::Add
// itself counts whatever number it is given.
void Tally(CardTally& t, int card) {
    if (card > 0 && !IsTokenCard(card)) t.Add(card);
}

}  // namespace

void CardTally::Add(int card) {
    if (card >= 0 && card <= kCardCount) {
        ++counts_[static_cast<size_t>(card)];
        return;
    }
    // beyond_ stays sorted by card number. Its stored counts are at least 1, so {card, 0} sorts
    // just before that card's entry and lower_bound lands on the entry or on the place to insert
    // it.
    auto it = std::lower_bound(beyond_.begin(), beyond_.end(), std::pair{card, 0});
    if (it == beyond_.end() || it->first != card) it = beyond_.insert(it, {card, 0});
    ++it->second;
}

void CardTally::Remove(int card) {
    if (card >= 0 && card <= kCardCount) {
        if (counts_[static_cast<size_t>(card)] > 0) --counts_[static_cast<size_t>(card)];
        return;
    }
    auto it = std::lower_bound(beyond_.begin(), beyond_.end(), std::pair{card, 0});
    // An entry that reaches 0 is erased, not kept: the defaulted == compares beyond_ element by
    // element, so a leftover {card, 0} would make two equal tallies differ.
    if (it != beyond_.end() && it->first == card && --it->second == 0) beyond_.erase(it);
}

int CardTally::Count(int card) const {
    if (card >= 0 && card <= kCardCount) return counts_[static_cast<size_t>(card)];
    auto it = std::lower_bound(beyond_.begin(), beyond_.end(), std::pair{card, 0});
    return it == beyond_.end() || it->first != card ? 0 : it->second;
}

std::pair<int, int> CardTally::Iterator::operator*() const {
    // Positions up to kCardCount are card numbers themselves; kCardCount + 1 is beyond_[0],
    // kCardCount + 2 is beyond_[1], and so on.
    if (pos_ <= kCardCount) return {static_cast<int>(pos_), tally_->counts_[pos_]};
    return tally_->beyond_[pos_ - kCardCount - 1];
}

CardTally::Iterator& CardTally::Iterator::operator++() {
    ++pos_;
    Skip();
    return *this;
}

// Only the flat array can hold zero counts, so skipping stops at its end; the constructor calls
// this too, so that begin() already stands on a counted card or on end().
void CardTally::Iterator::Skip() {
    while (pos_ <= kCardCount && tally_->counts_[pos_] == 0) ++pos_;
}

void PrintTo(const CardTally& tally, std::ostream* out) {
    *out << "{";
    const char* comma = "";
    for (const auto& [card, n] : tally) {
        *out << comma << card << ": " << n;
        comma = ", ";
    }
    *out << "}";
}

std::string PileProblems() {
    std::string out;
    for (int side : {kPlayer, kOpponent}) {
        CheckPile("hand", side, HandPile(side), out);
        CheckPile("deck", side, DeckPile(side), out);
        CheckPile("fusion", side, FusionPile(side), out);
        CheckPile("cemetery", side, CemeteryPile(side), out);
        CheckPile("removed", side, RemovedPile(side), out);
    }
    // A Token that left the field is gone: its identity waits for no landing.
    const DuelState& d = Duel();
    for (int i = 1; i <= d.IdsInTransitCount; ++i)
        if (IsTokenCard(d.IdsInTransit[i].card))
            out += "Token " + std::to_string(d.IdsInTransit[i].card) + " in transit\n";
    for (int i = 1; i <= d.IdsGivenLatelyCount; ++i)
        if (IsTokenCard(d.IdsGivenLately[i].card))
            out += "Token " + std::to_string(d.IdsGivenLately[i].card) + " given lately\n";
    return out;
}

CardIds CardIds::Now(std::string& problems, bool strict) {
    CardIds ids;
    // One slot for each identity given so far, indexed by the id itself; slot 0 stays unused
    // because id 0 means no identity. A card number of 0 marks an identity not met yet.
    ids.cardOf_.assign(static_cast<size_t>(std::max(Duel().LastCardId, 0)) + 1, 0);
    auto note = [&](const char* place, int side, int at, int card, int id) {
        if (card <= 0) return;
        auto where = [&] {
            return std::string(place) + "(" + std::to_string(side) + ") " + std::to_string(at) +
                   " card " + std::to_string(card);
        };
        if (id == 0) {
            if (strict) problems += where() + ": no identity\n";
            return;
        }
        if (id < 0 || id >= static_cast<int>(ids.cardOf_.size())) {
            problems += where() + ": identity " + std::to_string(id) + " never given\n";
            return;
        }
        int& seen = ids.cardOf_[static_cast<size_t>(id)];
        // The later place overwrites the earlier one, so an identity found twice is reported here
        // and keeps the card number met last.
        if (seen != 0) problems += where() + ": identity " + std::to_string(id) + " twice\n";
        seen = card;
    };
    for (int side : {kPlayer, kOpponent}) {
        const std::pair<const char*, PileRef> piles[] = {{"hand", HandPile(side)},
                                                         {"deck", DeckPile(side)},
                                                         {"fusion", FusionPile(side)},
                                                         {"cemetery", CemeteryPile(side)},
                                                         {"removed", RemovedPile(side)}};
        for (const auto& [name, pile] : piles) {
            for (int i = 1; i <= pile.Count(); ++i) note(name, side, i, pile[i], pile.Id(i));
            // Positions above the count must have lost their identity as well as their card;
            // note() cannot catch this, as it returns early where there is no card.
            for (int i = pile.Count() + 1; i <= pile.Capacity(); ++i)
                if (pile.Id(i) != 0)
                    problems += std::string(name) + "(" + std::to_string(side) + ") " +
                                std::to_string(i) + ": identity above count\n";
        }
        for (int n = 1; n <= 5; ++n) {
            note("monster zone", side, n, MonsterAt(side, n).CardNumber, MonsterAt(side, n).Id);
            note("magic/trap zone", side, n, MagicTrapAt(side, n).CardNumber,
                 MagicTrapAt(side, n).Id);
        }
    }
    note("field card", 0, 0, Duel().FieldCard.CardNo, Duel().FieldCard.Id);
    return ids;
}

int CardIds::CardOf(int id) const {
    return id > 0 && id < static_cast<int>(cardOf_.size()) ? cardOf_[static_cast<size_t>(id)] : 0;
}

// Walks only the identities known to `before`, so a card that is new since then is not reported
// here; CardsInDuel tallies show those.
std::string CardIds::ChangesSince(const CardIds& before) const {
    std::string out;
    for (size_t id = 1; id < before.cardOf_.size(); ++id) {
        const int was = before.cardOf_[id];
        if (was == 0 || ComesAndGoes(was)) continue;
        // A card that left the field is the new object it landed as.
        int now = CardOf(static_cast<int>(id));
        // Follows the chain of landings until an identity is found in the duel or LandedAs gives
        // back its own argument, which ends the chain. If 7 landed as 41 and 41 as 52, and only 52
        // is on the board, CardOf(52) is what gets compared with the card 7 had.
        for (int as = static_cast<int>(id); now == 0 && LandedAs(as) != as;) {
            as = LandedAs(as);
            now = CardOf(as);
        }
        if (now == was) continue;
        // A hand card of these changes into another card: the copy is the same.
        const int code = Card(was).EffectCode;
        // Only the change of number is excused for these two codes; a copy that is nowhere in the
        // duel (now is 0) is still reported.
        if (now != 0 && (code == 711_fx || code == 712_fx)) continue;
        out += "identity " + std::to_string(id) + " of card " + std::to_string(was) +
               (now == 0 ? " has left the duel" : " is now on card " + std::to_string(now)) + "\n";
    }
    return out;
}

CardTally CardsInDuel() {
    CardTally t;
    for (int side : {kPlayer, kOpponent}) {
        for (PileRef pile : {HandPile(side), DeckPile(side), FusionPile(side), CemeteryPile(side),
                             RemovedPile(side)})
            for (int i = 1; i <= pile.Count(); ++i) Tally(t, pile[i]);
        for (int i = 1; i <= 5; ++i) {
            Tally(t, MonsterAt(side, i).CardNumber);
            Tally(t, MagicTrapAt(side, i).CardNumber);
        }
    }
    Tally(t, Duel().FieldCard.CardNo);
    // A monster an effect called from outside both decks is in the duel as a Token is.
    for (int card : Duel().MonsterEffects.CalledCards) t.Remove(card);
    return t;
}

CardTally CardsOfDuelDecks() {
    const DuelState& d = Duel();
    CardTally t;
    // The lists are walked in full from position 1; unused places hold no card number above 0 and
    // so add nothing in Tally.
    for (int i = 1; i <= 40; ++i) {
        Tally(t, d.PlayerDuelDeck[i]);
        Tally(t, d.OppDuelDeck[i]);
    }
    for (int i = 1; i <= 20; ++i) {
        Tally(t, d.PlayerDuelFusionDeck[i]);
        Tally(t, d.OppDuelFusionDeck[i]);
    }
    return t;
}

}  // namespace vantor::testing
