// Every arm played with the board moved under it. Each side/code arm is entered on every road
// whose tables it stands in, from one start board laid out for the road; the arm is entered
// when its table handed it out (or a pass called it while its card stood on that side). Each
// entered arm is played again with a mover at each of its boxes in turn:
// - hand: the card in front of the played one leaves the side's hand (a monster summoning
//   itself from the hand in an answer chain): the run must end as the plain one, less that card;
// - zone: every occupied Monster zone of both sides is emptied and another monster comes in
//   (an answer destroying a row and a monster taking its zone);
// - copy: the same with a copy of the card that stood there;
// - same copy: the same with the very copy that stood there, back from its owner's Cemetery (a
//   Token, which has no way back, as a new Token): it is a new object, and nothing the arm chose
//   or bound before may find it again;
// - token: the same with a Token (at every third box, and as each window opens): what the arm
//   sends on from there lands nowhere, and no pile is left with a gap or a Token;
// - hand copy in front, hand moved (the summon's road): a second copy of the played card in front
//   of it, and the hand mover's move: the copy must stay in the hand;
// after a zone or copy move, the newcomer must end as it came and nothing may be spent that the
// plain run did not spend, but the displaced monsters. Last, the arm is played right after an
// earlier play whose effect was negated and must end exactly as the plain run.
// The window tests play the zone and copy moves only as each response window of the plain run
// opens, where an answer chain can really move the board (arms_window_known.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "duel/arms_check.h"
#include "support/arm_universe.h"

namespace vantor::testing {
namespace {

// The movers act at each box of an arm's plain run in turn, up to this many (a loop of boxes
// stops the run at 400).
constexpr int kMoverBoxes = 40;
// The Token mover acts at the first box and every this many after it.
constexpr int kTokenEvery = 3;

std::string SideName(int side) {
    return side == kPlayer ? "player" : "computer";
}

struct RoadCount {
    int tried = 0, entered = 0, again = 0;
    std::map<Mover, int> ran, moved, differ;
};

class ArmsMovedBoardTest : public ArmsCheck {
public:
    // The movers each entered arm is played with, whether it is played after a negated play too,
    // and the list its differences are held against.
    std::vector<Mover> movers = {Mover::Hand,          Mover::Zone,          Mover::Copy,
                                 Mover::SameCopy,      Mover::HandCopyFront, Mover::HandCopyBehind,
                                 Mover::HandCopyMoved, Mover::Token};
    bool afterNegated = true;
    const std::map<PlacedKey, PlacedRow>* known = &KnownDifferences();

    // The arms of this side alone (kPlayer, kOpponent), or of both (0), and of these codes.
    int onlySide = 0;
    int fromCode = 1, toCode = 9999;
    bool Plays(int side, int code) const {
        return (onlySide == 0 || side == onlySide) && code >= fromCode && code <= toCode;
    }
    // Plays no entry of an arm an earlier one entered (the count of the arms entered).
    bool countOnly = false;

    // The acting boards' pass: every entry is played as the count of the arms that act plays it
    // (an arm is entered where it acted), and only the runs the plain pass does not play, those
    // on the acting boards and the fallbacks of arms that were dispatched but idle, are moved and
    // held against their own list (ActingDifferences), keyed apart from the plain board's rows.
    bool actingPass = false;
    // The arms (side, code) the plain pass entered on these roads, and on the other roads.
    std::set<std::pair<int, int>> heardPlain, heardElsewhere;
    void PlayActingBoards() {
        actingPass = true;
        actingBoards = true;
        known = &ActingDifferences();
    }
    // The road as a row's key names it.
    std::string RoadKey(Road road) const {
        return actingPass ? std::string(kActingRoad) + RoadName(road) : RoadName(road);
    }
    // Whether the plain pass plays the entry (on a board other than the acting ones, and a
    // fallback only for an arm no road entered before it).
    bool PlainPlays(const Entry& e) const {
        if (e.board && e.board->acting) return false;
        return !e.fallback ||
               (!heardPlain.count({e.side, e.code}) && !heardElsewhere.count({e.side, e.code}));
    }

    ArmsMovedBoardTest() { clockMs = 1; }

    void MoveInWindows() {
        movers = {Mover::Window,          Mover::WindowCopy,
                  Mover::WindowMagicTrap, Mover::WindowMagicTrapCopy,
                  Mover::WindowEmptied,   Mover::WindowAlone,
                  Mover::WindowSameCopy,  Mover::WindowToken};
        afterNegated = false;
        known = &WindowDifferences();
    }

    // Plays every arm on the roads; with movers, every entered arm again under each mover.
    // Fills `entered` with the arms some road entered and `found` with the differences. The
    // fallback entries come last, each only for an arm that no other entry of these roads nor
    // `elsewhere` (the arms other roads enter) entered; `fallbacks` false leaves them out.
    // `onlyArms`, when given, plays those arms alone.
    void PlayRoads(const std::vector<Road>& roads, bool moving,
                   std::set<std::pair<int, int>>& entered, std::map<PlacedKey, std::string>& found,
                   std::map<Road, RoadCount>& counts,
                   std::map<std::pair<int, int>, std::string>& firstBoxes,
                   const std::set<std::pair<int, int>>& elsewhere = {}, bool fallbacks = true,
                   const std::set<std::pair<int, int>>* onlyArms = nullptr) {
        // ARMS_TRACE=1 prints every plain run.
        const bool trace = std::getenv("ARMS_TRACE") != nullptr;
        // ARMS_CODES=503,865 plays those codes only (a look at a few arms).
        std::set<int> only;
        if (const char* list = std::getenv("ARMS_CODES"))
            for (const char* p = list; *p;) {
                char* end = nullptr;
                only.insert(static_cast<int>(std::strtol(p, &end, 10)));
                p = *end ? end + 1 : end;
            }
        for (const bool fallbackPass : {false, true}) {
            if (fallbackPass && !fallbacks) break;
            for (Road road : roads) {
                RoadCount& count = counts[road];
                for (const int side : {kPlayer, kOpponent}) {
                    for (const auto& [code, tables] : RoadCodes(road, side)) {
                        if (!Plays(side, code)) continue;
                        if (!only.empty() && !only.count(code)) continue;
                        if (onlyArms && !onlyArms->count({side, code})) continue;
                        for (const Entry& e : EntriesFor(road, side, code, tables)) {
                            if (e.fallback != fallbackPass) continue;
                            if (e.fallback &&
                                (entered.count({side, code}) || elsewhere.count({side, code})))
                                continue;
                            // Counting the arms entered, a road need not enter one again.
                            if (countOnly && entered.count({side, code})) {
                                ++count.again;
                                continue;
                            }
                            const bool plainPlays = PlainPlays(e);
                            ++count.tried;
                            const Outcome plain = Run(e, Mover::None, 0, false);
                            if (trace)
                                std::cout << "  " << RoadName(road) << " " << SideName(side) << " "
                                          << code << " card " << e.card << " v" << e.variant
                                          << (plain.heard ? " heard" : " unheard") << " boxes "
                                          << plain.boxes << " " << plain.stopped << " | "
                                          << plain.firstBox << "\n";
                            // ARMS_TRACE=2 prints every box and window of the plain run as well, a
                            // window after its last box included.
                            if (trace && std::string(std::getenv("ARMS_TRACE")) == "2")
                                for (size_t i = 0; i <= ui.Boxes.size(); ++i) {
                                    for (int w = 0; w < plain.windows; ++w)
                                        if (plain.windowBoxes[w] == static_cast<int>(i))
                                            std::cout << "      | <window " << w + 1 << ">\n";
                                    if (i < ui.Boxes.size())
                                        std::cout << "      | " << ui.Boxes[i].Text << "\n";
                                }
                            // A plain run the product threw out of (a checked build's move,
                            // landing or cell check) is a fault of the arm, on every board, the
                            // acting boards' included: not an arm left unentered.
                            if (plain.stopped.rfind("threw: ", 0) == 0)
                                ADD_FAILURE()
                                    << RoadKey(road) << ": " << SideName(side) << " " << code
                                    << " card " << e.card << ": the plain run " << plain.stopped;
                            if ((!plain.heard && !plain.answered) || !plain.stopped.empty()) {
                                auto& note = firstBoxes[{side, code}];
                                if (note.empty())
                                    note = !plain.stopped.empty() ? "stops: " + plain.stopped
                                           : plain.firstBox.empty()
                                               ? std::string("no box")
                                               : "first box \"" + plain.firstBox + "\"";
                                continue;
                            }
                            ++count.entered;
                            // On the acting boards' pass an arm counts as entered where it acted.
                            if (plain.heard && (!actingBoards || !ActedOn(e, plain).empty()))
                                entered.insert({side, code});
                            if (plain.heard && plainPlays) heardPlain.insert({side, code});
                            if (!moving || (actingPass && plainPlays)) continue;
                            // The plain run's boxes name where each mover acted: a question the
                            // arm asks (a choice made after the move) or an announcement.
                            const std::vector<std::string>& plainBoxes = plain.boxTexts;
                            const auto note = [&](Mover m, int at, const std::string& diff) {
                                if (diff.empty()) return;
                                ++count.differ[m];
                                std::string& row =
                                    found[PlacedKey{RoadKey(road), MoverName(m), side, code, at}];
                                row += (row.empty() ? "" : " || ") + diff;
                            };
                            // The copy mover's runs by place, for the same copy's to end as.
                            std::map<int, Outcome> copyRuns;
                            for (Mover m : movers) {
                                // The summon's own rules hold the summoned card: a copy beside
                                // it while the hand moves is played on the summon's road.
                                if (m == Mover::HandCopyMoved && road != Road::HandSummon) continue;
                                ++count.ran[m];
                                bool anyMoved = false;
                                // The window movers act at each response window of the plain
                                // run, the hand copies from the start, the others at each box:
                                // each place in a run of its own, every difference recorded.
                                const bool atWindow = AtWindow(m);
                                const int places = atWindow          ? plain.windows
                                                   : CopiesInHand(m) ? 1
                                                                     : plain.boxes;
                                for (int at = 1; at <= std::min(places, kMoverBoxes); ++at) {
                                    // The same copy at every other box: a held choice outlives
                                    // more than one box, and the check stays cheap.
                                    if (m == Mover::SameCopy && at % 2 == 0) continue;
                                    // The Token at every third box: it finds what the others
                                    // do not (a landing refused) at a modest cost.
                                    if (m == Mover::Token && at % kTokenEvery != 1) continue;
                                    const size_t i = static_cast<size_t>(at - 1);
                                    // The alone mover runs once for each monster the arm acted on
                                    // or from; the others once.
                                    std::vector<std::pair<int, int>> alone{{0, 0}};
                                    if (m == Mover::WindowAlone) alone = plain.touchedAtWindow[i];
                                    for (const auto& zone : alone) {
                                        aloneZone = zone;
                                        copiesToLay.clear();
                                        const auto& standing =
                                            atWindow ? plain.standingAtWindow : plain.standingAtBox;
                                        if ((m == Mover::Copy || m == Mover::WindowCopy ||
                                             m == Mover::SameCopy || m == Mover::WindowSameCopy) &&
                                            i < standing.size())
                                            for (const Standing& st : standing[i])
                                                copiesToLay.emplace_back(st.side, st.as.CardNumber);
                                        const Outcome moved = Run(e, m, at, false);
                                        copiesToLay.clear();
                                        aloneZone = {0, 0};
                                        anyMoved = anyMoved || moved.moved;
                                        if (m == Mover::Copy || m == Mover::WindowCopy)
                                            copyRuns[at] = moved;
                                        const std::string diff =
                                            !moved.moved ? ""
                                            : m == Mover::SameCopy || m == Mover::WindowSameCopy
                                                ? SameCopyDifferences(copyRuns, at, moved)
                                                : Compare(plain, moved, m);
                                        if (diff.empty()) continue;
                                        if (CopiesInHand(m)) {
                                            note(m, 0, "from the start: " + diff);
                                            continue;
                                        }
                                        const std::string who =
                                            m == Mover::WindowAlone
                                                ? SideName(zone.first) + " zone " +
                                                      std::to_string(zone.second) + " alone: "
                                                : "";
                                        if (atWindow) {
                                            // The box last shown before the window names where
                                            // it opened.
                                            const int shownBefore = plain.windowBoxes[i];
                                            const std::string after =
                                                shownBefore > 0 &&
                                                        shownBefore <=
                                                            static_cast<int>(plainBoxes.size())
                                                    ? " (after \"" + plainBoxes[shownBefore - 1] +
                                                          "\")"
                                                    : " (before any box)";
                                            note(m, at,
                                                 "at window " + std::to_string(at) + after + ": " +
                                                     who + diff);
                                            continue;
                                        }
                                        const std::string shown =
                                            at <= static_cast<int>(plainBoxes.size())
                                                ? " (\"" + plainBoxes[i] + "\")"
                                                : "";
                                        note(m, at,
                                             "at box " + std::to_string(at) + shown + ": " + diff);
                                    }
                                }
                                if (anyMoved) ++count.moved[m];
                            }
                            if (!afterNegated) continue;
                            const Outcome negated = Run(e, Mover::None, 0, true);
                            if (negated.negationBroke) {
                                // The earlier play itself does not end: one difference of that
                                // play on each road, not of every arm after it.
                                found.emplace(
                                    PlacedKey{(actingPass ? kActingRoad : "") +
                                                  std::string("the negated play before ") +
                                                  RoadName(road),
                                              MoverName(Mover::None), kPlayer, 46, 0},
                                    negated.stopped);
                                continue;
                            }
                            ++count.ran[Mover::None];
                            note(Mover::None, 0, Compare(plain, negated, Mover::None));
                        }
                    }
                }
            }
        }
    }

    // The same copy back in its zone is a new object: the arm ends on the field as it ends with
    // another copy of the card brought in at the same place (the piles differ by the copy). The
    // copy mover's run is the measure only where it brought a copy into every zone the same copy
    // came back to (an arm that dealt out the deck leaves it none to bring); and the copy that
    // came back is its owner's, where the copy mover's came from the zone side's deck.
    static std::string SameCopyDifferences(const std::map<int, Outcome>& copyRuns, int at,
                                           const Outcome& moved) {
        const auto copy = copyRuns.find(at);
        // A stop the copy mover's run makes too is that run's (and its list's).
        if (!moved.stopped.empty())
            return copy != copyRuns.end() && copy->second.stopped == moved.stopped
                       ? ""
                       : "the run stops: " + moved.stopped;
        if (copy == copyRuns.end() || !copy->second.moved || !copy->second.stopped.empty())
            return "";
        const auto places = [](const Outcome& o) {
            std::set<std::tuple<int, int, int>> in;
            for (const Newcomer& n : o.newcomers) in.insert({n.side, n.zone, n.displaced});
            return in;
        };
        if (places(copy->second) != places(moved)) return "";
        const auto field = [&](const std::vector<std::string>& board) {
            static const std::regex owned(" owned -?[0-9]+");
            std::vector<std::string> zones;
            for (const std::string& line : board) {
                if (line.find(" zone ") == std::string::npos) continue;
                bool cameBack = false;
                for (const Newcomer& n : moved.newcomers)
                    cameBack = cameBack || line.rfind(SideName(n.side) + " Monster zone " +
                                                          std::to_string(n.zone) + " ",
                                                      0) == 0;
                zones.push_back(cameBack ? std::regex_replace(line, owned, "") : line);
            }
            return zones;
        };
        return Differences(field(copy->second.board), field(moved.board));
    }

    void Print(const std::vector<Road>& roads, const std::map<Road, RoadCount>& counts,
               bool moving) {
        std::vector<Mover> shown = movers;
        if (afterNegated) shown.push_back(Mover::None);
        for (Road road : roads) {
            const RoadCount& c = counts.at(road);
            std::cout << RoadName(road) << ": " << c.tried << " tried, " << c.entered << " entered";
            if (c.again > 0) std::cout << ", " << c.again << " entered before";
            if (moving)
                for (Mover m : shown) {
                    const auto get = [](const std::map<Mover, int>& n, Mover k) {
                        const auto i = n.find(k);
                        return i == n.end() ? 0 : i->second;
                    };
                    std::cout << "; " << MoverName(m) << " " << get(c.ran, m) << " ran";
                    if (m != Mover::None) std::cout << " (" << get(c.moved, m) << " moved)";
                    std::cout << ", " << get(c.differ, m) << " differ";
                }
            std::cout << "\n";
        }
    }

    // The differences found on these roads against the list: a new one fails, and so does one
    // whose text is not the listed one's; a listed one that no longer differs is named.
    // A thrown check names the source file and line it stands on: the folder depends on where
    // the tree was built, and an edit above it moves the line and changes nothing of the
    // difference, so both are left out of the comparison.
    static std::string WithoutLines(const std::string& text) {
        static const std::regex line(R"((?:[^ ]*/)?(src/[^ ]+?\.(?:cpp|h))(?::[0-9]+)?)");
        return std::regex_replace(text, line, "$1");
    }

    // The rule a found difference is listed with: its listed row's; "not read" for a new one.
    std::string RuleOf(const PlacedKey& key) const {
        const auto listed = known->find(key);
        return listed == known->end() ? "not read" : listed->second.rule;
    }

    // ARMS_ROWS=1 prints every difference found on these roads as a row of its list, with the
    // rule its listed row names: the rows to write the list again from (see the top of
    // arms_check_known.cpp).
    void PrintRows(const std::map<PlacedKey, std::string>& found) const {
        if (!std::getenv("ARMS_ROWS")) return;
        for (const auto& [key, found_why] : found) {
            const auto& [road, mover, side, code, at] = key;
            std::string quoted;
            for (char c : WithoutLines(found_why)) {
                if (c == '\n') {
                    quoted += "\\n";
                    continue;
                }
                if (c == '"' || c == '\\') quoted += '\\';
                quoted += c;
            }
            std::cout << "    {\"" << RuleOf(key) << "\", \"" << road << "\", \"" << mover << "\", "
                      << side << ", " << code << ", " << at << ", \"" << quoted << "\"},\n";
        }
    }

    void CompareWithList(const std::vector<Road>& roads,
                         const std::map<PlacedKey, std::string>& found) const {
        PrintRows(found);
        // The negated play runs before other roads' arms too: each group only adds to it.
        std::set<std::string> names;
        for (Road r : roads) names.insert(RoadKey(r));
        for (const auto& [key, found_why] : found) {
            const auto& [road, mover, side, code, at] = key;
            const std::string why = WithoutLines(found_why);
            const auto listed = known->find(key);
            if (listed == known->end())
                ADD_FAILURE() << road << ", " << mover << " at " << at << ": " << SideName(side)
                              << " " << code << " now differs: " << why;
            else
                EXPECT_EQ(WithoutLines(listed->second.why), why)
                    << road << ", " << mover << " at " << at << ": " << SideName(side) << " "
                    << code << " differs otherwise than listed";
        }
        for (const auto& [key, row] : *known) {
            const auto& [road, mover, side, code, at] = key;
            if (!names.count(road) || !Plays(side, code)) continue;
            if (std::find_if(movers.begin(), movers.end(),
                             [&](Mover m) { return mover == MoverName(m); }) == movers.end() &&
                !(afterNegated && mover == MoverName(Mover::None)))
                continue;
            // A mend that makes a run end alike leaves its line behind until the list is
            // written again from this output; it is named, not failed.
            if (!found.count(key))
                std::cout << road << ", " << mover << " at " << at << ": " << SideName(side) << " "
                          << code << " no longer differs: delete it from the list\n";
        }
    }

    void CheckRoads(const std::vector<Road>& roads) {
        LoadCards();
        const auto began = std::chrono::steady_clock::now();
        // The arms the other roads enter without a fallback: a fallback entry here plays only
        // arms no road enters otherwise, as in the count of every road.
        std::set<std::pair<int, int>> elsewhere;
        {
            std::vector<Road> others;
            for (Road r : AllRoads())
                if (std::find(roads.begin(), roads.end(), r) == roads.end()) others.push_back(r);
            // Only the arms with a fallback entry on these roads ask.
            std::set<std::pair<int, int>> withFallback;
            for (Road road : roads)
                for (const int side : {kPlayer, kOpponent})
                    for (const auto& [code, tables] : RoadCodes(road, side))
                        if (Plays(side, code))
                            for (const Entry& e : EntriesFor(road, side, code, tables))
                                if (e.fallback) withFallback.insert({side, code});
            std::map<PlacedKey, std::string> unused;
            std::map<Road, RoadCount> unusedCounts;
            std::map<std::pair<int, int>, std::string> unusedBoxes;
            PlayRoads(others, false, elsewhere, unused, unusedCounts, unusedBoxes, {}, false,
                      &withFallback);
        }
        heardElsewhere = std::move(heardPlain);
        heardPlain.clear();
        std::set<std::pair<int, int>> entered;
        std::map<PlacedKey, std::string> found;
        std::map<Road, RoadCount> counts;
        std::map<std::pair<int, int>, std::string> firstBoxes;
        PlayRoads(roads, true, entered, found, counts, firstBoxes, elsewhere);
        Print(roads, counts, true);
        if (!afterNegated) std::cout << "window differences " << found.size() << "\n";
        std::cout << "arms entered on these roads " << entered.size() << " in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        // A build that counts no arm would enter none and find nothing to compare.
        EXPECT_GT(entered.size(), 0u) << "no arm entered: the arms that run are not counted";
        CompareWithList(roads, found);
    }
};

// Every road's plain runs: which arms are entered, and why the others are not.
TEST_F(ArmsMovedBoardTest, EveryRoadEntersTheArms) {
    LoadCards();
    std::set<std::pair<int, int>> entered;
    std::map<PlacedKey, std::string> found;
    std::map<Road, RoadCount> counts;
    std::map<std::pair<int, int>, std::string> firstBoxes;
    countOnly = true;
    PlayRoads(AllRoads(), false, entered, found, counts, firstBoxes);
    Print(AllRoads(), counts, false);
    const ArmUniverse& arms = Arms();
    size_t all = 0;
    std::map<std::string, std::vector<std::string>> unentered;
    for (int s = 0; s < 2; ++s) {
        const int side = s == 0 ? kPlayer : kOpponent;
        for (const auto& [code, tables] : arms.tables[s]) {
            ++all;
            if (entered.count({side, code})) continue;
            std::string why = NoEntryReason(side, code, tables);
            if (why.empty()) {
                const auto box = firstBoxes.find({side, code});
                why = box == firstBoxes.end()
                          ? "its cards fit no road of its tables (" + tables.front() + ")"
                          : "not run from the start board, " + box->second;
            }
            unentered[why].push_back(SideName(side) + " " + std::to_string(code));
            if (std::getenv("ARMS_TRACE")) {
                std::cout << "  unentered " << SideName(side) << " " << code << ":";
                for (const std::string& t : tables) std::cout << " " << t;
                std::cout << "\n";
            }
        }
    }
    std::cout << "arms entered " << entered.size() << " of " << all << "\n";
    for (const auto& [why, names] : unentered) {
        std::cout << "  " << why << " (" << names.size() << "):";
        for (const auto& n : names) std::cout << " " << n;
        std::cout << "\n";
    }
    // The roads enter at least this many arms; a change that enters fewer fails.
    EXPECT_GE(entered.size(), 1437u);
}

// The roads in groups, each group a test of its own, so that no test runs long; the attacks
// take one side's arms of a range of codes each. A group's name is its test's.
struct MovedGroup {
    std::string name;
    std::vector<Road> roads;
    // With the board moved only where an answer chain can move it: as each response window of
    // the plain run opens. A difference there is a fault of the arm, or a rule that acts on what
    // stands at resolution (arms_window_known.cpp).
    bool inWindows = false;
    int side = 0;  // the arms of this side alone, or of both (0)
    int fromCode = 1, toCode = 9999;
    // The acting boards' pass of the same roads (ArmsMovedBoardTest::actingPass).
    bool acting = false;
};

const std::vector<MovedGroup>& MovedGroups() {
    static const std::vector<MovedGroup> groups = [] {
        const std::string boxes = "EndAlikeWithTheBoardMoved";
        const std::string windows = boxes + "InTheirWindows";
        std::vector<MovedGroup> all;
        for (const bool inWindows : {false, true}) {
            const std::string ends = inWindows ? windows : boxes;
            all.push_back({"HandMagicEnds" + ends.substr(3),
                           {Road::HandMagic, Road::HandActivation},
                           inWindows});
            all.push_back({"HandSummonsAndComputerPlays" + ends,
                           {Road::HandSummon, Road::OppHandBlock},
                           inWindows});
            struct Range {
                int from, to;
                const char* name;
            };
            for (const int side : {kPlayer, kOpponent})
                for (const Range r : {Range{1, 349, "1To349"}, Range{350, 699, "350To699"},
                                      Range{700, 1049, "700To1049"}, Range{1050, 9999, "1050On"}}) {
                    const std::string of =
                        std::string(side == kPlayer ? "OfThePlayersArmsCodes"
                                                    : "OfTheComputersArmsCodes") +
                        r.name;
                    if (inWindows) {
                        all.push_back(
                            {"Battles" + of + ends,
                             {Road::PlayerAttacks, Road::DirectAttacks, Road::ComputerAttacks},
                             true,
                             side,
                             r.from,
                             r.to});
                        continue;
                    }
                    all.push_back({"PlayerAttacks" + of + ends,
                                   {Road::PlayerAttacks, Road::DirectAttacks},
                                   false,
                                   side,
                                   r.from,
                                   r.to});
                    all.push_back({"ComputerAttacks" + of + ends,
                                   {Road::ComputerAttacks},
                                   false,
                                   side,
                                   r.from,
                                   r.to});
                }
            all.push_back({"MonsterClicks" + ends, {Road::MonsterClick}, inWindows});
            all.push_back({"Flips" + ends, {Road::PlayerFlip, Road::ComputerFlip}, inWindows});
            const std::vector<Road> setCards{Road::SetCardClick, Road::FaceUpCardClick,
                                             Road::SetCardEvents};
            if (inWindows) {
                all.push_back({"SetCards" + ends, setCards, true});
            } else {
                all.push_back({"SetCardsCodes1To699" + ends, setCards, false, 0, 1, 699});
                all.push_back({"SetCardsCodes700On" + ends, setCards, false, 0, 700, 9999});
            }
            all.push_back({"AnswersAndLeavings" + ends,
                           {Road::Answers, Road::LeaveField, Road::Discard},
                           inWindows});
            all.push_back({"ComputerMonsterEffects" + ends,
                           {Road::ComputerEffects, Road::TurnPhases},
                           inWindows});
            all.push_back({"ComputerSummons" + ends,
                           {Road::ComputerSummons, Road::ComputerNormalSummon},
                           inWindows});
        }
        // The same groups on the acting boards.
        const size_t plain = all.size();
        for (size_t i = 0; i < plain; ++i) {
            MovedGroup g = all[i];
            g.name = "OnActingBoards" + g.name;
            g.acting = true;
            all.push_back(g);
        }
        return all;
    }();
    return groups;
}

class ArmsMovedBoardGroupTest : public ArmsMovedBoardTest,
                                public ::testing::WithParamInterface<size_t> {};

TEST_P(ArmsMovedBoardGroupTest, EndsAlike) {
    const MovedGroup& group = MovedGroups()[GetParam()];
    if (group.inWindows) MoveInWindows();
    if (group.acting) PlayActingBoards();
    onlySide = group.side;
    fromCode = group.fromCode;
    toCode = group.toCode;
    CheckRoads(group.roads);
}

INSTANTIATE_TEST_SUITE_P(ByGroup, ArmsMovedBoardGroupTest,
                         ::testing::Range(size_t{0}, MovedGroups().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return MovedGroups()[info.param].name;
                         });

}  // namespace
}  // namespace vantor::testing
