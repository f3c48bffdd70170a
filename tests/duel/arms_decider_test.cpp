// Every arm of the every-arm check's roads, of both sides, with its duel decided at each box the
// arm's plain run shows and inside each window it opens, each in a run of its own. The next duel
// of the series then starts, and every window of the duel stands at its first showing as after a
// duel decided with no road under way: none is left loaded from the decided one, so each loads
// afresh (its cells, its list, its buttons, the card it shows). Each test prints its counts and
// fails on every window a decided run left otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board/screen/duel_screen.h"
#include "duel/arms_check.h"
#include "duel/turn/turn_flow.h"
#include "state/game.h"
#include "support/duel_windows.h"

namespace vantor::testing {
namespace {

using platform::Form;

class ArmsDeciderTest : public ArmsCheck {
public:
    std::map<std::string, std::string> found;       // "road, side, code, where" -> what differed
    std::map<int, std::vector<std::string>> alone;  // by side: the windows after a bare decision
    int entries = 0, boxes = 0, windows = 0;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        LoadBeforeCards();
        LoadEndCards();
    }

    // The next duel of the series, started as the game starts it, and its windows; the player's
    // purse, collection and place in the world put back, so that every run meets the same game.
    std::vector<std::string> NextDuelsWindows(const PlayerProfile& profile,
                                              const CollectionState& collection,
                                              const WorldState& world) {
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
        ui.SetModalPolicy([&](Form& form) { PlayForm(form); });
        std::vector<std::string> lines;
        try {
            StartNextDuel();
            lines = DuelWindowLines(ui, false, false);
        } catch (const std::exception& x) {
            lines = {std::string("the next duel threw: ") + x.what()};
        }
        ui.SetBoxPolicy(nullptr);
        ui.SetModalPolicy(nullptr);
        g.profile = profile;
        g.collection = collection;
        g.world = world;
        CloseWindows();
        return lines;
    }

    // A duel decided on the arm's board before anything of the arm ran.
    const std::vector<std::string>& Alone(const Entry& e) {
        auto it = alone.find(e.side);
        if (it != alone.end()) return it->second;
        const PlayerProfile profile = g.profile;
        const CollectionState collection = g.collection;
        const WorldState world = g.world;
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
        ui.SetModalPolicy([&](Form& form) { PlayForm(form); });
        ui.RunCommand([&] { Arrange(e); });
        Board();
        ui.RunCommand([&] { e.side == kPlayer ? PlayerWinsDuel() : PlayerLosesDuel(); });
        if (!DuelIsOver()) throw std::logic_error("the bare decision did not decide the duel");
        return alone[e.side] = NextDuelsWindows(profile, collection, world);
    }

    static std::string Unlike(const std::vector<std::string>& got,
                              const std::vector<std::string>& want) {
        std::string all;
        for (const std::string& line : got)
            if (std::find(want.begin(), want.end(), line) == want.end())
                all += (all.empty() ? "" : " || ") + ("left: " + line);
        for (const std::string& line : want)
            if (std::find(got.begin(), got.end(), line) == got.end())
                all += (all.empty() ? "" : " || ") + ("missing: " + line);
        return all;
    }

    void Decide(const Entry& e, int at) {
        const std::vector<std::string>& want = Alone(e);
        const PlayerProfile profile = g.profile;
        const CollectionState collection = g.collection;
        const WorldState world = g.world;
        const Outcome out = Run(e, Mover::Decider, at, false);
        const std::string key =
            std::string(RoadName(e.road)) + ", " + (e.side == kPlayer ? "player" : "computer") +
            ", code " + std::to_string(e.code) +
            (at > 0 ? ", box " + std::to_string(at) : ", window " + std::to_string(-at));
        if (!DuelIsOver() || !out.moved) {
            CloseWindows();
            g.profile = profile;
            g.collection = collection;
            g.world = world;
            return;
        }
        ++(at > 0 ? boxes : windows);
        std::string why = Unlike(NextDuelsWindows(profile, collection, world), want);
        if (!out.stopped.empty())
            why += (why.empty() ? "" : " || ") + ("the run stopped: " + out.stopped);
        if (!why.empty()) found.emplace(key, why);
    }

    void Check(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        // The duel board stands loaded, as through any duel: its unload is the close's.
        enterHook = [this](const Entry& x) {
            Board();
            Enter(x);
        };
        for (Road road : roads)
            for (const int side : {kPlayer, kOpponent})
                for (const auto& [code, tables] : RoadCodes(road, side))
                    for (const Entry& e : EntriesFor(road, side, code, tables)) {
                        const Outcome plain = Run(e, Mover::None, 0, false);
                        CloseWindows();
                        if (!plain.heard) continue;
                        ++entries;
                        for (int k = 1; k <= plain.boxes; ++k) Decide(e, k);
                        for (int k = 1; k <= plain.pickWindows; ++k) Decide(e, -k);
                    }
        std::cout << entries << " arms entered; decided at " << boxes << " boxes and " << windows
                  << " windows, in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        EXPECT_GT(boxes, 0) << "no run was decided at a box";
        for (const auto& [key, why] : found) ADD_FAILURE() << key << ": " << why;
    }
};

TEST_F(ArmsDeciderTest, HandPlaysLeaveNoWindowBehind) {
    Check(kHandPlays);
}
TEST_F(ArmsDeciderTest, BattlesLeaveNoWindowBehind) {
    Check(kBattles);
}
TEST_F(ArmsDeciderTest, FieldClicksLeaveNoWindowBehind) {
    Check(kFieldClicks);
}
TEST_F(ArmsDeciderTest, AnswersAndTriggersLeaveNoWindowBehind) {
    Check(kAnswersAndTriggers);
}
TEST_F(ArmsDeciderTest, SetCardEventsAndTurnPhasesLeaveNoWindowBehind) {
    Check({Road::SetCardEvents, Road::TurnPhases});
}

}  // namespace
}  // namespace vantor::testing
