// What a card's effect notes for a later step names the copy it meant, and acts on it only while
// that copy is where it was left: 581's Sacrifice in the Cemetery, 426's bonus from the Trap
// itself, 614's re-roll card, the 498 hand cards examined, and the monsters 1278 removes and 1279
// records for a later Standby Phase. Another copy of the same number, or a card an answer brought
// into the same zone, is another card. Both sides wherever the road has two.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_effects.h"
#include "opponent/turn/opponent_turn.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {
namespace {

constexpr int kPilgrim = 1023;   // 581, Level 5: brings its Sacrifice back when it is destroyed
constexpr int kJackal = 73;      // a plain monster: the Sacrifice, the removed, the destroyed
constexpr int kElder = 371;      // 2200 ATK: the monster 426 brings back
constexpr int kEmber = 875;      // 426: brings a monster destroyed in battle back, 500 stronger
constexpr int kHarvest = 1059;   // 614: the Set card that makes a die roll again
constexpr int kRefrain = 928;    // 498 in the hand: calls its named monster
constexpr int kDuelist = 1800;   // 1278: removes a monster for its first value of Standby Phases
constexpr int kOgre = 1801;      // 1279: records a monster of its keyword destroyed in battle
constexpr int kNewcomer = 1990;  // what an answer brings into a Magic/Trap zone: first value 3000

class HeldMarksTest : public testing::FieldTest {
public:
    void SetUp() override {
        FieldTest::SetUp();
        LoadCardLibrary();
        Define(kNewcomer, testing::CardDef{.cls = kClassTrap, .p1 = 3000, .name = "Newcomer"});
        // Every question answered Yes (attack position for a monster placed), but those named.
        ui.SetBoxPolicy([this](const platform::MessageBoxRecord& b) -> std::optional<int> {
            return b.Text == declined ? platform::vbNo : platform::vbYes;
        });
    }
    void TearDown() override {
        SetResponseWindowListener(nullptr);
        inWindow = nullptr;
        FieldTest::TearDown();
    }
    // What the next response window does as it opens, before anyone answers; once.
    static inline std::function<void()> inWindow;
    static void Hear(int, int, int) {
        if (auto once = std::exchange(inWindow, nullptr)) once();
    }
    void AtNextWindow(std::function<void()> f) {
        inWindow = std::move(f);
        SetResponseWindowListener(&Hear);
    }
    // A question answered No.
    std::string declined;

    void Turn(int side) {
        ClearBoard();
        d.PlayerTurnCount = 3;
        d.OppTurnCount = 3;
        g.screen.FirstMover = kOpponent;
        d.CurrentIndex = 1;
        d.TurnSide = side;
        d.Phase = side == kPlayer ? Phase::Main1 : Phase::None;
        d.OppPhase = side == kPlayer ? Phase::None : Phase::Main1;
    }
    // The copy on top of the pile.
    static HeldCard TopCopy(int side, PileKind pile) {
        return HoldCard({side, pile, PileOf(side, pile).Count()});
    }
    // A copy of the card destroyed on the side's field now lies on top of its Cemetery.
    HeldCard SendCopyToCemetery(int side, int card) {
        PutMonster(side, 5, card);
        DestroyMonster(side, 5);
        return TopCopy(side, PileKind::Cemetery);
    }
    // The side's Magic/Trap card in the zone is destroyed, and the newcomer Set there.
    void ReplaceMagicTrap(int side, int zone) {
        DestroyMagicTrap(side, zone);
        PutMagicTrap(side, zone, kNewcomer, {.faceDown = 1});
    }
};

// --- 581 -----------------------------------------------------------------------------------

// The side Sets its 1023 with its 73 as the Sacrifice; the Sacrifice's copy in the Cemetery.
HeldCard SetPilgrimOnJackal(HeldMarksTest& t, int side) {
    t.Turn(side);
    t.PutMagicTrap(side, 1, Card(kPilgrim).Param1);  // the card the 1023 needs on the field
    t.PutMonster(side, 1, kJackal);
    t.SetHand(side, {kPilgrim});
    if (side == kPlayer) {
        SummonMonster(kPilgrim, 1);
        SelectSacrificesForSummon(1);
    } else {
        // A monster of the player's too strong to attack into: the computer Sets.
        t.PutMonster(kPlayer, 1, kElder);
        oppSummonFromHand();
    }
    return HoldCopy(kJackal, {side, PileKind::Cemetery, CemeteryPile(side).Count()});
}

// The 1023 brings back its own Sacrifice: not a later copy of its number sent to the Cemetery,
// and nothing once its Sacrifice has left the Cemetery for another copy to stand in for it.
TEST_F(HeldMarksTest, The581BringsBackItsOwnSacrificeWhileItLiesInTheCemetery) {
    for (const int side : {kPlayer, kOpponent}) {
        for (const bool sacrificeLeft : {false, true}) {
            SCOPED_TRACE(std::string(side == kPlayer ? "the player's" : "the computer's") +
                         (sacrificeLeft ? ", its Sacrifice removed" : ", a later copy"));
            const HeldCard sacrifice = SetPilgrimOnJackal(*this, side);
            const int zone = SlotOf(side, kPilgrim);
            ASSERT_NE(zone, 0);
            ASSERT_EQ(MonsterAt(side, zone).Param2, kJackal);
            ASSERT_EQ(sacrifice.card, kJackal);
            if (sacrificeLeft) MoveCard(sacrifice, {side, Landing::Removed});
            const HeldCard later = SendCopyToCemetery(side, kJackal);
            ASSERT_NE(later.id, sacrifice.id);

            DestroyMonster(side, zone);
            EXPECT_NE(WhereNow(later), 0) << "the later copy stays in the Cemetery";
            const int back = SlotOf(side, kJackal);
            if (sacrificeLeft) {
                EXPECT_EQ(back, 0) << "no other copy comes in the Sacrifice's place";
            } else {
                ASSERT_NE(back, 0);
                EXPECT_EQ(MonsterAt(side, back).Id, sacrifice.id);
            }
        }
    }
}

// --- 426 -----------------------------------------------------------------------------------

// The side's Set 426 brings back the 371 destroyed in battle; in the other side's window its
// Trap is destroyed and a card with a first value of 3000 Set in its zone. The bonus is the
// Trap's 500, as it last stood, never the newcomer's.
TEST_F(HeldMarksTest, The426BonusIsTheTrapsNotThatOfACardBroughtIntoItsZone) {
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 426" : "the computer's 426");
        Turn(OtherSide(side));
        PutMonster(side, 1, kElder);
        PutMagicTrap(side, 2, kEmber, {.faceDown = 1});
        AtNextWindow([this, side] { ReplaceMagicTrap(side, 2); });
        DestroyMonster(side, 1, Destroyed::ByBattle);
        const int back = SlotOf(side, kElder);
        ASSERT_NE(back, 0) << "the 426 brought the 371 back";
        EXPECT_EQ(MonsterAt(side, back).BaseAttack, Card(kElder).Attack + Card(kEmber).Param1);
        EXPECT_EQ(MagicTrapAt(side, 2).CardNumber, kNewcomer);
    }
}

// --- 614 -----------------------------------------------------------------------------------

// The side spends its Set 614 on a roll; in the other side's window the 614 is destroyed and
// another card Set in its zone. The newcomer stands: only the 614 was spent.
TEST_F(HeldMarksTest, AReRollDestroysItsOwnCardNotOneBroughtIntoItsZone) {
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 614" : "the computer's 614");
        Turn(side);
        PutMagicTrap(side, 2, kHarvest, {.faceDown = 1});
        // A roll bad for the computer (3 or lower), then one that stands.
        NextRolls({2, 5});
        AtNextWindow([this, side] { ReplaceMagicTrap(side, 2); });
        EXPECT_EQ(RollDie(side, 6), 5);
        EXPECT_EQ(MagicTrapAt(side, 2).CardNumber, kNewcomer);
    }
}

// --- 498 -----------------------------------------------------------------------------------

// Of the hand [73, 928, 928], the first 928 is sent to call its monster; in the window the
// computer's answer takes the 73 out of the hand. The second 928 is still offered.
TEST_F(HeldMarksTest, The498HandCallersOfferEveryCopyHowEverTheWindowMovedTheHand) {
    const std::string question = "Would you like to activate this card from your hand?";
    Turn(kPlayer);
    d.PlayerHighestDestroyedLevel = Card(kRefrain).Param1;
    SetHand(kPlayer, {kJackal, kRefrain, kRefrain});
    const HeldCard second = HoldCard({kPlayer, PileKind::Hand, 3});
    AtNextWindow([] {
        MoveCard(kJackal, {kPlayer, PileKind::Hand, 1}, {kPlayer, Landing::Cemetery});
    });
    declined = question;
    ui.QueueAnswer(platform::vbYes);  // the first 928
    PlayerSearchReaction(498_fx, true, DestroyedMonster{.card = kJackal, .byBattle = 1});
    EXPECT_EQ(CountBoxes(question), 2);
    EXPECT_NE(WhereNow(second), 0) << "the second 928, declined, stays in the hand";
}

// --- 1278 and 1279 -------------------------------------------------------------------------

// The side's 1278 removes the other side's 371 for two of its Standby Phases. Meanwhile that
// copy goes back to its owner's hand and another 371 is removed: none returns.
TEST_F(HeldMarksTest, The1278ReturnsOnlyTheCopyItRemoved) {
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1278" : "the computer's 1278");
        const int other = OtherSide(side);
        Turn(side);
        PutMonster(side, 3, kDuelist);
        PutMonster(other, 1, kElder);
        if (side == kPlayer) {
            MonsterEffect(kPlayer, 1278_fx, 3, 3, kDuelist);
            OppMonsterClick(1);
        } else {
            MonsterEffect(kOpponent, 1278_fx, 3, 0, kDuelist);
        }
        ASSERT_EQ(Cards(RemovedPile(other)), std::vector<int>{kElder});
        MoveCard(TopCopy(other, PileKind::Removed), {other, Landing::HandQuietly});
        PutMonster(other, 2, kElder);
        RemoveMonsterFromGame(other, 2);
        for (int phase = 0; phase < Card(kDuelist).Param1; ++phase) StandbyEffects(side);
        EXPECT_EQ(SlotOf(other, kElder), 0) << "another copy came back in the removed one's place";
        EXPECT_EQ(Cards(RemovedPile(other)), std::vector<int>{kElder});
    }
}

// The side's 1279 records its 1801 destroyed in battle for its next Standby Phase. Meanwhile
// that copy leaves the Cemetery and another 1801 is destroyed: none is Special Summoned.
TEST_F(HeldMarksTest, The1279RevivesOnlyTheCopyItRecorded) {
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1279" : "the computer's 1279");
        Turn(side);
        PutMonster(side, 2, kOgre);
        PutMonster(side, 1, kOgre);
        DestroyMonster(side, 1, Destroyed::ByBattle);
        ASSERT_EQ(MonsterAt(side, 2).EffectUsed, 1) << "the 1279 recorded the destroyed 1801";
        MoveCard(TopCopy(side, PileKind::Cemetery), {side, Landing::Removed});
        const HeldCard later = SendCopyToCemetery(side, kOgre);
        StandbyEffects(side);
        EXPECT_EQ(SlotOf(side, kOgre), 2) << "only the 1279 itself stands";
        EXPECT_NE(WhereNow(later), 0) << "the later copy stays in the Cemetery";
    }
}

}  // namespace
}  // namespace vantor
