// The differences the between-commands movers find on today's board, by road, mover, side (1 the
// player, 2 the computer), code and wait, with what differs (a row matches by its key and its
// text); each row names the fault under mend that makes it differ. A row of code 0 stands for
// every arm of its road and mover, each part of whose differences holds its text. A mend
// deletes its lines; a new difference, or a listed one that differs otherwise, fails the check.
#include "duel/arms_between_known.h"

namespace vantor::testing {
namespace {

// clang-format off
constexpr ListedRule kBetweenRules[] = {
    {"not read", "Not read yet: a row the check wrote that nobody has read."},
};
// Every difference these movers found is mended.
constexpr std::span<const PlacedRow> kKnown{};
// clang-format on

}  // namespace

const std::map<PlacedKey, PlacedRow>& KnownBetweenDifferences() {
    static const std::map<PlacedKey, PlacedRow> known = PlacedMap(kKnown, kBetweenRules);
    return known;
}

}  // namespace vantor::testing
