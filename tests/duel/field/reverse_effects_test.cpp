// Reverse effects: the frame every road shares (announcement, the other side's answers, the card
// that stops Reverse effects) and the arms of both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "platform/random.h"

namespace vantor {
namespace {

constexpr int kFlip = 1700;  // the monster turned up
constexpr int kFoe = 1701, kFoe2 = 1702, kOwn = 1703, kOwn2 = 1704;
constexpr int kStopper = 1705;  // face-up, it stops Reverse effects
constexpr int kAnswer = 1706;   // a hand card that answers a forced discard
constexpr int kMagic = 1707, kTrap = 1708;
constexpr int kAlias = 1709;  // counts as kMagic by its rules name
// Fillers without a name, so boxes call them by number, as in "Card 1710". SetUp makes them Level
// 7, which keeps them out of arms that look for small monsters unless a row defines them anew.
constexpr int kFill1 = 1710, kFill2 = 1711, kFill3 = 1712, kFill4 = 1713, kFill5 = 1714;

const std::string kAbout = "This card's effect is about to be activated. | Effect";
// Shown when a stopper lies face-down on the player's side: the player decides whether it is
// turned up. One that is already face-up works without this question.
const std::string kOffer =
    "You have a Stopper placed.  Would you like to activate it? | Confirmation";
const std::string kNegated = "This card's effect is negated and it's destroyed. | Effect";

// SetUp defines the cards, Flip places the Reverse monster already face-up, and Run calls
// ReverseEffects directly, so the tests start at the effect and not at the attack or position
// change that would turn the monster up. Cards can be defined again by a row when it needs other
// values, and results are read from the board, the Life Points and the recorded boxes.
class ReverseEffectsTest : public testing::FieldTest {
public:
    void SetUp() override {
        // The numbers decide many rows below. Levels 4, 3, 4 and 6 sort the monsters for arms that
        // go by Level, and the ATK values make Own Two the stronger of the player's pair and Foe
        // the stronger of the computer's.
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
        // Redefines the one card kFlip for the code under test. A row that needs another ATK or a
        // search text calls Define again after Flip, since this call would overwrite it.
        Define(kFlip, {.effect = code,
                       .atk = 1000,
                       .def = 1000,
                       .p1 = p1,
                       .p2 = p2,
                       .name = "Flipper",
                       .level = level});
        // Sets the current ATK by hand to match the printed 1000, as several arms compare or add
        // up current values rather than printed ones.
        PutMonster(side, slot, kFlip).CurrentAttack = 1000;
    }
    void Run(int side, int slot, int code, int attackerSlot = 0) {
        // Passes the card number where a zone number is also accepted; the zone itself goes in the
        // fifth argument. An attackerSlot of 0 means that no attack turned the monster up.
        ReverseEffects(side, kFlip, code, attackerSlot, slot, kFlip);
    }
};

// --- The frame ---------------------------------------------------------------------------------

TEST_F(ReverseEffectsTest, TheFrameAnnouncesLetsTheOtherSideAnswerAndStops) {
    // Most rows use 242 with Param1 500, so a resolved effect shows as 8000 falling to 7500 on the
    // other side, and a stopped one as 8000 on both. The phase numbers follow the row names: 0 is
    // the computer's turn, 2 the Standby Phase, 3 Main Phase 1 and 4 the Battle Phase.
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
         [](ReverseEffectsTest& t) { t.PutMagicTrap(kPlayer, 2, kStopper); },
         {},
         8000,
         8000,
         true},
        {"a face-up stopper on the computer's side stops the player's arm too",
         1,
         3,
         242_fx,
         [](ReverseEffectsTest& t) { t.PutMagicTrap(kOpponent, 4, kStopper); },
         {kAbout},
         8000,
         8000,
         true},
        {"a Set stopper the player leaves face-down stops nothing",
         2,
         4,
         242_fx,
         [](ReverseEffectsTest& t) {
             // Face-down, the stopper has no force until it is turned up. The player is asked and
             // says No, so the arm runs and costs 500.
             t.PutMagicTrap(kPlayer, 2, kStopper, {.faceDown = 1});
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
             // The same board with a Yes: the offer is the only box, because the arm's own
             // announcement is never reached.
             t.PutMagicTrap(kPlayer, 2, kStopper, {.faceDown = 1});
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
             // 143 makes the player discard, which is what the hand card answers. The Yes negates
             // the effect and destroys the monster, so this is a stop in which the Flipper does
             // not stay.
             t.SetHand(kPlayer, {kAnswer});
             t.SetDeck(kPlayer, {kFill1, kFill2});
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
             // Leaves an armed code and a negation flag as if from an earlier effect. No window
             // opens in this row, and the arm must still deal its 500, so the old flag must not be
             // read as an answer to this monster.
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
        // Phase 0 is used for the computer's attack, so the turn has to be the computer's as well.
        if (c.phase == 0) d.TurnSide = kOpponent;
        Flip(c.side, 2, c.code, 500);
        // Runs after Flip, so that a row builds on a board where the monster already stands.
        if (c.arrange) c.arrange(*this);
        Run(c.side, 2, c.code);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PlayerLP, c.playerLP);
        EXPECT_EQ(d.OppLP, c.oppLP);
        // Compares two truths: whether the monster is still in zone 2 and whether the row expects
        // it to be.
        EXPECT_EQ(MonsterAt(c.side, 2).CardNumber == kFlip, c.flipperStays);
    }
}

// ReverseEffects accepts a zone number in place of a card number and looks up the card standing
// there. Sides other than 1 and 2 must do nothing at all.
TEST_F(ReverseEffectsTest, AZoneNumberNamesTheCardInThatZoneAndOtherSidesRunNothing) {
    Fresh(Phase::Battle);
    Flip(1, 3, 242_fx, 500);
    // Zone 3 is given in both places where Run passes kFlip. The effect resolves as for the card
    // itself and takes 500 from the computer.
    ReverseEffects(1, 3, 242_fx, 0, 3, 3);
    EXPECT_EQ(TakeBoxes(), Lines{"Your monster's effect is activated! | Reverse Effect"});
    EXPECT_EQ(d.OppLP, 7500);

    // The monster still stands in zone 3, so it is the side number alone that keeps these two
    // calls from acting. The Life Points stay at 7500 from the call before.
    ReverseEffects(3, kFlip, 242_fx, 0, 3, kFlip);
    ReverseEffects(0, 3, 242_fx, 0, 3, 3);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(d.OppLP, 7500);
}

// --- The arms without a choice -----------------------------------------------------------------

struct ArmCase {
    // One arm of the effect and its outcome. The boxes are compared in full and in order, so an
    // empty list asserts silence; arrange and check may be null when a row needs no setup or
    // nothing beyond its boxes.
    const char* name;
    int side, code, p1, p2;
    std::function<void(ReverseEffectsTest&)> arrange;
    std::vector<std::string> boxes;
    std::function<void(ReverseEffectsTest&)> check;
    // The defaults let most rows leave out the last two values: the player's Battle Phase, and no
    // attacker.
    int phase = 4;
    int attacker = 0;  // the attacking zone when an attack turned the monster up
};

// Each case turns the monster up in slot 2 of its side, in the player's Battle Phase unless it
// says otherwise, so the frame adds nothing of its own.
void RunArms(ReverseEffectsTest& t, const std::vector<ArmCase>& cases) {
    for (const ArmCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from a fresh duel, so Life Points begin at 8000 and no card of the row
        // before is left on the field.
        t.Fresh(c.phase);
        t.Flip(c.side, 2, c.code, c.p1, c.p2);
        if (c.arrange) c.arrange(t);
        // Takes stock of the cards once the board is laid out. Called earlier, it would miss the
        // cards that arrange adds.
        t.Note();
        t.Run(c.side, 2, c.code, c.attacker);
        EXPECT_EQ(t.TakeBoxes(), c.boxes);
        // Has to come before the row's check, as some checks go on to destroy monsters or bring
        // new ones in.
        t.ExpectNoCardLost();
        if (c.check) c.check(t);
    }
}

// These texts differ in small ways, such as a capital in "Monster", and codes differ in which one
// they show. They are kept apart because the comparison is exact; merging two of them would break
// the rows of one or the other.
const std::string kPlayersMonster = "Your Monster's effect is activated! | Reverse Effect";
const std::string kOppsMonster = "Your opponent's Monster's effect is activated! | Reverse Effect";
const std::string kPlayerslower = "Your monster's effect is activated! | Reverse Effect";
const std::string kOppslower = "Your opponent's monster's effect is activated! | Reverse Effect";
const std::string kPlayersNamed = "Your Flipper's effect is activated! | Reverse Effect";
const std::string kOppsNamed = "Your opponent's Flipper's effect is activated! | Reverse Effect";
const std::string kPlayersNamedReverse =
    "Your Flipper's reverse effect is activated! | Reverse Effect";
const std::string kOppsNamedReverse =
    "Your opponent's Flipper's reverse effect is activated! | Reverse Effect";
const std::string kStance =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

TEST_F(ReverseEffectsTest, DamageLifePointsAndMarks) {
    using T = ReverseEffectsTest;
    // In the 78 rows the coin favours the side whose monster it is: heads gives that side 2000
    // Life Points, and tails in the player's half gives them to the opponent. NextTosses fixes the
    // result, so the rows do not depend on chance.
    RunArms(*this,
            {
                {"40 counts the other side's Magic/Trap cards",
                 1,
                 40_fx,
                 500,
                 0,
                 [](T& t) {
                     // A face-up and a face-down card both count: 2 cards at 500 make 1000, and
                     // 8000 becomes 7000. With no card in the row the arm ends before its
                     // announcement, as the next row shows.
                     t.PutMagicTrap(kOpponent, 1, kMagic);
                     t.PutMagicTrap(kOpponent, 3, kTrap, {.faceDown = 1});
                 },
                 {kPlayersMonster},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 7000); }},
                {"40 against an empty Magic/Trap row is silent",
                 2,
                 40_fx,
                 500,
                 0,
                 nullptr,
                 {},
                 [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
                {"78 heads in the player's half",
                 1,
                 78_fx,
                 2000,
                 0,
                 [](T& t) { t.NextTosses({true}); },
                 {kPlayersMonster, "The coin toss is heads! | Coin Flip",
                  "You gain 2000 Life Points! | Reverse Effect"},
                 [](T& t) { EXPECT_EQ(t.d.PlayerLP, 10000); }},
                {"78 tails in the player's half feeds the opponent",
                 1,
                 78_fx,
                 2000,
                 0,
                 [](T& t) { t.NextTosses({false}); },
                 {kPlayersMonster, "The coin toss is tails! | Coin Flip",
                  "Your opponent gains 2000 Life Points! | Reverse Effect"},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 10000); }},
                {"78 heads in the computer's half",
                 2,
                 78_fx,
                 2000,
                 0,
                 [](T& t) { t.NextTosses({true}); },
                 {kOppsMonster, "The coin toss is heads! | Coin Flip",
                  "Your opponent gains 2000 Life Points! | Reverse Effect"},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 10000); }},
                {"107 marks the monster",
                 2,
                 107_fx,
                 0,
                 0,
                 nullptr,
                 {"Your opponent's Monster's Reverse Effect is activated! | Reverse Effect"},
                 [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 2).EffectUsed, 1); }},
                {"140 in the Standby Phase: half the ATK of every monster, to the even neighbour",
                 1,
                 140_fx,
                 0,
                 0,
                 [](T& t) {
                     // An odd ATK next to the Flipper's 1000. Half of 1001 is 500.5, which rounds
                     // to the even 500, so the damage is 500 + 500 = 1000.
                     t.Define(kFill4, {.atk = 1001});
                     t.PutMonster(kPlayer, 4, kFill4).CurrentAttack = 1001;
                 },
                 {kPlayersNamedReverse, "You do 1000 damage to your opponent! | Damage"},
                 [](T& t) {
                     EXPECT_EQ(t.d.OppLP, 7000);
                     // The arm's price is the player's whole field, the Flipper included.
                     EXPECT_EQ(CountMonsters(kPlayer), 0);
                 },
                 2},
                {"140 with 1380 and 1500",
                 1,
                 140_fx,
                 0,
                 0,
                 [](T& t) {
                     // Replaces the Flipper that Flip put in zone 2 with one of 1380 ATK. Half of
                     // 1380 is 690 and half of 1500 is 750, together 1440, which leaves 8000 -
                     // 1440 = 6560.
                     t.Define(kFlip, {.effect = 140_fx, .atk = 1380, .name = "Flipper"});
                     t.PutMonster(kPlayer, 2, kFlip).CurrentAttack = 1380;
                     t.Define(kFill5, {.atk = 1500});
                     t.PutMonster(kPlayer, 5, kFill5).CurrentAttack = 1500;
                 },
                 {kPlayersNamedReverse, "You do 1440 damage to your opponent! | Damage"},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 6560); },
                 2},
                {"140 outside the Standby Phase does nothing",
                 1,
                 140_fx,
                 0,
                 0,
                 nullptr,
                 {},
                 [](T& t) { EXPECT_EQ(CountMonsters(kPlayer), 1); },
                 3},
                {"226 accepted: Param1 to the opponent, half of it to the player",
                 1,
                 226_fx,
                 2000,
                 0,
                 [](T& t) { t.Yes(); },
                 {"Would you like to activate your Flipper's effect? | Confirmation",
                  "Your monster does 2000 damage to your opponent! | Effect"},
                 [](T& t) {
                     // The damage falls on both sides: 2000 to the opponent and half of that,
                     // 1000, to the player.
                     EXPECT_EQ(t.d.OppLP, 6000);
                     EXPECT_EQ(t.d.PlayerLP, 7000);
                 }},
                {"226 declined",
                 1,
                 226_fx,
                 2000,
                 0,
                 [](T& t) { t.No(); },
                 {"Would you like to activate your Flipper's effect? | Confirmation"},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
                {"226 for the computer at 1999 Life Points does nothing",
                 2,
                 226_fx,
                 2000,
                 0,
                 [](T& t) { t.d.OppLP = 1999; },
                 {},
                 [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
                {"226 for the computer at 2000",
                 2,
                 226_fx,
                 2000,
                 0,
                 [](T& t) { t.d.OppLP = 2000; },
                 {"Your opponent's monster does 2000 damage to you! | Effect"},
                 [](T& t) {
                     // The computer decides without a question, by its own Life Points. At 2000 it
                     // goes ahead and drops to 1000; one point less, in the row before, and it
                     // holds back.
                     EXPECT_EQ(t.d.PlayerLP, 6000);
                     EXPECT_EQ(t.d.OppLP, 1000);
                 }},
                {"238 sets, not adds, the turn's ATK change of the face-up monsters",
                 2,
                 238_fx,
                 500,
                 0,
                 [](T& t) {
                     // Starts from a change of 300, so the result tells setting from adding: -500
                     // if set, -200 if added. The face-down monster must stay at 0.
                     t.PutMonster(kPlayer, 1, kOwn).TurnAttackBonus = 300;
                     t.PutMonster(kPlayer, 3, kOwn2, {.faceDown = 1});
                 },
                 {kOppslower},
                 [](T& t) {
                     EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, -500);
                     EXPECT_EQ(MonsterAt(kPlayer, 3).TurnAttackBonus, 0);
                 }},
                {"239 destroys every Magic/Trap card of both sides",
                 1,
                 239_fx,
                 0,
                 0,
                 [](T& t) {
                     t.PutMagicTrap(kPlayer, 1, kMagic);
                     // Face-down cards are destroyed too, and the card ends in the Cemetery of its
                     // own side.
                     t.PutMagicTrap(kOpponent, 5, kTrap, {.faceDown = 1});
                 },
                 {kPlayerslower},
                 [](T& t) {
                     EXPECT_EQ(CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent), 0);
                     EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{kTrap});
                 }},
                {"282 with too small a deck does nothing",
                 2,
                 282_fx,
                 3,
                 800,
                 [](T& t) {
                     // Three cards are asked for and two are there. The arm does not remove what
                     // it can; it does nothing, without a box.
                     t.SetDeck(kOpponent, {kFill1, kFill2});
                 },
                 {},
                 [](T& t) { EXPECT_EQ(DeckCount(kOpponent), 2); }},
                {"282 removes the top of the deck for damage",
                 2,
                 282_fx,
                 2,
                 800,
                 [](T& t) {
                     // The first card listed is the top of the deck. Two leave in that order for
                     // the removed pile, kFill3 stays, and the player takes 800.
                     t.SetDeck(kOpponent, {kFill1, kFill2, kFill3});
                 },
                 {kOppsMonster, "Your opponent's Monster does 800 damage to you! | Reverse Effect"},
                 [](T& t) {
                     EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{kFill3});
                     EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{kFill1, kFill2}));
                     EXPECT_EQ(t.d.PlayerLP, 7200);
                 }},
                {"283 removes hand cards at random for damage",
                 1,
                 283_fx,
                 2,
                 800,
                 [](T& t) {
                     // The hand holds exactly the number to be removed, so the random pick has one
                     // outcome. The order is left to chance, which is why only the count of
                     // removed cards is compared.
                     t.SetHand(kPlayer, {kFill1, kFill2});
                 },
                 {kPlayerslower, "Your monster does 800 damage to your opponent! | Reverse Effect"},
                 [](T& t) {
                     EXPECT_EQ(HandCount(kPlayer), 0);
                     EXPECT_EQ(RemovedPile(kPlayer).Count(), 2);
                     EXPECT_EQ(t.d.OppLP, 7200);
                 }},
                {"283 with too few hand cards is silent",
                 2,
                 283_fx,
                 2,
                 800,
                 [](T& t) { t.SetHand(kOpponent, {kFill1}); },
                 {},
                 nullptr},
            });
}

// Rows without a check on the deck rely on the stock taken by RunArms. 838 behaves as 100 does for
// the player and has no arm for the computer, whose hand must stay empty and who must show no box.
TEST_F(ReverseEffectsTest, DrawsDiscardsAndMilling) {
    using T = ReverseEffectsTest;
    RunArms(
        *this,
        {
            {"75 discards the drawn cards of the named class",
             1,
             75_fx,
             2,
             kClassTrap,
             [](T& t) {
                 // Two cards are drawn and the class named by Param2 is Trap. The Snare is
                 // discarded right after its own draw, before the second card is drawn, as the
                 // order of the boxes shows.
                 t.SetDeck(kOpponent, {kTrap, kFill1});
             },
             {kPlayersNamed, "Your opponent draws a Snare! | Reverse Effect",
              "It is discarded! | Reverse Effect",
              "Your opponent draws a Card 1710! | Reverse Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kFill1});
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{kTrap});
             }},
            {"75 of the computer's, no card of the class",
             2,
             75_fx,
             2,
             kClassTrap,
             [](T& t) {
                 // Neither a monster nor a Magic card is of the named class, so both stay in the
                 // hand in the order drawn.
                 t.SetDeck(kPlayer, {kFill1, kMagic});
             },
             {kOppsNamedReverse, "You draw a Card 1710! | Reverse Effect",
              "You draw a Spell! | Reverse Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kFill1, kMagic}));
             }},
            {"100 draws for the player",
             1,
             100_fx,
             1,
             0,
             [](T& t) { t.SetDeck(kPlayer, {kFill1}); },
             {"Your card's effect is activated! | Reverse Effect"},
             [](T& t) { EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kFill1}); }},
            {"838 shares the player's arm of 100",
             1,
             838_fx,
             1,
             0,
             [](T& t) { t.SetDeck(kPlayer, {kFill1}); },
             {"Your card's effect is activated! | Reverse Effect"},
             [](T& t) { EXPECT_EQ(HandCount(kPlayer), 1); }},
            {"838 has no arm for the computer",
             2,
             838_fx,
             1,
             0,
             [](T& t) { t.SetDeck(kOpponent, {kFill1}); },
             {},
             [](T& t) { EXPECT_EQ(HandCount(kOpponent), 0); }},
            {"100 draws for the computer",
             2,
             100_fx,
             1,
             0,
             [](T& t) { t.SetDeck(kOpponent, {kFill1}); },
             {kOppsNamedReverse},
             [](T& t) { EXPECT_EQ(HandCount(kOpponent), 1); }},
            {"142 mills what the other deck has",
             1,
             142_fx,
             5,
             0,
             [](T& t) {
                 // Five cards are asked for and the deck has two: both go, in deck order, and the
                 // arm ends there. This differs from 282, which needs its full number.
                 t.SetDeck(kOpponent, {kFill1, kMagic});
             },
             {kPlayersNamedReverse, "A Card 1710 is discarded from your opponent's deck! | Discard",
              "A Spell is discarded from your opponent's deck! | Discard"},
             [](T& t) {
                 EXPECT_EQ(DeckCount(kOpponent), 0);
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kFill1, kMagic}));
             }},
            {"142 of the computer's",
             2,
             142_fx,
             1,
             0,
             [](T& t) {
                 // One card goes from the top, so kFill1 leaves and kMagic stays. The box for the
                 // player's deck has another title than the one for the opponent's.
                 t.SetDeck(kPlayer, {kFill1, kMagic});
             },
             {kOppsNamedReverse, "A Card 1710 is discarded from your deck! | Effect"},
             [](T& t) { EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{kMagic}); }},
            {"143 replaces both hands",
             1,
             143_fx,
             1,
             0,
             [](T& t) {
                 // The hands hold two cards and one. After the effect these three are in the
                 // Cemeteries, and each side holds the single card that was in its deck.
                 t.SetHand(kPlayer, {kFill1, kFill2});
                 t.SetHand(kOpponent, {kFill3});
                 t.SetDeck(kPlayer, {kFill4});
                 t.SetDeck(kOpponent, {kFill5});
             },
             {kPlayersMonster},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kFill4});
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kFill5});
                 EXPECT_EQ(CemeteryCount(kPlayer) + CemeteryCount(kOpponent), 3);
             }},
        });
}

// Several of these arms first clear the field and then bring monsters from the decks, so a monster
// that was on the board before and one that comes after must be told apart by zone and card. The
// first row has both decks empty: the field is cleared and no reveal follows.
TEST_F(ReverseEffectsTest, DestructionReturnsAndSummonsFromTheDeck) {
    using T = ReverseEffectsTest;
    RunArms(
        *this,
        {
            {"158 with both decks empty destroys every monster and reveals nothing",
             1,
             158_fx,
             5,
             4,
             [](T& t) { t.PutMonster(kOpponent, 1, kFoe); },
             {kPlayersNamed},
             [](T& t) { EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0); }},
            {"158 calls small monsters and hands out the rest, the player's deck first",
             2,
             158_fx,
             1,
             4,
             [](T& t) {
                 // One card is revealed per deck. Foe, at Level 4, is within the limit of 4 and
                 // goes to the field, where the player is asked about its position; the computer's
                 // Spell is no monster and goes to the hand.
                 t.SetDeck(kPlayer, {kFoe, kFill1});
                 t.SetDeck(kOpponent, {kMagic});
                 t.Yes();
             },
             {kOppsNamed, "A Foe is drawn from your deck! | Draw", kStance,
              "A Spell is revealed from your opponent's deck! | Draw",
              "It is put into your opponent's hand. | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFoe);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 0);
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kMagic});
                 // Only one card was revealed, so the second is still in the deck.
                 EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{kFill1});
             }},
            {"158 of the player's: the computer's monster lies face-down unless plainly stronger",
             1,
             158_fx,
             1,
             4,
             [](T& t) {
                 // Own Two has Level 6, above the limit of 4, and goes to the hand; Foe Two has
                 // Level 3 and is placed. The computer gets no question about position: its
                 // monster simply arrives face-down.
                 t.SetDeck(kPlayer, {kOwn2});
                 t.SetDeck(kOpponent, {kFoe2});
             },
             {kPlayersNamed, "A Own Two is revealed from your deck! | Draw",
              "It is put into your hand. | Effect",
              "A Foe Two is revealed from your opponent's deck! | Draw",
              "It is put onto the Field. | Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kOwn2});
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe2);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 1);
             }},
            {"159 sends a borrowed monster home and its owner calls a replacement",
             1,
             159_fx,
             0,
             0,
             [](T& t) {
                 // With owned at 0 the monster stands on the player's side but belongs to the
                 // computer, so it goes back to the computer's deck.
                 t.PutMonster(kPlayer, 4, kFoe, {.owned = 0});
                 // The player's deck is empty until the Flipper itself is returned to it, which
                 // makes the Flipper the card that is then revealed and placed.
                 t.SetDeck(kPlayer, {});
                 t.SetDeck(kOpponent, {kFill1});
             },
             {kPlayersNamed, "A Flipper is revealed from your deck! | Draw",
              "It is put onto the Field! | Reaction",
              "A Card 1710 is revealed from your opponent's deck! | Draw",
              "It is discarded! | Discard", "A Foe is revealed from your opponent's deck! | Draw"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 1);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 1);
                 // The computer's reveal goes on past kFill1, which is discarded, until it reaches
                 // Foe.
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{kFill1});
             }},
            {"186 destroys the other side's monsters of the Level",
             2,
             186_fx,
             4,
             0,
             [](T& t) {
                 // Level 4 is named and the two monsters have Levels 4 and 6, so Own is destroyed
                 // and Own Two is left alone.
                 t.PutMonster(kPlayer, 1, kOwn);
                 t.PutMonster(kPlayer, 3, kOwn2);
             },
             {kOppsNamed, "Your Own is destroyed! | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, kOwn2);
             }},
            {"190 places a face-down copy from the deck",
             1,
             190_fx,
             0,
             0,
             [](T& t) {
                 // The copy lies second, so the deck is searched and not just drawn from. It is
                 // placed face-down in zone 1, since the original still holds zone 2, and the two
                 // other cards stay in the deck.
                 t.SetDeck(kPlayer, {kFill1, kFlip, kFill2});
             },
             {kPlayersNamed},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFlip);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 1);
                 EXPECT_EQ(DeckCount(kPlayer), 2);
             }},
            {"190 with no copy left places nothing",
             2,
             190_fx,
             0,
             0,
             [](T& t) { t.SetDeck(kOpponent, {kFill1}); },
             {kOppsNamed},
             [](T& t) { EXPECT_EQ(CountMonsters(kOpponent), 1); }},
        });
}

// --- The arms with a choice --------------------------------------------------------------------

const std::string kChooseMonster = "Choose this monster? | Confirmation";
// Asked for both sides' monsters without naming a zone, so in the rows below the order of the
// answers alone says which monster is meant.
const std::string kDestroyThis = "Destroy this monster? | Confirmation";

TEST_F(ReverseEffectsTest, LockingAnAttackerAndLookingAtAFaceDownMonster) {
    using T = ReverseEffectsTest;
    // 33 stores the zone of the locked monster in the Flipper's own Param3, which is how these
    // rows see what was chosen.
    RunArms(*this,
            {
                {"33 turned up by an attack locks the attacker without a question",
                 1,
                 33_fx,
                 0,
                 0,
                 [](T& t) {
                     // Two monsters could be chosen, but the attacking zone, 4, is given to the
                     // run, so it is taken without asking.
                     t.PutMonster(kOpponent, 1, kFoe);
                     t.PutMonster(kOpponent, 4, kFoe2);
                 },
                 {kPlayersNamed},
                 [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).Param3, 4); },
                 0,
                 4},
                {"33 with two face-up monsters: both asked in one pass, the later Yes stands",
                 1,
                 33_fx,
                 0,
                 0,
                 [](T& t) {
                     // Zone 3 is face-down and is passed over, leaving questions for zones 1 and
                     // 4. Both are answered Yes, and the second choice overwrites the first:
                     // Param3 goes from 1 to 4.
                     t.PutMonster(kOpponent, 1, kFoe);
                     t.PutMonster(kOpponent, 3, kFoe2, {.faceDown = 1});
                     t.PutMonster(kOpponent, 4, kFoe2);
                     t.Yes(2);
                 },
                 {kPlayersNamed, kChooseMonster, kChooseMonster},
                 [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).Param3, 4); }},
                {"33 asks again until a Yes",
                 1,
                 33_fx,
                 0,
                 0,
                 [](T& t) {
                     t.PutMonster(kOpponent, 5, kFoe);
                     // A pass that ends without a choice starts again, so the same monster is
                     // offered a second time and then taken.
                     t.No();
                     t.Yes();
                 },
                 {kPlayersNamed, kChooseMonster, kChooseMonster},
                 [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).Param3, 5); }},
                {"33 with no face-up monster to choose does nothing",
                 1,
                 33_fx,
                 0,
                 0,
                 [](T& t) { t.PutMonster(kOpponent, 5, kFoe, {.faceDown = 1}); },
                 {},
                 nullptr},
                {"33 of the computer's: the strongest by ATK, then DEF",
                 2,
                 33_fx,
                 0,
                 0,
                 [](T& t) {
                     t.PutMonster(kPlayer, 1, kOwn).CurrentAttack = 1500;
                     MonsterSlot& m = t.PutMonster(kPlayer, 4, kOwn2);
                     // Both monsters have 1500 ATK, so DEF decides, and the 1200 set here wins for
                     // zone 4.
                     m.CurrentAttack = 1500;
                     m.CurrentDefense = 1200;
                 },
                 {kOppsNamed, "Your Own Two is chosen! | Effect"},
                 [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 2).Param3, 4); }},
                {"198 finds an Effect Monster and destroys it",
                 1,
                 198_fx,
                 0,
                 0,
                 [](T& t) {
                     // Both monsters are face-down and the player picks one to look at. The No
                     // passes zone 1 over; zone 3, given SubKind 1 below, turns out to be an
                     // Effect Monster and is destroyed.
                     t.PutMonster(kOpponent, 1, kFoe, {.faceDown = 1});
                     t.PutMonster(kOpponent, 3, kFoe2, {.faceDown = 1});
                     MonsterAt(kOpponent, 3).SubKind = 1;
                     t.No();
                     t.Yes();
                 },
                 {kPlayersNamed,
                  "Look at your opponent's monster in slot 1 (from the left)? | Confirmation",
                  "Look at your opponent's monster in slot 3 (from the left)? | Confirmation",
                  "It is destroyed! | Result"},
                 [](T& t) {
                     EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
                     EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 }},
                {"198 of the computer's on a face-down normal monster: nothing happens",
                 2,
                 198_fx,
                 0,
                 0,
                 [](T& t) { t.PutMonster(kPlayer, 2, kOwn, {.faceDown = 1}); },
                 {kOppsNamed, "Your Own is chosen! | Effect", "Nothing happens. | Result"},
                 [](T& t) {
                     // Being looked at does not turn the monster up: it stays in its zone and
                     // face-down.
                     EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, kOwn);
                     EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 1);
                 }},
            });
}

// Where the Cemetery has nothing of the class, the two sides differ. The player's arm is silent,
// while the computer's announces its effect first and then says that it has no target.
TEST_F(ReverseEffectsTest, TakingACardBackFromTheCemetery) {
    using T = ReverseEffectsTest;
    RunArms(
        *this,
        {
            {"210 of the player's: a Trap back to the hand",
             1,
             210_fx,
             kClassTrap,
             0,
             [](T& t) {
                 // Three cards but one question about a card, because the fillers and the Spell
                 // are not of class Trap. The first Yes agrees to the effect, the second takes the
                 // Snare.
                 t.SetCemetery(kPlayer, {kFill1, kTrap, kMagic});
                 t.Yes(2);
             },
             {"Would you like to return a card from your Cemetery to your hand? | Confirmation",
              "Choose this card? | Confirmation"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kTrap});
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{kFill1, kMagic}));
             }},
            {"210 declined",
             1,
             210_fx,
             kClassTrap,
             0,
             [](T& t) {
                 t.SetCemetery(kPlayer, {kTrap});
                 // A No to the first question ends the arm, so no card is offered.
                 t.No();
             },
             {"Would you like to return a card from your Cemetery to your hand? | Confirmation"},
             [](T& t) { EXPECT_EQ(CemeteryCount(kPlayer), 1); }},
            {"210 of the player's with nothing of the Class is silent",
             1,
             210_fx,
             kClassTrap,
             0,
             [](T& t) { t.SetCemetery(kPlayer, {kMagic}); },
             {},
             nullptr},
            {"210 of the computer's with an empty Cemetery refuses after its activation",
             2,
             210_fx,
             kClassMagic,
             0,
             nullptr,
             {"Your opponent's Monster's effect is activated! | Effect",
              "Your opponent has no legal targets in his or her Cemetery. | Effect"},
             nullptr},
            {"210 of the computer's picks a card of the Class",
             2,
             210_fx,
             kClassMagic,
             0,
             [](T& t) {
                 // The computer takes the Spell, the one card of the named class, and the two
                 // around it keep their order.
                 t.SetCemetery(kOpponent, {kFill1, kMagic, kTrap});
             },
             {"Your opponent's Monster's effect is activated! | Effect",
              "Your opponent chooses this card. | Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kMagic});
                 EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{kFill1, kTrap}));
             }},
        });
}

// 251 destroys and 252 returns monsters up to the number in Param1. The rows pin down how a pass
// runs over the two fields, what happens when fewer monsters are there than the number allows, and
// when a side's own monsters come into it.
TEST_F(ReverseEffectsTest, DestroyingAndReturningMonsters) {
    using T = ReverseEffectsTest;
    RunArms(
        *this,
        {
            {"251 of the player's: the opponent's pass, then the player's own",
             1,
             251_fx,
             2,
             0,
             [](T& t) {
                 // The first pass asks about the opponent's zone 1, then the player's zones 2 and
                 // 4. One destruction is still due after it, so a second pass begins, and the Yes
                 // to Foe completes the two.
                 t.PutMonster(kOpponent, 1, kFoe);
                 t.PutMonster(kPlayer, 4, kOwn);
                 t.No();   // Foe
                 t.No();   // the Flipper itself
                 t.Yes();  // Own
                 t.Yes();  // Foe, the second round
             },
             {kPlayerslower, kDestroyThis, kDestroyThis, kDestroyThis, kDestroyThis},
             [](T& t) {
                 EXPECT_EQ(CountMonsters(kOpponent), 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, kFlip);
             }},
            {"251 of the computer's: the player's strongest, then its own weakest",
             2,
             251_fx,
             2,
             0,
             [](T& t) {
                 // Own Two at 1800 goes first, then Own at 1100. The computer's Foe is not
                 // touched, as its own side is spared while the player still has a monster to
                 // lose.
                 t.PutMonster(kPlayer, 1, kOwn).CurrentAttack = 1100;
                 t.PutMonster(kPlayer, 3, kOwn2).CurrentAttack = 1800;
                 t.PutMonster(kOpponent, 5, kFoe).CurrentAttack = 1500;
             },
             {kOppslower, "Your Own Two is destroyed! | Effect", "Your Own is destroyed! | Effect"},
             [](T& t) {
                 EXPECT_EQ(CountMonsters(kPlayer), 0);
                 EXPECT_EQ(CountMonsters(kOpponent), 2);
             }},
            {"251 of the computer's reaches its own weakest once the player's are gone",
             2,
             251_fx,
             2,
             0,
             [](T& t) {
                 // The second destruction finds the player's field empty and turns to the
                 // computer's own side, where the Flipper at 1000 is weaker than Foe at 1500. The
                 // Reverse monster itself can be the one to go.
                 t.PutMonster(kPlayer, 3, kOwn2).CurrentAttack = 1800;
                 t.PutMonster(kOpponent, 5, kFoe).CurrentAttack = 1500;
             },
             {kOppslower, "Your Own Two is destroyed! | Effect",
              "Your opponent's Flipper is destroyed! | Effect"},
             [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 5).CardNumber, kFoe); }},
            {"252 with Param1 3 and two monsters returns two",
             1,
             252_fx,
             3,
             0,
             [](T& t) {
                 // Three returns are allowed but the player has two monsters and the opponent
                 // none. The arm ends when the field is empty instead of asking further.
                 t.PutMonster(kPlayer, 5, kOwn);
                 t.Yes(2);
             },
             {kPlayersMonster, "Return this monster to its owner's hand? | Confirmation",
              "Return this monster to its owner's hand? | Confirmation"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kFlip, kOwn}));
             }},
            {"252 of the player's: the opponent's last monster ends the returns",
             1,
             252_fx,
             3,
             0,
             [](T& t) {
                 // While the opponent has a monster, the questions go to that field. Once its last
                 // one is returned the arm stops, with two returns unused and the player's Flipper
                 // never offered.
                 t.PutMonster(kOpponent, 1, kFoe);
                 t.Yes();
             },
             {kPlayersMonster, "Choose this monster? (Slot 1) | Confirmation"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kFoe});
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, kFlip);
             }},
            {"252 of the player's with an empty opponent field offers only the player's own",
             1,
             252_fx,
             1,
             0,
             [](T& t) {
                 // The No keeps the Flipper in zone 2 and the Yes returns Own, which uses up the
                 // single return.
                 t.PutMonster(kPlayer, 5, kOwn);
                 t.No();
                 t.Yes();
             },
             {kPlayersMonster, "Return this monster to its owner's hand? | Confirmation",
              "Return this monster to its owner's hand? | Confirmation"},
             [](T& t) { EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kOwn}); }},
            {"252 of the computer's when the player has no monster returns nothing",
             2,
             252_fx,
             2,
             0,
             nullptr,
             {kOppsMonster},
             [](T& t) { EXPECT_EQ(CountMonsters(kOpponent), 1); }},
            {"252 of the computer's returns the player's monsters, the strongest first",
             2,
             252_fx,
             3,
             0,
             [](T& t) {
                 t.PutMonster(kPlayer, 1, kOwn).CurrentAttack = 1100;
                 t.PutMonster(kPlayer, 2, kOwn2).CurrentAttack = 1100;
                 // Equal ATK of 1100 leaves DEF to decide, so Own Two goes ahead of Own and is
                 // first in the hand. One return stays unused, since the computer does not turn to
                 // its own two monsters.
                 MonsterAt(kPlayer, 2).CurrentDefense = 1300;
                 t.PutMonster(kOpponent, 4, kFoe);
             },
             {kOppsMonster, "Your Own Two is returned to its owner's hand! | Effect",
              "Your Own is returned to its owner's hand! | Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kOwn2, kOwn}));
                 EXPECT_EQ(CountMonsters(kOpponent), 2);
             }},
        });
}

// A monster returned to the hand has left its zone before it lands there: an 873 card, which
// comes out again at once while its field has room, finds the zone it left free. Landed first, it
// still counted its own zone and stayed in the hand of a side whose field was full.
TEST_F(ReverseEffectsTest, AReturnedMonsterHasLeftItsZoneWhenItsHandAnswers) {
    constexpr int kEager = 1715;
    // Both directions are run, because the computer chooses by strength while the player is asked,
    // and the two take different roads to the hand.
    const struct {
        const char* name;
        int flipSide;  // the 535 monster's side; the other side's 873 goes back
    } rows[] = {
        {"the computer's 535 returns the player's monster", 2},
        {"the player's 535 returns the computer's monster", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        // The monster that goes back belongs to the side opposite the Reverse monster.
        const int other = OtherSide(row.flipSide);
        Define(kEager, {.effect = 873_fx, .atk = 2000, .def = 1000, .name = "Eager", .level = 4});
        Flip(row.flipSide, 1, 535_fx, 1);
        PutMonster(other, 1, kEager).CurrentAttack = 2000;
        const int fills[] = {kFill1, kFill2, kFill3, kFill4};
        // Fills zones 2 to 5 around the monster in zone 1, so the field is full until that one
        // leaves. At 500 ATK against 2000 the fillers are not what the computer picks.
        for (int z = 2; z <= 5; ++z) PutMonster(other, z, fills[z - 2]).CurrentAttack = 500;
        d.Phase = Phase::Main1;
        d.OppPhase = Phase::Main1;
        // The player chooses one monster; his pass goes on asking about the rest.
        int chosen = 0;
        ui.SetBoxPolicy([&chosen](const platform::MessageBoxRecord& box) {
            // A find at position 0 means the box text begins with these words. The counter moves
            // only for such boxes: the first gets a Yes and the later ones a No, while other
            // questions get the Yes below.
            if (box.Text.rfind("Choose this monster?", 0) == 0 && chosen++ > 0)
                return platform::vbNo;
            return platform::vbYes;
        });
        Note();
        Run(row.flipSide, 1, 535_fx);
        // The policy refers to the local counter, which ends with this turn of the loop, so it has
        // to be removed here.
        ui.SetBoxPolicy(nullptr);
        EXPECT_GT(SlotOf(other, kEager), 0);
        // The hand is empty and five monsters stand again: the returned one passed through the
        // hand and came straight back to the field.
        EXPECT_EQ(Cards(HandPile(other)), std::vector<int>{});
        EXPECT_EQ(CountMonsters(other), 5);
        ExpectNoCardLost();
    }
}

// A Token returned to a hand goes nowhere, whichever side's effect returns it.
TEST_F(ReverseEffectsTest, AReturnedTokenReachesNoHand) {
    constexpr int kToken = 1720;
    // Two codes by two sides, since the returns of 535 and 252 are separate arms and each has a
    // road for the player and one for the computer.
    const struct {
        const char* name;
        int flipSide;
        int code;
        int p1;
    } rows[] = {
        {"the computer's 535 returns the player's Token", 2, 535_fx, 1},
        {"the player's 535 returns the computer's Token", 1, 535_fx, 1},
        {"the computer's 252 returns the player's Token", 2, 252_fx, 1},
        {"the player's 252 returns the computer's Token", 1, 252_fx, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        // Effect code 42 is what makes this card a Token here.
        Define(kToken, {.effect = 42_fx, .name = "Token"});
        Flip(row.flipSide, 1, row.code, row.p1);
        PutMonster(OtherSide(row.flipSide), 3, kToken);
        d.Phase = Phase::Main1;
        d.OppPhase = Phase::Main1;
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
        Run(row.flipSide, 1, row.code);
        ui.SetBoxPolicy(nullptr);
        EXPECT_EQ(SlotOf(kPlayer, kToken) + SlotOf(kOpponent, kToken), 0);
        // Looks in both hands, so a Token that went to the wrong side is found as well.
        for (int side : {kPlayer, kOpponent}) {
            const std::vector<int> hand = Cards(HandPile(side));
            EXPECT_EQ(std::count(hand.begin(), hand.end(), kToken), 0) << side;
        }
        // The Token is meant to vanish, so the stock of cards is not compared; what is checked is
        // that the piles themselves are still in order.
        EXPECT_EQ(testing::PileProblems(), "");
    }
}

TEST_F(ReverseEffectsTest, DestroyingAMagicOrTrapCardOfTheClass) {
    using T = ReverseEffectsTest;
    // The questions name side and slot, so these two texts also prove that the opponent's row is
    // asked before the player's.
    const std::string opp1 = "Choose this card? (Opponent's Slot 1) | Confirmation";
    const std::string your3 = "Choose this card? (Your Slot 3) | Confirmation";
    RunArms(
        *this,
        {
            {"278 of the player's: a face-down Trap of the opponent is revealed and destroyed",
             1,
             278_fx,
             kClassTrap,
             0,
             [](T& t) {
                 // The card is face-down, so after the Yes it is first shown to the player in a
                 // box of its own and then destroyed.
                 t.PutMagicTrap(kOpponent, 1, kTrap, {.faceDown = 1});
                 t.Yes();
             },
             {kPlayersMonster, opp1, "This is your opponent's card. | Effect"},
             [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{kTrap}); }},
            {"278 choosing a face-up Magic card when Param1 is Trap destroys nothing",
             1,
             278_fx,
             kClassTrap,
             0,
             [](T& t) {
                 t.PutMagicTrap(kOpponent, 1, kTrap, {.faceDown = 1});
                 // A face-up card is offered whatever its class. Param1 is tested after the
                 // choice, so the chosen Spell is not destroyed, and the Snare that was refused
                 // stays as well.
                 t.PutMagicTrap(kPlayer, 3, kMagic);
                 t.No();
                 t.Yes();
             },
             {kPlayersMonster, opp1, your3},
             [](T& t) {
                 EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, kMagic);
                 EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, kTrap);
             }},
            {"278 whose only card the choice does not offer ends without a question",
             1,
             278_fx,
             kClassTrap,
             0,
             [](T& t) { t.PutMagicTrap(kPlayer, 3, kMagic, {.faceDown = 1}); },
             {kPlayersMonster},
             [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, kMagic); }},
            {"278 of the computer's takes the player's first face-up card",
             2,
             278_fx,
             kClassMagic,
             0,
             [](T& t) {
                 // Slot 2 comes first but is face-down and a Trap, so the choice falls on the
                 // face-up Spell in slot 4. If the player has nothing suitable, the computer takes
                 // a card from its own row, as the next row shows.
                 t.PutMagicTrap(kPlayer, 2, kTrap, {.faceDown = 1});
                 t.PutMagicTrap(kPlayer, 4, kMagic);
             },
             {kOppsMonster, "Your opponent chooses this card of yours. | Effect"},
             [](T& t) {
                 EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kTrap);
             }},
            {"278 of the computer's falls back on its own cards",
             2,
             278_fx,
             kClassTrap,
             0,
             [](T& t) { t.PutMagicTrap(kOpponent, 3, kTrap, {.faceDown = 1}); },
             {kOppsMonster, "Your opponent chooses this card of his or hers. | Effect"},
             [](T& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0); }},
            {"278 with no candidate is silent",
             2,
             278_fx,
             kClassTrap,
             0,
             [](T& t) { t.PutMagicTrap(kPlayer, 3, kMagic); },
             {},
             nullptr},
        });
}

// --- The arms on field cards -------------------------------------------------------------------

TEST_F(ReverseEffectsTest, TheCodesAheadOfTheStopRunEvenWhenReverseEffectsAreStopped) {
    using T = ReverseEffectsTest;
    // A face-up stopper on the computer's side halts the arms of both sides, as the frame test
    // shows. Shared by the rows whose codes are looked at before that test and therefore run in
    // spite of it.
    const auto stopper = [](T& t) { t.PutMagicTrap(kOpponent, 5, kStopper); };
    RunArms(*this,
            {
                {"400 calls a Cemetery monster of the Sub-Type in spite of a face-up stopper",
                 1,
                 400_fx,
                 0,
                 7,
                 [stopper](T& t) {
                     stopper(t);
                     // kFill2 and kFill3 get Sub-Type 7, the one named by Param2. kFill1 has none,
                     // so it lies first in the Cemetery and is still not offered.
                     t.Define(kFill2, {.atk = 800, .subType = 7});
                     t.Define(kFill3, {.atk = 900, .subType = 7});
                     t.SetCemetery(kPlayer, {kFill1, kFill2, kFill3});
                     t.Yes();  // activate
                     t.No();   // kFill2
                     t.Yes();  // kFill3
                     t.Yes();  // attack position
                 },
                 {"Would you like to activate this card's effect? | Effect",
                  "Special Summon this card? | Confirmation",
                  "Special Summon this card? | Confirmation", kStance},
                 [](T& t) {
                     EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFill3);
                     EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
                     // The two cards that were not taken keep their places in the Cemetery.
                     EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{kFill1, kFill2}));
                 }},
                {"400 with no monster of the Sub-Type is silent",
                 1,
                 400_fx,
                 0,
                 7,
                 [](T& t) { t.SetCemetery(kPlayer, {kFill1}); },
                 {},
                 nullptr},
                {"400 has no computer arm", 2, 400_fx, 0, 7, nullptr, {}, nullptr},
                {"518 destroys every other face-up monster and spares the face-down ones",
                 2,
                 518_fx,
                 0,
                 0,
                 [stopper](T& t) {
                     // The stopper lies in the computer's own Magic/Trap row, and the computer's
                     // monster still clears both fields.
                     stopper(t);
                     t.PutMonster(kOpponent, 1, kFoe);
                     t.PutMonster(kPlayer, 1, kOwn);
                     // This monster differs from the one in zone 1 by being face-down, and that is
                     // what saves it.
                     t.PutMonster(kPlayer, 3, kOwn2, {.faceDown = 1});
                 },
                 {"Your opponent's Flipper's effect is activated! | Effect"},
                 [](T& t) {
                     EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                     EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
                     EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, kOwn2);
                     EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, kFlip);
                     // Handed back to the player, whose turn it is, not left at the
                     // computer's side for the player's later effects to be read by.
                     EXPECT_EQ(t.d.ActingSide, t.d.TurnSide);
                     EXPECT_EQ(t.d.TurnSide, 1);
                 }},
                {"884 of the player's shows a face-down candidate as the back",
                 1,
                 884_fx,
                 2,
                 0,
                 [](T& t) {
                     // The face-down monster is asked about by its slot and the face-up one
                     // without it. With a count of 2 both return, in the order of their zones.
                     t.PutMonster(kOpponent, 3, kFoe, {.faceDown = 1});
                     t.PutMonster(kOpponent, 4, kFoe2);
                     t.Yes(2);
                 },
                 {"Your Flipper's effect is activated! | Effect",
                  "Choose this card? (Opponent's Monster Slot 3) | Confirmation",
                  "Choose this card? | Confirmation"},
                 [](T& t) {
                     EXPECT_EQ(CountMonsters(kOpponent), 0);
                     EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{kFoe, kFoe2}));
                 }},
                {"884 of the computer's with fewer candidates than its count",
                 2,
                 884_fx,
                 3,
                 0,
                 [](T& t) { t.PutMonster(kPlayer, 4, kOwn, {.faceDown = 1}); },
                 {"Your opponent's Flipper's effect is activated! | Effect",
                  "Your opponent chooses this card. | Effect"},
                 [](T& t) { EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kOwn}); }},
                {"884 without a candidate is silent", 2, 884_fx, 1, 0, nullptr, {}, nullptr},
            });
}

TEST_F(ReverseEffectsTest, MagicAndTrapCardsRemovedOrReturned) {
    using T = ReverseEffectsTest;
    RunArms(*this, {
                       {"305 with Param1 3 and two Set cards: the opponent's asked first",
                        1,
                        305_fx,
                        3,
                        0,
                        [](T& t) {
                            // Set cards can be chosen and face-up ones cannot, so the opponent's
                            // Spell in slot 5 is neither offered nor harmed. Two destructions
                            // exhaust the Set cards and the third allowed by Param1 is not asked
                            // for.
                            t.PutMagicTrap(kPlayer, 1, kMagic, {.faceDown = 1});
                            t.PutMagicTrap(kOpponent, 4, kTrap, {.faceDown = 1});
                            t.PutMagicTrap(kOpponent, 5, kMagic);
                            t.Yes(2);
                        },
                        {"Destroy opponent's slot 4) card? | Confirmation",
                         "This card has been destroyed. | Effect",
                         "Destroy this card (Your slot 1)? | Confirmation"},
                        [](T& t) {
                            EXPECT_EQ(CountMagicTraps(kPlayer), 0);
                            EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{kTrap});
                            EXPECT_EQ(MagicTrapAt(kOpponent, 5).CardNumber, kMagic);
                        }},
                       {"305 has no computer arm",
                        2,
                        305_fx,
                        3,
                        0,
                        [](T& t) { t.PutMagicTrap(kPlayer, 1, kMagic, {.faceDown = 1}); },
                        {},
                        nullptr},
                       {"344 of the player's returns one and stops when asked",
                        1,
                        344_fx,
                        2,
                        0,
                        [](T& t) {
                            // The opponent's row is asked first and refused, then the player's own
                            // Spell is accepted. One of two returns is then left, which is why the
                            // player is asked whether to go on.
                            t.PutMagicTrap(kOpponent, 2, kTrap, {.faceDown = 1});
                            t.PutMagicTrap(kPlayer, 1, kMagic);
                            t.No();   // the opponent's slot 2
                            t.Yes();  // the player's slot 1
                            t.No();   // no more
                        },
                        {"Your Monster's effect is activated! | Effect Activation",
                         "Choose this card? (Opponent's slot 2) | Confirmation",
                         "Choose this card? (Your slot 1) | Confirmation",
                         "Return any more cards? | Confirmation"},
                        [](T& t) {
                            EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kMagic});
                            EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, kTrap);
                        }},
                       {"344 of the computer's never returns its own cards",
                        2,
                        344_fx,
                        2,
                        0,
                        [](T& t) {
                            t.PutMagicTrap(kPlayer, 3, kMagic);
                            // The count is 2, yet the computer stops after the player's one card
                            // and leaves its own Snare alone.
                            t.PutMagicTrap(kOpponent, 1, kTrap);
                        },
                        {"Your opponent's Monster's effect is activated! | Effect Activation",
                         "Your opponent chooses this card of yours. | Effect"},
                        [](T& t) {
                            EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kMagic});
                            EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, kTrap);
                        }},
                   });
}

TEST_F(ReverseEffectsTest, MonstersRemovedGrownOrCountered) {
    using T = ReverseEffectsTest;
    RunArms(*this,
            {
                {"350 grows the monster itself",
                 2,
                 350_fx,
                 300,
                 0,
                 nullptr,
                 {kOppslower},
                 [](T& t) {
                     // Both base values grow by Param1: 1000 + 300 = 1300. In the next row 1000 +
                     // 32000 would be 33000, past what 16 bits can hold, and the value stops at
                     // 32767.
                     EXPECT_EQ(MonsterAt(kOpponent, 2).BaseAttack, 1300);
                     EXPECT_EQ(MonsterAt(kOpponent, 2).BaseDefense, 1300);
                 }},
                {"350 stays within the 16-bit range",
                 1,
                 350_fx,
                 32000,
                 0,
                 nullptr,
                 {kPlayerslower},
                 [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).BaseAttack, 32767); }},
                {"535 of the computer's: the strongest by ATK, else by DEF",
                 2,
                 535_fx,
                 1,
                 0,
                 [](T& t) {
                     // The row sets values that tell the rules apart. Going through the zones,
                     // 1500 ATK beats 1000 and zone 2 replaces zone 1; then zone 3 loses on ATK
                     // with 1200 but wins on DEF, 1800 against 500, and is the one returned.
                     MonsterSlot& a = t.PutMonster(kPlayer, 1, kOwn);
                     a.CurrentAttack = 1000;
                     a.CurrentDefense = 2000;
                     MonsterSlot& b = t.PutMonster(kPlayer, 2, kOwn2);
                     b.CurrentAttack = 1500;
                     b.CurrentDefense = 500;
                     // The monster stands on the player's side but belongs to the computer, so it
                     // must go to the computer's hand.
                     MonsterSlot& m = t.PutMonster(kPlayer, 3, kFoe2, {.owned = 0});
                     m.CurrentAttack = 1200;
                     m.CurrentDefense = 1800;
                 },
                 {kOppsMonster, "Your Foe Two is returned to its owner's hand! | Effect"},
                 [](T& t) {
                     EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
                     EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kFoe2});
                 }},
                {"535 of the player's",
                 1,
                 535_fx,
                 2,
                 0,
                 [](T& t) {
                     // The face-down monster can be chosen too. The first pass keeps zone 1 and
                     // returns zone 5; one return is left, so a second pass offers zone 1 again.
                     // The hand shows that order, Foe Two before Foe.
                     t.PutMonster(kOpponent, 1, kFoe, {.faceDown = 1});
                     t.PutMonster(kOpponent, 5, kFoe2);
                     t.No();
                     t.Yes();
                     t.Yes();
                 },
                 {kPlayersMonster, "Choose this monster? (Slot 1) | Confirmation",
                  "Choose this monster? (Slot 5) | Confirmation",
                  "Choose this monster? (Slot 1) | Confirmation"},
                 [](T& t) {
                     EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{kFoe2, kFoe}));
                 }},
                {"567 with Param1 2 against a single monster only announces",
                 1,
                 567_fx,
                 2,
                 0,
                 [](T& t) { t.PutMonster(kOpponent, 1, kFoe); },
                 {kPlayerslower},
                 [](T& t) { EXPECT_EQ(CountMonsters(kOpponent), 1); }},
                {"567 of the computer's destroys the strongest",
                 2,
                 567_fx,
                 1,
                 0,
                 [](T& t) {
                     // The higher ATK, 1800, is in the later zone, so a choice of the first
                     // monster found would fail here.
                     t.PutMonster(kPlayer, 1, kOwn).CurrentAttack = 1100;
                     t.PutMonster(kPlayer, 4, kOwn2).CurrentAttack = 1800;
                 },
                 {kOppslower, "Your Own Two is destroyed! | Effect"},
                 [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0); }},
                {"567 of the player's",
                 1,
                 567_fx,
                 1,
                 0,
                 [](T& t) {
                     t.PutMonster(kOpponent, 3, kFoe);
                     t.Yes();
                 },
                 {kPlayerslower, "Destroy this monster? (Opponent's Slot 3) | Confirmation"},
                 [](T& t) { EXPECT_EQ(CountMonsters(kOpponent), 0); }},
                // A pass asks about every monster, a Yes acting at once, even once the count
                // is used up; only the passes that follow wait for the count.
                {"535 of the player's asks about every monster of the pass",
                 1,
                 535_fx,
                 1,
                 0,
                 [](T& t) {
                     // Param1 is 1 and the first Yes uses it up, yet zone 4 is still asked about.
                     // The No is needed: a second Yes would send Foe Two back as well.
                     t.PutMonster(kOpponent, 1, kFoe);
                     t.PutMonster(kOpponent, 4, kFoe2);
                     t.Yes();
                     t.No();
                 },
                 {kPlayersMonster, "Choose this monster? (Slot 1) | Confirmation",
                  "Choose this monster? (Slot 4) | Confirmation"},
                 [](T& t) {
                     EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{kFoe});
                     EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, kFoe2);
                 }},
                {"567 of the player's asks about every monster of the pass",
                 1,
                 567_fx,
                 1,
                 0,
                 [](T& t) {
                     t.PutMonster(kOpponent, 1, kFoe);
                     t.PutMonster(kOpponent, 3, kFoe2);
                     // Both answers are Yes and both monsters are destroyed, although Param1 is 1.
                     t.Yes();
                     t.Yes();
                 },
                 {kPlayerslower, "Destroy this monster? (Opponent's Slot 1) | Confirmation",
                  "Destroy this monster? (Opponent's Slot 3) | Confirmation"},
                 [](T& t) { EXPECT_EQ(CountMonsters(kOpponent), 0); }},
                {"1106 of the player's takes defence-position monsters only, fewer than its count",
                 1,
                 1106_fx,
                 2,
                 0,
                 [](T& t) {
                     // Foe is in attack position and is not offered. Foe Two, in defence and
                     // face-down, is the one candidate, so the arm ends after one although the
                     // count is 2.
                     t.PutMonster(kOpponent, 1, kFoe);
                     t.PutMonster(kOpponent, 2, kFoe2, {.position = 1, .faceDown = 1});
                     t.Yes();
                 },
                 {kPlayersMonster, "Choose this Monster? (Opponent's slot 2) | Confirmation"},
                 [](T& t) {
                     EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
                     EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
                 }},
                {"1106 of the computer's",
                 2,
                 1106_fx,
                 1,
                 0,
                 [](T& t) { t.PutMonster(kPlayer, 4, kOwn, {.position = 1}); },
                 {kOppsMonster, "Your opponent chooses this Monster of yours. | Effect"},
                 [](T& t) { EXPECT_EQ(CountMonsters(kPlayer), 0); }},
                {"1358 of the computer's leaves monsters of 0 ATK alone",
                 2,
                 1358_fx,
                 1,
                 0,
                 [](T& t) { t.PutMonster(kPlayer, 4, kFill1); },
                 {},
                 nullptr},
                {"1358 of the computer's picks the highest ATK",
                 2,
                 1358_fx,
                 1,
                 0,
                 [](T& t) {
                     // Zone 4 has the higher ATK. A field whose monsters have 0 ATK gives the
                     // computer no choice at all, as the row before shows.
                     t.PutMonster(kPlayer, 1, kOwn).CurrentAttack = 1100;
                     t.PutMonster(kPlayer, 4, kOwn2).CurrentAttack = 1800;
                 },
                 {"Your opponent's card's effect is activated! | Reverse Effect",
                  "Your opponent chooses this card of yours. | Effect"},
                 nullptr},
                {"1358 of the player's",
                 1,
                 1358_fx,
                 1,
                 0,
                 [](T& t) {
                     t.PutMonster(kOpponent, 2, kFoe);
                     t.Yes();
                 },
                 {"Your card's effect is activated! | Reverse Effect",
                  "Choose this Monster of your opponent's? | Confirmation"},
                 nullptr},
            });
}

// --- The arms on hands, decks, Cemeteries and Life Points --------------------------------------

// Each die roll reseeds from the clock, so each roll of a case gets a clock of its own: the next
// one is set as the previous roll is announced.
void RollsInTurn(ReverseEffectsTest& t, std::vector<int> rolls) {
    std::vector<double> clocks;
    for (int roll : rolls) {
        // Tries one clock after another until a generator seeded from it rolls the wanted number
        // first. For rolls of 6 and 3 this finds one clock that gives a 6 and another that gives a
        // 3.
        for (int ms = 0; ms < 500000; ++ms) {
            t.ui.SetClock(1167652800, ms);
            platform::Random probe;
            probe.Randomize();
            if (probe.RandomInt(6) == roll) {
                clocks.push_back(ms);
                break;
            }
        }
    }
    // A roll for which no clock was found adds nothing to the list, so the sizes differ and the
    // test fails here instead of playing with the wrong dice.
    ASSERT_EQ(clocks.size(), rolls.size());
    t.ui.SetClock(1167652800, clocks[0]);
    // Shared by pointer because the watch goes on running after this function has returned, and a
    // copy of the watch must move the same counter. It starts at 1, as the first clock is set just
    // above.
    auto next = std::make_shared<size_t>(1);
    t.ui.SetBoxWatch([&t, clocks, next](const platform::MessageBoxRecord& box) {
        // The box titled "Die Roll" appears once a roll is made, so this is the moment to set the
        // clock for the next one. After the last roll the clock stays as it is.
        if (box.Title == "Die Roll" && *next < clocks.size())
            t.ui.SetClock(1167652800, clocks[(*next)++]);
    });
}

TEST_F(ReverseEffectsTest, LifePointsAndTheDuelOfDice) {
    using T = ReverseEffectsTest;
    // The roll boxes do not say who rolled, so in the rows below their order alone shows which
    // side goes first.
    const std::string roll6 = "The roll is a 6! | Die Roll", roll5 = "The roll is a 5! | Die Roll";
    const std::string roll3 = "The roll is a 3! | Die Roll", roll2 = "The roll is a 2! | Die Roll";
    RunArms(*this,
            {
                {"304 gains Param1",
                 2,
                 304_fx,
                 700,
                 0,
                 nullptr,
                 {kOppslower},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 8700); }},
                {"401 hurts both sides",
                 1,
                 401_fx,
                 500,
                 0,
                 nullptr,
                 {kPlayersMonster},
                 [](T& t) {
                     // The price is the same on both sides: Param1, 500, from each.
                     EXPECT_EQ(t.d.PlayerLP, 7500);
                     EXPECT_EQ(t.d.OppLP, 7500);
                 }},
                {"441 of the player's: a winning 6 deals Param2",
                 1,
                 441_fx,
                 300,
                 2500,
                 [](T& t) {
                     // The player rolls first, 6 against 3. A winning 6 deals Param2, so 8000 -
                     // 2500 = 5500.
                     RollsInTurn(t, {6, 3});
                 },
                 {kPlayersMonster, roll6, roll3,
                  "Your roll is a 6, and your opponent's roll is a 3. | Effect",
                  "2500 damage is done to your opponent! | Damage"},
                 [](T& t) { EXPECT_EQ(t.d.OppLP, 5500); }},
                {"441 of the computer's: it rolls first, a winning 5 deals five times Param1",
                 2,
                 441_fx,
                 300,
                 2500,
                 [](T& t) {
                     // The computer rolls first here, and the summary still puts the player's roll
                     // in front. A winning roll other than 6 is multiplied by Param1: 5 times 300
                     // is 1500, leaving 6500.
                     RollsInTurn(t, {5, 2});
                 },
                 {kOppsMonster, roll5, roll2,
                  "Your roll is a 2, and your opponent's roll is a 5. | Effect",
                  "1500 damage is done to you! | Damage"},
                 [](T& t) { EXPECT_EQ(t.d.PlayerLP, 6500); }},
                {"441 rolls a tie again",
                 1,
                 441_fx,
                 300,
                 2500,
                 [](T& t) {
                     // The tie of 3 and 3 shows no summary and deals no damage; both roll again.
                     // The computer then wins with 5 against 2, so the player's own monster costs
                     // the player 1500.
                     RollsInTurn(t, {3, 3, 2, 5});
                 },
                 {kPlayersMonster, roll3, roll3, roll2, roll5,
                  "Your roll is a 2, and your opponent's roll is a 5. | Effect",
                  "1500 damage is done to you! | Damage"},
                 [](T& t) { EXPECT_EQ(t.d.PlayerLP, 6500); }},
            });
    // A clock that stands still repeats every roll: the tie ends without damage.
    Fresh(Phase::Battle);
    // With the watch gone nothing moves the clock between rolls. Both sides then roll the same
    // number again and again, and the arm has to give up on its own instead of rolling forever.
    ui.SetBoxWatch(nullptr);
    Flip(1, 2, 441_fx, 300, 2500);
    Run(1, 2, 441_fx);
    EXPECT_EQ(CountBoxes("Your roll is a 1, and your opponent's roll is a 1."), 0);
    EXPECT_EQ(d.PlayerLP, 8000);
    EXPECT_EQ(d.OppLP, 8000);
}

TEST_F(ReverseEffectsTest, HandsDecksAndCemeteries) {
    using T = ReverseEffectsTest;
    RunArms(
        *this,
        {
            {"352 with an empty player's hand: the computer still discards, no window",
             1,
             352_fx,
             1,
             0,
             [](T& t) {
                 // The player has no card to discard, so the player's half is passed over without
                 // a window, and the computer still goes from two cards to one.
                 t.SetHand(kOpponent, {kFill1, kFill2});
             },
             {kPlayerslower, "Your opponent discards this card. | Discard"},
             [](T& t) { EXPECT_EQ(HandCount(kOpponent), 1); }},
            {"918 with Param1 above the hand puts the whole hand under the deck",
             1,
             918_fx,
             5,
             0,
             [](T& t) {
                 // Param1 asks for five cards and the hand has two, so both go. The deck grows
                 // from one card to three.
                 t.SetHand(kOpponent, {kFill1, kFill2});
                 t.SetDeck(kOpponent, {kFill3});
             },
             {"Your Monster's effect is activated! | Effect"},
             [](T& t) {
                 EXPECT_EQ(HandCount(kOpponent), 0);
                 EXPECT_EQ(DeckCount(kOpponent), 3);
             }},
            {"918 of the computer's against an empty hand is silent",
             2,
             918_fx,
             1,
             0,
             nullptr,
             {},
             nullptr},
            {"452 of the player's with an empty Cemetery refuses",
             1,
             452_fx,
             0,
             0,
             nullptr,
             {kPlayersMonster, "You have no legal targets in your Cemetery. | Can't"},
             [](T& t) { EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0); }},
            {"452 of the computer's shuffles a Cemetery card into its deck",
             2,
             452_fx,
             0,
             0,
             [](T& t) { t.SetCemetery(kOpponent, {kMagic}); },
             {kOppsMonster, "Your opponent chooses this card. | Effect"},
             [](T& t) {
                 // The Spell has moved from the Cemetery to the deck, which was empty before, so
                 // the shuffle cannot change the order compared here.
                 EXPECT_EQ(CemeteryCount(kOpponent), 0);
                 EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{kMagic});
             }},
            {"452 of the computer's with an empty Cemetery refuses",
             2,
             452_fx,
             0,
             0,
             nullptr,
             {kOppsMonster, "Your opponent has no legal targets in his or her Cemetery. | Can't"},
             nullptr},
            {"529 of the player's: the chosen monster leaves, the deck keeps its order",
             1,
             529_fx,
             1200,
             0,
             [](T& t) {
                 // Defined again because Flip sets no text1, the word that 529 looks for in card
                 // names. Case does not matter: "foe" here and "FOE" in the next row both find
                 // Foe.
                 t.Define(kFlip, {.effect = 529_fx,
                                  .atk = 1000,
                                  .p1 = 1200,
                                  .name = "Flipper",
                                  .text1 = "foe"});
                 // Foe has the right name but 1500 ATK, above the limit of 1200. Foe Two is
                 // exactly at 1200 and is allowed, and Own lacks the word, so one card is offered.
                 t.SetDeck(kPlayer, {kFoe, kFill1, kFoe2, kOwn});
                 t.Yes(2);  // Foe Two; attack position
             },
             {kPlayersMonster, "Choose this card? | Confirmation", kStance},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFoe2);
                 EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (std::vector<int>{kFoe, kFill1, kOwn}));
             }},
            {"529 of the computer's stands in attack position",
             2,
             529_fx,
             1600,
             0,
             [](T& t) {
                 t.Define(kFlip, {.effect = 529_fx,
                                  .atk = 1000,
                                  .p1 = 1600,
                                  .name = "Flipper",
                                  .text1 = "FOE"});
                 // With the limit at 1600, Foe and its 1500 ATK fit. The computer's monster comes
                 // in attack position without a question.
                 t.SetDeck(kOpponent, {kFill1, kFoe});
             },
             {kOppsMonster, "Your opponent chooses this card. | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             }},
            {"529 of the computer's without a candidate",
             2,
             529_fx,
             100,
             0,
             [](T& t) { t.SetDeck(kOpponent, {kFoe}); },
             {kOppsMonster, "Your opponent havs no legal targets in his or her deck. | Can't"},
             nullptr},
            {"1267 fetches the card",
             1,
             1267_fx,
             kMagic,
             0,
             [](T& t) {
                 t.SetDeck(kPlayer, {kFill1, kMagic});
             },
             {"Your card's effect is activated! | Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kMagic});
                 EXPECT_EQ(DeckCount(kPlayer), 1);
             }},
            {"1267 fetches the deck card that counts as the named one",
             1,
             1267_fx,
             kMagic,
             0,
             [](T& t) {
                 t.Define(kAlias, {.cls = kClassMagic, .name = "Spell Too"});
                 // Makes the other card count as the Spell by its rules name. The deck has no card
                 // with the number in Param1, so a search by plain card number would find nothing.
                 t.g.cards[kAlias].RulesName = kMagic;
                 t.SetDeck(kPlayer, {kFill1, kAlias});
             },
             {"Your card's effect is activated! | Effect"},
             [](T& t) {
                 EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kAlias});
                 EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{kFill1});
             }},
            {"1267 of the computer's without the card",
             2,
             1267_fx,
             kMagic,
             0,
             [](T& t) { t.SetDeck(kOpponent, {kFill1}); },
             {"Your opponent's card's effect is activated! | Effect",
              "There are no legal cards in your opponent's deck. | Can't"},
             nullptr},
            {"440 puts every card back into the decks and both sides draw",
             1,
             440_fx,
             1,
             0,
             [](T& t) {
                 // Six cards are in the duel, counting the Flipper: one on each field, one in each
                 // hand, a Spell in play and a Trap in the Cemetery. All return to the decks, each
                 // side draws one, and four are left in the decks.
                 t.PutMonster(kOpponent, 1, kFoe);
                 t.PutMagicTrap(kPlayer, 2, kMagic);
                 t.SetHand(kPlayer, {kFill1});
                 t.SetHand(kOpponent, {kFill2});
                 t.SetCemetery(kOpponent, {kTrap});
             },
             {kPlayersMonster},
             [](T& t) {
                 EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0);
                 EXPECT_EQ(CountMagicTraps(kPlayer), 0);
                 EXPECT_EQ(HandCount(kPlayer), 1);
                 EXPECT_EQ(HandCount(kOpponent), 1);
                 EXPECT_EQ(DeckCount(kPlayer) + DeckCount(kOpponent), 4);
                 EXPECT_EQ(CemeteryCount(kOpponent), 0);
             }},
            {"919 with the player's zones full: the computer summons first and the player gets no "
             "window",
             2,
             919_fx,
             4,
             3,
             [](T& t) {
                 // Fills the player's field, so the player cannot place a monster and is shown no
                 // window; the deck with Foe in it must stay at one card.
                 for (int z = 1; z <= 5; ++z) t.PutMonster(kPlayer, z, kOwn);
                 t.SetDeck(kPlayer, {kFoe});
                 // kFill1 has Level 7 and is passed over for Foe Two, although it lies on top.
                 t.SetDeck(kOpponent, {kFill1, kFoe2});
             },
             {kOppsMonster, "Your opponent Normal Summons this card. | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe2);
                 // Zone 2 is where the Flipper stood, and it is empty now. The newcomer is in zone
                 // 1 and uses up the computer's Normal Summon.
                 EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
                 EXPECT_EQ(t.d.OppNormalSummoned, 1);
                 EXPECT_EQ(DeckCount(kPlayer), 1);
             }},
        });
}

// --- The arms that take control ----------------------------------------------------------------

// 1105's pick of the side's monsters: "Left", of 1800 ATK, in the zone.
MonsterSlot& PutLeft(ReverseEffectsTest& t, int side, int zone) {
    // Main type 3 is what 1105 is told to look for through Param1. The slot is returned so that a
    // row can also set the current ATK, by which the computer chooses.
    t.Define(kFill4, {.atk = 1800, .name = "Left", .mainType = 3});
    return t.PutMonster(side, zone, kFill4);
}

// 353 takes a monster over outright, 970 turns its card into a Magic/Trap card that holds the
// monster, and 1105 links the monster to the Flipper. The last two give the monster back when the
// holder leaves, and the rows check the tie as well as the move.
TEST_F(ReverseEffectsTest, TakingControl) {
    using T = ReverseEffectsTest;
    const std::string chooseTheirs = "Choose this Monster of your opponent's? | Confirmation";
    RunArms(
        *this,
        {
            {"353 with the player's five zones in use asks nothing",
             1,
             353_fx,
             19,
             0,
             [](T& t) {
                 // Four monsters and the Flipper in zone 2 make five, so there is no room and the
                 // arm ends before its first question.
                 for (int z : {1, 3, 4, 5}) t.PutMonster(kPlayer, z, kOwn);
                 t.Define(kFoe, {.atk = 1500, .name = "Foe", .subType = 19});
                 t.PutMonster(kOpponent, 1, kFoe);
             },
             {},
             [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe); }},
            {"353 takes a face-up monster while one of the Sub-Type shows",
             1,
             353_fx,
             19,
             0,
             [](T& t) {
                 t.Define(kFoe, {.atk = 1500, .name = "Foe", .subType = 19});
                 // Foe, in zone 3, has the Sub-Type that opens the effect, but the monster taken
                 // need not have it: Foe Two in zone 1 is accepted.
                 t.PutMonster(kOpponent, 1, kFoe2);
                 t.PutMonster(kOpponent, 3, kFoe);
                 t.Yes();  // activate
                 t.Yes();  // Foe Two
                 t.No();   // defence
             },
             {"Would you like to activate your monster's effect? | Confirmation", kChooseMonster,
              "Would you like to put the monster in attack mode? (If no, it will be placed in "
              "defense mode.) | Confirmation"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFoe2);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
                 // The ownership mark tells how a monster came: -1 here, 0 for one that 970 holds,
                 // and 1 for a side's own monster, as the copy in a later test shows.
                 EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 1)), -1);
             }},
            {"970 of the player's: the card holds the taken monster and gives it back when it goes",
             1,
             970_fx,
             0,
             0,
             [](T& t) {
                 t.PutMonster(kOpponent, 3, kFoe);
                 t.Yes();
             },
             {kPlayersMonster, chooseTheirs},
             [](T& t) {
                 // The Flipper has left its monster zone and stands in Magic/Trap zone 1. Its
                 // Target holds the zone of the monster it took, also 1.
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFoe);
                 EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 1)), 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, kFlip);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 1);
                 // Destroying the holder ends the tie: the player's field is empty and Foe is back
                 // on the computer's side, in whatever zone was free.
                 DestroyMagicTrap(kPlayer, 1);
                 EXPECT_EQ(CountMonsters(kPlayer), 0);
                 EXPECT_EQ(t.SlotOf(kOpponent, kFoe) != 0, true);
             }},
            {"970 of the computer's",
             2,
             970_fx,
             0,
             0,
             [](T& t) { t.PutMonster(kPlayer, 4, kOwn); },
             {kOppsMonster, "Your opponent chooses this card of yours. | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kOwn);
                 EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, kFlip);
                 EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 1);
             }},
            {"970 with a full Magic/Trap row: the card goes to the Cemetery, not nowhere",
             1,
             970_fx,
             0,
             0,
             [](T& t) {
                 t.PutMonster(kOpponent, 3, kFoe);
                 // With five cards in the row the Flipper cannot be placed there. The monster is
                 // still taken across, and the Flipper ends in the Cemetery so that no card is
                 // lost.
                 for (int z = 1; z <= 5; ++z) t.PutMagicTrap(kPlayer, z, kMagic);
                 t.Yes();
             },
             {kPlayersMonster, chooseTheirs, "You already have five Magic/Traps in play. | Can't"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFoe);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{kFlip});
             }},
            {"970 without a face-up monster to take is silent",
             2,
             970_fx,
             0,
             0,
             [](T& t) { t.PutMonster(kPlayer, 4, kOwn, {.faceDown = 1}); },
             {},
             nullptr},
            {"1105 of the computer's: of equal ATK the first zone, linked until it is destroyed",
             2,
             1105_fx,
             3,
             0,
             [](T& t) {
                 t.Define(kFill4, {.atk = 1800, .name = "Left", .mainType = 3});
                 t.Define(kFill5, {.atk = 1800, .name = "Right", .mainType = 3});
                 // Equal ATK in zones 2 and 4 leaves the first zone as the winner. Own Two in zone
                 // 5 is of another main type and does not count.
                 t.PutMonster(kPlayer, 2, kFill4).CurrentAttack = 1800;
                 t.PutMonster(kPlayer, 4, kFill5).CurrentAttack = 1800;
                 t.PutMonster(kPlayer, 5, kOwn2);
             },
             {kOppsMonster, "Your opponent chooses this Monster! | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFill4);
                 // 1105 keeps the taken monster's zone in the Flipper's Param2. Destroying the
                 // Flipper sends the monster back to the player, as the next lines check.
                 EXPECT_EQ(MonsterAt(kOpponent, 2).Param2, 1);
                 DestroyMonster(kOpponent, 2);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                 EXPECT_NE(t.SlotOf(kPlayer, kFill4), 0);
             }},
            {"1105 of the computer's, destroyed in the battle that turned it up: the taken monster "
             "lands in its zone and keeps its own record",
             2,
             1105_fx,
             3,
             0,
             [](T& t) {
                 // Puts the Flipper where a lost battle leaves it, in the Cemetery with its zone
                 // empty. With Foe in zone 1, the first free zone is then the Flipper's own old
                 // one.
                 ClearMonsterSlot(kOpponent, 2);
                 t.SetCemetery(kOpponent, {kFlip});
                 t.PutMonster(kOpponent, 1, kFoe);
                 PutLeft(t, kPlayer, 4).CurrentAttack = 1800;
             },
             {kOppsMonster, "Your opponent chooses this Monster! | Effect"},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, kFill4);
                 // The link would be written to zone 2, which now holds the taken monster itself.
                 // With the Flipper gone there is nothing to link, so the monster's own Param2
                 // stays 0.
                 EXPECT_EQ(MonsterAt(kOpponent, 2).Param2, 0);
             }},
            {"1105 of the player's",
             1,
             1105_fx,
             3,
             0,
             [](T& t) {
                 // The player is asked where the computer chose by ATK, so the row leaves the
                 // current ATK alone.
                 PutLeft(t, kOpponent, 4);
                 t.Yes();
             },
             {"Your Monster's effect is triggered! | Triggered Effect", chooseTheirs},
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFill4);
                 EXPECT_EQ(MonsterAt(kPlayer, 2).Param2, 1);
                 EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             }},
            // The link is to the monster taken: once it has left, the side's own monster that came
            // into its zone stays where it is when the taker is destroyed.
            {"1105 of the computer's, the taken monster gone and the computer's own in its zone",
             2,
             1105_fx,
             3,
             0,
             [](T& t) { PutLeft(t, kPlayer, 2); },
             {kOppsMonster, "Your opponent chooses this Monster! | Effect"},
             [](T& t) {
                 ASSERT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFill4);
                 // The taken monster leaves by itself and Foe, the computer's own, is put in its
                 // zone. Param2 of the Flipper still names zone 1, so a tie that went by zone
                 // number would send Foe to the player.
                 SendMonsterToCemetery(kOpponent, 1);
                 t.PutMonster(kOpponent, 1, kFoe);
                 DestroyMonster(kOpponent, 2);
                 EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kFoe);
                 EXPECT_EQ(t.SlotOf(kPlayer, kFoe), 0);
             }},
            {"1105 of the player's, the taken monster gone and the player's own in its zone",
             1,
             1105_fx,
             3,
             0,
             [](T& t) {
                 PutLeft(t, kOpponent, 4);
                 t.Yes();
             },
             {"Your Monster's effect is triggered! | Triggered Effect", chooseTheirs},
             [](T& t) {
                 ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFill4);
                 // The same change on the player's side: Own replaces the taken monster in zone 1
                 // and must stay there when the Flipper is destroyed.
                 SendMonsterToCemetery(kPlayer, 1);
                 t.PutMonster(kPlayer, 1, kOwn);
                 DestroyMonster(kPlayer, 2);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kOwn);
                 EXPECT_EQ(t.SlotOf(kOpponent, kOwn), 0);
             }},
        });
}

// The monster turned up is held by its identity across the other side's answers: a monster
// that comes into its zone meanwhile (another card, or another copy of its own card) is not the
// Reverse monster to its arm.
TEST_F(ReverseEffectsTest, TheArmKnowsTheMonsterTurnedUpByItsIdentity) {
    constexpr int kAnswerCard = 1715;
    // A Set card for the player to be asked about, so that a box opens during the computer's
    // effect too. The change in the zone is made at that box.
    Define(kAnswerCard, {.cls = kClassTrap, .effect = 1089_fx, .name = "Counter Answer"});
    const struct {
        const char* name;
        int side, code;
        // kFlip as the newcomer is the harder case: card number and code are the same as before,
        // and only the Id differs.
        int newcomer;  // the card that comes into the zone
    } cases[] = {
        {"970 of the player's, another monster comes in", kPlayer, 970_fx, kOwn2},
        {"970 of the player's, a copy comes in", kPlayer, 970_fx, kFlip},
        {"970 of the computer's, a copy comes in", kOpponent, 970_fx, kFlip},
        {"350 of the player's, a copy comes in", kPlayer, 350_fx, kFlip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const int other = OtherSide(c.side);
        Flip(c.side, 1, c.code, 300);
        PutMonster(other, 3, kFoe);
        // Kept to prove later that the monster in the zone is no longer the one turned up.
        const int heldId = MonsterAt(c.side, 1).Id;
        // The computer's Reverse is answered by the player's Set card, refused.
        if (c.side == kOpponent) {
            PutMagicTrap(kPlayer, 1, kAnswerCard, {.faceDown = 1});
            No();
        }
        int newcomerId = 0;
        // At the first box the monster turned up gives way to the newcomer.
        ui.SetBoxWatch([&, done = false](const platform::MessageBoxRecord&) mutable {
            if (done) return;
            done = true;
            // Placing a monster in an occupied zone overwrites it, so the newcomer takes over
            // between two steps of the same effect. The flag above keeps this to the first box,
            // whatever follows.
            newcomerId = PutMonster(c.side, 1, c.newcomer).Id;
        });
        Run(c.side, 1, c.code);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& m = MonsterAt(c.side, 1);
        EXPECT_EQ(m.CardNumber, c.newcomer);
        EXPECT_NE(m.Id, heldId);
        EXPECT_EQ(m.Id, newcomerId);
        // For 350 this is the telling check: the copy must keep its printed ATK and not gain the
        // 300.
        EXPECT_EQ(m.BaseAttack, Card(c.newcomer).Attack);
        // For 970 these two lines show that nothing was taken and no holder was placed.
        EXPECT_EQ(SlotOf(other, kFoe), 3);
        EXPECT_EQ(CountMagicTraps(c.side), 0);
    }
}

// The monsters the taking arms may choose are counted before the arm's first box: those gone at
// that box leave nothing to choose, and the arm ends having taken nothing (it asked forever).
TEST_F(ReverseEffectsTest, ATakingArmWhoseCandidatesLeftAtItsBoxTakesNothing) {
    const struct {
        const char* name;
        int side, code, p1;
    } cases[] = {
        {"353 of the player's", kPlayer, 353_fx, 19},
        {"970 of the player's", kPlayer, 970_fx, 0},
        {"970 of the computer's", kOpponent, 970_fx, 0},
        {"1105 of the player's", kPlayer, 1105_fx, 3},
        {"1105 of the computer's", kOpponent, 1105_fx, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const int other = OtherSide(c.side);
        // One card that suits every code in the table: Sub-Type 19 for 353 and main type 3 for
        // 1105.
        Define(kFoe, {.atk = 1500, .name = "Foe", .subType = 19, .mainType = 3});
        Flip(c.side, 1, c.code, c.p1);
        PutMonster(other, 3, kFoe);
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            // Agrees to every question for as long as questions come, so the arm is never stopped
            // by a refusal and must end by itself.
            return box.YesNo() ? platform::vbYes : platform::vbOK;
        });
        // At the arm's first box (past the frame's own) every candidate leaves the other side.
        ui.SetBoxWatch([&, done = false](const platform::MessageBoxRecord& box) mutable {
            // The frame's announcement comes before the arm counts its candidates. If they left at
            // that box the arm would find none and open no box, and the case would not be tested.
            if (done || box.Text == "This card's effect is about to be activated.") return;
            done = true;
            SendMonsterToCemetery(other, 3);
        });
        Run(c.side, 1, c.code);
        ui.SetBoxWatch(nullptr);
        // The arm took nothing, the Flipper stays where it was, and neither a link nor a holder
        // card was left behind.
        EXPECT_EQ(SlotOf(c.side, kFoe), 0);
        EXPECT_EQ(MonsterAt(c.side, 1).CardNumber, kFlip);
        EXPECT_EQ(MonsterAt(c.side, 1).Param2, 0);
        EXPECT_EQ(CountMagicTraps(c.side), 0);
    }
}

// The monster taken across is held by its identity through the windows of its own placement:
// a copy of its card brought into its new zone there is not the taken monster, so 970 holds
// nothing and goes to the Cemetery and 1105 links to nothing.
ReverseEffectsTest* gTaking = nullptr;
// The listener is a plain function and cannot capture, so the side is handed over in a global,
// like the fixture above.
int gTakingSide = 0;
void CopyOverTheTaken(int, int, int) {
    // Windows may open before the monster has crossed. Until Foe is found on the taking side there
    // is nothing to replace, and the function returns.
    const int z = ReverseEffectsTest::SlotOf(gTakingSide, kFoe);
    if (z == 0) return;
    // The taken monster goes and a copy with the same card number is put in the same zone. Number
    // and zone look unchanged to the effect, and only the Id gives the change away.
    SendMonsterToCemetery(gTakingSide, z);
    gTaking->PutMonster(gTakingSide, z, kFoe);
}

TEST_F(ReverseEffectsTest, TheMonsterTakenAcrossIsKnownByItsIdentity) {
    const struct {
        int side, code;
    } cases[] = {
        {kPlayer, 970_fx},
        {kOpponent, 970_fx},
        {kPlayer, 1105_fx},
        {kOpponent, 1105_fx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " of side " << c.side);
        Fresh();
        Define(kFoe, {.atk = 1500, .def = 1000, .name = "Foe", .mainType = 3, .level = 4});
        // Param1 of 3 is the main type 1105 looks for, which Foe was given above.
        Flip(c.side, 2, c.code, 3);
        PutMonster(OtherSide(c.side), 3, kFoe);
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            return box.YesNo() ? platform::vbYes : platform::vbOK;
        });
        // Both globals must be set before the listener is installed, since it uses them as soon as
        // a window opens.
        gTaking = this;
        gTakingSide = c.side;
        SetResponseWindowListener(&CopyOverTheTaken);
        Run(c.side, 2, c.code);
        // Removed before the checks, because the listener points to this fixture and would act on
        // windows opened later.
        SetResponseWindowListener(nullptr);
        const int z = SlotOf(c.side, kFoe);
        ASSERT_NE(z, 0);
        EXPECT_EQ(Owned(c.side, MonsterAt(c.side, z)), 1);  // the copy
        // 970 has nothing to hold, so its card is not left in the Magic/Trap row and goes to the
        // Cemetery. 1105 stays on the field and must simply have no link.
        if (c.code == 970_fx) {
            EXPECT_EQ(CountMagicTraps(c.side), 0);
            const std::vector<int> cemetery = Cards(CemeteryPile(c.side));
            EXPECT_NE(std::find(cemetery.begin(), cemetery.end(), kFlip), cemetery.end());
        } else {
            EXPECT_EQ(MonsterAt(c.side, 2).Param2, 0);
        }
    }
}

// A monster taken across takes with it only the cards bound to it: a monster brought into the
// zone it left in the answers to its placement keeps the card bound to it there.
ReverseEffectsTest* gRefilling = nullptr;
// Side and zone that the taken monster leaves, read by the listener below for the same reason as
// in the test before.
int gRefillSide = 0, gRefillZone = 0;
void EquipANewcomerInTheLeftZone(int, int, int) {
    // Waits until the monster has left the watched zone. Once the newcomer stands there the zone
    // is no longer empty, so later windows change nothing more.
    if (MonsterAt(gRefillSide, gRefillZone).CardNumber != 0) return;
    gRefilling->PutMonster(gRefillSide, gRefillZone, kFoe2);
    // Bound by zone number, just as the card of the monster that left was. The number is the same
    // for both cards, so a clean-up by zone after the window would take this one too.
    gRefilling->PutMagicTrap(gRefillSide, 2, kMagic, {.target = gRefillZone});
}

// Two cards end up aimed at the same zone in turn. The one bound to the taken monster must leave
// the row, and the one bound to the newcomer must stay.
TEST_F(ReverseEffectsTest, ATakenMonsterLeavesTheCardsBoundToANewcomerInItsZone) {
    const struct {
        const char* name;
        int code, param1;
    } rows[] = {
        {"353 takes the monster over", 353_fx, 19},
        {"1105 takes the monster and links it", 1105_fx, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        Define(kFoe, {.atk = 1500, .name = "Foe", .subType = 19, .mainType = 3});
        Define(kMagic, {.cls = kClassMagic, .name = "Spell", .subKind = 5});
        Flip(kPlayer, 2, row.code, row.param1);
        PutMonster(kOpponent, 3, kFoe);
        // Bound to Foe in zone 3 before the effect begins. It sits in slot 1, so it cannot be
        // mixed up with the listener's card in slot 2.
        PutMagicTrap(kOpponent, 1, kMagic, {.target = 3});
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            return box.YesNo() ? platform::vbYes : platform::vbOK;
        });
        gRefilling = this;
        gRefillSide = kOpponent;
        gRefillZone = 3;
        SetResponseWindowListener(&EquipANewcomerInTheLeftZone);
        Run(kPlayer, 2, row.code);
        SetResponseWindowListener(nullptr);
        // The effect has to have taken the monster, or the checks that follow would say nothing
        // about the bound cards.
        ASSERT_NE(SlotOf(kPlayer, kFoe), 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, kFoe2);
        EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0) << "bound to the taken monster";
        EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, kMagic) << "bound to the newcomer";
    }
}

// The same for a monster sent back to the hand: its hand answer summons it again, and a monster
// that came into its old zone in that summon's answers keeps the card bound to it there.
TEST_F(ReverseEffectsTest, AMonsterReturnedToTheHandLeavesTheCardsBoundToANewcomerInItsZone) {
    // An 873 card, which comes out of the hand again at once, so the return opens a summon with
    // windows of its own in which the listener can act.
    constexpr int kEager = 1715;
    Define(kEager, {.effect = 873_fx, .atk = 2000, .def = 1000, .name = "Eager", .level = 4});
    Define(kMagic, {.cls = kClassMagic, .name = "Spell", .subKind = 5});
    Flip(kOpponent, 1, 535_fx, 1);
    PutMonster(kPlayer, 1, kEager).CurrentAttack = 2000;
    // Bound to the monster before it is returned. It must be gone afterwards, even though the same
    // monster is back on the field.
    PutMagicTrap(kPlayer, 1, kMagic, {.target = 1});
    d.Phase = Phase::Main1;
    d.OppPhase = Phase::Main1;
    ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
        return box.YesNo() ? platform::vbYes : platform::vbOK;
    });
    gRefilling = this;
    gRefillSide = kPlayer;
    gRefillZone = 1;
    SetResponseWindowListener(&EquipANewcomerInTheLeftZone);
    Run(kOpponent, 1, 535_fx);
    SetResponseWindowListener(nullptr);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kFoe2);
    // Greater than 1 says two things: the monster is on the field again, since 0 would mean it was
    // not found, and it is not in its old zone, which the newcomer holds.
    EXPECT_GT(SlotOf(kPlayer, kEager), 1) << "summoned again from the hand";
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0) << "bound to the returned monster";
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kMagic) << "bound to the newcomer";
}

}  // namespace
}  // namespace vantor
