// A card summoned out of the hand has left the hand before anything answers its placement: the
// computer's Set 109, which sends the summoned card's copies from the hand to the Cemetery, then
// finds no copy, and the card stands only on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"

namespace vantor {
namespace {

using platform::vbYes;

constexpr int kCard = 900;    // the summoned card
constexpr int kNamed = 950;   // an own monster the summon names
constexpr int kMagic = 951;   // a face-up Magic card of the player's
constexpr int kOther = 955;   // another hand card
constexpr int kAnswer = 901;  // the computer's Set 109

class LeavesPileFirstTest : public testing::SummoningTest {};

struct Road {
    const char* name;
    testing::CardDef card;
    std::vector<int> hand;  // kCard shown at its position in it
    std::function<void(LeavesPileFirstTest&)> arrange;
    testing::Answers answers;
    std::function<void()> act;
    std::vector<int> handAfter;
};

TEST_F(LeavesPileFirstTest, TheSummonedCardIsOutOfTheHandWhenTheComputerAnswers) {
    const auto summon = [this] { SummonMonster(d.PlayerHand[d.CurrentIndex], 0); };
    const Road roads[] = {
        {"280 the last hand card Normal Summoned by its effect",
         {.effect = 280_fx, .level = 9},
         {kCard},
         nullptr,
         {vbYes},
         summon,
         {}},
        {"526 placed beside its named monster",
         {.effect = 526_fx, .p1 = kNamed},
         {kOther, kCard},
         [](LeavesPileFirstTest& t) { t.PutMonster(kPlayer, 2, kNamed); },
         {vbYes},
         summon,
         {kOther}},
        {"578 the lone hand card under its face-up Magic card",
         {.effect = 578_fx, .p1 = kMagic, .level = 5},
         {kCard},
         [](LeavesPileFirstTest& t) { t.PutMagicTrap(kPlayer, 1, kMagic); },
         {vbYes, vbYes},
         summon,
         {}},
        {"31 the named Sacrifice clicked",
         {.effect = 31_fx, .p1 = kNamed, .p2 = 2, .level = 6},
         {kOther, kCard},
         [](LeavesPileFirstTest& t) {
             t.PutMonster(kPlayer, 3, kNamed, {.turnsInPlay = 2});
             t.g.effects.PickResult1 = kNamed;
             t.d.Summoning.SelectionRemaining = 2;
             t.d.PendingEffect.ArmedCode = 31_fx;
             t.HoldWaitingSummon();
         },
         {},
         [] { OwnMonsterClick(3); },
         {kOther}},
        {"32 the named Sacrifice clicked",
         {.effect = 32_fx, .p1 = kNamed, .level = 6},
         {kCard, kOther},
         [](LeavesPileFirstTest& t) {
             t.PutMonster(kPlayer, 3, kNamed);
             t.g.effects.PickResult1 = kNamed;
             t.d.PendingEffect.ArmedCode = 32_fx;
             t.HoldWaitingSummon();
         },
         {},
         [] { OwnMonsterClick(3); },
         {kOther}},
        {"30 the listed Sacrifice clicked",
         {.level = 7},
         {kOther, kCard},
         [](LeavesPileFirstTest& t) {
             t.PutMonster(kPlayer, 3, kNamed);
             auto& s = t.d.Summoning;
             for (int i = 1; i <= 5; ++i) s.SelectionList[i] = s.RequiredMaterials[i] = 0;
             s.RequiredMaterials[1] = kNamed;
             s.SelectionRemaining = 1;
             t.d.PendingEffect.ArmedCode = 30_fx;
             t.HoldWaitingSummon();
         },
         {vbYes},
         [] { OwnMonsterClick(3); },
         {kOther}},
        {"517 a hand monster of its Sub-Type onto an empty field",
         {.subType = 7},
         {kOther, kCard},
         [](LeavesPileFirstTest& t) {
             t.PutNewMagicTrap(kPlayer, 2, kMagic, 517_fx, {.p1 = 7}, kClassMagic, 0, 0);
         },
         {vbYes, vbYes},
         [] { OwnMagicTrapClick(2); },
         {kOther}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        Fresh(r.hand);
        Define(kCard, r.card);
        Define(kNamed, {.atk = 1000, .def = 800, .subType = 3, .mainType = 5, .level = 4});
        Define(kMagic, {.cls = kClassMagic, .subKind = 6});
        DefinePlain(kOther);
        for (int n : {kCard, kNamed, kMagic, kOther}) g.cards[n].RulesName = 0;
        d.CurrentIndex =
            static_cast<int>(std::find(r.hand.begin(), r.hand.end(), kCard) - r.hand.begin()) + 1;
        if (r.arrange) r.arrange(*this);
        PutNewMagicTrap(kOpponent, 1, kAnswer, 109_fx, {.p1 = 5000}, kClassTrap, 8, 1);
        ui.ClearRecords();
        for (int answer : r.answers) ui.QueueAnswer(answer);
        Note();
        r.act();
        EXPECT_EQ(CountBoxes("A copy of the card is removed from your hand!"), 0);
        EXPECT_GT(SlotOf(kPlayer, kCard) + SlotOf(kOpponent, kCard), 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), r.handAfter);
        const std::vector<int> cemetery = Cards(CemeteryPile(kPlayer));
        EXPECT_EQ(std::count(cemetery.begin(), cemetery.end(), kCard), 0);
        ExpectInvariantsHold();
    }
}

// A card added to the hand out of the deck has left the deck before it lands: an 873 card
// summons itself from the hand at once, and the computer's 109 answering that summon finds no
// copy in the deck to send away (the deck card behind it was then taken out in its place).
TEST_F(LeavesPileFirstTest, ACardDrawnOrFetchedHasLeftTheDeckWhenItsSummonIsAnswered) {
    constexpr int kEager = 903, kNext = 904, kLast = 905;
    static constexpr int kSearcher = 906;
    const struct {
        const char* name;
        testing::Answers answers;
        std::function<void()> act;
    } rows[] = {
        {"a draw", {vbYes, vbYes}, [] { DrawCards(kPlayer, 1); }},
        {"a search of the deck for a monster",
         {vbYes, vbYes, vbYes, vbYes},
         [] { SearchDeckForKind(kPlayer, kClassMonster); }},
        {"a destroyed 466 monster's search of the deck",
         {vbYes, vbYes, vbYes},
         [] { LeaveFieldEffects(kPlayer, {.card = kSearcher, .slot = 2}); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh({kOther});
        Define(kEager, {.effect = 873_fx, .atk = 1000, .level = 4});
        Define(kSearcher, {.effect = 466_fx, .p3 = 5000});
        DefinePlain(kOther);
        for (int n : {kNext, kLast}) Define(n, {.cls = kClassMagic, .subKind = 6});
        for (int n : {kEager, kOther, kNext, kLast}) g.cards[n].RulesName = 0;
        SetDeck(kPlayer, {kEager, kNext, kLast});
        PutNewMagicTrap(kOpponent, 1, kAnswer, 109_fx, {.p1 = 5000}, kClassTrap, 8, 1);
        for (int answer : row.answers) ui.QueueAnswer(answer);
        Note();
        row.act();
        EXPECT_EQ(CountBoxes("A copy of the card is removed from your deck!"), 0);
        EXPECT_GT(SlotOf(kPlayer, kEager), 0);
        std::vector<int> deck = Cards(DeckPile(kPlayer));
        std::sort(deck.begin(), deck.end());
        EXPECT_EQ(deck, (std::vector<int>{kNext, kLast}));
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{});
        ExpectNoCardLost();
    }
}

// An effect waiting for its target (a click, a window) does not place the monster the player
// Normal Summons from the hand meanwhile: none of its rules reach that monster, and it waits on.
TEST_F(LeavesPileFirstTest, AWaitingEffectLeavesAnOrdinaryHandSummonAlone) {
    const struct {
        int code;
        std::function<void(const MonsterSlot&)> check;
    } rows[] = {
        {1300_fx, [](const MonsterSlot& m) { EXPECT_EQ(m.LinkedSlot, 0); }},
        {1017_fx, [](const MonsterSlot& m) { EXPECT_EQ(m.BaseAttack, 1200); }},
        {412_fx, [](const MonsterSlot& m) { EXPECT_EQ(m.EffectUsed, 0); }},
        {885_fx, [](const MonsterSlot& m) { EXPECT_EQ(m.EffectUsed, 0); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        Fresh({kOther, kCard});
        Define(kCard, {.atk = 1200, .def = 800, .level = 4});
        DefinePlain(kOther);
        g.cards[kCard].RulesName = 0;
        d.CurrentIndex = 2;
        PutMonster(kPlayer, 4, kNamed);
        d.PendingEffect.ArmedCode = row.code;
        d.PendingEffect.SourceSlot = 4;
        const int atkTotal = d.PlayerAtkTotal[1];
        Note();
        SummonMonster(kCard, 0);
        const int zone = SlotOf(kPlayer, kCard);
        ASSERT_GT(zone, 0);
        row.check(MonsterAt(kPlayer, zone));
        EXPECT_EQ(d.PlayerAtkTotal[1], atkTotal);
        EXPECT_EQ(d.PendingEffect.ArmedCode, row.code);
        EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kOther});
        ExpectNoCardLost();
        d.PendingEffect.ArmedCode = 0;
    }
}

// A Magic card played from the hand is found where it lies once the answers to it have run: the
// player's 1033 discarding a card in front of it against the computer's 302 moved the hand, and
// the card then at the played card's old place went to the field (or, negated, to the Cemetery)
// while the played card stayed in the hand.
TEST_F(LeavesPileFirstTest, APlayedMagicCardIsFoundWhereItLiesAfterTheAnswers) {
    constexpr int kPlayed = 960, kFirst = 961, kSecond = 962, kGuard = 963, kCounter = 964;
    const struct {
        const char* name;
        int counters;  // the computer's Set 302 cards
        testing::Answers answers;
        bool negated;
    } rows[] = {
        {"the card survives", 1, {vbYes}, false},
        {"the card is negated by a second 302", 2, {vbYes, platform::vbNo}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Define(kPlayed, {.cls = kClassMagic, .effect = 812_fx, .subKind = 6});
        DefinePlain(kFirst);
        DefinePlain(kSecond);
        Fresh({kFirst, kSecond, kPlayed});
        d.CurrentIndex = 3;
        PutNewMonster(kPlayer, 1, kGuard, 1033_fx, {.p1 = 1});
        for (int z = 1; z <= row.counters; ++z)
            PutNewMagicTrap(kOpponent, z, kCounter + z, 302_fx, {}, kClassTrap, 8, 1);
        const std::vector<int> oppHand = DefinePlainCards(970, 2);
        SetHand(kOpponent, oppHand);
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<DiscardForm&>(f).Command3D3);
        });
        for (int answer : row.answers) ui.QueueAnswer(answer);
        Note();
        PlayCardClick();
        ui.OnModal("DiscardForm", nullptr);
        EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kSecond});
        if (row.negated) {
            EXPECT_EQ(CountMagicTraps(kPlayer), 0);
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kFirst, kPlayed}));
        } else {
            EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{kFirst});
        }
        ExpectInvariantsHold();
    }
}

}  // namespace
}  // namespace vantor
