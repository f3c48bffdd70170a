// Duelist levels: each level reached is announced once, with its perk and bonus.
#include "collection/levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_test.h"

namespace vantor {
namespace {

class LevelTest : public testing::GameTest {};

std::string Reached(int level, const std::string& perk = "") {
    return "Your Duelist level has increased to " + std::to_string(level) + "! " + perk;
}

const std::string kTwoCopies = "You may now include two copies of any card in your deck!";
const std::string kThreeCopies =
    "You may now include three copies of any card in your deck, and the Password Mode has now "
    "been unlocked!";
const std::string kRare = "Your chance to get rare cards from opponents is increased!";
std::string Bonus(int points) {
    return "You gain a bonus of " + std::to_string(points) + " Duel Points!";
}

struct LevelCase {
    int level;
    int32_t total;
    std::vector<std::string> boxes;
    int levelAfter;
    int32_t pointsAfter;  // from 50
};

TEST_F(LevelTest, EachLevelReachedIsAnnouncedInTurnWithItsBonus) {
    const LevelCase cases[] = {
        {1, 99, {}, 1, 50},
        {1, 100, {Reached(2, kTwoCopies)}, 2, 50},
        {1,
         4000,
         {Reached(2, kTwoCopies), Reached(3), Reached(4, kThreeCopies), Reached(5),
          Reached(6, Bonus(500)), Reached(7)},
         7,
         550},
        {7, 6999, {}, 7, 50},
        {7, 7000, {Reached(8, kRare)}, 8, 50},
        {7, 11000, {Reached(8, kRare), Reached(9, Bonus(1000))}, 9, 1050},
        {9, 20000, {Reached(10, Bonus(3000))}, 10, 3050},
        {10, 999999, {}, 10, 50},
        {12, 999999, {}, 12, 50},  // a level above 10 from a file stays
        {0, 0, {}, 1, 50},         // the start level is never announced
        {0, -5, {}, 0, 50},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.total));
        ui.ClearRecords();
        g.profile.DuelistLevel = c.level;
        g.profile.TotalDuelPoints = c.total;
        g.profile.DuelPoints = 50;
        CheckLevelUp();
        ASSERT_EQ(ui.BoxTexts(), c.boxes);
        for (const auto& box : ui.Boxes) EXPECT_EQ(box.Title, "Level Up");
        EXPECT_EQ(g.profile.DuelistLevel, c.levelAfter);
        EXPECT_EQ(g.profile.DuelPoints, c.pointsAfter);
        EXPECT_EQ(g.profile.TotalDuelPoints, c.total);
    }
}

// The bonus of level 6 is paid after its box, before the box of level 7.
class PointsAtEachBox : public platform::HeadlessUi {
public:
    std::vector<int32_t> seen;

protected:
    int DoMsgBox(std::string_view text, int style, std::string_view title) override {
        seen.push_back(game().profile.DuelPoints);
        return HeadlessUi::DoMsgBox(text, style, title);
    }
};

TEST_F(LevelTest, TheBonusIsPaidAfterItsBoxCloses) {
    PointsAtEachBox watching;
    platform::SetUi(&watching);
    g.profile.DuelistLevel = 5;
    g.profile.TotalDuelPoints = 4000;
    g.profile.DuelPoints = 0;
    CheckLevelUp();
    platform::SetUi(&ui);
    EXPECT_EQ(watching.seen, (std::vector<int32_t>{0, 500}));
    EXPECT_EQ(g.profile.DuelPoints, 500);
}

// Points a story or an edited save put near the 32-bit limit stay there: the bonus does not
// wrap them negative.
TEST_F(LevelTest, ABonusAtThePointLimitStaysAtTheLimit) {
    g.profile.DuelistLevel = 9;
    g.profile.TotalDuelPoints = INT32_MAX;
    g.profile.DuelPoints = INT32_MAX - 100;
    CheckLevelUp();
    EXPECT_EQ(g.profile.DuelistLevel, 10);
    EXPECT_EQ(g.profile.DuelPoints, INT32_MAX);
}

}  // namespace
}  // namespace vantor
