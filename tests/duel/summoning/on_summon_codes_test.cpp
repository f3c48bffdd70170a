// The player's on-summon effects by code, through his whole pass: every box in order, what each
// code leaves on the board, the windows it opens and the second stages with their arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/on_summon_fixture.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "support/box_styles.h"
#include "support/window_copy.h"

namespace vantor::testing {
namespace {

using T = OnSummonTest;
using V = std::vector<int>;
// A box is compared as its text, then " | ", then its title. The same activation text comes under
// two titles, "Effect Activation" and "Effect", so kActivated and kActivatedFx cannot stand in for
// each other.
const std::string kActivated = "Your Monster's effect is activated! | Effect Activation";
const std::string kActivatedFx = "Your Monster's effect is activated! | Effect";
const std::string kTriggered = "Your Monster's effect is triggered! | Triggered Effect";
const std::string kAskMonster = "Would you like to activate this Monster's effect? | Confirmation";
const std::string kAskCard = "Would you like to activate this card's effect? | Confirmation";
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";
constexpr int kYes = T::kYes;
constexpr int kNo = T::kNo;

// The pending codes the windows were opened under, in order.
std::vector<int> gWindows;
// Makes the scripted answer to one modal window. A pick of 0 means the window is left without a
// choice. The picked number is handed back through the game state, not through the form, so the
// same helper serves the Cemetery window and frmSelect.
FormAnswer CloseWindow(const char* form, int pick = 0) {
    return {form, [pick](platform::Form& f) {
                // Recorded first, because a pick sets the armed code to 0 just below and the list
                // would then hold zeros.
                gWindows.push_back(game().duel.PendingEffect.ArmedCode);
                // A pick closes its window with its code done; without one the window is left
                // by its way out.
                if (pick != 0) {
                    game().effects.PickResult2 = pick;
                    game().duel.PendingEffect.ArmedCode = 0;
                }
                f.Unload();
            }};
}

// The card on show at each box, where a case watches for it.
std::vector<int> gShown;
// From here on gShown takes the card in the card window at each box, 0 while it is closed.
void WatchCardWindow(T& t) {
    // NewCaseBoard empties gWindows but not gShown, so what an earlier case recorded has to be
    // dropped here.
    gShown.clear();
    t.ui.SetBoxWatch([](const platform::MessageBoxRecord&) {
        gShown.push_back(FormOf<DisplayForm>().Loaded() ? game().duel.DisplayCard : 0);
    });
}

// A monster record of a Sub-Type, Level and ATK.
int Monster(T& t, int number, int subType = 0, int level = 4, int atk = 1000) {
    // The order is Sub-Type, Level, ATK: Monster(t, 970, 6, 4) is Sub-Type 6 and Level 4, while
    // Monster(t, 971, 5) sets the Sub-Type and keeps Level 4.
    return t.Define(number, CardDef{.atk = atk, .subType = subType, .level = level});
}

// Sorts a copy of the pile's numbers and leaves the pile as it is. It serves checks that care
// which cards are left and not in what order they lie.
std::vector<int> Sorted(const PileRef& pile) {
    std::vector<int> cards = BoardTest::Cards(pile);
    std::sort(cards.begin(), cards.end());
    return cards;
}

// gWindows is a global that outlives a case, so it is emptied with the board. Without that, a case
// expecting exactly one window would also see those of the case before it.
class OnSummonCodesTest : public OnSummonTest {
public:
    void NewCaseBoard() override {
        OnSummonTest::NewCaseBoard();
        gWindows.clear();
    }
};

TEST_F(OnSummonCodesTest, SecondStagesAreCalledWithTheirArguments) {
    // Compares with a list of one line, so a second stage that runs twice fails as surely as one
    // that never runs. In the line the third number is the code, the fourth the summoned card
    // (800), the fifth its zone, and the sixth the zone or position handed on. The text is
    // captured by value because the check runs after this helper has returned.
    const auto resolved = [](std::string line) {
        return [line](T&) { EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{line})); };
    };
    // A row gives the board, the boxes in order and the check, then where needed the answers and
    // the windows' answers. Boxes that merely announce something take no answer: 1310 below shows
    // two boxes and has a single Yes, which goes to the question.
    Run({
        {"218 after Yes",
         [](T& t) { t.Summoned(218_fx); },
         {kAskMonster},
         resolved("resolve 1 1 218 800 1 0 0"),
         1,
         {kYes}},
        {"381 after the alternative summon rule",
         [](T& t) {
             t.Summoned(381_fx, {}, kSummonSacrifice);
             // The flag is what marks the alternative summon rule here; the kind passed to
             // Summoned stays an ordinary Sacrifice summon.
             t.d.Summoning.AltSummonFlag = -1;
         },
         {kTriggered},
         resolved("resolve 1 2 381 800 1 0 0")},
        {"411 beside its partner",
         [](T& t) {
             // p1 names the partner, and 950 stands beside the new monster in zone 2.
             t.Summoned(411_fx, {.p1 = 950});
             t.Plain(kPlayer, 2, 950, 100, 100);
         },
         {kAskMonster},
         resolved("resolve 1 1 411 800 1 0 0"),
         1,
         {kYes}},
        {"507 names its own zone",
         [](T& t) { t.Summoned(507_fx, {}, kSummonNormal, 3); },
         {kTriggered},
         resolved("resolve 1 0 507 800 3 3 0")},
        {"1310 with the chosen computer's zone",
         [](T& t) {
             t.Summoned(1310_fx, {}, kSummonByEffect);
             // The choice stands in zone 2 and the summoned monster in zone 1, so the expected "1
             // 2" in the line would come out differently if the two arguments were swapped.
             t.Plain(kOpponent, 2, 950, 1200, 0);
             t.DefinePlain(952);
             t.SetCemetery(kOpponent, {952});
         },
         {kTriggered, "Choose this Monster? (Opponent's Slot 2) | Confirmation"},
         resolved("resolve 1 2 1310 800 1 2 0"),
         1,
         {kYes}},
        {"1403 on a Reverse summon",
         [](T& t) { t.Summoned(1403_fx, {}, kSummonReverse); },
         {kTriggered},
         resolved("resolve 1 0 1403 800 1 0 0")},
        {"1407 opens the window under 1406 and hands on its pick",
         [](T& t) {
             // Card 970 meets both values, Level 4 and Sub-Type 6. It is the one card in the
             // Cemetery, so the pick of 1 in the window is its position, and that 1 comes back as
             // the sixth number of the line.
             t.Summoned(1407_fx, {.p1 = 4, .p2 = 6});
             Monster(t, 970, 6, 4);
             t.SetCemetery(kPlayer, {970});
         },
         {kTriggered},
         [](T&) {
             // The window runs under 1406 while the second stage still gets 1407: the summoned
             // card's own code has to survive the change of the armed code.
             EXPECT_EQ(gWindows, (V{1406_fx}));
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 1 1 1407 800 1 1 0"}));
         },
         1,
         {},
         {CloseWindow("ShowDiscardForm", 1)}},
        {"1406's window left without a pick equips nothing, its level no Cemetery position",
         [](T& t) {
             // Level 1 is the telling value: if it were still in PickResult2 when the window
             // closes, it would read as Cemetery position 1, which is where 970 lies, and the card
             // would be equipped without having been chosen.
             t.Summoned(1406_fx, {.p1 = 1, .p2 = 6});
             Monster(t, 970, 6, 1);
             t.SetCemetery(kPlayer, {970});
         },
         {kTriggered},
         [](T& t) {
             EXPECT_EQ(gWindows, (V{1406_fx}));
             EXPECT_TRUE(gOnSummonResolved.empty());
             EXPECT_EQ(t.g.effects.PickResult2, 0);
             // CloseWindow without a pick does not touch the armed code, so this 0 has to come
             // from the window's unloading or from the pass that opened it.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         },
         1,
         {},
         {CloseWindow("ShowDiscardForm")}},
        {"1430 only by kind 4",
         [](T& t) {
             // 1430 opens its window armed as 1406 too, as 1407 does. The case checks that window
             // and leaves the second stage's line unchecked.
             t.Summoned(1430_fx, {.p1 = 4, .p2 = 6}, 4);
             Monster(t, 970, 6, 4);
             t.SetCemetery(kPlayer, {970});
         },
         {kTriggered},
         [](T&) { EXPECT_EQ(gWindows, (V{1406_fx})); },
         1,
         {},
         {CloseWindow("ShowDiscardForm", 1)}},
        {"1406 by a normal summon without a fitting Cemetery card does nothing",
         [](T& t) {
             // The Sub-Type fits and the Level does not (p1 is 3, the card's Level 4), so the
             // Level alone rules 970 out. No box appears at all, not even the one for a triggered
             // effect.
             t.Summoned(1406_fx, {.p1 = 3, .p2 = 6});
             Monster(t, 970, 6, 4);
             t.SetCemetery(kPlayer, {970});
         },
         {},
         [](T&) { EXPECT_TRUE(gOnSummonResolved.empty()); }},
    });
}

TEST_F(OnSummonCodesTest, DeckSearchesAndHandSummons) {
    Run({
        {"291 for Rituals offers Ritual and Ritual/Effect monsters",
         [](T& t) {
             // Sub-kinds 3 and 10 both count for p1 = 3, and sub-kind 1 is passed over without a
             // question. With the deck at 970, 972, 971, the No goes to 970 and the Yes to 971,
             // which makes two questions for three cards.
             t.Summoned(291_fx, {.p1 = 3});
             WatchBoxStyles(t.ui);
             t.Define(970, CardDef{.subKind = 3});
             t.Define(971, CardDef{.subKind = 10});
             t.Define(972, CardDef{.subKind = 1});
             t.SetDeck(kPlayer, {970, 972, 971});
         },
         {kActivated, "Put this card into your hand? | Confirmation",
          "Put this card into your hand? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(T::Cards(HandPile(kPlayer)), (V{971}));
             EXPECT_EQ(Sorted(DeckPile(kPlayer)), (V{970, 972}));
             // Must stop the check here, since reading the second style of a shorter list would be
             // undefined. Style 0 belongs to the activation notice, so style 1 is that of the
             // first question.
             ASSERT_GE(ShownStyles().size(), 2u);
             // The second button is the default one, so confirming the question without choosing
             // answers No and takes no card.
             EXPECT_EQ(ShownStyles()[1] & platform::vbDefaultButton2, platform::vbDefaultButton2);
         },
         1,
         {kNo, kYes}},
        {"925 puts a Cemetery card into the hand as any card comes there: a Fusion monster goes "
         "back to its Fusion Deck",
         [](T& t) {
             t.Summoned(925_fx, {.p1 = 1});
             // Sub-kind 2 makes 970 a Fusion monster. The box still says that it is put into the
             // hand, and the one after it sends it on to the Fusion Deck.
             t.Define(970, CardDef{.subKind = 2});
             t.SetCemetery(kPlayer, {970});
         },
         {"Your card's effect is activated! | Effect", "This card is put into your hand. | Effect",
          "This card is returned to your Fusion Deck. | Return"},
         [](T&) {
             // The three piles are checked together: the card has to be in the Fusion Deck once,
             // and neither left in the Cemetery nor kept in the hand.
             EXPECT_EQ(T::Cards(FusionPile(kPlayer)), (V{970}));
             EXPECT_EQ(HandPile(kPlayer).Count(), 0);
             EXPECT_EQ(CemeteryPile(kPlayer).Count(), 0);
         },
         1},
        {"757 with no fitting card refuses and keeps every card",
         [](T& t) {
             // The activation is announced before the deck is looked through, so the refusal comes
             // as a second box and not in place of the first.
             t.Summoned(757_fx, {.p1 = 3, .p2 = 5, .p3 = 6});
             t.Define(972, CardDef{.subKind = 1});
             t.SetDeck(kPlayer, {972});
         },
         {kActivated, "You have no legal cards left in your deck. | Can't"},
         [](T&) { EXPECT_EQ(T::Cards(DeckPile(kPlayer)), (V{972})); }},
        {"392 summons a hand monster with the Normal Summon of the turn",
         [](T& t) {
             // p2 = 4 is the highest Level allowed: 971 with Level 5 is skipped without a
             // question, and the one question asked is about 972 with Level 3.
             t.Summoned(392_fx, {.p2 = 4});
             Monster(t, 971, 0, 5);
             Monster(t, 972, 0, 3);
             t.SetHand(kPlayer, {971, 972});
         },
         {kAskMonster, "Special Summon this Monster? | confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 972);
             EXPECT_EQ(T::Cards(HandPile(kPlayer)), (V{971}));
             // The box speaks of a Special Summon, yet the turn's Normal Summon is used up by it.
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         },
         1,
         {kYes, kYes, kYes}},
        {"707: Cancel on the first card still asks the next, whose Yes ends the effect",
         [](T& t) {
             // The three hand cards all have Sub-Type 5. The answers run Yes to the effect, Cancel
             // for 971, Yes for 972 and Yes for attack mode. 973 would fit as well and p1 is 2,
             // but no question about it follows.
             t.Summoned(707_fx, {.p1 = 2, .p2 = 5}, kSummonSacrifice);
             for (int n : {971, 972, 973}) Monster(t, n, 5);
             t.SetHand(kPlayer, {971, 972, 973});
         },
         {kAskCard, "Choose this card? | Confirmation", "Choose this card? | Confirmation",
          kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 972);
             EXPECT_EQ(T::Cards(HandPile(kPlayer)), (V{971, 973}));
         },
         1,
         {kYes, platform::vbCancel, kYes, kYes}},
        {"707 ends once no hand card qualifies",
         [](T& t) {
             // p1 is 3 and one card fits. Once 971 has gone to the field the effect ends quietly,
             // with no further question and no refusal box.
             t.Summoned(707_fx, {.p1 = 3, .p2 = 5}, kSummonSacrifice);
             Monster(t, 971, 5);
             t.SetHand(kPlayer, {971});
         },
         {kAskCard, "Choose this card? | Confirmation", kAttackMode},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 971); },
         1,
         {kYes, kYes, kYes}},
        {"707 into a full field summons nothing",
         [](T& t) {
             t.Summoned(707_fx, {.p1 = 3, .p2 = 5}, kSummonSacrifice);
             // Zones 2 to 5 and the new monster in zone 1 make five. 971 fits by its Sub-Type, so
             // the lack of a free zone is what stops the summon, and the effect is still offered
             // first.
             for (int z = 2; z <= 5; ++z) t.Plain(kPlayer, z, 940 + z, 100, 100);
             Monster(t, 971, 5);
             t.SetHand(kPlayer, {971});
         },
         {kAskCard},
         [](T&) { EXPECT_EQ(T::Cards(HandPile(kPlayer)), (V{971})); },
         1,
         {kYes}},
        {"530 into a full field takes nothing from the Cemetery",
         [](T& t) {
             t.Summoned(530_fx, {.text = "Orb"}, kSummonSacrifice);
             for (int z = 2; z <= 5; ++z) t.Plain(kPlayer, z, 940 + z, 100, 100);
             // The effect looks for its text within the card's name, so "Orb" finds "Orb Knight".
             // The card would qualify, and it has to stay in the Cemetery because there is no zone
             // for it.
             t.Define(971, CardDef{.name = "Orb Knight"});
             t.SetCemetery(kPlayer, {971});
         },
         {kAskCard},
         [](T&) { EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), (V{971})); },
         1,
         {kYes}},
        {"682 with three monsters fills the zones to five",
         [](T& t) {
             t.Summoned(682_fx, {.p1 = 500, .p2 = 2, .p3 = 960});
             t.Plain(kPlayer, 2, 942, 100, 100);
             t.Plain(kPlayer, 3, 943, 100, 100);
             t.DefinePlain(960, "Token");
         },
         {kActivatedFx},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 5);
             // The cost is taken once and not for each Token: 8000 - 500 = 7500. Monsters in zones
             // 1 to 3 leave room for two Tokens.
             EXPECT_EQ(t.d.PlayerLP, 7500);
         },
         1,
         {},
         {},
         {{960, 2}}},
    });
}

TEST_F(OnSummonCodesTest, CopiesAndFamilies) {
    Run({
        {"1124 places the card found through its rules name, two Cemetery copies two",
         [](T& t) {
             // p1 names the card to summon and p2 the card counted in the Cemetery. Two copies of
             // 976 allow two summons, and the hand is asked before the deck: 977 goes to zone 2,
             // then one 975 from the deck to zone 3, and one 975 stays behind.
             t.Summoned(1124_fx, {.p1 = 975, .p2 = 976}, kSummonSacrifice);
             t.DefinePlain(975);
             t.DefinePlain(976);
             // 977 has its own number but counts as 975 through its rules name. A search by card
             // number alone would miss it and take both copies from the deck.
             t.DefinePlain(977).RulesName = 975;
             t.SetCemetery(kPlayer, {976, 976});
             t.SetHand(kPlayer, {977});
             t.SetDeck(kPlayer, {975, 975});
         },
         {kTriggered, "Special Summon this card from your hand? | Confirmation", kAttackMode,
          "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 977);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 975);
             EXPECT_EQ(T::Cards(DeckPile(kPlayer)), (V{975}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1,
         {kYes, kYes, kYes, kYes}},
        {"1124 stops at five monsters",
         [](T& t) {
             t.Summoned(1124_fx, {.p1 = 975, .p2 = 976}, kSummonSacrifice);
             // Four monsters stand, so one zone is free although two copies in the Cemetery allow
             // two summons. After the first summon the second copy in the deck is not even asked
             // about.
             for (int z = 2; z <= 4; ++z) t.Plain(kPlayer, z, 940 + z, 100, 100);
             t.DefinePlain(975);
             t.DefinePlain(976);
             t.SetCemetery(kPlayer, {976, 976});
             t.SetDeck(kPlayer, {975, 975});
         },
         {kTriggered, "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](T&) {
             EXPECT_EQ(CountMonsters(kPlayer), 5);
             EXPECT_EQ(T::Cards(DeckPile(kPlayer)), (V{975}));
         },
         1,
         {kYes, kYes}},
        {"1222 stops at five, its copy asking nothing more",
         [](T& t) {
             // The card looks for copies of itself. The copy landing in zone 5 has the same
             // on-summon effect, but with five monsters on the field it has nowhere to summon to,
             // so the effect's question appears once.
             t.Summoned(1222_fx, {}, kSummonByEffect);
             for (int z = 2; z <= 4; ++z) t.Plain(kPlayer, z, 940 + z, 100, 100);
             t.SetDeck(kPlayer, {800, 800});
         },
         {kAskCard, kAttackMode},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 5).CardNumber, 800);
             EXPECT_EQ(T::Cards(DeckPile(kPlayer)), (V{800}));
         },
         1,
         {kYes, kYes}},
        {"1265 with only a hand card that may not be Special Summoned",
         [](T& t) {
             t.Summoned(1265_fx, {.text = "Orb"});
             // The name fits "Orb", so effect 733 is what bars the card. The hand is not empty,
             // yet it counts as having no legal card. The row has no check of its own; its boxes
             // are the whole claim.
             t.Define(971, CardDef{.effect = 733_fx, .name = "Orb Knight"});
             t.SetHand(kPlayer, {971});
         },
         {kAskCard, "You have no legal cards in your hand. | Can't"},
         {},
         1,
         {kYes}},
    });
}

TEST_F(OnSummonCodesTest, LifePointsAndValues) {
    Run({
        {"369 at 1 Life Point with No to the first effect does nothing, the card on show",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             // The second effect pays all Life Points but one. At 1 there is nothing to pay, so
             // after the No to the first effect neither is left, and the ATK stays at 1000.
             t.d.PlayerLP = 1;
             WatchCardWindow(t);
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation",
          "You don't have enough Life Points.  No effect will be activated. | Effect"},
         [](T& t) {
             // The watch was set on the ui and writes to a global, so the case that set it takes
             // it off again.
             t.ui.SetBoxWatch(nullptr);
             // The last entry belongs to the refusal box: the card window must still be open when
             // the player reads it.
             EXPECT_EQ(gShown.back(), 800);
             EXPECT_EQ(t.d.PlayerLP, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1000);
         },
         1,
         {kYes, kNo}},
        {"369's first effect beyond its Life Points turns to the second, the card on show",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             // A cost of 500 out of 500 would leave 0, which is not allowed, so the effect turns
             // to the second one. That pays 499 and leaves 1, and the ATK becomes 1000 + 499 =
             // 1499.
             t.d.PlayerLP = 500;
             WatchCardWindow(t);
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation",
          "You don't have enough Life Points.  The second effect will be activated. | Effect"},
         [](T& t) {
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(gShown.back(), 800);
             EXPECT_EQ(t.d.PlayerLP, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1499);
         },
         1,
         {kYes, kYes}},
        {"369 at 3000 pays 2999 and gains 2999",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             t.d.PlayerLP = 3000;
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 3999);
             // The summoned monster starts with ATK 1000 and DEF 0, so a gain of 2999 gives 3999
             // and 2999.
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseDefense, 2999);
         },
         1,
         {kYes, kNo}},
        {"369's gain is held to the largest value",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             // The payment is 31999 and 1000 + 31999 = 32999, which is beyond 32767, the largest
             // signed 16-bit value. The ATK has to stop there and not wrap round to a negative
             // number.
             t.d.PlayerLP = 32000;
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 32767); },
         1,
         {kYes, kNo}},
        {"369's first effect removes the chosen monster from play after its cost",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             // The last argument 1 lays the monster face down. The opponent's card is offered
             // first and gets the No; the Yes then falls on the summoned monster itself, which its
             // own effect may remove.
             t.Plain(kOpponent, 2, 950, 100, 100, 1);
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation",
          "Choose this card of your opponent's? (Opponent's Monster Slot 2) | Confirmation",
          "Choose this card of yours? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(T::Cards(RemovedPile(kPlayer)), (V{800}));
         },
         1,
         {kYes, kYes, kNo, kYes}},
        {"369's choice hides the opponent's Set monster, not the player's own",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             t.Plain(kOpponent, 2, 950, 100, 100, 1);
             t.Plain(kPlayer, 3, 951, 100, 100, 1);
             WatchCardWindow(t);
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation",
          "Choose this card of your opponent's? (Opponent's Monster Slot 2) | Confirmation",
          "Choose this card of yours? | Confirmation", "Choose this card of yours? | Confirmation"},
         [](T& t) {
             t.ui.SetBoxWatch(nullptr);
             // The two questions about the effect itself come first and are left out. The last
             // three boxes show -1, a card back, for the opponent's Set 950, then the player's own
             // 800, then his own Set 951 with its face.
             EXPECT_EQ(V(gShown.end() - 3, gShown.end()), (V{-1, 800, 951}));
             EXPECT_EQ(T::Cards(RemovedPile(kPlayer)), (V{951}));
         },
         1,
         {kYes, kYes, kNo, kNo, kYes}},
        {"369's first effect with no monster left ends after its cost",
         [](T& t) {
             t.Summoned(369_fx, {.p1 = 500}, kSummonByEffect);
             // Emptying the zone leaves both fields without a monster, and 800 goes to the
             // Cemetery so that the card is still somewhere. The cost is paid before the targets
             // are looked for, so the Life Points drop to 7500 although nothing is removed.
             MonsterAt(kPlayer, 1) = MonsterSlot{};
             t.SetCemetery(kPlayer, {800});
         },
         {"Would you like to activate an effect on this card? | Confirmation",
          "Would you like to activate this card's first effect?  (If not, the second effect "
          "will be activated.) | Confirmation"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); },
         1,
         {kYes, kYes}},
        {"735 by an effect keeps its ATK and still resets the sum",
         [](T& t) {
             t.Summoned(735_fx, {.p2 = 500}, kSummonByEffect);
             // The sum comes from Sacrifices, and a summon by an effect must not use it: the ATK
             // stays at 1000, not 1700. It is reset all the same, or it would still be there for a
             // later summon.
             t.d.Summoning.SacrificeAtkSum = 700;
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1000);
             EXPECT_EQ(t.d.Summoning.SacrificeAtkSum, 0);
         }},
        {"462 offers the new monster itself",
         [](T& t) { t.Summoned(462_fx, {.p1 = 300}); },
         {kActivated, "Choose this Monster of yours? | Confirmation",
          "Your Monster is affected! | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 700); },
         1,
         {kYes}},
        {"675 with Cemetery counts tied does nothing",
         [](T& t) {
             t.Summoned(675_fx, {.p1 = 500, .p2 = 300});
             t.DefinePlain(970);
             t.Define(971, "Magic", kClassMagic);
             t.Define(972, "Trap", kClassTrap);
             // Two of each class, so no class has the most. A tie chooses none of the effects: no
             // box appears and the Life Points stay at 8000.
             t.SetCemetery(kPlayer, {970, 970, 971, 971, 972, 972});
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"675 with most Traps powers up",
         [](T& t) {
             t.Summoned(675_fx, {.p1 = 500, .p2 = 300});
             t.Define(972, "Trap", kClassTrap);
             // A single Trap is enough for a majority. p2 = 300 is then added to both values: 1000
             // to 1300 and 0 to 300.
             t.SetCemetery(kPlayer, {972});
         },
         {"Your card's 'power-up' effect is activated! | Effect"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1300);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseDefense, 300);
         }},
    });
}

TEST_F(OnSummonCodesTest, HalvingRoundsHalvesToEven) {
    struct Row {
        int value, halved;
    };
    // 1350 halves exactly. 25 gives 12.5 and goes down to 12, where rounding half up would give
    // 13; 75 gives 37.5 and goes up to 38, where cutting off would give 37. Both odd values are
    // needed to tell the rounding from those two.
    for (const Row r : {Row{1350, 675}, Row{25, 12}, Row{75, 38}}) {
        SCOPED_TRACE(r.value);
        NewCaseBoard();
        MonsterSlot& m = Summoned(897_fx);
        m.BaseAttack = m.BaseDefense = r.value;
        d.Summoning.AltSummonFlag = -1;
        RunPass();
        EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, r.halved);
        EXPECT_EQ(MonsterAt(kPlayer, 1).BaseDefense, r.halved);
    }
}

TEST_F(OnSummonCodesTest, ChoicesOverTheField) {
    Run({
        {"474 shows the computer's face-down cards as backs, its Magic/Trap cards after "
         "its monsters",
         [](T& t) {
             t.Summoned(474_fx, {}, kSummonByEffect);
             t.Plain(kOpponent, 1, 950, 100, 100, 1);
             t.SetTrap(kOpponent, 1, 901, 0);
             // This case sets its own watch, which records DisplayCard without asking whether the
             // card window is open, so it has to empty the list itself.
             gShown.clear();
             t.ui.SetBoxWatch([](const platform::MessageBoxRecord&) {
                 gShown.push_back(game().duel.DisplayCard);
             });
         },
         {kActivatedFx, "Choose this card of your opponent's? (Monster Position 1) | Confirmation",
          "Choose this card of your opponent's? (Magic/Trap Position 1) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 950);
             t.ui.SetBoxWatch(nullptr);
             // The first box shows the summoned card. The two choices show -1, a card back, for
             // the Set monster and then for the Magic/Trap card.
             EXPECT_EQ(gShown, (V{800, -1, -1}));
         },
         1,
         {kNo, kYes}},
        {"780 with no monster on either field ends without a choice",
         [](T& t) {
             t.Summoned(780_fx, {}, kSummonSacrifice);
             MonsterAt(kPlayer, 1) = MonsterSlot{};
             t.SetCemetery(kPlayer, {800});
         },
         {kActivated}},
        {"849 goes on while asked, and ends once nothing is left",
         [](T& t) {
             // Refusing both cards does not end the effect: it asks whether to go on, and Yes
             // starts again at slot 1. The card in slot 1 is destroyed, the next round begins at
             // slot 2, and after that card nothing is left, so the question about more is not
             // asked again although p1 is 3.
             t.Summoned(849_fx, {.p1 = 3}, kSummonSacrifice);
             t.SetTrap(kOpponent, 1, 901, 0);
             t.SetTrap(kOpponent, 2, 902, 0);
         },
         {"Your card's effect is activated! | Effect",
          "Choose this card of your opponent's? (Slot 1) | Confirmation",
          "Choose this card of your opponent's? (Slot 2) | Confirmation",
          "Destroy any more Magic/Trap cards? | Confirmation",
          "Choose this card of your opponent's? (Slot 1) | Confirmation",
          "Destroy any more Magic/Trap cards? | Confirmation",
          "Choose this card of your opponent's? (Slot 2) | Confirmation"},
         [](T&) { EXPECT_EQ(CountMagicTraps(kOpponent), 0); },
         1,
         {kNo, kNo, kYes, kYes, kYes, kYes}},
        {"1299 destroys no more than the computer holds",
         [](T& t) {
             t.Summoned(1299_fx, {}, kSummonByEffect);
             t.Plain(kOpponent, 2, 950, 100, 100);
             // Three destructions are due and one monster stands there. One choice is asked, then
             // the effect ends, and the count goes to 0 so that the other two are not kept for
             // later.
             t.d.Summoning.RowCleared1299 = 3;
         },
         {kTriggered, "Choose this Monster of your opponent's? (Slot 2) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(t.d.Summoning.RowCleared1299, 0);
         },
         1,
         {kYes}},
        {"1147 destroys the new monster of the chosen Main-Type too",
         [](T& t) {
             t.Summoned(1147_fx, {}, kSummonOther).MainType = 4;
             // The type is set on the card record as well as in the zone, so here both agree; the
             // next case sets them apart.
             t.g.cards[800].MainType = 4;
             t.Define(950, CardDef{.mainType = 4});
             t.PutMonster(kOpponent, 2, 950);
         },
         {"Your Monster's Effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 0);
             // The pick in frmSelect is a Main-Type and not a position: the 4 given there matches
             // both monsters, the summoned one included.
             EXPECT_EQ(gWindows, (V{1147_fx}));
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         },
         1,
         {},
         {CloseWindow("frmSelect", 4)}},
        {"1147 goes by the Main-Type a monster has now, not by its card's",
         [](T& t) {
             t.Summoned(1147_fx, {}, kSummonOther).MainType = 2;
             // Each zone took on the values of a monster of the other Main-Type.
             t.Define(950, CardDef{.mainType = 4});
             // PutMonster returns the zone itself, so this changes the type the monster has now
             // and leaves the card record at 4. With 2 chosen, 950 and the summoned monster are
             // destroyed. 951 and 952 stay: their cards say 2, but their zones say 4.
             t.PutMonster(kOpponent, 2, 950).MainType = 2;
             t.Define(951, CardDef{.mainType = 2});
             t.PutMonster(kOpponent, 3, 951).MainType = 4;
             t.Define(952, CardDef{.mainType = 2});
             t.PutMonster(kPlayer, 4, 952).MainType = 4;
         },
         {"Your Monster's Effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 951);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 952);
             EXPECT_EQ(Sorted(CemeteryPile(kOpponent)), (V{950}));
         },
         1,
         {},
         {CloseWindow("frmSelect", 2)}},
    });
}

TEST_F(OnSummonCodesTest, CemeteryWindows) {
    Run({
        {"960 with three fitting monsters and two Sacrifices opens twice",
         [](T& t) {
             t.Summoned(960_fx, {.p2 = 6}, kSummonSacrifice);
             // EffectAmount holds the number of Sacrifices, and it limits the windows: three
             // monsters fit, but two windows open. The row's single window answer serves both of
             // them.
             t.d.EffectAmount = 2;
             for (int n : {970, 971, 972}) Monster(t, n, 6);
             t.SetCemetery(kPlayer, {970, 971, 972});
         },
         {kAskCard},
         [](T&) {
             EXPECT_EQ(gWindows, (V{960_fx, 960_fx}));
         },
         1,
         {kYes},
         {CloseWindow("ShowDiscardForm")}},
        {"1072 declined at home with nothing at the computer's",
         [](T& t) {
             // The No rules out the player's own Cemetery although 970 lies there. The computer's
             // is empty, so the effect ends with the refusal and no window opens.
             t.Summoned(1072_fx, {.p1 = 6});
             Monster(t, 970, 6);
             t.SetCemetery(kPlayer, {970});
         },
         {kAskCard, "Would you like to Special Summon from your Cemetery? | Confirmation",
          "There are no legal cards in either Cemetery. | Can't"},
         [](T&) { EXPECT_TRUE(gWindows.empty()); },
         1,
         {kYes, kNo}},
        {"1077 after a monster event opens the Cemetery",
         [](T& t) {
             t.Summoned(1077_fx, {.p1 = 500}, kSummonOther);
             // 1077 chooses its effect by the event it answers. This case and the three after it
             // go through the values 1 to 4: a summon from the Cemetery, damage, a destruction and
             // nothing.
             t.d.ResponseEvent = 1;
             t.DefinePlain(970);
             t.SetCemetery(kPlayer, {970});
         },
         {"Would you like to Special Summon a Monster from your Cemetery? | Confirmation"},
         [](T&) { EXPECT_EQ(gWindows, (V{1077_fx})); },
         1,
         {kYes},
         {CloseWindow("ShowDiscardForm")}},
        {"1077 after a Magic event deals damage",
         [](T& t) {
             t.Summoned(1077_fx, {.p1 = 500}, kSummonOther);
             // p1 is the damage: the computer goes from 8000 to 7500.
             t.d.ResponseEvent = 2;
         },
         {kTriggered},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); }},
        {"1077 after a Trap event destroys a chosen card",
         [](T& t) {
             t.Summoned(1077_fx, {.p1 = 500}, kSummonOther);
             t.d.ResponseEvent = 3;
             t.Plain(kOpponent, 2, 950, 100, 100, 1);
         },
         {kTriggered, "Choose this Monster card? (Opponent's Slot 2) | Confirmation"},
         [](T&) { EXPECT_EQ(CountMonsters(kOpponent), 0); },
         1,
         {kYes}},
        {"1077 after another event does nothing",
         [](T& t) {
             t.Summoned(1077_fx, {.p1 = 500}, kSummonOther);
             t.d.ResponseEvent = 4;
         },
         {}},
    });
}

// 576 takes an Equipment Magic back from the Cemetery to the hand and equips it from there:
// it leaves the hand whether the monster came by the player's own play or by another road (a
// trap of his summoning it in the computer's turn).
ArmCase<T> EquipmentFromTheCemetery(const char* name, int playSource, int kind) {
    // Builds one row for both roads, with the same board, boxes and check. The lambdas copy
    // playSource and kind because they run after this function has returned.
    return {name,
            [=](T& t) {
                t.Summoned(576_fx, {}, kind);
                t.d.PlaySource = playSource;
                t.Define(970, CardDef{.cls = kClassMagic, .subKind = 5});
                t.DefinePlain(960);
                t.DefinePlain(961);
                t.SetHand(kPlayer, {960});
                // 961 lies in front of 970 and 960 is already in the hand, so the card sits at
                // position 2 in the Cemetery and comes into the hand behind another. Taking the
                // wrong position would leave a filler missing from one of the two piles.
                t.SetCemetery(kPlayer, {961, 970});
            },
            {kAskCard, "Choose this card? | Confirmation"},
            [=](T& t) {
                // Exactly the filler is left. If 970 were equipped without leaving the hand, it
                // would be in both places at once.
                EXPECT_EQ(t.Cards(HandPile(kPlayer)), (V{960}));
                EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{961}));
                EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 970);
                EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 1);
                // Whatever the effect does with the play source on the way, the value from before
                // has to stand afterwards, 1 in one row and 0 in the other.
                EXPECT_EQ(t.d.PlaySource, playSource);
            },
            1,
            {kYes, kYes}};
}

TEST_F(OnSummonCodesTest, EquipmentFromTheCemeteryLeavesTheHand) {
    Run({
        EquipmentFromTheCemetery("576 summoned from the hand by the player's play", 1,
                                 kSummonNormal),
        EquipmentFromTheCemetery("576 summoned by an effect outside the player's play", 0,
                                 kSummonByEffect),
    });
}

}  // namespace
}  // namespace vantor::testing

namespace vantor::testing {
namespace {

// The new monster is held by its identity: another copy of its card that an answer brings into
// its zone while the effect asks or rolls is neither equipped nor raised in its place.
TEST_F(OnSummonCodesTest, ANewcomerInTheNewMonstersZoneIsLeftAlone) {
    const struct {
        const char* name;
        int code;
        int kind;
    } cases[] = {
        {"576 equips the card it takes back", 576_fx, kSummonNormal},
        {"645 raises the ATK by its roll", 645_fx, kSummonSacrifice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewCaseBoard();
        Summoned(c.code, {.p1 = 300}, c.kind);
        Define(970, CardDef{.cls = kClassMagic, .subKind = 5});
        SetCemetery(kPlayer, {970});
        // The newcomer is a copy of the same card with the same number and values, so the Id is
        // what tells the two apart.
        const int heldId = MonsterAt(kPlayer, 1).Id;
        const int attack = MonsterAt(kPlayer, 1).BaseAttack;
        bool moved = false;
        ui.SetBoxWatch([&](const platform::MessageBoxRecord&) {
            // The swap happens at the first box and not again. Without the flag a further box
            // would put yet another monster into the zone.
            if (moved) return;
            moved = true;
            PutMonster(kPlayer, 1, kNew);
        });
        // Says Yes to whatever is asked, so the effect goes as far as it can with the newcomer
        // already in the zone.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) -> std::optional<int> {
            return platform::vbYes;
        });
        RunPass();
        // The watch holds a reference to moved, which ends with this round of the loop, so it must
        // be gone before then.
        ui.SetBoxWatch(nullptr);
        ui.SetBoxPolicy(nullptr);
        // If no box came up, the swap never took place and the checks below would say nothing
        // about a newcomer.
        ASSERT_TRUE(moved);
        const MonsterSlot& newcomer = MonsterAt(kPlayer, 1);
        EXPECT_NE(newcomer.Id, heldId);
        // The attack was read from the first monster, and both come from the same card, so any
        // raise by 645's roll would show as a difference.
        EXPECT_EQ(newcomer.BaseAttack, attack);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    }
}

// 518 spares only the monster summoned, and acts only while it stands: when an answer in the
// summon's window took it away and brought another monster into its zone, that monster is not
// the summoned one, and the effect destroys nothing.
TEST_F(OnSummonTest, The518WhoseMonsterLeftInTheWindowDestroysNothing) {
    constexpr int kNewcomer = 950;
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 518" : "the computer's 518");
        NewCaseBoard();
        Define(kNewcomer, CardDef{.atk = 600, .def = 400});
        summon = {1, kNew, kSummonNormal};
        PutNewMonster(side, 1, kNew, 518_fx);
        // One bystander stands on each side. 518 spares nothing but the summoned monster, so if it
        // acted after the swap, both of these would be gone.
        Plain(side, 2, 901, 1000, 1000);
        Plain(OtherSide(side), 3, 902, 1000, 1000);
        IdentifyCards();
        ui.Boxes.clear();
        // From here on a window opened during the effect brings kNewcomer into zone 1 of this
        // side; StopCopying ends that and reports what was brought in.
        CopyInWindows(*this, side, 1, 1, kNewcomer);
        if (side == kPlayer)
            OnSummonEffects(kPlayer, 1, kNew, kSummonNormal);
        else
            OnSummonEffectsOpp(1, kNew, kSummonNormal);
        // A copyId of 0 would mean that no swap took place, and the cards still standing would
        // then prove nothing.
        ASSERT_NE(StopCopying().copyId, 0);
        EXPECT_EQ(MonsterAt(side, 1).CardNumber, kNewcomer);
        EXPECT_EQ(MonsterAt(side, 2).CardNumber, 901);
        EXPECT_EQ(MonsterAt(OtherSide(side), 3).CardNumber, 902);
        // The summoned card lies here alone: it left during the window, and neither the newcomer
        // nor this side's bystander followed it.
        EXPECT_EQ(Cards(CemeteryPile(side)), std::vector<int>{kNew});
    }
}

}  // namespace
}  // namespace vantor::testing
