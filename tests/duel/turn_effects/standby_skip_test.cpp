// A face-up card with effect 163 on a side's field skips that side's Standby Phase and its
// effects, both in the player's phase machine and in the opponent's turn.
#include "cards/effect_codes.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_fixture.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor::testing {
namespace {

class StandbySkipTest : public TurnFixture {
public:
    void Arrange() {
        ClearBoard();
        DefinePlain(800);
        SetPile(DeckPile(1), {800, 800, 800, 800, 800});
        SetPile(DeckPile(2), {800, 800, 800, 800, 800});
        PutNewMonster(1, 1, 801, 377_fx, {.p1 = 100});
        PutNewMonster(2, 1, 802, 377_fx, {.p1 = 100});
        Define(803, "Stillness", kClassMagic, 6, 163_fx);
        Define(804, "Still Beast", kClassMonster, 1, 163_fx);
    }
};

TEST_F(StandbySkipTest, ThePlayersOwnFaceUp163SkipsThePlayersStandby) {
    struct Case {
        const char* name;
        void (*arrange)(StandbySkipTest&);
        bool skipped;
    };
    const Case cases[] = {
        {"no 163", [](StandbySkipTest&) {}, false},
        {"the player's face-up 163 Magic card",
         [](StandbySkipTest& t) { t.PutMagicTrap(1, 2, 803); }, true},
        {"the player's face-up 163 monster", [](StandbySkipTest& t) { t.PutMonster(1, 3, 804); },
         true},
        {"a Set 163 card does not skip",
         [](StandbySkipTest& t) { t.PutMagicTrap(1, 2, 803, {.faceDown = 1}); }, false},
        {"the opponent's 163 does not skip the player's Standby",
         [](StandbySkipTest& t) { t.PutMagicTrap(2, 2, 803); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        c.arrange(*this);
        d.TurnSide = 1;
        d.Phase = Phase::Draw;
        AdvancePhase();
        EXPECT_EQ(d.Phase, c.skipped ? 3 : 2);
        EXPECT_EQ(MonsterAt(1, 1).BaseAttack, c.skipped ? 1000 : 1100);
        EXPECT_EQ(CountBoxes("Your Monster's effect is activated!"), c.skipped ? 0 : 1);
    }
}

TEST_F(StandbySkipTest, ASkippedDrawGoesStraightToMainOneUnderThePlayers163) {
    for (bool with163 : {false, true}) {
        SCOPED_TRACE(with163 ? "with 163" : "without 163");
        Arrange();
        if (with163) PutMagicTrap(1, 2, 803);
        d.TurnSide = 1;
        d.PlayerSkipDraws = 1;
        PlayerDrawPhase();
        EXPECT_EQ(d.PlayerSkipDraws, 0);
        EXPECT_EQ(d.Phase, with163 ? 3 : 2);
        EXPECT_EQ(CountBoxes("Your Monster's effect is activated!"), with163 ? 0 : 1);
    }
}

TEST_F(StandbySkipTest, TheOpponentsOwnFaceUp163SkipsItsStandbyInItsTurn) {
    struct Case {
        const char* name;
        void (*arrange)(StandbySkipTest&);
        bool skipped;
    };
    const Case cases[] = {
        {"no 163", [](StandbySkipTest&) {}, false},
        {"the opponent's face-up 163 Magic card",
         [](StandbySkipTest& t) { t.PutMagicTrap(2, 4, 803); }, true},
        {"the opponent's face-up 163 monster", [](StandbySkipTest& t) { t.PutMonster(2, 5, 804); },
         true},
        {"the player's 163 does not skip the opponent's Standby",
         [](StandbySkipTest& t) { t.PutMagicTrap(1, 4, 803); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        c.arrange(*this);
        d.TurnSide = 2;
        runOpponentTurn();
        EXPECT_EQ(MonsterAt(2, 1).BaseAttack, c.skipped ? 1000 : 1100);
        EXPECT_EQ(CountBoxes("Your opponent's Monster's effect is activated!"), c.skipped ? 0 : 1);
        EXPECT_EQ(CountBoxes("Your Turn."), 1);  // the turn went on past the skipped phase
    }
}

}  // namespace
}  // namespace vantor::testing
