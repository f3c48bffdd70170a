#pragma once
// The two sides of a duel and the one way to pick a side's own copy of a twin variable.
namespace vantor {

// A side as the services take it: kPlayer, kOpponent, or kBothSides where a service looks at
// both. Stored and traced as its number.
using Side = int;
constexpr Side kPlayer = 1;
constexpr Side kOpponent = 2;
constexpr Side kBothSides = 3;

inline bool IsSide(int side) {
    return side == kPlayer || side == kOpponent;
}
inline int OtherSide(int side) {
    return side == kPlayer ? kOpponent : kPlayer;
}

// Throws for a side that is neither 1 nor 2: the caller's mistake.
[[noreturn]] void FailSide(int side);

// The side's own one of a pair of twin variables: OfSide(side, d.PlayerLP, d.OppLP).
template <class T>
T& OfSide(int side, T& player, T& opponent) {
    if (side == kPlayer) return player;
    if (side == kOpponent) return opponent;
    FailSide(side);
}

}  // namespace vantor
