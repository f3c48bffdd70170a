// Placing a monster: the normal summon it uses, the other side's answer, the record from the
// card and the rules by the placed card's code and by the pending code, and the two follow-ups.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"
#include "duel/turn/turn_flow.h"

namespace vantor {
namespace {

using platform::vbYes;

// Puts monsters on the field through PlaceMonster and reads back the zone record, the normal
// summon counters, the ATK totals and the pending code. Cards are defined before Fresh and stay
// defined across it, while the board, the turn side and the armed code belong to one duel and are
// set after it. A placement takes its arguments, the placed card's code, the armed code and the
// pick results together, so the tests vary one of these and hold the rest. The last tests follow
// the two locks a placement can start, one chosen by the program and one by a click.
class PlaceMonsterTest : public testing::SummoningTest {};

// The counter trap lies on the player's side and the computer summons, so the summon is attempted
// and then undone. The charge for the normal summon must survive that, while the card goes to a
// Cemetery and the five zones stay empty.
TEST_F(PlaceMonsterTest, ANegatedPlacementStillUsesTheNormalSummonAndWritesNoZone) {
    const int placed = Define(900, {.atk = 1500, .level = 4});
    const int counter = Define(901, {.cls = kClassTrap, .effect = 1060_fx, .subKind = 13});
    const struct {
        const char* name;
        // The flag is relative to the side that places the card. For the computer, 1 means its own
        // card, which goes to Cemetery 2, and 0 means the player's card, which goes to Cemetery 1.
        int ownerFlag;
        int cemeterySide;  // the hand it came from: its owner's
    } cases[] = {{"the computer's own card", 1, 2}, {"the player's card it took", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        d.TurnSide = kOpponent;
        d.Phase = Phase::None;
        PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
        SetHand(c.cemeterySide, {placed});
        Note();
        // The card leaves the hand before the placement is called, as PlaceMonster is only given a
        // number. Left in the hand, it would be there and in the Cemetery at once.
        RemoveFromHand(c.cemeterySide, 1, 0);
        // The question about the trap comes up inside PlaceMonster, so the answer has to be
        // waiting before the call.
        ui.QueueAnswer(vbYes);
        PlaceMonster(kOpponent, placed,
                     {.owner = c.ownerFlag, .usesNormalSummon = true, .summonKind = kSummonNormal});
        EXPECT_EQ(d.OppNormalSummoned, 1);
        EXPECT_EQ(Top(CemeteryPile(c.cemeterySide)), placed);
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(MonsterAt(kOpponent, s).CardNumber, 0);
        EXPECT_EQ(testing::PileProblems(), "");
    }
}

// Each row is one placement of card 900 into an empty first zone. Most rows pass arguments that
// the rule under test must override, so that a rule that does not run shows up as the plain
// argument value.
TEST_F(PlaceMonsterTest, TheRulesByCodeAndByPendingCodeShapeTheRecord) {
    struct Row {
        const char* name;
        testing::CardDef card;
        // The first three numbers go to the placement as they are. The last is turned round on the
        // way: 1 means the placement does not use the normal summon.
        int side, position, faceDown, notCounted;
        // Runs after Fresh, which would wipe what it sets, and may be left null.
        std::function<void(PlaceMonsterTest&)> arrange;
        // Called without a null check, so a row must supply it; an empty std::function would
        // throw.
        std::function<void(PlaceMonsterTest&, const MonsterSlot&)> check;
    };
    const Row rows[] = {
        {"128 frees the normal summon and is always face-up",
         {.effect = 128_fx},
         1,
         1,
         1,
         0,
         [](PlaceMonsterTest& t) { t.d.PlayerNormalSummoned = 1; },
         [](PlaceMonsterTest& t, const MonsterSlot& m) {
             // The counter starts at 1 and the placement asks to use the normal summon, so 0 can
             // only come from the rule clearing it. The face-down argument of 1 is overruled in
             // the same way.
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
             EXPECT_EQ(m.FaceDown, 0);
         }},
        {"380 likewise for the computer",
         {.effect = 380_fx},
         2,
         1,
         1,
         0,
         [](PlaceMonsterTest& t) { t.d.OppNormalSummoned = 1; },
         [](PlaceMonsterTest& t, const MonsterSlot& m) {
             // The same rule seen from side 2, which has its own counter.
             EXPECT_EQ(t.d.OppNormalSummoned, 0);
             EXPECT_EQ(m.FaceDown, 0);
         }},
        {"an uncounted placement leaves the normal summon alone",
         {},
         1,
         0,
         0,
         1,
         nullptr,
         [](PlaceMonsterTest& t, const MonsterSlot&) { EXPECT_EQ(t.d.PlayerNormalSummoned, 0); }},
        {"1455 in its controller's turn counts down from 3",
         {.effect = 1455_fx},
         1,
         0,
         0,
         1,
         nullptr,
         [](PlaceMonsterTest&, const MonsterSlot& m) { EXPECT_EQ(m.EndTurnFate, 3); }},
        {"1455 in the other side's turn from 2",
         {.effect = 1455_fx},
         2,
         0,
         0,
         1,
         nullptr,
         [](PlaceMonsterTest&, const MonsterSlot& m) { EXPECT_EQ(m.EndTurnFate, 2); }},
        {"330 of the player's is set in defence whatever the arguments",
         {.effect = 330_fx},
         1,
         0,
         0,
         1,
         nullptr,
         [](PlaceMonsterTest&, const MonsterSlot& m) {
             // The row asks for a face-up monster in position 0, so both ones come from the rule.
             // PositionChanged stays 0 because being set this way is not a change of position.
             EXPECT_EQ(m.FaceDown, 1);
             EXPECT_EQ(m.Position, 1);
             EXPECT_EQ(m.PositionChanged, 0);
         }},
        {"330 of the computer's follows the arguments",
         {.effect = 330_fx},
         2,
         0,
         0,
         1,
         nullptr,
         [](PlaceMonsterTest&, const MonsterSlot& m) {
             // The same card and arguments as the row before, on side 2: the zeros show that the
             // rule looks at the side.
             EXPECT_EQ(m.FaceDown, 0);
             EXPECT_EQ(m.Position, 0);
         }},
        {"942 is always in defence",
         {.effect = 942_fx},
         2,
         0,
         0,
         1,
         nullptr,
         [](PlaceMonsterTest&, const MonsterSlot& m) { EXPECT_EQ(m.Position, 1); }},
        {"1359 set face-down carries its A counters",
         {.effect = 1359_fx, .p2 = 3},
         1,
         1,
         1,
         1,
         nullptr,
         [](PlaceMonsterTest&, const MonsterSlot& m) {
             EXPECT_EQ(m.FaceDown, 1);
             // The count comes from the card's p2, here 3, and is written although the card lies
             // face-down.
             EXPECT_EQ(m.ACounters, 3);
         }},
        {"pending 1017 doubles the base and adds the printed ATK to the total",
         {.atk = 1200},
         1,
         0,
         0,
         1,
         [](PlaceMonsterTest& t) { t.d.PendingEffect.ArmedCode = 1017_fx; },
         [](PlaceMonsterTest& t, const MonsterSlot& m) {
             // The base is 2 x 1200 = 2400, but the total receives the printed 1200 once and not
             // the doubled figure.
             EXPECT_EQ(m.BaseAttack, 2400);
             EXPECT_EQ(t.d.PlayerAtkTotal[1], 1200);
         }},
        {"pending 1017 stores a doubled base beyond the 16-bit range clamped",
         {.effect = 1066_fx, .atk = 20000},
         2,
         0,
         0,
         1,
         [](PlaceMonsterTest& t) {
             t.d.PendingEffect.ArmedCode = 1017_fx;
             // A high starting total makes the sum overflow as well: 30000 + 20000 = 50000.
             t.d.OppAtkTotal[1] = 30000;
         },
         [](PlaceMonsterTest& t, const MonsterSlot& m) {
             // Twice 20000 is 40000, more than a signed 16-bit value can hold, so the record keeps
             // the highest one, 32767. Without the clamp it could wrap to a negative ATK.
             EXPECT_EQ(m.BaseAttack, 32767);
             EXPECT_EQ(t.d.OppAtkTotal[1], 32767);
         }},
        {"a product of table A is clamped",
         {.effect = 1097_fx, .p2 = 1000},
         1,
         0,
         0,
         1,
         [](PlaceMonsterTest& t) { t.g.effects.PickResult2 = 40; },
         [](PlaceMonsterTest&, const MonsterSlot& m) {
             // The product is p2 times the second pick result, 1000 x 40 = 40000, and it feeds
             // both ATK and DEF, so both need the clamp.
             EXPECT_EQ(m.BaseAttack, 32767);
             EXPECT_EQ(m.BaseDefense, 32767);
         }},
        {"pending 459 marks the monster as having attacked",
         {},
         1,
         0,
         0,
         1,
         [](PlaceMonsterTest& t) { t.d.PendingEffect.ArmedCode = 459_fx; },
         [](PlaceMonsterTest&, const MonsterSlot& m) { EXPECT_EQ(m.AttackedThisTurn, 1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int card = Define(900, row.card);
        Fresh();
        if (row.arrange) row.arrange(*this);
        PlaceMonster(row.side, card,
                     {.position = row.position,
                      .faceDown = row.faceDown != 0,
                      .usesNormalSummon = row.notCounted == 0});
        const int zone = SlotOf(row.side, card);
        // Stops the test before MonsterAt is asked for the zone of a card that was not placed. It
        // ends the remaining rows too, as ASSERT returns from the test body.
        ASSERT_EQ(zone, 1);
        const MonsterSlot& m = MonsterAt(row.side, zone);
        // The call names neither a summon kind nor an owner, so these three checks pin down the
        // defaults: kind 3, owned by the side that places it, and placed normally.
        EXPECT_EQ(m.SummonKind, 3);
        EXPECT_EQ(Owned(row.side, m), 1);
        EXPECT_EQ(m.PlacedNormally, 1);
        row.check(*this, m);
    }
}

// With 259 armed, the first pick result names the card to copy. The zone keeps both numbers, and
// the numbers and rules in force are those of the copy.
TEST_F(PlaceMonsterTest, Pending259CopiesTheCardIntoTheCallersVariable) {
    const int placed = Define(900, {.atk = 100, .name = "Mimic"});
    const int copied = Define(901, {.effect = 731_fx, .atk = 2500, .def = 900, .level = 6});
    Fresh();
    d.PendingEffect.ArmedCode = 259_fx;
    g.effects.PickResult1 = copied;
    int card = placed;
    // The copy is handed back as the return value, so a caller that goes on using its old number
    // would work with the wrong card.
    card = PlaceMonster(kPlayer, card);
    EXPECT_EQ(card, copied);
    const MonsterSlot& m = MonsterAt(kPlayer, 1);
    EXPECT_EQ(m.CardNumber, placed);
    EXPECT_EQ(m.ClonedCard, copied);
    // The copied 2500 and not the printed 100.
    EXPECT_EQ(m.BaseAttack, 2500);
    EXPECT_EQ(m.CannotAttack, 1);  // the copied card's rules apply
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The monster changes sides with its record: saved from the old zone, cleared there, then written
// into the new one. Both cases run the same steps and differ only in the armed code and the card
// in zone 3.
TEST_F(PlaceMonsterTest, ATakeOverBindsOnlyTheCardThatTookControl) {
    const int monster = Define(900, {.atk = 1700});
    const int taker = Define(901, {.cls = kClassMagic, .effect = 300_fx, .subKind = 5});
    const int bystander = Define(902, {.cls = kClassMagic, .subKind = 6});
    const struct {
        const char* name;
        int pending;
        int card;
        bool bound;
    } cases[] = {{"300 binds its own card", 300_fx, taker, true},
                 {"the end-of-turn return binds an unrelated card", 93_fx, bystander, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MonsterSlot& old = PutMonster(kPlayer, 2, monster, {.turnsInPlay = 4});
        // Differs from the printed 1700, so finding 2222 later proves that the record was carried
        // over and not built again from the card.
        old.BaseAttack = 2222;
        // Must come before the clearing, which would leave nothing to save.
        SaveMonsterSlot(1, 2);
        ClearMonsterSlot(kPlayer, 2);
        PutMagicTrap(kOpponent, 3, c.card);
        // Names the zone of the card that took control; the binding is written there when the code
        // calls for one.
        d.CurrentMTSlot = 3;
        d.PendingEffect.ArmedCode = c.pending;
        PlaceMonster(
            kOpponent, monster,
            {.owner = kOwnedByOtherSide, .summonKind = kNoSummon, .bringsSavedRecord = true});
        const MonsterSlot& m = MonsterAt(kOpponent, 1);
        EXPECT_EQ(m.BaseAttack, 2222);
        EXPECT_EQ(m.TurnsInPlay, 4);
        EXPECT_EQ(m.PlacedNormally, 0);
        EXPECT_EQ(Owned(kOpponent, m), 0);
        // The bound card points at zone 1, where the monster now stands. The bystander sits in the
        // same current zone and must stay at 0.
        EXPECT_EQ(MagicTrapAt(kOpponent, 3).Target, c.bound ? 1 : 0);
    }
}

// The first part calls the lock directly with 1 as the locking zone, so no locker needs to be on
// the field. The second part reaches it through a placement.
TEST_F(PlaceMonsterTest, TheComputersLockFallsOnThePlayersStrongestAttacker) {
    const int locker = Define(900, {.effect = 33_fx});
    const struct {
        const char* name;
        std::function<void(PlaceMonsterTest&)> arrange;
        // The zone expected to be locked. With 0 no zone matches, so the loop expects all five to
        // be free and no box to appear.
        int locked;
    } cases[] = {
        {"higher DEF wins a tie in ATK",
         [](PlaceMonsterTest& t) {
             t.PutNewMonster(kPlayer, 2, 910, 0).CurrentAttack = 1500;
             auto& m = t.PutNewMonster(kPlayer, 4, 911, 0);
             m.CurrentAttack = 1500;
             m.CurrentDefense = 800;
         },
         4},
        {"a full tie keeps the earlier zone",
         [](PlaceMonsterTest& t) {
             t.PutNewMonster(kPlayer, 2, 910, 0).CurrentAttack = 1500;
             t.PutNewMonster(kPlayer, 4, 911, 0).CurrentAttack = 1500;
         },
         2},
        {"a lone face-down monster",
         [](PlaceMonsterTest& t) { t.PutNewMonster(kPlayer, 3, 910, 0, {}, 1); }, 3},
        {"only a zone blocker: nothing locked",
         [](PlaceMonsterTest& t) { t.PutNewMonster(kOpponent, 5, 912, 852_fx, {.p1 = 1}); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.arrange(*this);
        LockStrongestAttacker(1, 33_fx);
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(MonsterAt(kPlayer, s).LockedBySlot, s == c.locked ? 1 : 0) << s;
        if (c.locked > 0) {
            EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                                       "Your " + CardName(MonsterAt(kPlayer, c.locked).CardNumber) +
                                       " cannot attack! | Effect"}));
        } else {
            EXPECT_TRUE(ui.Boxes.empty());
        }
    }
    // Through a placement: only in attack position.
    Fresh();
    PutNewMonster(kPlayer, 2, 910, 0);
    PlaceMonster(kOpponent, locker, {.position = kDefencePosition});
    EXPECT_EQ(MonsterAt(kPlayer, 2).LockedBySlot, 0);
    // The first locker still holds zone 1, so this one lands in zone 2, and that is the number
    // written on the locked monster.
    PlaceMonster(kOpponent, locker);
    EXPECT_EQ(MonsterAt(kPlayer, 2).LockedBySlot, 2);
}

// The choice takes two steps: the placement arms a code and keeps its own zone, and the click on
// an opposing monster uses both up.
TEST_F(PlaceMonsterTest, The185MonsterLocksTheOpposingMonsterClickedNext) {
    const int chooser = Define(900, {.effect = 185_fx});
    const int target = Define(901, {.name = "Iron Hound"});
    Fresh();
    PlaceMonster(kPlayer, chooser);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);  // nobody to choose
    EXPECT_TRUE(ui.Boxes.empty());
    // Empties zone 1 so that the second placement lands there again and the expected zone number
    // stays 1.
    ClearMonsterSlot(kPlayer, 1);
    PutMonster(kOpponent, 4, target);
    PlaceMonster(kPlayer, chooser);
    // The armed code is 33 and not the card's own 185, so the click that follows is handled as a
    // 33 lock.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 33_fx);
    // Holds the chooser's zone until the click, which copies it into LockedBySlot and sets this
    // back to 0.
    EXPECT_EQ(g.effects.PickResult1, 1);
    OppMonsterClick(4);
    EXPECT_EQ(MonsterAt(kOpponent, 4).LockedBySlot, 1);
    EXPECT_EQ(g.effects.PickResult1, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "Choose one of your opponent's monsters. | Choose",
                  "Your opponent's Iron Hound cannot attack while your monster is in play! | "
                  "Effect"}));
}

// Summoned for the player in the computer's turn (a departing monster's call from the deck), the
// 185 monster has no click to wait for: nothing is armed for the computer's next play to find.
TEST_F(PlaceMonsterTest, The185MonsterSummonedInTheComputersTurnArmsNothing) {
    const int chooser = Define(900, {.effect = 185_fx});
    const int target = Define(901, {.name = "Iron Hound"});
    Fresh();
    d.TurnSide = kOpponent;
    d.Phase = Phase::None;
    // A target is present on purpose: with none, nothing would be armed in any turn, and the test
    // would not show that the turn side decides.
    PutMonster(kOpponent, 4, target);
    PlaceMonster(kPlayer, chooser);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, chooser);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(g.effects.PickResult1, 0);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_NO_THROW(StartPlayCells("the computer's next card play"));
}

}  // namespace
}  // namespace vantor
