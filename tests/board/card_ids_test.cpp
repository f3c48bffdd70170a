// Every card copy keeps its identity wherever it goes, so that what the game holds across a
// window is that copy: a second copy of the same card, or another card in the same place, is
// another card.
#include "board/card_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

class CardIdsTest : public BoardTest {
protected:
    void SetUp() override {
        for (int i = 101; i <= 160; ++i) Define(i, "Card " + std::to_string(i));
    }
    // The identity at a pile position.
    static int IdAt(const PileRef& pile, int at) { return pile.Id(at); }
    static int TopId(const PileRef& pile) { return pile.Id(pile.Count()); }
};

// Each move carries the followed copy's identity to where the copy lands, but for a copy that
// leaves the field, a new object; its twin, a second copy of the same card, keeps its own where
// it stays.
TEST_F(CardIdsTest, ACopyKeepsItsIdentityWhereverItGoes) {
    struct Row {
        const char* name;
        // Lays out the board; answers the followed copy's identity.
        std::function<int(CardIdsTest&)> arrange;
        std::function<void()> move;
        // The identity where the followed copy must now lie.
        std::function<int()> landed;
        // It leaves the field: it lies there as a new object, with the identity its own became.
        bool leavesField = false;
    };
    const std::vector<Row> rows = {
        {"a hand card to the Cemetery, its twin in front of it",
         [](CardIdsTest& t) {
             t.SetHand(kPlayer, {101, 102, 101});
             return IdAt(HandPile(kPlayer), 3);
         },
         [] {
             MoveCard(101, {kPlayer, PileKind::Hand, 3}, {kPlayer, Landing::Cemetery});
         },
         [] { return TopId(CemeteryPile(kPlayer)); }},
        {"a deck card removed from play",
         [](CardIdsTest& t) {
             t.SetDeck(kOpponent, {101, 101, 103});
             return IdAt(DeckPile(kOpponent), 2);
         },
         [] { RemoveDeckCardFromGame(kOpponent, 2); },
         [] { return TopId(RemovedPile(kOpponent)); }},
        {"a monster destroyed, sent on before its zone is emptied",
         [](CardIdsTest& t) {
             t.SetCemetery(kPlayer, {101});
             return t.PutMonster(kPlayer, 2, 101).Id;
         },
         [] { DestroyMonsterByEffect(kPlayer, 2, Cause::ByEffect); },
         [] { return TopId(CemeteryPile(kPlayer)); }, true},
        {"a monster returned to the top of the deck",
         [](CardIdsTest& t) {
             t.SetDeck(kPlayer, {101});
             return t.PutMonster(kPlayer, 1, 101).Id;
         },
         [] { ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Top); },
         [] { return IdAt(DeckPile(kPlayer), 1); }, true},
        {"a monster that changes sides",
         [](CardIdsTest& t) { return t.PutMonster(kOpponent, 3, 101).Id; },
         [] { PlaceAcross(kOpponent, 3, {}); }, [] { return MonsterAt(kPlayer, 1).Id; }},
        {"a hand monster placed on the field",
         [](CardIdsTest& t) {
             t.SetHand(kPlayer, {101, 101});
             return IdAt(HandPile(kPlayer), 2);
         },
         [] {
             PlaceFrom(kPlayer, 101, {kPlayer, PileKind::Hand, 2});
         },
         [] { return MonsterAt(kPlayer, 1).Id; }},
        {"the Cemetery exchanged with the deck",
         [](CardIdsTest& t) {
             t.SetDeck(kPlayer, {102});
             t.SetCemetery(kPlayer, {101, 101});
             return IdAt(CemeteryPile(kPlayer), 2);
         },
         [] { ExchangeDeckAndCemetery(kPlayer); }, [] { return IdAt(DeckPile(kPlayer), 2); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ClearBoard();
        const int id = r.arrange(*this);
        Note();
        ASSERT_NE(id, 0);
        r.move();
        if (r.leavesField) {
            EXPECT_NE(r.landed(), id);
        }
        EXPECT_EQ(r.landed(), r.leavesField ? LandedAs(id) : id);
        ExpectNoCardLost();
    }
}

// A Set card that becomes a monster lands on the field before its own zone is emptied; the
// monster may be sent on in the answers to its coming, before that. Having left the field, the
// copy ends as the new object its own identity became, and the one it landed with goes.
TEST_F(CardIdsTest, ACardThatLandedBeforeItsZoneEmptiedKeepsItsIdentityWhenSentOnAgain) {
    const int id = PutMagicTrap(kOpponent, 3, 101).Id;
    Note();
    ASSERT_NE(id, 0);
    PlaceMonster(kOpponent, 101, {});
    int zone = 0;
    for (int n = 1; n <= 5; ++n)
        if (MonsterAt(kOpponent, n).CardNumber == 101) zone = n;
    ASSERT_NE(zone, 0);
    DestroyMonster(kOpponent, zone);
    ClearMagicTrapSlot(kOpponent, 3);
    ASSERT_EQ(CemeteryPile(kOpponent).Count(), 1);
    EXPECT_NE(TopId(CemeteryPile(kOpponent)), id);
    EXPECT_EQ(TopId(CemeteryPile(kOpponent)), LandedAs(id));
    EXPECT_EQ(CopyOwner(LandedAs(id)), kOpponent);
    ExpectNoCardLost();
}

// A shuffle moves the cards with their identities: each identity stays on its copy.
TEST_F(CardIdsTest, AShuffledDeckKeepsEachCopysIdentity) {
    SetDeck(kPlayer, {101, 102, 103, 101, 104, 102, 105, 106});
    std::vector<std::pair<int, int>> before;
    for (int i = 1; i <= DeckCount(kPlayer); ++i)
        before.emplace_back(DeckPile(kPlayer).Id(i), DeckPile(kPlayer)[i]);
    Note();
    ShuffleDeck(kPlayer);
    std::vector<std::pair<int, int>> after;
    for (int i = 1; i <= DeckCount(kPlayer); ++i)
        after.emplace_back(DeckPile(kPlayer).Id(i), DeckPile(kPlayer)[i]);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    ExpectNoCardLost();
}

// A held hand card is that copy: once it has left the hand, its twin that slid into its place
// is not found for it; a monster held in its zone is gone once another copy stands there.
TEST_F(CardIdsTest, AHeldCopyIsNotItsTwin) {
    SetHand(kPlayer, {101, 101});
    const HeldCard held = HoldCard({kPlayer, PileKind::Hand, 1});
    MoveCard(101, {kPlayer, PileKind::Hand, 1}, {kPlayer, Landing::Cemetery});
    EXPECT_EQ(HandPile(kPlayer)[1], 101);
    EXPECT_EQ(WhereNow(held), 0);

    PutMonster(kOpponent, 2, 102);
    const HeldMonster aimed = HoldMonster(kOpponent, 2);
    EXPECT_TRUE(aimed.Stands());
    DestroyMonster(kOpponent, 2);
    PutMonster(kOpponent, 2, 102);
    EXPECT_FALSE(aimed.Stands());
    EXPECT_EQ(aimed.ZoneNow(), 0);

    // A hold whose identity was given out again (in a later duel) to another card is not found.
    SetHand(kPlayer, {103});
    const HeldCard stale{kPlayer, PileKind::Hand, 104, 1, HandPile(kPlayer).Id(1)};
    EXPECT_EQ(WhereNow(stale), 0);
}

// A bound card reaches its holder's zone only while that monster stands there; once it has left,
// a newcomer in the zone is never read for it, and test builds stop the reader by name.
TEST_F(CardIdsTest, ABoundCardReachesItsHoldersZoneOnlyWhileTheHolderStands) {
    struct Row {
        const char* name;
        int side;    // the bound card's side
        int target;  // 1-5 its own monster zone, 7-11 the other side's
        bool left;   // the holder left and a newcomer came into its zone
    };
    const Row rows[] = {
        {"its own monster standing", kPlayer, 2, false},
        {"the other side's monster standing", kOpponent, 10, false},
        {"its own monster gone, a newcomer in the zone", kOpponent, 3, true},
        {"the other side's monster gone, a newcomer in the zone", kPlayer, 8, true},
    };
    Define(150, "Sword", kClassMagic, 5, 164);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        const int holderSide = row.target <= 5 ? row.side : OtherSide(row.side);
        const int zone = row.target <= 5 ? row.target : row.target - 6;
        PutMonster(holderSide, zone, 101);
        const MagicTrapSlot& card = PutMagicTrap(row.side, 1, 150, {.target = row.target});
        if (!row.left) {
            EXPECT_EQ(&HolderZone(card, row.side), &MonsterAt(holderSide, zone));
            continue;
        }
        PutMonster(holderSide, zone, 102).CurrentAttack = 1800;
#ifdef VANTOR_CHECK_SOURCES
        try {
            (void)HolderZone(card, row.side);
            ADD_FAILURE() << "the newcomer's zone was read";
        } catch (const std::logic_error& e) {
            const std::string text = e.what();
            EXPECT_EQ(
                text.rfind(std::string(row.side == kPlayer ? "the player's" : "the computer's") +
                               " 164 read its holder's zone in its effect at ",
                           0),
                0u)
                << text;
            EXPECT_NE(text.find("card_ids_test.cpp:"), std::string::npos) << text;
        }
#else
        MonsterSlot& read = HolderZone(card, row.side);
        EXPECT_NE(&read, &MonsterAt(holderSide, zone));
        EXPECT_EQ(read.CardNumber, 0);
        EXPECT_EQ(read.CurrentAttack, 0);
#endif
    }
    // A card bound to nothing reads the empty record, and nothing stops it.
    ClearBoard();
    PutMonster(kPlayer, 1, 101);
    const MagicTrapSlot& unbound = PutMagicTrap(kPlayer, 1, 150);
    EXPECT_EQ(HolderZone(unbound, kPlayer).CardNumber, 0);
}

}  // namespace
}  // namespace vantor::testing
