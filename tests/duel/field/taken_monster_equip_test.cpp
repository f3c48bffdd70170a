// 300 and 606 take the clicked monster of the computer's and bind the played Equipment card to
// it. The monster's arrival opens the computer's window; when an answer there negates it and a
// monster of the player's comes into the zone it was to land in, the card binds to no newcomer:
// it holds nothing, and goes to the Cemetery as any Equipment card that holds nothing does.
#include <gtest/gtest.h>

#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "state/game.h"

namespace vantor {
namespace {

constexpr int kPlayed = 950;    // the Equipment card played from the hand
constexpr int kTaken = 901;     // the computer's monster clicked
constexpr int kNewcomer = 902;  // the player's monster an answer brings into the landing zone

class TakenMonsterEquipTest : public testing::FieldTest {};

// The window of the taken monster's arrival: the answer brings the newcomer into the player's
// first free zone, where the taken monster was to land, and negates the arrival.
TakenMonsterEquipTest* gTest = nullptr;
int gNewcomerId = 0;
void NegateWithNewcomer(int responder, int kind, int) {
    if (gTest == nullptr || responder != kOpponent || kind != kRespondToMonster) return;
    const int zone = FindFreeMonsterSlot(kPlayer);
    gTest->PutMonster(kPlayer, zone, kNewcomer);
    IdentifyCards();
    gNewcomerId = MonsterAt(kPlayer, zone).Id;
    Duel().EffectNegated = 1;
    gTest = nullptr;
}

TEST_F(TakenMonsterEquipTest, ACardWhoseTakenMonsterNeverCameBindsToNoNewcomer) {
    for (const int code : {300_fx, 606_fx}) {
        SCOPED_TRACE(code);
        Fresh(Phase::Main1);
        PutNewMonster(kOpponent, 3, kTaken, 0);
        Define(kNewcomer, testing::CardDef{.atk = 600, .def = 400});
        // 606 stays only beside a card whose name holds its word: the newcomer's does.
        Define(kPlayed, testing::CardDef{.cls = kClassMagic,
                                         .effect = code,
                                         .name = "Played",
                                         .text1 = "Card 902",
                                         .subKind = 5});
        SetHand(kPlayer, {kPlayed});
        d.PlaySource = 1;
        d.CurrentIndex = 1;
        HoldPlayedCard(1);
        d.PendingEffect.ArmedCode = code;
        IdentifyCards();
        gTest = this;
        SetResponseWindowListener(&NegateWithNewcomer);
        OppMonsterClick(3);
        SetResponseWindowListener(nullptr);
        ASSERT_EQ(gTest, nullptr) << "the arrival's window opened";
        RefreshBoard();
        const int zone = ZoneOfMonster(kPlayer, gNewcomerId);
        ASSERT_NE(zone, 0) << "the newcomer stands";
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& card = MagicTrapAt(kPlayer, z);
            EXPECT_FALSE(Occupied(card) && BoundTo(card, kPlayer, zone)) << z;
        }
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{kTaken});
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{kPlayed});
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

}  // namespace
}  // namespace vantor
