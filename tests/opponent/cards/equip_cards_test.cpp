// The computer's equip cards and its piercing boost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

class EquipCardsTest : public LateStepsTest {};

// The equip cards in this file are announced under this title. The piercing boost uses Card
// Activation instead, so its cases spell out their own text.
const std::string kMagicCard = LateStepsTest::Played("Magic Card");

// The own monster zone the card in the computer's Magic/Trap zone is bound to; 0 when the card
// lies in no zone.
int BoundTo(int card) {
    // The lowest zone holding the card decides if several copies lie on the field. A result of 0
    // can also come from a card that stands in a zone with no target, so the cases that expect 0
    // check the Cemetery as well.
    for (int z = 1; z <= 5; ++z)
        if (MagicTrapAt(kOpponent, z).CardNumber == card) return MagicTrapAt(kOpponent, z).Target;
    return 0;
}

TEST_F(EquipCardsTest, TargetsAndConditions) {
    const std::vector<Case> cases = {
        {"10 goes to the lowest fitting zone",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 10_fx, {.p1 = 6})});
             // Zone 1 fails because its 5 does not match the 6 in p1. Zones 2 and 4 both fit, and
             // the lower number wins although the monster in zone 4 has three times the ATK.
             t.Monster(kOpponent, 1, t.Beast(710, 1000, 0, 5));
             t.Monster(kOpponent, 2, t.Beast(711, 1000, 0, 6));
             t.Monster(kOpponent, 4, t.Beast(712, 3000, 0, 6));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(BoundTo(700), 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"a face-down monster is never equipped",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 118_fx, {.p1 = 6})});
             // The monster matches p1 in every other way, so being face down is the only thing
             // that keeps the card in the hand.
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0, 6), {.faceDown = 1});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"the fourth Magic/Trap card stops every later play",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 88_fx), t.Magic(701, 96_fx)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
             // Three zones are filled beforehand, so 700 becomes the fourth card. The limit is
             // reached with one of the five zones still free, and 701 stays in the hand although
             // the same monster stands ready.
             for (int z = 1; z <= 3; ++z) t.PutMagicTrap(kOpponent, z, t.Magic(720 + z, 9999_fx));
         },
         {kMagicCard},
         [](LateStepsTest& t) { EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{701}); }},
        {"of two adjacent copies the second waits for the next call",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 9_fx, {.p1 = 3});
             // When the first copy leaves, the second slides into its position, which the pass
             // over the hand has already dealt with. The pass goes on to the next position and so
             // misses it until it is called again.
             t.SetHand(kOpponent, {t.Beast(730, 0, 0), c, c});
             t.Monster(kOpponent, 1, t.Define(711, {.atk = 1000, .mainType = 3}));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{730, 700}));
         }},
        {"858 takes a fusion monster up to its Level",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 858_fx, {.p1 = 6, .p2 = 2})});
             // Each of the first two monsters fails one condition: Level 7 is above the 6 in p1,
             // and a subKind of 10 is not accepted for a p2 of 2. The third has Level 6 and a
             // subKind of 12, which is accepted, so the limit itself is still allowed.
             t.Monster(kOpponent, 1, t.Define(711, {.atk = 1000, .level = 7, .subKind = 2}));
             t.Monster(kOpponent, 2, t.Define(712, {.atk = 1000, .level = 6, .subKind = 10}));
             t.Monster(kOpponent, 3, t.Define(713, {.atk = 1000, .level = 6, .subKind = 12}));
         },
         {kMagicCard},
         [](LateStepsTest& t) { EXPECT_EQ(BoundTo(700), 3); }},
        {"13 only while behind on Life Points",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 13_fx), t.Magic(701, 13_fx)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
             // A deficit of 100 is enough. The next case leaves both sides at their starting Life
             // Points and shows that the comparison is strict.
             t.d.OppLP = 7900;
         },
         {kMagicCard},
         [](LateStepsTest& t) { EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{701}); }},
        {"13 at equal Life Points stays",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 13_fx)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"692 with a hand of three stays",
         [](LateStepsTest& t) {
             // The hand is counted with the equip card itself still in it: three cards exceed the
             // 2 in p2, while the next case has exactly two and plays.
             t.SetHand(kOpponent,
                       {t.Magic(700, 692_fx, {.p2 = 2}), t.Beast(730, 0, 0), t.Beast(731, 0, 0)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 3); }},
        {"692 with a hand of two is played",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 692_fx, {.p2 = 2}), t.Beast(730, 0, 0)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
         },
         {kMagicCard},
         [](LateStepsTest& t) { EXPECT_EQ(BoundTo(700), 1); }},
        {"17 takes a monster named by number or by rules name; an unused 0 names none",
         [](LateStepsTest& t) {
             // Card 730 separates the two equip cards. After 700 leaves, 701 moves from third to
             // second, which is the next position to be examined, so both are played in one call;
             // side by side, the second would be passed over.
             t.SetHand(kOpponent, {t.Magic(700, 17_fx, {.p1 = 134}), t.Beast(730, 0, 0),
                                   t.Magic(701, 545_fx, {.p1 = 17})});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
             t.Define(712, {.atk = 1000});
             // 712 fits 700 only through its rules name, and card 17 fits 701 through its own
             // number. The monster in zone 1 has neither, and if an unused parameter of 0 were
             // compared with its unset rules name, both cards would wrongly land there.
             t.g.cards[712].RulesName = 134;
             t.Monster(kOpponent, 2, 712);
             t.Monster(kOpponent, 3, t.Beast(17, 1000, 0));
         },
         {kMagicCard, kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(BoundTo(700), 2);
             EXPECT_EQ(BoundTo(701), 3);
         }},
        {"625 matches the keyword in any letter case",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 625_fx);
             // The keyword is compared as a part of the name, not as a whole word: "wyrm" is found
             // inside "WYRMling". The monster in zone 1 comes first but has no such text in its
             // name.
             t.g.cards[c].TextParam1 = "wyrm";
             t.SetHand(kOpponent, {c});
             t.Monster(kOpponent, 1, t.Define(711, {.atk = 1000, .name = "Old Stone"}));
             t.Monster(kOpponent, 2, t.Define(712, {.atk = 1000, .name = "Ash WYRMling"}));
         },
         {kMagicCard},
         [](LateStepsTest& t) { EXPECT_EQ(BoundTo(700), 2); }},
        {"588 as the last hand card is placed and discards nothing",
         [](LateStepsTest& t) {
             // The discard is a cost taken from what remains in the hand after the card is placed.
             // With nothing left the cost is dropped, and the card still stays bound.
             t.SetHand(kOpponent, {t.Magic(700, 588_fx)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(BoundTo(700), 1);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"588 with a copy of itself behind it discards that copy for its cost",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 588_fx);
             // Both copies share one number, so the one being placed and the one being discarded
             // must be told apart by position. One ends up bound in a zone and the other is the
             // single card in the Cemetery.
             t.SetHand(kOpponent, {c, c});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
         },
         {kMagicCard, "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(BoundTo(700), 1);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"148 keeps its ATK boost",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 148_fx, {.p1 = 6, .p2 = 300, .p3 = 300})});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0, 6));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             // Both boosts are defined as 300, but the placed card keeps only one: Param2 holds
             // the ATK boost and Param3 is cleared. PickResult2 is 1 for this choice.
             EXPECT_EQ(t.g.effects.PickResult2, 1);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Param2, 300);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Param3, 0);
         }},
        {"a negated equip card goes to the Cemetery",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 88_fx)});
             t.Monster(kOpponent, 1, t.Beast(711, 1000, 0));
             t.NegateNextWindow();
         },
         {kMagicCard,
          "You have a Card 690 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             // A negated card is spent: it is neither left in a zone nor returned to the hand, and
             // it reaches the Cemetery exactly once.
             EXPECT_EQ(BoundTo(700), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
    };
    RunArmCases(cases, oppEquipCards);
}

TEST_F(EquipCardsTest, PiercingBoost) {
    const std::vector<Case> cases = {
        {"1312 needs a monster of the player's",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 1312_fx, {.p1 = 500})});
             // The computer has a monster to boost, so the empty side of the player alone makes
             // the card wait.
             t.Monster(kOpponent, 1, t.Beast(711, 1200, 0));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"1312 boosts the first of the strongest and lets it pierce",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 1312_fx, {.p1 = 500})});
             t.Monster(kOpponent, 1, t.Beast(711, 1200, 0));
             // Zones 3 and 5 tie at 1800 and zone 1 is weaker, so the strongest has to be replaced
             // only by a strictly higher ATK for zone 3 to win.
             t.Monster(kOpponent, 3, t.Beast(712, 1800, 0));
             t.Monster(kOpponent, 5, t.Beast(713, 1800, 0));
             t.Monster(kPlayer, 1, t.Beast(720, 100, 0));
         },
         {LateStepsTest::Played("Card Activation"), "Your opponent chooses this Monster. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).TurnAttackBonus, 500);
             EXPECT_EQ(MonsterAt(kOpponent, 3).Piercing, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 5).TurnAttackBonus, 0);
             // Unlike an equip card, the boost does not remain on the field. Its effect is kept in
             // the monster's own fields, and the card goes straight to the Cemetery.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
    };
    RunArmCases(cases, oppEquipCards);
}

// The computer's discarder answers the player's counter with the first Magic card of its hand:
// the equip card itself, still in the hand during the window. It is then neither bound nor left
// twice; the piercing boost behind a discarded card leaves from where it lies.
TEST_F(EquipCardsTest, AnAnswerThatMovesTheHandDuringTheWindow) {
    const std::vector<Case> cases = {
        {"the equip card discarded during the window is not bound",
         [](LateStepsTest& t) {
             // 700 is the only card in the hand and therefore the first Magic card the discarder
             // finds. Afterwards it must be noticed that the card has gone: placing it would bind
             // a discarded card, and sending it off again would put a second 700 into the
             // Cemetery.
             t.SetHand(kOpponent, {t.Magic(700, 88_fx)});
             t.Monster(kOpponent, 1, t.Beast(716, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
             t.NegateNextWindow();
         },
         {kMagicCard,
          "You have a Card 690 placed. Would you like to activate it now? | Confirmation",
          "Your opponent activates this Monster's effect! | Effect Activation",
          "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(BoundTo(700), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"1312 behind a card discarded during the window",
         [](LateStepsTest& t) {
             t.Monster(kPlayer, 1, t.Beast(711, 1000, 0));
             // Discarding 701 moves 700 from second to first. Leaving by the old position would
             // take 702 instead, so the last card is there to show a wrong removal.
             t.SetHand(kOpponent,
                       {t.Magic(701, 0), t.Magic(700, 1312_fx, {.p1 = 500}), t.Magic(702, 0)});
             t.Monster(kOpponent, 1, t.Beast(716, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
             t.NegateNextWindow();
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent chooses this Monster. | Effect",
          "You have a Card 690 placed. Would you like to activate it now? | Confirmation",
          "Your opponent activates this Monster's effect! | Effect Activation",
          "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             // 701 lies below 700, which shows that the boost is still in the hand during the
             // window and leaves only after it. The monster is chosen before the window opens, as
             // the order of the boxes above shows.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{701, 700}));
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{702});
         }},
    };
    RunArmCases(cases, oppEquipCards);
}

// The window sends the chosen own monster in zone 1 away and brings another into the zone
// while the card stands: the newcomer was never chosen, and the card is spent on nothing.
TEST_F(EquipCardsTest, ACardWhoseMonsterTheWindowReplacedLeavesTheNewcomerAlone) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"88, an equip card", 88_fx},
        {"1312, the piercing boost", 1312_fx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both passes run in one test, so the field, hand and Cemetery have to be reset; otherwise
        // the second card would start among the remains of the first.
        Fresh();
        const int card = Magic(700, c.code, {.p1 = 500});
        Monster(kOpponent, 1, Beast(710, 1000, 0));
        // The piercing boost waits unless the player has a monster, so this one is needed for the
        // second pass to reach the window at all.
        Monster(kPlayer, 1, Beast(711, 500, 0));
        const int newcomer = OwnNewcomerInZone1();
        // The newcomer waits in the hand behind the played card and reaches zone 1 during the
        // window. An empty hand at the end therefore means that both cards have left it.
        SetHand(kOpponent, {card, newcomer});
        oppEquipCards();
        // This confirms that the exchange took place; without it the zeros below could come from a
        // monster that was never replaced. The zone number alone is not enough to identify the
        // target, since zone 1 is occupied both before and after the window.
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, newcomer);
        EXPECT_EQ(MonsterAt(kOpponent, 1).TurnAttackBonus, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 1).Piercing, 0);
        EXPECT_EQ(BoundTo(card), 0);
        EXPECT_EQ(Top(CemeteryPile(kOpponent)), card);
        EXPECT_EQ(d.OppHandCount, 0);
    }
}

}  // namespace
}  // namespace vantor
