// The played card and the cards chosen for it are held by name: answers that move the hand in
// between move their positions, and what the play spends is still the card played and the
// cards chosen, never the cards that came to stand at their old positions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "support/answer_chains.h"

namespace vantor {
namespace {

using testing::PlayArmTest;
using V = std::vector<int>;

constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

constexpr int kPlayed = 300;
constexpr int kJumper = 301;  // 1077: summons itself from the hand after a negation
constexpr int kKeepA = 302;
constexpr int kKeepB = 303;
constexpr int kOx = 310;
constexpr int kElk = 311;
constexpr int kRaised = 320;
constexpr int kChimera = 350;
constexpr int kLord = 355;

class PlayedCardHeldTest : public PlayArmTest {
public:
    // The answers that move the hand under the played Magic card: the opponent's Set 302
    // answers it, the player's Set 138 negates the 302, and the 1077 monster in front of the
    // played card then summons itself out of the hand. Three Yes answers play it through.
    void HandMovingAnswer() {
        PutMagicTrap(kOpponent, 1,
                     Define(960, {.cls = kClassTrap, .effect = 302_fx, .name = "Jammer"}),
                     {.faceDown = 1});
        DefinePlain(961);
        SetHand(kOpponent, {961});
        PutMagicTrap(kPlayer, 5,
                     Define(962, {.cls = kClassTrap, .effect = 138_fx, .p1 = 500, .name = "Ward"}),
                     {.faceDown = 1});
        Define(kJumper, {.effect = 1077_fx, .atk = 1200, .name = "Jumper"});
        DefinePlain(kKeepA, "Keep A");
        DefinePlain(kKeepB, "Keep B");
    }
    static constexpr int kChainAnswers[] = {kYes, kYes, kYes};

    // The hand [Jumper, Keep A, <between>..., played, Keep B] with the played card shown.
    void HandAround(const V& between, int played = kPlayed) {
        V hand{kJumper, kKeepA};
        hand.insert(hand.end(), between.begin(), between.end());
        hand.push_back(played);
        hand.push_back(kKeepB);
        Hand(hand, static_cast<int>(hand.size()) - 1);
    }

    void FusionNeedsOxAndElk(int subType = 0) {
        Define(kChimera, {.atk = 2000, .name = "Chimera", .subType = subType, .subKind = 2});
        g.cards[kChimera].MaterialCount = 2;
        g.cards[kChimera].Material[1] = kOx;
        g.cards[kChimera].Material[2] = kElk;
        SetPile(FusionPile(kPlayer), {kChimera});
        PutMonster(kPlayer, 1, Monster(kOx, "Ox"));
        PutMonster(kPlayer, 2, Monster(kElk, "Elk"));
    }

    void Answers(const V& answers) {
        for (int a : answers) ui.QueueAnswer(a);
    }
    void ChainThen(const V& more) {
        Answers(V(std::begin(kChainAnswers), std::end(kChainAnswers)));
        Answers(more);
    }
    void PickFirstInFusionDeck() {
        ui.OnModal("frmFusionDeck",
                   [](platform::Form& f) { static_cast<frmFusionDeck&>(f).cmdClose_Click(); });
    }
    void PickFirstInCemetery() {
        ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
        });
    }

    // The answers did move the hand: the 1077 monster stands on the field.
    void ExpectHandMoved() const { EXPECT_GT(SlotOf(kPlayer, kJumper), 0) << "no hand move"; }
};

struct Row {
    const char* name;
    std::function<void(PlayedCardHeldTest&)> arrange;  // the board, answers and windows
    std::function<void()> clicks;                      // the board clicks after the play
    std::function<void(PlayedCardHeldTest&)> check;
};

TEST_F(PlayedCardHeldTest, AnswersThatMoveTheHandLeaveThePlayedAndChosenCardsAsTheyWere) {
    const std::vector<Row> rows = {
        {"5: the fusion spends the fusion card, not the card now at its old position",
         [](PlayedCardHeldTest& t) {
             t.HandAround({}, t.Magic(kPlayed, 5_fx, {}, "Fusion"));
             t.FusionNeedsOxAndElk();
             t.PickFirstInFusionDeck();
             t.ChainThen({kNo, kYes, kYes});
         },
         [] {
             OwnMonsterClick(1);
             OwnMonsterClick(2);
         },
         [](PlayedCardHeldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kChimera);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{962, kOx, kElk, kPlayed}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
        {"1017: the fusion by Sub-Type spends the fusion card",
         [](PlayedCardHeldTest& t) {
             t.HandAround({}, t.Magic(kPlayed, 1017_fx, {.p1 = 15}, "Sub Fusion"));
             t.FusionNeedsOxAndElk(15);
             t.PickFirstInFusionDeck();
             t.ChainThen({kNo, kYes, kYes});
         },
         [] {
             OwnMonsterClick(1);
             OwnMonsterClick(2);
         },
         [](PlayedCardHeldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kChimera);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{962, kOx, kElk, kPlayed}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
        {"1277: the ritual from the Fusion Deck spends the ritual card",
         [](PlayedCardHeldTest& t) {
             t.HandAround({}, t.Magic(kPlayed, 1277_fx, {.p1 = 4, .p2 = kChimera}, "Deep Rite", 7));
             t.Define(kChimera, {.atk = 2000, .name = "Chimera", .subKind = 2});
             t.SetPile(FusionPile(kPlayer), {kChimera});
             t.PutMonster(kPlayer, 1, t.Monster(kOx, "Ox"));
             t.ChainThen({kNo, kYes, kYes});
         },
         [] { OwnMonsterClick(1); },
         [](PlayedCardHeldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kChimera);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{962, kOx, kPlayed}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
        {"29: the Ritual monster chosen before the answers is the one summoned",
         [](PlayedCardHeldTest& t) {
             t.Monster(kLord, "Ritual Lord", 2500, 0, 4, 3);
             t.HandAround({kLord}, t.Magic(kPlayed, 29_fx, {.p1 = 4, .p2 = kLord}, "Rite", 7));
             t.PutMonster(kPlayer, 1, t.Monster(kOx, "Ox"));
             t.ChainThen({kNo, kYes, kYes});
         },
         [] { OwnMonsterClick(1); },
         [](PlayedCardHeldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kLord);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{962, kOx, kPlayed}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
        {"1253: the Ritual monster the player chose is the one summoned",
         [](PlayedCardHeldTest& t) {
             t.Monster(kLord, "Ritual Lord", 2500, 0, 4, 3);
             t.HandAround({kLord},
                          t.Magic(kPlayed, 1253_fx, {.p1 = kLord, .p2 = 356}, "Twin Rite", 7));
             t.PutMonster(kPlayer, 1, t.Monster(kOx, "Ox"));
             t.Answers({kYes});  // this Ritual monster
             t.ChainThen({kNo, kYes, kYes});
         },
         [] { OwnMonsterClick(1); },
         [](PlayedCardHeldTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kLord);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{962, kOx, kPlayed}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
        {"6: the revival spends the revival card",
         [](PlayedCardHeldTest& t) {
             t.HandAround({}, t.Magic(kPlayed, 6_fx, {}, "Revive"));
             t.SetCemetery(kPlayer, {t.Monster(kRaised, "Raised")});
             t.PickFirstInCemetery();
             t.ChainThen({kYes, kYes});
         },
         nullptr,
         [](PlayedCardHeldTest& t) {
             EXPECT_GT(SlotOf(kPlayer, kRaised), 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{962, kPlayed}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
        {"266: the card put on the field is the played card, not a monster from the hand",
         [](PlayedCardHeldTest& t) {
             t.HandAround({}, t.Magic(kPlayed, 266_fx, {.p1 = 500}, "Bind"));
             t.SetCemetery(kPlayer, {t.Monster(kRaised, "Raised")});
             t.PickFirstInCemetery();
             t.ChainThen({kYes});
         },
         nullptr,
         [](PlayedCardHeldTest& t) {
             EXPECT_GT(SlotOf(kPlayer, kRaised), 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kPlayed);
             EXPECT_EQ(CountMagicTraps(kPlayer), 1);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kKeepA, kKeepB}));
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NewCaseBoard();
        HandMovingAnswer();
        r.arrange(*this);
        then = r.clicks;
        Note();
        Play();
        ui.OnModal("frmFusionDeck", nullptr);
        ui.OnModal("ShowDiscardForm", nullptr);
        ExpectHandMoved();
        r.check(*this);
        ExpectNoCardLost();
    }
}

// 983 from the hand: its discard may take the played card itself. Nothing else goes in its
// place, whether it aimed at a monster or at a Magic/Trap card, and a second copy of the played
// card that slides into its place is another card: it stays in the hand.
TEST_F(PlayedCardHeldTest, ADiscardThatTookThePlayedCardSpendsNoOtherCard) {
    for (bool withCopy : {false, true})
        for (bool atMonster : {true, false}) {
            SCOPED_TRACE(std::string(atMonster ? "at a monster" : "at a Magic/Trap card") +
                         (withCopy ? ", a copy behind it" : ""));
            NewCaseBoard();
            const int played = Magic(kPlayed, 983_fx, {.p1 = 1}, "Sweep");
            DefinePlain(kKeepA, "Keep A");
            Hand(withCopy ? V{played, played, kKeepA} : V{played, kKeepA}, 1);
            const int target = atMonster ? Monster(970, "Target")
                                         : Define(970, {.cls = kClassMagic, .name = "Target"});
            if (atMonster) {
                PutMonster(kOpponent, 2, target);
            } else {
                PutMagicTrap(kOpponent, 2, target);
            }
            Note();
            PlayCardClick();
            ASSERT_EQ(d.PendingEffect.ArmedCode, 983_fx);
            // The discard window shows the first hand card, the played one, and discards it.
            ui.OnModal("DiscardForm", [this](platform::Form& f) {
                ui.Click(static_cast<DiscardForm&>(f).Command3D3);
            });
            if (atMonster) {
                OppMonsterClick(2);
            } else {
                OppMagicTrapClick(2);
            }
            ui.OnModal("DiscardForm", nullptr);
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), V{kPlayed});
            EXPECT_EQ(Cards(HandPile(kPlayer)), (withCopy ? V{kPlayed, kKeepA} : V{kKeepA}));
            EXPECT_EQ(Cards(DeckPile(kOpponent)), V{target});
            EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
            ExpectNoCardLost();
        }
}

// 1253 asks which of its two Ritual monsters to summon; an answer under that question that
// takes a card in front of the chosen one out of the hand leaves the chosen one the Ritual
// monster, not the card that slid into its old place.
TEST_F(PlayedCardHeldTest, TheRitualMonsterChosenIsFoundAgainAfterItsQuestion) {
    NewCaseBoard();
    constexpr int kOther = 356;
    Monster(kLord, "Ritual Lord", 2500, 0, 4, 3);
    Monster(kOther, "Ritual Other", 2400, 0, 4, 3);
    DefinePlain(kKeepA, "Keep A");
    const int played = Magic(kPlayed, 1253_fx, {.p1 = kLord, .p2 = kOther}, "Twin Rite", 7);
    Hand({kKeepA, kLord, kOther, played}, 4);
    bool moved = false;
    ui.SetBoxWatch([&](const platform::MessageBoxRecord&) {
        if (moved) return;
        moved = TakeOutNow(HoldCopy(kKeepA, {kPlayer, PileKind::Hand, 1}));
        d.CurrentIndex = 1;
    });
    Answers({kYes, kNo});  // this Ritual monster; no sacrifices from the hand
    PlayCardClick();
    ui.SetBoxWatch(nullptr);
    ASSERT_TRUE(moved);
    EXPECT_EQ(d.Summoning.SummonedCard.card, kLord);
}

// 730's window: the computer's answer is negated by the player's 138, and the player's 1299
// clears the row, the chosen Sacrifice with it, and comes into its zone. The newcomer is another
// copy of the Sacrifice's card; it is not the price, and no Token comes.
TEST_F(PlayedCardHeldTest, AMonsterThatCameIntoTheSacrificesZoneIsNotSpentForTokens) {
    NewCaseBoard();
    const int taker = testing::RowTaker(*this, 340);
    Monster(360, "Sheep Token", 0);
    Hand({Magic(kPlayed, 730_fx, {.p1 = taker, .p2 = 360}, "Flock"), taker}, 1);
    const int newcomer = HandPile(kPlayer).Id(2);
    PutMonster(kPlayer, 1, taker);
    PutMonster(kOpponent, 1, Monster(kOx, "Ox"));
    testing::ComputerAnswerThePlayerNegates(*this, kRespondToMagic);
    // This Sacrifice; the 138; the 1299, in attack position.
    Answers({kYes, kYes, kYes, kYes});
    Note();
    Play();
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, taker);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Id, newcomer);
    EXPECT_EQ(CountMonsters(kPlayer), 1);
    EXPECT_EQ(Cards(HandPile(kPlayer)), V{});
    ExpectNoCardLost();
}

// 35 played from its own Magic/Trap zone sweeps the player's zones too, its own first; a 171
// destroyed later in the sweep binds itself to an opposing monster again and lands in the freed
// zone. The played card has already gone: the 171 stays bound where it landed.
TEST_F(PlayedCardHeldTest, A35SweepingItsOwnZoneLeavesTheCardThatLandedThereAlone) {
    NewCaseBoard();
    const int sweep = Magic(330, 35_fx, {.p1 = 3}, "Sweep");
    const int binder = Define(331, {.cls = kClassTrap, .effect = 171_fx, .name = "Binder"});
    SetInZone(1, sweep);
    PutMagicTrap(kPlayer, 2, binder);
    PutMonster(kOpponent, 1, Monster(kOx, "Ox"));
    Answers({kYes, kYes});  // the 171 activates, bound to the Ox
    Play();
    const MagicTrapSlot& z = MagicTrapAt(kPlayer, 1);
    EXPECT_EQ(z.CardNumber, binder);
    EXPECT_EQ(z.Target, 7);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), V{sweep});
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
}

// 875 removes every other card of the player from the game and draws: a second copy of it in
// the hand is one of those cards, in front of the played copy or behind it, and the played copy
// goes to the Cemetery.
TEST_F(PlayedCardHeldTest, An875RemovesASecondCopyOfItselfFromTheHand) {
    for (const int shown : {1, 2}) {
        SCOPED_TRACE(shown == 1 ? "the copy behind the played one" : "the copy in front of it");
        NewCaseBoard();
        const int clear = Magic(332, 875_fx, {.p1 = 2}, "Clear Out");
        Hand({clear, clear}, shown);
        SetDeck(kPlayer, DefinePlainCards(940, 3));
        Play();
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), V{clear});
        EXPECT_EQ(Cards(RemovedPile(kPlayer)), V{clear});
        EXPECT_EQ(Cards(HandPile(kPlayer)).size(), 2u);
    }
}

}  // namespace
}  // namespace vantor
