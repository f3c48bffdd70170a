// The activation and resolution frames of the monster effects, run against fixture arms.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/zones.h"
#include "effects/monster/monster_effects.h"
#include "effects/monster/monster_tables.h"
#include "effects/texts/display_form.h"
#include "state/game.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using monster_effects::MonsterCall;
using monster_effects::ResolveCall;
using testing::BoardTest;

// What the fixture arms saw: "<column> <code> <position> <target> <card>".
std::vector<std::string> gRan;

void Record(const char* column, const MonsterCall& c) {
    gRan.push_back(std::string(column) + " " + std::to_string(c.code) + " " +
                   std::to_string(c.position) + " " + std::to_string(c.target) + " " +
                   std::to_string(c.card));
}
void PlayerArm(MonsterCall& c) {
    Record("player", c);
}
void ComputerArm(MonsterCall& c) {
    Record("computer", c);
}
void ResolvePlayerArm(ResolveCall& c) {
    gRan.push_back("resolve player " + std::to_string(c.code) + " p" + std::to_string(c.param1) +
                   " " + c.textParam1);
    Duel().PendingEffect.ArmedCode = c.code;  // as an arm does while a primitive reads it
}
void ResolveComputerArm(ResolveCall& c) {
    gRan.push_back("resolve computer " + std::to_string(c.code));
}

const FxTable<monster_effects::MonsterHandler>& FixtureMonsterTable() {
    static const FxTable<monster_effects::MonsterHandler> table{
        {"fixture",
         1_fx,
         1568_fx,
         {{1_fx, PlayerArm, ComputerArm},
          {1000_fx, PlayerArm, ComputerArm},
          {1001_fx, PlayerArm, ComputerArm},
          {1002_fx, PlayerArm, nullptr},
          {1013_fx, PlayerArm, nullptr},
          {1568_fx, PlayerArm, ComputerArm}}}};
    return table;
}
const FxTable<monster_effects::ResolveHandler>& FixtureResolveTable() {
    static const FxTable<monster_effects::ResolveHandler> table{
        {"fixture", 1_fx, 1568_fx, {{1495_fx, ResolvePlayerArm, ResolveComputerArm}}}};
    return table;
}

class MonsterEffectTest : public BoardTest {
protected:
    MonsterEffectTest() {
        monster_effects::gMonsterTableOverride = &FixtureMonsterTable();
        monster_effects::gResolveTableOverride = &FixtureResolveTable();
        gRan.clear();
        ui.SetBoxWatch([this](const platform::MessageBoxRecord& box) {
            shown.push_back(FormOf<DisplayForm>().Loaded() ? d.DisplayCard : 0);
            if (negatedCell_ && box.Text.find("this Monster's effect") != std::string::npos) {
                d.DestroyNegatedCard = *negatedCell_;
                negatedCell_.reset();
            }
        });
    }
    ~MonsterEffectTest() override {
        monster_effects::gMonsterTableOverride = nullptr;
        monster_effects::gResolveTableOverride = nullptr;
    }
    void Fresh() {
        ClearBoard();
        gRan.clear();
        shown.clear();
        d.ResponseEvent = 0;
        d.DisplayCard = 0;
    }
    // The next window negates actingSide's monster effect through a 1033 answer. No answering
    // card sets the negated-card cell, so the answer's box sets it here, standing in for one
    // that keeps its source.
    void NegateNextWindow(int actingSide, int destroyNegated = -1) {
        AnswerWith1033(actingSide);
        negatedCell_ = destroyNegated;
    }
    std::optional<int> negatedCell_;
    // The other side's face-up 1033 monster negates the next monster effect of actingSide (the
    // player is asked and says Yes); its one box comes first.
    void AnswerWith1033(int actingSide) {
        const int answering = OtherSide(actingSide);
        PutNewMonster(answering, 5, 990, 1033_fx);
        if (answering == kPlayer) ui.QueueAnswer(platform::vbYes);
    }
    std::vector<int> shown;  // the card in the card window at each box, 0 when it is closed
};

TEST_F(MonsterEffectTest, RoutesBySideAndRangeAndOpensTheOtherSidesWindowFirst) {
    const struct {
        int side, code;
        std::vector<std::string> ran;
        int responseEvent;  // 1: the monster-effect window opened
    } cases[] = {
        {1, 1, {"player 1 3 4 901"}, 1},
        {1, 1000, {"player 1000 3 4 901"}, 1},
        {1, 1001, {"player 1001 3 4 901"}, 1},
        {1, 1568, {"player 1568 3 4 901"}, 1},
        {1, 1999, {}, 1},  // a window, then no arm
        {2, 1, {"computer 1 3 4 901"}, 1},
        {2, 1000, {"computer 1000 3 4 901"}, 1},
        {2, 1001, {"computer 1001 3 4 901"}, 1},
        {2, 1999, {}, 1},
        {2, 1002, {}, 1},  // the player's arm only, no computer arm to come: the window stays
        {1, 1013, {"player 1013 3 4 901"}, 1},
        {2, 1013, {}, 1},  // the player's arm only: the computer's window stays, as for 1002
        {1, 0, {}, 0},
        {1, -1, {}, 0},
        {1, 2000, {}, 0},
        {2, 2000, {}, 0},
        {0, 1, {}, 0},
        {3, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " / " + std::to_string(c.code));
        Fresh();
        MonsterEffect(c.side, c.code, 3, 4, 901);
        EXPECT_EQ(gRan, c.ran);
        EXPECT_EQ(d.ResponseEvent, c.responseEvent);
        EXPECT_TRUE(ui.Boxes.empty());
    }
}

TEST_F(MonsterEffectTest, ANegatedActivationIsReportedAndDestroysASourceOnTheField) {
    const struct {
        int side, position;
        std::vector<std::pair<std::string, std::string>> boxes;
        std::vector<int> shown;
        bool destroyed;
    } cases[] = {
        {1,
         3,
         {{"Your Monster's effect is negated.", "Negate"},
          {"Your Monster is destroyed!", "Effect"}},
         {950, 700},
         true},
        {2,
         3,
         {{"Your opponent's Monster's effect is negated.", "Negate"},
          {"Your opponent's Monster is destroyed!", "Effect"}},
         {700, 700},
         true},
        {1, 7, {{"Your Monster's effect is negated.", "Negate"}}, {950}, false},
        {2, 7, {{"Your opponent's Monster's effect is negated.", "Negate"}}, {7}, false},
        {1, 0, {{"Your Monster's effect is negated.", "Negate"}}, {950}, false},
        {2, 0, {{"Your opponent's Monster's effect is negated.", "Negate"}}, {0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " / " + std::to_string(c.position));
        Fresh();
        PutNewMonster(c.side, 3, 700, 1_fx);
        AnswerWith1033(c.side);
        MonsterEffect(c.side, 1_fx, c.position, 0, 950);
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& b : ui.Boxes) got.emplace_back(b.Text, b.Title);
        const std::pair<std::string, std::string> answer =
            c.side == kPlayer
                ? std::pair<std::string,
                            std::string>{"Your opponent activates this Monster's effect!",
                                         "Effect Activation"}
                : std::pair<std::string, std::string>{
                      "Would you like to activate this Monster's effect?", "Confirmation"};
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), answer);
        EXPECT_EQ(std::vector(got.begin() + 1, got.end()), c.boxes);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), 990);
        EXPECT_EQ(std::vector(shown.begin() + 1, shown.end()), c.shown);
        EXPECT_TRUE(gRan.empty());
        EXPECT_EQ(MonsterAt(c.side, 3).CardNumber, c.destroyed ? 0 : 700);
        EXPECT_EQ(Top(CemeteryPile(c.side)), c.destroyed ? 700 : 0);
        // A destruction is announced to the window's followers as a Trap's answer.
        EXPECT_EQ(d.ResponseEvent, c.destroyed ? 3 : 1);
    }
}

TEST_F(MonsterEffectTest, ResolutionTakesTheCodeFromTheCardAndAlwaysDisarms) {
    const struct {
        const char* name;
        int side;
        int negate;      // 0 none, else DestroyNegatedCard of the negation
        int sourceSlot;  // the source lies in slot 2
        std::vector<std::string> ran;
        bool destroyed;
    } cases[] = {
        {"the card's 1495 runs", 1, 0, 2, {"resolve player 1495 p6 six"}, false},
        {"the computer's 1495", 2, 0, 2, {"resolve computer 1495"}, false},
        {"negated on the field", 1, -1, 2, {}, true},
        {"negated, the computer's", 2, -1, 2, {}, true},
        {"negated off the field", 1, -1, 0, {}, false},
        {"negated, kept by the negating card", 1, 0, 2, {}, false},
        {"side 3", 3, 0, 2, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const int side = c.side == 3 ? 1 : c.side;
        PutNewMonster(side, 2, 800, 1495_fx, {.p1 = 6, .text = "six"});
        const bool negated = c.side != 3 && (c.negate != 0 || c.destroyed || c.ran.empty());
        if (negated) NegateNextWindow(side, c.negate);
        if (c.side == 3) d.PendingEffect.ArmedCode = 0;
        const int code = ResolveMonsterEffect(c.side, 800, {.sourceSlot = c.sourceSlot});
        EXPECT_EQ(gRan, c.ran);
        EXPECT_EQ(code, c.side == 3 ? 0 : 1495);  // no side, nothing resolved
        EXPECT_EQ(MonsterAt(side, 2).CardNumber, c.destroyed ? 0 : 800);
        // A negated resolution says nothing: the answer's box is the only one.
        EXPECT_EQ(ui.Boxes.size(), negated ? 1u : 0u);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// An armless resolution disarms its own code after the window; another play's code, armed
// when the resolution began (a summon whose window sent this monster away), stays armed for it.
TEST_F(MonsterEffectTest, AnArmlessResolutionDisarmsItsOwnCodeAfterTheWindow) {
    for (const auto& [armed, after] : {std::pair{1390_fx, 0}, std::pair{1014_fx, 1014_fx}}) {
        SCOPED_TRACE(armed);
        Fresh();
        PutNewMonster(kPlayer, 1, 810, 1390_fx);
        d.PendingEffect.ArmedCode = armed;
        ResolveMonsterEffect(kPlayer, 810, {.sourceSlot = 1});
        EXPECT_TRUE(gRan.empty());
        EXPECT_EQ(d.ResponseEvent, 1);
        EXPECT_EQ(d.PendingEffect.ArmedCode, after);
    }
}

}  // namespace
}  // namespace vantor
