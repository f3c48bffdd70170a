#pragma once
// An answer chain that moves the player's board inside a window of the computer's: the computer
// answers with a Set card, the player's Set 138 negates that answer, and the negation lets the
// player's hand monster that follows one come in (1077 summons itself out of the hand, 1299
// clears the player's row and takes zone 1). The player answers Yes to the 138, to the hand
// monster and to its attack position.
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor::testing {

// The computer's Set answer to a window of `kind` in its Magic/Trap zone 5, and the player's
// Set 138 in zone 5. Answers the computer's zone. A monster effect is answered by 1089, which
// discards one card: the computer's hand is given two cards for it. A Magic card is answered by
// 134, a Trap card by 138.
inline MagicTrapSlot& ComputerAnswerThePlayerNegates(BoardTest& t, int kind) {
    const int code = kind == kRespondToMonster ? 1089_fx
                     : kind == kRespondToMagic ? 134_fx
                                               : 138_fx;
    if (kind == kRespondToMonster) {
        t.DefinePlain(1992);
        t.DefinePlain(1993);
        t.SetHand(kOpponent, {1992, 1993});
    }
    t.PutMagicTrap(kPlayer, 5,
                   t.Define(1991, {.cls = kClassTrap, .effect = 138_fx, .p1 = 100, .name = "Ward"}),
                   {.faceDown = 1});
    const int cost = kind == kRespondToMonster ? 1 : 100;  // cards or Life Points
    return t.PutMagicTrap(
        kOpponent, 5,
        t.Define(1990, {.cls = kClassTrap, .effect = code, .p1 = cost, .name = "Their Answer"}),
        {.faceDown = 1});
}

// A monster card that summons itself out of the hand after the player's negation (1077).
inline int HandJumper(BoardTest& t, int number) {
    return t.Define(number, {.effect = 1077_fx, .atk = 1200, .name = "Jumper", .subKind = 1});
}

// A monster card that, after the player's negation, clears the player's row and comes into
// zone 1 (1299); its Sub-Type count matches no monster of Sub-Type 0, so it destroys nothing
// of the computer's.
inline int RowTaker(BoardTest& t, int number) {
    return t.Define(number,
                    {.effect = 1299_fx, .atk = 1300, .p1 = 9, .name = "Row Taker", .subKind = 1});
}

}  // namespace vantor::testing
