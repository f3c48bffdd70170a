// Every arm of the every-arm check's roads played with both sides' Life Points at each price the
// arm's card names (and at 1), so that its costs, burns and battle damage decide the duel in the
// middle of its road. Nothing of a closed duel acts: the checked build throws at a box or a move
// after the close, naming it, and the run stops there. Each test prints its counts and fails on
// every road that showed a box or moved a card after its duel closed.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "duel/arms_check.h"
#include "state/game.h"

namespace vantor::testing {
namespace {

// The start of the message the check throws with (src/duel/turn/closed_duel.cpp).
constexpr const char* kAfterClose = " and closed";

class ArmsClosedDuelTest : public ArmsCheck {
public:
    std::map<std::string, std::string> found;  // "road, side, code" -> the check's message
    int runs = 0, decided = 0;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
    }

    // 1, and every price of the card that a side can hold as its Life Points: a cost asked for
    // only while it can be paid decides the duel when it takes them all.
    static std::set<int> LifePointsFor(int card) {
        std::set<int> lp{1};
        const CardRecord& r = Card(card);
        for (int p : {r.Param1, r.Param2, r.Param3, r.Param4})
            if (p > 1 && p <= 8000) lp.insert(p);
        return lp;
    }

    void Check(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        for (Road road : roads)
            for (const int side : {kPlayer, kOpponent})
                for (const auto& [code, tables] : RoadCodes(road, side))
                    for (const Entry& e : EntriesFor(road, side, code, tables))
                        for (int lp : LifePointsFor(e.card)) Play(e, lp);
        std::cout << runs << " runs, " << decided << " decided the duel, in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        EXPECT_GT(decided, 0) << "no run decided a duel: the Life Points were not set";
        for (const auto& [key, why] : found) ADD_FAILURE() << key << ": " << why;
    }

    void Play(const Entry& e, int lp) {
        enterHook = [&](const Entry& x) {
            d.PlayerLP = d.OppLP = lp;
            Enter(x);
        };
        const Outcome out = Run(e, Mover::None, 0, false);
        enterHook = nullptr;
        ++runs;
        if (!DuelIsOver()) return;
        ++decided;
        if (out.stopped.find(kAfterClose) != std::string::npos)
            found.emplace(std::string(RoadName(e.road)) + ", " +
                              (e.side == kPlayer ? "player" : "computer") + ", code " +
                              std::to_string(e.code) + ", Life Points " + std::to_string(lp),
                          out.stopped);
        // The next run opens on no window this duel's close left.
        CloseWindows();
    }
};

TEST_F(ArmsClosedDuelTest, HandPlaysStopAtTheDecision) {
    Check(kHandPlays);
}
TEST_F(ArmsClosedDuelTest, BattlesStopAtTheDecision) {
    Check(kBattles);
}
TEST_F(ArmsClosedDuelTest, FieldClicksStopAtTheDecision) {
    Check(kFieldClicks);
}
TEST_F(ArmsClosedDuelTest, AnswersAndTriggersStopAtTheDecision) {
    Check(kAnswersAndTriggers);
}
TEST_F(ArmsClosedDuelTest, SetCardEventsAndTurnPhasesStopAtTheDecision) {
    Check({Road::SetCardEvents, Road::TurnPhases});
}

}  // namespace
}  // namespace vantor::testing
