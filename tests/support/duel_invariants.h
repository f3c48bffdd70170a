#pragma once
// Checks that hold for the duel state after every board operation.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "state/card_table.h"

namespace vantor::testing {

// How many times each card number appears, Tokens left out. Self-play tallies the whole board
// after every step, so the counts of the card table's numbers lie in one flat array; a number
// beyond the table still counts, on a list of its own.
class CardTally {
public:
    void Add(int card);
    // One fewer of the card; nothing when it has none.
    void Remove(int card);
    int Count(int card) const;
    bool operator==(const CardTally& other) const = default;

    // The numbers with a count, ascending, as (card, count).
    class Iterator {
    public:
        std::pair<int, int> operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return pos_ == other.pos_; }

    private:
        friend class CardTally;
        Iterator(const CardTally* tally, size_t pos) : tally_(tally), pos_(pos) { Skip(); }
        void Skip();
        const CardTally* tally_;
        size_t pos_;  // a card number of the table, then kCardCount + 1 + an index of beyond_
    };
    Iterator begin() const { return Iterator(this, 1); }
    Iterator end() const { return Iterator(this, kCardCount + 1 + beyond_.size()); }

private:
    std::array<int32_t, kCardCount + 1> counts_{};
    std::vector<std::pair<int, int>> beyond_;  // by card number
};

// "{card: count, ...}", for a failed comparison.
void PrintTo(const CardTally& tally, std::ostream* out);

// Every pile of both sides: element 0 is 0, cards at 1..count are non-zero, the positions
// above count hold 0, the count lies within the capacity, and no Token lies in a pile or waits
// in transit (a Token lands nowhere). Returns "" or what is wrong.
std::string PileProblems();

// Each card copy's identity in the duel, with its card number; Tokens and the monsters called
// from outside both decks left out (they come and go).
class CardIds {
public:
    // The board as it is now. Problems are added to `problems`: an identity in two places, and
    // when `strict`, a card without one (a duel identifies every card when it starts; a board
    // laid out by hand need not).
    static CardIds Now(std::string& problems, bool strict);
    // The card number of the identity; 0 when it is not in the duel.
    int CardOf(int id) const;
    // What happened since `before`: an identity gone from the duel, or one now on another card.
    std::string ChangesSince(const CardIds& before) const;

private:
    std::vector<int> cardOf_;  // by identity
};

// Cards in both sides' piles, zones and the field card.
CardTally CardsInDuel();
// Cards of both duel decks and duel Fusion Deck lists.
CardTally CardsOfDuelDecks();

}  // namespace vantor::testing
