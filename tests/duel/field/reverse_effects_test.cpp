// Reverse effects: the frame every road shares (announcement, the other side's answers, the card
// that stops Reverse effects) and the arms of both sides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

constexpr int kFlip = 1700;  // the monster turned up
constexpr int kFoe = 1701, kFoe2 = 1702, kOwn = 1703, kOwn2 = 1704;
constexpr int kStopper = 1705;  // face-up, it stops Reverse effects
constexpr int kAnswer = 1706;   // a hand card that answers a forced discard
constexpr int kMagic = 1707, kTrap = 1708;
constexpr int kFill1 = 1710, kFill2 = 1711, kFill3 = 1712, kFill4 = 1713, kFill5 = 1714;

const std::string kAbout = "This card's effect is about to be activated. | Effect";
const std::string kOffer =
    "You have a Stopper placed.  Would you like to activate it? | Confirmation";
const std::string kNegated = "This card's effect is negated and it's destroyed. | Effect";

class ReverseEffectsTest : public testing::FieldTest {
public:
    void SetUp() override {
        Define(kFoe, {.atk = 1500, .def = 1000, .name = "Foe", .level = 4});
        Define(kFoe2, {.atk = 1200, .def = 1400, .name = "Foe Two", .level = 3});
        Define(kOwn, {.atk = 1100, .def = 900, .name = "Own", .level = 4});
        Define(kOwn2, {.atk = 1800, .def = 900, .name = "Own Two", .level = 6});
        Define(kStopper, {.cls = kClassTrap, .effect = 346_fx, .name = "Stopper"});
        Define(kAnswer, {.cls = kClassTrap, .effect = 660_fx, .p1 = 1, .name = "Answer"});
        Define(kMagic, {.cls = kClassMagic, .name = "Spell"});
        Define(kTrap, {.cls = kClassTrap, .name = "Snare"});
        for (int card : {kFill1, kFill2, kFill3, kFill4, kFill5}) Define(card, {.level = 7});
    }
    // The Reverse monster of the code, face-up now, in the side's zone.
    void Flip(int side, int slot, int code, int p1 = 0, int p2 = 0, int level = 4) {
        Define(kFlip, {.effect = code,
                       .atk = 1000,
                       .def = 1000,
                       .p1 = p1,
                       .p2 = p2,
                       .name = "Flipper",
                       .level = level});
        PutMonster(side, slot, kFlip).CurrentAttack = 1000;
    }
    void Run(int side, int slot, int code, int attackerSlot = 0) {
        ReverseEffects(side, kFlip, code, attackerSlot, slot, kFlip);
    }
};

// --- The frame ---------------------------------------------------------------------------------

TEST_F(ReverseEffectsTest, TheFrameAnnouncesLetsTheOtherSideAnswerAndStops) {
    const struct {
        const char* name;
        int side, phase, code;
        std::function<void(ReverseEffectsTest&)> arrange;
        std::vector<std::string> boxes;
        int playerLP, oppLP;
        bool flipperStays;
    } cases[] = {
        {"the player's monster turned up in the computer's attack is announced first",
         1,
         0,
         242_fx,
         nullptr,
         {kAbout, "Your monster's effect is activated! | Reverse Effect"},
         8000,
         7500,
         true},
        {"the computer's monster turned up in the player's Battle Phase resolves at once",
         2,
         4,
         242_fx,
         nullptr,
         {"Your opponent's monster's effect is activated! | Reverse Effect"},
         7500,
         8000,
         true},
        {"the computer's monster in Main Phase 1 is not announced",
         2,
         3,
         242_fx,
         nullptr,
         {"Your opponent's monster's effect is activated! | Reverse Effect"},
         7500,
         8000,
         true},
        {"a code the Reverse test does not know resolves without announcement or answers",
         1,
         2,
         140_fx,
         nullptr,
         {"Your Flipper's reverse effect is activated! | Reverse Effect",
          "You do 500 damage to your opponent! | Damage"},
         8000,
         7500,
         false},
        {"a face-up stopper on the player's side stops the arm",
         2,
         4,
         242_fx,
         [](ReverseEffectsTest& t) { t.PutMagicTrap(1, 2, kStopper); },
         {},
         8000,
         8000,
         true},
        {"a face-up stopper on the computer's side stops the player's arm too",
         1,
         3,
         242_fx,
         [](ReverseEffectsTest& t) { t.PutMagicTrap(2, 4, kStopper); },
         {kAbout},
         8000,
         8000,
         true},
        {"a Set stopper the player leaves face-down stops nothing",
         2,
         4,
         242_fx,
         [](ReverseEffectsTest& t) {
             t.PutMagicTrap(1, 2, kStopper, {.faceDown = 1});
             t.No();
         },
         {kOffer, "Your opponent's monster's effect is activated! | Reverse Effect"},
         7500,
         8000,
         true},
        {"a Set stopper the player turns up stops the arm",
         2,
         4,
         242_fx,
         [](ReverseEffectsTest& t) {
             t.PutMagicTrap(1, 2, kStopper, {.faceDown = 1});
             t.Yes();
         },
         {kOffer},
         8000,
         8000,
         true},
        {"the player's hand answer to a forced discard negates and destroys the monster",
         2,
         3,
         143_fx,
         [](ReverseEffectsTest& t) {
             t.SetHand(1, {kAnswer});
             t.SetDeck(1, {kFill1, kFill2});
             t.Yes();
         },
         {"Would you like to activate this card's effect? | Confirmation", kNegated},
         8000,
         8000,
         false},
        {"a response window that never opened leaves no stale negation behind",
         2,
         3,
         242_fx,
         [](ReverseEffectsTest& t) {
             t.d.PendingEffect.ArmedCode = 325_fx;
             t.d.EffectNegated = 1;
         },
         {"Your opponent's monster's effect is activated! | Reverse Effect"},
         7500,
         8000,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.phase);
        if (c.phase == 0) d.TurnSide = 2;
        Flip(c.side, 2, c.code, 500);
        if (c.arrange) c.arrange(*this);
        Run(c.side, 2, c.code);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PlayerLP, c.playerLP);
        EXPECT_EQ(d.OppLP, c.oppLP);
        EXPECT_EQ(MonsterAt(c.side, 2).CardNumber == kFlip, c.flipperStays);
    }
}

TEST_F(ReverseEffectsTest, AZoneNumberNamesTheCardInThatZoneAndOtherSidesRunNothing) {
    Fresh(4);
    Flip(1, 3, 242_fx, 500);
    ReverseEffects(1, 3, 242_fx, 0, 3, 3);
    EXPECT_EQ(TakeBoxes(), Lines{"Your monster's effect is activated! | Reverse Effect"});
    EXPECT_EQ(d.OppLP, 7500);

    ReverseEffects(3, kFlip, 242_fx, 0, 3, kFlip);
    ReverseEffects(0, 3, 242_fx, 0, 3, 3);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(d.OppLP, 7500);
}

}  // namespace
}  // namespace vantor
