// A card a road found in a pile and then showed in a box, asked about or paid for is the copy it
// moves: when that copy leaves at the box (the test's hand takes it, as an answer would), a
// second copy of its number lying behind it is another card and stays where it lay. The roads
// are the Standby Phase's Cemetery cards and revival records, the end of the turn's Cemetery
// summons, a Reverse monster's pick from the Cemetery, the summons from the deck and the hand
// that a click on the deck and a pair of departures offer, and the computer's cards that discard
// the player's card they chose or mill their own top card.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "duel/turn_effects/turn_effects.h"
#include "opponent/cards/card_plays.h"
#include "platform/ui.h"

namespace vantor {
namespace {

constexpr int kCard = 1960;     // the card of the two copies
constexpr int kFlipper = 1961;  // the card whose effect picks: a Reverse monster, a Magic card
constexpr int kFiller = 1962;   // a card for a hand count
constexpr int kNamed = 1963;    // the named monster of 1176
constexpr int kTyped = 1964;    // a monster of 1176's Main-Type

class FieldHeldCopyTest;
using testing::Params;

struct Road {
    const char* name;
    int side;        // whose pile holds the two copies
    PileKind pile;   // the pile
    int chosen;      // the position of the copy the road finds: its loop's first, or the last
    const char* at;  // the box at which that copy leaves
    std::function<void(FieldHeldCopyTest&)> arrange;  // the two copies and the road's cells
    std::function<void()> act;
};

// Where the copy of this identity lies in the pile; 0 when it is not there.
int PositionOf(const PileRef& pile, int id) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile.Id(i) == id) return i;
    return 0;
}

int OnField(int card) {
    int n = 0;
    for (int side : {kPlayer, kOpponent})
        for (int z = 1; z <= 5; ++z) n += MonsterAt(side, z).CardNumber == card;
    return n;
}

class FieldHeldCopyTest : public testing::FieldTest {
public:
    void Run(const Road& road) {
        SCOPED_TRACE(road.name);
        Fresh();
        d.PlayerLP = d.OppLP = 8000;
        road.arrange(*this);
        IdentifyCards();
        const PileRef pile = PileOf(road.side, road.pile);
        const HeldCard chosen = HoldCard({road.side, road.pile, road.chosen});
        const int secondId = pile.Id(road.chosen == 1 ? 2 : 1);
        ASSERT_EQ(chosen.card, kCard);
        // The chosen copy leaves for the Removed pile as its box shows; every question is Yes.
        bool left = false;
        ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
            if (!left && box.Text == road.at)
                left = MoveCard(chosen, {road.side, Landing::Removed});
        });
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) -> std::optional<int> {
            return platform::vbYes;
        });
        Note();
        road.act();
        ui.SetBoxPolicy(nullptr);
        ui.SetBoxWatch(nullptr);
        ASSERT_TRUE(left) << ::testing::PrintToString(Texts());
        EXPECT_NE(PositionOf(pile, secondId), 0)
            << "the second copy left its pile in the chosen one's place: "
            << ::testing::PrintToString(Texts());
        EXPECT_EQ(OnField(kCard), 0);
        const std::vector<int> hand = Cards(HandPile(road.side));
        EXPECT_EQ(std::count(hand.begin(), hand.end(), kCard), road.pile == PileKind::Hand)
            << "a copy reached the hand";
        ExpectNoCardLost();
    }
};

// The two copies in the side's Cemetery, of a card of the code.
std::function<void(FieldHeldCopyTest&)> TwoInCemetery(int side, int code, Params p = {}) {
    return [side, code, p](FieldHeldCopyTest& t) {
        t.DefinePlain(kCard, "Returner", code, p);
        t.SetCemetery(side, {kCard, kCard});
    };
}

TEST_F(FieldHeldCopyTest, TheCopyThatLeftAtItsBoxIsNotReplacedByTheSecond) {
    const auto standby = [](int side) {
        return [side] { platform::ui().RunCommand([side] { StandbyEffects(side); }); };
    };
    const Road roads[] = {
        {"the player's 1236 asked about at the Standby", kPlayer, PileKind::Cemetery, 1,
         "Would you like to Special Summon this card from your Cemetery?",
         TwoInCemetery(kPlayer, 1236_fx), standby(kPlayer)},
        {"the computer's 1236 announced at the Standby", kOpponent, PileKind::Cemetery, 1,
         "Your opponent Special Summons this card from the Cemetery!",
         TwoInCemetery(kOpponent, 1236_fx), standby(kOpponent)},
        {"the player's 68 asked about at the Standby", kPlayer, PileKind::Cemetery, 1,
         "You have a Returner in your Cemetery.  Would you like to return it to your hand?",
         TwoInCemetery(kPlayer, 68_fx), standby(kPlayer)},
        {"the computer's 914 announced at the Standby", kOpponent, PileKind::Cemetery, 1,
         "Your opponent Special Summons this card!", TwoInCemetery(kOpponent, 914_fx),
         standby(kOpponent)},
        {"the player's 661 paid for and announced at the Standby", kPlayer, PileKind::Cemetery, 1,
         "This card is returned to your hand from your Cemetery.",
         [](FieldHeldCopyTest& t) {
             TwoInCemetery(kPlayer, 661_fx, {.p1 = 1, .p2 = 500})(t);
             t.DefinePlain(kFiller);
             t.SetHand(kPlayer, {kFiller});
         },
         standby(kPlayer)},
        {"the player's revival record at the Standby", kPlayer, PileKind::Cemetery, 2,
         "Your Monster is Special Summoned to the Field!",
         [](FieldHeldCopyTest& t) {
             TwoInCemetery(kPlayer, 0)(t);
             t.d.PlayerReviveA[1] = 1;
             t.d.PlayerReviveA[2] = kCard;
         },
         standby(kPlayer)},
        {"the computer's Cemetery summon at the end of its turn", kOpponent, PileKind::Cemetery, 2,
         "This Monster is Special Summoned to your opponent's Field.",
         [](FieldHeldCopyTest& t) {
             TwoInCemetery(kOpponent, 0)(t);
             t.d.OppSlotCards(3, 1) = kCard;
             t.d.OppSlotCards(3, 2) = 1;
         },
         [] { platform::ui().RunCommand([] { EndTurn(kOpponent); }); }},
        {"the player's 210 picking from the Cemetery", kPlayer, PileKind::Cemetery, 1,
         "Choose this card?",
         [](FieldHeldCopyTest& t) {
             t.Define(kCard, {.cls = kClassTrap, .name = "Snare"});
             t.Define(kFlipper, {.effect = 210_fx, .p1 = kClassTrap, .name = "Flipper"});
             t.PutMonster(kPlayer, 2, kFlipper);
             t.SetCemetery(kPlayer, {kCard, kCard});
         },
         [] {
             platform::ui().RunCommand(
                 [] { ReverseEffects(kPlayer, kFlipper, 210_fx, 0, 2, kFlipper); });
         }},
    };
    for (const Road& road : roads) Run(road);
}

TEST_F(FieldHeldCopyTest, TheDeckAndHandCopyThatLeftAtItsQuestionIsNotReplacedByTheSecond) {
    const Road roads[] = {
        {"the player's 1176 from the deck, across its Sacrifices", kPlayer, PileKind::Deck, 1,
         "Would you like to Special Summon this card?",
         [](FieldHeldCopyTest& t) {
             t.Define(kCard, {.effect = 1176_fx, .atk = 2500, .p1 = kNamed, .p2 = 2});
             t.Define(kNamed, {.mainType = 3});
             t.Define(kTyped, {.mainType = 2});
             t.PutMonster(kPlayer, 1, kNamed);
             t.PutMonster(kPlayer, 2, kTyped);
             t.PutMonster(kPlayer, 3, kTyped);
             t.SetDeck(kPlayer, {kCard, kCard});
         },
         [] { platform::ui().RunCommand([] { SummonBySacrificeFromDeck(kPlayer); }); }},
        {"the player's 864 from the hand, across its Life Point cost", kPlayer, PileKind::Hand, 1,
         "Would you like to Special Summon this card from your hand?",
         [](FieldHeldCopyTest& t) {
             t.Define(kCard, {.effect = 864_fx, .atk = 2000, .def = 1000, .p3 = 500});
             t.SetHand(kPlayer, {kCard, kCard});
         },
         [] {
             platform::ui().RunCommand([] {
                 OfferSummonFromHandOrDeck(kPlayer, 865_fx, Pairs::Count);
                 OfferSummonFromHandOrDeck(kPlayer, 866_fx, Pairs::Count);
                 OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
             });
         }},
    };
    for (const Road& road : roads) Run(road);
}

// The computer's card plays, in its Main Phase 1.
TEST_F(FieldHeldCopyTest, TheComputersCardTakesOnlyTheCopyItAnnounced) {
    const auto computersTurn = [](FieldHeldCopyTest& t) {
        t.d.TurnSide = kOpponent;
        t.d.OppPhase = Phase::Main1;
    };
    const Road roads[] = {
        {"the computer's 90 discarding the player's card it chose", kPlayer, PileKind::Hand, 1,
         "Your High is chosen.  It is discarded.",
         [computersTurn](FieldHeldCopyTest& t) {
             computersTurn(t);
             t.SetHand(kOpponent,
                       {t.Define(kFlipper,
                                 {.cls = kClassMagic, .effect = 90_fx, .p1 = 500, .subKind = 4})});
             t.Define(kCard, {.atk = 1800, .def = 1000, .name = "High"});
             t.SetHand(kPlayer, {kCard, kCard});
         },
         [] { platform::ui().RunCommand([] { oppForceDiscardCards(); }); }},
        {"the computer's 686 milling its own top card", kOpponent, PileKind::Deck, 1,
         "This card is put into your opponent's Cemetery.",
         [computersTurn](FieldHeldCopyTest& t) {
             computersTurn(t);
             t.SetHand(kOpponent, {t.Define(kFlipper, {.cls = kClassMagic,
                                                       .effect = 686_fx,
                                                       .p1 = 100,
                                                       .p2 = 200,
                                                       .p3 = 300,
                                                       .subKind = 4})});
             t.Define(kCard, {.atk = 1000, .name = "Milled"});
             t.SetDeck(kOpponent, {kCard, kCard});
         },
         [] { platform::ui().RunCommand([] { oppActivateSetCards(); }); }},
    };
    for (const Road& road : roads) Run(road);
}

}  // namespace
}  // namespace vantor
