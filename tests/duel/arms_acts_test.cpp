// Every arm acts on a road of its tables. Each entry whose road dispatched its arm is played
// again with the arm kept idle; the arm acted when the two runs differ (a box, a cell, a pile, a
// window) by more than a refusal of its own: an arm that only refused is listed apart. Printed per
// road and side: the arms dispatched, those that acted and the idle ones with their reason; then
// the arms that acted on no road, by reason.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "duel/arms_check.h"
#include "support/arm_universe.h"

namespace vantor::testing {
namespace {

std::string SideName(int side) {
    return side == kPlayer ? "player" : "computer";
}

constexpr size_t kPlayerArmsActing = 820, kComputerArmsActing = 613;

struct RoadActs {
    std::set<int> dispatched, acted;
    std::map<int, std::string> idle;  // code: why
};

class ArmsActsTest : public ArmsCheck {
public:
    ArmsActsTest() {
        clockMs = 1;
        actingBoards = true;
    }

    // Plays the roads' entries of the side; an arm's entries on a road stop at the first that
    // acts, its fallback entries play only while it acted on no road.
    void PlayRoads(int side, std::map<Road, RoadActs>& byRoad, std::set<int>& dispatched,
                   std::set<int>& acted, std::map<int, std::string>& howActed,
                   std::map<int, std::string>& refused, std::set<int>& passedSilently) {
        const bool trace = std::getenv("ARMS_TRACE") != nullptr;
        // ARMS_CODES=503,865 plays those codes only (a look at a few arms).
        std::set<int> only;
        if (const char* list = std::getenv("ARMS_CODES"))
            for (const char* p = list; *p;) {
                char* end = nullptr;
                only.insert(static_cast<int>(std::strtol(p, &end, 10)));
                p = *end ? end + 1 : end;
            }
        for (const bool fallbackPass : {false, true})
            for (Road road : AllRoads()) {
                RoadActs& r = byRoad[road];
                for (const auto& [code, tables] : RoadCodes(road, side)) {
                    if (r.acted.count(code) || (!only.empty() && !only.count(code))) continue;
                    for (const Entry& e : EntriesFor(road, side, code, tables)) {
                        if (e.fallback != fallbackPass) continue;
                        if (e.fallback && acted.count(code)) continue;
                        const Outcome plain = Run(e, Mover::None, 0, false);
                        if (!plain.heard && !plain.answered) continue;
                        r.dispatched.insert(code);
                        dispatched.insert(code);
                        std::string how, refusal;
                        if (plain.stopped.empty() || plain.summonMade)
                            how = ActedOn(e, plain, &refusal);
                        if (how.empty() && refusal.empty() && plain.stopped.empty())
                            passedSilently.insert(code);
                        if (!refusal.empty() && !refused.count(code))
                            refused[code] = RoadName(road) + std::string(", card ") +
                                            std::to_string(e.card) + ": \"" + refusal + "\"";
                        if (trace)
                            std::cout << "  " << RoadName(road) << " " << SideName(side) << " "
                                      << code << " card " << e.card << " v" << e.variant
                                      << (how.empty() ? " idle" : " acted: " + how) << " | "
                                      << plain.stopped << " | " << plain.firstBox << "\n";
                        if (trace && std::string(std::getenv("ARMS_TRACE")) == "2")
                            for (const std::string& box : plain.boxTexts)
                                std::cout << "      | " << box << "\n";
                        if (how.empty()) {
                            if (!r.idle.count(code))
                                r.idle[code] =
                                    !refusal.empty()         ? "only refused: \"" + refusal + "\""
                                    : !plain.stopped.empty() ? "stops: " + plain.stopped
                                    : plain.firstBox.empty()
                                        ? std::string("no box of its own, the duel as with it idle")
                                        : "the boxes and duel as with it idle (first box \"" +
                                              plain.firstBox + "\")";
                            continue;
                        }
                        r.idle.erase(code);
                        r.acted.insert(code);
                        acted.insert(code);
                        howActed.emplace(code, RoadName(road) + std::string(": ") + how);
                        break;
                    }
                }
            }
    }
};

// One side's arms a test: an arm is of one side, and each half stays short.
class ArmsActsSideTest : public ArmsActsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArmsActsSideTest, EveryArmActsOnARoadOfItsTables) {
    LoadCards();
    const auto began = std::chrono::steady_clock::now();
    const ArmUniverse& arms = Arms();
    size_t all = 0, entered = 0, actedAll = 0;
    std::map<std::string, std::vector<std::string>> idleByReason;
    std::vector<std::string> onlyRefused;
    for (const int side : {GetParam()}) {
        std::map<Road, RoadActs> byRoad;
        std::set<int> dispatched, acted;
        std::map<int, std::string> howActed, refused;
        std::set<int> passedSilently;
        PlayRoads(side, byRoad, dispatched, acted, howActed, refused, passedSilently);
        for (Road road : AllRoads()) {
            const RoadActs& r = byRoad[road];
            if (r.dispatched.empty()) continue;
            std::cout << RoadName(road) << ", " << SideName(side) << ": " << r.dispatched.size()
                      << " dispatched, " << r.acted.size() << " acted, " << r.idle.size()
                      << " idle\n";
            std::map<std::string, std::vector<int>> why;
            for (const auto& [code, reason] : r.idle) why[reason].push_back(code);
            for (const auto& [reason, codes] : why) {
                std::cout << "    idle, " << reason << ":";
                for (int c : codes) std::cout << " " << c;
                std::cout << "\n";
            }
        }
        for (const auto& [code, tables] : arms.tables[side == kPlayer ? 0 : 1]) {
            ++all;
            if (dispatched.count(code)) ++entered;
            if (acted.count(code)) {
                ++actedAll;
                if (std::getenv("ARMS_TRACE"))
                    std::cout << "  acted " << SideName(side) << " " << code << ", "
                              << howActed[code] << "\n";
                continue;
            }
            if (const auto r = refused.find(code); r != refused.end()) {
                // Where some board met its conditions and the run showed nothing of the arm's,
                // the arm is a condition only: its body past the refusal does nothing.
                onlyRefused.push_back(
                    SideName(side) + " " + std::to_string(code) + ", " + r->second +
                    (passedSilently.count(code)
                         ? "; on another board it let the play go on with nothing of its own"
                         : ""));
                continue;
            }
            std::string why = NoEntryReason(side, code, tables);
            if (why.empty())
                why = dispatched.count(code) ? "dispatched, idle on every road"
                                             : "dispatched on no road of its tables";
            idleByReason[why].push_back(SideName(side) + " " + std::to_string(code));
            if (std::getenv("ARMS_TRACE")) {
                std::cout << "  idle " << SideName(side) << " " << code << ":";
                for (const std::string& t : tables) std::cout << " " << t;
                std::cout << "\n";
            }
        }
    }
    const std::string whose = GetParam() == kPlayer ? " (the player's)" : " (the computer's)";
    std::cout << "arms entered " << entered << " of " << all << whose << "\n";
    std::cout << "arms acted " << actedAll << " of " << all << whose << " in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
              << " s\n";
    for (const auto& [why, names] : idleByReason) {
        std::cout << "  " << why << " (" << names.size() << "):";
        for (const auto& n : names) std::cout << " " << n;
        std::cout << "\n";
    }
    // The arms that showed a refusal of their own and nothing else on every road and board.
    std::cout << "arms that only refused " << onlyRefused.size() << whose << "\n";
    for (const std::string& n : onlyRefused) std::cout << "  only refused, " << n << "\n";
    // At least this many arms of the side act (1433 of both, counted from the bodies that ran); a
    // change that leaves more of them idle fails.
    EXPECT_GE(actedAll, GetParam() == kPlayer ? kPlayerArmsActing : kComputerArmsActing);
}

INSTANTIATE_TEST_SUITE_P(BySide, ArmsActsSideTest, ::testing::Values(kPlayer, kOpponent),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kPlayer ? "ThePlayers"
                                                                      : "TheComputers");
                         });

}  // namespace
}  // namespace vantor::testing
