// The computer's placements, its Sacrifice summon and its Draw Phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "opponent/turn/opponent_turn.h"
#include "support/board_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::BoardTest;

// Runs the computer's summon, placement and draw routines on a board built by hand and checks the
// zones, piles, counters and message boxes they leave. A test defines cards by number, arranges
// field and hand, calls one routine directly and reads the results from d. The table tests call
// Reset at the start of a case, because the fixture is built once per test and state would
// otherwise run from one row into the next. The draw tests reuse this fixture and add a deck for
// the computer. Card definitions outlast Reset, so they can be made before the loop.
class SummonsTest : public BoardTest {
public:
    SummonsTest() { Reset(); }
    void Reset() {
        ClearBoard();
        d.TurnSide = kOpponent;
        d.OppPhase = Phase::Main1;
    }
    // The card must have been defined first. turnsInPlay = 1 makes the monster one that already
    // stood there, not a newcomer of this turn, and the board is refreshed after each placement so
    // that the routine under test starts from a settled field.
    void Own(int slot, int card) {
        PutMonster(kOpponent, slot, card, {.turnsInPlay = 1});
        RefreshBoard(Redraw::MagicTrapZones);
    }
};

TEST_F(SummonsTest, SacrificesAreTheWeakerMonstersInZoneOrder) {
    const int big = Define(901, {.atk = 2500, .name = "Big", .level = 7});
    // Equal in ATK to Big but only Level 5: its mainType 7 is what makes the summon take two
    // Sacrifices, where the Level 6 cards in the later tests take one.
    const int god = Define(902, {.atk = 2500, .name = "God", .mainType = 7, .level = 5});
    const int six = Define(903, {.atk = 2000, .name = "Six", .level = 6});
    const int four = Define(904, {.atk = 1800, .name = "Four", .level = 4});
    // At 3000 ATK this one is stronger than the 2500 of the card to summon, so it must never be
    // picked, even though it stands in the first zone.
    const int strong = Define(910, {.atk = 3000, .name = "Strong"});
    const int weakA = Define(911, {.atk = 1000, .name = "WeakA"});
    const int weakB = Define(912, {.atk = 1200, .name = "WeakB"});
    const struct {
        const char* name;
        int card;
        std::vector<std::pair<int, int>> field;  // zone, card
        // Null when the row needs nothing beyond field and hand. The function runs after Reset and
        // after the field is filled, so what it sets in d is still there when the summon starts.
        void (*arrange)(SummonsTest&);
        std::vector<int> sacrificed;  // by card, in order
        bool summoned;
        // The expected OppSummonKind: 7 after Sacrifices, 1 for a summon without them. It is
        // compared just for rows that summon, so the 0 of the other rows is never read.
        int kind;
    } cases[] = {
        {"Level 7: zones 2 and 4, the stronger zone 1 kept",
         big,
         {{1, strong}, {2, weakA}, {4, weakB}},
         nullptr,
         {weakA, weakB},
         true,
         7},
        {"Level 7 with one weaker monster: not summoned",
         big,
         {{1, strong}, {2, weakA}},
         nullptr,
         {},
         false,
         0},
        {"a God of Level 5 takes two",
         god,
         {{2, weakA}, {3, weakB}},
         nullptr,
         {weakA, weakB},
         true,
         7},
        {"PlayedCardValue 2 spares a Level 6",
         six,
         {},
         [](SummonsTest& t) { t.d.PlayedCardValue = 2; },
         {},
         true,
         1},
        {"five monsters leave no zone for one without Sacrifice",
         four,
         {{1, weakA}, {2, weakA}, {3, weakA}, {4, weakA}, {5, weakA}},
         nullptr,
         {},
         false,
         0},
        {"the Normal Summon already used",
         four,
         {},
         [](SummonsTest& t) { t.d.OppNormalSummoned = 1; },
         {},
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        for (const auto& [zone, card] : c.field) Own(zone, card);
        if (c.arrange) c.arrange(*this);
        SetHand(kOpponent, {c.card});
        oppTributeSummon();
        std::vector<std::string> expected;
        // One box per Sacrifice, then one for the summon: the first row expects three boxes. A row
        // that does not summon expects an empty list, which also shows that with too few weaker
        // monsters not even the first Sacrifice is begun.
        expected.assign(c.sacrificed.size(), "Your opponent sacrifices this Monster! | Sacrifice");
        if (c.summoned) expected.push_back("Your opponent Summons this Monster! | Summon");
        EXPECT_EQ(TakeBoxes(), expected);
        std::vector<int> cemetery = Cards(CemeteryPile(kOpponent));
        // The order counts here: zone 2 reaches the Cemetery before zone 4. For a failed summon
        // the pile must be empty, so no monster was given up for nothing.
        EXPECT_EQ(cemetery, c.sacrificed);
        // SlotOf gives 0 for a card that is not on the field, so comparing with 0 turns the zone
        // into a yes or no.
        EXPECT_EQ(SlotOf(kOpponent, c.card) != 0, c.summoned);
        EXPECT_EQ(d.OppHandCount, c.summoned ? 0 : 1);
        if (c.summoned) {
            EXPECT_EQ(d.OpponentTurn.OppSummonKind, c.kind);
            EXPECT_EQ(d.OppNormalSummoned, 1);
        }
    }
}

TEST_F(SummonsTest, ASacrificeReplacedInTheWindowOfTheOneBeforeItStays) {
    // The first Sacrifice's own effect opens a window; an answer there replaces the second one.
    // The monster chosen has left, so the newcomer in its zone is not given up in its place.
    const int big = Define(901, {.atk = 2500, .name = "Big", .level = 7});
    const int gainer = Define(911, {.effect = 454_fx, .atk = 1000, .p1 = 100, .name = "Gainer"});
    const int weak = Define(912, {.atk = 1200, .name = "Weak"});
    // The gainer stands in the lower zone and so is sacrificed first. Its window therefore opens
    // while the monster in zone 4 is chosen but still waiting to be given up.
    Own(2, gainer);
    Own(4, weak);
    SetHand(kOpponent, {big});
    testing::CopyInWindows(*this, kOpponent, 4, 1);
    oppTributeSummon();
    const testing::CopiesMade made = testing::StopCopying();
    // These two make sure that the situation really arose. Without an opened window and a copy
    // made in it, the checks below would say nothing about a replaced Sacrifice.
    ASSERT_GT(made.windows, 0);
    ASSERT_NE(made.copyId, 0);
    // Compared by Id, not by card number, so that the very card which came in during the window is
    // shown to be still in zone 4.
    EXPECT_EQ(MonsterAt(kOpponent, 4).Id, made.copyId);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{gainer, weak}));
    // The summon still goes through: the replaced monster no longer needs to be given up, and the
    // Level 7 card finds a zone.
    EXPECT_NE(SlotOf(kOpponent, big), 0);
}

TEST_F(SummonsTest, ACardCalledOutByItsOwnSacrificeIsNotPlacedTwice) {
    // The piece sacrificed calls the 1028 card from the hand onto the field at once: the summon
    // has no card left to place.
    const int piece = Define(7, {.atk = 500});
    // Level 6 asks for one Sacrifice, and the piece with 500 ATK against 1900 is the one monster
    // there to give.
    const int caller = Define(901, {.effect = 1028_fx, .atk = 1900, .level = 6});
    Own(1, piece);
    SetHand(kOpponent, {caller});
    oppTributeSummon();
    // A second placing would show as 2 monsters here, or as a wrong hand count below.
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    EXPECT_NE(SlotOf(kOpponent, caller), 0);
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{piece});
}

TEST_F(SummonsTest, AMarkOfTheWalksLastCardNotSummonedIsNotLeftArmed) {
    // 1291 is marked to come without Sacrifice, but the five zones are full: it stays in the hand.
    const int marked = Define(901, {.effect = 1291_fx, .atk = 2400, .level = 7});
    const int weak = Define(911, {.atk = 1000, .name = "Weak"});
    // These monsters are weaker than the marked card, but a card that comes without Sacrifice
    // frees no zone by giving one up, so the full field stops it.
    for (int z = 1; z <= 5; ++z) Own(z, weak);
    d.OppTurnCount = 2;
    // With a single card in the hand, the first card looked at is also the last. No later card
    // comes along whose own handling could clear the mark.
    SetHand(kOpponent, {marked});
    oppTributeSummon();
    EXPECT_EQ(d.OppHandCount, 1);
    // Zero means that nothing is armed. A code left here would be carried into whatever the
    // computer plays next.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

TEST_F(SummonsTest, AWalkLooksAtEachPositionOnce) {
    const int first = Define(901, {.atk = 1800});
    const int second = Define(902, {.atk = 1700});
    SetHand(kOpponent, {first, second});
    oppTributeSummon();
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    // Once the first card is gone the second moves up into its position, which the walk has
    // already passed. It stays in the hand, and the Normal Summon is spent as well.
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{second});
}

TEST_F(SummonsTest, TheSummonedCardHasLeftTheHandWhenItsOwnEffectRuns) {
    // A 707 monster summons hand monsters of its Sub-Type: itself is no longer among them.
    const int called =
        Define(901, {.effect = 707_fx, .atk = 2500, .p1 = 2, .p2 = 2, .subType = 2, .level = 6});
    const int weak = Define(911, {.atk = 1000, .name = "Weak"});
    Own(1, weak);
    SetHand(kOpponent, {called});
    Note();
    oppTributeSummon();
    ExpectNoCardLost();
    // Zone 1 held the sacrificed monster, so the new one takes the zone that was just freed.
    EXPECT_EQ(SlotOf(kOpponent, called), 1);
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    EXPECT_EQ(HandPile(kOpponent).Count(), 0);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"Your opponent sacrifices this Monster! | Sacrifice",
                                        "Your opponent Summons this Monster! | Summon"}));
}

TEST_F(SummonsTest, ADefenderIsSetUnlessSettingIsLocked) {
    const int low = Define(901, {.atk = 400, .def = 400});
    // The lock is a flag with -1 for set and 0 for clear, and the same card is played under both
    // values.
    for (int lock : {0, -1}) {
        SCOPED_TRACE(lock);
        Reset();
        d.OppPlaceLock = lock;
        SetHand(kOpponent, {low});
        oppTributeSummon();
        const MonsterSlot& m = MonsterAt(kOpponent, 1);
        EXPECT_EQ(m.CardNumber, low);
        EXPECT_EQ(m.Position, 1);
        // The lock changes just the face: the card lies in Position 1 in both runs, face-down
        // normally and face-up when setting is locked. The box text follows the same choice.
        EXPECT_EQ(m.FaceDown, lock == -1 ? 0 : 1);
        EXPECT_EQ(TakeBoxes(),
                  std::vector<std::string>{lock == -1 ? "Your opponent Summons this "
                                                        "Monster! | Summon"
                                                      : "Your opponent Sets this Monster. | "
                                                        "Summon"});
    }
}

TEST_F(SummonsTest, AMarkOfACardNotSummonedDoesNotReachTheNext) {
    // A 960 card raises AltSummonFlag and stays in the hand (no zone for it); the monster
    // after it is placed without the mark.
    const int alt = Define(901, {.effect = 960_fx, .atk = 1500, .p1 = 2500, .level = 7});
    const int plain = Define(902, {.atk = 1800});
    // With 3000 ATK the guard is stronger than the alt card's 1500, so it is no Sacrifice for it,
    // and a Level 7 card would want two anyway.
    const int guard = Define(903, {.atk = 3000});
    Own(1, guard);
    // The order matters: the 960 card has to be looked at first, so that its flag is raised before
    // the plain monster's turn comes.
    SetHand(kOpponent, {alt, plain});
    oppTributeSummon();
    EXPECT_EQ(SlotOf(kOpponent, alt), 0);
    EXPECT_NE(SlotOf(kOpponent, plain), 0);
    EXPECT_EQ(d.Summoning.AltSummonFlag, 0);
}

// A nonzero force places the card whatever OppNormalSummoned says and leaves that counter alone.
// Force 0 needs the counter at 0 and sets it to 1, or else does nothing. The kind decides the
// wording of the box, but not for a face-down card.
TEST_F(SummonsTest, PutMonsterOnFieldUsesOrKeepsTheNormalSummon) {
    const int card = Define(901, {.atk = 1000});
    const int other = Define(902, {.atk = 900});
    const int another = Define(903, {.atk = 800});
    const struct {
        const char* name;
        int force, summoned, faceDown, kind;
        bool placed;
        int summonedAfter;
        std::string box;
    } cases[] = {
        {"force 1 after the Normal Summon", 1, 1, 0, 0, true, 1,
         "Your opponent Normal Summons this card! | Summon"},
        {"force 0 uses it", 0, 0, 0, 0, true, 1,
         "Your opponent Normal Summons this card! | Summon"},
        {"force 0 after it: nothing", 0, 1, 0, 0, false, 1, ""},
        {"kind 3 is a Special Summon", 1, 0, 0, 3, true, 0,
         "Your opponent Special Summons this card! | Summon"},
        {"kind 7 reads as a Normal Summon", 1, 0, 0, 7, true, 0,
         "Your opponent Normal Summons this card! | Summon"},
        {"a Set shows only the back", 1, 0, 1, 3, true, 0,
         "Your opponent Sets this card. | Summon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Three cards, so that the check afterwards can show the first one taken and the other two
        // left in their old order.
        SetHand(kOpponent, {card, other, another});
        d.OppNormalSummoned = c.summoned;
        // The kind is not an argument: it is left in this cell before the call. The routine copies
        // it to the monster's SummonKind and puts the cell back to 0, so it cannot colour the next
        // summon.
        d.OpponentTurn.OppSummonKind = c.kind;
        oppPutMonsterOnField(1, 0, c.faceDown, c.force);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, c.placed ? card : 0);
        EXPECT_EQ(d.OppNormalSummoned, c.summonedAfter);
        // A refused placing must leave no trace: no box and all three cards still in the hand. The
        // checks further down are about a card on the field, so the row ends here.
        if (!c.placed) {
            EXPECT_TRUE(TakeBoxes().empty());
            EXPECT_EQ(d.OppHandCount, 3);
            continue;
        }
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(Cards(HandPile(kOpponent)), (std::vector<int>{other, another}));
        EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, c.faceDown);
        EXPECT_EQ(MonsterAt(kOpponent, 1).SummonKind, c.kind);
        EXPECT_EQ(d.OpponentTurn.OppSummonKind, 0);
    }
}

TEST_F(SummonsTest, APlacedCardIsBoundAndTurnsItsMonsterFaceUp) {
    const int equip =
        Define(901, {.cls = kClassMagic, .effect = 148_fx, .p2 = 500, .p3 = 400, .subKind = 5});
    const int target = Define(902, {.atk = 1000});
    const struct {
        const char* name;
        // bound is the target number: 1 to 5 are the computer's own zones, and the player's zones
        // follow with 6 added, so 9 means zone 3. pick is the answer put in PickResult2: 1 keeps
        // the ATK boost p2 and 0 keeps the DEF boost p3, the other becoming 0.
        int bound, pick;
        int p2, p3;
    } cases[] = {
        {"the player's zone 3 (target 9), the ATK boost kept", 9, 1, 500, 0},
        {"its own zone 2, the DEF boost kept", 2, 0, 0, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Zone 1 is occupied on purpose: the equip card then has to find the next free zone, which
        // is why it is looked for in zone 2.
        PutMagicTrap(kOpponent, 1, Define(903, {.cls = kClassTrap}), {.faceDown = 1});
        if (c.bound > 6) PutMonster(kPlayer, c.bound - 6, target, {.position = 1, .faceDown = 1});
        if (c.bound <= 5) PutMonster(kOpponent, c.bound, target, {.position = 1, .faceDown = 1});
        game().effects.PickResult2 = c.pick;
        // Set beforehand so that the 0 checked at the end of the row is the work of the placing
        // and not the starting value.
        d.AttackDeclared = 1;
        oppPlaceMTCard(equip, c.bound);
        const MagicTrapSlot& z = MagicTrapAt(kOpponent, 2);
        EXPECT_EQ(z.CardNumber, equip);
        EXPECT_EQ(z.Target, c.bound);
        EXPECT_EQ(z.FaceDown, 0);
        EXPECT_EQ(Owned(kOpponent, z), 1);
        EXPECT_EQ(z.PlacedThisTurn, 1);
        EXPECT_EQ(z.Param2, c.p2);
        EXPECT_EQ(z.Param3, c.p3);
        // The target number is decoded the same way as when the monster was put down: 9 - 6 = 3 on
        // the player's side, 2 on the computer's.
        const MonsterSlot& m =
            c.bound > 6 ? MonsterAt(kPlayer, c.bound - 6) : MonsterAt(kOpponent, c.bound);
        EXPECT_EQ(m.FaceDown, 0);
        EXPECT_EQ(d.AttackDeclared, 0);
        // The placing itself shows no message, even though it turns a monster face up.
        EXPECT_TRUE(ui.Boxes.empty());
    }
    // Five Magic/Trap cards out: nothing moves.
    Reset();
    for (int z = 1; z <= 5; ++z) PutMagicTrap(kOpponent, z, Define(903, {.cls = kClassTrap}));
    // Target 0 binds the card to no monster. With no free zone the call has to leave the cards
    // already out as they are.
    oppPlaceMTCard(equip, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 903);
}

// --- The Draw Phase ----------------------------------------------------------------------------

// Each of these plays of the computer ends as a play: whichever way it leaves, its cells (the
// armed code, the picks, the event of its window) are fresh for the next play.
TEST_F(SummonsTest, TheComputersSummonsAndCardsEndTheirPlays) {
    struct Row {
        const char* name;
        std::function<void(SummonsTest&)> arrange;
        // The routine is called without arguments, so everything it works from has to be put on
        // the board or in d by arrange.
        void (*play)();
        std::function<void(SummonsTest&)> check;  // the play did what it does
    };
    const Row rows[] = {
        {"a Fusion card",
         [](SummonsTest& t) {
             // The two materials lie in different places, a in the hand and b on the field in zone
             // 1, so the Fusion has to gather them from both.
             const int a = t.Define(911, {.atk = 1000}), b = t.Define(912, {.atk = 1100});
             CardRecord& fused = t.Define(913, std::string("Fused"));
             fused.Attack = 2500;
             fused.Level = 7;
             // The material list is filled from index 1, so a count of 2 means entries 1 and 2.
             fused.MaterialCount = 2;
             fused.Material[1] = a;
             fused.Material[2] = b;
             t.SetHand(kOpponent, {t.Define(914, {.cls = kClassMagic, .effect = 5_fx}), a});
             t.Own(1, b);
             t.SetPile(FusionPile(kOpponent), {913});
         },
         OppMainPhase1Summons, [](SummonsTest& t) { EXPECT_NE(t.SlotOf(kOpponent, 913), 0); }},
        {"the 593 card",
         [](SummonsTest& t) {
             t.SetHand(kOpponent, {t.Define(911, {.cls = kClassMagic, .effect = 593_fx, .p2 = 1}),
                                   t.Define(912, {.atk = 2000, .level = 5}), t.Define(913, {})});
         },
         OppMainPhase1CemeterySearch, [](SummonsTest& t) { EXPECT_EQ(t.d.PlayedCardValue, 1); }},
        {"a Trap bringing Removed monsters back",
         [](SummonsTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Define(911, {.cls = kClassTrap, .effect = 870_fx}),
                            {.faceDown = 1});
             t.d.OppLP = 3000;
             t.SetRemoved(kOpponent, {t.Define(912, {.atk = 1500}), t.Define(913, {.atk = 1400})});
         },
         OppMainPhase1Summons,
         [](SummonsTest& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 2);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EndTurnFate, -1);
         }},
        {"a summon by removals",
         [](SummonsTest& t) {
             t.SetHand(kOpponent, {t.Define(911, {.effect = 1097_fx, .p1 = 3, .p2 = 100})});
             t.SetCemetery(kOpponent,
                           {t.Define(912, {.subType = 3}), t.Define(913, {.subType = 3})});
         },
         oppSummonFromHand,
         [](SummonsTest& t) {
             const int at = t.SlotOf(kOpponent, 911);
             ASSERT_NE(at, 0);
             // Both Cemetery monsters have subType 3, the card's p1, and each one removed is worth
             // p2 = 100: 2 x 100 = 200.
             EXPECT_EQ(MonsterAt(kOpponent, at).BaseAttack, 200);
         }},
        {"a summon linked to its partner",
         [](SummonsTest& t) {
             const int partner = t.Define(912, {.atk = 1000});
             t.Own(2, partner);
             t.SetHand(kOpponent, {t.Define(911, {.effect = 526_fx, .p1 = partner})});
             // The Normal Summon is marked as used, so the card can come out just by its own
             // linked summon.
             t.d.OppNormalSummoned = 1;
         },
         oppSummonFromHand,
         [](SummonsTest& t) {
             const int at = t.SlotOf(kOpponent, 911);
             // Zone 0 is no zone, so the index is checked before use. A failure here leaves this
             // lambda alone: the loop still goes on to compare the play's cells.
             ASSERT_NE(at, 0);
             // Param2 holds the partner's zone, which is 2, and not its card number.
             EXPECT_EQ(MonsterAt(kOpponent, at).Param2, 2);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        row.arrange(*this);
        row.play();
        row.check(*this);
        // The cast narrows d to its PlayCells part, which must equal a newly made one. Other
        // results, such as PlayedCardValue in the 593 row, lie outside it and may outlast the
        // play.
        EXPECT_TRUE(static_cast<const PlayCells&>(d) == PlayCells{})
            << "code " << d.PendingEffect.ArmedCode << ", event " << d.ResponseEvent << ", picks "
            << game().effects.PickResult1 << " " << game().effects.PickResult2;
    }
}

class DrawPhaseTest : public SummonsTest {
public:
    // Fills the computer's deck with n different Magic cards numbered from 920, so Deck(10) uses
    // 920 to 929. There is no monster among them, so an effect that looks for one finds nothing
    // here.
    void Deck(int n) {
        std::vector<int> deck;
        for (int i = 0; i < n; ++i) deck.push_back(Define(920 + i, {.cls = kClassMagic}));
        SetDeck(kOpponent, deck);
    }
};

TEST_F(DrawPhaseTest, TheDrawCountFromTheFaceUpCards) {
    const struct {
        const char* name;
        void (*arrange)(DrawPhaseTest&);
        int hand;  // before the draw
        // The base is one card. A face-up 1122 adds its p2 if the hand equals its p1: 1 + 2 = 3,
        // while 1 - 3 falls below zero and counts as 0. Each face-up 126 adds one: 1 + 1 + 1 = 3.
        int drawn;
    } cases[] = {
        {"one card", nullptr, 0, 1},
        {"1122 with the hand at its count draws more",
         [](DrawPhaseTest& t) { t.PutNewMonster(kOpponent, 1, 901, 1122_fx, {.p1 = 0, .p2 = 2}); },
         0, 3},
        {"1122 with another hand size draws one",
         [](DrawPhaseTest& t) { t.PutNewMonster(kOpponent, 1, 901, 1122_fx, {.p1 = 0, .p2 = 2}); },
         1, 1},
        {"1122 with a negative count draws nothing",
         [](DrawPhaseTest& t) { t.PutNewMonster(kOpponent, 1, 901, 1122_fx, {.p1 = 0, .p2 = -3}); },
         0, 0},
        {"two face-up 126 cards draw three",
         [](DrawPhaseTest& t) {
             t.PutNewMagicTrap(kOpponent, 1, 902, 126_fx, {}, kClassMagic, 6);
             t.PutNewMagicTrap(kOpponent, 3, 902, 126_fx, {}, kClassMagic, 6);
         },
         0, 3},
        {"a Set 126 adds nothing",
         [](DrawPhaseTest& t) {
             t.PutNewMagicTrap(kOpponent, 1, 902, 126_fx, {}, kClassMagic, 6, 1);
         },
         0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Deck(10);
        // The round brackets matter: they ask for c.hand copies of one card number, where braces
        // would make a list of two numbers.
        SetHand(kOpponent, std::vector<int>(c.hand, Define(903, {.cls = kClassMagic})));
        if (c.arrange) c.arrange(*this);
        oppDrawPhase();
        EXPECT_EQ(d.OppHandCount, c.hand + c.drawn);
        // Checked together with the hand, so that cards drawn are moved from the deck and not just
        // counted up.
        EXPECT_EQ(d.OppDeckCount, 10 - c.drawn);
    }
}

TEST_F(DrawPhaseTest, The926MonstersSkipOneDrawEachTurnUpToTheirCount) {
    PutNewMonster(kPlayer, 1, 901, 926_fx, {.p1 = 2});
    PutNewMonster(kPlayer, 3, 901, 926_fx, {.p1 = 2});
    Deck(10);
    // The first two turns are skipped, the next two draw. If the monsters skipped in turn instead
    // of together, four turns would pass without a card.
    const int hands[] = {0, 0, 1, 2};
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        oppDrawPhase();
        EXPECT_EQ(d.OppHandCount, hands[turn]);
    }
    // Param2 counts the skips of a monster up to its p1. Both stand at 2 after two lost draws, so
    // one skipped draw counts for both monsters at once.
    EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 2);
    EXPECT_EQ(MonsterAt(kPlayer, 3).Param2, 2);
    EXPECT_EQ(d.OppSkipDraws, 0);
}

TEST_F(DrawPhaseTest, An386MonsterTakesADeckMonsterInsteadOfADraw) {
    // The 386 monsters below carry p1 = 4 as the highest Level and p2 = 5 as the subType. This
    // card fits with Level 3, while tooHigh has the right subType but Level 5.
    const int wanted = Define(930, {.atk = 1000, .name = "Wanted", .subType = 5, .level = 3});
    const int tooHigh = Define(931, {.atk = 1000, .subType = 5, .level = 5});
    const int small = Define(932, {.atk = 100, .level = 2});
    const struct {
        const char* name;
        std::vector<int> deck, hand;
        int skips;
        bool used;
    } cases[] = {
        {"the topmost fitting monster", {tooHigh, 940, wanted, 941}, {}, 0, true},
        {"none fits", {tooHigh, 940, 941}, {}, 0, false},
        {"three small monsters in hand", {tooHigh, wanted, 941}, {small, small, small}, 0, false},
        {"a skipped draw skips it too", {wanted, 940, 941}, {}, 1, false},
    };
    Define(940, {.cls = kClassMagic});
    Define(941, {.cls = kClassMagic});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        PutNewMonster(kOpponent, 1, 901, 386_fx, {.p1 = 4, .p2 = 5});
        // A second copy of the effect, to show that one use replaces the draw: the activation box
        // may appear once, not twice.
        PutNewMonster(kOpponent, 2, 902, 386_fx, {.p1 = 4, .p2 = 5});
        SetDeck(kOpponent, c.deck);
        SetHand(kOpponent, c.hand);
        d.OppSkipDraws = c.skips;
        // Read after the deck is set and before the draw, so the later comparison holds for decks
        // of any length in the table.
        const int deck = d.OppDeckCount;
        oppDrawPhase();
        EXPECT_EQ(CountBoxes("Your opponent activates this card's effect!"), c.used ? 1 : 0);
        if (c.used) {
            EXPECT_BOX("Your opponent chooses this card.", "Effect");
            EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{wanted});
            EXPECT_EQ(d.OppDeckCount, deck - 1) << "no draw after the replacement";
        } else {
            // Without the effect the usual draw applies: three cards in hand become four, while
            // the row with a skip stays at its starting size.
            EXPECT_EQ(d.OppHandCount, static_cast<int>(c.hand.size()) + (c.skips ? 0 : 1));
        }
    }
}

}  // namespace
}  // namespace vantor
