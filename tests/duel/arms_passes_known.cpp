// The differences the every-arm check's passes find on today's board, by road, pass, side (1 the
// player, 2 the computer) and code, with what differs (a row matches by its key and its text);
// each row names the rule of its card that says why it stays (kPassRules; "not read" marks a row
// nobody has read yet). A mend that makes a run end alike deletes its line; a new difference, or
// a listed one that differs otherwise, fails the check.
//
// A plain table of literals, turned into the map at the first call (see arms_check_known.cpp).
#include "duel/arms_passes_known.h"

namespace vantor::testing {
namespace {

// clang-format off
constexpr ListedRule kPassRules[] = {
    {"not read", "Not read yet against its card's rule: a row the check wrote that nobody has read. Read it and give it its rule, or mend the arm."},
    {"cost paid before target", "The cost is paid as the effect is activated, before it waits for its target: 542's two hand cards as its Set card is turned up, the player's monster effects 417, 713 (its first effect) and 1006 one hand card each, through the discard window. A give-up (Cancel Effect, the Cemetery clicked, the next hand card shown, the phase ended) clears only the waiting target, so the cost stays paid; 542's card stays in its zone."},
    {"424 gives itself up first", "424's cost is its own monster: after its question the monster destroys itself, then asks for the monster to destroy and waits. A give-up clears only the waiting target, so the monster stays in the Cemetery."},
    {"own Set card clicked as target", "19 and 368 ask for a Magic card to destroy, and the player's own Magic/Trap cards complete them as well as the opponent's: the Set card turned up is itself a Magic card on the field, so clicked it is the target its own effect destroys. The plain run clicks only monsters and never completes the effect."},
    {"turned up stays", "86 and 87 are Reverse effects: the position change that turns the monster up is the player's own command and stands once made, and the effect it arms waits for its target after it (86 destroys the monster clicked, 87 returns it to its owner's hand). A give-up clears only the waiting target, so the monster keeps its new position."},
    {"turned up monster sacrificed", "381's summon waits for its Sacrifices: the monster the press lays face-down in a free zone and turns up is an own monster like any, and the Sacrifice click takes it, so the summon completes with it; the press takes it off again only when it still stands."},
};
// Each row gives, in order, the name of its rule, the road, the pass, the side, the card code, a
// place number and the text of the difference. The rule name repeats a name in kPassRules letter
// for letter, so renaming a rule means changing its rows too. In these rows the side is 1 and the
// place 0. A card has one row for each pass that differs: 542 has four, for Cancel Effect, the
// Cemetery, the next hand card and the phase ended, so a mend that cures only one of these removes
// one row, not the card.
constexpr PlacedRow kKnown[] = {
    {"cost paid before target", "a Set card turned up", "Cancel Effect pressed while it waits", 1, 542, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"cost paid before target", "a Set card turned up", "the Cemetery clicked while it waits", 1, 542, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"cost paid before target", "a Set card turned up", "the next hand card shown while it waits", 1, 542, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"cost paid before target", "a Set card turned up", "the phase ended while it waits", 1, 542, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front behind]"},
    {"cost paid before target", "a click on the player's monster", "Cancel Effect pressed while it waits", 1, 417, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "Cancel Effect pressed while it waits", 1, 713, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "Cancel Effect pressed while it waits", 1, 1006, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the Cemetery clicked while it waits", 1, 417, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the Cemetery clicked while it waits", 1, 713, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the Cemetery clicked while it waits", 1, 1006, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the next hand card shown while it waits", 1, 417, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the next hand card shown while it waits", 1, 713, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the next hand card shown while it waits", 1, 1006, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the phase ended while it waits", 1, 417, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the phase ended while it waits", 1, 713, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"cost paid before target", "a click on the player's monster", "the phase ended while it waits", 1, 1006, 0, "not the plain end, and not unchanged: player hand [front behind 9]  /  player hand [behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 front]"},
    {"424 gives itself up first", "a click on the player's monster", "Cancel Effect pressed while it waits", 1, 424, 0, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"424 gives itself up first", "a click on the player's monster", "the Cemetery clicked while it waits", 1, 424, 0, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"424 gives itself up first", "a click on the player's monster", "the next hand card shown while it waits", 1, 424, 0, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"424 gives itself up first", "a click on the player's monster", "the phase ended while it waits", 1, 424, 0, "not the plain end, and not unchanged: player Cemetery [49 50 52]  /  player Cemetery [49 50 52 played] | player Monster zone 3 played pos 0 down 0 atk 1700 def 1500 owned 1  /  player Monster zone 3 0"},
    {"own Set card clicked as target", "a Set card turned up", "Magic/Trap zone 3 clicked while it waits", 1, 19, 0, "the played card leaves 1 times, 0 in the plain run"},
    {"own Set card clicked as target", "a Set card turned up", "Magic/Trap zone 3 clicked while it waits", 1, 368, 0, "the played card leaves 1 times, 0 in the plain run"},
    {"turned up stays", "the player's face-down monster turned up", "Cancel Effect pressed while it waits", 1, 86, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "Cancel Effect pressed while it waits", 1, 87, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "the Cemetery clicked while it waits", 1, 86, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "the Cemetery clicked while it waits", 1, 87, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "the next hand card shown while it waits", 1, 86, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "the next hand card shown while it waits", 1, 87, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "the phase ended while it waits", 1, 86, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 0 down 0 atk 1600 def 850 owned 1  /  player Monster zone 3 played pos 1 down 0 atk 1600 def 850 owned 1 changed 1"},
    {"turned up stays", "the player's face-down monster turned up", "the phase ended while it waits", 1, 87, 0, "not the plain end, and not unchanged: player Monster zone 3 played pos 1 down 0 atk 1050 def 1200 owned 1  /  player Monster zone 3 played pos 0 down 0 atk 1050 def 1200 owned 1 changed 1"},
    {"turned up monster sacrificed", "a monster summoned from the hand", "a face-down monster turned up while it waits", 1, 381, 0, "not the plain end, and not unchanged: player hand [front played behind 9]  /  player hand [front behind 9] | player Cemetery [49 50 52]  /  player Cemetery [49 50 52 519] | player Monster zone 1 519 pos 0 down 0 atk 900 def 1550 owned 1  /  player Monster zone 1 played pos 0 down 0 atk 1000 def 500 owned 1"},
};
// clang-format on

}  // namespace

// Hands out the table as a lookup by road, pass, side and code, without the place number the rows
// also carry. The caller gets a reference to one shared map, not a copy, and it stays valid
// between calls, so it can be kept while the checks run. The map is const: a lookup has to go
// through find, at or a walk over the entries, since operator[] could insert a missing key and
// does not compile here. Asking for a difference that is not listed therefore cannot add it to the
// list.
const std::map<DiffKey, std::string>& KnownPassDifferences() {
    // The lambda is called on the spot, so the map can be filled step by step and still be const
    // once it has its name. A static local is initialised once, when control first reaches it, and
    // the language makes other threads wait until that is done; later calls skip the lambda. If
    // the building throws, the static counts as not initialised and the next call tries again. The
    // lambda needs no capture, because the two tables it reads are constants at namespace scope.
    static const std::map<DiffKey, std::string> known = [] {
        // A local map that can still be changed, used only during the build. Nothing outside the
        // lambda sees it half filled.
        std::map<DiffKey, std::string> m;
        // PlacedMap gets the rows together with the rules, since a row holds only the name of its
        // rule and the rule's text stands in the other table. The loop takes its result one pair
        // at a time: the full key, with the place number, and the row kept under it. Binding by
        // const reference avoids copying the strings of each pair, and the result stays alive
        // until the loop ends.
        for (const auto& [key, row] : PlacedMap(kKnown, kPassRules)) {
            // The key is split into its five parts so that it can be rebuilt with four. A
            // structured binding has to name every part, so the place number gets a name here
            // although the new key leaves it out.
            const auto& [road, pass, side, code, at] = key;
            // Drops the place number and keeps only why from the row. Because emplace leaves an
            // existing entry alone, two rows that differ only in their place would fall together:
            // the first one met stays and the other is lost without a message. With the rows above
            // this does not happen. 417 stands four times under the same road and side, but each
            // time with another pass, so it gives four keys. A new row must likewise differ from
            // the others in road, pass, side or code, not just in place.
            m.emplace(DiffKey{road, pass, side, code}, row.why);
        }
        // Returning the local by name lets it be moved or built in place, so the finished entries
        // are not copied into the static.
        return m;
    }();
    // Returning a reference is sound because the static outlives the call and is destroyed only as
    // the program ends. A caller that stores the result in a plain auto variable makes a full copy
    // of the map; const auto& avoids that.
    return known;
}

}  // namespace vantor::testing
