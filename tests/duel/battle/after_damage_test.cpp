// What follows dealt battle damage: the dealing monster's own effect, its side's cards that gain
// the damage back or burn, the draw card, and the receiver's answer to a large damage.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

class AfterDamageTest : public testing::FieldTest {
public:
    // The player's monster in zone 1 and the computer's in zone 3, 8000 Life Points each.
    void Board() {
        Fresh(4);
        PutNewMonster(1, 1, 900, 0);
        PutNewMonster(2, 3, 901, 0);
    }
    static int DealerSlot(int dealer) { return dealer == 1 ? 1 : 3; }
    // The dealer's monster deals `damage` in its own attack on the other's monster (or directly).
    static void Deal(int dealer, int damage, bool direct = false) {
        BattleDamageTriggers(dealer, DealerSlot(dealer), damage, dealer,
                             direct ? 0 : DealerSlot(3 - dealer));
    }
    MagicTrapSlot& SetCard(int side, int zone, int number, int code, testing::Params p = {}) {
        return PutNewMagicTrap(side, zone, number, code, p, kClassTrap, 8, 1);
    }
};

TEST_F(AfterDamageTest, TheDealingMonstersOwnEffectDependsOnTheAttack) {
    // 954 marks the monster on a direct attack only; 488 and 1035 are handed the damage dealt,
    // which their effects gain back and use up.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        Board();
        d.Battle.DirectAttack = direct ? -1 : 0;
        MonsterAt(1, 1).EffectCode = 954_fx;
        Deal(1, 1000, direct);
        EXPECT_EQ(MonsterAt(1, 1).EffectUsed, direct ? 1 : 0);
    }
    Board();
    MonsterAt(2, 3).EffectCode = 488_fx;
    Deal(2, 700);
    EXPECT_EQ(d.OppLP, 8700);
    EXPECT_EQ(MonsterAt(2, 3).Param1, 0);
    Board();
    MonsterAt(1, 1).EffectCode = 1035_fx;
    Deal(1, 1200);
    EXPECT_EQ(d.PlayerLP, 9200);
    EXPECT_EQ(MonsterAt(1, 1).Param4, 0);
    for (int dealer : {1, 2}) {
        Board();
        MonsterAt(dealer, DealerSlot(dealer)).EffectCode = 1552_fx;
        Deal(dealer, 1000);
        const Lines boxes = TakeBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0], dealer == 1
                                ? "Your Monster's effect is triggered! | Triggered Effect"
                                : "Your opponent's Monster's effect is triggered! | Triggered "
                                  "Effect");
    }
}

// The equipment and the burn card of the dealer; a shield that zeroes the damage still lets the
// gain of 0 through.
TEST_F(AfterDamageTest, EquipmentGainsTheDamageAndTheBurnCardHitsTheReceiver) {
    const struct {
        const char* name;
        int dealer;
        bool shielded;
        Lines boxes;
        int dealerLP;
        int receiverLP;
    } cases[] = {
        {"the player's equipment and burn card",
         1,
         false,
         {"Your card's effect is triggered! | Triggered Effect",
          "Your card is triggered! | Triggered Effect"},
         8000 + 1000,
         8000 - 1000 - 300},
        {"the computer's",
         2,
         false,
         {"Your opponent's card's effect is triggered! | Triggered Effect",
          "Your opponent's card is triggered! | Triggered Effect"},
         8000 + 1000,
         8000 - 1000 - 300},
        {"a shielded receiver",
         1,
         true,
         {"Your card's effect is triggered! | Triggered Effect",
          "Your card is triggered! | Triggered Effect"},
         8000,
         8000},  // the shield keeps off the burn as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        const int receiver = 3 - c.dealer;
        MonsterAt(c.dealer, DealerSlot(c.dealer)).SubType = 6;
        PutNewMagicTrap(c.dealer, 1, 990, 608_fx, {}, kClassMagic, 3, 0, DealerSlot(c.dealer));
        PutNewMagicTrap(c.dealer, 2, 991, 974_fx, {.p1 = 6, .p2 = 300});
        PutNewMagicTrap(c.dealer, 3, 992, 974_fx, {.p1 = 7, .p2 = 300});  // another Sub-Type
        if (c.shielded) OfSide(receiver, d.PlayerDamageShield, d.OppDamageShield) = -1;
        Deal(c.dealer, 1000);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(LifePoints(c.dealer), c.dealerLP);
        EXPECT_EQ(LifePoints(receiver), c.receiverLP);
    }
}

// The dealer's card that gains the damage back, Set or face up; it is spent even when negated.
TEST_F(AfterDamageTest, TheGainingCardInAZoneIsSpentEvenWhenNegated) {
    const struct {
        const char* name;
        int dealer;
        bool negated;
        Lines boxes;
        int gained;
    } cases[] = {
        {"the player's",
         1,
         false,
         {"You have this card Set.  Would you like to activate it now? | Confirmation",
          "You gain 1000 Life Points! | Effect"},
         1000},
        {"the player's, negated",
         1,
         true,
         {"You have this card Set.  Would you like to activate it now? | Confirmation"},
         0},
        {"the computer's",
         2,
         false,
         {"Your opponent activates this card! | Confirmation",
          "Your opponent gains 1000 Life Points! | Effect"},
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        SetCard(c.dealer, 2, 990, 157_fx);
        // The computer's monster that negates a Trap.
        if (c.negated) PutNewMonster(2, 5, 902, 872_fx);
        Yes();
        Deal(c.dealer, 1000);
        const Lines boxes = TakeBoxes();
        ASSERT_GE(boxes.size(), c.boxes.size());
        EXPECT_EQ(Lines(boxes.begin(), boxes.begin() + static_cast<long>(c.boxes.size())), c.boxes);
        EXPECT_EQ(LifePoints(c.dealer), 8000 + c.gained);
        EXPECT_EQ(MagicTrapAt(c.dealer, 2).CardNumber, 0);
    }
}

// The hand cards that gain the damage back serve only in the dealer's own attack; two side by
// side are both offered.
TEST_F(AfterDamageTest, AdjacentGainingHandCardsAreBothOffered) {
    Board();
    DefinePlain(950, "", 157_fx).Class = kClassTrap;
    DefinePlain(951);
    SetHand(1, {950, 950, 951});
    Yes(2);
    Deal(1, 600);
    EXPECT_EQ(TakeBoxes(),
              (Lines{"You have this card in your hand.  Would you like to activate it now? | "
                     "Confirmation",
                     "You gain 600 Life Points! | Effect",
                     "You have this card in your hand.  Would you like to activate it now? | "
                     "Confirmation",
                     "You gain 600 Life Points! | Effect"}));
    EXPECT_EQ(d.PlayerLP, 9200);
    EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{951});
    EXPECT_EQ(Cards(CemeteryPile(1)), (std::vector<int>{950, 950}));

    // The computer's, in its attack; and none in the other side's attack.
    Board();
    SetHand(2, {950, 951});
    Deal(2, 600);
    EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent activates this card from hand! | Effect",
                                  "Your opponent gains 600 Life Points! | Effect"}));
    EXPECT_EQ(d.OppLP, 8600);
    Board();
    SetHand(1, {950});
    BattleDamageTriggers(1, 1, 600, 2, 3);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{950});
}

// The receiver's answer to a large damage removes every monster card of both decks and both
// Cemeteries, side by side ones included; below its amount it stays Set.
TEST_F(AfterDamageTest, TheLargeDamageAnswerRemovesEveryMonsterCardOfThePiles) {
    for (const int damage : {1999, 2000}) {
        SCOPED_TRACE(damage);
        Board();
        DefinePlain(960);
        DefinePlain(961);
        Define(970, "Spell", kClassMagic, 4);
        SetDeck(1, {960, 961, 970, 960});
        SetCemetery(1, {970, 961, 960});
        SetDeck(2, {960, 960, 970});
        SetCemetery(2, {961});
        SetCard(2, 4, 990, 869_fx, {.p1 = 2000});
        d.PlayerLP = 8000;
        Deal(1, damage);
        if (damage < 2000) {
            EXPECT_EQ(TakeBoxes(), Lines{});
            EXPECT_EQ(MagicTrapAt(2, 4).CardNumber, 990);
            EXPECT_EQ(Cards(DeckPile(1)).size(), 4u);
            continue;
        }
        EXPECT_EQ(TakeBoxes(), Lines{"Your opponent activates this card! | Card Activation"});
        EXPECT_EQ(Cards(DeckPile(1)), std::vector<int>{970});
        EXPECT_EQ(Cards(CemeteryPile(1)), std::vector<int>{970});
        EXPECT_EQ(Cards(DeckPile(2)), std::vector<int>{970});
        EXPECT_EQ(Cards(CemeteryPile(2)), std::vector<int>{990});  // the spent card itself
        EXPECT_EQ(Cards(RemovedPile(1)).size(), 5u);
        EXPECT_EQ(Cards(RemovedPile(2)).size(), 3u);
        EXPECT_EQ(MagicTrapAt(2, 4).CardNumber, 0);
    }
}

// The computer's draw card acts after its piercing monster's damage: it draws, then discards half.
TEST_F(AfterDamageTest, TheComputersDrawCardActsAfterTheDamage) {
    Board();
    MonsterAt(2, 3).Piercing = 1;
    MonsterAt(1, 1).Position = 1;
    PutNewMagicTrap(2, 2, 990, 977_fx, {.p3 = 901, .p4 = 3});
    for (int n : {960, 961, 962}) DefinePlain(n);
    SetDeck(2, {960, 961, 962});
    Deal(2, 500);
    EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent's card's effect is triggered! | Triggered Effect",
                                  "Your opponent discards this card. | Discard",
                                  "Your opponent discards this card. | Discard"}));
    EXPECT_EQ(d.PlayerLP, 7500);
    EXPECT_EQ(d.OppHandCount, 1);
    EXPECT_EQ(d.OppDeckCount, 0);
}

}  // namespace
}  // namespace vantor
