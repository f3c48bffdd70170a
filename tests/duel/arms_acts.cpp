// Whether an arm acted on its plain run: the same run again with the arm kept idle (its table
// hands out an arm that does nothing, a pass calls none) must show other boxes, leave another
// duel or open other windows. An arm that returns at its first condition leaves both alike.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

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

// The first thing the plain run shows or leaves that the idle run does not; "" when alike.
std::string FirstDifference(const ArmsCheck::Outcome& plain, const ArmsCheck::Outcome& idle) {
    const size_t n = std::min(plain.boxTexts.size(), idle.boxTexts.size());
    for (size_t i = 0; i < n; ++i)
        if (plain.boxTexts[i] != idle.boxTexts[i]) return "box \"" + plain.boxTexts[i] + "\"";
    if (plain.boxTexts.size() > n) return "box \"" + plain.boxTexts[n] + "\"";
    if (idle.boxTexts.size() > n) return "the boxes after \"" + idle.boxTexts[n] + "\" left out";
    if (plain.windows != idle.windows) return "response windows";
    if (const std::string board = ArmsCheck::Differences(plain.board, idle.board); !board.empty())
        return board.substr(0, board.find(" | "));
    if (const std::string cells = CellsDiffer(plain.atEnd, idle.atEnd); !cells.empty())
        return cells;
    if (plain.stopped != idle.stopped) return "the run's end: " + plain.stopped;
    return "";
}

// The box with which an arm declines to act: titled "Can't" (twice written "Can't'"), save the
// few announcements of an effect set off that bear that title, or one of the few refusals given
// another title. A box shown once a pick window has opened answers a card the window will not
// take, the body of the arm that opened it having run.
bool IsRefusal(const ArmsCheck::Outcome& o, const AnswersMet& met, size_t at) {
    static const std::set<std::string> kAnnouncedUnderCant = {
        "Your card's effect is activated!",
        "Your opponent's card's effect is activated!",
        "Your oponent's card's effect is triggered!",
        "Your Monster's effect is activated!",
        "Your opponent's Monster's effect is activated!",
    };
    static const std::set<std::string> kRefusedUnderOtherTitles = {
        "You already have five Magic/Trap cards on the Field.",
        "There are no Magic/Trap cards on the Field.",
        "Your opponent has no monsters on the field.",
        "You don't have any Monsters in your Cemetery.",
    };
    for (const AnswersMet::Window& w : met.windows)
        if (w.boxesBefore <= static_cast<int>(at)) return false;
    const std::string& text = o.boxTexts[at];
    const std::string& title = o.boxTitles[at];
    if (title == "Can't" || title == "Can't'") return !kAnnouncedUnderCant.count(text);
    return kRefusedUnderOtherTitles.count(text) > 0;
}

}  // namespace

std::string ArmsCheck::ActedOn(const Entry& e, const Outcome& plain, std::string* refusal) {
    // The computer's summon by the card's own rule is heard only once the monster is placed.
    if (plain.summonMade) return "summoned by its own rule";
    // An answer of the response window is no row of a table, so no run keeps it idle: its Set
    // card turned up (or its monster's effect announced) is its act.
    if (plain.answered) return "answered in the window";
    // What the plain run met (its pick windows), before the idle run writes its own.
    const AnswersMet plainMet = met;
    idleArm = true;
    Outcome idle;
    try {
        idle = Run(e, Mover::None, 0, false);
    } catch (...) {
        idleArm = false;
        throw;
    }
    idleArm = false;
    const std::string first = FirstDifference(plain, idle);
    if (first.empty()) return "";
    // The first box the arm showed of its own is a refusal: what differs after it (the played
    // card kept in the hand, no window opened, the steps after the arm left out) is the refusal's
    // doing, and the body ran only where the run goes on to show a box of its own, no refusal,
    // that the idle run does not show.
    const size_t n = std::min(plain.boxTexts.size(), idle.boxTexts.size());
    size_t at = 0;
    while (at < n && plain.boxTexts[at] == idle.boxTexts[at]) ++at;
    if (at >= plain.boxTexts.size() || !IsRefusal(plain, plainMet, at)) return first;
    // A refusal comes before the arm's response window: after a window the arm opened, its card
    // is spent, and such a box says what the effect found when it resolved (none of the cards it
    // fetches), its body having run.
    const auto windowsBefore = [&](const Outcome& o) {
        return std::count_if(o.windowBoxes.begin(), o.windowBoxes.end(),
                             [&](int shown) { return shown <= static_cast<int>(at); });
    };
    if (windowsBefore(plain) > windowsBefore(idle))
        return "a response window before \"" + plain.boxTexts[at] + "\"";
    std::multiset<std::string> idleAfter(idle.boxTexts.begin() + static_cast<long>(at),
                                         idle.boxTexts.end());
    std::string rest;
    for (size_t i = at + 1; i < plain.boxTexts.size() && rest.empty(); ++i) {
        const std::string& box = plain.boxTexts[i];
        if (const auto same = idleAfter.find(box); same != idleAfter.end())
            idleAfter.erase(same);
        else if (!IsRefusal(plain, plainMet, i))
            rest = "box \"" + box + "\" after the refusal \"" + plain.boxTexts[at] + "\"";
    }
    if (std::getenv("ARMS_REFUSALS"))
        std::cout << "  refusal " << (e.side == kPlayer ? "player " : "computer ") << e.code
                  << " card " << e.card << " on " << RoadName(e.road)
                  << (e.board ? " (a board)" : "") << ": \"" << plain.boxTexts[at] << "\""
                  << (rest.empty() ? ", then " + first : ", then " + rest) << "\n";
    if (!rest.empty()) return rest;
    if (refusal) *refusal = plain.boxTexts[at];
    return "";
}

}  // namespace vantor::testing
