#pragma once
// A board for the computer's late Main Phase 1 steps, its closing cards and Main Phase 2: the
// computer's turn in Main Phase 1, and small helpers to lay out its hand cards and monsters.
#include <string>
#include <vector>

#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "opponent/turn/opponent_turn.h"
#include "platform/random.h"
#include "support/board_fixture.h"

namespace vantor::testing {

class LateStepsTest : public BoardTest {
public:
    LateStepsTest() { Fresh(); }
    // A clear board in the computer's Main Phase 1.
    void Fresh() {
        ClearBoard();
        d.TurnSide = kOpponent;
        d.OppPhase = Phase::Main1;
    }
    void NewCaseBoard() override { Fresh(); }
    // A Magic card of the code for the computer's hand.
    int Magic(int number, int code, Params p = {}, int subKind = 4) {
        return Define(number, {.cls = kClassMagic,
                               .effect = code,
                               .p1 = p.p1,
                               .p2 = p.p2,
                               .p3 = p.p3,
                               .subKind = subKind});
    }
    // A monster in a zone with its current ATK and DEF worked out.
    MonsterSlot& Monster(int side, int slot, int card, MonsterPlacing how = {}) {
        MonsterSlot& m = PutMonster(side, slot, card, how);
        RefreshBoard(Redraw::MagicTrapZones);
        return m;
    }
    int Beast(int number, int atk, int def, int subType = 0, int level = 4, int code = 0,
              Params p = {}) {
        return Define(number, {.effect = code,
                               .atk = atk,
                               .def = def,
                               .p1 = p.p1,
                               .p2 = p.p2,
                               .subType = subType,
                               .level = level});
    }
    // The player's window negates the next action: a Set counter that costs nothing, and a Yes.
    void NegateNextWindow() {
        PutMagicTrap(kPlayer, 5, Define(690, {.cls = kClassTrap, .effect = 134_fx}),
                     {.faceDown = 1});
        ui.QueueAnswer(platform::vbYes);
    }
    // While the computer's card is announced, before the player's window, another monster comes
    // into the player's zone 1 in place of the one there (as an answer that clears the row and
    // summons would put it). Answers the newcomer.
    // With `copy`, the newcomer is another copy of the card it replaces. The newcomer's
    // identity goes to newcomerId.
    int NewcomerInZone1WhenAnnounced(int copy = 0) {
        const int newcomer = copy != 0 ? copy : Beast(713, 100, 0);
        ui.SetBoxWatch(
            [this, newcomer, done = false](const platform::MessageBoxRecord& box) mutable {
                if (done || box.Text.rfind("Your opponent plays this card!", 0) != 0) return;
                done = true;
                newcomerId = PutMonster(kPlayer, 1, newcomer).Id;
            });
        return newcomer;
    }
    int newcomerId = 0;
    // The next window replaces the computer's own monster in zone 1 while its card stands: the
    // player's Set 134 answers the card, the computer's Set 138 negates it, and the 1299 it
    // returns, for the computer's hand, then clears the computer's row and comes into zone 1.
    int OwnNewcomerInZone1() {
        NegateNextWindow();
        PutMagicTrap(kOpponent, 5, Define(742, {.cls = kClassTrap, .effect = 138_fx}),
                     {.faceDown = 1});
        return Beast(714, 100, 0, 0, 4, 1299_fx, {.p1 = 9});
    }
    // A seed whose first draw of 1..n gives the outcome.
    static uint64_t SeedFor(int n, int outcome) {
        for (uint64_t s = 1;; ++s) {
            platform::Random r;
            r.Seed(s);
            if (r.RandomInt(n) == outcome) return s;
        }
    }
    static std::string Played(const std::string& title) {
        return "Your opponent plays this card! | " + title;
    }
};

}  // namespace vantor::testing
