// The computer's cards that remove the player's monsters and Magic/Trap cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

// Adds nothing to LateStepsTest beyond a suite name of its own. The arrange and check lambdas take
// the base fixture as `t`, so whatever a case needs has to be reachable through LateStepsTest
// itself.
class RemovalCardsTest : public LateStepsTest {};

// Expected entries join a box's text and its caption with " | ", and the whole string is compared.
// These two are built once because many cases expect the same announcement.
const std::string kCardActivation = LateStepsTest::Played("Card Activation");
const std::string kMagicCard = LateStepsTest::Played("Magic Card");

// Each case gives a name, a board to arrange, the boxes expected in order, and a check of the
// board afterwards. An empty box list means that the card must stay unplayed, which the check
// confirms from the hand, the Life Points or the surviving monsters.
TEST_F(RemovalCardsTest, MonsterRemovals) {
    const std::vector<Case> cases = {
        {"685 destroys the first face-up monster and burns its ATK",
         [](LateStepsTest& t) {
             // Param1 and Param2 carry the two Main-Types that 685 asks for; monsters 701 and 702
             // supply types 1 and 2.
             t.SetHand(kOpponent, {t.Magic(700, 685_fx, {.p1 = 1, .p2 = 2})});
             t.Monster(kOpponent, 1, t.Define(701, {.atk = 500, .mainType = 1}));
             t.Monster(kOpponent, 2, t.Define(702, {.atk = 500, .mainType = 2}));
             // Stands in a lower zone than 711 but face-down, so it must be passed over. The hit
             // falls on 711 in zone 3, and its 1300 ATK takes the player from 8000 to 6700.
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0), {.faceDown = 1});
             t.Monster(kPlayer, 3, t.Beast(711, 1300, 0));
         },
         {kCardActivation, "This card of yours is chosen. | Card Activation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 710);
             EXPECT_EQ(t.d.PlayerLP, 8000 - 1300);
             // Only the played card is in the computer's Cemetery: monsters 701 and 702 are a
             // condition for 685, not a cost.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"685 needs two different own monsters for its two Main-Types",
         [](LateStepsTest& t) {
             // Both parameters ask for Main-Type 1 and only one such monster stands. If that
             // monster could be counted twice, the card would be played and the hand would be
             // empty.
             t.SetHand(kOpponent, {t.Magic(700, 685_fx, {.p1 = 1, .p2 = 1})});
             t.Monster(kOpponent, 1, t.Define(701, {.atk = 500, .mainType = 1}));
             t.Monster(kPlayer, 3, t.Beast(711, 1300, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"4 with Param1 0 clears both sides when the player has more monsters",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 4_fx, {.p1 = 0})});
             // One monster against the player's two meets the condition, and this one has to fall
             // with the others.
             t.Monster(kOpponent, 1, t.Beast(701, 500, 0));
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        {"4 with another Param1 is never played",
         [](LateStepsTest& t) {
             // The player leads by one monster to none, so the board would allow the card; Param1
             // is what keeps it in the hand.
             t.SetHand(kOpponent, {t.Magic(700, 4_fx, {.p1 = 5})});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(CountMonsters(kPlayer), 1); }},
        {"195 takes the highest ATK, then the higher DEF",
         [](LateStepsTest& t) {
             // Card 3 is the one 195 needs on the computer's field. It is defined under that exact
             // number, and the next 195 case leaves it out to show that the card then waits.
             t.Define(3, {.atk = 1000});
             t.Monster(kOpponent, 1, 3);
             t.SetHand(kOpponent, {t.Magic(700, 195_fx)});
             t.Monster(kPlayer, 1, t.Beast(710, 1500, 1000));
             t.Monster(kPlayer, 2, t.Beast(711, 1800, 500));
             // Ties with 711 at 1800 ATK and wins on DEF, 900 against 500. It is placed in the
             // later zone so that a search keeping the first of two equals would pick the wrong
             // monster.
             t.Monster(kPlayer, 4, t.Beast(712, 1800, 900));
         },
         {kMagicCard, "Your Card 712 is destroyed! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(CountMonsters(kPlayer), 2);
         }},
        {"195 waits for its own card on the field",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 195_fx)});
             t.Monster(kPlayer, 1, t.Beast(710, 1500, 1000));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"659 takes the strongest defender, face-down ones included",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 659_fx)});
             // The highest ATK on the board, but not in defence, so 659 must ignore it.
             t.Monster(kPlayer, 1, t.Beast(710, 2500, 1000));
             t.Monster(kPlayer, 2, t.Beast(711, 800, 500), {.position = 1});
             // Among the two defenders ATK decides, not DEF: 712 has 1200 ATK and 0 DEF, 711 has
             // 800 ATK and 500 DEF, and 712 is taken although it is face-down.
             t.Monster(kPlayer, 3, t.Beast(712, 1200, 0), {.position = 1, .faceDown = 1});
         },
         {kMagicCard, "Your Card 712 is destroyed! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 710);
         }},
        {"a negated 546 costs the card and nothing else",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 546_fx, {.p1 = 500})});
             t.Monster(kPlayer, 1, t.Beast(710, 1500, 1000));
             // Lets the player's next window negate the card, which is where the expected question
             // about Card 690 comes from. After it the monster stands and the Life Points stay at
             // 8000, yet card 700 is still in the Cemetery.
             t.NegateNextWindow();
         },
         {kMagicCard,
          "You have a Card 690 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 710);
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"568 spends counters on each of its three tries",
         [](LateStepsTest& t) {
             MonsterSlot& m =
                 t.Monster(kOpponent, 2, t.Beast(701, 500, 0, 0, 4, 568_fx, {.p2 = 2}));
             // Each use costs Param2, here 2 counters: 5 becomes 3, then 1. The third try cannot
             // pay, so only two pairs of boxes appear and monster 712 survives.
             m.MagicCounters = 5;
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0));
             t.Monster(kPlayer, 3, t.Beast(712, 1000, 0));
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent destroys this Monster of yours. | Effect",
          "Your opponent activates this card's effect! | Effect",
          "Your opponent destroys this Monster of yours. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).MagicCounters, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 712);
             EXPECT_EQ(CountMonsters(kPlayer), 1);
         }},
        {"542 discards the last monster of the hand and destroys the first face-up monster",
         [](LateStepsTest& t) {
             // The trap is Set on the field rather than held in the hand, so the check also looks
             // for zone 1 being empty once it has been used.
             t.PutMagicTrap(kOpponent, 1,
                            t.Define(720, {.cls = kClassTrap, .effect = 542_fx, .p1 = 1}),
                            {.faceDown = 1});
             // The last card of the hand is a Magic card and must be skipped. The last monster is
             // 731, so 730 and 732 remain in their old order.
             t.SetHand(kOpponent,
                       {t.Beast(730, 100, 0), t.Beast(731, 100, 0), t.Magic(732, 9999_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 0));
         },
         {"Your opponent activates this card! | Confirmation",
          "Your opponent discard this card. | Discard",
          "Your opponent destroys your Monster! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{730, 732}));
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
        {"542's discard of a card that calls its copies: the card itself is out of the hand first",
         [](LateStepsTest& t) {
             t.PutMagicTrap(kOpponent, 1,
                            t.Define(720, {.cls = kClassTrap, .effect = 542_fx, .p1 = 1}),
                            {.faceDown = 1});
             // Card 730 is the only copy there is. If it were still in the hand while its own
             // effect looked for copies, it would find itself and land on the field, which the
             // check for no monsters on the computer's side would catch.
             t.SetHand(kOpponent, {t.Beast(730, 100, 0, 0, 4, 868_fx), t.Magic(732, 9999_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 0));
         },
         {"Your opponent activates this card! | Confirmation",
          "Your opponent discard this card. | Discard",
          "Your opponent destroys your Monster! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{732}));
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        {"43 counts by the zone's Sub-Type and destroys by the printed one",
         [](LateStepsTest& t) {
             // Param1 is the Sub-Type, 6. Going by the zones, the player has two such monsters and
             // the computer none; going by the printed cards, it is one each.
             t.SetHand(kOpponent, {t.Magic(700, 43_fx, {.p1 = 6})});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0, 6));
             // Changes the Sub-Type in the zone only; the card's definition keeps 5. So 711 is
             // counted but not destroyed.
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0, 5)).SubType = 6;
             // The reverse of 711: the zone says 3 and the card says 6, so it is not counted but
             // is destroyed, even on the computer's own side.
             t.Monster(kOpponent, 1, t.Beast(712, 1000, 0, 6)).SubType = 3;
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 711);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
         }},
        {"696 pays, clears the player's field and ends the handler",
         [](LateStepsTest& t) {
             // Param1 is the price, taking the computer from 8000 to 7000 Life Points.
             t.SetHand(kOpponent, {t.Magic(700, 696_fx, {.p1 = 1000})});
             // Fills zones 1 to 3 with cards 710 to 712.
             for (int s = 1; s <= 3; ++s) t.Monster(kPlayer, s, t.Beast(709 + s, 1000, 0));
             t.PutMagicTrap(kPlayer, 1, t.Magic(715, 9999_fx));
             t.PutMagicTrap(kPlayer, 2, t.Magic(716, 9999_fx));
         },
         {kCardActivation},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(CountMonsters(kPlayer) + CountMagicTraps(kPlayer), 0);
         }},
        {"975 leaves the hand before its discards, then destroys the face-up monsters",
         [](LateStepsTest& t) {
             // Param1 asks for one discard. Card 700 must leave the hand first, or it could be
             // picked as its own discard; with it gone, 730 is the only choice and the hand ends
             // empty.
             t.SetHand(kOpponent, {t.Define(700, {.cls = kClassTrap, .effect = 975_fx, .p1 = 1}),
                                   t.Beast(730, 100, 0)});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             // Has to survive, since 975 destroys face-up monsters only.
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0), {.faceDown = 1});
         },
         {kCardActivation, "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 711);
         }},
        {"1049 asks no answer and takes the lowest monster, face-down or not",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 1049_fx, {.p1 = 0})});
             // "Lowest" refers to the zone number, not to strength: this face-down monster in zone
             // 2 is taken before the 3000 ATK one in zone 4.
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 0), {.faceDown = 1});
             t.Monster(kPlayer, 4, t.Beast(711, 3000, 0));
         },
         {kMagicCard, "Your opponent chooses this card of yours. | Target"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 711);
         }},
        {"790 clears the player's monsters and rests the named monster",
         [](LateStepsTest& t) {
             // Param1 is a card number here and names monster 701, which has to be on the
             // computer's field. The expected text swaps five characters from offset 14, the
             // length of "Your opponent ", because this card is announced with "activates".
             t.SetHand(kOpponent,
                       {t.Define(700, {.cls = kClassTrap, .effect = 790_fx, .p1 = 701})});
             t.Monster(kOpponent, 3, t.Beast(701, 1000, 0));
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0), {.faceDown = 1});
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0));
         },
         {LateStepsTest::Played("Card Activation").replace(14, 5, "activates")},
         [](LateStepsTest& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             // Resting the monster means marking it as having already attacked this turn.
             EXPECT_EQ(MonsterAt(kOpponent, 3).AttackedThisTurn, 1);
         }},
        {"71 pays per monster of the player's and clears them",
         [](LateStepsTest& t) {
             // The price is Param1 for each of the player's monsters: 2 x 1000 takes 8000 down to
             // 6000. The computer's own 712 is neither charged for nor destroyed.
             t.SetHand(kOpponent, {t.Magic(700, 71_fx, {.p1 = 1000})});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0));
             t.Monster(kOpponent, 2, t.Beast(712, 1000, 0));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 6000);
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(CountMonsters(kOpponent), 1);
         }},
        {"71 is not played when its price reaches the computer's Life Points",
         [](LateStepsTest& t) {
             // The price is 2 x 4000 = 8000, exactly the computer's Life Points. Equality is
             // already too much, so this pins the edge of the comparison.
             t.SetHand(kOpponent, {t.Magic(700, 71_fx, {.p1 = 4000})});
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0));
             t.Monster(kPlayer, 2, t.Beast(711, 1000, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"a face-up 162 closes every guarded block",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 659_fx)});
             // A defender that 659 would otherwise take, as in its own case above.
             t.Monster(kPlayer, 2, t.Beast(711, 800, 500), {.position = 1});
             // The blocking card lies on the computer's own side, so the computer is held back by
             // its own 162.
             t.PutMagicTrap(kOpponent, 3, t.Magic(740, 162_fx));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    RunArmCases(cases, oppDestroyMonsterCards);
}

// The player's own monster the computer chooses is shown as it is, face-down or not; only the
// computer's own Set cards are shown by their backs.
TEST_F(RemovalCardsTest, TheChosenMonsterOfThePlayersIsShownAsItIs) {
    SetHand(kOpponent, {Magic(700, 1049_fx, {.p1 = 0})});
    Monster(kPlayer, 2, Beast(710, 1000, 0), {.faceDown = 1});
    // Starts at 0, which is no card in this test, so the final check also fails if the awaited box
    // never appears.
    int shown = 0;
    ui.SetBoxWatch([&shown, this](const platform::MessageBoxRecord& box) {
        // DisplayCard is read while the box is up, because it may change again before the handler
        // returns. The watch sees the bare text, so the caption is not part of the comparison
        // here.
        if (box.Text == "Your opponent chooses this card of yours.") shown = d.DisplayCard;
    });
    oppDestroyMonsterCards();
    // The watch holds a reference to the local `shown` and must be removed before the test ends.
    ui.SetBoxWatch(nullptr);
    EXPECT_EQ(shown, 710);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
}

// Another monster comes into the aimed monster's zone once the card is announced: it was never
// aimed at, so nothing happens to it, and the card is spent. A second copy of the aimed card is
// another monster all the same.
TEST_F(RemovalCardsTest, ACardWhoseMonsterWasReplacedLeavesTheNewcomerAlone) {
    // The table holds plain function pointers, so its lambdas cannot capture anything. Each row
    // names its own handler, because 727 and 93 are played by other handlers than the monster
    // removals.
    const struct {
        const char* name;
        void (*arrange)(LateStepsTest&);
        void (*play)();
    } cases[] = {
        {"195, the strongest monster",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 195_fx)});
             // 195 is only played while card 3 stands on the computer's field.
             t.Monster(kOpponent, 1, t.Beast(3, 1000, 0));
         },
         oppDestroyMonsterCards},
        {"546, the strongest monster, for Life Points",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 546_fx, {.p1 = 500})}); },
         oppDestroyMonsterCards},
        {"659, the strongest defender",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 659_fx)});
             // Turns the target to defence so that 659 can aim at it. This works only because the
             // loop places the monster before it calls `arrange`.
             MonsterAt(kPlayer, 1).Position = 1;
         },
         oppDestroyMonsterCards},
        {"1049, the lowest zone",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 1049_fx, {.p1 = 0})}); },
         oppDestroyMonsterCards},
        {"727, burning half the strongest ATK",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 727_fx)}); },
         oppActivateSetCards},
        {"93, taking the strongest monster",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 93_fx)}); }, oppControlCards},
    };
    // The first pass brings in a different card, the second another copy of 711. The second
    // catches code that recognises its target by card number alone.
    for (bool copy : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (copy ? ", a copy coming in" : ""));
            // All rows run inside one test body, so each needs a clean duel of its own.
            Fresh();
            Monster(kPlayer, 1, Beast(711, 2000, 1000));
            c.arrange(*this);
            // Must come after the board is arranged and before the handler runs, since the swap
            // happens during the announcement. It returns the card number expected in zone 1 at
            // the end.
            const int newcomer = NewcomerInZone1WhenAnnounced(copy ? 711 : 0);
            c.play();
            ui.SetBoxWatch(nullptr);
            EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, newcomer);
            // In the copy pass the number is 711 before and after the swap, so only the Id proves
            // that the newcomer itself is still there.
            EXPECT_EQ(MonsterAt(kPlayer, 1).Id, newcomerId);
            // Covers the cards that also cost the player Life Points, such as 546 and 727: with
            // the aimed monster gone, there must be no damage either.
            EXPECT_EQ(d.PlayerLP, 8000);
            // The card is used up even though it achieved nothing.
            EXPECT_EQ(Top(CemeteryPile(kOpponent)), 700);
        }
}

// Checks that the computer stops at once when one of its cards ends the duel, with another card
// still in its hand and another handler still to run.
TEST_F(RemovalCardsTest, NothingIsPlayedOnceTheDuelIsDecided) {
    SetHand(kOpponent, {Magic(700, 685_fx, {.p1 = 1, .p2 = 2}), Beast(730, 0, 0),
                        Magic(731, 4_fx, {.p1 = 2})});
    Monster(kOpponent, 1, Define(701, {.atk = 500, .mainType = 1}));
    Monster(kOpponent, 2, Define(702, {.atk = 500, .mainType = 2}));
    // The lowest face-up monster, so 685 takes it and burns 1300.
    Monster(kPlayer, 1, Beast(710, 1300, 0));
    Monster(kPlayer, 2, Beast(711, 1000, 0));
    // Below the 1300 damage to come, so the first card decides the duel.
    d.PlayerLP = 1000;
    // The first play decides the duel: its road ends there, and with it the computer's turn.
    ui.RunCommand([] {
        // Both handlers run inside one command, so a duel decided in the first has to stop the
        // second as well.
        oppDestroyMonsterCards();
        oppDestroyMagicTrapCards();
    });
    EXPECT_TRUE(DuelIsOver());
    const Strings boxes = TakeBoxes();
    // An assertion that stops the test, because the next line reads the second box and must not go
    // past the end of the list.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "This card of yours is chosen. | Card Activation");
    // Card 731 would be announced with this text, so a count of zero shows it was not played; the
    // single Card Activation box below belongs to 685.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), kMagicCard), 0);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), kCardActivation), 1);
}

// Same layout as the monster cases, run against the handler for Magic/Trap removal.
TEST_F(RemovalCardsTest, MagicTrapRemovals) {
    const std::vector<Case> cases = {
        {"35 with Param1 2 clears the player's Magic/Trap cards, trap monsters and field card",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 35_fx, {.p1 = 2})});
             t.PutMagicTrap(kPlayer, 2, t.Magic(715, 9999_fx), {.faceDown = 1});
             // A card of the Trap class in a monster zone is a trap monster, and 35 must clear it
             // along with the Magic/Trap zones.
             t.Monster(kPlayer, 1, t.Define(716, {.cls = kClassTrap}));
             t.PutMagicTrap(kOpponent, 1, t.Magic(717, 9999_fx));
             t.d.FieldCard.CardNo = t.Magic(718, 9999_fx, {}, 11);
             // The field card is kept in one place outside both sides' zones, and Owner 1 marks it
             // as the player's.
             t.d.FieldCard.Owner = 1;
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(CountMagicTraps(kPlayer), 0);
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 717);
         }},
        {"35 with a price pays per card of the player's",
         [](LateStepsTest& t) {
             // Param2 is the price per card of the player's: 2 x 500 takes 8000 to 7000. The
             // computer's own 717 is destroyed as well but not charged for; counting it would
             // leave 6500.
             t.SetHand(kOpponent, {t.Magic(700, 35_fx, {.p1 = 3, .p2 = 500})});
             t.PutMagicTrap(kPlayer, 2, t.Magic(715, 9999_fx));
             t.PutMagicTrap(kPlayer, 3, t.Magic(716, 9999_fx));
             t.PutMagicTrap(kOpponent, 1, t.Magic(717, 9999_fx));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent), 0);
         }},
        {"19 destroys only a face-up Magic card, named in the announcement",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 19_fx)});
             // Zone 1 holds a Magic card that is face-down and zone 2 a face-up card that is a
             // Trap. Each fails one half of the rule, so the choice must reach 717 in zone 4.
             t.PutMagicTrap(kPlayer, 1, t.Magic(715, 9999_fx), {.faceDown = 1});
             t.PutMagicTrap(kPlayer, 2, t.Define(716, {.cls = kClassTrap}));
             t.PutMagicTrap(kPlayer, 4, t.Magic(717, 9999_fx));
         },
         {"Your opponent plays Card 700 and destroys your Card 717! | Magic Card"},
         [](LateStepsTest& t) {
             EXPECT_EQ(CountMagicTraps(kPlayer), 2);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
         }},
        {"325 returns the first card to its owner's hand without a window",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 325_fx)});
             t.PutMagicTrap(kPlayer, 3, t.Magic(715, 9999_fx), {.faceDown = 1});
             t.PutMagicTrap(kPlayer, 4, t.Magic(716, 9999_fx));
             // A negation is made ready on purpose. If 325 opened a window, a confirmation box
             // would appear and the card would be stopped; instead 715 goes back to the hand.
             t.NegateNextWindow();
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{715});
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
         }},
        {"815 clears the player's Magic/Trap cards while its named monster stands",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent,
                       {t.Define(700, {.cls = kClassTrap, .effect = 815_fx, .p1 = 701})});
             // Param1 names this monster, and 815 depends on its presence. The Set card and the
             // face-up card of the player's are both cleared.
             t.Monster(kOpponent, 3, t.Beast(701, 1000, 0));
             t.PutMagicTrap(kPlayer, 1, t.Magic(715, 9999_fx), {.faceDown = 1});
             t.PutMagicTrap(kPlayer, 4, t.Magic(716, 9999_fx));
         },
         {LateStepsTest::Played("Card Activation").replace(14, 5, "activates")},
         [](LateStepsTest& t) { EXPECT_EQ(CountMagicTraps(kPlayer), 0); }},
        {"325 sends a taken card back to the computer's own hand",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 325_fx)});
             // The card lies in the player's zone, but `owned = 0` makes it the computer's. The
             // return follows the owner, not the side it lies on.
             t.PutMagicTrap(kPlayer, 2, t.Magic(715, 9999_fx), {.owned = 0});
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{715});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"against a face-up 769 monster 368 skips the face-up Magic rule and takes zone 1",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 368_fx)});
             // The face-up 769 monster is what changes the choice: 368 then takes the Set card in
             // zone 1 and leaves the face-up Magic card in zone 4 alone.
             t.Monster(kPlayer, 1, t.Beast(710, 1000, 0, 0, 4, 769_fx));
             t.PutMagicTrap(kPlayer, 1, t.Magic(715, 9999_fx), {.faceDown = 1});
             t.PutMagicTrap(kPlayer, 4, t.Magic(717, 9999_fx));
         },
         {"Your opponent plays Card 700 and destroys your Card 715! | Magic Card"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 717);
         }},
        {"20 looks zone by zone: a trap monster in zone 2 before a card in zone 3",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 20_fx)});
             // A search through all the Magic/Trap zones first would take 715. Going zone by zone,
             // the trap monster in zone 2 comes before it.
             t.Monster(kPlayer, 2, t.Define(716, {.cls = kClassTrap}));
             t.PutMagicTrap(kPlayer, 3, t.Magic(715, 9999_fx));
         },
         {"Your opponent plays Card 700 and destroys your Card 716! | Magic Card"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 715);
         }},
    };
    RunArmCases(cases, oppDestroyMagicTrapCards);
}

// The player's window after the announcement may take the card named away and bring a copy of
// it into its zone: 19 and 20 destroy the card they named only, and the copy stands as it came.
TEST_F(RemovalCardsTest, MagicTrapRemovalsDestroyOnlyTheCardTheyNamed) {
    // StopCopying ends the copying as well as reporting on it, so every check calls this first. A
    // non-zero copyId proves that a copy really came in and the case tested what it claims.
    const auto copyMade = [](LateStepsTest&) { EXPECT_NE(testing::StopCopying().copyId, 0); };
    const std::vector<Case> cases = {
        {"19 and a copy of the face-up Magic card brought into its zone",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 19_fx)});
             t.PutMagicTrap(kPlayer, 4, t.Magic(717, 9999_fx));
             // Prepared once the card is in zone 4. Afterwards one 717 lies in the Cemetery, the
             // card named, and one stands in the zone, the copy; destroying the copy too would
             // empty the zone.
             testing::CopySetCardInWindows(t, kPlayer, 4, 1);
         },
         {"Your opponent plays Card 700 and destroys your Card 717! | Magic Card"},
         [copyMade](LateStepsTest& t) {
             copyMade(t);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 717);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{717});
         },
         2,
         {},
         {},
         {{717, 1}}},
        {"20 and a copy of the trap monster brought into its zone",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 20_fx)});
             t.Monster(kPlayer, 2, t.Define(716, {.cls = kClassTrap}));
             // A trap monster stands in a monster zone, so this case uses CopyInWindows where the
             // Magic/Trap cases use CopySetCardInWindows.
             testing::CopyInWindows(t, kPlayer, 2, 1);
         },
         {"Your opponent plays Card 700 and destroys your Card 716! | Magic Card"},
         [copyMade](LateStepsTest& t) {
             copyMade(t);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 716);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{716});
         },
         2,
         {},
         {},
         {{716, 1}}},
        {"20 and a copy of the Magic/Trap card brought into its zone",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 20_fx)});
             // 20 also takes face-down cards, so the card named here is a Set one, unlike in the
             // 19 case.
             t.PutMagicTrap(kPlayer, 3, t.Magic(715, 9999_fx), {.faceDown = 1});
             testing::CopySetCardInWindows(t, kPlayer, 3, 1);
         },
         {"Your opponent plays Card 700 and destroys your Card 715! | Magic Card"},
         [copyMade](LateStepsTest& t) {
             copyMade(t);
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 715);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{715});
         },
         2,
         {},
         {},
         {{715, 1}}},
    };
    RunArmCases(cases, oppDestroyMagicTrapCards);
}

}  // namespace
}  // namespace vantor
