// The duel-end checks: Life Points after damage, the five pieces in one hand, the board win,
// and a duel that ends only once.
#include "board/windows/battle_form.h"
#include "board/windows/reward_forms.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn/turnflow_fixture.h"

namespace vantor::testing {
namespace {

// Drives the checks that end a duel and looks at what each leaves behind: the box shown, the
// result held in the duel state and the totals booked in the profile. Each test lays out Life
// Points, hands or Magic/Trap slots, then runs a check directly or lets damage, a draw or an added
// card lead to it. Most ends book at once and clear the result, while the player's five-piece win
// keeps it until its window is closed. Other tests go on acting after the end, to show that
// nothing is booked or opened twice.
class DuelEndTest : public TurnFlowTest {
protected:
    // A stake of 30 makes the outcomes tell apart: a win pays 30, a loss or a draw half of it, 15.
    void SetUp() override { g.world.DuelStake = 30; }
};

// One row of the table: the Life Points and keeper cards going in, then the box and profile counts
// expected.
struct LifeCase {
    int playerLP, oppLP;
    bool playerKept, oppKept;  // a face-up effect-677 card on that side
    const char* box;           // "" when the duel goes on
    int wins, losses, draws;
};

// With both sides at or below 0 the lower one loses, so -500 against -1000 is a win, and equal
// values are a draw. A keeper saves its side while the other is above 0. With both below, the
// player's keeper still holds off the loss, but the computer's does not.
TEST_F(DuelEndTest, LifePointsDecideTheDuel) {
    const LifeCase cases[] = {
        {0, 8000, false, false, "You have lost the duel!", 0, 1, 0},
        {0, 8000, true, false, "", 0, 0, 0},
        {8000, -10, false, false, "You have won the duel!", 1, 0, 0},
        {8000, -10, false, true, "", 0, 0, 0},
        {-500, -1000, false, false, "You have won the duel!", 1, 0, 0},
        {-1000, -500, false, false, "You have lost the duel!", 0, 1, 0},
        {-1000, -500, true, false, "", 0, 0, 0},
        {-500, -1000, false, true, "You have won the duel!", 1, 0, 0},
        {-32000, -32000, false, false, "The duel is a draw!", 0, 0, 1},
    };
    DefineCard(61, "Keeper", kClassMonster, 677_fx);
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.playerLP) + " / " + std::to_string(c.oppLP));
        // Each row needs a fresh profile, duel state and box list, or the last row's counts,
        // monsters and ended duel would carry over. The stake and card 61 lie outside these and
        // stay.
        g.profile = PlayerProfile{};
        d = DuelState{};
        ui.ClearRecords();
        if (c.playerKept) PutMonster(1, 1, 61);
        if (c.oppKept) PutMonster(2, 1, 61);
        d.PlayerLP = c.playerLP;
        d.OppLP = c.oppLP;
        platform::ui().RunCommand([&] { CheckDuelOver(); });
        if (*c.box == 0) {
            EXPECT_TRUE(ui.Boxes.empty());
            EXPECT_FALSE(DuelIsOver());
            continue;
        }
        ASSERT_FALSE(ui.Boxes.empty());
        EXPECT_EQ(ui.Boxes.front().Text, c.box);
        EXPECT_EQ(ui.Boxes.front().Title, "End");
        EXPECT_EQ(g.profile.WinCount, c.wins);
        EXPECT_EQ(g.profile.LossCount, c.losses);
        EXPECT_EQ(g.profile.DrawCount, c.draws);
        EXPECT_EQ(g.profile.DuelPoints, c.wins ? 30 : 15);
    }
}

// Both sides below 0, the player lower but kept in: neither loses on Life Points, so the duel
// goes on until a deck runs out, and that decides it whatever the Life Points say.
TEST_F(DuelEndTest, AKeptPlayerBelowTheComputerPlaysOnUntilADeckRunsOut) {
    DefineCard(61, "Keeper", kClassMonster, 677_fx);
    PutMonster(1, 1, 61);
    d.PlayerLP = -5000;
    d.OppLP = 500;
    // 500 - 1500 leaves the computer at -1000, still above the player's -5000, so the player is
    // the lower side and the keeper blocks the loss.
    platform::ui().RunCommand(
        [&] { InflictDamage(kOpponent, 1500, {.source = kPlayer, .unpreventable = true}); });
    EXPECT_EQ(d.OppLP, -1000);
    EXPECT_FALSE(DuelIsOver());
    EXPECT_TRUE(ui.Boxes.empty());
    // An empty deck asked for one card loses the duel for the side drawing, here the computer.
    d.OppDeckCount = 0;
    platform::ui().RunCommand([&] { DrawCards(kOpponent, 1); });
    EXPECT_EQ(CountBoxes("You have won the duel!"), 1);
    EXPECT_EQ(g.profile.WinCount, 1);
}

TEST_F(DuelEndTest, DamageToZeroEndsTheDuelOnceEvenWhenMoreDamageFollows) {
    d.PlayerLP = 500;
    platform::ui().RunCommand(
        [&] { InflictDamage(kPlayer, 500, {.source = kOpponent, .unpreventable = true}); });
    EXPECT_EQ(CountBoxes("You have lost the duel!"), 1);
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(d.DuelResult, 0);  // booked and cleared for the area window
    // A second hit and a bare check both come after the end; the box, the loss and the 15 points
    // must still be counted once.
    platform::ui().RunCommand(
        [&] { InflictDamage(kPlayer, 500, {.source = kOpponent, .unpreventable = true}); });
    platform::ui().RunCommand([&] { CheckDuelOver(); });
    EXPECT_EQ(CountBoxes("You have lost the duel!"), 1);
    EXPECT_EQ(g.profile.LossCount, 1);
    EXPECT_EQ(g.profile.OppLosses[5], 1);
    EXPECT_EQ(g.profile.DuelPoints, 15);
}

TEST_F(DuelEndTest, TurnStepsAfterTheEndLeaveTheClosedBoardClosed) {
    d.PlayerLP = 500;
    platform::ui().RunCommand(
        [&] { InflictDamage(kPlayer, 500, {.source = kOpponent, .unpreventable = true}); });
    ASSERT_TRUE(DuelIsOver());
    ASSERT_FALSE(FormOf<BattleForm>().Loaded());
    // Music has to be on here, or the unchanged track count below would prove nothing.
    g.settings.MusicOn = 1;
    const size_t tracks = ui.MusicPlayed.size();
    d.Phase = Phase::Main1;
    ShowPhase();
    d.PlayerSkipDraws = 1;
    platform::ui().RunCommand([&] { PlayerDrawPhase(); });
    EXPECT_FALSE(FormOf<BattleForm>().Loaded());
    EXPECT_EQ(ui.MusicPlayed.size(), tracks);  // the duel's music is not started again
}

TEST_F(DuelEndTest, FivePiecesInOneHandWinAndBookWhenTheWindowCloses) {
    for (int piece = 7; piece <= 11; ++piece) DefineCard(piece, "Piece " + std::to_string(piece));
    SetPile(HandPile(1), {7, 8, 9, 9, 10});
    // Five cards are not enough: 7, 8, 9, 9, 10 lacks piece 11.
    platform::ui().RunCommand([&] { CheckOmbrakWin(1); });
    EXPECT_FALSE(DuelIsOver()) << "four different pieces, one of them twice";
    // No explicit check follows, so adding the card must itself lead to the win, even when added
    // quietly.
    platform::ui().RunCommand([&] { AddCardToHand(kPlayer, 11, Added::Quietly); });
    EXPECT_EQ(CountBoxes("OMBRAK HAS BEEN SUMMONED!  YOU WIN!"), 1);
    EXPECT_EQ(d.DuelResult, 1);
    EXPECT_EQ(g.profile.WinCount, 0) << "booked only when the window closes";
    OmbrakWinForm& win = FormOf<OmbrakWinForm>();
    ASSERT_TRUE(win.Visible());
    ui.Click(win.Command1);
    EXPECT_EQ(g.profile.WinCount, 1);
    EXPECT_EQ(g.profile.DuelPoints, 30);
}

TEST_F(DuelEndTest, OpponentsFivePiecesShowTheBoxWithoutATitle) {
    for (int piece = 7; piece <= 11; ++piece) DefineCard(piece, "Piece " + std::to_string(piece));
    // The pieces lie in reverse order, since only their presence in the hand counts.
    SetPile(HandPile(2), {11, 10, 9, 8, 7});
    platform::ui().RunCommand([&] { CheckOmbrakWin(2); });
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "OMBRAK HAS BEEN SUMMONED!  YOUR OPPONENT WINS!");
    EXPECT_EQ(ui.Boxes[0].Title, "Vantor");
    EXPECT_EQ(d.DuelResult, 2);
}

TEST_F(DuelEndTest, BoardWinNeedsAFaceUpHeadAndAllFourPlaces) {
    DefineCard(62, "Head", kClassMagic, 327_fx);
    for (int place = 1; place <= 4; ++place) {
        DefineCard(62 + place, "Part " + std::to_string(place), kClassMagic, 328_fx).Param1 = place;
        // Place n goes into slot n + 1, leaving slot 1 for the head. Place 2, card 64 in slot 3,
        // lies face-down throughout, so the win at the end shows that only the head must be
        // face-up.
        PutMagicTrap(1, place + 1, 62 + place, {.faceDown = place == 2 ? 1 : 0, .turnsInPlay = 0});
    }
    PutMagicTrap(1, 1, 62, {.faceDown = 1, .turnsInPlay = 0});
    platform::ui().RunCommand([&] { CheckBoardWin(1); });
    EXPECT_FALSE(DuelIsOver()) << "the head card is face-down";
    d.PlayerMagicTraps[1].FaceDown = 0;
    // The whole slot is copied so that place 2 returns exactly as it was, still face-down.
    const MagicTrapSlot place2 = d.PlayerMagicTraps[3];
    d.PlayerMagicTraps[3] = MagicTrapSlot{};
    platform::ui().RunCommand([&] { CheckBoardWin(1); });
    EXPECT_FALSE(DuelIsOver()) << "place 2 missing";
    d.PlayerMagicTraps[3] = place2;
    platform::ui().RunCommand([&] { CheckBoardWin(1); });
    EXPECT_TRUE(DuelIsOver());
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_TRUE(ui.Boxes.front().Text == "You've gained 30 Duel Points!");
    EXPECT_EQ(g.profile.WinCount, 1);
}

}  // namespace
}  // namespace vantor::testing
