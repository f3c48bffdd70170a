// A play that has ended leaves nothing armed: refused for the card's own condition, its card used
// up, or given up while the statistics' Cemetery viewer stood open, the next click, the next
// Play Card and the viewer's Close find no play under way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_effects.h"

namespace vantor {
namespace {

using testing::PlayArmTest;
using S = std::vector<std::string>;
using V = std::vector<int>;

constexpr int kPlayed = 300;
constexpr int kOther = 301;   // a Magic card that gives 1000 Life Points
constexpr int kFoe = 310;     // the computer's monster
constexpr int kKnight = 320;  // the card 195 asks for
constexpr int kRaised = 330;  // the monster 6 revives
constexpr int kLooked = 340;  // a card in the Cemetery the viewer shows
constexpr int kStartLP = 8000;

class EndedPlayTest : public PlayArmTest {
public:
    void NewCaseBoard() override {
        PlayArmTest::NewCaseBoard();
        Define(kFoe, {.atk = 1200, .name = "Foe"});
        Define(kKnight, {.atk = 1000, .name = "Grimsable Ossuary Knight"});
        Magic(kOther, 1_fx, {.p1 = 1000}, "Mending Light");
    }
    // Nothing of a play is left: no code armed, no source, no card held as the one being played.
    void ExpectNoPlayUnderWay() {
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(d.PendingEffect.SourceSlot, 0);
        EXPECT_EQ(d.PlaySource, 0);
        EXPECT_EQ(d.PlayedHandCard.card, 0);
        EXPECT_EQ(d.PlayedZoneCard.card, 0);
        EXPECT_EQ(d.CurrentMTSlot, 0);
        EXPECT_TRUE(d.ArmedSource == KnownMonster{}) << "the armed source's hold stayed";
    }
    // The 13 Set card's play, given up while it waited, has ended whole: the card stays Set in
    // its zone and turns up again as a new play.
    void ExpectGivenUpAndSetAgain(int zone, int played) {
        ExpectNoPlayUnderWay();
        EXPECT_EQ(MagicTrapAt(kPlayer, zone).CardNumber, played);
        EXPECT_EQ(MagicTrapAt(kPlayer, zone).FaceDown, 1);
        EXPECT_NO_THROW(ActivateSetCard(zone)) << "the given-up play was found under way";
        EXPECT_EQ(d.PendingEffect.ArmedCode, 13_fx);
    }
    // Play Card with the 1000 Life Point card on show plays it: no code ignores it.
    void ExpectPlayCardPlaysTheNextMagicCard() {
        const int lp = LifePoints(kPlayer);
        const V hand = Cards(HandPile(kPlayer));
        d.CurrentIndex = 0;
        for (int i = 1; i <= d.PlayerHandCount; ++i)
            if (d.PlayerHand[i] == kOther) d.CurrentIndex = i;
        ASSERT_GT(d.CurrentIndex, 0);
        PlayCardClick();
        EXPECT_EQ(LifePoints(kPlayer), lp + 1000) << "Play Card ignored the Magic card";
        EXPECT_EQ(CountBoxes("This effect not yet implemented."), 0);
    }
};

// The card's own condition refuses the play, from the hand or turned up in its zone: the play
// ends, so the next click on the computer's monster completes nothing (it stays, its Life Points
// too, and the card stays where the refusal left it), and Play Card plays the next Magic card.
TEST_F(EndedPlayTest, ARefusalOfTheCardsOwnConditionEndsThePlay) {
    struct Row {
        const char* name;
        int code;
        testing::Params p;
        int zone;             // the zone it is turned up in; 0 played from the hand
        bool foeBefore;       // the computer's monster stands before the play
        const char* refusal;  // "text | title"
    };
    const std::vector<Row> rows = {
        {"685 from the hand",
         685_fx,
         {.p1 = 1, .p2 = 5},
         0,
         true,
         "You have no legal cards on the Field. | Can't"},
        {"685 turned up",
         685_fx,
         {.p1 = 1, .p2 = 5},
         2,
         true,
         "You have no legal cards on the Field. | Can't"},
        {"195 from the hand",
         195_fx,
         {.p1 = kKnight},
         0,
         true,
         "You don't have a Grimsable Ossuary Knight on the Field. | Can't"},
        {"195 turned up",
         195_fx,
         {.p1 = kKnight},
         3,
         true,
         "You don't have a Grimsable Ossuary Knight on the Field. | Can't"},
        {"14 from the hand",
         14_fx,
         {},
         0,
         false,
         "Your opponent has no Monsters on the Field. | Can't"},
        {"14 turned up",
         14_fx,
         {},
         1,
         false,
         "Your opponent has no Monsters on the Field. | Can't"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        const int played = Magic(kPlayed, row.code, row.p);
        if (row.zone > 0) {
            Hand({kOther});
            SetInZone(row.zone, played);
        } else {
            Hand({played, kOther});
        }
        if (row.foeBefore) PutMonster(kOpponent, 1, kFoe);
        TakeBoxes();
        if (row.zone > 0) {
            ActivateSetCard(row.zone);
        } else {
            PlayCardClick();
        }
        EXPECT_EQ(TakeBoxes(), S{row.refusal});
        ExpectNoPlayUnderWay();
        if (!row.foeBefore) PutMonster(kOpponent, 1, kFoe);
        OppMonsterClick(1);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe)
            << "the click completed the refused play";
        EXPECT_EQ(LifePoints(kOpponent), kStartLP);
        if (row.zone > 0) {
            EXPECT_EQ(MagicTrapAt(kPlayer, row.zone).CardNumber, played);
        } else {
            EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played, kOther}));
        }
        EXPECT_EQ(CemeteryPile(kPlayer).Count(), 0);
        ExpectNoPlayUnderWay();
        ExpectPlayCardPlaysTheNextMagicCard();
    }
}

// 6 revives through its window, from the hand or from Magic/Trap zone 2, and is used up: its
// play has ended, so Play Card plays the next Magic card and a click on the computer's monster
// is no target of it.
TEST_F(EndedPlayTest, ACardUsedUpByTheReviveWindowLeavesNothingArmed) {
    for (const int zone : {0, 2}) {
        SCOPED_TRACE(zone == 0 ? "from the hand" : "from zone 2");
        NewCaseBoard();
        const int played = Magic(kPlayed, 6_fx, {}, "Raise");
        Define(kRaised, {.atk = 1500, .name = "Raised"});
        if (zone > 0) {
            Hand({kOther});
            SetInZone(zone, played);
        } else {
            Hand({played, kOther});
        }
        SetCemetery(kPlayer, {kRaised});
        PutMonster(kOpponent, 1, kFoe);
        Yes();  // raise from the own Cemetery
        ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
        });
        Yes();  // attack position
        if (zone > 0) {
            ActivateSetCard(zone);
        } else {
            PlayCardClick();
        }
        ui.OnModal("ShowDiscardForm", nullptr);
        ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, kRaised);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{played})) << "the card was not used up";
        ExpectNoPlayUnderWay();
        TakeBoxes();
        OppMonsterClick(1);
        EXPECT_EQ(TakeBoxes(), S{}) << "a click found the used-up card's code";
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
        ExpectPlayCardPlaysTheNextMagicCard();
    }
}

// The statistics' Cemetery viewer opens while a 195 waits for its click. The play is given up
// meanwhile (Cancel Effect, the phase steps): Close leaves it given up, and a click on the
// computer's monster destroys nothing. While the play is still under way, Close leaves it armed.
TEST_F(EndedPlayTest, TheViewerPutsBackOnlyThePlayStillUnderWay) {
    struct Row {
        const char* name;
        std::function<void()> road;  // while the viewer stands open
        bool underWay;               // the 195 still waits when the viewer closes
    };
    const std::vector<Row> rows = {
        {"nothing happens", nullptr, true},
        {"Cancel Effect", [] { Board().cmdCancel_Click(); }, false},
        {"the phase steps",
         [] {
             AdvancePhase();  // to the Battle Phase
             AdvancePhase();  // to Main Phase 2
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        const int played = Magic(kPlayed, 195_fx, {.p1 = kKnight});
        Hand({played, kOther});
        PutMonster(kPlayer, 1, kKnight);
        PutMonster(kOpponent, 1, kFoe);
        SetCemetery(kPlayer, DefinePlainCards(kLooked, 1));
        PlayCardClick();
        ASSERT_EQ(d.PendingEffect.ArmedCode, 195_fx);
        ShowCemeteryViewer(kPlayer);
        ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
        ASSERT_TRUE(viewer.Loaded());
        if (row.road) row.road();
        ui.Click(viewer.CloseButton);
        EXPECT_FALSE(viewer.Loaded());
        if (row.underWay) {
            EXPECT_EQ(d.PendingEffect.ArmedCode, 195_fx);
            EXPECT_EQ(d.PlayedHandCard.card, played);
            continue;
        }
        ExpectNoPlayUnderWay();
        if (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) continue;
        OppMonsterClick(1);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe) << "a click destroyed it for no card";
        EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played, kOther}));
    }
}

// The viewer opens with nothing armed; a 14 is refused meanwhile. Close writes nothing: the
// 14 is no card being played, so the computer's 536, aimed at by the player's 424, discards
// nothing of the hand.
TEST_F(EndedPlayTest, TheViewerOpenedWithNothingArmedLeavesARefusedPlayEnded) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 14_fx);
    Hand({played, kOther});
    SetCemetery(kPlayer, DefinePlainCards(kLooked, 1));
    ShowCemeteryViewer(kPlayer);
    ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
    ASSERT_TRUE(viewer.Loaded());
    d.CurrentIndex = 1;
    PlayCardClick();
    EXPECT_EQ(TakeBoxes(), S{"Your opponent has no Monsters on the Field. | Can't"});
    ui.Click(viewer.CloseButton);
    ExpectNoPlayUnderWay();
    // The computer's face-up 405 keeps every targeting effect off the Breaker's Sub-Type.
    PutMonster(kPlayer, 1, Define(350, {.effect = 424_fx, .name = "Breaker", .subType = 9}));
    PutMonster(kOpponent, 1, Define(351, {.effect = 536_fx, .name = "Mirror Guard"}));
    PutMonster(kOpponent, 2, Define(352, {.effect = 405_fx, .p1 = 9, .name = "Warden"}));
    Yes();
    OwnMonsterClick(1);
    ASSERT_EQ(d.PendingEffect.ArmedCode, 424_fx);
    OppMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played, kOther})) << "the refused 14 was discarded";
}

// A click completes the play: an Equipment card bound to its monster from the hand or turned up
// in its zone (a named one kept the zone it was played from), or a monster effect's click on the
// computer's monster. The play ends through its one exit: nothing of it is left for a later play
// to read as its own, and Play Card plays the next Magic card.
TEST_F(EndedPlayTest, APlayItsClickCompletedEndsWhole) {
    constexpr int kBinder = 360;  // an own monster whose effect aims at the computer's monster
    struct Row {
        const char* name;
        int code;
        testing::Params p;
        int zone;       // the Equipment's Set zone; 0 from the hand, -1 a monster's effect
        bool clickFoe;  // the completing click is on the computer's monster
        std::function<bool()> done;  // what the completed play did
    };
    const auto boundInZone = [this](int zone) {
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
        return z.CardNumber == kPlayed && z.FaceDown == 0 && BoundTo(z, kPlayer, 1);
    };
    const std::vector<Row> rows = {
        {"13 from the hand", 13_fx, {.p2 = 300}, 0, false, [=] { return boundInZone(1); }},
        {"13 turned up", 13_fx, {.p2 = 300}, 2, false, [=] { return boundInZone(2); }},
        {"17 turned up", 17_fx, {.p1 = kKnight, .p2 = 0}, 3, false, [=] { return boundInZone(3); }},
        {"a monster's 1007",
         1007_fx,
         {},
         -1,
         true,
         [this] { return MonsterAt(kOpponent, 1).CardNumber == 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        PutMonster(kPlayer, 1, kKnight);
        PutMonster(kOpponent, 1, kFoe);
        if (row.zone < 0) {
            PutMonster(kPlayer, 2, Define(kBinder, {.effect = row.code, .name = "Binder"}));
            Hand({kOther});
            Yes();
            OwnMonsterClick(2);
        } else {
            const int played = Magic(kPlayed, row.code, row.p, "Bond", 5);
            if (row.zone > 0) {
                Hand({kOther});
                SetInZone(row.zone, played);
                ActivateSetCard(row.zone);
            } else {
                Hand({played, kOther});
                PlayCardClick();
            }
        }
        ASSERT_EQ(d.PendingEffect.ArmedCode, row.code) << "the play waits for no click";
        if (row.clickFoe) {
            OppMonsterClick(1);
        } else {
            OwnMonsterClick(1);
        }
        EXPECT_TRUE(row.done()) << "the click did not complete the play";
        ExpectNoPlayUnderWay();
        ExpectPlayCardPlaysTheNextMagicCard();
    }
}

// A face-up 536 aimed at by the card being played destroys itself and takes the card with it:
// the play is over, so nothing of it is left for the next Play Card to find.
TEST_F(EndedPlayTest, ACardTakenByTheMonsterItAimedAtEndsItsPlay) {
    const int guard = Define(351, {.effect = 536_fx, .name = "Mirror Guard"});
    for (const int zone : {0, 2}) {
        SCOPED_TRACE(zone == 0 ? "from the hand" : "turned up");
        NewCaseBoard();
        PutMonster(kPlayer, 1, guard);
        const int played = Magic(kPlayed, 13_fx, {.p2 = 300}, "Bond", 5);
        if (zone > 0) {
            Hand({kOther});
            SetInZone(zone, played);
            ActivateSetCard(zone);
        } else {
            Hand({played, kOther});
            PlayCardClick();
        }
        ASSERT_EQ(d.PendingEffect.ArmedCode, 13_fx) << "the play waits for no click";
        OwnMonsterClick(1);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0) << "the 536 stayed";
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{guard, kPlayed}));
        ExpectNoPlayUnderWay();
        ExpectPlayCardPlaysTheNextMagicCard();
    }
}

// An Equipment card turned up in the Battle Phase waits for its monster; the player clicks an own
// monster, which declares an attack instead. Choosing the attack's target, or the Sacrifice the
// attacker asks for, gives the waiting play up: it ends whole, the card stays Set where it was
// and can be turned up again as a new play.
TEST_F(EndedPlayTest, APlayGivenUpForAnAttackEndsWhole) {
    constexpr int kTaker = 361;  // an own monster that attacks only after a Sacrifice
    constexpr int kSpent = 362;  // the monster it sacrifices
    struct Row {
        const char* name;
        bool sacrifice;  // the attacker asks for a Sacrifice first
    };
    const std::vector<Row> rows = {{"the attack's target asked for", false},
                                   {"the attacker's Sacrifice asked for", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        d.Phase = Phase::Battle;
        d.PlayerTurnCount = 2;
        const int attacker = row.sacrifice
                                 ? Define(kTaker, {.effect = 59_fx, .atk = 1500, .name = "Taker"})
                                 : kKnight;
        PutMonster(kPlayer, 1, attacker, {.turnsInPlay = 1});
        PutMonster(kPlayer, 2, Define(kSpent, {.atk = 100, .name = "Spent"}), {.turnsInPlay = 1});
        PutMonster(kOpponent, 1, kFoe, {.turnsInPlay = 1});
        const int played = Magic(kPlayed, 13_fx, {.p2 = 300}, "Bond", 5);
        Hand({kOther});
        SetInZone(2, played);
        ActivateSetCard(2);
        ASSERT_EQ(d.PendingEffect.ArmedCode, 13_fx) << "the play waits for no click";
        if (row.sacrifice) Yes();
        OwnMonsterClick(1);
        if (row.sacrifice) {
            ASSERT_EQ(d.PendingEffect.ArmedCode, 59_fx);
            EXPECT_EQ(d.PlayedZoneCard.card, 0) << "the Sacrifice's click holds the Equipment";
            EXPECT_EQ(d.CurrentMTSlot, 0);
            Yes();
            OwnMonsterClick(2);
            EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0) << "nothing was sacrificed";
            EXPECT_EQ(MonsterAt(kPlayer, 1).Param4, 1);
        } else {
            EXPECT_EQ(d.AttackDeclared, 1) << "no attack was declared";
        }
        ExpectGivenUpAndSetAgain(2, played);
    }
}

// An Equipment card turned up in its zone waits for its monster, and another step runs
// meanwhile: a monster turned up whose Reverse effect opens the Cemetery window, or the attack
// declared before it whose damage costs a discard, each under its own code, which it puts back:
// the play still waits whole, and its click completes it. A monster whose own click effect arms
// as it changes mode spends the code: the waiting play ends whole, the card stays Set and can be
// turned up again.
TEST_F(EndedPlayTest, AStepBetweenAPlaysClicksLeavesItWaitingOrEndsItWhole) {
    constexpr int kTurned = 363;   // the own monster that changes mode
    constexpr int kSpender = 364;  // the attacker whose damage costs a discard
    constexpr int kLooked2 = 365;  // a card of the player's Cemetery
    struct Row {
        const char* name;
        std::function<void(EndedPlayTest&)> before;  // before the Equipment is turned up
        std::function<void(EndedPlayTest&)> step;    // while it waits
        int armedAfter;                              // the step's own code that waits after it
        // The 13 waits on after the step; its click completes it (the Main Phase) or the play
        // is given up (the Battle Phase, where a click on an own monster declares an attack).
        bool keepsWaiting = false;
        bool completes = false;
    };
    const std::vector<Row> rows = {
        {"a Reverse effect's Cemetery window",
         [](EndedPlayTest& t) {
             t.PutMonster(kPlayer, 2, t.Define(kTurned, {.effect = 452_fx, .name = "Turned"}),
                          {.position = 1, .faceDown = 1, .turnsInPlay = 1});
             t.SetCemetery(kPlayer, {t.Define(kLooked2, {.name = "Looked"})});
             t.ui.OnModal("ShowDiscardForm", [&t](platform::Form& f) {
                 t.ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
             });
         },
         [](EndedPlayTest&) { ChangePlayerMonsterMode(2); }, 0, true, true},
        {"a monster's own click effect armed by Change Mode",
         [](EndedPlayTest& t) {
             t.PutMonster(kPlayer, 2, t.Define(kTurned, {.effect = 86_fx, .name = "Turned"}),
                          {.turnsInPlay = 1});
         },
         [](EndedPlayTest&) { ChangePlayerMonsterMode(2); }, 86_fx},
        {"an attack's damage that costs a discard",
         [](EndedPlayTest& t) {
             t.d.Phase = Phase::Battle;
             t.d.PlayerTurnCount = 2;
             t.PutMonster(
                 kPlayer, 2,
                 t.Define(kSpender, {.effect = 674_fx, .atk = 1500, .p1 = 1, .name = "Spender"}),
                 {.turnsInPlay = 1});
             OwnMonsterClick(2);
             ASSERT_EQ(t.d.AttackDeclared, 1);
             t.ui.OnModal("DiscardForm", [&t](platform::Form& f) {
                 t.ui.Click(static_cast<DiscardForm&>(f).Command3D3);
             });
         },
         [](EndedPlayTest& t) {
             t.Yes();  // the discard is paid
             OppMonsterClick(1);
             EXPECT_EQ(LifePoints(kOpponent), kStartLP - 300) << "no damage was dealt";
         },
         0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        PutMonster(kPlayer, 1, kKnight, {.turnsInPlay = 1});
        PutMonster(kOpponent, 1, kFoe, {.turnsInPlay = 1});
        const int played = Magic(kPlayed, 13_fx, {.p2 = 300}, "Bond", 5);
        Hand({kOther, DefinePlainCards(kLooked, 1)[0]});
        SetInZone(3, played);
        row.before(*this);
        ActivateSetCard(3);
        ASSERT_EQ(d.PendingEffect.ArmedCode, 13_fx) << "the play waits for no click";
        row.step(*this);
        ui.OnModal("ShowDiscardForm", nullptr);
        ui.OnModal("DiscardForm", nullptr);
        if (row.keepsWaiting) {
            ASSERT_EQ(d.PendingEffect.ArmedCode, 13_fx) << "the step took the waiting play's code";
            EXPECT_EQ(d.PlayedZoneCard.card, played);
            EXPECT_EQ(d.CurrentMTSlot, 3);
            if (row.completes) {
                OwnMonsterClick(1);
                ExpectNoPlayUnderWay();
                EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, played);
                EXPECT_EQ(MagicTrapAt(kPlayer, 3).FaceDown, 0) << "the click equipped nothing";
                continue;
            }
            DropPlay();
        }
        if (row.armedAfter != 0) {
            ASSERT_EQ(d.PendingEffect.ArmedCode, row.armedAfter);
            EXPECT_EQ(d.PlayedZoneCard.card, 0) << "the step's own click holds the Equipment";
            EXPECT_EQ(d.CurrentMTSlot, 0);
            OppMonsterClick(1);
            EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0) << "the step's own click did nothing";
        }
        ExpectGivenUpAndSetAgain(3, played);
    }
}

// A 195 waits for its click when the player summons a 526 monster beside its named partner: the
// summon arms its own code for the placement, and once it is done the 195 still waits whole, so
// the click on the computer's monster completes it and Play Card then plays the next Magic card.
TEST_F(EndedPlayTest, ASummonWhileAPlayWaitsLeavesThePlayAsItWas) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 195_fx, {.p1 = kKnight});
    const int linked = Define(371, {.effect = 526_fx, .atk = 900, .p1 = kKnight, .name = "Linked"});
    Hand({played, linked, kOther});
    PutMonster(kPlayer, 1, kKnight);
    PutMonster(kOpponent, 1, kFoe);
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 195_fx);
    d.CurrentIndex = 0;
    for (int i = 1; i <= d.PlayerHandCount; ++i)
        if (d.PlayerHand[i] == linked) d.CurrentIndex = i;
    ASSERT_GT(d.CurrentIndex, 0);
    Yes();  // beside this Knight
    PlayCardClick();
    ASSERT_EQ(CountMonsters(kPlayer), 2) << "the 526 was not summoned";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 195_fx) << "the summon took the waiting play's code";
    EXPECT_EQ(d.PlayedHandCard.card, played);
    OppMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0) << "the click did not complete the 195";
    ExpectNoPlayUnderWay();
    ExpectPlayCardPlaysTheNextMagicCard();
}

// A 669 activated from the hand is a new play: a 195 that waited for its click is given up
// first, so a click on the computer's monster completes nothing and the 669's play, done, leaves
// nothing for the next Play Card.
TEST_F(EndedPlayTest, A669FromTheHandGivesUpTheWaitingPlay) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 195_fx, {.p1 = kKnight});
    const int courier = Define(372, {.effect = 669_fx, .p1 = 1, .name = "Courier"});
    const int fetched = Define(373, {.name = "Fetched", .subType = 1});
    Hand({played, courier, kOther});
    SetDeck(kPlayer, {fetched});
    PutMonster(kPlayer, 1, kKnight);
    PutMonster(kOpponent, 1, kFoe);
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 195_fx);
    d.CurrentIndex = 2;
    ASSERT_EQ(d.PlayerHand[d.CurrentIndex], courier);
    Yes(2);  // activate; take the card
    Board().PictureBox_MouseDown(platform::kLeftButton);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{courier}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played, kOther, fetched}));
    ExpectNoPlayUnderWay();
    OppMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe) << "the given-up 195 destroyed it";
    ExpectPlayCardPlaysTheNextMagicCard();
}

}  // namespace
}  // namespace vantor
