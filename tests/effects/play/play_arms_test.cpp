// The shapes the play-effect arms share, on their own: the question walk.
#include "effects/play/play_arms.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/board_fixture.h"

namespace vantor::play_effects {
namespace {

using testing::Boxes;
using testing::BoxLines;

class QuestionWalkTest : public testing::BoardTest {
public:
    // Card 402 is a Magic card in position 2, so the monsters stand in positions 1, 3 and 4 and a
    // walk over them has a gap to skip.
    QuestionWalkTest() {
        DefinePlain(401, "Ash Wolf");
        Define(402, "Pale Rite", kClassMagic);
        DefinePlain(403, "Dune Hound");
        DefinePlain(404, "Reef Eel");
        SetDeck(kPlayer, {401, 402, 403, 404});
    }
    static bool IsMonster(int card) { return Card(card).Class == kClassMonster; }
};

TEST_F(QuestionWalkTest, AsksEachCandidateInOrderAndStartsAgainUntilAYes) {
    struct Case {
        const char* name;
        std::vector<int> answers;
        int chosen;
        int asked;
    };
    // The walk visits positions 1, 3 and 4. Two Noes and a Yes end on 4 after three boxes. Four
    // Noes use up a whole pass and position 1 again, so the Yes falls on 3 with the fifth box.
    const std::vector<Case> cases = {
        {"the first Yes", {platform::vbYes}, 1, 1},
        {"after two Noes", {platform::vbNo, platform::vbNo, platform::vbYes}, 4, 3},
        {"round again after a whole pass of Noes",
         {platform::vbNo, platform::vbNo, platform::vbNo, platform::vbNo, platform::vbYes},
         3,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearRecords();
        for (int a : c.answers) ui.QueueAnswer(a);
        // The result is the position in the pile, counted from 1, and not the card number.
        EXPECT_EQ(QuestionWalk(DeckPile(kPlayer), &IsMonster), c.chosen);
        std::vector<std::string> texts = Texts();
        EXPECT_EQ(static_cast<int>(texts.size()), c.asked);
        for (const auto& line : TakeBoxes()) EXPECT_EQ(line, "Choose this card? | Confirmation");
    }
}

TEST_F(QuestionWalkTest, WithoutACandidateAsksNothing) {
    // The walk repeats until a Yes, so it has to notice that no position qualifies and return 0
    // instead of circling forever.
    EXPECT_EQ(QuestionWalk(DeckPile(kPlayer), [](int) { return false; }), 0);
    EXPECT_EQ(QuestionWalk(0, [](int) { return std::optional<WalkQuestion>{}; }), 0);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(QuestionWalkTest, ShowsEachCandidateWithItsOwnQuestion) {
    // The shown card is the one asked about; a face-down one is shown as a card back.
    std::vector<int> shown;
    // The watch runs as each box comes up, so it records the card on display at the moment of the
    // question.
    ui.SetBoxWatch([&](const platform::MessageBoxRecord&) { shown.push_back(d.DisplayCard); });
    No();
    Yes();
    const int chosen = QuestionWalk(3, [](int i) -> std::optional<WalkQuestion> {
        // A position without a question is passed over, so the No to position 1 leads straight to
        // position 3.
        if (i == 2) return std::nullopt;
        if (i == 1) return WalkQuestion{-1, "Choose this Monster? (Slot 1)"};
        return WalkQuestion{404, "Choose this Monster?"};
    });
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(shown, (std::vector<int>{-1, 404}));
    EXPECT_EQ(TakeBoxes(), BoxLines(Boxes{{"Choose this Monster? (Slot 1)", "Confirmation"},
                                          {"Choose this Monster?", "Confirmation"}}));
}

}  // namespace
}  // namespace vantor::play_effects
