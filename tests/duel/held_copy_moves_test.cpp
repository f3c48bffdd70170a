// A card an effect found in a pile (the hand, the deck, the Cemetery) and then asked about or
// announced leaves that pile while its box stands, as an answer would take it; a second copy of
// its number stands in the same pile. The effect goes on without the card it found: the second
// copy, never chosen, stays where it was, and nothing is summoned or taken in its place.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/phases.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

constexpr int kCopy = 900;    // the card of the two copies
constexpr int kFiller = 901;  // a plain card
constexpr int kNew = 902;     // the monster whose summon sets the effect off

// Where a copy lies: found again by its identity.
struct Copy {
    Side side;
    PileKind pile;
    int id = 0;
};

int PositionOf(const Copy& c) {
    const PileRef pile = PileOf(c.side, c.pile);
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile.Id(i) == c.id) return i;
    return 0;
}

Copy CopyAt(Side side, PileKind kind, int position) {
    return {side, kind, PileOf(side, kind).Id(position)};
}

class HeldCopyMovesTest : public testing::BoardTest {
public:
    HeldCopyMovesTest() {
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) -> std::optional<int> {
            return platform::vbYes;
        });
    }
    ~HeldCopyMovesTest() override {
        ui.SetBoxPolicy(nullptr);
        ui.SetBoxWatch(nullptr);
    }
    // At the first box with `text` the copy chosen (found by `chosen` as the box stands) leaves
    // its pile for the Removed pile.
    void LeaveAt(const std::string& text, std::function<Copy()> chosen) {
        left_ = false;
        ui.SetBoxWatch([this, text, chosen](const platform::MessageBoxRecord& box) {
            if (left_ || box.Text != text) return;
            left_ = true;
            const Copy c = chosen();
            const HeldCard held = HoldCard({c.side, c.pile, PositionOf(c)});
            ASSERT_EQ(held.card, kCopy);
            ASSERT_TRUE(MoveCard(held, {c.side, Landing::Removed}));
        });
    }
    bool Left() const { return left_; }

private:
    bool left_ = false;
};

struct Case {
    const char* name;
    Side side;      // whose effect
    Side copies;    // whose pile holds the two copies
    PileKind pile;  // which pile
    int second;     // the second copy's position, once the board is laid
    std::function<int(HeldCopyMovesTest&)> lay;  // the board; answers the chosen copy's position
                                                 // (0: the copy the act itself lands on top)
    const char* box;
    std::function<void()> act;
};

TEST_F(HeldCopyMovesTest, TheSecondCopyStaysWhenTheFoundOneLeavesAtItsBox) {
    const auto hand = [](HeldCopyMovesTest& t, Side side, std::vector<int> cards) {
        t.SetHand(side, cards);
    };
    const Case cases[] = {
        {"the player's 873 added to the hand", kPlayer, kPlayer, PileKind::Hand, 1,
         [&](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.effect = 873_fx, .atk = 1000});
             hand(t, kPlayer, {kCopy, kFiller});
             t.d.Phase = Phase::Standby;
             return 0;
         },
         "Special Summon this card?", [] { AddCardToHand(kPlayer, kCopy, Added::Answerable); }},
        {"the computer's 873 added to the hand", kOpponent, kOpponent, PileKind::Hand, 1,
         [&](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.effect = 873_fx, .atk = 1000});
             hand(t, kOpponent, {kCopy, kFiller});
             t.d.OppPhase = Phase::Standby;
             return 0;
         },
         "Your opponent Special Summons this card!",
         [] { AddCardToHand(kOpponent, kCopy, Added::Answerable); }},
        {"the player's 1455 answers the computer's added card", kPlayer, kPlayer, PileKind::Hand, 2,
         [&](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.effect = 1455_fx, .atk = 1000});
             hand(t, kPlayer, {kCopy, kCopy});
             return 1;
         },
         "Would you like to Special Summon this card?",
         [] { AddCardToHand(kOpponent, kFiller, Added::Answerable); }},
        {"the computer's 1455 answers the player's added card", kOpponent, kOpponent,
         PileKind::Hand, 2,
         [&](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.effect = 1455_fx, .atk = 1000});
             hand(t, kOpponent, {kCopy, kCopy});
             return 1;
         },
         "Your opponent Special Summons this card!",
         [] { AddCardToHand(kPlayer, kFiller, Added::Answerable); }},
        {"the player's 868 removed from the Cemetery", kPlayer, kPlayer, PileKind::Cemetery, 1,
         [](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.effect = 868_fx, .atk = 1000});
             t.SetCemetery(kPlayer, {kCopy});
             return 0;
         },
         "Would you like to activate this card's effect?", [] { SendToCemetery(kPlayer, kCopy); }},
        {"the computer's 868 removed from the Cemetery", kOpponent, kOpponent, PileKind::Cemetery,
         1,
         [](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.effect = 868_fx, .atk = 1000});
             t.SetCemetery(kOpponent, {kCopy});
             t.SetDeck(kOpponent, {kFiller, kCopy});
             return 0;
         },
         "Your opponent activates this card's effect!", [] { SendToCemetery(kOpponent, kCopy); }},
        {"the player's 551 takes a Cemetery card", kPlayer, kPlayer, PileKind::Cemetery, 2,
         [](HeldCopyMovesTest& t) {
             t.PutNewMonster(kPlayer, 1, kNew, 551_fx, {.p1 = kClassMonster});
             t.Define(kCopy, testing::CardDef{.atk = 1000});
             t.SetCemetery(kPlayer, {kCopy, kCopy});
             return 1;
         },
         "Choose this card?", [] { OnSummonEffects(kPlayer, 1, kNew, kSummonNormal); }},
        {"the computer's 551 takes a Cemetery card", kOpponent, kOpponent, PileKind::Cemetery, 2,
         [](HeldCopyMovesTest& t) {
             t.PutNewMonster(kOpponent, 1, kNew, 551_fx, {.p1 = kClassMonster});
             t.Define(kCopy, testing::CardDef{.atk = 1000});
             t.SetCemetery(kOpponent, {kCopy, kCopy});
             return 1;
         },
         "Your opponent chooses this card.", [] { OnSummonEffectsOpp(1, kNew, kSummonNormal); }},
        {"the player's deck search for a kind of card", kPlayer, kPlayer, PileKind::Deck, 2,
         [](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.cls = kClassMagic});
             t.SetDeck(kPlayer, {kCopy, kCopy});
             return 1;
         },
         "Would you like to put this card into your hand?",
         [] { SearchDeckForKind(kPlayer, kClassMagic); }},
        {"the player's revival of a clicked Cemetery card", kPlayer, kPlayer, PileKind::Cemetery, 2,
         [](HeldCopyMovesTest& t) {
             t.Define(kCopy, testing::CardDef{.atk = 1000});
             t.SetCemetery(kPlayer, {kCopy, kCopy});
             return 1;
         },
         "Play this Monster in attack mode? (If no, it will be played in defense mode)",
         [] { ReviveChosenCard(kPlayer, 1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Define(kFiller, testing::CardDef{.atk = 500});
        const int chosenAt = c.lay(*this);
        const Copy second = CopyAt(c.copies, c.pile, c.second);
        ASSERT_EQ(PileOf(c.copies, c.pile)[c.second], kCopy);
        // The chosen copy: the one found on the board, or the one the act lands on top.
        const Copy laid = chosenAt > 0 ? CopyAt(c.copies, c.pile, chosenAt) : Copy{};
        LeaveAt(c.box, [&c, laid]() {
            if (laid.id != 0) return laid;
            const PileRef pile = PileOf(c.copies, c.pile);
            return CopyAt(c.copies, c.pile, pile.Count());
        });
        c.act();
        ASSERT_TRUE(Left());
        EXPECT_GT(PositionOf(second), 0) << "the second copy left its pile";
        EXPECT_EQ(SlotOf(kPlayer, kCopy), 0);
        EXPECT_EQ(SlotOf(kOpponent, kCopy), 0);
        EXPECT_EQ(Cards(RemovedPile(c.copies)), std::vector<int>{kCopy});
        ui.SetBoxWatch(nullptr);
    }
}

}  // namespace
}  // namespace vantor
