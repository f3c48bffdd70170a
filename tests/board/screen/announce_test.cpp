// The choices offered one candidate at a time: the first-Yes passes that repeat until one is
// accepted and end when none is left, and the single pass that asks about every candidate.
#include "board/screen/announce.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/game_test.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

class OfferTest : public testing::GameTest {
public:
    // Positions 1..5, the candidates those listed; each question names its position.
    Offer Over(const std::set<int>& candidates) const {
        return {.candidate = [candidates](int i) { return candidates.count(i) > 0; },
                .shown = [](int) { return 0; },
                .question = [](int i) { return "Take " + std::to_string(i) + "?"; }};
    }
    std::vector<std::string> Asked() const { return ui.BoxTexts(); }
};

TEST_F(OfferTest, TheFirstYesPassesRepeatUntilOneIsAcceptedAndEndWithNoCandidate) {
    const struct {
        const char* name;
        std::set<int> candidates;
        std::vector<int> answers;
        int chosen;
        std::vector<std::string> asked;
    } cases[] = {
        {"the first Yes is taken", {2, 4}, {vbNo, vbYes}, 4, {"Take 2?", "Take 4?"}},
        {"declining them all starts again from the first",
         {2, 4},
         {vbNo, vbNo, vbYes},
         2,
         {"Take 2?", "Take 4?", "Take 2?"}},
        {"no candidate: nothing asked, nothing chosen", {}, {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearRecords();
        for (int a : c.answers) ui.QueueAnswer(a);
        EXPECT_EQ(OfferUntilAccepted(Over(c.candidates)), c.chosen);
        EXPECT_EQ(Asked(), c.asked);
    }
}

TEST_F(OfferTest, AnEveryCandidatePassAsksAgainWhetherEachIsStillOne) {
    std::set<int> candidates{1, 2, 3};
    std::vector<int> taken;
    ui.QueueAnswer(vbYes);
    ui.QueueAnswer(vbYes);
    Offer offer = Over({});
    offer.candidate = [&](int i) { return candidates.count(i) > 0; };
    // Taking 1 also takes 2 off the board, so 2 is never asked about.
    const int asked = OfferEach(offer, [&](int i) {
        taken.push_back(i);
        candidates.erase(i);
        if (i == 1) candidates.erase(2);
    });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(taken, (std::vector<int>{1, 3}));
    EXPECT_EQ(Asked(), (std::vector<std::string>{"Take 1?", "Take 3?"}));
}

}  // namespace
}  // namespace vantor
