// The every-arm check's answered landings (duel/arms_check.h): every arm played again with a
// monster in each side's hand that answers a card added to the other side's hand by coming out
// (1455), which opens that side's response window. A card an arm adds to a hand must be out of
// where it lay as the answer runs: the checked core throws at a landing whose copy still lies
// anywhere else, and the cards of the duel must come out of the run as they come out of the plain
// one, each somewhere once. Counted are the runs in which the answer came out and a window opened
// after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

// Differences found and not yet mended: "road: side code" and what differs.
const std::map<std::string, std::string>& KnownLandingDifferences() {
    static const std::map<std::string, std::string> known = {};
    return known;
}

class ArmsLandingAnswersTest : public ArmsCheck {
public:
    int answerer = 0;        // the 1455 monster, one at the end of each hand
    bool answering = false;  // the run lays the answerers
    CardTally atStart;       // the cards of the duel as the arm is entered
    std::map<std::string, std::string> found;
    int entries = 0, answered = 0, opened = 0;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        answerer = Define(TakeOrdinary(), {.effect = 1455_fx, .atk = 100, .name = "Answerer"});
        enterHook = [this](const Entry& e) {
            if (answering) LayAnswerers();
            atStart = CardsInDuel();
            Enter(e);
        };
    }

    void LayAnswerers() {
        for (int side : {kPlayer, kOpponent}) {
            const PileRef hand = HandPile(side);
            if (hand.Full()) continue;
            hand.Count() += 1;
            hand.Set(hand.Count(), answerer, NewCardId(side));
        }
    }

    // How the cards of the duel changed since the arm was entered, card by card.
    std::string Changes() const {
        const CardTally now = CardsInDuel();
        std::map<int, int> delta;
        for (const auto& [card, n] : atStart) delta[card] -= n;
        for (const auto& [card, n] : now) delta[card] += n;
        std::string out;
        for (const auto& [card, n] : delta)
            if (n != 0) out += " " + Named(card) + (n > 0 ? " +" : " ") + std::to_string(n);
        return out;
    }

    // Problems of the identities: one in two places.
    static std::string IdProblems() {
        std::string problems;
        CardIds::Now(problems, false);
        return problems;
    }

    void CheckEntry(const Entry& e) {
        ++entries;
        const std::string plainChanges = Changes();
        answering = true;
        const Outcome run = Run(e, Mover::None, 0, false);
        answering = false;
        const std::string key = std::string(RoadName(e.road)) + ": " +
                                (e.side == kPlayer ? "player " : "computer ") +
                                std::to_string(e.code);
        // The answer came out where one of the two questions or announcements was shown and a
        // hand no longer holds its answerer.
        int answerBox = -1;
        for (size_t i = 0; i < run.boxTexts.size() && answerBox < 0; ++i)
            if (run.boxTexts[i] == "Your opponent Special Summons this card!" ||
                run.boxTexts[i] == "Would you like to Special Summon this card?")
                answerBox = static_cast<int>(i) + 1;
        bool left = false;
        for (int side : {kPlayer, kOpponent}) {
            const std::vector<int> hand = Cards(HandPile(side));
            left = left || std::find(hand.begin(), hand.end(), answerer) == hand.end();
        }
        if (answerBox > 0 && left && !DuelIsOver()) {
            ++answered;
            for (int shown : run.windowBoxes)
                if (shown >= answerBox) {
                    ++opened;
                    break;
                }
        }
        if (!run.stopped.empty()) {
            found.emplace(key, "the run stops: " + run.stopped);
            return;
        }
        // A decided duel has laid its cards out afresh.
        if (DuelIsOver()) return;
        std::string diff;
        if (const std::string changes = Changes(); changes != plainChanges)
            diff = "the cards changed" + (changes.empty() ? " not" : changes) + " where plainly" +
                   (plainChanges.empty() ? " not" : plainChanges);
        if (const std::string ids = IdProblems(); !ids.empty())
            diff += (diff.empty() ? "" : " | ") + ids;
        if (!diff.empty()) found.emplace(key, diff);
    }

    void Check(const std::vector<Road>& roads, int onlySide) {
        const auto began = std::chrono::steady_clock::now();
        ForEachEntered(roads, onlySide, [&](const Entry& e, const Outcome&) { CheckEntry(e); });
        std::cout << entries << " arms entered, " << answered << " with a landing answered, "
                  << opened << " of them with a window opened after the answer, in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
        EXPECT_GT(opened, 0) << "no landing was answered with a window: the check saw nothing act";
        CompareWithList(found, KnownLandingDifferences(), roads, onlySide);
    }
};

TEST_F(ArmsLandingAnswersTest, ThePlayersHandPlays) {
    Check(kHandPlays, kPlayer);
}
TEST_F(ArmsLandingAnswersTest, TheComputersHandPlays) {
    Check(kHandPlays, kOpponent);
}
TEST_F(ArmsLandingAnswersTest, ThePlayersBattles) {
    Check(kBattles, kPlayer);
}
TEST_F(ArmsLandingAnswersTest, TheComputersBattles) {
    Check(kBattles, kOpponent);
}
TEST_F(ArmsLandingAnswersTest, ThePlayersFieldClicks) {
    Check(kFieldClicks, kPlayer);
}
TEST_F(ArmsLandingAnswersTest, TheComputersFieldClicks) {
    Check(kFieldClicks, kOpponent);
}
TEST_F(ArmsLandingAnswersTest, ThePlayersAnswersAndTriggers) {
    Check(kAnswersAndTriggers, kPlayer);
}
TEST_F(ArmsLandingAnswersTest, TheComputersAnswersAndTriggers) {
    Check(kAnswersAndTriggers, kOpponent);
}
TEST_F(ArmsLandingAnswersTest, ThePlayersTurnRoads) {
    Check({Road::SetCardEvents, Road::TurnPhases}, kPlayer);
}
TEST_F(ArmsLandingAnswersTest, TheComputersTurnRoads) {
    Check({Road::SetCardEvents, Road::TurnPhases}, kOpponent);
}

}  // namespace
}  // namespace vantor::testing
