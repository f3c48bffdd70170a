// The player's Set cards in any battle: each card reaches the monster of its side in this battle
// whichever side attacks, and is not offered when that side has none.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "platform/random.h"

namespace vantor {
namespace {

class PlayerBattleTrapsTest : public testing::FieldTest {
public:
    // The player's monster in zone 1, the computer's in zone 3; current ATK follows the turn bonus.
    void Board(int playerAtk = 1500, int oppAtk = 1500) {
        Fresh(4);
        MonsterSlot& mine = PutNewMonster(1, 1, 900, 0);
        mine.BaseAttack = mine.CurrentAttack = playerAtk;
        mine.SubType = 15;
        MonsterSlot& theirs = PutNewMonster(2, 3, 901, 0);
        theirs.BaseAttack = theirs.CurrentAttack = oppAtk;
    }
    MagicTrapSlot& SetCard(int zone, int number, int code, testing::Params p = {}) {
        return PutNewMagicTrap(1, zone, number, code, p, kClassTrap, 8, 1);
    }
    // The deck window takes the card on show (the deck's first) each time it opens.
    void ChooseInDeck() {
        ui.OnModal("ShowDeckForm", [this](platform::Form& f) {
            ++deckWindows;
            ui.Click(static_cast<ShowDeckForm&>(f).CloseButton);
            if (f.Visible()) f.Unload();
        });
    }
    int deckWindows = 0;
    // The player's attack from zone 1 on zone 3, or the computer's from zone 3 on zone 1.
    static void Battle(int attackingSide, bool direct = false) {
        if (attackingSide == 1)
            PlayerBattleTraps(1, 1, direct ? 0 : 3);
        else
            PlayerBattleTraps(2, 3, direct ? 0 : 1);
    }
};

TEST_F(PlayerBattleTrapsTest, EachCardReachesItsSidesMonsterInEitherDirection) {
    const struct {
        const char* name;
        int code;
        int p1;
        int side;  // whose monster the card changes
        int bonus;
    } cases[] = {
        {"169 weakens the computer's monster", 169_fx, 700, 2, -700},
        {"656 halves the computer's monster", 656_fx, 0, 2, -750},
        {"360 strengthens the player's monster", 360_fx, 100, 1, 200},
        {"309 doubles the player's monsters", 309_fx, 0, 1, 1500},
    };
    for (const auto& c : cases) {
        for (int attackingSide : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " side " + std::to_string(attackingSide));
            Board();
            SetCemetery(1, {900, 900});
            SetCard(2, 990, c.code, {.p1 = c.p1});
            g.cards[990].Param1 = c.code == 309_fx ? 15 : c.p1;
            Yes();
            Battle(attackingSide);
            const std::string question =
                c.code == 656_fx
                    ? "Would you like to activate this card?"
                    : "You have a Card 990 placed.  Would you like to activate it now?";
            EXPECT_EQ(TakeBoxes(), Lines{question + " | Confirmation"});
            EXPECT_EQ(MonsterAt(c.side, c.side == 1 ? 1 : 3).TurnAttackBonus, c.bonus);
            EXPECT_EQ(MonsterAt(3 - c.side, c.side == 1 ? 3 : 1).TurnAttackBonus, 0);
            EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
        }
    }
}

TEST_F(PlayerBattleTrapsTest, ACardWhoseSideHasNoMonsterInTheBattleIsNotOffered) {
    const struct {
        int code;
        int attackingSide;  // a direct attack of this side
    } cases[] = {{169_fx, 1}, {656_fx, 1}, {54_fx, 2}, {906_fx, 2}, {360_fx, 2}, {309_fx, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Board();
        SetCemetery(1, {900});
        SetCard(2, 990, c.code, {.p1 = 100});
        g.cards[990].Param1 = 15;
        Battle(c.attackingSide, true);
        EXPECT_EQ(TakeBoxes(), Lines{});
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 990);
    }
}

TEST_F(PlayerBattleTrapsTest, HalvingRoundsHalvesToTheEvenNeighbour) {
    for (const auto& [base, bonus] : {std::pair{1500, -750}, {1, 0}, {3, -2}, {5, -2}}) {
        SCOPED_TRACE(base);
        Board(1500, base);
        SetCard(2, 990, 656_fx);
        Yes();
        Battle(1);
        EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, bonus);
    }
}

TEST_F(PlayerBattleTrapsTest, DoublingStopsAt35000AndMarksEachMonster) {
    for (const auto& [atk, before, after] :
         {std::tuple{1000, 100, 1200}, {17400, 100, 17600}, {19900, 100, 15000}}) {
        SCOPED_TRACE(atk);
        Board(atk);
        MonsterAt(1, 1).TurnAttackBonus = before;
        SetCard(2, 990, 309_fx);
        g.cards[990].Param1 = 15;
        Yes();
        Battle(2);
        EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, after);
        EXPECT_EQ(MonsterAt(1, 1).EndTurnFate, 1);
    }
}

TEST_F(PlayerBattleTrapsTest, CardsInZones2And4BothFireZone2First) {
    Board();
    SetCard(4, 991, 169_fx, {.p1 = 300});
    SetCard(2, 990, 169_fx, {.p1 = 700});
    Yes(2);
    Battle(1);
    EXPECT_EQ(
        TakeBoxes(),
        (Lines{"You have a Card 990 placed.  Would you like to activate it now? | Confirmation",
               "You have a Card 991 placed.  Would you like to activate it now? | Confirmation"}));
    EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, -1000);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(1, 4).CardNumber, 0);
}

TEST_F(PlayerBattleTrapsTest, EquipmentBecomesTheOwnBattleMonstersAndANegatedOneStaysSet) {
    for (int attackingSide : {1, 2}) {
        SCOPED_TRACE(attackingSide);
        Board();
        SetCard(2, 990, 54_fx, {.p1 = 300});
        Yes();
        Battle(attackingSide);
        EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 0);
        EXPECT_EQ(MagicTrapAt(1, 2).Target, 1);
    }
    Board();
    PutNewMonster(2, 5, 902, 872_fx);  // the computer's monster negating a Trap
    SetCard(2, 990, 54_fx, {.p1 = 300});
    Yes();
    Battle(1);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 990);
    EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
    EXPECT_EQ(MagicTrapAt(1, 2).Target, 0);
}

TEST_F(PlayerBattleTrapsTest, ChoosingAPartnerOnlyInTheComputersAttackWithOneLeft) {
    // Without another face-up monster, or in the player's own attack, the card is not offered.
    for (int attackingSide : {1, 2}) {
        Board();
        SetCard(2, 990, 910_fx);
        if (attackingSide == 1) PutNewMonster(1, 4, 903, 0).CurrentAttack = 800;
        Battle(attackingSide);
        EXPECT_EQ(TakeBoxes(), Lines{});
    }
    Board();
    MonsterSlot& partner = PutNewMonster(1, 2, 903, 0);
    partner.BaseAttack = partner.CurrentAttack = 800;
    SetCard(3, 990, 910_fx);
    PutNewMonster(1, 4, 904, 0);
    Yes();
    No(2);
    Yes();
    Battle(2);
    EXPECT_EQ(TakeBoxes(), (Lines{"Would you like to activate this card? | Confirmation",
                                  "Choose this Monster of yours? | Confirmation",
                                  "Choose this Monster of yours? | Confirmation",
                                  "Choose this Monster of yours? | Confirmation"}));
    EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, 800);
}

// Each side Special Summons a monster of the Sub-Type from its deck: the player through the deck
// window, the computer its strongest (the first of equals); the computer's summon comes even when
// the player has nothing to pick.
TEST_F(PlayerBattleTrapsTest, TheDeckSummonServesBothSides) {
    for (const bool playerHasOne : {true, false}) {
        SCOPED_TRACE(playerHasOne);
        Board();
        deckWindows = 0;
        MonsterAt(2, 3).SubType = 2;  // the computer's attacker
        Define(960, {.atk = 1500, .subType = 2});
        Define(961, {.atk = 2500, .subType = 2});  // too strong
        Define(970, {.atk = 1200, .subType = 2});
        Define(971, {.atk = 1800, .subType = 2});
        Define(972, {.atk = 1800, .subType = 2});
        Define(973, {.atk = 1800, .subType = 3});
        SetDeck(1, playerHasOne ? std::vector<int>{960, 961} : std::vector<int>{961});
        SetDeck(2, {970, 971, 972, 973});
        SetCard(2, 990, 1154_fx, {.p1 = 2, .p2 = 2000});
        ChooseInDeck();
        Yes();
        Battle(2);
        EXPECT_EQ(TakeBoxes(),
                  (Lines{"Would you like to activate this card? | Confirmation",
                         "Your opponent Special Summons this card! | Special Summon"}));
        EXPECT_EQ(deckWindows, playerHasOne ? 1 : 0);
        EXPECT_EQ(SlotOf(1, 960), playerHasOne ? 2 : 0);
        if (playerHasOne) {
            EXPECT_EQ(MonsterAt(1, 2).Position, 0);
        }
        EXPECT_EQ(Cards(DeckPile(1)).size(), 1u);
        EXPECT_NE(SlotOf(2, 971), 0);
        EXPECT_EQ(Cards(DeckPile(2)).size(), 3u);
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
    // Only an attacker of the card's Sub-Type lets it be offered.
    Board();
    MonsterAt(2, 3).SubType = 4;
    SetCard(2, 990, 1154_fx, {.p1 = 2, .p2 = 2000});
    Battle(2);
    EXPECT_EQ(TakeBoxes(), Lines{});
}

// The fetching card looks in the deck through the deck window; the picked card is summoned or
// taken into the hand, as the player says.
TEST_F(PlayerBattleTrapsTest, TheFetchingCardTakesANamedCardFromTheDeck) {
    Board();
    Define(405, {.atk = 900});
    DefinePlain(950);
    SetDeck(1, {405, 950});
    SetCard(2, 990, 1263_fx, {.p1 = 405, .p2 = 1424});
    ChooseInDeck();
    Yes();
    No();  // into the hand
    Battle(1, true);
    EXPECT_EQ(
        TakeBoxes(),
        (Lines{"Would you like to activate this card? | Confirmation",
               "Special Summon this card?  If no, it will be put into your hand. | Confirmation"}));
    EXPECT_EQ(deckWindows, 1);
    EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{405});
    EXPECT_EQ(Cards(DeckPile(1)), std::vector<int>{950});
    EXPECT_EQ(g.effects.PickResult2, 405);
    EXPECT_EQ(d.EffectAmount, 1424);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);

    Board();
    SetDeck(1, {950});
    SetCard(2, 990, 1263_fx, {.p1 = 405, .p2 = 1424});
    Yes();
    Battle(1, true);
    EXPECT_EQ(TakeBoxes(), (Lines{"Would you like to activate this card? | Confirmation",
                                  "You don't have any legal cards in your deck. | Can't"}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
}

// With neither named card in the deck the fetching card says so with no card on show: the
// question closed the card window. Through each attack road that offers the player's Set cards.
TEST_F(PlayerBattleTrapsTest, TheFetchingCardsEmptySearchShowsNoCardOnEveryRoad) {
    const struct {
        const char* name;
        int attackingSide;
        bool direct;
    } roads[] = {
        {"the player's attack on a monster", kPlayer, false},
        {"the player's direct attack", kPlayer, true},
        {"the computer's attack", kOpponent, false},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        Board(1500, 1000);
        if (road.direct) MonsterAt(kOpponent, 3) = MonsterSlot{};
        if (road.attackingSide == kOpponent) {
            d.TurnSide = kOpponent;
            d.OppPhase = Phase::Battle;
        }
        DefinePlain(950);
        SetDeck(kPlayer, {950});
        SetCard(2, 990, 1263_fx, {.p1 = 405, .p2 = 1424});
        // The card on show at each box, 0 with the card window closed.
        std::map<std::string, int> shownAt;
        ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
            shownAt[box.Text] = FormOf<DisplayForm>().Loaded() ? d.DisplayCard : 0;
        });
        Yes();
        if (road.attackingSide == kPlayer)
            PlayerMonsterAttack(1, {.slot = road.direct ? 0 : 3, .direct = road.direct ? 1 : 0});
        else
            OpponentMonsterAttack(3, 1, 0);
        ui.SetBoxWatch(nullptr);
        const std::string refusal = "You don't have any legal cards in your deck.";
        ASSERT_EQ(shownAt.count(refusal), 1u);
        EXPECT_EQ(shownAt["Would you like to activate this card?"], 990);
        EXPECT_EQ(shownAt[refusal], 0);
        EXPECT_EQ(Cards(DeckPile(kPlayer)), std::vector<int>{950});
        EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// The computer picks one of the player's hand cards at random: a monster that can come to the
// field is placed in the position the player chooses; anything else, or a monster without a free
// zone, goes to the Cemetery.
TEST_F(PlayerBattleTrapsTest, TheChosenHandCardIsSummonedOrSentToTheCemetery) {
    const struct {
        const char* name;
        int chosen;  // the hand position the generator picks
        bool fullRow;
        bool placed;
    } cases[] = {
        {"a monster, in defence", 2, false, true},
        {"a Magic card", 1, false, false},
        {"a monster without a free zone", 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        if (c.fullRow)
            for (int z = 2; z <= 5; ++z) PutNewMonster(1, z, 903 + z, 0);
        Define(951, "Spell", kClassMagic, 4);
        Define(952, {.atk = 1000});
        SetHand(1, {951, 952});
        SetCard(2, 990, 1276_fx);
        for (uint64_t seed = 1;; ++seed) {
            platform::Random probe;
            probe.Seed(seed);
            if (probe.RandomInt(2) != c.chosen) continue;
            g.rng.Seed(seed);
            break;
        }
        Yes();
        if (c.placed) No();  // defence position
        Battle(1);
        const int card = c.chosen == 1 ? 951 : 952;
        Lines expected{"Would you like to activate this card? | Confirmation",
                       "Your opponent chooses this card. | Effect"};
        if (c.placed)
            expected.push_back(
                "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
                "Confirmation");
        EXPECT_EQ(TakeBoxes(), expected);
        EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{card == 951 ? 952 : 951});
        if (c.placed) {
            ASSERT_NE(SlotOf(1, 952), 0);
            EXPECT_EQ(MonsterAt(1, SlotOf(1, 952)).Position, 1);
        } else {
            EXPECT_EQ(Cards(CemeteryPile(1)), (std::vector<int>{card, 990}));
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// The chosen card is found again by its identity: a hand card before it that leaves while the
// choice is announced does not put the next card in its place.
TEST_F(PlayerBattleTrapsTest, TheChosenHandCardIsFoundAgainAfterItsAnnouncement) {
    Board();
    Define(951, "Spell", kClassMagic, 4);
    Define(952, {.atk = 1000});
    Define(953, "Other Spell", kClassMagic, 4);
    SetHand(1, {953, 951, 952});
    SetCard(2, 990, 1276_fx);
    for (uint64_t seed = 1;; ++seed) {
        platform::Random probe;
        probe.Seed(seed);
        if (probe.RandomInt(3) != 2) continue;
        g.rng.Seed(seed);
        break;
    }
    ui.SetBoxWatch([this](const platform::MessageBoxRecord& box) {
        if (box.Text == "Your opponent chooses this card.")
            TakeOutNow(HoldCopy(953, {1, PileKind::Hand, 1}));
    });
    Yes();
    Battle(1);
    ui.SetBoxWatch(nullptr);
    EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{952});
    EXPECT_EQ(Cards(CemeteryPile(1)), (std::vector<int>{951, 990}));
    EXPECT_EQ(SlotOf(1, 952), 0);
}

}  // namespace
}  // namespace vantor
