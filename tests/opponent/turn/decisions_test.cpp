// The computer's small decisions: positions, the order of its hand, its discards and the revive
// card's choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "opponent/turn/opponent_turn.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using testing::BoardTest;

// Checks the choices the computer makes without asking: battle position, hand order, discards and
// which monster to revive. Most tests run a table of cases, clearing the board before each row and
// then defining or dealing the cards it needs. The choices are read back from return values, from
// the order of the hand and the Cemeteries, and from the boxes shown. The player's position
// question is tested as the contrast, since there the answer comes from a box.
class DecisionsTest : public BoardTest {
public:
    DecisionsTest() { ClearBoard(); }
};

// The general rule is tried at its edges: ATK 500 defends and 501 attacks, and for ATK 501 the
// limit on DEF is 2 * 501 = 1002, so 1002 still attacks and 1003 defends. The rows with a code or
// with card 17 use values that would give the opposite answer under that rule, so they pass only
// if the exception is applied.
TEST_F(DecisionsTest, TheComputersPositionByATKDEFAndCode) {
    const struct {
        const char* name;
        testing::CardDef card;
        void (*arrange)(DecisionsTest&);
        int answer;  // 1 defence
    } cases[] = {
        {"ATK 500 defends", {.atk = 500}, nullptr, 1},
        {"ATK 501 against an empty field attacks", {.atk = 501}, nullptr, 0},
        {"DEF over twice the ATK defends", {.atk = 501, .def = 1003}, nullptr, 1},
        {"DEF exactly twice the ATK attacks", {.atk = 501, .def = 1002}, nullptr, 0},
        {"beating no monster of the player's defends",
         {.atk = 1000},
         [](DecisionsTest& t) {
             // The player's only monster is given 1500 current ATK, which a monster of 1000 cannot
             // beat, so the answer is defence although 1000 is well above 500.
             t.PutNewMonster(kPlayer, 1, 900, 0);
             MonsterAt(kPlayer, 1).CurrentAttack = 1500;
         },
         1},
        {"a defending code defends whatever its ATK", {.effect = 75_fx, .atk = 3000}, nullptr, 1},
        {"an attacking code attacks whatever its ATK", {.effect = 60_fx, .atk = 0}, nullptr, 0},
        {"378 defends against an empty field", {.effect = 378_fx, .atk = 3000}, nullptr, 1},
        {"733 keeps the general answer while the Life Points are high",
         {.effect = 733_fx, .atk = 100},
         nullptr,
         1},
        {"733 attacks at 4000 Life Points or less",
         {.effect = 733_fx, .atk = 100},
         [](DecisionsTest& t) { t.d.OppLP = 4000; },
         0},
        {"card 17 attacks", {.atk = 100}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // This exception goes by card number and not by effect code, so the row has to define its
        // card as number 17. With ATK 100 it would otherwise defend.
        const bool card17 = std::string(c.name) == "card 17 attacks";
        const int card = Define(card17 ? 17 : 901, c.card);
        if (c.arrange) c.arrange(*this);
        EXPECT_EQ(ChooseDefenseMode(kOpponent, card), c.answer);
        // The computer's choice must come without a box, unlike the player's.
        EXPECT_TRUE(ui.Boxes.empty());
    }
}

TEST_F(DecisionsTest, ThePlayerIsAskedForThePosition) {
    // The question asks about attack mode, so No gives 1, defence, and Yes gives 0, attack.
    No();
    EXPECT_EQ(ChooseDefenseMode(kPlayer, 0), 1);
    Yes();
    EXPECT_EQ(ChooseDefenseMode(kPlayer, 0), 0);
    EXPECT_EQ(CountBoxes("Play this Monster in attack mode? (If no, it will be played in "
                         "defense mode)"),
              2);
}

TEST_F(DecisionsTest, TheHandIsSortedStrongestFirstAndTiesKeepTheirOrder) {
    const int a = Define(901, {.atk = 1000});
    const int b = Define(902, {.atk = 500, .def = 500});
    const int c = Define(903, {.atk = 2000});
    const int magic = Define(904, {.cls = kClassMagic});
    const int first = Define(905, {.effect = 369_fx});
    // The card with code 369 is dealt last and has no ATK set, yet must come first. Cards a and b
    // tie at 1000 (1000 + 0 against 500 + 500), so a stays ahead of b as dealt.
    SetHand(kOpponent, {magic, a, b, c, first});
    SortOppHand();
    EXPECT_EQ(Cards(HandPile(kOpponent)), (std::vector<int>{first, c, a, b, magic}));
}

TEST_F(DecisionsTest, HandScoresAreWide) {
    // 60 counts a thousand per other hand card: a hand of 40 scores 39000, beyond 16 bits for
    // sums like 707's.
    const int big = Define(901, {.effect = 60_fx});
    // This card scores 30000 + 4000 = 34000, below the 39000 of the code 60 card. Both exceed
    // 32767, so a sum kept in a signed 16-bit value would wrap and could not be relied on to keep
    // this order.
    const int strong = Define(902, {.atk = 30000, .def = 4000});
    // 38 Magic cards plus the two below make a hand of 40, so the code 60 card has 39 others
    // beside it. Both interesting cards are dealt last and have to move up to the front.
    std::vector<int> hand(38, Define(903, {.cls = kClassMagic}));
    hand.push_back(strong);
    hand.push_back(big);
    SetHand(kOpponent, hand);
    SortOppHand();
    EXPECT_EQ(d.OppHand[1], big);
    EXPECT_EQ(d.OppHand[2], strong);
}

TEST_F(DecisionsTest, DiscardsFollowTheirPreference) {
    const int monster = Define(901, {.atk = 1000});
    const int other = Define(902, {.atk = 1200});
    const int magic = Define(903, {.cls = kClassMagic});
    const int trap = Define(904, {.cls = kClassTrap});
    const int cheap = Define(905, {.cls = kClassMagic, .effect = 1206_fx});
    const struct {
        const char* name;
        std::vector<int> hand;
        int n;
        std::vector<int> left;
    } cases[] = {
        {"a Magic card before a monster", {monster, magic}, 1, {monster}},
        {"the first copy of a pair before a Trap", {monster, trap, monster}, 1, {trap, monster}},
        {"a listed code before everything", {magic, monster, cheap}, 1, {magic, monster}},
        {"Magic and Trap cards, then monsters", {monster, trap, other, magic}, 3, {other}},
        {"more than the hand holds: the hand empties", {monster, magic}, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        SetHand(kOpponent, c.hand);
        // OppDiscardCards counts its argument down to 0, so each row works on a copy. Asking for 5
        // cards from a hand of two also ends at 0, with only two discarded.
        int n = c.n;
        OppDiscardCards(n);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(Cards(HandPile(kOpponent)), c.left);
        // The expected number comes from the hands: {monster, trap, other, magic} leaving {other}
        // means 4 - 1 = 3 cards in the Cemetery, with one box for each.
        EXPECT_EQ(d.OppCemeteryCount, static_cast<int>(c.hand.size() - c.left.size()));
        EXPECT_EQ(CountBoxes("Your opponent discards this card."), d.OppCemeteryCount);
    }
}

// ATK 999 is refused even with 2000 DEF, since the limit looks at ATK alone. DEF only settles
// equal ATK, as with 1000/200 against 1000/100, and a full tie goes to the player's Cemetery.
TEST_F(DecisionsTest, TheReviveCardTakesTheStrongestMonsterOfAThousandOrMore) {
    const int revive = Define(901, {.cls = kClassMagic, .effect = 6_fx});
    const int weak = Define(902, {.atk = 999, .def = 2000});
    const int strong = Define(903, {.atk = 1000, .def = 100});
    const int stronger = Define(904, {.atk = 1000, .def = 200});
    const struct {
        const char* name;
        std::vector<int> player, own;
        int chosen;  // 0: the card stays in the hand
        std::string title;
    } cases[] = {
        {"nothing above 999", {weak}, {weak}, 0, ""},
        {"the player's Cemetery", {weak, strong}, {}, strong, "Revive"},
        {"equal ATK, higher DEF, in its own", {strong}, {stronger}, stronger, "Effect"},
        {"a tie stays with the player's card", {strong}, {strong}, strong, "Revive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        SetHand(kOpponent, {revive});
        SetCemetery(kPlayer, c.player);
        SetCemetery(kOpponent, c.own);
        OppPlayReviveMagic(1);
        // With nothing worth reviving the card must not be played at all: no box, and it is still
        // in the hand.
        if (c.chosen == 0) {
            EXPECT_TRUE(ui.Boxes.empty());
            EXPECT_EQ(d.OppHandCount, 1);
            continue;
        }
        EXPECT_EQ(d.OppHandCount, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, c.chosen);
        EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
        // A monster taken from the player's Cemetery stands on the computer's field but still
        // belongs to the player, so Owned is 0.
        EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), c.title == "Revive" ? 0 : 1);
        EXPECT_BOX("Your opponent plays this card!", "Magic card");
        // The second box tells by its title which Cemetery the monster came from.
        EXPECT_EQ(ui.Boxes[1].Title, c.title);
        EXPECT_EQ(Top(CemeteryPile(kOpponent)), revive);
        // The computer's own Cemetery also receives the played card, so one is subtracted. With
        // one monster there, it leaves and the Magic card enters: 1 - 1 = 0, which equals the
        // original size 1 less the revived monster.
        const int left = c.title == "Revive" ? d.PlayerCemeteryCount : d.OppCemeteryCount - 1;
        EXPECT_EQ(left, static_cast<int>((c.title == "Revive" ? c.player : c.own).size()) - 1);
    }
    // With five monsters out there is no zone to bring it to: nothing happens.
    ClearBoard();
    SetHand(kOpponent, {revive});
    SetCemetery(kPlayer, {strong});
    // The player's Cemetery holds a monster that would qualify, so the full field is the only
    // reason for the refusal.
    for (int z = 1; z <= 5; ++z) PutMonster(kOpponent, z, weak);
    OppPlayReviveMagic(1);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(d.OppHandCount, 1);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{strong});
}

}  // namespace
}  // namespace vantor
