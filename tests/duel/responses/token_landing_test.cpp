// A Token lands in no pile: whatever road takes it off the field (a destruction, a return, a
// removal card on the field), it ceases to exist, and its identity goes with it.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/summon_kinds.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

constexpr int kToken = 910;
constexpr int kFusionToken = 911;
constexpr int kRemover = 920;

class TokenLandingTest : public testing::BoardTest {
public:
    // No card of either side in any pile.
    void ExpectPilesEmpty() {
        for (int side : {kPlayer, kOpponent})
            for (PileKind kind : {PileKind::Hand, PileKind::Deck, PileKind::FusionDeck,
                                  PileKind::Cemetery, PileKind::Removed})
                EXPECT_EQ(Cards(PileOf(side, kind)), std::vector<int>{})
                    << "side " << side << " pile " << static_cast<int>(kind);
    }
    // The face-up removal card of 179 or 1336 on the other side's field, or none (code 0).
    void PutRemover(int side, int code) {
        if (code == 179_fx) {
            Define(kRemover, {.cls = kClassTrap, .effect = 179_fx});
            PutMagicTrap(side, 4, kRemover);
        } else if (code == 1336_fx) {
            Define(kRemover, {.effect = 1336_fx});
            PutMonster(side, 4, kRemover);
        }
    }
};

// Every way into a pile, of either side, with or without a removal card on the field.
TEST_F(TokenLandingTest, EveryLandingRefusesAToken) {
    const struct {
        const char* road;
        std::function<void(int side, int card)> land;
    } roads[] = {
        {"hand", [](int s, int c) { AddCardToHand(s, c, Added::Answerable); }},
        {"deck top", [](int s, int c) { PutOnDeckTop(s, c); }},
        {"deck bottom", [](int s, int c) { PutOnDeckBottom(s, c); }},
        {"Fusion Deck", [](int s, int c) { PutInFusionDeck(s, c); }},
        {"Cemetery", [](int s, int c) { SendToCemetery(s, c); }},
        {"Removed pile", [](int s, int c) { AddToRemovedPile(s, c); }},
    };
    for (const auto& road : roads) {
        for (int code : {42_fx, 648_fx, 731_fx, 1275_fx}) {
            for (int remover : {0, 179_fx, 1336_fx}) {
                for (int side : {kPlayer, kOpponent}) {
                    SCOPED_TRACE(std::string(road.road) + ", code " + std::to_string(code) +
                                 ", remover " + std::to_string(remover) + ", side " +
                                 std::to_string(side));
                    ClearBoard();
                    Define(kToken, {.effect = code, .name = "Token"});
                    Define(kFusionToken, {.effect = code, .name = "Fusion Token", .subKind = 2});
                    PutRemover(OtherSide(side), remover);
                    road.land(side, kToken);
                    road.land(side, kFusionToken);
                    ExpectPilesEmpty();
                    EXPECT_EQ(testing::PileProblems(), "");
                }
            }
        }
    }
}

// A destroyed Token reaches no pile, not even the Removed pile a removal card diverts to.
TEST_F(TokenLandingTest, ADestroyedTokenReachesNoPile) {
    for (int code : {42_fx, 648_fx, 731_fx, 1275_fx}) {
        for (int remover : {0, 179_fx, 1336_fx}) {
            for (int side : {kPlayer, kOpponent}) {
                SCOPED_TRACE("code " + std::to_string(code) + ", remover " +
                             std::to_string(remover) + ", side " + std::to_string(side));
                ClearBoard();
                Define(kToken, {.effect = code, .name = "Token"});
                PutRemover(OtherSide(side), remover);
                PutMonster(side, 1, kToken);
                DestroyMonster(side, 1);
                EXPECT_EQ(MonsterAt(side, 1).CardNumber, 0);
                ExpectPilesEmpty();
                EXPECT_EQ(testing::PileProblems(), "");
            }
        }
    }
}

// The next Token of the same number is a copy of its own, owned by the side it is given to; a
// Token that changes sides stays the copy it was.
TEST_F(TokenLandingTest, ATokenOfTheSameNumberIsANewCopy) {
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side);
        ClearBoard();
        Define(kToken, {.effect = 42_fx, .name = "Token"});
        PutMonster(side, 1, kToken);
        const int gone = MonsterAt(side, 1).Id;
        DestroyMonster(side, 1);
        const int other = OtherSide(side);
        PlaceMonster(other, kToken);
        const int zone = SlotOf(other, kToken);
        ASSERT_GT(zone, 0);
        EXPECT_NE(MonsterAt(other, zone).Id, gone);
        EXPECT_EQ(OwnerOf(other, MonsterAt(other, zone)), other);
        EXPECT_EQ(testing::PileProblems(), "");

        const int id = MonsterAt(other, zone).Id;
        ASSERT_TRUE(PlaceAcross(other, zone, {.summonKind = kSummonSet}));
        const int across = SlotOf(side, kToken);
        ASSERT_GT(across, 0);
        EXPECT_EQ(MonsterAt(side, across).Id, id);
        EXPECT_EQ(OwnerOf(side, MonsterAt(side, across)), other);
        EXPECT_EQ(testing::PileProblems(), "");
    }
}

}  // namespace
}  // namespace vantor
