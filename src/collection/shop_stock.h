#pragma once
// What the two card shops sell: the singles, the special sets and the booster packs, and the
// rules that turn wins and card values into what is offered and what it costs.
#include <array>
#include <string>

namespace vantor {

// The highest price, count or sum a shop deals in: beyond it a purchase is refused and a copy
// count stops.
constexpr int kShopLimit = 32767;

// The nearest whole number, a half going to the even neighbour, as every shop rounds.
long long RoundHalfEven(double value);

// One more owned copy of a card, the count stopping at the shop limit.
void AddOwnedCopy(int card);

// The single at a position (1-30) of a shop (1 or 2); 0 outside the table.
int SingleCardAt(int shop, int position);
// How many singles, from the first, are offered after so many won duels.
int OfferedSingles(int wins);

struct SpecialSet {
    std::array<int, 5> cards;  // slots 1-5; 0 an empty slot
    const char* name;
};
// The set index the shop offers after so many won duels: 0-20, the table starting over.
int SpecialSetIndex(int wins);
// A shop's special set at index n (0-20); indexes 0 and 1 share a set.
const SpecialSet& SpecialSetOf(int shop, int n);
// A set's price from the sum of its cards' single prices.
int SetPrice(int normalPrice);
// What the sell counter pays for a card of this single price.
int SellPrice(int shopPrice);

struct PackKind {
    const char* name;
    const char* picture;  // in the card-picture folder; "" none
    int set;              // the card set every card of the pack comes from
    int minLevel;         // the duelist level from which the counter shows it; 0 always
};
// The pack at a place (1-6) of a shop's pack counter; nullptr where the shop has none.
const PackKind* PackAt(int shop, int slot);

}  // namespace vantor
