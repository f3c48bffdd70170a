#pragma once
#include <string>

// An answer chain in a response window, as the identity tests need it: the monster standing in
// a zone is destroyed and a copy of the same card brought into that zone, so a step that holds
// the first by its zone alone takes the copy for it.
namespace vantor::testing {

class BoardTest;

// From now on, at window `at` (1 the first one; 0 every window) the monster in `zone` of `side`
// is replaced by a copy, or by a monster of card `newcomer` when one is named. An empty zone is
// left as it is.
void CopyInWindows(BoardTest& test, int side, int zone, int at = 0, int newcomer = 0);
struct CopiesMade {
    int copyId = 0;    // the last copy's identity, 0 when none came
    int windows = 0;   // the windows that opened meanwhile
    int faceDown = 0;  // a Magic/Trap copy's face as it came in
};
// The same for the Magic/Trap zone `zone` of `side`: at window `at` its card is destroyed and
// a copy of it comes in, Set as the card stood.
void CopySetCardInWindows(BoardTest& test, int side, int zone, int at = 0);
// Stops either.
CopiesMade StopCopying();

// At the first box whose text has `needle`, the monster in `zone` of `side` gives way to another
// copy of its card: at the same position, or in attack position as a copy comes in.
void CopyAtBox(BoardTest& test, int side, int zone, std::string needle, bool samePosition = true);

// At the first box whose text has `needle`, the monster in `zone` of `side` is sent to the
// Cemetery and another copy of its card comes into the zone (one card made); an empty zone is left
// as it is. Stop it with test.ui.SetBoxWatch(nullptr).
void ReplaceByCopyAtBox(BoardTest& test, int side, int zone, std::string needle);

}  // namespace vantor::testing
