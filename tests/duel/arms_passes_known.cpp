// The differences the every-arm check's passes find on today's board, by road, pass, side (1 the
// player, 2 the computer) and code, with what differs (a row matches by its key and its text);
// the comment above each group says why it stays. A mend that makes a run end alike deletes its
// line; a new difference, or a listed one that differs otherwise, fails the check.
//
// A plain table of literals, turned into the map at the first call (see arms_check_known.cpp).
#include "duel/arms_passes_known.h"

namespace vantor::testing {
namespace {

// clang-format off
constexpr KnownRow kKnown[] = {
    // Its cost (two hand cards discarded) is paid when the Set card is turned up, before it waits
    // for its target; a give-up clears only the waiting target, so the cost stays paid and the
    // card stays Set.
    {"a Set card turned up", "Cancel Effect pressed while it waits", 1, 542, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"a Set card turned up", "the Cemetery clicked while it waits", 1, 542, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"a Set card turned up", "the next hand card shown while it waits", 1, 542, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"a Set card turned up", "the phase ended while it waits", 1, 542, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    // The Set card is itself a Magic card on the field, so clicked it is the target its own effect
    // destroys; the plain run clicks only monsters and never completes the effect.
    {"a Set card turned up", "Magic/Trap zone 3 clicked while it waits", 1, 19, "the played card leaves 1 times, 0 in the plain run"},
    {"a Set card turned up", "Magic/Trap zone 3 clicked while it waits", 1, 368, "the played card leaves 1 times, 0 in the plain run"},
    // Its cost (a hand card discarded) is paid when it is activated, before it waits for its
    // target; a give-up clears only the waiting target, so the cost stays paid.
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 417, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 424, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 713, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "Cancel Effect pressed while it waits", 1, 1006, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 417, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 424, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 713, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the Cemetery clicked while it waits", 1, 1006, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 417, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 424, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 713, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the next hand card shown while it waits", 1, 1006, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 417, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 424, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 713, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"a click on the player's monster", "the phase ended while it waits", 1, 1006, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    // The position change is the player's own command and stands once made; the effect it arms
    // waits for its target after it, and a give-up clears only the waiting target, so the monster
    // keeps its new position.
    {"the player's face-down monster turned up", "Cancel Effect pressed while it waits", 1, 86, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"the player's face-down monster turned up", "Cancel Effect pressed while it waits", 1, 87, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"the player's face-down monster turned up", "the Cemetery clicked while it waits", 1, 86, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"the player's face-down monster turned up", "the Cemetery clicked while it waits", 1, 87, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"the player's face-down monster turned up", "the next hand card shown while it waits", 1, 86, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"the player's face-down monster turned up", "the next hand card shown while it waits", 1, 87, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"the player's face-down monster turned up", "the phase ended while it waits", 1, 86, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"the player's face-down monster turned up", "the phase ended while it waits", 1, 87, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    // The summon waits for its Sacrifices; the monster turned up there (laid for the press in the
    // first free zone) is taken off again only when it still stands, and it was Sacrificed.
    {"a monster summoned from the hand", "a face-down monster turned up while it waits", 1, 381, "not the plain end, and not unchanged: player hand [front played behind 9]  /  player hand [front behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 519] | player Monster zone 1 519 pos 0 down 0 atk 900 def 1550 owned 1  /  player Monster zone 1 played pos 0 down 0 atk 1000 def 500 owned 1"},
};
// clang-format on

}  // namespace

const std::map<DiffKey, std::string>& KnownPassDifferences() {
    static const std::map<DiffKey, std::string> known = KnownMap(kKnown);
    return known;
}

}  // namespace vantor::testing
