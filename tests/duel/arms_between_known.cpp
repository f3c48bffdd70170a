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
    {"attacker by zone", "The target click finds the declared attacker by its zone alone: a monster brought into that zone between the declaration and the click attacks in its place (it is marked as having attacked, fights, and may be destroyed or destroy)."},
    {"count put back", "A Normal Summon or Set between two clicks of a play that counts its Sacrifices or materials sets the shared count by its own rule and does not put it back: the play, armed again, waits with the count the summon left."},
};
constexpr PlacedRow kKnown[] = {
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 83, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 83, 2, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 103, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 421, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 532, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 532, 2, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 532, 3, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 532, 4, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Normal Summon between commands", 1, 1220, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a Set card turned up", "Normal Summon between commands", 1, 5, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a Set card turned up", "Normal Summon between commands", 1, 5, 2, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a Set card turned up", "Normal Summon between commands", 1, 45, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 83, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 83, 2, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 103, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 421, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 532, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 532, 2, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 532, 3, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 532, 4, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a click on the player's monster", "Set between commands", 1, 1220, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a Set card turned up", "Set between commands", 1, 5, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a Set card turned up", "Set between commands", 1, 5, 2, "the play still waits, its cells SelectionRemaining changed"},
    {"count put back", "a Set card turned up", "Set between commands", 1, 45, 1, "the play still waits, its cells SelectionRemaining changed"},
    {"attacker by zone", "the player's attack", "same copy between commands", 0, 0, 0, ""},
    {"attacker by zone", "the player's attack", "newcomer between commands", 0, 0, 0, ""},
    {"attacker by zone", "the player's attack", "Token between commands", 0, 0, 0, ""},
};
// clang-format on

}  // namespace

const std::map<PlacedKey, PlacedRow>& KnownBetweenDifferences() {
    static const std::map<PlacedKey, PlacedRow> known = PlacedMap(kKnown, kBetweenRules);
    return known;
}

}  // namespace vantor::testing
