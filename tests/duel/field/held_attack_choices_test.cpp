// What an attack, a battle or a summon chose at one step and acts on at a later one is the
// monster chosen, not its zone: a monster that came into that zone in between is neither the
// attacker, nor the attacker a Sacrifice was made for, nor the monster that locks an opposing
// one, nor a battle's fighter, nor a clicked target.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/screen/duel_screen.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

class HeldAttackChoicesTest : public testing::FieldTest {
public:
    void SetUp() override {
        FieldTest::SetUp();
        // Every question is answered Yes, but a monster comes in defence position.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) {
            const bool position = box.Text.find("attack mode?") != std::string::npos;
            return std::optional<int>(position ? vbNo : vbYes);
        });
    }
    bool Shown(const std::string& prefix) const {
        for (const auto& text : Texts())
            if (text.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // A command between two clicks takes the player's monster in the zone away and brings a copy
    // of the same card into that zone: another object.
    void CopyReplaces(int slot) {
        const int card = MonsterAt(kPlayer, slot).CardNumber;
        DestroyMonster(kPlayer, slot);
        MonsterSlot& m = PutMonster(kPlayer, slot, card, {.turnsInPlay = 1});
        m.CurrentAttack = 1000;
    }
};

// The attacker waits for its target click; the player's Instant Magic spends it and brings its
// Token into the attacker's zone in defence position. The click on the target attacks with nothing.
TEST_F(HeldAttackChoicesTest, AMonsterBroughtIntoTheAttackersZoneDoesNotAttack) {
    LoadCardLibrary();
    Fresh(Phase::Battle);
    const int attacker = 1166, instant = 1173, token = 1174;
    ASSERT_EQ(Card(instant).EffectCode, 730_fx);
    ASSERT_EQ(Card(instant).Param1, attacker);
    ASSERT_EQ(Card(instant).Param2, token);
    PutMonster(kPlayer, 1, attacker, {.turnsInPlay = 1});
    PutNewMonster(kOpponent, 2, 901, 0);
    SetHand(kPlayer, {instant});
    RefreshBoard();
    OwnMonsterClick(1);
    ASSERT_EQ(d.AttackDeclared, 1);
    d.CurrentIndex = 1;
    PlayCardClick();
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, token);
    ASSERT_EQ(MonsterAt(kPlayer, 1).Position, 1);
    ui.ClearRecords();
    OppMonsterClick(2);
    EXPECT_FALSE(Shown("Your ")) << ::testing::PrintToString(Texts());
    EXPECT_EQ(d.AttackDeclared, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedTarget[2], 0);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 901);
    EXPECT_EQ(d.OppLP, 8000);
}

// The declaration's questions: a copy that came into the clicked monster's zone meanwhile is
// not the monster whose attack was offered.
TEST_F(HeldAttackChoicesTest, TheDirectAttackOfferedIsForTheMonsterClicked) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Fresh(Phase::Battle);
        MonsterSlot& m = PutNewMonster(kPlayer, 1, 900, 0);
        m.TurnsInPlay = 1;
        m.EffectFlag = 1;
        PutNewMonster(kOpponent, 2, 901, 0);
        if (replaced) testing::CopyAtBox(*this, kPlayer, 1, "can attack your opponent directly");
        OwnMonsterClick(1);
        testing::StopCopying();
        EXPECT_EQ(Shown("Your Card 900 attacks!"), !replaced);
        EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, replaced ? 0 : 1);
        EXPECT_EQ(d.OppLP, replaced ? 8000 : 7000);
        EXPECT_EQ(d.AttackDeclared, 0);
    }
}

// The attacker asked for a Sacrifice; before the Sacrifice's click a copy of it has taken its
// zone. The Sacrifice is made, but the copy is not made able to attack.
TEST_F(HeldAttackChoicesTest, TheSacrificeForAnAttackerThatLeftMakesNoOtherMonsterAble) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Fresh(Phase::Battle);
        PutNewMonster(kPlayer, 1, 900, 59_fx).TurnsInPlay = 1;
        PutNewMonster(kPlayer, 3, 903, 0);
        OwnMonsterClick(1);
        ASSERT_EQ(d.PendingEffect.ArmedCode, 59_fx);
        if (replaced) CopyReplaces(1);
        ui.ClearRecords();
        OwnMonsterClick(3);
        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
        EXPECT_EQ(Shown("Your Card 900 can now attack during this turn!"), !replaced);
        EXPECT_EQ(MonsterAt(kPlayer, 1).Param4, replaced ? 0 : 1);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// With the attacker replaced, its zone holds another monster: that one is a Sacrifice like any.
TEST_F(HeldAttackChoicesTest, TheMonsterNowInTheAttackersZoneMayBeTheSacrifice) {
    Fresh(Phase::Battle);
    PutNewMonster(kPlayer, 1, 900, 59_fx).TurnsInPlay = 1;
    OwnMonsterClick(1);
    CopyReplaces(1);
    ui.ClearRecords();
    OwnMonsterClick(1);
    EXPECT_FALSE(Shown("You cannot sacrifice that monster to itself."));
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The player's 185 monster asks for an opposing monster; the computer's 366 answers its summon
// and destroys it. The click that follows locks nothing and says nothing of a lock.
TEST_F(HeldAttackChoicesTest, TheChoiceOfAMonsterDestroyedBeforeTheClickEnds) {
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        Fresh(Phase::Main1);
        PutNewMonster(kOpponent, 2, 901, 0);
        if (answered) PutNewMagicTrap(kOpponent, 1, 990, 366_fx, {.p1 = 500}, kClassTrap, 0, 1);
        CardRecord& summoned = Define(905, "Card 905", kClassMonster, 1, 185_fx);
        summoned.Attack = 1000;
        summoned.Level = 4;
        SetHand(kPlayer, {905});
        d.CurrentIndex = 1;
        PlayCardClick();
        ASSERT_TRUE(Shown("Choose one of your opponent's monsters."));
        ASSERT_EQ(d.PendingEffect.ArmedCode, 33_fx);
        ASSERT_EQ(Occupied(MonsterAt(kPlayer, 1)), !answered);
        ui.ClearRecords();
        OppMonsterClick(2);
        EXPECT_EQ(Shown("Your opponent's Card 901 cannot attack while your monster is in play!"),
                  !answered);
        EXPECT_EQ(MonsterAt(kOpponent, 2).LockedBySlot, answered ? 0 : 1);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(g.effects.PickResult1, 0);
    }
}

// 607 chooses its attacker, then the Sacrifice; the Sacrifice's question may see the attacker
// replaced by a copy. The copy is not the attacker the price was paid for.
TEST_F(HeldAttackChoicesTest, TheDirectAttackBoughtBySacrificeIsTheChosenAttackers) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Fresh(Phase::Main1);
        Define(960,
               {.cls = kClassMagic, .effect = 607_fx, .p1 = 900, .text1 = "Imp", .subKind = 4});
        PutNewMonster(kPlayer, 1, 900, 0);
        Define(903, {.atk = 500, .name = "Imp of the Bog"});
        PutMonster(kPlayer, 2, 903);
        SetHand(kPlayer, {960});
        d.CurrentIndex = 1;
        if (replaced) testing::CopyAtBox(*this, kPlayer, 1, "Sacrifice this Monster?");
        PlayCardClick();
        testing::StopCopying();
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 900);
        EXPECT_EQ(MonsterAt(kPlayer, 1).EffectFlag, replaced ? 0 : 1);
    }
}

// The cards that pay discards once their target is clicked: a copy that came into the target's
// zone while the discard window stood open is not the target, and stays.
TEST_F(HeldAttackChoicesTest, TheDiscardsPaidForAClickedTargetReachOnlyThatTarget) {
    const struct {
        const char* name;
        int code;
        int side;      // the clicked card's side
        bool monster;  // a monster (else a Magic card)
    } cases[] = {
        {"876 on an opposing monster", 876_fx, kOpponent, true},
        {"876 on an own monster", 876_fx, kPlayer, true},
        {"876 on an opposing Magic card", 876_fx, kOpponent, false},
        {"999 on an opposing monster", 999_fx, kOpponent, true},
    };
    for (const auto& c : cases) {
        for (bool replaced : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (replaced ? ", replaced" : ""));
            Fresh(Phase::Main1);
            PutNewMonster(kPlayer, 1, 900, c.code, {.p1 = 1, .p2 = 0}).CurrentAttack = 2000;
            MonsterAt(kPlayer, 1).BaseAttack = 2000;
            d.PendingEffect.ArmedCode = c.code;
            field_actions::HoldPendingSource(1);
            const int zone = 3;
            if (c.monster) {
                PutNewMonster(c.side, zone, 901, 0).BaseAttack = 500;
            } else {
                PutNewMagicTrap(c.side, zone, 902, 0, {}, kClassMagic, 0);
            }
            Define(905, {.atk = 100});
            SetHand(kPlayer, {905});
            const int before = c.monster ? MonsterIdAt(c.side, zone) : MagicTrapAt(c.side, zone).Id;
            ui.OnModal("DiscardForm", [&](platform::Form& f) {
                if (replaced) {
                    if (c.monster) {
                        DestroyMonster(c.side, zone);
                        PutMonster(c.side, zone, 901).BaseAttack = 500;
                    } else {
                        DestroyMagicTrap(c.side, zone);
                        PutMagicTrap(c.side, zone, 902);
                    }
                }
                ui.Click(static_cast<DiscardForm&>(f).Command3D3);
            });
            if (c.side == kPlayer) {
                OwnMonsterClick(zone);
            } else if (c.monster) {
                OppMonsterClick(zone);
            } else {
                OppMagicTrapClick(zone);
            }
            ui.OnModal("DiscardForm", nullptr);
            const std::vector<int> cemetery = Cards(CemeteryPile(kPlayer));
            EXPECT_EQ(std::count(cemetery.begin(), cemetery.end(), 905), 1);
            const int now = c.monster ? MonsterIdAt(c.side, zone) : MagicTrapAt(c.side, zone).Id;
            if (replaced) {
                EXPECT_NE(now, 0);
                EXPECT_NE(now, before);
            } else {
                EXPECT_EQ(now, 0);
            }
        }
    }
}

// The computer's 876 chooses one of the player's monsters and then discards; a copy that came
// into the chosen zone at the discard is not the chosen monster.
TEST_F(HeldAttackChoicesTest, TheComputers876ReturnsOnlyTheMonsterItChose) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Fresh(Phase::Main1);
        d.TurnSide = kOpponent;
        PutNewMonster(kOpponent, 1, 900, 876_fx, {.p1 = 1});
        PutNewMonster(kPlayer, 2, 901, 0);
        Define(905, {.atk = 100});
        SetHand(kOpponent, {905});
        if (replaced) testing::CopyAtBox(*this, kPlayer, 2, "Your opponent discards");
        MonsterEffect(kOpponent, 876_fx, 1, 0, 900);
        testing::StopCopying();
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, replaced ? 901 : 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)).size(), replaced ? 0u : 1u);
    }
}

// The battle's monsters read after its windows are the monsters that fought: 942's blow comes
// back from the other fighter only while it stands, 1361 marks only that fighter, 234 weakens
// only the named attacker and 679 measures only it.
TEST_F(HeldAttackChoicesTest, TheBattlesMonstersAreReadOnlyWhileTheyStand) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        // 942: the player's monster destroyed in battle deals the other fighter's ATK.
        Fresh(Phase::Battle);
        PutNewMonster(kPlayer, 1, 900, 942_fx).TurnsInPlay = 1;
        MonsterSlot& other = PutNewMonster(kOpponent, 2, 901, 0);
        other.BaseAttack = 2000;
        other.TurnAttackBonus = 500;
        RefreshBoard();
        if (replaced) testing::CopyAtBox(*this, kOpponent, 2, "Monster's effect is activated!");
        OwnMonsterClick(1);
        OppMonsterClick(2);
        testing::StopCopying();
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
        EXPECT_EQ(d.OppLP, replaced ? 8000 : 5500);

        // 1361, destroyed by any cause, marks the last battle's other monster.
        for (int side : {kPlayer, kOpponent}) {
            Fresh(Phase::Main2);
            const int other = side == kPlayer ? kOpponent : kPlayer;
            PutNewMonster(side, 1, 910, 1361_fx, {.p1 = 2});
            PutNewMonster(other, 2, 911, 0);
            NoteBattleFighter(other, 2);
            if (replaced) {
                DestroyMonster(other, 2);
                PutMonster(other, 2, 911);
            }
            DestroyMonster(side, 1);
            EXPECT_EQ(MonsterAt(other, 2).ACounters, replaced ? 0 : 2) << side;
        }

        // 234: heads takes the named attacker's strength, not a newcomer's.
        Fresh(Phase::Battle);
        PutNewMagicTrap(kPlayer, 1, 920, 234_fx, {}, kClassTrap, 0);
        PutNewMonster(kOpponent, 3, 921, 0);
        NameAttacker(kOpponent, 3);
        if (replaced) {
            DestroyMonster(kOpponent, 3);
            PutNewMonster(kOpponent, 3, 922, 0);
        }
        NextTosses({true});
        TriggerSetCards(kPlayer, 234_fx, 0, SetOffer::First);
        EXPECT_EQ(MonsterAt(kOpponent, 3).AttackModifier, replaced ? 0 : -1000);

        // 679 shields itself from an attacker twice as strong: the named one only.
        Fresh(Phase::Battle);
        PutNewMonster(kPlayer, 2, 930, 679_fx);
        PutNewMonster(kOpponent, 3, 931, 0).CurrentAttack = replaced ? 1000 : 3000;
        NameAttacker(kOpponent, 3);
        if (replaced) {
            DestroyMonster(kOpponent, 3);
            PutNewMonster(kOpponent, 3, 932, 0).CurrentAttack = 3000;
        }
        EXPECT_EQ(CanBeAttacked(kPlayer, 2), replaced);
    }
}

// A lock lasts while the monster that set it stands: a copy that came into its zone since does
// not keep it, on either side.
TEST_F(HeldAttackChoicesTest, ALockEndsWithTheMonsterThatSetIt) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        // The player's 185 monster locks the clicked opposing monster.
        Fresh(Phase::Main1);
        PutNewMonster(kPlayer, 1, 900, 185_fx);
        PutNewMonster(kOpponent, 2, 901, 0);
        d.PendingEffect.ArmedCode = 33_fx;
        field_actions::HoldPendingSource(1);
        OppMonsterClick(2);
        ASSERT_EQ(MonsterAt(kOpponent, 2).LockedBySlot, 1);
        // The computer's 33 monster locks the player's strongest.
        PutNewMonster(kPlayer, 3, 903, 0).CurrentAttack = 1500;
        PutNewMonster(kOpponent, 4, 902, 33_fx);
        LockStrongestAttacker(4, 33_fx);
        ASSERT_EQ(MonsterAt(kPlayer, 3).LockedBySlot, 4);
        if (replaced) {
            DestroyMonster(kPlayer, 1);
            PutMonster(kPlayer, 1, 900);
            DestroyMonster(kOpponent, 4);
            PutMonster(kOpponent, 4, 902);
        }
        RefreshBoard();
        EXPECT_EQ(MonsterAt(kOpponent, 2).LockedBySlot, replaced ? 0 : 1);
        EXPECT_EQ(MonsterAt(kPlayer, 3).LockedBySlot, replaced ? 0 : 4);
    }
}

}  // namespace
}  // namespace vantor
