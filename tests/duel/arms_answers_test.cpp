// Every arm's answers, each in a run of its own (duel/arms_check.h): each question the arm's plain
// run asks answered the other way, every offer declined, and each pick window left with each
// other choice it offers. Each such run is played again with the movers acting after its own
// first answer (before it the run is the plain one, which the moved-board check plays), where no
// choice of the arm follows (a choice made after a move may take what came in) and, at a box,
// where a response window follows (elsewhere no answer chain can move the board):
// - hand: the card in front of the played one leaves the side's hand at a box; the run must end
//   as the answered one, less that card, with the same play, turn and window cells;
// - zone: every occupied Monster zone emptied at a box and another monster brought in;
// - window, window alone: the same as a response window opens, and one monster the arm acted on
//   destroyed there with a hand monster brought into its zone;
// after a zone move the newcomer must end as it came, bound by no card of the arm, and nothing
// may be spent that the answered run did not spend, but the displaced monsters.
// A run that stops (a loop, a window it cannot leave, a throw) differs too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "duel/arms_check.h"
#include "duel/arms_check_known.h"

namespace vantor::testing {
namespace {

// Each mover acts at this many places after the answer, at most.
constexpr int kPlaces = 3;

// Differences found and not yet mended, each with why: "road, answer, mover at N: side code".
const std::map<std::string, std::string>& KnownAnswerDifferences() {
    // 726 declining its discard is offered the next hand card, by position after the move. 339's
    // second question answered the other way goes on to the computer's next monster, asked about
    // after the move: the newcomer there is the one it turns over.
    // clang-format off
    static const std::map<std::string, std::string> known = {
        {"a monster summoned from the hand, question 2 answered the other way, hand at 4: player 726", "player hand [front 9]  /  player hand [front 1] | player Cemetery [49 50 52 1]  /  player Cemetery [49 50 52 9]"},
        {"the Standby Phase and the end of the turn, question 2 answered the other way, zone at 3: player 339", "computer zone 2: the newcomer turned to pos 1 down 0"},
    };
    // clang-format on
    return known;
}

struct Count {
    int arms = 0, answers = 0, moved = 0, listed = 0, differ = 0;
};

class ArmsAnswersTest : public ArmsCheck {
public:
    std::map<std::string, Count> counts;  // by road
    std::map<std::string, std::string> found;
    std::map<std::string, int> byKind;  // answers played, by kind
    int fromCode = 1, toCode = 9999;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
    }

    // A mover's difference the moved-board check lists for the arm's plain answers on the road
    // (at any box or window): the same rule of the card, met after another answer.
    static bool ListedForPlainAnswers(const Entry& e, Mover m) {
        for (const auto* list : {&KnownDifferences(), &WindowDifferences()})
            for (const auto& [key, row] : *list) {
                const auto& [road, mover, side, code, at] = key;
                if (road == RoadName(e.road) && mover == MoverName(m) && side == e.side &&
                    code == e.code)
                    return true;
            }
        return false;
    }

    void Note(const Entry& e, const std::string& where, const std::string& diff) {
        if (diff.empty()) return;
        ++counts[RoadName(e.road)].differ;
        found.emplace(std::string(RoadName(e.road)) + ", " + where + ": " +
                          (e.side == kPlayer ? "player " : "computer ") + std::to_string(e.code),
                      diff);
    }

    void CheckEntry(const Entry& e) {
        if (e.code < fromCode || e.code > toCode) return;
        const AnswersMet plainMet = met;
        const std::vector<AnswerPlan> plans = PlansFor(plainMet);
        Count& c = counts[RoadName(e.road)];
        ++c.arms;
        for (const AnswerPlan& p : plans) {
            plan = p;
            ++c.answers;
            ++byKind[p.Kind()];
            const Outcome answered = Run(e, Mover::None, 0, false);
            const AnswersMet answeredMet = met;
            if (!answered.stopped.empty()) {
                Note(e, p.Name(), "the run stops: " + answered.stopped);
                continue;
            }
            const auto [boxesAlike, windowsAlike] = Alike(plainMet, p);
            for (Mover m : {Mover::Hand, Mover::Zone, Mover::Window, Mover::WindowAlone}) {
                const bool atWindow = AtWindow(m);
                const int first = (atWindow ? windowsAlike : boxesAlike) + 1;
                const int last =
                    std::min(atWindow ? answered.windows : answered.boxes, first + kPlaces - 1);
                for (int at = first; at <= last; ++at) {
                    // A choice asked after the move may take what came in, as a person would:
                    // the movers act where the arm chooses nothing more.
                    bool choiceAfter = false;
                    for (const auto& q : answeredMet.questions)
                        choiceAfter =
                            choiceAfter || (atWindow ? q.windowsBefore >= at : q.boxesBefore >= at);
                    for (const auto& w : answeredMet.windows)
                        choiceAfter =
                            choiceAfter || (atWindow ? w.windowsBefore >= at : w.boxesBefore >= at);
                    // At a box no response window follows, no answer chain can move the board.
                    bool windowAfter = atWindow;
                    for (const int shown : answered.windowBoxes)
                        windowAfter = windowAfter || shown >= at;
                    if (choiceAfter || !windowAfter) continue;
                    std::vector<std::pair<int, int>> alone{{0, 0}};
                    if (m == Mover::WindowAlone)
                        alone = answered.touchedAtWindow[static_cast<size_t>(at - 1)];
                    for (const auto& zone : alone) {
                        aloneZone = zone;
                        const Outcome moved = Run(e, m, at, false);
                        aloneZone = {0, 0};
                        if (!moved.moved) continue;
                        ++c.moved;
                        if (ListedForPlainAnswers(e, m)) {
                            ++c.listed;
                            continue;
                        }
                        Note(e,
                             p.Name() + ", " + MoverName(m) + " at " + std::to_string(at) +
                                 (m == Mover::WindowAlone
                                      ? " (" +
                                            std::string(zone.first == kPlayer ? "player"
                                                                              : "computer") +
                                            " zone " + std::to_string(zone.second) + ")"
                                      : ""),
                             Compare(answered, moved, m));
                    }
                }
            }
        }
        plan = {};
        CloseWindows();
    }

    void Check(const std::vector<Road>& roads, int onlySide) {
        const auto began = std::chrono::steady_clock::now();
        const int entries =
            ForEachEntered(roads, onlySide, [&](const Entry& e, const Outcome&) { CheckEntry(e); });
        std::cout << entries << " arms entered\n";
        for (const auto& [road, c] : counts)
            std::cout << "  " << road << ": " << c.arms << " arms, " << c.answers
                      << " answered otherwise, " << c.moved << " moved runs (" << c.listed
                      << " of arms listed for their plain answers), " << c.differ << " differ\n";
        for (const auto& [kind, n] : byKind) std::cout << "  " << kind << ": " << n << "\n";
        std::cout << "in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        EXPECT_GT(entries, 0) << "no arm entered: the arms that run are not counted";
        CompareWithList(found, KnownAnswerDifferences(), roads, onlySide);
    }
};

TEST_F(ArmsAnswersTest, ThePlayersHandPlays) {
    Check(kHandPlays, kPlayer);
}
TEST_F(ArmsAnswersTest, TheComputersHandPlays) {
    Check(kHandPlays, kOpponent);
}
TEST_F(ArmsAnswersTest, ThePlayersBattles) {
    Check(kBattles, kPlayer);
}
TEST_F(ArmsAnswersTest, TheComputersBattles) {
    Check(kBattles, kOpponent);
}
TEST_F(ArmsAnswersTest, ThePlayersFieldClicks) {
    Check(kFieldClicks, kPlayer);
}
TEST_F(ArmsAnswersTest, TheComputersFieldClicks) {
    Check(kFieldClicks, kOpponent);
}
TEST_F(ArmsAnswersTest, ThePlayersAnswersAndTriggers) {
    Check(kAnswersAndTriggers, kPlayer);
}
TEST_F(ArmsAnswersTest, TheComputersAnswersAndTriggers) {
    Check(kAnswersAndTriggers, kOpponent);
}
TEST_F(ArmsAnswersTest, ThePlayersTurnRoads) {
    Check({Road::SetCardEvents, Road::TurnPhases}, kPlayer);
}
TEST_F(ArmsAnswersTest, TheComputersTurnRoads) {
    Check({Road::SetCardEvents, Road::TurnPhases}, kOpponent);
}

}  // namespace
}  // namespace vantor::testing
