// The middle of the computer's Main Phase 1 tail: its Permanent cards, the random-outcome card,
// its Field card, the Union moves, the monster discard and the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

// Declared ahead of its definition because the Case alias below needs the name, and the alias
// comes before the class.
class MainPhase1TailTest;
using Case = testing::ArmCase<MainPhase1TailTest>;

// The helpers are public because the case lambdas call them through a MainPhase1TailTest reference
// from inside the derived classes that TEST_F makes, where protected access through a base
// reference would not compile.
class MainPhase1TailTest : public LateStepsTest {
public:
    // Index 0 of the result is zone 1, and an empty zone gives 0, so one comparison with five
    // numbers checks both which cards stand there and that no other zone was touched.
    std::vector<int> OwnZones() const {
        std::vector<int> z;
        for (int s = 1; s <= 5; ++s) z.push_back(MagicTrapAt(kOpponent, s).CardNumber);
        return z;
    }
    // Each filler gets its own number, 780 plus its zone, so the fillers do not count as copies of
    // one another: FillZones(2) puts 781 and 782 into zones 1 and 2. Keep from + n - 1 at 5 or
    // below, the last zone OwnZones reads.
    void FillZones(int n, int from = 1) {
        for (int s = from; s < from + n; ++s) PutMagicTrap(kOpponent, s, Magic(780 + s, 1_fx));
    }
};

// The line expected for one Permanent card being placed. A row lists it once per card, so two
// cards placed in one pass need it twice.
const std::string kPlace = LateStepsTest::Played("Place");

TEST_F(MainPhase1TailTest, PermanentCardsAreLimitedByZonesAndCopies) {
    // A row holds a name, the board to arrange, the boxes expected in order and a check of the
    // board afterwards. An empty box list belongs to a card that must not be played, so the check
    // then looks at the hand count.
    const std::vector<Case> cases = {
        {"494 with one copy on the field is placed",
         [](MainPhase1TailTest& t) {
             // The last argument sets the kind of Magic card: the Permanent cards of this test
             // pass 6, the Field cards of the next one pass 11.
             t.SetHand(kOpponent, {t.Magic(924, 494_fx, {}, 6)});
             t.PutMagicTrap(kOpponent, 1, 924);
         },
         {kPlace},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.OwnZones(), (std::vector<int>{924, 924, 0, 0, 0}));
             // Target is the monster zone an equipped card is bound to, as the Union test below
             // uses it, so 0 says that this card stands on its own.
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).Target, 0);
         }},
        {"494 after an answer that discards the card before it still leaves the hand",
         [](MainPhase1TailTest& t) {
             // The 924 starts at hand position 2. Once the answer has discarded the 701 it lies at
             // position 1, so removing it by the position seen before the window would miss it.
             t.SetHand(kOpponent, {t.Magic(701, 1_fx), t.Magic(924, 494_fx, {}, 6)});
             t.PutMagicTrap(kOpponent, 1, 924);
             // Playing the card triggers this monster of the player's. The computer answers with
             // its Set 902, whose effect discards a card, and all of that happens while the played
             // card is still in the hand.
             t.Monster(kPlayer, 1, t.Beast(602, 2800, 2000, 0, 4, 1474_fx, {.p2 = 500}));
             t.PutMagicTrap(kOpponent, 2,
                            t.Define(902, {.cls = kClassTrap, .effect = 1089_fx, .p1 = 1}),
                            {.faceDown = 1});
         },
         {kPlace, "Your card's effect is triggered! | Confirmation",
          "Your opponent activates this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](MainPhase1TailTest& t) {
             // Zone 2 held the 902 when the 924 was played and is free only after that Trap has
             // been used. The second 924 standing there shows that the zone is chosen after the
             // window.
             EXPECT_EQ(t.OwnZones(), (std::vector<int>{924, 924, 0, 0, 0}));
             EXPECT_EQ(t.d.OppHandCount, 0);
             // The order of the pile records the order of events: the discard first, the used Trap
             // after it.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{701, 902}));
         }},
        {"99 that an answer discards during the window is neither placed nor left behind",
         [](MainPhase1TailTest& t) {
             // Here the played 337 comes first in the hand and is itself the card discarded. The
             // 701 then moves up to position 1 and must not be taken in its place.
             t.SetHand(kOpponent, {t.Magic(337, 99_fx, {}, 6), t.Magic(701, 1_fx)});
             t.Monster(kPlayer, 1, t.Beast(602, 2800, 2000, 0, 4, 1474_fx, {.p2 = 500}));
             t.PutMagicTrap(kOpponent, 2,
                            t.Define(902, {.cls = kClassTrap, .effect = 1089_fx, .p1 = 1}),
                            {.faceDown = 1});
         },
         {kPlace, "Your card's effect is triggered! | Confirmation",
          "Your opponent activates this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.OwnZones(), (std::vector<int>{0, 0, 0, 0, 0}));
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{701});
             // The 337 lies here once, put there by the discard. The placing step must neither add
             // it again nor bring it back to a zone.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{337, 902}));
         }},
        {"494 with two copies stays",
         [](MainPhase1TailTest& t) {
             t.SetHand(kOpponent, {t.Magic(924, 494_fx, {}, 6)});
             t.PutMagicTrap(kOpponent, 1, 924);
             // The second copy stands apart in zone 3, so the count has to cover every zone. With
             // one copy the 494 is placed, with two it stays.
             t.PutMagicTrap(kOpponent, 3, 924);
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"99 with a copy in its zones stays",
         [](MainPhase1TailTest& t) {
             // For a 99 a single copy is already too many, while a 494 is still placed beside one.
             t.SetHand(kOpponent, {t.Magic(337, 99_fx, {}, 6)});
             t.PutMagicTrap(kOpponent, 2, 337);
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"four zones in use: not even 209 is placed",
         [](MainPhase1TailTest& t) {
             // FillZones(4) leaves zone 5 free, yet neither card goes there. The 112 row below
             // marks the other side of the limit, as its second card still goes in with three
             // zones in use.
             t.SetHand(kOpponent, {t.Magic(351, 105_fx, {}, 6), t.Magic(510, 209_fx, {}, 6)});
             t.FillZones(4);
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppHandCount, 2); }},
        {"two 112 cards apart are both placed in one pass",
         [](MainPhase1TailTest& t) {
             // The same card lies at positions 1 and 3. When the first copy leaves, the other
             // moves down to 2, and a scan that simply stepped on could pass over it.
             const int card = t.Magic(374, 112_fx, {}, 6);
             t.SetHand(kOpponent, {card, t.Magic(701, 1_fx), card});
             t.FillZones(2);
         },
         {kPlace, kPlace},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.OwnZones(), (std::vector<int>{781, 782, 374, 374, 0}));
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{701});
         }},
        {"209 while a face-up 209 stands on the player's side stays",
         [](MainPhase1TailTest& t) {
             t.SetHand(kOpponent, {t.Magic(510, 209_fx, {}, 6)});
             // The limit on a 209 looks across the table: a copy on the player's side blocks it
             // although the computer's own zones are empty.
             t.PutMagicTrap(kPlayer, 1, 510);
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    // OppMainPhase1TailPlacements covers the Permanent, Field and random-outcome cards. The Union
    // moves, the monster discard and the countdown are run through OppMainPhase1TailCalls further
    // down.
    RunArmCases(cases, OppMainPhase1TailPlacements);
}

TEST_F(MainPhase1TailTest, TheFieldCardReplacesThePlayersButNeverItsOwnCopy) {
    const std::vector<Case> cases = {
        {"the player's Field card goes to the player's Cemetery",
         [](MainPhase1TailTest& t) {
             t.SetHand(kOpponent, {t.Magic(499, 196_fx, {.p1 = 5}, 11)});
             // Called for the definition alone: the 730 goes straight into the Field slot below,
             // not into a hand.
             t.Magic(730, 1_fx, {}, 11);
             t.d.FieldCard.CardNo = 730;
             // Owner 1 is the player and 0 the computer. The owner decides whose Cemetery receives
             // the replaced card, and whether a copy already in play blocks the new one.
             t.d.FieldCard.Owner = 1;
         },
         {LateStepsTest::Played("Magic Card")},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 499);
             EXPECT_EQ(t.d.FieldCard.Owner, 0);
             // The slot carries its own effect code and parameter, so both have to be written
             // along with the card number. A stale pair would leave the old card's effect under
             // the new card.
             EXPECT_EQ(t.d.FieldCard.EffectCode, 196_fx);
             EXPECT_EQ(t.d.FieldCard.Param1, 5);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{730});
             EXPECT_EQ(t.d.OppHandCount, 0);
             // A played Field card moves from the hand into the slot, so nothing may reach the
             // computer's Cemetery.
             EXPECT_EQ(t.d.OppCemeteryCount, 0);
         }},
        {"an answer that discards the card before it: the Field card still leaves the hand",
         [](MainPhase1TailTest& t) {
             t.SetHand(kOpponent, {t.Magic(701, 1_fx), t.Magic(499, 196_fx, {}, 11)});
             t.Monster(kPlayer, 1, t.Beast(602, 2800, 2000, 0, 4, 1474_fx, {.p2 = 500}));
             t.PutMagicTrap(kOpponent, 2,
                            t.Define(902, {.cls = kClassTrap, .effect = 1089_fx, .p1 = 1}),
                            {.faceDown = 1});
         },
         {LateStepsTest::Played("Magic Card"), "Your card's effect is triggered! | Confirmation",
          "Your opponent activates this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 499);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{701, 902}));
         }},
        {"the same card as its own Field card is not played again",
         [](MainPhase1TailTest& t) {
             t.SetHand(kOpponent, {t.Magic(499, 196_fx, {}, 11)});
             t.d.FieldCard.CardNo = 499;
             t.d.FieldCard.Owner = 0;
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    RunArmCases(cases, OppMainPhase1TailPlacements);
}

TEST_F(MainPhase1TailTest, TheRandomOutcomeCard) {
    // Puts the 356 first in the hand, the other cards behind it, and picks a seed for which a draw
    // from ten gives the wanted outcome. Without the seed the rows would differ from run to run.
    const auto arrange = [](MainPhase1TailTest& t, int outcome, std::vector<int> rest) {
        std::vector<int> hand{t.Magic(356, 108_fx)};
        hand.insert(hand.end(), rest.begin(), rest.end());
        t.SetHand(kOpponent, hand);
        t.g.rng.Seed(LateStepsTest::SeedFor(10, outcome));
    };
    const Strings opening = {LateStepsTest::Played("Magic Card"),
                             "Card 356 draws one of ten outcomes! | Effect"};
    // Copies the two opening lines and adds one, so each row gets a list of its own and the shared
    // opening stays unchanged.
    const auto with = [&opening](std::string box) {
        Strings all = opening;
        all.push_back(box);
        return all;
    };
    const std::vector<Case> cases = {
        {"outcome 2 at 4001 takes 2000",
         [&](MainPhase1TailTest& t) {
             arrange(t, 2, {});
             // Half of 4001 is 2000.5 and the loss is 2000. Together with the next row this fixes
             // the rounding of halves to the even number.
             t.d.OppLP = 4001;
         },
         with("(2) Your opponent loses half of his or her Life Points! | Life Loss"),
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppLP, 2001); }},
        {"outcome 2 at 4003 takes 2002",
         [&](MainPhase1TailTest& t) {
             arrange(t, 2, {});
             // Half of 4003 is 2001.5 and the loss is 2002, so both rows end at 2001 Life Points.
             // Rounding down here, or rounding up in the row before, would fail one of them.
             t.d.OppLP = 4003;
         },
         with("(2) Your opponent loses half of his or her Life Points! | Life Loss"),
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppLP, 2001); }},
        {"outcome 4 with one card left discards it",
         [&](MainPhase1TailTest& t) { arrange(t, 4, {t.Magic(701, 1_fx)}); },
         with("(4) Your opponent discards 1 card at random! | Discard"),
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             // The 356 goes to the Cemetery before its outcome takes effect, so it cannot be the
             // card picked at random from the hand.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{356, 701}));
         }},
        {"outcome 4 with an empty hand says so", [&](MainPhase1TailTest& t) { arrange(t, 4, {}); },
         [&] {
             // Built in a lambda called on the spot, because this row needs one box more than the
             // helper adds.
             Strings all = with("(4) Your opponent discards 1 card at random! | Discard");
             all.push_back("Your opponent has no cards in hand. | Can't");
             return all;
         }(),
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppCemeteryCount, 1); }},
    };
    RunArmCases(cases, OppMainPhase1TailPlacements);
}

TEST_F(MainPhase1TailTest, ANegatedRandomOutcomeCardIsInTheCemeteryWithNoOutcome) {
    // No seed is set: a negated card must not get as far as an outcome, which the box count of 0
    // below confirms.
    SetHand(kOpponent, {Magic(356, 108_fx)});
    NegateNextWindow();
    OppMainPhase1TailPlacements();
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{356});
    EXPECT_EQ(CountBoxes("Card 356 draws one of ten outcomes!"), 0);
    EXPECT_EQ(d.OppLP, 8000);
}

TEST_F(MainPhase1TailTest, UnionMonstersEquipThemselvesOntoTheirPartners) {
    // Builds the check for a move from one monster zone onto the monster in another. The inner
    // lambda copies both numbers because it runs long after this call has returned.
    const auto moved = [](int from, int to) {
        return [from, to](MainPhase1TailTest& t) {
            EXPECT_EQ(MonsterAt(kOpponent, from).CardNumber, 0);
            // Counting the bound cards, not stopping at the first, also catches a Union monster
            // that was equipped twice. Slots without a card are left out whatever their Target
            // holds.
            int bound = 0;
            for (int z = 1; z <= 5; ++z)
                if (MagicTrapAt(kOpponent, z).Target == to &&
                    MagicTrapAt(kOpponent, z).CardNumber > 0)
                    ++bound;
            EXPECT_EQ(bound, 1);
        };
    };
    const Strings move = {"Your opponent activates this card's Union effect! | Effect",
                          "It Equips on this Monster. | Effect"};
    const std::vector<Case> cases = {
        {"a partner that already carries a Union card is passed over",
         [](MainPhase1TailTest& t) {
             t.Monster(kOpponent, 1, t.Beast(860, 1000, 0));
             t.Monster(kOpponent, 5, t.Beast(861, 500, 0, 0, 4, 412_fx, {.p1 = 860}));
             // The target is a monster zone, so the 860 in zone 1 already carries a Union card and
             // the 861 in zone 5 has no partner left.
             t.PutMagicTrap(kOpponent, 1, 861, {.target = 1});
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 5).CardNumber, 861); }},
        {"of two partners the lower zone is chosen",
         [](MainPhase1TailTest& t) {
             t.Monster(kOpponent, 2, t.Beast(860, 1000, 0));
             t.Monster(kOpponent, 4, 860);
             t.Monster(kOpponent, 5, t.Beast(861, 500, 0, 0, 4, 412_fx, {.p1 = 860}));
         },
         move, moved(5, 2)},
        {"413 moves onto the card named second",
         [](MainPhase1TailTest& t) {
             t.Monster(kOpponent, 3, t.Beast(861, 1000, 0));
             // Both parameters name a possible partner. Only the second, 861, is on the field, so
             // a search that stopped after p1 would find nothing.
             t.Monster(kOpponent, 1, t.Beast(862, 500, 0, 0, 4, 413_fx, {.p1 = 860, .p2 = 861}));
         },
         move, moved(1, 3)},
        {"885 never onto itself",
         [](MainPhase1TailTest& t) {
             // An 885 looks for a Sub-Type, not a card number, and this monster has the Sub-Type
             // 15 it asks for. It would match itself unless its own zone were left out.
             t.Monster(kOpponent, 1, t.Beast(1357, 500, 0, 15, 4, 885_fx, {.p1 = 15}));
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 1357); }},
        {"885 onto another face-up monster of the Sub-Type",
         [](MainPhase1TailTest& t) {
             t.Monster(kOpponent, 1, t.Beast(1357, 500, 0, 15, 4, 885_fx, {.p1 = 15}));
             // This one has the right Sub-Type and the lower zone but lies face down, so the
             // face-up copy in zone 4 is chosen.
             t.Monster(kOpponent, 2, t.Beast(870, 1000, 0, 15), {.faceDown = 1});
             t.Monster(kOpponent, 4, 870);
         },
         move, moved(1, 4)},
        {"five Magic/Trap zones in use: the Union monster stays",
         [](MainPhase1TailTest& t) {
             t.Monster(kOpponent, 2, t.Beast(860, 1000, 0));
             t.Monster(kOpponent, 5, t.Beast(861, 500, 0, 0, 4, 412_fx, {.p1 = 860}));
             t.FillZones(5);
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 5).CardNumber, 861); }},
    };
    RunArmCases(cases, OppMainPhase1TailCalls);
}

// A Union monster the computer has taken from the player, for good or until the end of the
// turn, stays the player's card once it equips itself: destroyed, it lands in the player's
// Cemetery.
TEST_F(MainPhase1TailTest, ATakenUnionMonsterStaysItsOwnersCardOnceEquipped) {
    // Six Union codes with two ownership marks give twelve runs. Each starts from a fresh board,
    // and the trace names the pair that failed.
    for (int code : {412, 435, 436, 555, 557, 572}) {
        for (int owned : {0, -1}) {
            SCOPED_TRACE(::testing::Message() << code << " owned " << owned);
            Fresh();
            Monster(kOpponent, 2, Beast(860, 1000, 0));
            Monster(kOpponent, 5, Beast(861, 500, 0, 0, 4, code, {.p1 = 860}));
            SetOwned(kOpponent, MonsterAt(kOpponent, 5), owned);
            OppMainPhase1TailCalls();
            // The zone is searched by card number, so the test does not depend on where the card
            // was equipped. The assertion stops the run before a zone 0 could be passed on.
            int zone = 0;
            for (int z = 1; z <= 5; ++z)
                if (MagicTrapAt(kOpponent, z).CardNumber == 861) zone = z;
            ASSERT_NE(zone, 0);
            // Leaving the field is what brings out the owner. If the equip step dropped the mark
            // set on the monster slot, the card would land in the computer's Cemetery.
            SendMagicTrapToCemetery(kOpponent, zone);
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{861});
            EXPECT_TRUE(Cards(CemeteryPile(kOpponent)).empty());
        }
    }
}

TEST_F(MainPhase1TailTest, TheMonsterDiscardNeedsItsOwnNamedFieldCard) {
    // The 971 names Field card 958 in p1, and the rows differ only in who owns that card. Monsters
    // and Magic cards are mixed in both hands so that the discard has to pick out the monsters.
    const auto arrange = [](MainPhase1TailTest& t, int owner) {
        t.Magic(958, 1_fx, {}, 11);
        t.d.FieldCard.CardNo = 958;
        t.d.FieldCard.Owner = owner;
        const int m = t.Beast(740, 1000, 0);
        const int spell = t.Magic(741, 1_fx);
        const int discard = t.Magic(971, 539_fx, {.p1 = 958});
        t.SetHand(kOpponent, {m, discard, spell, m, discard});
        t.d.OppNormalSummoned = 1;  // the summons of the tail take no monster from the hand
        t.SetHand(kPlayer, {m, spell, m});
    };
    const std::vector<Case> cases = {
        {"the player's Field card: not played",
         [&](MainPhase1TailTest& t) { arrange(t, 1); },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppHandCount, 5); }},
        {"its own: every Monster card of both hands goes, once",
         [&](MainPhase1TailTest& t) { arrange(t, 0); },
         {LateStepsTest::Played("Card Play"), "Your opponent discards this card. | Effect",
          "Your opponent discards this card. | Effect"},
         [](MainPhase1TailTest& t) {
             // The second 971 is still in the hand: after the first has cleared the monsters it is
             // not played as well.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{741, 971}));
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{741});
             // The player loses two monsters too, but the two discard boxes listed above belong to
             // the computer's own cards.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{740, 740}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{971, 740, 740}));
         }},
        {"a discarded monster that calls its copy out of the hand no longer finds itself there",
         [](MainPhase1TailTest& t) {
             t.Magic(958, 1_fx, {}, 11);
             t.d.FieldCard.CardNo = 958;
             t.d.FieldCard.Owner = 0;
             t.d.OppNormalSummoned = 1;
             // The 742 looks for a copy of itself in the hand when it is discarded. It has to be
             // out of the hand by then, or it would find itself and be summoned, and the monster
             // count below would not be 0.
             t.SetHand(kOpponent, {t.Magic(971, 539_fx, {.p1 = 958}),
                                   t.Beast(742, 1000, 0, 0, 4, 868_fx), t.Beast(740, 1000, 0)});
         },
         {LateStepsTest::Played("Card Play"), "Your opponent discards this card. | Effect",
          "Your opponent discards this card. | Effect"},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{971, 742, 740}));
         }},
    };
    RunArmCases(cases, OppMainPhase1TailCalls);
}

TEST_F(MainPhase1TailTest, TheCountdownNeedsThreeTimesItsCost) {
    const auto arrange = [](MainPhase1TailTest& t, int lp) {
        // The cost is p1 and the length p2. Three times 2000 is 6000, so 5999 Life Points are
        // refused, while 6000 play the card and leave 4000.
        t.SetHand(kOpponent, {t.Magic(1054, 609_fx, {.p1 = 2000, .p2 = 20})});
        t.d.OppLP = lp;
    };
    const std::vector<Case> cases = {
        {"one point below: not played",
         [&](MainPhase1TailTest& t) { arrange(t, 5999); },
         {},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(t.d.OppDelayedEffect[1], 0);
         }},
        {"exactly three times: played, the cost paid at once",
         [&](MainPhase1TailTest& t) { arrange(t, 6000); },
         {LateStepsTest::Played("Activation")},
         [](MainPhase1TailTest& t) {
             EXPECT_EQ(t.d.OppLP, 4000);
             // Entry 1 of the delayed effect holds the code and entry 2 the count, which starts at
             // p2. A nonzero code is what marks a countdown as running.
             EXPECT_EQ(t.d.OppDelayedEffect[1], 609_fx);
             EXPECT_EQ(t.d.OppDelayedEffect[2], 20);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{1054});
         }},
        {"a countdown already running: not played",
         [&](MainPhase1TailTest& t) {
             // 8000 Life Points are well above the 6000 needed, so the running countdown is the
             // one thing that can hold the card back. Playing it would set the count from 3 back
             // to 20.
             arrange(t, 8000);
             t.d.OppDelayedEffect[1] = 609_fx;
             t.d.OppDelayedEffect[2] = 3;
         },
         {},
         [](MainPhase1TailTest& t) { EXPECT_EQ(t.d.OppDelayedEffect[2], 3); }},
    };
    RunArmCases(cases, OppMainPhase1TailCalls);
}

}  // namespace
}  // namespace vantor
