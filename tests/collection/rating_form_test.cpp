// The battle ratings: who is listed, in which order, with which counts, and that the list is
// built once per opening.
#include "collection/rating_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/save_format.h"
#include "support/game_test.h"
#include "world/duelists.h"

namespace vantor {
namespace {

class RatingFormTest : public testing::GameTest {
protected:
    // Show builds the list only when the form is not loaded yet, so a test must fill in the
    // profile before the first Open and close the form before it expects new rows.
    RatingForm& Open() {
        auto& f = FormOf<RatingForm>();
        f.Show();
        return f;
    }
    static std::vector<std::string> Names(const RatingForm& f) {
        std::vector<std::string> names;
        for (const auto& item : f.ListView1.ListItems) names.push_back(item.Text);
        return names;
    }
    static std::string Name(int n) { return std::string(DuelistName(n)); }
};

TEST_F(RatingFormTest, WithNoDuelOnlyTheHeadersShow) {
    RatingForm& f = Open();
    EXPECT_EQ(f.Caption, "Battle Ratings");
    std::vector<std::string> headers;
    for (const auto& c : f.ListView1.ColumnHeaders) headers.push_back(c.Text);
    EXPECT_EQ(headers, (std::vector<std::string>{"Character", "Wins", "Losses", "Draws"}));
    EXPECT_TRUE(f.ListView1.ListItems.empty());
    EXPECT_FALSE(f.ListView1.Sorted);
    EXPECT_EQ(f.ListView1.SelectedItem, 0);
    EXPECT_EQ(f.Command1.Caption, "&Close");
}

TEST_F(RatingFormTest, EachRowShowsItsOwnCountsInOrder) {
    g.profile.OppWins[7] = 12;
    g.profile.OppLosses[7] = 3;
    // 40000 lies above 32767, so the row must print the count without squeezing it into a signed
    // 16-bit value.
    g.profile.OppDraws[7] = 40000;
    g.profile.OppDraws[9] = 1;  // draws alone are enough
    RatingForm& f = Open();
    ASSERT_EQ(f.ListView1.ListItems.size(), 2u);
    EXPECT_EQ(f.ListView1.ListItems[0].Text, Name(7));
    EXPECT_EQ(f.ListView1.ListItems[0].SubItems, (std::vector<std::string>{"12", "3", "40000"}));
    EXPECT_EQ(f.ListView1.ListItems[1].Text, Name(9));
    EXPECT_EQ(f.ListView1.ListItems[1].SubItems, (std::vector<std::string>{"0", "0", "1"}));
}

TEST_F(RatingFormTest, RowsFollowTheDisplayOrderNotTheNumbers) {
    for (int n : {3, 16, 25, 28, 29, 91}) g.profile.OppWins[n] = 1;
    // Duelists 25 and 29 stay hidden without these two words, however many wins they have. With
    // them set, all six rows appear and only their order is under test.
    g.profile.ProgressFlags[2] = 1;
    g.profile.ProgressFlags[3] = 1;
    EXPECT_EQ(Names(Open()), (std::vector<std::string>{Name(16), Name(3), Name(28), Name(25),
                                                       Name(29), Name(91)}));
}

TEST_F(RatingFormTest, TheOrderTableHoldsEveryDuelistOnce) {
    // Sorting a copy turns the check for gaps and repeats into one comparison: were 5 listed twice
    // and 6 left out, sorted[5] would be 5 instead of 6.
    std::vector<int> sorted(kRatingOrder.begin(), kRatingOrder.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 91; ++i) EXPECT_EQ(sorted[i], i + 1);
}

// One row of the gate table: the opponent given a result, the change made to an otherwise empty
// profile, and whether the list must then name that opponent.
struct Gate {
    const char* what;
    int opponent;
    std::function<void(PlayerProfile&)> arrange;
    bool listed;
};

TEST_F(RatingFormTest, HiddenAndStoryDuelistsNeedTheirGate) {
    // These helpers return the edit instead of making it, and capture their numbers by value
    // because the edit runs later, in the loop below.
    auto word = [](int w, int v) { return [w, v](PlayerProfile& p) { p.ProgressFlags[w] = v; }; };
    auto marker = [](int s, int v) { return [s, v](PlayerProfile& p) { p.StoryMarkers[s] = v; }; };
    auto none = [](PlayerProfile&) {};
    // Most gates come with a near miss: the neighbouring word, the right word at 2 instead of 1,
    // or the other storyline's marker. 47 and 74 are the ordinary duelists that need no gate.
    const std::vector<Gate> gates = {
        {"an ordinary duelist needs nothing", 47, none, true},
        {"25 by word 2", 25, word(2, 1), true},
        {"25 without word 2", 25, none, false},
        {"25 with word 2 at 2", 25, word(2, 2), false},
        {"25 with another word", 25, word(3, 1), false},
        {"29 by word 3", 29, word(3, 1), true},
        {"29 without", 29, none, false},
        {"39 by word 13", 39, word(13, 1), true},
        {"39 by word 12", 39, word(12, 1), false},
        {"40 by storyline 1 finished", 40, marker(1, kStory1Finished), true},
        {"44 by storyline 1 replayed", 44, marker(1, kStory1Replay), true},
        {"40 with storyline 1 unfinished", 40, marker(1, 1), false},
        {"44 by storyline 2's value", 44, marker(1, kStory2Finished), false},
        {"45 by word 14", 45, word(14, 1), true},
        {"45 by word 15", 45, word(15, 1), false},
        {"46 by word 15", 46, word(15, 1), true},
        {"46 by word 14", 46, word(14, 1), false},
        {"62 by word 16", 62, word(16, 1), true},
        {"62 without", 62, none, false},
        {"65 by word 19", 65, word(19, 1), true},
        {"65 with word 19 at 2", 65, word(19, 2), false},
        {"69 by storyline 2 finished", 69, marker(2, kStory2Finished), true},
        {"73 by storyline 2 replayed", 73, marker(2, kStory2Replay), true},
        {"73 with storyline 2 unfinished", 73, none, false},
        {"73 by storyline 1's marker", 73, marker(1, kStory1Finished), false},
        {"74 after the story duelists needs nothing", 74, none, true},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.what);
        // A fresh profile keeps the words and markers of earlier rows from opening this row's
        // gate.
        g.profile = PlayerProfile{};
        // One loss is enough to count as having fought, so from here only the gate decides whether
        // the row appears.
        g.profile.OppLosses[gate.opponent] = 1;
        gate.arrange(g.profile);
        RatingForm& f = Open();
        EXPECT_EQ(Names(f), gate.listed ? std::vector<std::string>{Name(gate.opponent)}
                                        : std::vector<std::string>{});
        // The form must unload here, or the next Show would keep this row's list.
        ui.Click(f.Command1);
        EXPECT_FALSE(f.Loaded());
    }
}

TEST_F(RatingFormTest, TheListIsBuiltOncePerOpening) {
    g.profile.OppWins[1] = 1;
    RatingForm& f = Open();
    EXPECT_EQ(Names(f), std::vector<std::string>{Name(1)});

    g.profile.OppWins[2] = 1;
    // Showing a form that is still loaded keeps its rows, so the win against duelist 2 stays out
    // until the close box has unloaded it.
    f.Show();
    EXPECT_EQ(Names(f), std::vector<std::string>{Name(1)});

    ui.CloseBox(f);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Names(Open()), (std::vector<std::string>{Name(1), Name(2)}));
}

TEST_F(RatingFormTest, HaveFoughtCountsAnyResult) {
    EXPECT_FALSE(RatingForm::haveFought(5));
    // Number 0 is no duelist and must simply answer false.
    EXPECT_FALSE(RatingForm::haveFought(0));
    // The three counts add up to 98301, beyond 16 bits, so the answer must not depend on a sum
    // that overflows there.
    g.profile.OppWins[5] = 32767;
    g.profile.OppLosses[5] = 32767;
    g.profile.OppDraws[5] = 32767;
    EXPECT_TRUE(RatingForm::haveFought(5));
}

}  // namespace
}  // namespace vantor
