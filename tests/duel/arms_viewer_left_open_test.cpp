// Every arm of the every-arm check's roads whose plain run picks in a Cemetery, Removed or Fusion
// Deck window, played again with that window already standing open from the board as a viewer
// (on either side's pile, as the board's pictures open it): the pick loads its window afresh for
// itself, so the run ends as the plain run did. Each test prints its counts and fails on every
// run that differs, naming the road, the arm and the viewer.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "duel/arms_check.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::testing {
namespace {

struct ViewerOpening {
    const char* window;  // the pick window's name, as the plain run met it
    const char* name;
    void (*open)();
};

const ViewerOpening kViewers[] = {
    {"ShowDiscardForm", "the own Cemetery viewer", [] { ShowCemeteryViewer(kPlayer); }},
    {"ShowDiscardForm", "the opponent's Cemetery viewer", [] { ShowCemeteryViewer(kOpponent); }},
    {"frmRemoved", "the own Removed viewer", [] { ShowRemovedViewer(kPlayer); }},
    {"frmRemoved", "the opponent's Removed viewer", [] { ShowRemovedViewer(kOpponent); }},
    {"frmFusionDeck", "the Fusion Deck viewer", [] { FormOf<frmFusionDeck>().Show(); }},
};

class ArmsViewerLeftOpenTest : public ArmsCheck {
public:
    std::map<std::string, std::string> found;  // "road, side, code, viewer" -> what differs
    int runs = 0;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
    }

    void Check(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        const int entered = ForEachEntered(roads, 0, [&](const Entry& e, const Outcome& plain) {
            std::set<std::string> picked;
            for (const AnswersMet::Window& w : met.windows) picked.insert(w.name);
            for (const ViewerOpening& v : kViewers)
                if (picked.count(v.window)) Play(e, plain, v);
        });
        std::cout << entered << " arms entered, " << runs << " runs over a viewer left open, in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        for (const auto& [key, why] : found) ADD_FAILURE() << key << ": " << why;
    }

    void Play(const Entry& e, const Outcome& plain, const ViewerOpening& v) {
        enterHook = [&](const Entry& x) {
            v.open();
            Enter(x);
        };
        const Outcome out = Run(e, Mover::None, 0, false);
        enterHook = nullptr;
        ++runs;
        std::string why = Differences(plain.board, out.board);
        if (out.stopped != plain.stopped)
            why += (why.empty() ? "" : " | ") + std::string("stopped: ") + out.stopped;
        if (!why.empty())
            found.emplace(std::string(RoadName(e.road)) + ", " +
                              (e.side == kPlayer ? "player" : "computer") + ", code " +
                              std::to_string(e.code) + ", over " + v.name,
                          why);
        CloseWindows();
    }
};

TEST_F(ArmsViewerLeftOpenTest, HandPlaysPickOverAViewerLeftOpen) {
    Check(kHandPlays);
}
TEST_F(ArmsViewerLeftOpenTest, FieldClicksPickOverAViewerLeftOpen) {
    Check(kFieldClicks);
}
TEST_F(ArmsViewerLeftOpenTest, BattlesAnswersAndTurnsPickOverAViewerLeftOpen) {
    std::vector<Road> roads = kBattles;
    roads.insert(roads.end(), kAnswersAndTriggers.begin(), kAnswersAndTriggers.end());
    roads.push_back(Road::SetCardEvents);
    roads.push_back(Road::TurnPhases);
    Check(roads);
}

}  // namespace
}  // namespace vantor::testing
