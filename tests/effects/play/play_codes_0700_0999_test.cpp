// Pins the player's arms of play_codes_0700_0999.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include <vector>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

// The codes come out of PlayTable() itself and no card is played, so this also covers arms that
// have no behaviour row below, such as 717 or 997.
TEST(PlayCodes0700To0999Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 700-999",
         [] { return testing::HandledInRange(PlayTable(), 1, 700_fx); },
         {
             // clang-format off
             700_fx,
             717_fx,
             718_fx,
             719_fx,
             720_fx,
             727_fx,
             730_fx,
             741_fx,
             761_fx,
             764_fx,
             770_fx,
             771_fx,
             790_fx,
             794_fx,
             815_fx,
             818_fx,
             853_fx,
             854_fx,
             855_fx,
             856_fx,
             858_fx,
             861_fx,
             870_fx,
             875_fx,
             901_fx,
             902_fx,
             903_fx,
             904_fx,
             908_fx,
             934_fx,
             935_fx,
             936_fx,
             937_fx,
             939_fx,
             941_fx,
             973_fx,
             975_fx,
             978_fx,
             980_fx,
             981_fx,
             982_fx,
             983_fx,
             984_fx,
             990_fx,
             992_fx,
             997_fx,
             // clang-format on
         }},
    });
}

using testing::PlayArmTest;
using V = std::vector<int>;
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;
// Expected boxes are written as message, bar, title. Summoning Tokens shows this one once per
// Token, so a row lists it as often as Tokens arrive.
const char* const kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

class PlayArms700To854 : public PlayArmTest {};

// Lives at namespace scope because the window handler and the check are separate lambdas without
// captures. The row that uses it must set it back to 0 first.
int cemeteryWindows = 0;

// Each row arranges a board, plays the Magic card 300 from the hand, compares the boxes shown with
// the listed ones in order, and then checks the board. Rows that ask questions also queue the
// answers, one per question.
TEST_F(PlayArms700To854, LifePointsTokensAndDestruction) {
    Run({
        {"700 gains, then the opponent draws",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 700_fx, {.p1 = 500, .p2 = 1})});
             // The deck holds two cards and only one is drawn, so the count follows Param2 and not
             // what the deck has left.
             t.SetDeck(kOpponent, t.DefinePlainCards(601, 2));
         },
         {},
         [](PlayArmTest& t) {
             // 8000 at the start plus Param1 of 500.
             EXPECT_EQ(t.d.PlayerLP, 8500);
             EXPECT_EQ(t.d.OppHandCount, 1);
         }},
        {"730 asks before its room test, and may still refuse",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 730_fx, {.p1 = 350, .p2 = 360})});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Monster(350, "Lord"));
             // Five opposing monsters call for five Tokens. Even with the Lord gone the Ox still
             // holds a zone, which leaves four, one too few. The refusal therefore comes after the
             // Yes, and the Lord must still be standing in slot 2.
             for (int s = 1; s <= 5; ++s) t.PutMonster(kOpponent, s, t.Monster(320, "Boar"));
         },
         {"Choose this Monster?) | Confirmation", "You can't activate that card. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 350); },
         1,
         {kYes}},
        {"730 gives as many Tokens as the opponent has monsters",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 730_fx, {.p1 = 350, .p2 = 360})});
             // The Token card has to be defined although it is not put on the board here: Param2
             // names it by number and the arm places it.
             t.Monster(360, "Sheep Token", 0);
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             for (int s = 1; s <= 3; ++s) t.PutMonster(kOpponent, s, t.Monster(320, "Boar"));
         },
         {"Choose this Monster?) | Confirmation", kAttackMode, kAttackMode, kAttackMode},
         [](PlayArmTest& t) {
             // Slot 1 held the Lord, so a Token there shows that the chosen monster left before
             // the Tokens were placed. Of the four Yes answers, the first gives up the Lord and
             // the other three choose attack mode.
             for (int s = 1; s <= 3; ++s) EXPECT_EQ(t.d.PlayerMonsters[s].CardNumber, 360);
         },
         1,
         {kYes, kYes, kYes, kYes},
         {},
         {{360, 3}}},
        {"770 revealed at 8000 against 32000 meets at 20000",
         [](PlayArmTest& t) {
             // Param1 names the card that can be revealed, so the Dove must be in the hand for the
             // question to appear. The result is the average: (8000 + 32000) / 2 = 20000 for both
             // sides.
             t.Hand({t.Magic(300, 770_fx, {.p1 = 340}), t.Monster(340, "Dove")});
             t.d.OppLP = 32000;
         },
         {"Reveal this card from your hand? | Confirmation",
          "Your opponent accepts the handshake. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 20000);
             EXPECT_EQ(t.d.OppLP, 20000);
         },
         1,
         {kYes}},
        {"770 at equal Life Points without a reveal is refused and spent",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 770_fx, {.p1 = 340})}); },
         {"Your opponent refuses the handshake. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             // Unlike a "can't activate" refusal, which keeps the card, this one is an outcome of
             // the effect: the card goes to the Cemetery while Life Points stay as they were.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"790 in Main Phase 2",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 790_fx, {.p1 = 350})});
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             t.d.Phase = Phase::Main2;
         },
         {"You can't activate that card. | Can't"}},
        {"790 destroys the opposing monsters and holds back card Param1",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 790_fx, {.p1 = 350})});
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             // Face-down on purpose: the destruction must not depend on the monster being visible.
             t.PutMonster(kOpponent, 2, t.Monster(320, "Boar"), {.faceDown = 1});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             // The Lord has not attacked. Marking it as if it had is how the arm keeps it from
             // attacking this turn.
             EXPECT_EQ(t.d.PlayerMonsters[1].AttackedThisTurn, 1);
         }},
        {"794 burns, then gains",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 794_fx, {.p1 = 300})}); },
         {},
         [](PlayArmTest& t) {
             // Param1 of 300 serves both halves: 8000 - 300 = 7700 for the opponent and 8000 + 300
             // = 8300 for the player.
             EXPECT_EQ(t.d.OppLP, 7700);
             EXPECT_EQ(t.d.PlayerLP, 8300);
         }},
        {"815 destroys the opposing Magic/Trap cards",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 815_fx, {.p1 = 350})});
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             // One card is face-down and one face-up, with empty zones between them, so neither
             // the facing nor a gap may end the sweep early.
             t.PutMagicTrap(kOpponent, 1, t.Magic(330, 0), {.faceDown = 1});
             t.PutMagicTrap(kOpponent, 4, t.Magic(331, 0));
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(CountMagicTraps(kOpponent), 0); }},
        {"818 skips Tokens, Effect Monsters and face-down Normal Monsters",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 818_fx, {.p1 = 4, .p2 = 500})});
             // Only this monster meets every condition: a face-up Level 3 Normal Monster, within
             // Param1 of 4. Each of the others fails one: slot 2 is a Token, slot 3 an Effect
             // Monster, slot 4 face-down, and slot 5 is Level 5.
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox", 1000, 0, 3));
             t.PutMonster(kPlayer, 2, t.Define(360, {.effect = 480_fx, .atk = 0, .level = 1}));
             t.PutMonster(kPlayer, 3, t.Monster(311, "Imp", 1000, 0, 2, 1));
             t.PutMonster(kPlayer, 4, t.Monster(312, "Yak", 1000, 0, 3), {.faceDown = 1});
             t.PutMonster(kPlayer, 5, t.Monster(313, "Big", 1000, 0, 5));
         },
         {},
         [](PlayArmTest& t) {
             // 1000 plus Param2 of 500. The gain is written into the base ATK itself, and
             // EndTurnFate marks the same monster for the end of the turn.
             EXPECT_EQ(t.d.PlayerMonsters[1].BaseAttack, 1500);
             EXPECT_EQ(t.d.PlayerMonsters[1].EndTurnFate, 1);
             for (int s = 2; s <= 5; ++s) EXPECT_EQ(t.d.PlayerMonsters[s].EndTurnFate, 0);
             EXPECT_EQ(t.d.PlayerMonsters[3].BaseAttack, 1000);
         }},
        {"853 counts Normal Magic cards and opens the window Param1 times",
         [](PlayArmTest& t) {
             cemeteryWindows = 0;
             t.Hand({t.Magic(300, 853_fx, {.p1 = 2})});
             // Three cards lie here but the window opens twice, so the number of openings follows
             // Param1 and not the size of the pile.
             t.SetCemetery(kPlayer,
                           {t.Magic(321, 0), t.Monster(311, "Elk"), t.Monster(312, "Yak")});
             // Starts from another mode so that the kPickerPlain check proves the arm sets the
             // mode itself and does not rely on what an earlier effect left.
             t.d.PickerMode = kPickerRevive;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(cemeteryWindows, 2);
             EXPECT_EQ(t.d.PickerMode, kPickerPlain);
         },
         1,
         {},
         {{"ShowDiscardForm",
           [](platform::Form& f) {
               ++cemeteryWindows;
               // The handler closes the window at once, as a player would, so that the arm can go
               // on to the next opening.
               f.Unload();
           }}}},
        {"853 short of Normal cards",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 853_fx, {.p1 = 2})});
             // The Effect Monster does not count, which leaves at most one card against the two
             // that Param1 asks for.
             t.SetCemetery(kPlayer, {t.Magic(321, 0), t.Monster(311, "Imp", 1000, 0, 4, 1)});
         },
         {"You don't have any legal targets in your Cemetery. | Can't"}},
        {"854 on equal ATK takes the lower slot",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 854_fx)});
             t.PutMonster(kPlayer, 3, t.Monster(310, "Ox", 1500));
             t.PutMonster(kOpponent, 2, t.Monster(320, "Boar", 1500));
             // The Wolf has the lowest slot and the highest ATK, yet its position keeps it out of
             // the comparison. That leaves two monsters at 1500, and slot 2 comes before slot 3
             // whichever side it is on.
             t.PutMonster(kOpponent, 1, t.Monster(321, "Wolf", 2500), {.position = 1});
         },
         {"This card of your opponent's is chosen. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerMonsters[3].CardNumber, 310);
         }},
        {"854 on equal ATK in the same slot takes the player's",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 854_fx)});
             t.PutMonster(kPlayer, 2, t.Monster(310, "Ox", 1500));
             // ATK and slot are both equal here, so the side decides, and the player's own monster
             // is the one lost.
             t.PutMonster(kOpponent, 2, t.Monster(320, "Boar", 1500));
         },
         {"This card of yours is chosen. | Effect"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 0); }},
        {"854 without a face-up attacker",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 854_fx)});
             t.PutMonster(kOpponent, 2, t.Monster(320, "Boar"), {.faceDown = 1});
         },
         {"There isn't a legal target on the Field. | Can't"}},
    });
}

// Effects that draw plainly: a Set card that answers draws is not offered.
TEST_F(PlayArms700To854, DrawsAnswerNoSetCard) {
    Run({
        {"700 gains, then the opponent draws Param2 cards",
         [](PlayArmTest& t) {
             // The list of expected boxes is empty, so an offer to answer the draw would fail the
             // row.
             t.SetDrawAnswers();
             t.Hand({t.Magic(300, 700_fx, {.p1 = 500, .p2 = 2})});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8500);
             // Two cards this time, against one in the earlier 700 row, which ties the count to
             // Param2.
             EXPECT_EQ(t.d.OppHandCount, 2);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
