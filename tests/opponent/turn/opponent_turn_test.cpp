// The computer's whole turn and its Battle Phase, on boards laid out by hand.
#include "opponent/turn/opponent_turn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using testing::BoardTest;

constexpr int kBlank = 810;    // a Magic card that does nothing
constexpr int kPlain = 811;    // a Normal Monster, ATK 1000, Level 4
constexpr int kStrong = 812;   // ATK 1500
constexpr int kNothing = 813;  // ATK 0

// Tests with a list of cases call Arrange again for each case, so that one case's damage, boxes
// and counters do not reach the next. The helpers then lay monsters on that fresh board.
class OpponentTurnTest : public BoardTest {
public:
    OpponentTurnTest() { Arrange(); }
    void Arrange() {
        // Tests define their own cards before the loop and call Arrange inside it, so those
        // definitions have to outlive this call. The box counts of each case also rely on no
        // records being left from the case before.
        ClearBoard();
        Define(kBlank, {.cls = kClassMagic});
        Define(kPlain, {.atk = 1000});
        Define(kStrong, {.atk = 1500});
        Define(kNothing, {.atk = 0, .def = 0});
        // Decks of Magic cards only: the computer's draws summon nothing.
        SetDeck(kPlayer, std::vector<int>(10, kBlank));
        // Ten cards make the draws easy to count: one turn leaves nine, an extra turn eight.
        SetDeck(kOpponent, std::vector<int>(10, kBlank));
        // With the player as first mover the computer may attack even on its turn 1; the test of
        // the first turn overrides both values.
        g.screen.FirstMover = kPlayer;
        d.OppTurnCount = 1;
        d.TurnSide = kOpponent;
    }
    // A computer's monster that has been on the field since its last turn.
    void Attacker(int slot, int card) {
        // One turn in play matters for Set monsters, since one placed this turn does not attack.
        // Tests of that rule call PutMonster directly.
        PutMonster(kOpponent, slot, card, {.turnsInPlay = 1});
        RefreshBoard(Redraw::MagicTrapZones);
    }
    // Position 0 is attack position, where a lost battle costs the player the difference in ATK.
    void Defender(int slot, int card, int position = 0) {
        PutMonster(kPlayer, slot, card, {.position = position, .turnsInPlay = 1});
        RefreshBoard(Redraw::MagicTrapZones);
    }
    int Attacks() const {
        int n = 0;
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        // It counts direct attacks and attacks on monsters alike, each by the box that announces
        // it.
        for (const auto& b : ui.Boxes)
            if (b.Title == "Attack" && b.Text.rfind("Your opponent's ", 0) == 0) ++n;
        return n;
    }
    // Starts the Battle Phase the way the turn reaches it.
    void Battle() {
        d.OppPhase = Phase::Main1;
        OppBattlePhase();
    }
};

// Attacks depend on who began and on the computer's turn count. The field opposite is empty, so an
// allowed attack goes direct and must show in the Life Points.
TEST_F(OpponentTurnTest, TheFirstMoversFirstTurnHasNoAttacks) {
    const struct {
        const char* name;
        int firstMover, turnCount;
        bool attacks;
    } cases[] = {
        {"the computer began: its first turn", 2, 1, false},
        {"the computer began: its second turn", 2, 2, true},
        {"the player began", 1, 0, true},
        {"nobody is named first", 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        g.screen.FirstMover = c.firstMover;
        d.OppTurnCount = c.turnCount;
        Attacker(1, kStrong);
        runOpponentTurn();
        // One direct attack of 1500 takes 8000 to 6500.
        EXPECT_EQ(d.PlayerLP, c.attacks ? 6500 : 8000);
        EXPECT_EQ(Attacks(), c.attacks ? 1 : 0);
        // The other phases run in either case: the draw, the end and the hand-back.
        EXPECT_EQ(d.OppHandCount, 1);
        // Exactly one turn's end: no extra turn slips in, whether or not there was a battle.
        EXPECT_EQ(CountBoxes("End of your opponent's turn."), 1);
        EXPECT_EQ(ui.LastBox()->Text, "Your Turn.");
        EXPECT_EQ(d.OppTurnCount, c.turnCount + 1);
        EXPECT_EQ(d.TurnSide, kPlayer);
        EXPECT_EQ(d.OppPhase, 0);
    }
}

// The limit is applied after the draw: a hand of 8 becomes 9, three cards go and 6 stay. Under a
// face-up 99 all 9 stay.
TEST_F(OpponentTurnTest, TheHandLimitOfSixUnlessAnOwnFaceUp99) {
    Define(820, {.cls = kClassMagic, .effect = 99_fx, .subKind = 6});
    const struct {
        const char* name;
        int hand;  // before the draw
        int limitCard;
        int faceDown;
        int discards;
    } cases[] = {
        {"nine cards lose three", 8, 0, 0, 3},   {"seven cards lose one", 6, 0, 0, 1},
        {"six cards keep them all", 5, 0, 0, 0}, {"an own face-up 99 keeps nine", 8, 820, 0, 0},
        {"a Set 99 does not", 8, 820, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        std::vector<int> hand;
        for (int i = 0; i < c.hand; ++i) hand.push_back(830 + i);
        // The cards are all Magic, so no Summon takes one out of the hand and the final count
        // depends on the draw and the discards alone.
        for (int card : hand) Define(card, {.cls = kClassMagic});
        SetHand(kOpponent, hand);
        // A limitCard of 0 means that no such card is laid down.
        if (c.limitCard) PutMagicTrap(kOpponent, 1, c.limitCard, {.faceDown = c.faceDown});
        runOpponentTurn();
        EXPECT_EQ(CountBoxes("Your opponent discards this card."), c.discards);
        EXPECT_EQ(d.OppHandCount, c.hand + 1 - c.discards);
        EXPECT_EQ(d.OppCemeteryCount, c.discards);
        // The discards belong before the end message. In the cases without a discard this relies
        // on BoxIndex giving an absent box an index below any real one.
        EXPECT_LT(BoxIndex("Your opponent discards this card."),
                  BoxIndex("End of your opponent's turn."));
    }
}

TEST_F(OpponentTurnTest, A196FieldCardOfEitherOwnerGivesOneExtraTurn) {
    Define(821, {.cls = kClassMagic, .effect = 196_fx, .subKind = 11});
    for (int owner : {0, 1}) {
        SCOPED_TRACE(owner);
        Arrange();
        // The field cell is filled by hand, so number, owner and effect code all have to be set
        // here.
        d.FieldCard.CardNo = 821;
        d.FieldCard.Owner = owner;
        d.FieldCard.EffectCode = 196_fx;
        // Stays -1 if the message never appears, which then fails the comparison with 9.
        int deckAtExtraMessage = -1;
        // The final deck count cannot show whether the extra draw came before or after the
        // message, so the deck is read at the moment the box is shown.
        ui.SetBoxWatch([&](const platform::MessageBoxRecord& b) {
            if (b.Text == "Your opponent takes an additional turn.")
                deckAtExtraMessage = d.OppDeckCount;
        });
        runOpponentTurn();
        // The watch holds a reference to a local of this pass and must be gone before that local
        // is.
        ui.SetBoxWatch(nullptr);
        const int end1 = BoxIndex("End of your opponent's turn.");
        const int extra = BoxIndex("Your opponent takes an additional turn.");
        ASSERT_GE(end1, 0);
        EXPECT_EQ(extra, end1 + 1);
        EXPECT_EQ(Box("Your opponent takes an additional turn.")->Title, "Effect");
        EXPECT_EQ(deckAtExtraMessage, 9) << "both messages come before the extra draw";
        EXPECT_EQ(d.OppDeckCount, 8);
        EXPECT_EQ(CountBoxes("End of your opponent's turn."), 2);
        EXPECT_EQ(CountBoxes("Your opponent takes an additional turn."), 1);
        // The card leaves the field when it has given its turn; with the single extra message
        // above, this shows that the second turn does not earn a third.
        EXPECT_EQ(d.FieldCard.CardNo, 0);
        // Each of the two turns adds one to the starting count of 1.
        EXPECT_EQ(d.OppTurnCount, 3);
        EXPECT_EQ(ui.LastBox()->Text, "Your Turn.");
    }
}

TEST_F(OpponentTurnTest, ADeckOutInTheDrawPhaseEndsTheCallAtOnce) {
    d.DuelStarted = 1;  // the board opens on the duel laid out here
    FormOf<BattleForm>().Show();
    // Emptied only after the board has opened, so the first draw of the turn finds no card.
    SetDeck(kOpponent, {});
    // Switched on first, so that finding DoneButton disabled at the end proves the duel's end did
    // it.
    EnableDuelButtons(1);
    ui.ClearRecords();
    platform::ui().RunCommand([&] { runOpponentTurn(); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(CountBoxes("You have won the duel!"), 1);
    // Neither closing message may appear: the turn stops in the draw phase and is not handed back.
    EXPECT_EQ(CountBoxes("Your Turn."), 0);
    EXPECT_EQ(CountBoxes("End of your opponent's turn."), 0);
    EXPECT_FALSE(FormOf<BattleForm>().DoneButton.Enabled);
}

// The computer may pay an attack's Life Point cost it cannot afford: the payment decides the
// duel, its board closes, and no attack of it may run on the next duel's cells.
TEST_F(OpponentTurnTest, AnAttackCostThatLosesTheDuelEndsTheBattlePhase) {
    // The cost in p1 equals the 1000 Life Points set below, so paying it leaves the computer with
    // 0.
    Define(825, {.effect = 52_fx, .atk = 1500, .p1 = 1000});
    const struct {
        const char* name;
        bool defender;
    } cases[] = {{"a direct attack", false}, {"an attack on a monster", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        d.DuelStarted = 1;  // the board opens on the duel laid out here
        FormOf<BattleForm>().Show();
        Attacker(1, 825);
        // A second attacker without a cost would still strike if the phase went on after the duel
        // was decided.
        Attacker(2, kStrong);
        if (c.defender) Defender(1, kPlain);
        d.OppLP = 1000;
        ui.ClearRecords();
        ui.RunCommand([&] { Battle(); });
        EXPECT_TRUE(DuelIsOver());
        EXPECT_EQ(CountBoxes("You have won the duel!"), 1);
        // Even the first attack is not announced, because the payment comes before its box.
        EXPECT_EQ(Attacks(), 0);
        EXPECT_EQ(d.PlayerLP, 8000);
        EXPECT_TRUE(d.Battle == BattleState{}) << "the closed board's battle cells stay fresh";
        EXPECT_EQ(d.AttackDeclared, 0);
    }
}

TEST_F(OpponentTurnTest, AWindowsLeftoverPickResultRepeatsNothing) {
    Define(822, {.atk = 1200});
    SetHand(kOpponent, {822});
    // A value left from before the turn. If the turn took it for a fresh answer, a phase could run
    // twice, which the counts of Summons and turn ends below would show.
    game().effects.PickResult1 = 1;
    runOpponentTurn();
    EXPECT_EQ(game().effects.PickResult1, 0) << "the turn's end leaves no pick behind";
    EXPECT_EQ(CountBoxes("Your opponent Summons this Monster!"), 1);
    EXPECT_EQ(CountBoxes("End of your opponent's turn."), 1);
    EXPECT_EQ(d.OpponentTurn.RepeatMainPhase1, 0);
}

// --- The Battle Phase --------------------------------------------------------------------------

TEST_F(OpponentTurnTest, WhoAttacksWhomOnThePlayersField) {
    // The arrange functions capture nothing, so they convert to plain function pointers and get
    // the fixture as an argument. The results are counted after the whole phase.
    const struct {
        const char* name;
        void (*arrange)(OpponentTurnTest&);
        int attacks;
        int playerLP;
        int playerMonsters, oppMonsters;
    } cases[] = {
        {"an empty field: every attacker with ATK goes direct, in slot order",
         [](OpponentTurnTest& t) {
             // 1000 and 1500 both go direct: 8000 - 2500 = 5500.
             t.Attacker(1, kPlain);
             t.Attacker(3, kStrong);
         },
         2, 5500, 0, 2},
        {"ATK 0 never attacks", [](OpponentTurnTest& t) { t.Attacker(1, kNothing); }, 0, 8000, 0,
         1},
        {"a Set monster placed this turn waits",
         [](OpponentTurnTest& t) { t.PutMonster(kOpponent, 1, kStrong, {.faceDown = 1}); }, 0, 8000,
         0, 1},
        {"a face-up monster placed this turn attacks",
         [](OpponentTurnTest& t) {
             // Attacker would give the monster a turn in play, so it is placed directly and the
             // board refreshed by hand.
             t.PutMonster(kOpponent, 1, kStrong);
             RefreshBoard(Redraw::MagicTrapZones);
         },
         1, 6500, 0, 1},
        {"equal ATK while the player has no more monsters: both destroyed",
         [](OpponentTurnTest& t) {
             t.Attacker(1, kPlain);
             t.Defender(1, kPlain);
         },
         1, 8000, 0, 0},
        {"equal ATK against more monsters of the player's: no attack",
         [](OpponentTurnTest& t) {
             t.Attacker(1, kPlain);
             t.Defender(1, kPlain);
             // This second monster is the only difference from the case before, and it turns the
             // even trade down.
             t.Defender(2, kPlain);
         },
         0, 8000, 2, 1},
        {"a stronger attacker destroys the attack-position monster",
         [](OpponentTurnTest& t) {
             // 1500 against 1000 costs the player the difference: 8000 - 500 = 7500. The defender
             // in slot 2 shows that the zones need not face each other.
             t.Attacker(1, kStrong);
             t.Defender(2, kPlain);
         },
         1, 7500, 0, 1},
        {"a forced attack meets only the monsters there are",
         [](OpponentTurnTest& t) {
             // Without force, 1000 would not run into 1500. The attacker is lost in one attack,
             // and the empty slots 1 and 2 are not taken as targets or as an open field.
             t.d.MustAttack = -1;
             t.Attacker(1, kPlain);
             t.Defender(3, kStrong);
         },
         1, 8000, 1, 0},
        {"a face-down defender is always attacked",
         [](OpponentTurnTest& t) {
             t.Attacker(1, kPlain);
             // The 1500 ATK does not count here: in position 1 the monster falls to an attacker of
             // 1000, and the player loses no Life Points.
             t.PutMonster(kPlayer, 4, kStrong, {.position = 1, .faceDown = 1, .turnsInPlay = 1});
             RefreshBoard(Redraw::MagicTrapZones);
         },
         1, 8000, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        c.arrange(*this);
        Battle();
        EXPECT_EQ(Attacks(), c.attacks);
        EXPECT_EQ(d.PlayerLP, c.playerLP);
        EXPECT_EQ(CountMonsters(kPlayer), c.playerMonsters);
        EXPECT_EQ(CountMonsters(kOpponent), c.oppMonsters);
        // The phase ends in the same state whether or not there was an attack.
        EXPECT_EQ(d.OppPhase, 5);
        EXPECT_EQ(d.BattleFlag, 0);
    }
}

// The player's field is empty and the attacker has 1500 ATK, so only the skip or the lock can
// account for a count of zero.
TEST_F(OpponentTurnTest, BattleSkipsAndLocksForbidTheAttacks) {
    Define(823, {.cls = kClassMagic, .effect = 28_fx, .subKind = 6});
    Define(824, {.cls = kClassMagic, .effect = 112_fx, .subKind = 6});
    const struct {
        const char* name;
        void (*arrange)(OpponentTurnTest&);
        // A skipped phase uses up one skip, from 2 to 1; the two locks leave the counter at 0.
        int skipsLeft;
    } cases[] = {
        {"a skipped Battle Phase", [](OpponentTurnTest& t) { t.d.OppBattleSkips = 2; }, 1},
        {"the player's face-up 28", [](OpponentTurnTest& t) { t.PutMagicTrap(kPlayer, 1, 823); },
         0},
        {"the computer's own face-up 112",
         [](OpponentTurnTest& t) { t.PutMagicTrap(kOpponent, 1, 824); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        Attacker(1, kStrong);
        c.arrange(*this);
        Battle();
        EXPECT_EQ(Attacks(), 0);
        EXPECT_EQ(d.OppBattleSkips, c.skipsLeft);
        EXPECT_EQ(d.OppPhase, 5);
    }
}

// A 418-421 monster goes past a stronger one only while the last face-up copy of its card in
// the computer's Magic/Trap zones stands in the first zone.
TEST_F(OpponentTurnTest, A421MonsterAttacksDirectlyOnlyWithItsCardLastInTheFirstZone) {
    constexpr int kNamed = 826;
    Define(kNamed, {.cls = kClassMagic, .subKind = 6});
    // p2 ties the monster to the card that must lie in the Magic/Trap zones.
    Define(827, {.effect = 421_fx, .atk = 1000, .p2 = kNamed});
    const struct {
        std::vector<int> zones;
        // With copies in zones 1 and 3 the last one stands in 3, so the copy in the first zone
        // does not help.
        bool direct;
    } cases[] = {
        {{}, false}, {{1}, true}, {{2}, false}, {{4}, false}, {{1, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.zones));
        Arrange();
        Attacker(1, 827);
        Defender(2, kStrong);
        for (int z : c.zones) PutMagicTrap(kOpponent, z, kNamed);
        Battle();
        // The defender's 1500 beats the attacker's 1000, so without the direct way there is no
        // attack at all.
        EXPECT_EQ(Attacks(), c.direct ? 1 : 0);
        EXPECT_EQ(d.PlayerLP, c.direct ? 7000 : 8000);
        EXPECT_EQ(CountMonsters(kPlayer), 1);
    }
}

// The attacker decided on leaves during its direct attack and a monster that may not attack
// comes into its zone: that monster goes on with none of the attacks decided for the other.
TEST_F(OpponentTurnTest, AMonsterThatTookTheAttackersZoneDuringItsAttackGoesOnWithNone) {
    Define(828, {.effect = 101_fx, .atk = 1000});
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Arrange();
        Attacker(1, 828);
        Defender(1, kNothing);
        // In the run without replacement the watch counts as done from the start and changes
        // nothing, which gives the plain result to compare with.
        bool moved = !replaced;
        ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
            if (moved || box.Title != "Attack") return;
            // Set before the swap, so that a box shown during it cannot start a second one.
            moved = true;
            DestroyMonster(kOpponent, 1);
            PutMonster(kOpponent, 1, kStrong, {.turnsInPlay = 1}).CannotAttack = 1;
        });
        Battle();
        ui.SetBoxWatch(nullptr);
        EXPECT_EQ(Attacks(), 1);
        // The newcomer's 1500 would easily destroy this monster of ATK 0, so its survival shows
        // that no attack was passed on.
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kNothing);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, replaced ? kStrong : 828);
        if (replaced) {
            // The attack under way was the other monster's and must not be booked on the newcomer.
            EXPECT_EQ(MonsterAt(kOpponent, 1).AttackedThisTurn, 0);
        }
    }
}

TEST_F(OpponentTurnTest, An590CardLendsASecondAttackOnce) {
    // Card numbers are local to a test: 825 is a monster with an attack cost in another one.
    Define(825, {.cls = kClassMagic, .effect = 590_fx, .subKind = 5});
    for (bool loan : {false, true}) {
        SCOPED_TRACE(loan ? "with 590" : "without");
        Arrange();
        Attacker(2, kStrong);
        // The target is the slot of the attacker, 2, not the card's own zone.
        if (loan) PutMagicTrap(kOpponent, 1, 825, {.target = 2});
        Battle();
        EXPECT_EQ(Attacks(), loan ? 2 : 1);
        // Two direct attacks of 1500 leave 5000, one leaves 6500.
        EXPECT_EQ(d.PlayerLP, loan ? 5000 : 6500);
        // Param2 marks the loan as used, which keeps the card from lending a third attack.
        EXPECT_EQ(MagicTrapAt(kOpponent, 1).Param2, loan ? 1 : 0);
        EXPECT_EQ(MonsterAt(kOpponent, 2).AttackedThisTurn, 1);
    }
}

TEST_F(OpponentTurnTest, The1147MonsterIsOfferedBeforeTheNextAttacker) {
    Define(826, {.effect = 1147_fx, .atk = 100, .p1 = 2, .name = "Avenger"});
    Define(827, {.atk = 500, .name = "Weakling"});
    Defender(1, 827);
    Defender(2, 827);
    SetHand(kPlayer, {826});
    Attacker(1, kStrong);
    Attacker(2, kStrong);
    Attacker(3, kStrong);
    // Two questions are answered with yes: the offer itself, then the position.
    Yes(2);  // summon it, in attack position
    // Its own effect asks for a Main-Type: one no monster here has.
    ui.OnModal("frmSelect", [this](platform::Form& f) {
        g.effects.PickResult2 = 99;
        f.Unload();
    });
    Battle();
    ui.OnModal("frmSelect", nullptr);
    const int offer = BoxIndex("Would you like to Special Summon this Monster?");
    ASSERT_GE(offer, 0);
    EXPECT_EQ(CountBoxes("Would you like to Special Summon this Monster?"), 1);
    // Slots 1 and 2 cleared the field; slot 3 meets the new monster.
    EXPECT_LT(BoxIndex("Your opponent's Card 812 attacks your Weakling!"), offer);
    EXPECT_GT(BoxIndex("Your opponent's Card 812 attacks your Avenger!"), offer);
    // The offered monster was the only card in the player's hand, so an empty hand means it was
    // Summoned from there.
    EXPECT_EQ(d.PlayerHandCount, 0);
    // Two attacks of 1500 on 500 cost 1000 each, and the third on the new monster's 100 costs
    // 1400, which leaves 4600.
    EXPECT_EQ(d.PlayerLP, 8000 - 1000 - 1000 - 1400);
}

}  // namespace
}  // namespace vantor
