// A play whose player declines (No to its question, no choice made, its window closed) ends as a
// refused one does: nothing waits for it, so a later click spends nothing of it and Play Card
// plays the next Magic card. A window opened while a play waits leaves it as it was.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"

namespace vantor {
namespace {

using testing::PlayArmTest;
using S = std::vector<std::string>;
using V = std::vector<int>;

constexpr int kPlayed = 300;
constexpr int kOther = 301;  // a Magic card that gives 1000 Life Points
constexpr int kFoe = 310;    // the computer's monster
constexpr int kFoe2 = 311;   // another with the same ATK
constexpr int kPiece = 320;  // a card of the player's deck or Cemetery
constexpr int kStartLP = 8000;

class DeclinedPlayTest : public PlayArmTest {
public:
    void NewCaseBoard() override {
        PlayArmTest::NewCaseBoard();
        Define(kFoe, {.atk = 1200, .name = "Foe"});
        Define(kFoe2, {.atk = 1200, .name = "Foe Twin"});
        Define(kPiece, {.atk = 800, .name = "Piece"});
        Magic(kOther, 1_fx, {.p1 = 1000}, "Mending Light");
    }
    void ExpectNoPlayUnderWay() {
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(d.PendingEffect.SourceSlot, 0);
        EXPECT_EQ(d.PlaySource, 0);
        EXPECT_EQ(d.PlayedHandCard.card, 0);
        EXPECT_EQ(d.PlayedZoneCard.card, 0);
        EXPECT_EQ(d.CurrentMTSlot, 0);
    }
    void ExpectPlayCardPlaysTheNextMagicCard() {
        const int lp = LifePoints(kPlayer);
        d.CurrentIndex = 0;
        for (int i = 1; i <= d.PlayerHandCount; ++i)
            if (d.PlayerHand[i] == kOther) d.CurrentIndex = i;
        ASSERT_GT(d.CurrentIndex, 0);
        PlayCardClick();
        EXPECT_EQ(LifePoints(kPlayer), lp + 1000) << "Play Card ignored the Magic card";
        EXPECT_EQ(CountBoxes("This effect not yet implemented."), 0);
    }
};

// The player declines a play from the hand or turned up in its zone. Its play ends: the
// computer's monster clicked next, with a card that negates every Magic card face-up, is no
// target of it (no window against the declined card, which stays where it was, unpaid), and
// Play Card plays the next Magic card.
TEST_F(DeclinedPlayTest, ADeclinedPlayEndsAndALaterClickSpendsNothingOfIt) {
    struct Row {
        const char* name;
        int code;
        testing::Params p;
        std::function<void(DeclinedPlayTest&)> board;  // what the play needs to ask at all
        int answers;                                   // the No answers the decline takes
    };
    const auto deck = [](DeclinedPlayTest& t) { t.SetDeck(kPlayer, {kPiece, kPiece}); };
    const auto cemetery = [](DeclinedPlayTest& t) { t.SetCemetery(kPlayer, {kPiece}); };
    const auto twins = [](DeclinedPlayTest& t) { t.PutMonster(kOpponent, 2, kFoe2); };
    const std::vector<Row> rows = {
        {"135 answered No", 135_fx, {.p1 = 2000}, deck, 1},
        {"136 answered No", 136_fx, {.p1 = 1500}, cemetery, 1},
        {"80 answered No", 80_fx, {.p1 = 1000, .p2 = 2}, deck, 1},
        {"192 answered No", 192_fx, {.p1 = kPiece}, deck, 1},
        {"72 with no choice made", 72_fx, {}, twins, 2},
    };
    for (const Row& row : rows) {
        for (const int zone : {0, 2}) {
            SCOPED_TRACE(std::string(row.name) + (zone == 0 ? " from the hand" : " turned up"));
            NewCaseBoard();
            const int played = Magic(kPlayed, row.code, row.p, "Declined");
            if (zone > 0) {
                Hand({kOther});
                SetInZone(zone, played);
            } else {
                Hand({played, kOther});
            }
            PutMonster(kOpponent, 1, kFoe);
            row.board(*this);
            No(row.answers);
            if (zone > 0) {
                ActivateSetCard(zone);
            } else {
                PlayCardClick();
            }
            EXPECT_EQ(LifePoints(kPlayer), kStartLP) << "the decline paid";
            ExpectNoPlayUnderWay();
            NegateMagic();
            TakeBoxes();
            OppMonsterClick(1);
            EXPECT_EQ(TakeBoxes(), S{}) << "the click found the declined card's code";
            if (zone > 0) {
                EXPECT_EQ(MagicTrapAt(kPlayer, zone).CardNumber, played);
            } else {
                EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played, kOther}));
            }
            EXPECT_EQ(CemeteryPile(kPlayer).Count(), row.code == 136_fx ? 1 : 0)
                << "the declined card was lost";
            EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
            ExpectNoPlayUnderWay();
            ClearMagicTrapSlot(kOpponent, 5);
            ExpectPlayCardPlaysTheNextMagicCard();
        }
    }
}

// 266's revive window closed without a choice: its code is not left armed, so a click on the
// computer's monster says nothing and spends nothing, and Play Card plays the next Magic card.
TEST_F(DeclinedPlayTest, The266WindowClosedWithoutAChoiceEndsThePlay) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 266_fx, {.p1 = 500}, "Bound Rising", 5);
    Hand({played, kOther});
    SetCemetery(kPlayer, {kPiece});
    PutMonster(kOpponent, 1, kFoe);
    // The window's way out, as when no card on show can pass: it closes without a choice.
    ui.OnModal("ShowDiscardForm",
               [](platform::Form& f) { static_cast<ShowDiscardForm&>(f).cmdWayOut_Click(); });
    PlayCardClick();
    ui.OnModal("ShowDiscardForm", nullptr);
    EXPECT_EQ(CountMonsters(kPlayer), 0) << "a monster was revived";
    ExpectNoPlayUnderWay();
    TakeBoxes();
    OppMonsterClick(1);
    EXPECT_EQ(TakeBoxes(), S{}) << "the click found 266 armed";
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
    ExpectPlayCardPlaysTheNextMagicCard();
}

// A 14 from the hand waits for its click on the computer's monster when the player turns a
// face-down monster up with Change Mode. The flip's window is no part of the 14's play: the
// click still opens the computer's window against the Magic card, whose face-up negation takes
// it, and the computer's monster stays as it was.
TEST_F(DeclinedPlayTest, AChangeModeFlipLeavesTheWaitingMagicCardItsAnswer) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 14_fx, {}, "Kneel");
    Hand({played, kOther});
    PutMonster(kPlayer, 2, kPiece, {.position = 1, .faceDown = 1, .turnsInPlay = 1});
    PutMonster(kOpponent, 1, kFoe);
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 14_fx);
    ChangePlayerMonsterMode(2);
    ASSERT_EQ(MonsterAt(kPlayer, 2).FaceDown, 0) << "the monster was not turned up";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 14_fx);
    EXPECT_EQ(d.ResponseEvent, kClassMagic) << "the flip's window kind stayed in the play";
    NegateMagic();
    OppMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0) << "the Magic card met no answer";
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{played})) << "the negated card was not lost";
    ExpectNoPlayUnderWay();
}

// The checked builds name a play left waiting for nothing at the end of a command, and a window
// that changed the play it interrupted; a play that waits for its click, or a window's own
// answer (its negation and kind), passes, and an answer's pick is put back.
TEST_F(DeclinedPlayTest, TheChecksNameAPlayThatWaitsForNothingAndAWindowThatChangedIt) {
    NewCaseBoard();
    Hand({Magic(kPlayed, 135_fx, {.p1 = 2000}), kOther});
    d.PlaySource = 1;
    HoldPlayedCard(1);
    d.PendingEffect.ArmedCode = 135_fx;
    try {
        ExpectPlayWaits("The test's command");
        ADD_FAILURE() << "a play that waits for nothing passed";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("The test's command left a play under way"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("code 135"), std::string::npos) << e.what();
    }
    d.PendingEffect.ArmedCode = 14_fx;  // a click on the computer's monster completes it
    EXPECT_NO_THROW(ExpectPlayWaits("The test's command"));

    // A window whose answer takes the play's hold of its card.
    SetResponseWindowListener([](int, int, int) { game().duel.PlayedHandCard = HeldCard{}; });
    try {
        CheckTrapResponse(kOpponent, kClassMonster, 0);
        ADD_FAILURE() << "a window that changed the play passed";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("A response window changed the cells PlayedHandCard"),
                  std::string::npos)
            << e.what();
    }
    HoldPlayedCard(1);
    // An answer's pick for a play of its own: the window puts the waiting play's back.
    game().effects.PickResult1 = 2;
    SetResponseWindowListener([](int, int, int) { game().effects.PickResult1 = 3; });
    EXPECT_NO_THROW(CheckTrapResponse(kOpponent, kClassMonster, 0));
    EXPECT_EQ(game().effects.PickResult1, 2) << "the answer's pick stayed in the waiting play";
    SetResponseWindowListener([](int, int, int) { game().duel.EffectNegated = 1; });
    EXPECT_NO_THROW(CheckTrapResponse(kOpponent, kClassMonster, 0));
    EXPECT_EQ(d.ResponseEvent, kClassMonster) << "the window's kind is its road's to read";
    SetResponseWindowListener(nullptr);
    EndPlay();
}

}  // namespace
}  // namespace vantor
