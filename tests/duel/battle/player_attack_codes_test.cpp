// The effect codes of the player's attack up to the damage step: the declaration, the attack
// triggers, destruction without battle, attachment, the computer's further answers, the reveal,
// the damage-step modifiers and the direct attack.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/battle/player_attack_fixture.h"

namespace vantor {
namespace {

using testing::kActivate;
using testing::kDefends;
using testing::kDirect;
using testing::kDirectly;
using testing::kOnMonster;
using testing::kOppDestroyed;
using testing::kOwnDestroyed;
using testing::kShown;
using testing::Params;
using T = testing::PlayerAttackCodesTest;

// Sends the player's attacker, usually at 1500 ATK, through PlayerMonsterAttack with one effect
// code or a small combination at a time. Most tests are tables of Case rows passed to Run: an
// arrange step, the target zone with 0 for a direct attack, the boxes expected in order, and where
// needed a check of the state and a list of effect calls. The tests that need the returned target,
// a box's style or varying Life Points call the attack themselves. Yes and No stand in the arrange
// step because the question comes up during the attack.
class PlayerAttackDeclarationTest : public T {};

// The order of the boxes tells when a code acts. 1477 shows its box ahead of the attack message,
// on either side, and the pair 909 and 859 changes the attack message itself from the monster to a
// direct attack.
TEST_F(PlayerAttackDeclarationTest, CardsActingAtTheDeclaration) {
    const Case cases[] = {
        {"909 beside an 859 card turns the attack into a direct one",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 1000, 0);
             t.PutNewMagicTrap(2, 1, 950, 909_fx);
             t.PutNewMagicTrap(2, 2, 951, 859_fx);
         },
         3,
         // The partner card answers the battle damage in its own way.
         {"Your opponent uses this card! | Effect", kDirect, kShown, kDirectly,
          "Your opponent's card is triggered! | Effect"},
         [](T& t) {
             // The monster in zone 3 is still there because the attack went past it. The flag is
             // compared with -1, so a plain 1 in this cell would fail.
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903);
             EXPECT_EQ(t.d.Battle.DirectAttack, -1);
         }},
        {"909 alone does nothing",
         [](T& t) {
             // The same field as before without the 859 card: the attack stays on the monster,
             // which shows that the pair is needed and not 909 by itself.
             t.Att();
             t.Def(3, 1000, 1000, 0);
             t.PutNewMagicTrap(2, 1, 950, 909_fx);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        {"the attacker's 1477 resolves before the declaration",
         [](T& t) {
             t.Att(1477_fx);
             t.Def(3, 1000, 1000, 0);
         },
         3,
         {"Your Monster's effect is triggered! | Effect", kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"resolve 1 1 1477 900 1 0"}},
        {"the target's 1477 resolves on an attack on it",
         [](T& t) {
             // The call is now listed for side 2 with card 903 in zone 3, where the case before
             // has side 1 with card 900 in zone 1.
             t.Att();
             t.Def(3, 1000, 1000, 0, 1477_fx);
         },
         3,
         {"Your opponent's Monster's effect is triggered! | Effect", kOnMonster, kShown,
          kOppDestroyed},
         nullptr,
         {"resolve 2 2 1477 903 3 0"}},
        {"547 doubles the stake of a direct attack",
         [](T& t) { t.Att(547_fx); },
         0,
         {kDirect, kDirectly},
         [](T& t) { EXPECT_EQ(t.d.DoubleStake, -1); }},
    };
    for (const Case& c : cases) Run(c);
}

// The computer's Set 1003 card turns an attack it can afford to answer into a direct attack and
// is used up; the attacked monster strikes back afterwards.
TEST_F(PlayerAttackDeclarationTest, TheCounterAttackCard) {
    for (int lifePoints : {8000, 4000}) {
        SCOPED_TRACE(lifePoints);
        Fresh(4);
        // The Life Points are set after Fresh and before the attack, since the computer weighs
        // them while deciding whether to use its card.
        d.OppLP = lifePoints;
        Att();
        Def(3, 1000, 1000, 0);
        PutNewMagicTrap(2, 1, 950, 1003_fx, {}, kClassTrap, 8, 1);
        const AttackTarget went = PlayerMonsterAttack(1, {.slot = 3});
        const Lines boxes = TakeBoxes();
        // 3 x 1500 is below 8000 but not below 4000.
        const bool used = lifePoints == 8000;
        const Lines opening = used ? Lines{"Your opponent activates this card! | Card Activation",
                                           kDirect, kShown, kDirectly}
                                   : Lines{kOnMonster, kShown, kOppDestroyed};
        // An assertion that stops the test is needed here: with fewer boxes than expected, the
        // range built on the next line would run past the end of the list.
        ASSERT_GE(boxes.size(), opening.size());
        // Just the opening boxes are compared, as the strike of the attacked monster can add more
        // after them.
        EXPECT_EQ(Lines(boxes.begin(), boxes.begin() + opening.size()), opening);
        EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, used ? 0 : 950);
        EXPECT_EQ(went.direct, used ? 1 : 0);
        // The used card lets the full ATK through, 8000 - 1500 = 6500. Unused, the battle costs
        // the difference, 4000 - (1500 - 1000) = 3500.
        EXPECT_EQ(d.OppLP, used ? 6500 : 3500);
    }
}

// Codes whose work is done elsewhere are recognised by the listed effect call; those that change
// ATK or destroy a monster are recognised by the Life Points or by an empty zone.
TEST_F(PlayerAttackDeclarationTest, AttackTriggers) {
    const Case cases[] = {
        {"224 acts as the attack begins",
         [](T& t) {
             t.Att(224_fx);
             t.Def(3, 1000, 1000, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 224 1 0 900"}},
        {"382 acts against a defence-position target",
         [](T& t) {
             t.Att(382_fx);
             t.Def(3, 0, 1000, 1);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 382 1 0 900"}},
        {"382 does not act against an attack-position target",
         [](T& t) {
             // The counterpart of the case before: the same code, but the target stands in attack
             // position, and no effect call is listed.
             t.Att(382_fx);
             t.Def(3, 1000, 1000, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        {"384 grows against the named Main-Type",
         [](T& t) {
             // The target has to be of Main-Type 5 to match p1. Then 1500 + 600 = 2100 beats 1800
             // by 300 and leaves the computer 7700; without the gain the attacker would lose this
             // battle.
             t.Att(384_fx, {.p1 = 5, .p2 = 600});
             t.Types(t.Def(3, 1800, 1000, 0), 5, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7700); }},
        {"the target's 1554 grows against the attacker's Main-Type",
         [](T& t) {
             // Here the attacker is given the matching type and the target grows: 1000 + 1000 =
             // 2000 against 1500 destroys the attacker and costs the player 500.
             t.Types(t.Att(), 5, 0);
             t.Def(3, 1000, 1000, 0, 1554_fx, {.p1 = 5, .p2 = 1000});
         },
         3,
         {kOnMonster, kShown, kOwnDestroyed},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); }},
        {"391 asks, Yes",
         [](T& t) {
             t.Att(391_fx);
             t.Def(3, 1000, 1000, 0);
             t.Yes();
         },
         3,
         {kOnMonster, "Would you like to activate this Monster's effect? | Confirmation", kShown,
          kOppDestroyed},
         nullptr,
         {"effect 1 391 1 0 900"}},
        {"391 asks, No",
         [](T& t) {
             t.Att(391_fx);
             t.Def(3, 1000, 1000, 0);
             t.No();
         },
         3,
         {kOnMonster, "Would you like to activate this Monster's effect? | Confirmation", kShown,
          kOppDestroyed}},
        {"the target's 391 acts while its cost is below the Life Points",
         [](T& t) {
             // The cost of 500 lies well below the Life Points. No question is expected in the
             // boxes, unlike for the player's own 391 above.
             t.Att();
             t.Def(3, 1000, 1000, 0, 391_fx, {.p1 = 500});
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 2 391 3 0 903"}},
        {"758 destroys a surviving target of the named Sub-Type after the battle",
         [](T& t) {
             // DEF 2000 survives the attack and costs the player 500, so the empty zone afterwards
             // is the work of the effect. The attacker's card holds the matching Sub-Type 7 in p2,
             // whereas the target's card in the next case holds the attacker's 4 in p1.
             t.Att(758_fx, {.p1 = 2, .p2 = 7});
             t.Types(t.Def(3, 0, 2000, 1), 0, 7);
         },
         3,
         {kOnMonster, kShown, kDefends, "Your opponent's Monster is destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
        {"the target's 758 destroys the attacker after the battle",
         [](T& t) {
             // The target falls in the battle, 1500 against 1000, and its effect still takes the
             // attacker with it: the effect's box comes after the battle's.
             t.Types(t.Att(), 0, 4);
             t.Def(3, 1000, 1000, 0, 758_fx, {.p1 = 4});
         },
         3,
         {kOnMonster, kShown, kOppDestroyed, "Your Monster is destroyed! | Effect"},
         [](T& t) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0); }},
        {"1000 acts on a direct attack",
         [](T& t) { t.Att(1000_fx); },
         0,
         {kDirect, kDirectly},
         nullptr,
         {"effect 1 1000 1 0 900"}},
        {"the target's 1355 resolves in attack position",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 1000, 0, 1355_fx);
         },
         3,
         {kOnMonster, "Your opponent's Monster's effect is triggered! | Triggered Effect", kShown,
          kOppDestroyed},
         nullptr,
         {"resolve 2 2 1355 903 3 0"}},
    };
    for (const Case& c : cases) Run(c);
}

// The question of 391 and 1041 offers No as its default answer.
TEST_F(PlayerAttackDeclarationTest, TheTriggerQuestionDefaultsToNo) {
    for (int code : {391_fx, 1041_fx}) {
        SCOPED_TRACE(code);
        Fresh(4);
        Att(code);
        Def(3, 1000, 1000, 0);
        // The answer is queued although the choice itself does not matter here; what is examined
        // is the style of the box that was shown.
        No();
        PlayerMonsterAttack(1, {.slot = 3});
        const auto* box = Box("Would you like to activate this Monster's effect?");
        // Stops the test when the question did not appear, since the pointer is read on the next
        // line.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Style, platform::vbYesNo | platform::vbDefaultButton2);
    }
}

// A monster that destroys its target outright ends the attack there: no reveal, no battle.
TEST_F(PlayerAttackDeclarationTest, DestructionWithoutBattle) {
    constexpr const char* kActivated = "Your Monster's effect is activated! | Effect";
    // Shared by the cases that destroy outright. The Life Points stay at 8000 because no damage
    // step was reached, and AttackDeclared is back at 0 although the attack message had been
    // shown.
    const auto gone = [](T& t) {
        EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
        EXPECT_EQ(t.d.OppLP, 8000);
        EXPECT_EQ(t.d.AttackDeclared, 0);
    };
    const Case cases[] = {
        {"848 on a face-up defence-position target",
         [](T& t) {
             // DEF 3000 would hold against 1500 in a battle, so an empty zone can come from the
             // effect alone.
             t.Att(848_fx);
             t.Def(3, 0, 3000, 1);
         },
         3,
         {kOnMonster, kActivated},
         gone},
        {"848 leaves an attack-position target to the battle",
         [](T& t) {
             // In attack position the 1000 ATK counts and the DEF of 3000 does not, so the
             // attacker wins by ordinary battle and the reveal box appears again.
             t.Att(848_fx);
             t.Def(3, 1000, 3000, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        {"1169 on a target of a Level up to its own value",
         [](T& t) {
             // With 3000 ATK the target would beat the attacker, so its removal without loss shows
             // that the effect came before the battle.
             t.Att(1169_fx, {.p1 = 4});
             t.Def(3, 3000, 3000, 0);
         },
         3,
         {kOnMonster, kActivated},
         gone},
        {"509 on a face-down target",
         [](T& t) {
             t.Att(509_fx);
             t.Def(3, 0, 3000, 1, 0, {}, 1);
         },
         3,
         {kOnMonster, kActivated},
         gone},
        {"882, Yes: the face-down target goes on top of its deck",
         [](T& t) {
             t.Att(882_fx);
             t.Def(3, 0, 3000, 1, 0, {}, 1);
             t.Yes();
         },
         3,
         {kOnMonster, kActivated,
          "Would you like to put your opponent's Monster on top of his or her deck? | "
          "Confirmation"},
         [](T& t) {
             // Index 1 is the top of the deck, so the card is the next one there instead of lying
             // in the cemetery.
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
             EXPECT_EQ(t.d.OppDeck[1], 903);
         }},
        {"882, No: the face-down target is destroyed",
         [](T& t) {
             t.Att(882_fx);
             t.Def(3, 0, 3000, 1, 0, {}, 1);
             t.No();
         },
         3,
         {kOnMonster, kActivated,
          "Would you like to put your opponent's Monster on top of his or her deck? | "
          "Confirmation"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{903}); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackDeclarationTest, AMonsterAttachesItselfAsEquipment) {
    const Case cases[] = {
        {"164: the attacker becomes an Equipment card bound to the target",
         [](T& t) {
             t.Att(164_fx, {.p1 = 300});
             t.Def(3, 1000, 1000, 0);
         },
         3,
         {kOnMonster, "Your monster attaches to your opponent's monster! | Effect Activation"},
         [](T& t) {
             // Target numbers a zone of the other side as 6 plus the zone: the computer's zone 3
             // gives 9 here, and the player's zone 1 gives 7 for the computer's equipment in the
             // next case. The value p1 travels along as Param1, and the card leaves its monster
             // zone.
             const MagicTrapSlot& e = MagicTrapAt(1, 1);
             EXPECT_EQ(e.CardNumber, 900);
             EXPECT_EQ(e.Target, 9);
             EXPECT_EQ(e.Param1, 300);
             EXPECT_EQ(Owned(kPlayer, e), 1);
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903);
         }},
        {"270: the target attaches to the attacker and stops the attack",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 1000, 0, 270_fx);
         },
         3,
         {kOnMonster, "Your opponent's monster attaches to your monster! | Effect Activation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 903);
             EXPECT_EQ(MagicTrapAt(2, 1).Target, 7);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
             // The attack ends with the attachment: 903 has left its monster zone for the magic
             // and trap zones, so there is no target left to fight, and the computer's Life Points
             // are untouched.
             EXPECT_EQ(t.d.Battle.AttackInProgress, 0);
             EXPECT_EQ(t.d.OppLP, 8000);
         }},
        {"164 on a direct attack has nothing to attach to",
         [](T& t) { t.Att(164_fx); },
         0,
         {kDirect, kDirectly},
         [](T& t) { EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackDeclarationTest, TheComputersFurtherAnswers) {
    const Case cases[] = {
        {"1223 negates the attack once",
         [](T& t) {
             // The negating monster stands in zone 2 and is not the one attacked, so the code is
             // looked for beyond the target. EffectUsed then marks it as spent.
             t.Att();
             t.Def(3, 1000, 1000, 0);
             t.Def(2, 100, 100, 0, 1223_fx);
         },
         3,
         {kOnMonster, "Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(2, 2).EffectUsed, 1);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903);
             EXPECT_EQ(t.d.Battle.AttackInProgress, 0);
         }},
        // The second card slides into the place of the first and is passed over.
        {"1351: the card that slides into a used card's place is not looked at",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 1000, 0);
             // The text names 903, the number of the attacked monster, which is what makes the
             // hand card fit. One discard gives 1000 + 600 = 1600, enough to beat 1500 by 100 and
             // leave the player 7900.
             t.DefinePlain(960, "", 1351_fx, {.p1 = 600, .text = "903"});
             t.DefinePlain(961, "", 1351_fx, {.p1 = 300, .text = "903"});
             t.DefinePlain(962);
             t.SetHand(2, {960, 961, 962});
         },
         3,
         {kOnMonster, "Your opponent discards this card to activate its effect! | Effect", kShown,
          kOwnDestroyed},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(2)), (std::vector<int>{961, 962}));
             EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, 600);
             EXPECT_EQ(t.d.PlayerLP, 7900);
         }},
        {"1351: fitting hand cards apart are each discarded to strengthen the target",
         [](T& t) {
             // Card 962 now lies between the two. When 960 is discarded, 962 slides into its place
             // and is the one passed over, so 961 is still reached. The bonuses add up to 900, and
             // 1900 - 1500 = 400 leaves the player 7600.
             t.Att();
             t.Def(3, 1000, 1000, 0);
             t.DefinePlain(960, "", 1351_fx, {.p1 = 600, .text = "903"});
             t.DefinePlain(961, "", 1351_fx, {.p1 = 300, .text = "903"});
             t.DefinePlain(962);
             t.SetHand(2, {960, 962, 961});
         },
         3,
         {kOnMonster, "Your opponent discards this card to activate its effect! | Effect",
          "Your opponent discards this card to activate its effect! | Effect", kShown,
          kOwnDestroyed},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(2)), std::vector<int>{962});
             EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, 900);
             EXPECT_EQ(t.d.PlayerLP, 7600);
         }},
    };
    for (const Case& c : cases) Run(c);
}

// The position of kShown in the lists separates the stages: 708 and 709 show their box before the
// reveal, while 1007 and 1476 follow it.
TEST_F(PlayerAttackDeclarationTest, TheRevealAndAfterIt) {
    constexpr const char* kTargetActs =
        "Your opponent's Monster's effect is activated! | Effect Activation";
    const Case cases[] = {
        {"708 revealed: the attacker goes into defence and the attack stops",
         [](T& t) {
             t.Att();
             t.Def(3, 500, 500, 1, 708_fx, {.p2 = 400}, 1);
         },
         3,
         {kOnMonster, kTargetActs, kShown},
         [](T& t) {
             // The attacker is turned to defence and the target gains p2 for good, 500 + 400 = 900
             // in its base ATK. Neither monster is destroyed, as no battle follows.
             EXPECT_EQ(MonsterAt(1, 1).Position, 1);
             EXPECT_EQ(MonsterAt(2, 3).BaseAttack, 900);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903);
         }},
        {"708 already face-up does nothing",
         [](T& t) {
             // Placed face-up, the same monster has no reveal to react to, and its DEF of 500
             // falls to the attack.
             t.Att();
             t.Def(3, 500, 500, 1, 708_fx, {.p2 = 400});
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        {"709 revealed: the attacker's ATK burns the player",
         [](T& t) {
             // The player loses the ATK of the own attacker, 8000 - 1500 = 6500.
             t.Att();
             t.Def(3, 500, 500, 1, 709_fx, {}, 1);
         },
         3,
         {kOnMonster, kTargetActs, kShown},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 6500); }},
        {"1007, Yes: the target changes position before the battle",
         [](T& t) {
             // Against 2000 ATK the attacker would lose. Turned to defence the target has 500 DEF,
             // so it is destroyed, and the computer keeps 8000 because a beaten defender costs
             // nothing.
             t.Att(1007_fx);
             t.Def(3, 2000, 500, 0);
             t.Yes();
         },
         3,
         {kOnMonster, kShown, kActivate, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"the attacker's 1476 resolves against the target",
         [](T& t) {
             // The last two numbers of the listed call are the zones of the acting monster and of
             // the other one: 1 and 3 here, 3 and 1 when the target has the code.
             t.Att(1476_fx);
             t.Def(3, 1000, 1000, 0);
         },
         3,
         {kOnMonster, kShown, "Your Monster's effect is triggered! | Triggered Effect",
          kOppDestroyed},
         nullptr,
         {"resolve 1 2 1476 900 1 3"}},
        {"the target's 1476 resolves against the attacker",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 1000, 0, 1476_fx);
         },
         3,
         {kOnMonster, kShown, "Your opponent's Monster's effect is triggered! | Triggered Effect",
          kOppDestroyed},
         nullptr,
         {"resolve 2 1 1476 903 3 1"}},
        {"a monster of the family weakens a target by its A counters",
         [](T& t) {
             // The attacker is defined anew without an effect code, so its name is what places it
             // in the family. Two counters take 600 from the target, 1800 down to 1200, and 1500 -
             // 1200 = 300 is the damage.
             t.Define(900, testing::CardDef{.atk = 1500, .def = 1000, .name = "Quillbrow Lancer"});
             t.PutMonster(1, 1, 900);
             t.Def(3, 1800, 1000, 0).ACounters = 2;
         },
         3,
         {"Your Quillbrow Lancer attacks your opponent's Monster! | Attack", kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000 - 300); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackDeclarationTest, TheDamageStepModifiers) {
    const Case cases[] = {
        // 1501 / 2 = 750.5 goes to the even 750; with a modifier of 1, 751.5 goes to 752. A
        // defender of exactly that DEF holds without damage.
        {"54 adds half the target's ATK, a half to the even neighbour",
         [](T& t) {
             // The attacker has 100 ATK, so 100 + 750 = 850 meets the DEF exactly. Rounding up to
             // 751 would destroy the target instead.
             t.Att(0, {}, 100);
             t.PutNewMagicTrap(1, 2, 950, 54_fx, {}, kClassTrap, 8, 0, 1);
             t.Def(3, 1501, 850, 1);
         },
         3,
         {kOnMonster, kShown, "The Defending monster defends!  Nothing happens! | Battle"}},
        {"54 with a modifier already standing",
         [](T& t) {
             // The 384 supplies the standing modifier of 1. The half is added to it before
             // rounding, 1 + 750.5 = 751.5 to 752, and 100 + 752 = 852 meets the DEF. Rounding the
             // half first would give 851 and miss it.
             t.Att(384_fx, {.p1 = 0, .p2 = 1}, 100);
             t.PutNewMagicTrap(1, 2, 950, 54_fx, {}, kClassTrap, 8, 0, 1);
             t.Def(3, 1501, 852, 1);
         },
         3,
         {kOnMonster, kShown, "The Defending monster defends!  Nothing happens! | Battle"}},
        {"699, Yes: Life Points buy ATK",
         [](T& t) {
             // 1000 Life Points are paid and 1000 ATK gained: 1500 + 1000 = 2500 beats 2000 by
             // 500. Without the purchase the attacker would lose.
             t.Att();
             t.PutNewMagicTrap(1, 2, 950, 699_fx, {.p1 = 1000, .p2 = 1000}, kClassTrap, 8, 0, 1);
             t.Def(3, 2000, 0, 0);
             t.Yes();
         },
         3,
         {kOnMonster, kShown, kActivate, kOppDestroyed},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"699 is not offered without the Life Points",
         [](T& t) {
             t.Att();
             t.PutNewMagicTrap(1, 2, 950, 699_fx, {.p1 = 1000, .p2 = 1000}, kClassTrap, 8, 0, 1);
             // 900 is below the price of 1000, so the question must not appear; the attacker wins
             // this battle on its own.
             t.d.PlayerLP = 900;
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        {"the computer's 699 answers an attack it would lose",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 0, 0);
             // Different values tell price and gain apart: p1 costs the computer 500, and p2
             // raises the target to 1000 + 1000 = 2000, which beats 1500 by 500. Both sides end at
             // 7500.
             t.PutNewMagicTrap(2, 2, 950, 699_fx, {.p1 = 500, .p2 = 1000}, kClassTrap, 8, 0, 3);
         },
         3,
         {kOnMonster, kShown, "Your opponent activates this card's effect! | Effect Activation",
          kOwnDestroyed},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
        {"496 on both sides takes the other's base ATK",
         [](T& t) {
             // Both sides reach 2500, 1500 + 1000 and 1000 + 1500, and fall together. If the
             // second effect counted the attacker's raised ATK instead of its base, the target
             // would win.
             t.Att(496_fx);
             t.Def(3, 1000, 0, 0, 496_fx);
         },
         3,
         {kOnMonster, kShown, "Your Monster's effect is activated! | Effect",
          "Your opponent's Monster's effect is activated! | Effect",
          "Both monsters are destroyed! | Battle"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
         }},
        {"the attacker's 349 only shows itself",
         [](T& t) {
             // The target's Sub-Type 6 matches p1, so the effect is announced; the list asks for
             // nothing beyond that box and the usual victory.
             t.Att(349_fx, {.p1 = 6});
             t.Types(t.Def(3, 1000, 0, 0), 0, 6);
         },
         3,
         {kOnMonster, kShown, "Your Monster's effect is activated! | Effect", kOppDestroyed}},
        {"the target's 240 acts before the battle",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 0, 0, 240_fx);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 2 240 3 0 903"}},
    };
    for (const Case& c : cases) Run(c);
}

// These rows have no defender and aim at 0. The direct hit is the same throughout, and the effect
// is read from the cards afterwards: 892, for example, raises the base ATK from 1500 to 1700.
TEST_F(PlayerAttackDeclarationTest, TheDirectAttackEffects) {
    const Case cases[] = {
        {"181 takes defence position after the attack",
         [](T& t) { t.Att(181_fx); },
         0,
         {kDirect, kDirectly},
         [](T& t) {
             EXPECT_EQ(MonsterAt(1, 1).Position, 1);
             EXPECT_EQ(MonsterAt(1, 1).Param1, 2);
         }},
        {"477 loses its base ATK",
         [](T& t) { t.Att(477_fx); },
         0,
         {kDirect, kDirectly},
         [](T& t) { EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 0); }},
        {"489 has attacked once the field is empty",
         [](T& t) { t.Att(489_fx); },
         0,
         {kDirect, kDirectly},
         [](T& t) { EXPECT_EQ(MonsterAt(1, 1).AttackedThisTurn, 1); }},
        {"892 grows by its value",
         [](T& t) { t.Att(892_fx, {.p1 = 200}); },
         0,
         {kDirect, kDirectly},
         [](T& t) { EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1700); }},
        {"1347, No: it keeps attack position",
         [](T& t) {
             // No has to be queued because the question follows the damage box, while the attack
             // call is still running.
             t.Att(1347_fx);
             t.No();
         },
         0,
         {kDirect, kDirectly, kActivate},
         [](T& t) { EXPECT_EQ(MonsterAt(1, 1).Position, 0); }},
        {"590 counts the direct attack",
         [](T& t) {
             // The count is kept by a card in the magic and trap zones and not by the attacker, so
             // it is read from Param2 of zone 4.
             t.Att();
             t.PutNewMagicTrap(1, 4, 950, 590_fx, {}, kClassMagic, 6);
         },
         0,
         {kDirect, kDirectly},
         [](T& t) { EXPECT_EQ(MagicTrapAt(1, 4).Param2, 1); }},
    };
    for (const Case& c : cases) Run(c);
}

// After a redirection the caller learns the zone the attack was fought against.
TEST_F(PlayerAttackDeclarationTest, TheRedirectedTargetReachesTheCaller) {
    Fresh(4);
    Att();
    Def(2, 0, 500, 0);
    // The 1068 monster is not the one aimed at, yet it draws the attack from zone 2 to itself.
    Def(4, 0, 1000, 1, 1068_fx);
    const AttackTarget went = PlayerMonsterAttack(1, {.slot = 2});
    EXPECT_EQ(went.slot, 4);
    EXPECT_EQ(went.direct, 0);
    // The attacker's own record has to follow the redirection as well: zone 4 counts as attacked,
    // and zone 2, where the attack was first sent, stays at 0.
    EXPECT_EQ(MonsterAt(1, 1).AttackedTarget[4], 1);
    EXPECT_EQ(MonsterAt(1, 1).AttackedTarget[2], 0);
}

}  // namespace
}  // namespace vantor
