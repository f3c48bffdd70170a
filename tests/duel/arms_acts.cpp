// Whether an arm acted on its plain run: the same run again with the arm kept idle (its table
// hands out an arm that does nothing, a pass calls none) must show other boxes, leave another
// duel or open other windows. An arm that returns at its first condition leaves both alike.
#include <sstream>

#include "cards/effect_reach.h"
#include "duel/arms_check.h"

namespace vantor::testing {

namespace {

// The first part of the duel that differs, named for the report.
std::string CellsDiffer(const DuelState& a, const DuelState& b) {
    for (int s = kPlayer; s <= kOpponent; ++s)
        for (int z = 1; z <= 5; ++z) {
            const char* who = s == kPlayer ? "player" : "computer";
            const MonsterSlot& m = s == kPlayer ? a.PlayerMonsters[z] : a.OppMonsters[z];
            const MonsterSlot& n = s == kPlayer ? b.PlayerMonsters[z] : b.OppMonsters[z];
            if (!(m == n)) return std::string(who) + " Monster zone " + std::to_string(z);
            const MagicTrapSlot& t = s == kPlayer ? a.PlayerMagicTraps[z] : a.OppMagicTraps[z];
            const MagicTrapSlot& u = s == kPlayer ? b.PlayerMagicTraps[z] : b.OppMagicTraps[z];
            if (!(t == u)) return std::string(who) + " Magic/Trap zone " + std::to_string(z);
        }
    if (!(a.FieldCard == b.FieldCard)) return "the field card";
    if (!(static_cast<const PlayCells&>(a) == static_cast<const PlayCells&>(b)))
        return a.PendingEffect == b.PendingEffect ? "the play's cells" : "the armed code";
    if (!(static_cast<const TurnCells&>(a) == static_cast<const TurnCells&>(b)))
        return "the turn's cells";
    if (!(static_cast<const DuelCells&>(a) == static_cast<const DuelCells&>(b)))
        return "the duel's cells";
    return "";
}

}  // namespace

std::string ArmsCheck::ActedOn(const Entry& e, const Outcome& plain) {
    // The computer's summon by the card's own rule is heard only once the monster is placed.
    if (plain.summonMade) return "summoned by its own rule";
    // An answer of the response window is no row of a table, so no run keeps it idle: its Set
    // card turned up (or its monster's effect announced) is its act.
    if (plain.answered) return "answered in the window";
    idleArm = true;
    Outcome idle;
    try {
        idle = Run(e, Mover::None, 0, false);
    } catch (...) {
        idleArm = false;
        throw;
    }
    idleArm = false;
    const size_t n = std::min(plain.boxTexts.size(), idle.boxTexts.size());
    for (size_t i = 0; i < n; ++i)
        if (plain.boxTexts[i] != idle.boxTexts[i]) return "box \"" + plain.boxTexts[i] + "\"";
    if (plain.boxTexts.size() > n) return "box \"" + plain.boxTexts[n] + "\"";
    if (idle.boxTexts.size() > n) return "the boxes after \"" + idle.boxTexts[n] + "\" left out";
    if (plain.windows != idle.windows) return "response windows";
    if (const std::string board = Differences(plain.board, idle.board); !board.empty())
        return board.substr(0, board.find(" | "));
    if (const std::string cells = CellsDiffer(plain.atEnd, idle.atEnd); !cells.empty())
        return cells;
    if (plain.stopped != idle.stopped) return "the run's end: " + plain.stopped;
    return "";
}

}  // namespace vantor::testing
