// The monster effects of codes 706-733: discards for extra attacks, skipped phases and draws,
// ATK gained in battle and a sacrifice for copies, both sides where both have an arm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "effects/monster/monster_arm_fixture.h"
#include "state/game.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

int Magic(T& t, int number) {
    return t.Define(number, {.cls = kClassMagic});
}

TEST_F(MonsterArmTest, DiscardForEachAttack) {
    Run({
        {"706 asks about the Magic card only, marks the monster and leaves nothing armed",
         [](T& t) {
             t.Monster(1, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(2, 2, 760, 0);
             t.SetHand(1, {t.Plain(780), Magic(t, 781)});
             t.Activates(1, 706_fx, 1, 1);
         },
         {"Discard this card? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(1)), V{781});
             EXPECT_EQ(t.Cards(HandPile(1)), V{780});
             EXPECT_EQ(MonsterAt(1, 1).Param2, 1);
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {platform::vbYes}},
        {"706 without a Magic card in the hand is refused as written",
         [](T& t) {
             t.Monster(1, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(2, 2, 760, 0);
             t.SetHand(1, {t.Plain(780)});
             t.Activates(1, 706_fx, 1, 1);
         },
         {"You can activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(MonsterAt(1, 1).Param2, 0); },
         1},
        {"the computer's 706 discards its first Magic card and leaves nothing armed",
         [](T& t) {
             t.Monster(2, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(1, 2, 760, 0);
             t.Monster(1, 3, 761, 0);
             t.SetHand(2, {t.Plain(780), Magic(t, 781), Magic(t, 782)});
             t.Activates(2, 706_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(2)), V{781});
             EXPECT_EQ(MonsterAt(2, 1).Param2, 1);
             EXPECT_EQ(t.armed, 0);
         }},
        {"the computer's 706 against one monster does nothing",
         [](T& t) {
             t.Monster(2, 1, 700, 706_fx, {.p1 = 1});
             t.Monster(1, 2, 760, 0);
             t.SetHand(2, {Magic(t, 781)});
             t.Activates(2, 706_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(MonsterAt(2, 1).Param2, 0); }},
    });
}

TEST_F(MonsterArmTest, SkipsAndBattleGains) {
    Run({
        {"714's ignition pays and skips the computer's next Battle Phase, silently",
         [](T& t) {
             t.Monster(1, 1, 700, 714_fx, {.p3 = 1500});
             t.Activates(1, 714_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 6500);
             EXPECT_EQ(t.d.OppBattleSkips, 1);
         },
         1},
        {"714's ignition without the Life Points is refused under its own title",
         [](T& t) {
             t.Monster(1, 1, 700, 714_fx, {.p3 = 1500});
             t.d.PlayerLP = 1499;
             t.Activates(1, 714_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't'"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 1499);
             EXPECT_EQ(t.d.OppBattleSkips, 0);
         },
         1},
        {"714 in the Battle Phase skips the computer's next draw",
         [](T& t) {
             t.d.Phase = 4;
             t.Monster(1, 1, 700, 714_fx, {.p3 = 1500});
             t.Activates(1, 714_fx, 1);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppSkipDraws, 1);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         },
         1},
        {"the computer's 714 skips the player's next draw",
         [](T& t) {
             t.Monster(2, 1, 700, 714_fx, {.p3 = 1500});
             t.Activates(2, 714_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerSkipDraws, 1); }},
        {"723 raises the base ATK for good",
         [](T& t) {
             t.Monster(1, 1, 700, 723_fx, {.p1 = 700}, 1200);
             t.Activates(1, 723_fx, 1, 2);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1900); },
         1},
        {"the computer's 723 raises its base ATK",
         [](T& t) {
             t.Monster(2, 1, 700, 723_fx, {.p1 = 700}, 1200);
             t.Activates(2, 723_fx, 1, 2);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(2, 1).BaseAttack, 1900); }},
    });
}

TEST_F(MonsterArmTest, SacrificeForCopies) {
    Run({
        {"732 with four monsters is refused, though the sacrifice would free a zone",
         [](T& t) {
             t.Monster(1, 1, 700, 732_fx, {.p1 = 2, .p2 = t.Plain(781)});
             for (int slot = 2; slot <= 4; ++slot) t.Monster(1, slot, 758 + slot, 0);
             t.Activates(1, 732_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 700); },
         1},
        {"732 gives itself up for two copies",
         [](T& t) {
             t.Monster(1, 1, 700, 732_fx, {.p1 = 2, .p2 = t.Plain(781)});
             t.Monster(1, 2, 760, 0);
             t.Activates(1, 732_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(1)), V{700});
             EXPECT_EQ(CountMonsters(1), 3);
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 781);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 781);
         },
         1,
         {},
         {},
         {{781, 2}}},
        {"the computer's 732 says so, gives itself up and places the copies",
         [](T& t) {
             t.Monster(2, 1, 700, 732_fx, {.p1 = 2, .p2 = t.Plain(781)});
             t.Activates(2, 732_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T&) { EXPECT_EQ(CountMonsters(2), 2); },
         2,
         {},
         {},
         {{781, 2}}},
    });
}

}  // namespace
}  // namespace vantor
