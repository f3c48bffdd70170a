// The differences the every-arm check's passes find on today's board, by road, pass, side (1 the
// player, 2 the computer) and code, with what differs and why it stays. A mend that makes a run
// end alike deletes its line; a new difference fails the check.
//
// A plain table of literals, turned into the map at the first call (see arms_check_known.cpp).
#include "duel/arms_passes_known.h"

namespace vantor::testing {
namespace {

// clang-format off
constexpr KnownRow kKnown[] = {
    {"a Set card turned up", "Cancel Effect pressed while it waits", 1, 542,
     "its cost (two hand cards discarded) is paid when the Set card is turned up, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid and the card stays Set"},
    {"a Set card turned up", "Magic/Trap zone 3 clicked while it waits", 1, 19,
     "the Set card is itself a Magic card on the field, so clicked it is the target its own effect destroys; the plain run clicks only monsters and never completes the effect"},
    {"a Set card turned up", "Magic/Trap zone 3 clicked while it waits", 1, 368,
     "the Set card is itself a Magic card on the field, so clicked it is the target its own effect destroys; the plain run clicks only monsters and never completes the effect"},
    {"a Set card turned up", "the Cemetery clicked while it waits", 1, 542,
     "its cost (two hand cards discarded) is paid when the Set card is turned up, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid and the card stays Set"},
    {"a Set card turned up", "the next hand card shown while it waits", 1, 542,
     "its cost (two hand cards discarded) is paid when the Set card is turned up, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid and the card stays Set"},
    {"a Set card turned up", "the phase ended while it waits", 1, 542,
     "its cost (two hand cards discarded) is paid when the Set card is turned up, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid and the card stays Set"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 417,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 424,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 713,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 1006,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 417,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 424,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 713,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 1006,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 417,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 424,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 713,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 1006,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 417,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 424,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 713,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 1006,
     "its cost (a hand card discarded) is paid when it is activated, before it waits for its target; a give-up clears only the waiting target, so the cost stays paid"},
    {"the player's face-down monster turned up", "Cancel Effect pressed while it waits", 1, 86,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "Cancel Effect pressed while it waits", 1, 87,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "the Cemetery clicked while it waits", 1, 86,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "the Cemetery clicked while it waits", 1, 87,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "the next hand card shown while it waits", 1, 86,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "the next hand card shown while it waits", 1, 87,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "the phase ended while it waits", 1, 86,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the player's face-down monster turned up", "the phase ended while it waits", 1, 87,
     "the position change is the player's own command and stands once made; the effect it arms waits for its target after it, and a give-up clears only the waiting target, so the monster keeps its new position"},
    {"the earlier road", "after a negated play", 1, 0,
     "a card the arm's road lays out answers the negated play with a question, and that earlier road answers no questions"},
};
// clang-format on

}  // namespace

const std::map<DiffKey, std::string>& KnownPassDifferences() {
    static const std::map<DiffKey, std::string> known = KnownMap(kKnown);
    return known;
}

}  // namespace vantor::testing
