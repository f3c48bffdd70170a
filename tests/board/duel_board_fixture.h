#pragma once
// A duel between two fixed decks on a board opened the way the rock-paper-scissors window
// opens it, with a card-picture folder holding the backs and the placeholders.
#include <string>

#include "board/windows/battle_form.h"
#include "state/game.h"
#include "state/sides.h"
#include "support/board_fixture.h"

namespace vantor::testing {

// Cards of the fixed decks.
constexpr int kWarrior = 100;     // normal monster 1500 / 1000
constexpr int kMage = 101;        // effect monster 1200 / 1800
constexpr int kSpell = 102;       // instant magic
constexpr int kTrap = 103;        // trap
constexpr int kField = 104;       // field magic
constexpr int kEquip = 105;       // equipment magic
constexpr int kHandEffect = 106;  // monster whose effect is used from the hand (669)

class DuelBoardTest : public BoardTest {
protected:
    DuelBoardTest();
    // Shows the board with the given side moving first; the first activation sets the duel up.
    BattleForm& OpenBoard(Side firstMover = kPlayer);
    BattleForm& board() { return FormOf<BattleForm>(); }
    // The card-picture folder file of a name, as the screen loads it.
    std::string Pic(const std::string& name) const;
};

}  // namespace vantor::testing
