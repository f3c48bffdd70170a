// The computer's Magic cards that stay on its field, and its uses of them from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Case = testing::ArmCase<LateStepsTest>;

// Builds small duel boards, runs the computer's oppContinuousCards step on them and checks which
// boxes appear, in what order, and where the cards end up. The table tests hand RunArmCases a
// setup, the expected boxes as "text | title" and a final check; a setup also queues the player's
// Yes or No answers before the step runs. The counter tests instead drive the step through the
// fixture's duel state d and its ui, so that they can set Life Points or watch windows close.
const std::string kPlays = "Your opponent plays this card! | Magic Card";
const std::string kReverse = "Your monster's effect is activated! | Reverse Effect";
const std::string kAboutTo = "This card's effect is about to be activated. | Effect";

class ContinuousCardsTest : public LateStepsTest {
public:
    // A face-up card of the code already in the computer's zone.
    MagicTrapSlot& OwnCard(int zone, int number, int code, testing::Params p = {}) {
        // The returned slot is the live one on the board, so a test can go on to set its Param2,
        // as the counter tests do.
        return PutMagicTrap(kOpponent, zone, Magic(number, code, p));
    }
};

// The player's window negates the next Trap: a Set counter that costs nothing, and a Yes.
void NegateNextTrap(LateStepsTest& t) {
    // Card 691 has its own number, so its confirmation box can be told from the "Card 690" box
    // that NegateNextWindow leads to. The Yes is queued here and used up when that box opens.
    t.PutMagicTrap(kPlayer, 5, t.Define(691, {.cls = kClassTrap, .effect = 138_fx}),
                   {.faceDown = 1});
    t.Yes();
}

// Lists the zones from 1 to 5, with 0 for an empty one, so index 0 is zone 1 and a gap shows in
// its place.
std::vector<int> ZoneCards(int side) {
    std::vector<int> cards;
    for (int z = 1; z <= 5; ++z) cards.push_back(MagicTrapAt(side, z).CardNumber);
    return cards;
}

TEST_F(ContinuousCardsTest, HandCardsGoIntoTheLowestFreeZone) {
    const std::vector<Case> cases = {
        {"a second copy of a one-copy card waits",
         [](LateStepsTest& t) {
             // Both hand cards share one number. Zone 1 is taken, so the first copy lands in zone
             // 2, and the second must stay in the hand although zones 3 to 5 are free.
             const int c = t.Magic(700, 260_fx);
             t.SetHand(kOpponent, {c, c});
             t.PutMagicTrap(kOpponent, 1, t.Magic(710, 1_fx));
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(ZoneCards(kOpponent), (std::vector<int>{710, 700, 0, 0, 0}));
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{700});
         }},
        {"with three zones in use one card is played and the fifth zone stays free",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent,
                       {t.Magic(700, 646_fx), t.Magic(701, 977_fx), t.Magic(702, 974_fx)});
             // Zones 2 and 5 are free. Card 700 takes zone 2, which makes four in use, and then
             // 701 and 702 stay in the hand in their old order.
             for (int z : {1, 3, 4}) t.PutMagicTrap(kOpponent, z, t.Magic(710 + z, 1_fx));
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(ZoneCards(kOpponent), (std::vector<int>{711, 700, 713, 714, 0}));
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{701, 702}));
         }},
        {"three counter cards side by side: the one that moved up waits for the next call",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 442_fx, {.p1 = 1000});
             // Playing a copy shifts the later ones forward in the hand. Two of the three are
             // played in this call, so one remains although three zones are still free.
             t.SetHand(kOpponent, {c, c, c});
         },
         {kPlays, kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(ZoneCards(kOpponent), (std::vector<int>{700, 700, 0, 0, 0}));
             EXPECT_EQ(t.d.OppHandCount, 1);
         }},
        {"1091 waits while the computer has no monster 1090",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 658_fx, {.p1 = 1090})});
             // Param1 of the hand card names the monster number it needs, 1090. A 1089 stands here
             // as a near miss, so having just any monster is not enough.
             t.Monster(kOpponent, 1, t.Beast(1089, 1000, 1000));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"1091 is played beside monster 1090",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 658_fx, {.p1 = 1090})});
             // The monster lies face-down and still counts: the condition looks at the number, not
             // at whether the card is shown.
             t.Monster(kOpponent, 1, t.Beast(1090, 1000, 1000), {.faceDown = 1});
         },
         {kPlays},
         [](LateStepsTest& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 700); }},
        {"a negated card goes to the Cemetery and fills no zone",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 1254_fx)});
             // The card is announced before the player's window opens, so kPlays is expected even
             // though the play then fails.
             t.NegateNextWindow();
         },
         {kPlays, "You have a Card 690 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
    };
    // The expected boxes are a full list: a box that a case does not name fails it, so an empty
    // list means the step stayed silent. A card lost or made without being declared fails the case
    // too.
    RunArmCases(cases, oppContinuousCards);
}

TEST_F(ContinuousCardsTest, TurningThePlayersMonsters) {
    const std::vector<Case> cases = {
        {"976 turns a face-up attacker down into defence and leaves a Set monster alone",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 976_fx)});
             // This monster has no position given, which leaves it in attack; the one in zone 3 is
             // already in defence and face-down, so its state must come out unchanged.
             t.Monster(kPlayer, 1, t.Beast(710, 1500, 1000));
             t.Monster(kPlayer, 3, t.Beast(711, 1200, 800), {.position = 1, .faceDown = 1});
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 3).FaceDown, 1);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 700);
         }},
        {"28 turns both Set monsters up, then runs zone 2's Reverse effect before zone 4's",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 28_fx)});
             // The two effects leave different traces. Zone 2's costs the computer 100 Life
             // Points, 8000 to 7900, and zone 4's draws one card for the player, which is why a
             // deck is set. Their last boxes also differ in wording, which fixes the order.
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 1000, 0, 4, 242_fx, {.p1 = 100}),
                       {.position = 1, .faceDown = 1});
             t.Monster(kPlayer, 4, t.Beast(711, 1000, 1000, 0, 4, 100_fx, {.p1 = 1}),
                       {.position = 1, .faceDown = 1});
             t.SetDeck(kPlayer, t.DefinePlainCards(750, 2));
         },
         {kPlays, kAboutTo, kReverse, kAboutTo,
          "Your card's effect is activated! | Reverse Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 4).FaceDown, 0);
             EXPECT_EQ(t.d.OppLP, 7900);
             EXPECT_EQ(t.d.PlayerHandCount, 1);
         }},
        {"28: a monster destroyed by an earlier Reverse effect runs none of its own",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 28_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 1000, 0, 4, 251_fx, {.p1 = 1}),
                       {.position = 1, .faceDown = 1});
             t.Monster(kPlayer, 4, t.Beast(711, 1000, 1000, 0, 4, 242_fx, {.p1 = 200}),
                       {.position = 1, .faceDown = 1});
             // The answers are used in the order asked: No spares 710 in zone 2, Yes destroys 711
             // in zone 4.
             t.No();
             t.Yes();
         },
         {kPlays, kAboutTo, kReverse, "Destroy this monster? | Confirmation",
          "Destroy this monster? | Confirmation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             // Had 711's own effect still run, its Param1 of 200 would have left 7800 here.
             EXPECT_EQ(t.d.OppLP, 8000);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{711});
         }},
    };
    RunArmCases(cases, oppContinuousCards);
}

// Damage is the counters times Param1, here 1000 each. The card is used at four counters or more,
// or earlier if that damage is enough to bring the player to zero or below: 3 x 1000 beats 2500
// but not 3500. Forty counters would make 40000, which is held at 32767, so 8000 falls to -24767.
TEST_F(ContinuousCardsTest, CountersAreCashedInAtFourOrWhenTheyEndTheDuel) {
    struct Row {
        const char* name;
        int counters;
        int playerLp;
        std::vector<std::string> boxes;
        int lpAfter;
    };
    const std::string uses = "Your opponent uses this card! | Effect";
    const std::string lost = "You have lost the duel! | End";
    const std::string points = "You've gained 0 Duel Points! | Duel Points";
    const std::vector<Row> rows = {
        {"three counters against 2500 end the duel",
         3,
         2500,
         {uses, "3000 damage is done to you! | Effect", lost, points},
         -500},
        {"three counters against 3500 wait", 3, 3500, {}, 3500},
        {"four counters whatever the Life Points",
         4,
         8000,
         {uses, "4000 damage is done to you! | Effect"},
         4000},
        {"forty counters do not turn the damage negative",
         40,
         8000,
         {uses, "32767 damage is done to you! | Effect", lost, points},
         -24767},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        // For effect 442 Param2 holds the counters; other effects in these tests use the same
        // field differently.
        OwnCard(3, 700, 442_fx, {.p1 = 1000}).Param2 = row.counters;
        d.PlayerLP = row.playerLp;
        // Drops whatever the setup recorded, so that TakeBoxes returns the boxes of the step
        // alone.
        ui.ClearRecords();
        platform::ui().RunCommand([&] { oppContinuousCards(); });
        EXPECT_EQ(TakeBoxes(), row.boxes);
        EXPECT_EQ(d.PlayerLP, row.lpAfter);
        EXPECT_EQ(DuelIsOver(), row.lpAfter <= 0);
        // Once the duel is over the place of the card is not checked; the remaining checks are for
        // a duel that goes on.
        if (DuelIsOver()) continue;
        // A row without boxes is one where the card waits, so it must still stand in zone 3 with
        // the Cemetery empty.
        const bool used = !row.boxes.empty();
        EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, used ? 0 : 700);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)),
                  used ? std::vector<int>{700} : std::vector<int>{});
    }
}

// The card stays in the card window from its use through the damage it does, in Main Phase 1
// and in Main Phase 2 alike, and closes once after both boxes.
TEST_F(ContinuousCardsTest, TheCashedInCardStaysShownThroughBothBoxes) {
    const struct {
        const char* name;
        void (*run)();
    } callers[] = {{"Main Phase 1", &oppContinuousCards}, {"Main Phase 2", &OppMainPhase2}};
    for (const auto& caller : callers) {
        SCOPED_TRACE(caller.name);
        Fresh();
        OwnCard(3, 700, 442_fx, {.p1 = 1000}).Param2 = 4;
        std::vector<std::string> seen;
        // Notes the card on display at the moment a box opens, since DisplayCard read after the
        // step would not show what the player saw behind it.
        ui.SetBoxWatch([&seen, this](const platform::MessageBoxRecord& box) {
            seen.push_back(box.Text + " / " + std::to_string(d.DisplayCard));
        });
        ui.SetHideWatch([&seen](platform::Form& f) {
            if (f.Name() == "DisplayForm") seen.push_back("(card window closed)");
        });
        caller.run();
        // Both watches hold a reference to seen, which dies with this pass of the loop, so they
        // are removed before the ASSERT below can leave the test early.
        ui.SetBoxWatch(nullptr);
        ui.SetHideWatch(nullptr);
        // At least three entries, because the next lines index them; later ones are left open.
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen[0], "Your opponent uses this card! / 700");
        EXPECT_EQ(seen[1], "4000 damage is done to you! / 700");
        EXPECT_EQ(seen[2], "(card window closed)");
        EXPECT_EQ(d.PlayerLP, 4000);
    }
}

TEST_F(ContinuousCardsTest, NothingActsOnceTheDamageHasEndedTheDuel) {
    OwnCard(1, 700, 442_fx, {.p1 = 1000}).Param2 = 4;
    OwnCard(2, 701, 442_fx, {.p1 = 1000}).Param2 = 4;
    // Without the end of the duel this card would be played, and the second counter card would
    // bring the Life Points from -1000 down to -5000.
    SetHand(kOpponent, {Magic(710, 1254_fx)});
    d.PlayerLP = 3000;
    platform::ui().RunCommand([&] { oppContinuousCards(); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(d.PlayerLP, -1000);
    EXPECT_EQ(CountBoxes("Your opponent uses this card!"), 1);
    EXPECT_EQ(CountBoxes("Your opponent plays this card!"), 0);
}

TEST_F(ContinuousCardsTest, UnionSummons) {
    const std::string activates = "Your opponent activates this card! | Effect";
    const std::string summoned = "This card is Special Summoned. | Special Summon";
    // The level is the part that varies: Param1 of the 560 card sets the highest level it may
    // summon, 4 in these cases.
    const auto unionCard = [](LateStepsTest& t, int number, int level) {
        return t.Define(number, {.effect = 412_fx, .atk = 500, .def = 500, .level = level});
    };
    const std::vector<Case> cases = {
        {"a Level 5 Union monster is too high",
         [unionCard](LateStepsTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Magic(700, 560_fx, {.p1 = 4}));
             t.SetHand(kOpponent, {unionCard(t, 720, 5)});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"five monsters leave no zone",
         [unionCard](LateStepsTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Magic(700, 560_fx, {.p1 = 4}));
             t.SetHand(kOpponent, {unionCard(t, 720, 4)});
             // The hand monster is Level 4 and would qualify, so the full row alone is what stops
             // the summon.
             for (int z = 1; z <= 5; ++z) t.Monster(kOpponent, z, t.Beast(730 + z, 1000, 1000));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"two cards summon one monster each, in defence, once a turn",
         [unionCard](LateStepsTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Magic(700, 560_fx, {.p1 = 4}));
             t.PutMagicTrap(kOpponent, 2, t.Magic(700, 560_fx, {.p1 = 4}));
             // The two cards take 720 and 721 in hand order. 722 also qualifies but stays, as both
             // cards are used up by then.
             t.SetHand(kOpponent,
                       {unionCard(t, 720, 4), unionCard(t, 721, 3), unionCard(t, 722, 2)});
         },
         {activates, summoned, activates, summoned},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 720);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 721);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{722});
             // Param2 at 1 marks the card as used this turn, not as holding a counter.
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Param2, 1);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).Param2, 1);
         }},
    };
    RunArmCases(cases, oppContinuousCards);
}

TEST_F(ContinuousCardsTest, FieldCardCounters) {
    const std::string activates = "Your opponent activates this card! | Card Activation";
    const auto trapAndField = [](LateStepsTest& t, int owner) {
        // Param1 names the Field card the trap serves, 1844, and Param2 how many counters it adds,
        // 2.
        t.PutNewMagicTrap(kOpponent, 2, 2078, 1549_fx, {.p1 = 1844, .p2 = 2});
        FieldCardSlot& f = t.d.FieldCard;
        t.Define(1844, {.cls = kClassMagic, .effect = 1_fx});
        f.CardNo = 1844;
        // Owner 1 is the player and 0 the computer; only the second lets the trap act.
        f.Owner = owner;
        f.Param1 = 10;
        // One below the limit of 10 in Param1, so adding two gives 11 and shows that the sum is
        // not cut back to the limit.
        f.Counters = 9;
    };
    const std::vector<Case> cases = {
        {"the player's Field card: nothing, the trap stays",
         [trapAndField](LateStepsTest& t) { trapAndField(t, 1); },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 2078);
             EXPECT_EQ(t.d.FieldCard.Counters, 9);
         }},
        {"its own Field card gains counters past its limit and the trap goes",
         [trapAndField](LateStepsTest& t) { trapAndField(t, 0); },
         {activates},
         [](LateStepsTest& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(t.d.FieldCard.Counters, 11);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{2078});
         }},
        {"negated, the trap goes all the same",
         [trapAndField](LateStepsTest& t) {
             trapAndField(t, 0);
             NegateNextTrap(t);
         },
         {activates,
          "You have a Card 691 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
             // Still 9: the negated trap is spent without adding its two counters.
             EXPECT_EQ(t.d.FieldCard.Counters, 9);
         }},
    };
    RunArmCases(cases, oppContinuousCards);
}

}  // namespace
}  // namespace vantor
