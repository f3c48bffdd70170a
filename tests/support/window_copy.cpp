/*
 * Swaps a card in a zone for a fresh copy while other code is in the middle of a step. Two
 * starters fill one shared record and register the same listener, which counts windows and makes
 * the swap; the stop call unregisters it, returns the tallies and clears the record. The two box
 * variants keep their state inside the watcher they install and do not touch that record.
 */
#include "support/window_copy.h"

#include <utility>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

struct Copying {
    BoardTest* test = nullptr;
    int side = 0, zone = 0, at = 0, newcomer = 0, seen = 0, copyId = 0, faceDown = 0;
    bool magicTrap = false;
};
Copying gCopying;

void Heard(int, int, int) {
    Copying& c = gCopying;
    ++c.seen;
    // The count goes up before this test, so windows without a swap are tallied too. With at = 2
    // the first call leaves here at seen 1, the second goes on, the third leaves again.
    if (c.test == nullptr || (c.at != 0 && c.seen != c.at)) return;
    if (c.magicTrap) {
        const MagicTrapSlot& z = MagicTrapAt(c.side, c.zone);
        // Copied out because z refers to the slot itself, which the destruction below changes.
        const int card = z.CardNumber, faceDown = z.FaceDown;
        if (card <= 0) return;
        DestroyMagicTrap(c.side, c.zone);
        // A zone that still holds a card after the destruction gets no copy put over it.
        if (MagicTrapAt(c.side, c.zone).CardNumber != 0) return;
        c.copyId = c.test->PutMagicTrap(c.side, c.zone, card, {.faceDown = faceDown}).Id;
        c.faceDown = faceDown;
        IdentifyCards();
        return;
    }
    const int card = MonsterAt(c.side, c.zone).CardNumber;
    if (card <= 0) return;
    SendMonsterToCemetery(c.side, c.zone);
    c.copyId = c.test->PutMonster(c.side, c.zone, c.newcomer != 0 ? c.newcomer : card).Id;
    IdentifyCards();
}

}  // namespace

void CopyInWindows(BoardTest& test, int side, int zone, int at, int newcomer) {
    gCopying = {&test, side, zone, at, newcomer};
    SetResponseWindowListener(&Heard);
}

void CopySetCardInWindows(BoardTest& test, int side, int zone, int at) {
    gCopying = {&test, side, zone, at, 0};
    gCopying.magicTrap = true;
    SetResponseWindowListener(&Heard);
}

CopiesMade StopCopying() {
    SetResponseWindowListener(nullptr);
    // The tallies must be read before the record is reset.
    const CopiesMade made{gCopying.copyId, gCopying.seen, gCopying.faceDown};
    gCopying = {};
    return made;
}

void CopyAtBox(BoardTest& test, int side, int zone, std::string needle, bool samePosition) {
    test.ui.SetBoxWatch([&test, side, zone, needle = std::move(needle), samePosition,
                         done = false](const platform::MessageBoxRecord& box) mutable {
        if (done || box.Text.find(needle) == std::string::npos) return;
        // Set before the swap, so neither a box raised during it nor a later one starts another.
        done = true;
        const MonsterSlot& m = MonsterAt(side, zone);
        test.PutMonster(side, zone, m.CardNumber,
                        {.position = samePosition ? m.Position : kAttackPosition});
    });
}

void ReplaceByCopyAtBox(BoardTest& test, int side, int zone, std::string needle) {
    test.ui.SetBoxWatch([&test, side, zone, needle = std::move(needle),
                         done = false](const platform::MessageBoxRecord& box) mutable {
        if (done || box.Text.find(needle) == std::string::npos) return;
        done = true;
        const int card = MonsterAt(side, zone).CardNumber;
        if (card <= 0) return;
        SendMonsterToCemetery(side, zone);
        test.PutMonster(side, zone, card);
        IdentifyCards();
    });
}

}  // namespace vantor::testing
