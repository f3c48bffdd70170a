// The computer's Set cards in any battle: fired by fixed rules, each reaching the monster of its
// side in this battle whichever side attacks, and never fired when that side has none.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"

namespace vantor {
namespace {

// The fixture calls OppBattleTraps directly instead of declaring an attack, so a test sees what
// the Set cards alone do. Sides are plain numbers here: 1 is the player and 2 the computer, which
// is why 3 - side gives the other one.
class OppBattleTrapsTest : public testing::FieldTest {
public:
    // The player's monster in zone 1, the computer's in zone 3.
    void Board(int playerAtk = 1500, int oppAtk = 1500) {
        // Base and current ATK are set together so that they start out equal; a test that passes
        // one value changes the player's monster and leaves the computer's at 1500. Sub-Type 15 is
        // what the tests of 309 match through the card's Param1.
        Fresh(4);
        MonsterSlot& mine = PutNewMonster(1, 1, 900, 0);
        mine.BaseAttack = mine.CurrentAttack = playerAtk;
        MonsterSlot& theirs = PutNewMonster(2, 3, 901, 0);
        theirs.BaseAttack = theirs.CurrentAttack = oppAtk;
        theirs.SubType = 15;
    }
    // The slot is returned by reference, and the card is always a Trap on the computer's side.
    // Calls may fill several zones, as the test of zones 2 and 4 does.
    MagicTrapSlot& SetCard(int zone, int number, int code, testing::Params p = {}) {
        return PutNewMagicTrap(2, zone, number, code, p, kClassTrap, 8, 1);
    }
    // The player's attack from zone 1 on zone 3, or the computer's from zone 3 on zone 1.
    static void Battle(int attackingSide, bool direct = false) {
        // A direct attack is told by target zone 0. The defender's monster may still stand on the
        // field, but it is not part of the battle.
        if (attackingSide == 1)
            OppBattleTraps(1, 1, direct ? 0 : 3);
        else
            OppBattleTraps(2, 3, direct ? 0 : 1);
    }
};

// Each row runs with both attacking sides and expects the same bonus, so the card must find its
// monster by side and not by the attacker's or target's role. With ATK 1500, 656 takes 750 and 309
// adds 1500; 360 gives 200, its 100 for each of the two cards in the computer's Cemetery.
TEST_F(OppBattleTrapsTest, EachCardReachesItsSidesMonsterInEitherDirection) {
    const struct {
        const char* name;
        int code;
        int p1;
        int side;  // whose monster the card changes
        int bonus;
        const char* box;
    } cases[] = {
        {"169 weakens the player's monster", 169_fx, 700, 1, -700,
         "Your opponent activates a Card 990! | Trap Card"},
        {"656 halves the player's monster", 656_fx, 0, 1, -750,
         "Your opponent activates a Card 990! | Trap Card"},
        {"360 strengthens the computer's monster", 360_fx, 100, 2, 200,
         "Your opponent activates a Card 990! | Trap Card"},
        {"309 doubles the computer's monsters", 309_fx, 0, 2, 1500,
         "Your opponent activated this card! | Activation"},
    };
    for (const auto& c : cases) {
        for (int attackingSide : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " side " + std::to_string(attackingSide));
            Board();
            SetCemetery(2, {901, 901});
            SetCard(2, 990, c.code, {.p1 = c.p1});
            // For 309 the card record gets 15, the Sub-Type of the computer's monster, while the
            // Set slot was given 0; the other codes have the same number in both places.
            g.cards[990].Param1 = c.code == 309_fx ? 15 : c.p1;
            Battle(attackingSide);
            EXPECT_EQ(TakeBoxes(), Lines{c.box});
            EXPECT_EQ(MonsterAt(c.side, c.side == 1 ? 1 : 3).TurnAttackBonus, c.bonus);
            // The other monster of the battle has to stay unchanged, so a card that reached both
            // sides would fail here.
            EXPECT_EQ(MonsterAt(3 - c.side, c.side == 1 ? 3 : 1).TurnAttackBonus, 0);
            EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
        }
    }
}

// 169 and 656 act on the player's monster, so they are tried in the computer's direct attack; the
// other codes act on the computer's monster and are tried in the player's. Both monsters are on
// the field throughout: only target zone 0 keeps the card from firing.
TEST_F(OppBattleTrapsTest, ACardWhoseSideHasNoMonsterInTheBattleDoesNotFire) {
    const struct {
        int code;
        int attackingSide;  // a direct attack of this side
    } cases[] = {{169_fx, 2}, {656_fx, 2}, {54_fx, 1},   {906_fx, 1},
                 {360_fx, 1}, {309_fx, 1}, {1566_fx, 1}, {73_fx, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Board();
        SetCemetery(2, {901});
        SetCard(2, 990, c.code, {.p1 = 100});
        g.cards[990].Param1 = 15;
        Battle(c.attackingSide, true);
        EXPECT_EQ(TakeBoxes(), Lines{});
        EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 990);
    }
}

// Half the ATK is rounded first and then taken away. 1 gives 0.5, rounded to 0; 3 gives 1.5,
// rounded to 2; 5 gives 2.5, also rounded to 2. The row of 3 rules out cutting off the fraction,
// and the row of 5 rules out rounding halves up.
TEST_F(OppBattleTrapsTest, HalvingRoundsHalvesToTheEvenNeighbour) {
    for (const auto& [base, bonus] : {std::pair{1500, -750}, {1, 0}, {3, -2}, {5, -2}}) {
        SCOPED_TRACE(base);
        Board(base);
        SetCard(2, 990, 656_fx);
        Battle(1);
        EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, bonus);
    }
}

// The current ATK is added to the bonus already there: base 1100 with 100 stands at 1200, so the
// bonus becomes 1300 and the total 2400. Base 17400 stands at 17500 and lands on 35000 exactly.
// Doubling 20000 would pass the limit, and the bonus expected there is 15000, the distance from
// 20000 to 35000.
TEST_F(OppBattleTrapsTest, DoublingStopsAt35000AndMarksEachMonster) {
    // Current ATK follows the turn bonus: 100 above the base.
    for (const auto& [base, after] : {std::pair{1100, 1300}, {17400, 17600}, {19900, 15000}}) {
        SCOPED_TRACE(base);
        Board(1500, base);
        MonsterAt(2, 3).TurnAttackBonus = 100;
        SetCard(2, 990, 309_fx);
        g.cards[990].Param1 = 15;
        Battle(2);
        EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, after);
        // The mark is expected in every row, including the one where the limit cuts the gain
        // short.
        EXPECT_EQ(MonsterAt(2, 3).EndTurnFate, 1);
    }
}

TEST_F(OppBattleTrapsTest, CardsInZones2And4BothFireZone2First) {
    Board();
    // Zone 4 is filled first, so the order of the boxes proves that zones decide and not the order
    // of placing. The two losses add up: 700 and 300 make -1000.
    SetCard(4, 991, 169_fx, {.p1 = 300});
    SetCard(2, 990, 169_fx, {.p1 = 700});
    Battle(1);
    EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent activates a Card 990! | Trap Card",
                                  "Your opponent activates a Card 991! | Trap Card"}));
    EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, -1000);
    EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(2, 4).CardNumber, 0);
}

// A working equipment stays in its zone, turned face up, with Target holding the zone of the
// computer's monster, 3 whether that monster attacks or defends. Under negation the card is
// neither spent nor turned, and Target stays 0.
TEST_F(OppBattleTrapsTest, EquipmentBecomesTheOwnBattleMonstersAndANegatedOneStaysSet) {
    for (int attackingSide : {1, 2}) {
        SCOPED_TRACE(attackingSide);
        Board();
        SetCard(2, 990, 54_fx, {.p1 = 300});
        Battle(attackingSide);
        EXPECT_EQ(TakeBoxes(), Lines{"Your opponent activates a Card 990! | Trap Activate"});
        EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 0);
        EXPECT_EQ(MagicTrapAt(2, 2).Target, 3);
    }
    Board();
    PutNewMagicTrap(1, 5, 995, 162_fx, {.p1 = 3});  // the player's lasting negation of Traps
    SetCard(2, 990, 54_fx, {.p1 = 300});
    Battle(1);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 990);
    EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 1);
    EXPECT_EQ(MagicTrapAt(2, 2).Target, 0);
}

// Param1 and Param2 name the same two cards in both rows, and only their order in the deck
// changes, so the one lying nearer the front is taken. 405 is a Magic card and goes to the hand;
// 1424 is a monster and is summoned. The other one stays in the deck with 950, which leaves two
// cards.
TEST_F(OppBattleTrapsTest, TheFetchingCardSummonsOneCardAndHandsTheOther) {
    for (const auto& [first, summoned] : {std::pair{405, false}, {1424, true}}) {
        SCOPED_TRACE(first);
        // The computer starts without monsters, so a count of 1 later can only be the fetched
        // card. It also shows that this card fires in a direct attack, with no monster of its side
        // in the battle.
        Fresh(4);
        PutNewMonster(1, 1, 900, 0);
        Define(405, "Fetched A", kClassMagic, 4);
        Define(1424, "Fetched B");
        DefinePlain(950);
        SetDeck(2, {950, first, first == 405 ? 1424 : 405});
        SetCard(2, 990, 1263_fx, {.p1 = 405, .p2 = 1424});
        Battle(1, true);
        const Lines boxes = TakeBoxes();
        // More boxes may follow the first two, so only a minimum is required; the assert stops the
        // test before the indexing below could run past the end.
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], "Your opponent activates this card! | Card Activation");
        EXPECT_EQ(boxes[1], summoned
                                ? "Your opponent Special Summons this card! | Effect"
                                : "Your opponent puts this card into his or her hand. | Effect");
        EXPECT_EQ(CountMonsters(2), summoned ? 1 : 0);
        EXPECT_EQ(Cards(HandPile(2)), summoned ? std::vector<int>{} : std::vector<int>{405});
        EXPECT_EQ(Cards(DeckPile(2)).size(), 2u);
        EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
    }
    // Neither card in the deck: the card stays Set.
    Fresh(4);
    PutNewMonster(1, 1, 900, 0);
    SetDeck(2, {950});
    SetCard(2, 990, 1263_fx, {.p1 = 405, .p2 = 1424});
    Battle(1, true);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 990);
}

TEST_F(OppBattleTrapsTest, TheChosenHandCardIsSummonedOnlyWhenItIsASummonableMonster) {
    Fresh(4);
    PutNewMonster(1, 1, 900, 0);
    Define(951, "Spell", kClassMagic, 4);
    SetHand(2, {951});
    SetCard(2, 990, 1276_fx);
    Battle(1, true);
    EXPECT_EQ(TakeBoxes(), Lines{});  // no monster in the hand: not fired
    Define(952, "Monster");
    // The Trap is not Set again: it stayed in zone 2 after the first battle, and the same card now
    // fires because the hand holds a monster.
    SetHand(2, {952});
    Battle(1, true);
    const Lines boxes = TakeBoxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Your opponent activates this card! | Card Activation");
    EXPECT_EQ(boxes[1], "This card is chosen. | Effect");
    EXPECT_EQ(MonsterAt(2, 1).CardNumber, 952);
    EXPECT_EQ(Cards(HandPile(2)), std::vector<int>{});
    EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
}

// The fetching card writes its two card numbers into the search cells before it looks, so they are
// overwritten even when neither card is in the deck and the card stays Set.
TEST_F(OppBattleTrapsTest, TheFetchingCardWritesItsSearchCellsEvenWhenItFindsNothing) {
    Fresh(4);
    PutNewMonster(1, 1, 900, 0);
    DefinePlain(950);
    SetDeck(2, {950});
    // 7 and 8 differ from both card numbers, so the checks below can tell a fresh write from a
    // value left over. Param1 ends in PickResult2 and Param2 in EffectAmount.
    g.effects.PickResult2 = 7;
    d.EffectAmount = 8;
    SetCard(2, 990, 1263_fx, {.p1 = 405, .p2 = 1424});
    Battle(1, true);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(g.effects.PickResult2, 405);
    EXPECT_EQ(d.EffectAmount, 1424);
    EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 990);
    EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 1);
}

// Each side Special Summons a monster of the Sub-Type from its deck, the computer first (its
// strongest, the first of equals), the player through the deck window; with nothing to take
// each side is told so, and both decks are shuffled.
TEST_F(OppBattleTrapsTest, TheDeckSummonServesBothSides) {
    for (const bool legal : {true, false}) {
        SCOPED_TRACE(legal);
        Board();
        MonsterAt(1, 1).SubType = 2;  // the player's attacker
        Define(960, {.atk = 1500, .subType = 2});
        Define(970, {.atk = 1800, .subType = 2});
        Define(971, {.atk = 1800, .subType = 2});
        Define(972, {.atk = 2100, .subType = 2});  // too strong
        Define(973, {.atk = 100, .subType = 5});
        SetDeck(1, legal ? std::vector<int>{960, 973} : std::vector<int>{973});
        SetDeck(2, legal ? std::vector<int>{972, 970, 971} : std::vector<int>{972, 973});
        SetCard(2, 990, 1154_fx, {.p1 = 2, .p2 = 2000});
        int windows = 0;
        // The handler only presses the close button, and 960, the one legal card in the player's
        // deck, is still expected on the field. Unload covers a form that the click leaves open.
        // The card must already be face up while the window shows.
        ui.OnModal("ShowDeckForm", [&](platform::Form& f) {
            ++windows;
            EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 0);
            ui.Click(static_cast<ShowDeckForm&>(f).CloseButton);
            if (f.Visible()) f.Unload();
        });
        Battle(1);
        if (legal) {
            EXPECT_EQ(TakeBoxes(),
                      (Lines{"Your opponent activates this card! | Trap Card Activation",
                             "Your opponent Special Summons this card! | Special Summon"}));
            EXPECT_NE(SlotOf(2, 970), 0);
            EXPECT_EQ(SlotOf(2, 971), 0);
            EXPECT_NE(SlotOf(1, 960), 0);
        } else {
            EXPECT_EQ(TakeBoxes(),
                      (Lines{"Your opponent activates this card! | Trap Card Activation",
                             "Your opponent has no legal cards in his or her deck. | Can't",
                             "You have no legal cards in your deck. | Can't"}));
        }
        // The deck window opens only when the player has something to take; otherwise the box is
        // the whole answer.
        EXPECT_EQ(windows, legal ? 1 : 0);
        EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
        // The Trap is spent and no effect is left armed on either path, even when nobody could
        // summon.
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

}  // namespace
}  // namespace vantor
