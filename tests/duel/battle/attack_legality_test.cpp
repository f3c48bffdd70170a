// Whether a monster may attack or be attacked, and what its attack costs, for both sides.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

// Builds a small board, asks PayAttackCost, CanAttack or CanBeAttacked about one monster, and
// compares the answer with Life Points, piles, zones and message boxes. PayAttackCost is used in
// two ways: with false as its last argument it only tells whether the cost can be met, with true
// it also takes the payment. Side 1 is the player and side 2 the computer, so 3 - side is the
// other one. Fresh comes before the cards are placed in each pass, because the loops reuse one
// fixture and a card left from an earlier case would change the next answer.
class AttackLegalityTest : public testing::FieldTest {};

// The boundary is inclusive: against a cost of 1000, 800 Life Points are refused, while exactly
// 1000 are accepted and leave 0.
TEST_F(AttackLegalityTest, ALifePointCostMustBeAffordableAndPayingToZeroEndsTheDuelOnce) {
    for (int lifePoints : {800, 1000}) {
        SCOPED_TRACE(lifePoints);
        Fresh(4);
        PutNewMonster(1, 1, 900, 52_fx, {.p1 = 1000});
        d.PlayerLP = lifePoints;
        EXPECT_EQ(PayAttackCost(1, 1, false), lifePoints >= 1000);
        // The query must leave Life Points untouched whether it accepts or refuses.
        EXPECT_EQ(d.PlayerLP, lifePoints);
        if (lifePoints < 1000) continue;
        // This payment ends the duel, so it goes through RunCommand instead of a direct call, and
        // its return value is dropped. The outcome is read from the duel state afterwards.
        ui.RunCommand([] { PayAttackCost(1, 1, true); });
        EXPECT_EQ(d.PlayerLP, 0);
        EXPECT_TRUE(DuelIsOver());
        EXPECT_EQ(CountBoxes("You have lost the duel!"), 1);
    }
}

// The attacker pays for the toll card on its own side as well as the opposing one: 8000 - 500 -
// 500 = 7000. The other side keeps its 8000, whichever side attacks.
TEST_F(AttackLegalityTest, TollCardsOfBothSidesChargeEveryAttack) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Fresh(4);
        PutNewMagicTrap(1, 2, 990, 177_fx, {.p1 = 500}, kClassMagic, 6);
        PutNewMagicTrap(2, 4, 991, 177_fx, {.p1 = 500}, kClassMagic, 6);
        PutNewMonster(side, 1, 900, 0);
        EXPECT_TRUE(PayAttackCost(side, 1, true));
        EXPECT_EQ(LifePoints(side), 7000);
        EXPECT_EQ(LifePoints(3 - side), 8000);
    }
}

TEST_F(AttackLegalityTest, DeckCardsAreDiscardedForTheCost) {
    Fresh(4);
    // The cost card stands on the computer's side, yet the cards come from the deck of the
    // attacking player.
    PutNewMagicTrap(2, 1, 990, 105_fx, {.p1 = 2}, kClassMagic, 6);
    PutNewMonster(1, 1, 900, 0);
    for (int n : {950, 951, 952}) DefinePlain(n);
    SetDeck(1, {950, 951, 952});
    EXPECT_TRUE(PayAttackCost(1, 1, true));
    EXPECT_EQ(TakeBoxes(), (Lines{"This card is discarded from your deck! | Cost",
                                  "This card is discarded from your deck! | Cost"}));
    // The front of the list is the top of the deck: a cost of 2 takes 950 and then 951, which
    // reach the Cemetery in that order, and 952 stays.
    EXPECT_EQ(Cards(DeckPile(1)), (std::vector<int>{952}));
    EXPECT_EQ(Cards(CemeteryPile(1)), (std::vector<int>{950, 951}));
    // One card cannot meet a cost of 2, so the attack is refused; a short deck is not accepted as
    // part payment.
    SetDeck(1, {950});
    EXPECT_FALSE(PayAttackCost(1, 1, false));
}

// A cost card that offers to summon a copy of itself from the deck must not find itself there:
// it has left the deck before it reaches the Cemetery, and the card behind it stays.
TEST_F(AttackLegalityTest, ADeckCardPaidForTheCostIsOutOfTheDeckBeforeItsCemeteryTrigger) {
    Fresh(4);
    PutNewMagicTrap(2, 1, 990, 105_fx, {.p1 = 1}, kClassMagic, 6);
    PutNewMonster(1, 1, 900, 0);
    DefinePlain(950, "Returning hound", 868_fx);
    DefinePlain(951);
    SetDeck(1, {950, 951});
    Yes(2);
    EXPECT_TRUE(PayAttackCost(1, 1, true));
    // 951 is still here because it is neither part of the cost of 1 nor a copy of 950.
    EXPECT_EQ(Cards(DeckPile(1)), (std::vector<int>{951}));
    EXPECT_EQ(Cards(RemovedPile(1)), (std::vector<int>{950}));
    // The one monster is the attacker itself, so the trigger summoned nothing.
    EXPECT_EQ(CountMonsters(1), 1);
    EXPECT_NE(Box("You have no legal cards in your hand or deck."), nullptr);
}

// With candidates in zones 2 and 5 around the attacker in zone 3, zone 2 is given up. Its
// CardNumber becomes 0, which marks an empty slot, and zone 5 is untouched.
TEST_F(AttackLegalityTest, TheComputersMonsterSacrificesTheLowerZone) {
    Fresh(4);
    PutNewMonster(2, 2, 900, 0);
    PutNewMonster(2, 3, 901, 59_fx).CurrentAttack = 1500;
    PutNewMonster(2, 5, 902, 0);
    EXPECT_TRUE(PayAttackCost(2, 3, true));
    EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent sacrifices this Monster. | Sacrifice"}));
    EXPECT_EQ(MonsterAt(2, 2).CardNumber, 0);
    EXPECT_EQ(MonsterAt(2, 5).CardNumber, 902);
    // Alone on its field it may not attack.
    ClearMonsterSlot(2, 5);
    EXPECT_FALSE(PayAttackCost(2, 3, false));
}

// The monster asked about is the one in zone 1 of the row's side; monsters placed in other zones
// only set the scene. Several rows come in pairs that differ in one detail, such as the Level
// lock, which bars this monster with p1 = 4 but not with p1 = 5.
TEST_F(AttackLegalityTest, CanAttackRows) {
    const struct {
        const char* name;
        int side;
        std::function<void(AttackLegalityTest&)> arrange;
        bool may;
    } cases[] = {
        {"plain", 1, [](auto&) {}, true},
        {"the computer's monster in defence", 2, [](auto&) { MonsterAt(2, 1).Position = 1; },
         false},
        {"the player's monster in defence", 1, [](auto&) { MonsterAt(1, 1).Position = 1; }, true},
        {"208 after a counted attack", 1,
         [](auto& t) {
             // The attack was made by the monster in zone 2, yet it is zone 1 that loses its right
             // to attack.
             t.PutNewMagicTrap(2, 1, 990, 208_fx, {}, kClassMagic, 6);
             t.PutNewMonster(1, 2, 901, 0).AttackedThisTurn = 1;
         },
         false},
        {"208 untouched by the attack-again marks 3 and 4", 1,
         [](auto& t) {
             // Both neighbours carry nonzero marks, so a test for "not 0" in place of a counted
             // attack would wrongly bar zone 1.
             t.PutNewMagicTrap(1, 1, 990, 208_fx, {}, kClassMagic, 6);
             t.PutNewMonster(1, 2, 901, 0).AttackedThisTurn = 3;
             t.PutNewMonster(1, 3, 902, 0).AttackedThisTurn = 4;
         },
         true},
        {"a card bound to it", 1,
         [](auto& t) { t.PutNewMagicTrap(2, 1, 990, 178_fx, {}, kClassTrap, 8, 0, 7); }, false},
        {"a card bound to another monster", 1,
         [](auto& t) { t.PutNewMagicTrap(2, 1, 990, 178_fx, {}, kClassTrap, 8, 0, 8); }, true},
        {"a Set lock does not act", 1,
         [](auto& t) { t.PutNewMagicTrap(2, 1, 990, 260_fx, {}, kClassTrap, 8, 1); }, true},
        {"a face-up lock of the other side", 1,
         [](auto& t) { t.PutNewMagicTrap(2, 1, 990, 260_fx, {}, kClassTrap, 8); }, false},
        {"a Level lock at its Level", 2,
         [](auto& t) { t.PutNewMagicTrap(1, 1, 990, 1143_fx, {.p1 = 4}, kClassTrap, 8); }, false},
        {"a Level lock above its Level", 2,
         [](auto& t) { t.PutNewMagicTrap(1, 1, 990, 1143_fx, {.p1 = 5}, kClassTrap, 8); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        // Placed before arrange runs, since some rows edit this monster through MonsterAt.
        PutNewMonster(c.side, 1, 900, 0);
        c.arrange(*this);
        EXPECT_EQ(CanAttack(c.side, 1), c.may);
    }
}

TEST_F(AttackLegalityTest, CanBeAttackedRows) {
    const struct {
        const char* name;
        int side;
        std::function<void(AttackLegalityTest&)> arrange;
        std::vector<int> choosable;  // zones 1-3 that may be chosen
    } cases[] = {
        {"plain", 2, [](auto&) {}, {1, 2, 3}},
        {"a face-up 1553 monster among three is the only target",
         2,
         [](auto&) { MonsterAt(2, 2).EffectCode = 1553_fx; },
         {2}},
        {"the player's 597 monster shields its namesakes",
         1,
         [](auto& t) {
             // "Card 9" is the beginning of the names of all three monsters, including the
             // bearer's own. The bearer in zone 2 stays choosable all the same, while zones 1 and
             // 3 drop out.
             MonsterAt(1, 2).EffectCode = 597_fx;
             MonsterAt(1, 2).TextParam1 = "Card 9";
         },
         {2}},
        {"the computer's 597 monster shields nothing",
         2,
         [](auto& t) {
             // The same set-up as the row before, moved to side 2, where it has no effect.
             MonsterAt(2, 2).EffectCode = 597_fx;
             MonsterAt(2, 2).TextParam1 = "Card 9";
         },
         {1, 2, 3}},
        {"1552 is shielded by another monster bearing its keyword",
         2,
         [](auto& t) {
             // The keyword names the monster in zone 2, so the bearer in zone 1 is protected, but
             // the namesake that shields it can still be chosen.
             MonsterAt(2, 1).EffectCode = 1552_fx;
             MonsterAt(2, 1).TextParam1 = "Card 902";
         },
         {2, 3}},
        {"1552 without a namesake beside it",
         2,
         [](auto& t) {
             MonsterAt(2, 1).EffectCode = 1552_fx;
             MonsterAt(2, 1).TextParam1 = "Nobody";
         },
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        // The numbers 901 to 903 give each zone its own card name, which lets a keyword match one
        // monster or all of them.
        for (int z = 1; z <= 3; ++z) PutNewMonster(c.side, z, 900 + z, 0);
        c.arrange(*this);
        std::vector<int> choosable;
        for (int z = 1; z <= 3; ++z)
            if (CanBeAttacked(c.side, z)) choosable.push_back(z);
        // Comparing the whole list catches a zone wrongly offered as well as one wrongly withheld.
        EXPECT_EQ(choosable, c.choosable);
    }
}

}  // namespace
}  // namespace vantor
