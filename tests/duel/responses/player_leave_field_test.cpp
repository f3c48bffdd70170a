// The player's destroyed monsters that open a pick window or walk another pile, and the player's
// cards that answer a destroyed monster by calling or fetching another card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Destroys a monster on the player's side through DestroyMonster and checks the chain of effects
// that follows. Fresh resets the shared duel state, a case arranges piles and zones, and queued
// answers and window handlers stand in for the player while the destruction runs. Afterwards the
// exact list of boxes is compared first, then where the cards ended up. Handlers, answers and
// piles must be in place before the destruction, since the questions and pick windows open inside
// that one call.
const std::string kStance =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
// The two wordings differ in both text and title, and the expected lists match them exactly, so an
// effect that switches from one to the other fails its case.
const std::string kActivated = "Your Monster's effect is activated! | Effect";
const std::string kTriggered = "Your Monster's effect is triggered! | Triggered Effect";

class PlayerLeaveFieldTest : public testing::BoardTest {
public:
    // Returns the duel to the player's main phase with no pick stored. Clearing the pick results
    // keeps one case's choice from passing for the next one's. It has to run before a case's
    // arrange step, which may override what is set here, such as the turn side or the Life Points.
    void Fresh() {
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = kPlayer;
        d.AttackResolving = -1;
        g.effects.PickResult1 = g.effects.PickResult2 = 0;
    }
    // The Cemetery window chooses the card on show (its first) each time it opens.
    void ChooseInCemetery() {
        // Clicking CloseButton is what takes the card on show. The window is then unloaded if the
        // click left it open, so that the modal call can return to the effect that opened it.
        ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
            if (f.Visible()) f.Unload();
        });
    }
    // The deck window works the same way: the first card it shows is taken. A case that needs a
    // later card must install its own handler and step forward before closing.
    void ChooseInDeck() {
        ui.OnModal("ShowDeckForm", [this](platform::Form& f) {
            ui.Click(static_cast<ShowDeckForm&>(f).CloseButton);
            if (f.Visible()) f.Unload();
        });
    }
    // Counts the windows of one name shown since the last ClearRecords. Zero is a useful result
    // here: it proves that an effect gave up before opening a window, which the final piles alone
    // might not show.
    int Modals(const std::string& name) const {
        int n = 0;
        for (const auto& m : ui.ModalShown) n += m == name;
        return n;
    }
};

TEST_F(PlayerLeaveFieldTest, PickWindowsCarryTheDestroyedCardsEffect) {
    // Two names share the word "Stone" and one does not. The effects below search with "stone" in
    // lower case, so the match has to ignore case.
    const int a = Define(610, {.atk = 100, .name = "Stone Egg"});
    const int b = Define(611, {.atk = 200, .name = "Grey Moth"});
    const int c = Define(612, {.atk = 300, .name = "Stone Wing"});
    // Built to fit the 1145 cases: mainType 2 and subType 5 equal their p2 and p3, and the attack
    // of 1000 lies between the two p1 values they try, 1500 and 500.
    const int fit = Define(613, {.atk = 1000, .subType = 5, .mainType = 2});
    struct Case {
        const char* what;
        testing::CardDef card;
        int byBattle;
        std::function<void(PlayerLeaveFieldTest&)> arrange;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        std::function<void(PlayerLeaveFieldTest&, int self)> check;
        // 0 puts a card of the computer's on the player's side, so that its destruction sends it
        // to the computer's Cemetery instead of the player's.
        int owned = 1;
    };
    const Case cases[] = {
        {"449 puts two picks of the computer's Cemetery into its deck",
         {.effect = 449_fx, .p1 = 2},
         1,
         [&](PlayerLeaveFieldTest& t) {
             t.SetCemetery(kOpponent, {a, b, c});
             t.SetDeck(kOpponent, {});
         },
         {},
         {kActivated},
         [&](PlayerLeaveFieldTest& t, int) {
             // p1 = 2 asks for two picks, with a window for each. The handler takes the first card
             // on show, so a goes, then b, and c is left behind.
             EXPECT_EQ(t.Modals("ShowDiscardForm"), 2);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{c});
             EXPECT_EQ(t.d.OppDeckCount, 2);
             // Nothing may stay armed once the picks are done, or a later pick window could act
             // for an effect that is already over.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"449 by an effect does nothing",
         {.effect = 449_fx, .p1 = 2},
         0,
         [&](PlayerLeaveFieldTest& t) { t.SetCemetery(kOpponent, {a}); },
         {},
         {},
         [&](PlayerLeaveFieldTest& t, int) { EXPECT_EQ(t.Modals("ShowDiscardForm"), 0); }},
        {"1018 hands over the named card, then one of its keyword by the window",
         {.effect = 1018_fx, .p1 = b, .text1 = "stone"},
         1,
         [&](PlayerLeaveFieldTest& t) {
             t.SetCemetery(kPlayer, {a, b, c});
         },
         {},
         {kTriggered, "This card is put into your hand. | Effect"},
         [&](PlayerLeaveFieldTest& t, int self) {
             // b comes first because p1 names it and it needs no window. The window then offers
             // the "stone" cards, and its first is a. Grey Moth would not have matched the keyword
             // itself.
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{b, a}));
             // The destroyed card joined the Cemetery behind the cards already there, which is why
             // self comes last.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{c, self}));
             EXPECT_EQ(t.d.PickerSide, 0);
         }},
        {"1018 with nothing of its keyword left opens no window",
         {.effect = 1018_fx, .p1 = b, .text1 = "stone"},
         1,
         [&](PlayerLeaveFieldTest& t) { t.SetCemetery(kPlayer, {b}); },
         {},
         {kTriggered, "This card is put into your hand. | Effect"},
         [&](PlayerLeaveFieldTest& t, int) { EXPECT_EQ(t.Modals("ShowDiscardForm"), 0); }},
        {"1110 removes a piece from play and comes back",
         {.effect = 1110_fx, .p1 = a, .p2 = b},
         1,
         [&](PlayerLeaveFieldTest& t) {
             t.SetCemetery(kPlayer, {a, b});
         },
         {vbYes, vbYes},
         {"Would you like to activate this card's effect? | Confirmation", kStance},
         [&](PlayerLeaveFieldTest& t, int self) {
             // The two parameters name a and b, both present, yet one piece is enough: a leaves
             // play for good and b stays in the Cemetery.
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), std::vector<int>{a});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{b});
             // The monster died in zone 3 but returns to zone 1, the first free one, so this also
             // shows that it was summoned anew and not simply left standing.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, self);
         }},
        {"1110 declined",
         {.effect = 1110_fx, .p1 = a, .p2 = b},
         1,
         [&](PlayerLeaveFieldTest& t) {
             t.SetCemetery(kPlayer, {a, b});
         },
         {vbNo},
         {"Would you like to activate this card's effect? | Confirmation"},
         [&](PlayerLeaveFieldTest& t, int) { EXPECT_EQ(CountMonsters(kPlayer), 0); }},
        {"1110 of the computer's card went to the computer's Cemetery: nothing comes back",
         {.effect = 1110_fx, .p1 = a, .p2 = b},
         1,
         [&](PlayerLeaveFieldTest& t) {
             t.SetCemetery(kPlayer, {a, b});
         },
         {vbYes},
         {"Would you like to activate this card's effect? | Confirmation"},
         [&](PlayerLeaveFieldTest& t, int self) {
             // The piece is spent before the return is tried. The card lies in the computer's
             // Cemetery, so the player gets nothing back, and the question of attack or defense
             // mode does not appear.
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), std::vector<int>{a});
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(CountInCemetery(kOpponent, self), 1);
         },
         0},
        {"1145 calls a monster of its types through the deck window",
         {.effect = 1145_fx, .p1 = 1500, .p2 = 2, .p3 = 5},
         1,
         [&](PlayerLeaveFieldTest& t) {
             t.SetDeck(kPlayer, {fit, a});
         },
         {},
         {"Your card's effect is activated! | Triggered Effect"},
         [&](PlayerLeaveFieldTest& t, int) {
             // p1 = 1500 is a ceiling on attack, and fit's 1000 is under it. The monster goes
             // straight to the field without the usual question about its mode.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, fit);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{a});
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"1145 with no monster of its types",
         {.effect = 1145_fx, .p1 = 500, .p2 = 2, .p3 = 5},
         1,
         [&](PlayerLeaveFieldTest& t) {
             // The deck is the same as in the case before and the types still match. What rules
             // fit out is p1 = 500, below its attack of 1000, and the effect then says so without
             // opening the window.
             t.SetDeck(kPlayer, {fit, a});
         },
         {},
         {"Your card's effect is activated! | Triggered Effect",
          "You have no legal cards in your deck. | Can't"},
         [&](PlayerLeaveFieldTest& t, int) { EXPECT_EQ(t.Modals("ShowDeckForm"), 0); }},
        {"1474 hands the picked Cemetery position to the monster effect, which revives it",
         {.effect = 1474_fx},
         0,
         [&](PlayerLeaveFieldTest& t) {
             t.SetCemetery(kPlayer, {a, b});
         },
         {vbYes},
         {kTriggered, kStance},
         [&](PlayerLeaveFieldTest& t, int) {
             EXPECT_EQ(t.Modals("ShowDiscardForm"), 1);
             // Positions in a pile count from 1, so this is a, the first Cemetery card. The window
             // passes on the position, not the card number, and the revival has to use it before
             // the pile shifts.
             EXPECT_EQ(t.g.effects.PickResult2, 1);
             EXPECT_EQ(t.SlotOf(kPlayer, a), 1);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fresh();
        ChooseInCemetery();
        ChooseInDeck();
        k.arrange(*this);
        // Defined after arrange and under the same number in every case, so each run replaces the
        // effect of the previous one.
        const int self = Define(600, k.card);
        PutMonster(kPlayer, 3, self, {.owned = k.owned});
        for (int answer : k.answers) ui.QueueAnswer(answer);
        // Drops the boxes and windows recorded so far but must leave the queued answers alone,
        // since they were put in just above and are used up during the destruction.
        ui.ClearRecords();
        DestroyMonster(kPlayer, 3, k.byBattle ? Destroyed::ByBattle : Destroyed::ByEffect);
        EXPECT_EQ(TakeBoxes(), k.boxes);
        k.check(*this, self);
    }
}

// Both sides summon a monster of exactly the Level from the hand: the player first, in one walk.
TEST_F(PlayerLeaveFieldTest, HandSummonsOfBothSidesThePlayerFirst) {
    // The destroyed card's p1 is 4, so a Level 4 monster qualifies and a Level 3 one does not: the
    // match is on the exact Level, not an upper limit.
    const int four = Define(601, {.atk = 400, .level = 4});
    const int three = Define(602, {.atk = 300, .level = 3});
    const std::string offer = "Special Summon this card? | Confirmation";
    const std::string theirs = "Your opponent Special Summons this card! | Special Summon";
    const struct {
        const char* what;
        // The computer is not asked anything, so answers holds the player's replies alone: one for
        // the offer and, after a Yes, one for the mode.
        std::vector<int> hand, oppHand, answers;
        std::vector<std::string> boxes;
        int playerSummoned, oppSummoned;
    } cases[] = {
        {"both summon",
         {three, four},
         {four},
         {vbYes, vbYes},
         {offer, kStance, theirs},
         four,
         four},
        {"the computer's lower monster stays; the player is still offered",
         {four},
         {three},
         {vbYes, vbNo},
         {offer, kStance},
         four,
         0},
        {"one walk: a No moves on to the next, none is offered twice",
         {four, four},
         {},
         {vbNo, vbNo},
         {offer, offer},
         0,
         0},
        {"only a lower monster in the player's hand is not offered", {three}, {}, {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SetHand(kPlayer, c.hand);
        SetHand(kOpponent, c.oppHand);
        PutMonster(kPlayer, 3, Define(600, {.effect = 913_fx, .p1 = 4}));
        for (int a : c.answers) ui.QueueAnswer(a);
        ui.ClearRecords();
        DestroyMonster(kPlayer, 3, Destroyed::ByBattle);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // Each side fills its own zone 1. A 0 means that nobody was summoned there, either after a
        // refusal or for want of the right Level.
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, c.playerSummoned);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, c.oppSummoned);
    }
}

// The walks that repeat until the player accepts: a No moves on, a sweep without a Yes starts
// again; the 495 walks end each pile's walk at the first No.
TEST_F(PlayerLeaveFieldTest, WalksRepeatUntilAccepted) {
    const int wanted = Define(605, {.atk = 500});
    const int beast = Define(606, {.atk = 600});
    const int spell = Define(607, {.cls = kClassMagic});
    const int trap = Define(608, {.cls = kClassTrap});
    const std::string hand495 = "Special Summon this card from your hand? | Confirmation";
    const std::string deck495 = "Special Summon this card from your deck? | Confirmation";
    const std::string other =
        "Would you like to activate this monster's other ability? | "
        "Confirmation";
    const std::string choose = "Choose this card? | Confirmation";
    struct Case {
        const char* what;
        testing::CardDef card;
        std::function<void(PlayerLeaveFieldTest&)> arrange;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        std::function<void(PlayerLeaveFieldTest&)> check;
    };
    // Repeating until a Yes could go on forever with nothing to offer. The cases without a target
    // therefore expect the effect to stop before the first offer, with a notice for 495 and in
    // silence for 289.
    const Case cases[] = {
        {"495: No in the hand, No in the deck, then Yes in the hand",
         {.effect = 495_fx, .p1 = wanted},
         [&](PlayerLeaveFieldTest& t) {
             // The first No ends the hand's walk, so the second copy is not offered. The deck's
             // copy is refused next, then the sweep returns to the hand, where a Yes is followed
             // by a Yes to attack mode.
             t.SetHand(kPlayer, {spell, wanted, wanted});
             t.SetDeck(kPlayer, {wanted});
         },
         {vbNo, vbNo, vbYes, vbYes},
         {kActivated, hand495, deck495, hand495, kStance},
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, wanted);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{spell, wanted}));
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
         }},
        {"495 from the deck",
         {.effect = 495_fx, .p1 = wanted},
         [&](PlayerLeaveFieldTest& t) {
             t.SetDeck(kPlayer, {beast, wanted});
         },
         {vbYes, vbNo},
         {kActivated, deck495, kStance},
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, wanted);
             // The second answer, No to attack mode, is what gives Position 1, defense mode.
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{beast});
         }},
        {"495 with no copy",
         {.effect = 495_fx, .p1 = wanted},
         [&](PlayerLeaveFieldTest& t) { t.SetDeck(kPlayer, {beast}); },
         {},
         {kActivated, "You have no legal targets. | Can't"},
         [&](PlayerLeaveFieldTest&) { EXPECT_EQ(CountMonsters(kPlayer), 0); }},
        {"289 pays, then takes a monster of the computer's hand on the second walk",
         {.effect = 289_fx, .p1 = 300},
         [&](PlayerLeaveFieldTest& t) {
             // The spell is passed over, so one sweep makes two offers. After the Yes to paying
             // come No to beast, No to wanted, No to beast again and Yes to wanted: five answers
             // for five boxes.
             t.SetHand(kOpponent, {beast, spell, wanted});
         },
         {vbYes, vbNo, vbNo, vbNo, vbYes},
         {other, choose, choose, choose, choose},
         [&](PlayerLeaveFieldTest& t) {
             // The 300 in p1 is paid once, 8000 to 7700, however many sweeps follow.
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{wanted});
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{beast, spell}));
         }},
        {"289 takes the computer's 1455 monster, which is gone from its hand before it could "
         "answer",
         {.effect = 289_fx, .p1 = 300},
         [&](PlayerLeaveFieldTest& t) {
             // The taken card carries an effect of its own that could react to leaving the hand.
             // It must already be in the player's hand by then, so the computer gets no monster
             // out of it.
             t.SetHand(kOpponent, {t.Define(609, {.effect = 1455_fx}), spell});
         },
         {vbYes, vbYes},
         {other, choose},
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{609});
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{spell});
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        {"289 with no monster in the computer's hand",
         {.effect = 289_fx, .p1 = 300},
         [&](PlayerLeaveFieldTest& t) { t.SetHand(kOpponent, {spell}); },
         {},
         {},
         [&](PlayerLeaveFieldTest& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"915: Nos to a Trap and the field card sweep again",
         {.effect = 915_fx},
         [&](PlayerLeaveFieldTest& t) {
             // Set cards are offered by slot number and the field card without one. Trap No, field
             // No, trap No, field Yes: the fourth answer destroys the field card in the second
             // sweep and the Trap stays.
             t.PutMagicTrap(kOpponent, 2, trap, {.faceDown = 1});
             t.d.FieldCard.CardNo = spell;
             t.d.FieldCard.Owner = 0;
         },
         {vbNo, vbNo, vbNo, vbYes},
         {kActivated, "Choose this card? (Slot 2) | Confirmation", choose,
          "Choose this card? (Slot 2) | Confirmation", choose},
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, trap);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fresh();
        k.arrange(*this);
        PutMonster(kPlayer, 3, Define(600, k.card));
        for (int a : k.answers) ui.QueueAnswer(a);
        ui.ClearRecords();
        DestroyMonster(kPlayer, 3, Destroyed::ByBattle);
        EXPECT_EQ(TakeBoxes(), k.boxes);
        k.check(*this);
    }
}

// The 331 card takes a card from the deck and equips it to a computer's monster that comes over.
TEST_F(PlayerLeaveFieldTest, TheEquipTakerBringsTheComputersMonsterOver) {
    const int equip = Define(620, {.cls = kClassMagic, .effect = 0});
    const int theirs = Define(621, {.atk = 1500});
    // p3 names the card to be fetched from the deck, so equip must be defined first for its number
    // to be known here.
    const int self = Define(600, {.effect = 331_fx, .p3 = equip});
    // Both runs say Yes to the effect; they part at the second question, whether to attach to the
    // monster offered.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Fresh();
        SetDeck(kPlayer, {equip});
        PutMonster(kOpponent, 2, theirs);
        PutMonster(kPlayer, 3, self);
        for (int a : {vbYes, accept ? vbYes : vbNo}) ui.QueueAnswer(a);
        DestroyMonster(kPlayer, 3);
        EXPECT_EQ(TakeBoxes(),
                  (std::vector<std::string>{"Would you like to activate your monster's effect? | "
                                            "Confirmation",
                                            "Attach to this monster? | Confirmation"}));
        // The equip card leaves the deck on the first Yes, before a target is chosen. Refusing the
        // target does not put it back: it stays in the hand.
        EXPECT_EQ(d.PlayerDeckCount, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, accept ? 0 : theirs);
        EXPECT_EQ(SlotOf(kPlayer, theirs), accept ? 1 : 0);
        EXPECT_EQ(HandPile(kPlayer).Count(), accept ? 0 : 1);
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, accept ? equip : 0);
        // The target is the monster's new zone on the player's side, 1, and not zone 2, where it
        // stood on the computer's. The link has to be set for the place it moved to.
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, accept ? 1 : 0);
        // Holds for the refusal as well: turning the target down must also disarm the pending
        // effect.
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// The player's cards that answer the destruction by calling a monster: 498 from the hand (the
// player's turn only) and from a zone, 736 through the deck window; a negated one calls nothing.
TEST_F(PlayerLeaveFieldTest, CallersAnswerTheDestructionUnlessNegated) {
    const int wanted = Define(605, {.atk = 500, .level = 3});
    const int filler = Define(606, {.atk = 100, .level = 4});
    // For 498, p1 is compared with the Level of the destroyed monster and p2 names the monster to
    // call. The one destroyed below has Level 4, so p1 = 4 is offered and p1 = 5 is not.
    const int hand498 = Define(610, {.cls = kClassMagic, .effect = 498_fx, .p1 = 4, .p2 = wanted});
    const int high498 = Define(611, {.cls = kClassMagic, .effect = 498_fx, .p1 = 5, .p2 = wanted});
    const int zone498 = Define(612, {.cls = kClassTrap, .effect = 498_fx, .p1 = 4, .p2 = wanted});
    // For 736, p1 is the price in Life Points and p2 the Level it looks for in the deck: 3 lets
    // wanted in and keeps filler, Level 4, out.
    const int level736 = Define(613, {.cls = kClassTrap, .effect = 736_fx, .p1 = 1000, .p2 = 3});
    const int counter = Define(614, {.cls = kClassTrap, .effect = 138_fx, .p1 = 1500});
    const std::string fromHand =
        "Would you like to activate this card from your hand? | "
        "Confirmation";
    const std::string activate = "Would you like to activate this card? | Confirmation";
    // No name was given to 613, so the box shows the default made from its number. Renumbering the
    // card, or the 614 that negates it, changes the expected texts.
    const std::string placed =
        "You have a Card 613 placed.  Would you like to activate it? | "
        "Confirmation";
    const std::string deckCopy = "Special Summon this card from your deck? | Confirmation";
    const std::string none = "You don't have any legal targets in your hand or deck. | Can't";
    struct Case {
        const char* what;
        std::function<void(PlayerLeaveFieldTest&)> arrange;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        int called;  // the monster in the player's zone 1 afterwards
        std::function<void(PlayerLeaveFieldTest&)> check;
    };
    const Case cases[] = {
        {"498 in the hand calls its monster from the deck; the higher one is not offered",
         [&](PlayerLeaveFieldTest& t) {
             // The unusable 498 lies in front of the usable one, so the walk must pass over it and
             // go on instead of stopping at the first card of that effect.
             t.SetHand(kPlayer, {high498, hand498, filler});
             t.SetDeck(kPlayer, {wanted});
         },
         {vbYes, vbYes, vbYes},
         {fromHand, deckCopy, kStance},
         wanted,
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{high498, filler}));
             EXPECT_EQ(CountInCemetery(kPlayer, hand498), 1);
         }},
        {"498 in the hand outside the player's turn",
         [&](PlayerLeaveFieldTest& t) {
             t.d.TurnSide = kOpponent;
             t.SetHand(kPlayer, {hand498});
             t.SetDeck(kPlayer, {wanted});
         },
         {},
         {},
         0,
         nullptr},
        {"two 498 hand cards: the first calls the copy that lay between them, the second finds "
         "none",
         [&](PlayerLeaveFieldTest& t) {
             // Spending the first 498 and summoning wanted empties the two places in front of the
             // second 498, which moves from position 3 to 1. The walk has to find it there all the
             // same and offer it once.
             t.SetHand(kPlayer, {hand498, wanted, hand498});
         },
         {vbYes, vbYes, vbYes, vbYes},
         {fromHand, "Special Summon this card from your hand? | Confirmation", kStance, fromHand,
          none},
         wanted,
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(HandPile(kPlayer).Count(), 0);
             // The second card is spent even though it finds nobody to call; finding a target is
             // not a condition for activating it.
             EXPECT_EQ(CountInCemetery(kPlayer, hand498), 2);
         }},
        {"498 negated by the computer",
         [&](PlayerLeaveFieldTest& t) {
             t.SetHand(kPlayer, {hand498});
             t.SetDeck(kPlayer, {wanted});
             t.PutMagicTrap(kOpponent, 1, counter, {.faceDown = 1});
         },
         {vbYes},
         {fromHand, "Your opponent activates a Card 614! | Trap Card"},
         0,
         [&](PlayerLeaveFieldTest& t) { EXPECT_EQ(t.d.PlayerDeckCount, 1); }},
        {"498 in a zone is destroyed to call",
         [&](PlayerLeaveFieldTest& t) {
             // A Set 498 gets a different question from one in the hand, and it must be gone from
             // its zone afterwards.
             t.PutMagicTrap(kPlayer, 2, zone498, {.faceDown = 1});
             t.SetDeck(kPlayer, {wanted});
         },
         {vbYes, vbYes, vbYes},
         {activate, deckCopy, kStance},
         wanted,
         [&](PlayerLeaveFieldTest& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0); }},
        {"736 pays and calls through the deck window",
         [&](PlayerLeaveFieldTest& t) {
             t.PutMagicTrap(kPlayer, 4, level736, {.faceDown = 1});
             t.SetDeck(kPlayer, {filler, wanted});
             // The window opens on filler, which is not a legal choice, so this handler steps to
             // the second card before it closes the window on wanted.
             t.ui.OnModal("ShowDeckForm", [&t](platform::Form& f) {
                 auto& deck = static_cast<ShowDeckForm&>(f);
                 t.ui.Click(deck.Command3D3);  // on to the second card
                 t.ui.Click(deck.CloseButton);
                 if (f.Visible()) f.Unload();
             });
         },
         {vbYes, vbYes},
         {placed, kStance},
         wanted,
         [&](PlayerLeaveFieldTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{filler});
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
         }},
        {"736 with no monster of its Level",
         [&](PlayerLeaveFieldTest& t) {
             t.PutMagicTrap(kPlayer, 4, level736, {.faceDown = 1});
             t.SetDeck(kPlayer, {filler});
         },
         {vbYes},
         {placed, "You have no legal cards in your deck. | Can't"},
         0,
         [&](PlayerLeaveFieldTest& t) {
             // The price is paid and the card used up before the deck turns out to hold no Level 3
             // monster, and neither is given back: 8000 - 1000 = 7000.
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
         }},
        {"736 costing all the Life Points is not offered",
         [&](PlayerLeaveFieldTest& t) {
             // Paying 1000 out of 1000 would leave 0, so the card needs more Life Points than its
             // price before it is offered.
             t.d.PlayerLP = 1000;
             t.PutMagicTrap(kPlayer, 4, level736, {.faceDown = 1});
         },
         {},
         {},
         0,
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fresh();
        k.arrange(*this);
        // Level 4 is what the 498 cards test against their p1; raising it to 5 would make the
        // higher one eligible and change the boxes of the first case.
        const int gone = Define(600, {.atk = 100, .level = 4});
        PutMonster(kPlayer, 3, gone);
        for (int a : k.answers) ui.QueueAnswer(a);
        ui.ClearRecords();
        DestroyMonster(kPlayer, 3);
        EXPECT_EQ(TakeBoxes(), k.boxes);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, k.called);
        // Cases where nothing happens leave check empty, and calling an empty std::function would
        // throw.
        if (k.check) k.check(*this);
    }
}

// The 611 field card fetches a lower monster of its keyword after a destruction by an effect.
TEST_F(PlayerLeaveFieldTest, TheFieldCardFetchesALowerMonsterOfItsKeyword) {
    const int field = Define(630, {.cls = kClassMagic, .effect = 611_fx, .text1 = "wolf"});
    // The destroyed monster has Level 4, so the cub at 2 is lower and the king at 6 is not, though
    // both carry the keyword.
    const int low = Define(631, {.atk = 100, .name = "Wolf Cub", .level = 2});
    const int high = Define(632, {.atk = 100, .name = "Wolf King", .level = 6});
    const std::string ask = "Would you like to activate this card's effect? | Confirmation";
    const std::string choose = "Choose this card? | Confirmation";
    const struct {
        const char* what;
        const char* name;
        // Both must be right for a fetch: a battle keeps the question from being asked at all,
        // while a card of the computer's still brings the question but yields nothing after the
        // Yes.
        int byBattle, owned;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        int inHand;
    } cases[] = {
        {"a wolf destroyed: the cub after a No",
         "Grey Wolf",
         0,
         1,
         {vbYes, vbNo, vbYes},
         {ask, choose, choose},
         low},
        {"not of the keyword",
         "Grey Moth",
         0,
         1,
         {vbYes},
         {ask, "You don't have any legal Monsters in your deck. | Can't"},
         0},
        {"the computer's card: nothing fetched", "Grey Wolf", 0, 0, {vbYes}, {ask}, 0},
        {"destroyed in battle: not offered", "Grey Wolf", 1, 1, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The field card is written straight into the duel state, so its effect code and keyword
        // have to be filled in by hand and kept equal to those defined for 630.
        d.FieldCard.CardNo = field;
        d.FieldCard.Owner = 1;
        d.FieldCard.EffectCode = 611_fx;
        d.FieldCard.TextParam1 = "wolf";
        SetDeck(kPlayer, {high, low});
        PutMonster(kPlayer, 3, Define(600, {.atk = 100, .name = c.name, .level = 4}),
                   {.owned = c.owned});
        for (int a : c.answers) ui.QueueAnswer(a);
        ui.ClearRecords();
        DestroyMonster(kPlayer, 3, c.byBattle ? Destroyed::ByBattle : Destroyed::ByEffect);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // Piles count from 1, and the size is tested first so that an empty hand reads as 0, the
        // value for nothing fetched.
        EXPECT_EQ(HandPile(kPlayer).Count() > 0 ? HandPile(kPlayer)[1] : 0, c.inHand);
        // The deck starts with two cards, so 1 proves that the cub was moved and not copied, and 2
        // that a failed search took nothing.
        EXPECT_EQ(d.PlayerDeckCount, c.inHand ? 1 : 2);
    }
}

}  // namespace
}  // namespace vantor
